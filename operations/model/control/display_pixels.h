#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The customer display's picture: packed column by column, each column height / 8 bytes,
// byte j holding rows 8j to 8j + 7 with row 8j + n in bit n, and a bit set for a pixel that
// is NOT black. This is the display's own polarity, the opposite of the graphic upload's.
namespace fp::ops::control {

inline constexpr int kDisplayWidth = 126;
inline constexpr int kDisplayHeight = 32;

std::vector<std::uint8_t> PackDisplayPixels(int width, int height,
                                            const std::function<bool(int x, int y)>& black);
// 99$d, two upper-case hex digits per byte, CR.
std::string DisplayHexBody(const std::vector<std::uint8_t>& bytes);
// 98$d, Base64 broken by CR LF after every full 76 characters that more text follows, CR.
std::string DisplayBase64Body(const std::vector<std::uint8_t>& bytes);

}  // namespace fp::ops::control
