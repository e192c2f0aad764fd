#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fp {

// CRC-32 as zip and IEEE 802.3 use it; feed pieces by passing the previous result back in.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);
// Eight upper-case hex digits.
std::string Crc32Text(std::uint32_t crc);
// The CRC-32 of a whole file; a file that cannot be read gives the value of no bytes (0).
std::uint32_t FileCrc32(const std::string& path);

}  // namespace fp
