#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "core/command_names.h"

namespace fp::ops::online {

// The certificate files an online printer takes, by item of "CertificateType".
inline constexpr const char* kCertificateTypes[] = {"cacert.pem", "clientcert.pem",
                                                    "clientkey.pem"};
// Hexadecimal characters of a certificate file in one packet.
inline constexpr std::size_t kCertificateChunk = 1024;
// Key generation takes the printer long: its reply is awaited so many ms.
inline constexpr std::uint32_t kKeyGenerationTimeout = 120000;
inline constexpr std::string_view kGenerateKeysRequest = fp::names::code::kPublicKeys;

struct ValidFrom {
    int year, month, day, hour, minute, second;
};
// "YY;MM;DD;HH;NN;SS@SCERX" text CR with a date, else "@SCER" text CR; the text already in
// the printer's character set.
std::string SetCertificateBody(std::string_view text, const std::optional<ValidFrom>& from);

// The file's bytes as two upper-case hexadecimal digits each.
std::string CertificateHex(std::string_view bytes);
// Each chunk of at most kCertificateChunk characters: "@CERT" (type index + 1) "/" size in
// bytes "/" characters sent before "/" chunk CR. Throws fp::Error for a text that is not
// hexadecimal (blanks and line breaks are passed over) or is empty.
std::vector<std::string> CertificateChunks(int typeIndex, std::string_view hex);
// "?CERT" type index "/".
std::string CertificateReadRequest(int typeIndex);
// The reply after "?CERT" up to CR; throws EInvalidPacketFrame when it is not framed.
std::string DecodeCertificate(std::string_view reply);

// The keys after "@GKEY" up to CR, once CAN and NUL bytes are gone from the reply; throws
// EInvalidPacketFrame when what is left is not framed.
std::string DecodePublicKeys(std::string_view reply);

}  // namespace fp::ops::online
