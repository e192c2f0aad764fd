#pragma once

#include <string>
#include <string_view>

namespace fp {

// Replaces the secret fields of every native or taxi frame in `bytes` (cashier passwords of "#p",
// the SIM PIN of "@usb" and "?usb", the e-receipt key of "@EPAR" and "?EPAR", the passwords
// and PINs among the printer parameters of "^c", certificates and keys of "@SCER", "@SCERX",
// "@CERT", "?CERT" and "@GKEY") with `fill`;
// an empty fill blanks them. A frame whose checksum was right gets a new one, so what is left
// is still a frame the printer takes. Everything else is kept byte for byte.
std::string HideSecretFields(std::string_view bytes, std::string_view fill);

// What traffic views and logs show in place of a secret.
inline constexpr std::string_view kMaskedSecret = "****";

}  // namespace fp
