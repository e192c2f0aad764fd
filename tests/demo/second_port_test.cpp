/*
 * Checks SecondPortChecksum, which gives four uppercase hex digits. The results match XOR-ing each
 * character shifted left by its position mod 9: for "abc", 0x61 ^ 0xC4 ^ 0x18C = 0x129. It also
 * checks that SecondPortMessage ends with the sum of the ten characters after its leading 0x02,
 * the 0x03 included.
 */
#include "demo/second_port.h"

#include <gtest/gtest.h>

namespace fpdemo {
namespace {

TEST(SecondPortChecksum, ShiftsEachCharacterByItsPositionModuloNine) {
    struct Case {
        std::string text;
        std::string sum;
    };
    for (const Case& c :
         std::vector<Case>{{"", "0000"},
                           {"abc", "0129"},
                           // The tenth character is shifted by 0 bits again, like the first.
                           {std::string(9, '\0') + "A", "0041"},
                           // Shifted past 16 bits and cut.
                           {std::string(8, '\0') + "\xFF", "FF00"}}) {
        EXPECT_EQ(SecondPortChecksum(c.text), c.sum) << c.text.size();
    }
}

TEST(SecondPortChecksum, TheMessageCarriesTheSumOfWhatFollowsItsStart) {
    const std::string message = SecondPortMessage();
    ASSERT_EQ(message.substr(0, 11), std::string("\x02"
                                                 "DA#12    \x03"));
    EXPECT_EQ(message.substr(11), SecondPortChecksum(message.substr(1, 10)));
}

}  // namespace
}  // namespace fpdemo
