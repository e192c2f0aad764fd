#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/errors.h"

// What the harnesses share: the input as text, and a broken promise reported as a finding.
namespace fpfuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// libFuzzer keeps the input that broke the promise, like a crash.
inline void Expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Runs a decode for which fp::Error is the allowed answer to a bad input.
template <typename Decode>
void AllowingErrors(Decode decode) {
    try {
        decode();
    } catch (const fp::Error&) {
    }
}

// The input cut at NUL bytes: one command, request or packet per piece.
inline std::vector<std::string_view> Pieces(std::string_view input) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = input.find('\0');
        pieces.push_back(input.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        input.remove_prefix(end + 1);
    }
}

}  // namespace fpfuzz
