#include "file_crc32.h"

#include <fstream>

namespace fpservice {

std::uint32_t FileCrc32(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::uint32_t crc = 0;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        crc = Crc32(std::string_view(buffer, static_cast<std::size_t>(in.gcount())), crc);
    }
    // A read that broke off part-way is no checksum of the file.
    return in.bad() ? 0 : crc;
}

}  // namespace fpservice
