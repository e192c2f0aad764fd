/*
 * Checks the RTF side of the editor. DocumentOf turns printer-text lines into an RtfDocument of
 * paragraphs and runs with sizes in half-points. WriteRtf and ParseRtf carry that document through
 * a file, and LinesOf turns a document back into lines for PrinterTextOf. The tests cover the full
 * round trip, the bold size factor, files from another writer, where a control word ends, and bad
 * input that either throws fp::Error or is read as far as it goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "graphics/model/header_example.h"
#include "graphics/model/printer_text.h"
#include "graphics/model/rtf_document.h"

namespace {

using fp::gfx::PrinterTextLine;
using fp::gfx::RtfDocument;
using fp::gfx::TextAlignment;

// Printer text -> editor document -> file -> document -> printer text.
TEST(RtfRoundTrip, PrinterTextSurvivesTheFile) {
    // Each text stresses the writer: braces, backslashes and a tab that RTF must escape, an empty
    // line, bytes above 0x7F, an escape that is no printer code, and empty input.
    const std::string texts[] = {
        "\x1b+\x1b|ABC\nDEF",
        "\x1b>Right {braces} and \\backslash\\\n\n\x1b+bold\ttab",
        "\x1b|\xA3\xF3"
        "d\x9F \xB7\x95 \x1b"
        "A",
        "",
        "single",
    };
    for (const std::string& text : texts) {
        const auto lines = fp::gfx::ParsePrinterText(text);
        // Plain text gets 20 half-points, and bold text 20 × 2.
        const RtfDocument document = fp::gfx::DocumentOf(lines, 20, 2);
        const std::string file = fp::gfx::WriteRtf(document);
        const RtfDocument back = fp::gfx::ParseRtf(file);
        // The document must survive the file unchanged and the printer text must come back byte
        // for byte, so the reader has to undo every escape the writer adds.
        EXPECT_EQ(back, document) << file;
        EXPECT_EQ(fp::gfx::PrinterTextOf(fp::gfx::LinesOf(back)), text) << file;
    }
}

// Bold runs get the base size times the factor, so 18 × 2 = 36. With factor 1 the size stays 18,
// but the run is still marked bold.
TEST(RtfDocument, BoldLinesTakeTheBoldFactor) {
    const auto lines = fp::gfx::ParsePrinterText(
        "\x1b+"
        "B\nN");
    const RtfDocument doubled = fp::gfx::DocumentOf(lines, 18, 2);
    EXPECT_EQ(doubled.paragraphs[0].runs[0].halfPoints, 36);
    EXPECT_EQ(doubled.paragraphs[1].runs[0].halfPoints, 18);
    const RtfDocument same = fp::gfx::DocumentOf(lines, 18, 1);
    EXPECT_EQ(same.paragraphs[0].runs[0].halfPoints, 18);
    EXPECT_TRUE(same.paragraphs[0].runs[0].bold);
}

TEST(RtfReader, ReadsWhatAnotherWriterMakes) {
    // As a word processor writes it: tables, a generator, \u characters, \line, \plain.
    const std::string file =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{"
        "\\f0\\fmodern\\fprq1\\fcharset238 "
        "Courier New;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;}\r\n{\\*\\generator Riched20 "
        "10.0;}\\viewkind4\\uc1 \r\n\\pard\\qc\\b\\f0\\fs40 Sklep\\b0\\fs20  Nr 1\\par\r\n"
        "\\pard\\qr\\fs20 ul. D\\'b3uga \\u321?\\u-3?\\par\r\n"
        "\\pard\\plain Koniec{\\b  pogrubiony}\\par\r\n}";
    const RtfDocument document = fp::gfx::ParseRtf(file);
    const std::vector<PrinterTextLine> lines = fp::gfx::LinesOf(document);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (PrinterTextLine{"Sklep Nr 1", true, TextAlignment::Center}));
    EXPECT_EQ(lines[1].text, "ul. D\xB3uga \xA3?");
    EXPECT_EQ(lines[1].alignment, TextAlignment::Right);
    EXPECT_EQ(lines[2], (PrinterTextLine{"Koniec pogrubiony", false, TextAlignment::Left}));
    EXPECT_EQ(document.paragraphs[2].runs[1].bold, true);
    EXPECT_EQ(document.paragraphs[0].runs[0].halfPoints, 40);
}

// A control word is lowercase letters only: the capital after it is text, as in the header
// wizard's example note.
TEST(RtfReader, AControlWordEndsAtACapital) {
    // In \parW the control word is \par, and the W starts the third line's text.
    const std::vector<PrinterTextLine> lines =
        fp::gfx::LinesOf(fp::gfx::ParseRtf("{\\rtf1 Pola:\\par\\parW jednej linii\\par}"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].text, "W jednej linii");
    const std::vector<PrinterTextLine> note =
        fp::gfx::LinesOf(fp::gfx::ParseRtf(fp::gfx::kExampleNote));
    ASSERT_FALSE(note.empty());
    // kExampleNote relies on the same rule for its last line.
    EXPECT_TRUE(note.back().text.starts_with("W jednej linii mo\xBFna")) << note.back().text;
}

TEST(RtfReader, EmptyBoldLineKeepsItsStyle) {
    // The empty paragraph has no text, yet its bold and centre settings must still reach its line.
    const RtfDocument document = fp::gfx::ParseRtf("{\\rtf1 \\pard\\qc\\b\\par x\\par}");
    const auto lines = fp::gfx::LinesOf(document);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (PrinterTextLine{"", true, TextAlignment::Center}));
    EXPECT_EQ(lines[1].text, "x");
}

TEST(RtfReader, BadInputGivesAMessageOrIsTolerated) {
    // Input that does not open as an RTF group throws, and so does empty input. Nesting that is
    // too deep throws with its own message instead of recursing without bound.
    EXPECT_THROW(fp::gfx::ParseRtf("plain text"), fp::Error);
    EXPECT_THROW(fp::gfx::ParseRtf(""), fp::Error);
    try {
        fp::gfx::ParseRtf("{\\rtf1 " + std::string(10000, '{'));
        FAIL();
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Dokument RTF jest zbyt głęboko zagnieżdżony.");
    }
    // Cut short, stray closing braces, dangling escapes: read what is there.
    EXPECT_EQ(fp::gfx::LinesOf(fp::gfx::ParseRtf("{\\rtf1 abc"))[0].text, "abc");
    EXPECT_EQ(fp::gfx::LinesOf(fp::gfx::ParseRtf("{\\rtf1 a}}}b"))[0].text, "a");
    EXPECT_EQ(fp::gfx::LinesOf(fp::gfx::ParseRtf("{\\rtf1 a\\'4"))[0].text, "a4");
    EXPECT_EQ(fp::gfx::LinesOf(fp::gfx::ParseRtf("{\\rtf1 a\\"))[0].text, "a");
    // An oversized \fs value saturates at 1000000 instead of overflowing.
    EXPECT_EQ(
        fp::gfx::ParseRtf("{\\rtf1 \\fs99999999999999999999 a}").paragraphs[0].runs[0].halfPoints,
        1000000);
}

}  // namespace
