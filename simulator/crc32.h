#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fpsim {

// CRC-32 (the zip polynomial); feed pieces by passing the previous result back in.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);
// Eight upper-case hex digits.
std::string CrcText(std::uint32_t crc);

}  // namespace fpsim
