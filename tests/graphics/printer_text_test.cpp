/*
 * Checks the printer-text model in both directions. Parameterised cases feed a string through
 * ParsePrinterText into lines, each with its text, a bold flag and an alignment. PrinterTextOf
 * then writes the expected lines back, and the result is compared with a string that may differ
 * from the input where the reader normalises it. A second test drives ResolvePrinterType with
 * typed captions and checks the list index, width, bold settings and any corrected caption. A
 * third pins the ruler text and the number of editor printer types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/model/printer_text.h"

namespace {

using fp::gfx::PrinterTextLine;
using fp::gfx::TextAlignment;

// One round-trip case. Its name becomes the test's suffix through the name generator at the end of
// the instantiation, so it must be unique and a valid gtest name.
struct TextCase {
    const char* name;
    std::string text;
    // The expected parse result; the Empty case shows that an empty input gives no lines at all,
    // not one empty line.
    std::vector<PrinterTextLine> lines;
    std::string back;  // the text the lines give again
};

class PrinterText : public testing::TestWithParam<TextCase> {};

// The write-back starts from the expected lines rather than the parsed ones, so a reader failure
// cannot hide a writer failure.
TEST_P(PrinterText, ReadAndWrittenBack) {
    EXPECT_EQ(fp::gfx::ParsePrinterText(GetParam().text), GetParam().lines);
    EXPECT_EQ(fp::gfx::PrinterTextOf(GetParam().lines), GetParam().back);
}

// From the cases: leading ESC '+' sets bold, ESC '|' centres and ESC '>' right-aligns. Any other
// escape stays text, and so does every code after it ("\x1bZ\x1b+X" keeps bold false). Among
// several alignment codes the last one wins, and the writer puts bold before alignment. A CR
// breaks lines like LF but is written back as LF, and a final break adds no empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterText,
    testing::Values(TextCase{"BoldCentredThenPlain",
                             "\x1b+\x1b|ABC\nDEF",
                             {{"ABC", true, TextAlignment::Center},
                              {"DEF", false, TextAlignment::Left}},
                             "\x1b+\x1b|ABC\nDEF"},
                    TextCase{"OtherEscapeStaysText",
                             "\x1b"
                             "A text",
                             {{"\x1b"
                               "A text",
                               false, TextAlignment::Left}},
                             "\x1b"
                             "A text"},
                    TextCase{"CodesAfterOtherEscapeAreText",
                             "\x1b>\x1bZ\x1b+X",
                             {{"\x1bZ\x1b+X", false, TextAlignment::Right}},
                             "\x1b>\x1bZ\x1b+X"},
                    TextCase{"LastAlignmentWinsAndOrderIsNormalised",
                             "\x1b|\x1b>\x1b+R",
                             {{"R", true, TextAlignment::Right}},
                             "\x1b+\x1b>R"},
                    TextCase{"EmptyLinesKept", "A\n\nB", {{"A"}, {""}, {"B"}}, "A\n\nB"},
                    TextCase{"FinalBreakMakesNoLine", "A\n", {{"A"}}, "A"},
                    TextCase{"LoneEscapeAtTheEnd", "\x1b", {{"\x1b"}}, "\x1b"},
                    TextCase{"CrAlsoBreaksLines", "A\rB", {{"A"}, {"B"}}, "A\nB"},
                    TextCase{"Empty", "", {}, ""},
                    TextCase{"PolishBytesPassThrough",
                             "\x1b|\xA3\xF3"
                             "d\x9F",
                             {{"\xA3\xF3"
                               "d\x9F",
                               false, TextAlignment::Center}},
                             "\x1b|\xA3\xF3"
                             "d\x9F"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Index -1 means no listed caption matched and the width was read from the text. corrected is the
// rewritten caption, expected only when the typed number had to change.
struct TypeCase {
    const char* typed;
    int index;
    int width;
    int boldFactor;
    bool boldEnabled;
    const char* corrected;  // nullptr: the text stays
};

// From the cases, listed captions give their own index, width and bold settings. Otherwise the
// digits anywhere in the text are joined ("3 x 2" reads 32) and become the width. With no digits
// the width is 40. A width below 18 becomes 18 and leaves the text alone. Anything above 85,
// including a number too long for any integer, saturates at 85, and the digits in the caption are
// replaced ("szer. 0086" becomes "szer. 85"). Unlisted widths always get bold factor 2 with bold
// enabled.
TEST(EditorPrinterType, CaptionsCustomWidthsAndSaturation) {
    const TypeCase cases[] = {
        {"64 znaki (TRIVELE, TRIVEL ONLINE, TRIVEL II ONLINE)", 8, 64, 2, true, nullptr},
        {"18 ZNAKÓW (dp 630)", 0, 18, 2, true, nullptr},
        {"33 znaki (FTP634 - KASPIR)", 2, 33, 1, false, nullptr},
        {"48 znaków (LT286 - LUDRIC)", 4, 48, 1, false, nullptr},
        {"22 znaki (MLT288 - PELMAR MOBIL)", 5, 22, 1, false, nullptr},
        {"22 znaki (LT482 - TALMOR)", 1, 22, 1, true, nullptr},
        {"100 znaków", -1, 85, 2, true, "85 znaków"},
        {"10", -1, 18, 2, true, nullptr},
        {"abc", -1, 40, 2, true, nullptr},
        {"50 znaków", -1, 50, 2, true, nullptr},
        {"3 x 2", -1, 32, 2, true, nullptr},
        {"99999999999999999999999999999999999 znaków", -1, 85, 2, true, "85 znaków"},
        {"szer. 0086", -1, 85, 2, true, "szer. 85"},
    };
    // Each message carries the typed text, so a failure names its case.
    for (const TypeCase& c : cases) {
        const fp::gfx::ResolvedPrinterType type = fp::gfx::ResolvePrinterType(c.typed);
        EXPECT_EQ(type.index, c.index) << c.typed;
        EXPECT_EQ(type.charsPerLine, c.width) << c.typed;
        EXPECT_EQ(type.boldFactor, c.boldFactor) << c.typed;
        EXPECT_EQ(type.boldEnabled, c.boldEnabled) << c.typed;
        if (c.corrected)
            EXPECT_EQ(type.correctedText, c.corrected) << c.typed;
        else
            EXPECT_FALSE(type.correctedText) << c.typed;
    }
}

// The seven-character case pins the exact pattern, and 85 checks the widest width
// ResolvePrinterType allows. The editor list is expected to hold exactly 11 types.
TEST(EditorPrinterType, RulerPattern) {
    EXPECT_EQ(fp::gfx::RulerText(7), "\xB7\xB7\xB7\xB7\x95\xB7\xB7");
    EXPECT_EQ(fp::gfx::RulerText(85).size(), 85u);
    EXPECT_EQ(fp::gfx::EditorPrinterTypes().size(), 11u);
}

}  // namespace
