#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/status_byte.h"

// The one-byte real-time statuses: the answers to DLE (0x10) and ENQ (0x05).
namespace fp::ops {

inline constexpr char kDleRequest = 0x10;
inline constexpr char kEnqRequest = 0x05;

using fp::kDleCaptions;
using fp::kEnqCaptions;

inline constexpr std::string_view kNotDleAnswer = "To nie jest odpowiedź na pytanie DLE";
inline constexpr std::string_view kNotEnqAnswer = "To nie jest odpowiedź na pytanie ENQ";

// Ticks in caption order; nullopt when the byte lacks the answer's fixed high bits.
std::optional<std::array<bool, 3>> DecodeDleStatus(std::uint8_t status);
std::optional<std::array<bool, 4>> DecodeEnqStatus(std::uint8_t status);

}  // namespace fp::ops
