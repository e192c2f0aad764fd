/*
 * Tests fp's text helpers. The Tokenizer's Next calls share one remainder, so delimiters are
 * consumed in the order of the calls. Hex text is converted in both directions, and bad input
 * throws ConversionError. Counting, trimming, ASCII-only upper-casing and padding are also
 * covered. The table-driven cases stream the input into the failure message, so a failing row
 * names itself.
 */
#include "core/text_utils.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"

using namespace std::string_literals;

namespace {

// Next with a source string replaces the remainder, and Next with only a delimiter goes on from
// it. A delimiter of several characters, such as "#X", matches as a whole. Once the remainder is
// empty, Next returns "".
TEST(Tokenizer, SharedRemainderInCallOrder) {
    fp::Tokenizer t;
    EXPECT_EQ(t.Next("1;0;3#X12/Ab\r", ";"), "1");
    EXPECT_EQ(t.Next(";"), "0");
    EXPECT_EQ(t.Next("#X"), "3");  // a command code as delimiter
    EXPECT_EQ(t.Next("/"), "12");
    EXPECT_EQ(t.Next("\r"), "Ab");
    EXPECT_TRUE(t.Empty());
    EXPECT_EQ(t.Next(";"), "");
    // Missing delimiter: the whole remainder, then nothing.
    EXPECT_EQ(t.Next("abc", ";"), "abc");
    EXPECT_EQ(t.Rest(), "");
    // A new source replaces what was left.
    t.Next("a;b;c", ";");
    EXPECT_EQ(t.Next("x;y", ";"), "x");
    EXPECT_EQ(t.Next(";"), "y");
}

TEST(HexToInt, AcceptsAndRejects) {
    struct {
        const char* text;
        std::int64_t value;
    } good[] = {{"0", 0},        {"ff", 255}, {"FF", 255}, {"-1A", -26}, {"FFFFFFFF", 0xFFFFFFFF},
                {"00000010", 16}};
    // The accepted range runs up to 0xFFFFFFFF with eight digits, leading zeros included, and a
    // leading minus makes the value negative: "-1A" gives -26.
    for (const auto& c : good) EXPECT_EQ(fp::HexToInt(c.text), c.value) << c.text;

    // Rejected inputs are empty text, a sign alone, a non-hex digit, nine digits (one more than
    // the longest accepted), a blank on either side and a 0x prefix.
    for (const char* bad : {"", "-", "G1", "123456789", " 1", "1 ", "0x1"}) {
        try {
            fp::HexToInt(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const fp::ConversionError& e) {
            // The message quotes the input verbatim, so the empty input gives "Invalid hex string
            // ()".
            EXPECT_EQ(e.what(), "Invalid hex string ("s + bad + ")");
        }
    }
}

TEST(TextHelpers, CountTrimHex) {
    EXPECT_EQ(fp::CountChar(';', "1;2;3"), 2u);
    EXPECT_EQ(fp::CountChar(';', ""), 0u);
    // TrimNuls strips NULs only at the two ends, and the inner one stays. The s suffix is needed
    // so the literals keep their embedded NULs, since a plain char pointer would stop at the first
    // one.
    EXPECT_EQ(fp::TrimNuls("\0\0ab\0c\0"s), "ab\0c"s);
    EXPECT_EQ(fp::TrimNuls("\0\0"s), "");
    // BytesToHex writes two upper-case digits per byte. HexToBytes takes either letter case and
    // throws on an odd length or a non-hex digit.
    EXPECT_EQ(fp::BytesToHex("\x1bP\xff"), "1B50FF");
    EXPECT_EQ(fp::HexToBytes("1b50FF"), "\x1bP\xff");
    EXPECT_EQ(fp::HexToBytes(""), "");
    EXPECT_THROW(fp::HexToBytes("1B5"), fp::ConversionError);
    EXPECT_THROW(fp::HexToBytes("1G"), fp::ConversionError);
}

TEST(TextHelpers, TrimByCharacterSet) {
    struct {
        std::string text;
        std::string_view chars;
        std::string trimmed;
    } cases[] = {
        {" \t a b \t ", fp::kBlanks, "a b"},
        {"\r\n a \r\n", fp::kBlanks, "\r\n a \r\n"},
        {"\r\n a\v\f", fp::kWhiteSpace, "a"},
        {"\x01\x1f ab\0"s, fp::kControlsAndBlank, "ab"},
        {"\x7f\xa0x\xa0", fp::kControlsAndBlank,
         "\x7f\xa0x\xa0"},  // DEL and 1250's hard blank stay
        {" \t ", fp::kBlanks, ""},
        {"", fp::kWhiteSpace, ""},
        {" x ", " ", "x"},
        {"\tx", " ", "\tx"},
    };
    // Trim removes only the chosen characters, and only at the ends. kBlanks is space and tab, so
    // CR and LF stay. kWhiteSpace also strips CR, LF, VT and FF. kControlsAndBlank strips bytes
    // below space, NUL included, but not DEL or bytes above 0x7F.
    for (const auto& c : cases) EXPECT_EQ(fp::Trim(c.text, c.chars), c.trimmed) << c.text;
    EXPECT_EQ(fp::Trim(" 12\t"), "12");  // blanks and tabs by default
}

// Only a to z change. Bytes above 0x7F and the punctuation just outside the ASCII letter ranges
// stay as they are.
TEST(TextHelpers, UpperTouchesOnlyAsciiLetters) {
    EXPECT_EQ(fp::Upper("brak"), "BRAK");
    EXPECT_EQ(fp::Upper("Trivel II online 1.06"), "TRIVEL II ONLINE 1.06");
    EXPECT_EQ(fp::Upper("a1f\xb9\xea"), "A1F\xb9\xea");  // Windows-1250 a-ogonek, e-ogonek
    EXPECT_EQ(fp::Upper("{|}`@[z"), "{|}`@[Z");
    EXPECT_EQ(fp::Upper(""), "");
}

// Alignment 0 pads on the right, 1 on the left and 2 on both sides. Truncation keeps the start of
// an over-long text whatever the alignment. For example, "ab" at width 5 centred needs 3 fill
// bytes, so 1 goes left and 2 go right.
TEST(PadText, Alignments) {
    struct {
        const char* text;
        std::size_t width;
        int align;
        bool truncate;
        const char* result;
    } cases[] = {
        {"ab", 5, 0, false, "ab..."},      {"ab", 5, 1, false, "...ab"},
        {"ab", 5, 2, false, ".ab.."},  // odd fill: the extra one goes right
        {"ab", 6, 2, false, "..ab.."},     {"ab", 2, 2, false, "ab"},
        {"abcdef", 4, 0, false, "abcdef"}, {"abcdef", 4, 0, true, "abcd"},
        {"abcdef", 4, 1, true, "abcd"},    {"", 3, 2, false, "..."},
        {"ab", 7, 9, false, "ab....."},  // unknown alignment pads on the right
    };
    for (const auto& c : cases)
        EXPECT_EQ(fp::PadText(c.text, c.width, c.align, c.truncate, '.'), c.result)
            << c.text << " " << c.width << " " << c.align;
}

}  // namespace
