#pragma once

#include <cstdint>
#include <string>

#include "crc32.h"

namespace fpservice {

using fp::Crc32;
using fp::Crc32Text;

// The CRC-32 of a whole file; a file that cannot be read gives the value of no bytes (0).
std::uint32_t FileCrc32(const std::string& path);

}  // namespace fpservice
