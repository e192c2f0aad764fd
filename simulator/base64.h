#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fpsim {

// Standard alphabet with "=" padding; line breaks are skipped. Nothing for any other text.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace fpsim
