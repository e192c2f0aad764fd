/*
 * Computes the reflected CRC-32 with polynomial 0xEDB88320, using a 256-entry table built at
 * compile time, over strings or over a whole file read in 64 KiB pieces.
 */
#include "core/crc32.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace fp {

namespace {

constexpr std::array<std::uint32_t, 256> BuildTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto kTable = BuildTable();

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous) {
    // Inverting on entry and exit lets a prior result carry on: Crc32(b, Crc32(a)) equals the CRC
    // of a followed by b, and an empty piece returns previous unchanged.
    std::uint32_t c = previous ^ 0xFFFFFFFFu;
    for (char byte : bytes) c = kTable[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Crc32Text(std::uint32_t crc) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

std::uint32_t FileCrc32(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::uint32_t crc = 0;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last, short read still counts through gcount. A read of zero bytes leaves crc
        // unchanged.
        crc = Crc32(std::string_view(buffer, static_cast<std::size_t>(in.gcount())), crc);
    }
    // A read that broke off part-way is no checksum of the file.
    return in.bad() ? 0 : crc;
}

}  // namespace fp
