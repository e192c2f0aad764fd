#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "core/command_names.h"

namespace fp::ops::online {

inline constexpr std::string_view kUpdateStateRequest = fp::names::code::kUpdateState;

// The reply after "?FWUPD": status "/" last error "/" date of the last good check CR new
// version CR its checksum CR homologation "/" (0 when the new version has none). The lines
// (UTF-8) the frame shows; the caller checks frame and checksum first.
std::vector<std::string> DecodeUpdateState(std::string_view reply);

}  // namespace fp::ops::online
