#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fpservice {

// CRC-32 as IEEE 802.3 and zip use it (reflected, initial value and final complement).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

// The CRC-32 of a whole file; a file that cannot be read gives the value of no bytes (0).
std::uint32_t FileCrc32(const std::string& path);

// Eight upper-case hexadecimal digits.
std::string Crc32Text(std::uint32_t crc);

}  // namespace fpservice
