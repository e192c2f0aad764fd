#include "operations/model/control/display_pixels.h"

#include <gtest/gtest.h>

namespace {

namespace control = fp::ops::control;

TEST(DisplayPixels, OneMeansNotBlackRowNInBitN) {
    // 2 x 16: column 0 black only in row 0 and row 9; column 1 all black.
    const auto bytes = control::PackDisplayPixels(
        2, 16, [](int x, int y) { return x == 1 || (x == 0 && (y == 0 || y == 9)); });
    ASSERT_EQ(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFE);  // rows 0..7 of column 0: row 0 black
    EXPECT_EQ(bytes[1], 0xFD);  // rows 8..15: row 9 black
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0x00);
    // Upper-case hex, then CR.
    EXPECT_EQ(control::DisplayHexBody(bytes), "99$dFEFD0000\r");
}

TEST(DisplayPixels, AllWhiteDisplayIsAllOnes) {
    const auto bytes = control::PackDisplayPixels(control::kDisplayWidth, control::kDisplayHeight,
                                                  [](int, int) { return false; });
    ASSERT_EQ(bytes.size(), 126u * 4u);
    for (auto b : bytes) ASSERT_EQ(b, 0xFF);
}

TEST(DisplayPixels, Base64BreaksAfterEvery76Characters) {
    EXPECT_EQ(control::DisplayBase64Body({0xFF, 0x00, 0x10}), "98$d/wAQ\r");
    EXPECT_EQ(control::DisplayBase64Body({}), "98$d\r");
    // 57 bytes make exactly one line of 76; 58 spill into a second line.
    const std::vector<std::uint8_t> line(57, 0);
    EXPECT_EQ(control::DisplayBase64Body(line), "98$d" + std::string(76, 'A') + "\r");
    std::vector<std::uint8_t> more(58, 0);
    EXPECT_EQ(control::DisplayBase64Body(more), "98$d" + std::string(76, 'A') + "\r\nAA==\r");
}

}  // namespace
