/*
 * Checks how typed port names are validated and normalized, and how port names sort for a menu.
 */
#include "links/port_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PortName, AcceptedAndRejectedNames) {
    struct {
        const char* input;
        // Whitespace around the name, including tabs and line ends, is trimmed and letters are
        // upper-cased. COM accepts 1 to 999 and LPT must be nonzero, while a space, sign or letter
        // in or after the number rejects the name.
        const char* stored;  // null: rejected
    } cases[] = {
        {"com3 ", "COM3"},      {" lpt1", "LPT1"}, {"COM12", "COM12"}, {"COM999", "COM999"},
        {"\tCom7\r\n", "COM7"}, {"COM0", nullptr}, {"COMX", nullptr},  {"COM1000", nullptr},
        {"COM", nullptr},       {"LPT0", nullptr}, {"AUX1", nullptr},  {"COM1A", nullptr},
        {"COM-1", nullptr},     {"", nullptr},     {"COM 1", nullptr},
    };
    for (const auto& c : cases) {
        auto got = fp::NormalizePortName(c.input);
        if (c.stored) {
            EXPECT_EQ(got.value_or("<rejected>"), c.stored) << '"' << c.input << '"';
        } else {
            EXPECT_FALSE(got) << '"' << c.input << "\" gave " << *got;
        }
    }
}

TEST(PortName, MenuOrderIsNumeric) {
    std::vector<std::string> names = {"LPT1", "COM10", "COM2", "COM1", "LPT2", "COM100"};
    // PortNameLess puts COM before LPT and compares the numbers by value, so COM10 follows COM2
    // rather than COM1.
    std::sort(names.begin(), names.end(), fp::PortNameLess);
    EXPECT_EQ(names, (std::vector<std::string>{"COM1", "COM2", "COM10", "COM100", "LPT1", "LPT2"}));
}

}  // namespace
