#pragma once

#include <string>
#include <string_view>
#include "core/command_names.h"

// The e-receipt state: "?e" answered by "?e" + printout number "/" + state "/".
namespace fp::ops {

inline constexpr std::string_view kEReceiptStateRequest = fp::names::code::kEReceiptState;

// The text of the `State` label (UTF-8, lines joined by CR LF); a state other than 1..3 shows
// only the printout number.
std::string EReceiptStateText(std::string_view reply);

}  // namespace fp::ops
