/*
 * Tests how a printout header becomes the printer's send packet and how a framed reply is read
 * back into a header. Building runs the header check first, then writes the line and field counts,
 * then each line's alignment, attribute and kind numbers, then its texts, each ended by a carriage
 * return, with letters converted to the printer's character set. Parsing reverses this, and in
 * every error case tested it throws and leaves the target header as it was. The file form is the
 * framed packet written with named control bytes as a single text line. Further tests parse the
 * example reply in both forms and check the line preview.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/charset.h"
#include "core/framing.h"
#include "graphics/model/header_errors.h"
#include "graphics/model/header_packet.h"
#include "tests/graphics/header_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::PrinterCharset;
using fp::gfx::FieldKind;
using fp::gfx::TPrintoutHeader;
using fptest::Fill;
using fptest::ValidHeader;

// Builds a reply the way the printer frames it: the body with its checksum appended, then wrapped
// by WrapNative.
std::string Framed(const std::string& body) {
    return fp::WrapNative(body + fp::NativeChecksum(body));
}

TEST(HeaderPacket, ShapeOfTheSendPacket) {
    TPrintoutHeader header = ValidHeader();
    header.Line(0).alignment = fp::gfx::LineAlignment::Center;
    header.Line(0).fields.emplace_back(FieldKind::Other, "ul. D\xB3uga 1");  // cp1250 "ł"
    header.Line(1).attributes = fp::gfx::attr::HeaderFont | fp::gfx::attr::Inverse;
    header.Line(1).alignment = fp::gfx::LineAlignment::Right;
    EXPECT_EQ(fp::gfx::BuildHeaderPacket(header, PrinterCharset::Windows),
              "2;2;2#a1/0/1/8/Firma\rul. D\xB3uga 1\r2/9/2/3/00-950\rWarszawa\r");
    // Letters go out in the printer's set: "ł" is 0x92 in Mazovia.
    EXPECT_NE(fp::gfx::BuildHeaderPacket(header, PrinterCharset::Mazovia).find("D\x92uga"),
              std::string::npos);
}

TEST(HeaderPacket, EmptyLinesBeforeTheLastAreSentEmpty) {
    TPrintoutHeader header;
    Fill(header.Line(2),
         {{FieldKind::TaxPayerName, "F"}, {FieldKind::PostalCode, "1"}, {FieldKind::City, "C"}});
    EXPECT_EQ(fp::gfx::BuildHeaderPacket(header, PrinterCharset::Windows),
              "3;0;0;3#a0/0/0/0/0/0/1/2/3/F\r1\rC\r");
}

// The check runs before any packet is built, so an empty header throws the missing-name error.
TEST(HeaderPacket, BuildRunsTheCheck) {
    TPrintoutHeader header;
    EXPECT_THROW(fp::gfx::BuildHeaderPacket(header, PrinterCharset::Windows),
                 fp::gfx::ETaxPayerNameNotPresent);
}

TEST(HeaderReply, ParsesWhatTheSendPacketSays) {
    TPrintoutHeader header;
    header.SetPrinterWidth(42, false);
    // Mazovia letters in the reply; the checksum after the last CR is ignored.
    fp::gfx::ParseHeaderReply(Framed("2;2;1#a1/1/1/8/Firma\rD\x92uga\r2/48/3/\x9C\xA3"
                                     "d\xA0\r"),
                              PrinterCharset::Mazovia, header);
    const auto& first = header.Line(0);
    EXPECT_EQ(first.alignment, fp::gfx::LineAlignment::Center);
    EXPECT_EQ(first.attributes, fp::gfx::attr::HeaderFont);
    ASSERT_EQ(first.fields.size(), 2u);
    EXPECT_EQ(first.fields[1].Kind(), FieldKind::Other);
    EXPECT_EQ(first.fields[1].Text(), "D\xB3uga");
    const auto& second = header.Line(1);
    EXPECT_EQ(second.alignment, fp::gfx::LineAlignment::Right);
    EXPECT_EQ(second.attributes, fp::gfx::attr::QuadHeight | fp::gfx::attr::QuadWidth);
    EXPECT_EQ(second.fields[0].Text(),
              "\xA3\xD3"
              "d\x8F");  // ŁÓdŹ
    EXPECT_EQ(second.charsPerLine, 42);
    EXPECT_TRUE(header.Line(2).fields.empty());
}

// With the Windows set, reply bytes are stored without conversion.
TEST(HeaderReply, WindowsCodePageTakesTextsAsTheyAre) {
    TPrintoutHeader header;
    fp::gfx::ParseHeaderReply(Framed("1;1#a0/0/1/\xA3\r"), PrinterCharset::Windows, header);
    EXPECT_EQ(header.Line(0).fields[0].Text(), "\xA3");
}

// Alignment 7 has no meaning, so the line falls back to Left. The kind-2 text "00-950123" is cut
// to the postal code's 6 characters.
TEST(HeaderReply, UnknownAlignmentIsLeftAndTextsAreCut) {
    TPrintoutHeader header;
    fp::gfx::ParseHeaderReply(Framed("1;1#a7/0/2/00-950123\r"), PrinterCharset::Windows, header);
    EXPECT_EQ(header.Line(0).alignment, fp::gfx::LineAlignment::Left);
    EXPECT_EQ(header.Line(0).fields[0].Text(), "00-950");
}

// A reply with zero lines replaces the whole valid header, so no line stays in use.
TEST(HeaderReply, ZeroLinesIsAnEmptyHeader) {
    TPrintoutHeader header = ValidHeader();
    fp::gfx::ParseHeaderReply(Framed("0#a"), PrinterCharset::Windows, header);
    EXPECT_EQ(header.LastUsedLine(), 0);
}

struct BadReply {
    const char* name;
    std::string reply;
    const char* message;
};

class HeaderReplyErrors : public testing::TestWithParam<BadReply> {};

// Every bad reply must throw an fp::Error with the exact message and leave the fixture's name
// "Firma" in place.
TEST_P(HeaderReplyErrors, GiveAMessageAndKeepTheHeader) {
    TPrintoutHeader header = ValidHeader();
    try {
        fp::gfx::ParseHeaderReply(GetParam().reply, PrinterCharset::Windows, header);
        FAIL() << "no error";
    } catch (const fp::Error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(header.Line(0).fields[0].Text(), "Firma");
}

// The cases cover a missing or partial frame, a missing "#a" code, counts outside 0 to 8 lines or
// 0 to 7 fields, kinds outside 1 to 8, a non-number and a number too large to read (both shown
// quoted), line counts that disagree with the counts listed, and kinds or texts cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderReplyErrors,
    testing::Values(
        BadReply{"NotAFrame", "1;1#a0/0/1/A\r",
                 "Odebrany pakiet 1;1#a0/0/1/A<CR> ma nieprawidłową ramkę."},
        BadReply{"OnlyTheOpening", "\x1bP", "Odebrany pakiet <ESC>P ma nieprawidłową ramkę."},
        BadReply{"NoCode", Framed("1;1"), "Niekompletny nagłówek wydruku."},
        BadReply{
            "NineLines", Framed("9;1;1;1;1;1;1;1;1;1#a"),
            "Nieprawidłowa wartość w nagłówku wydruku (liczba linii): 9, dozwolone od 0 do 8."},
        BadReply{
            "NegativeLines", Framed("-1#a"),
            "Nieprawidłowa wartość w nagłówku wydruku (liczba linii): -1, dozwolone od 0 do 8."},
        BadReply{"CountsMissing", Framed("3;1#a0/0/1/A\r"),
                 "Liczba linii nagłówka wydruku (3) nie zgadza się z liczbą podanych linii (1)."},
        BadReply{"EightFields", Framed("1;8#a"),
                 "Nieprawidłowa wartość w nagłówku wydruku (liczba pól): 8, dozwolone od 0 do 7."},
        BadReply{"KindNine", Framed("1;1#a0/0/9/A\r"),
                 "Nieprawidłowa wartość w nagłówku wydruku (rodzaj pola): 9, dozwolone od 1 do 8."},
        BadReply{"KindNotANumber", Framed("1;1#a0/0/x/A\r"),
                 "Nieprawidłowa wartość w nagłówku wydruku (rodzaj pola): \"x\"."},
        BadReply{
            "HugeCount", Framed("99999999999999999999#a"),
            "Nieprawidłowa wartość w nagłówku wydruku (liczba linii): \"99999999999999999999\"."},
        BadReply{"TextsCutShort", Framed("1;2#a0/0/1/8/A\r"), "Niekompletny nagłówek wydruku."},
        BadReply{"KindsCutShort", Framed("1;2#a0/0/1/"), "Niekompletny nagłówek wydruku."}),
    [](const testing::TestParamInfo<BadReply>& info) { return info.param.name; });

// A single Windows-set city text must survive saving and parsing in each of the four printer sets.
TEST(HeaderFile, RoundTripKeepsPolishLettersInEverySet) {
    TPrintoutHeader header = ValidHeader();
    Fill(header.Line(1), {{FieldKind::PostalCode, "90-001"},
                          {FieldKind::City,
                           "\xA3\xD3"
                           "D\x8F"}});
    for (PrinterCharset set : {PrinterCharset::Windows, PrinterCharset::IbmLatin2,
                               PrinterCharset::IsoLatin2, PrinterCharset::Mazovia}) {
        const std::string text = fp::gfx::HeaderFileText(header, set);
        // The first carriage return sits just before the final newline, so the whole header is one
        // line ended by CR LF.
        EXPECT_EQ(text.find('\r'), text.size() - 2) << "one line";
        TPrintoutHeader back;
        fp::gfx::ParseHeaderFile(text, set, back);
        EXPECT_EQ(back.Line(1).fields[1].Text(),
                  "\xA3\xD3"
                  "D\x8F")
            << int(set);
    }
}

// The file line is the Windows-set packet with ESC and CR written out as names. The checksum is
// computed over the raw packet, and the line closes with the ESC backslash pair and CR LF.
TEST(HeaderFile, LineIsTheFramedPacketWithChecksumInNotation) {
    const std::string packet = fp::gfx::BuildHeaderPacket(ValidHeader(), PrinterCharset::Windows);
    EXPECT_EQ(fp::gfx::HeaderFileText(ValidHeader(), PrinterCharset::Windows),
              "<ESC>P" + std::string("2;1;2#a0/0/1/Firma<CR>0/0/2/3/00-950<CR>Warszawa<CR>") +
                  fp::NativeChecksum(packet) + "<ESC>\\\r\n");
}

TEST(HeaderFile, SavedAndOpenedOnDisk) {
    const fptest::TempDir dir;
    const std::string path = dir / "naglowek.txt";
    fp::gfx::SaveHeaderFile(path, ValidHeader(), PrinterCharset::Mazovia);
    TPrintoutHeader back;
    fp::gfx::OpenHeaderFile(path, PrinterCharset::Mazovia, back);
    EXPECT_EQ(back.Line(1).Text(), "00-950 Warszawa");
    EXPECT_THROW(fp::gfx::OpenHeaderFile(dir / "brak.txt", PrinterCharset::Mazovia, back),
                 fp::Error);
}

}  // namespace

#include "graphics/model/header_example.h"
#include "graphics/model/header_preview.h"

namespace {

// The example reply is parsed in its Windows form and its Mazovia form. Both must give the same
// texts on the five used lines, all centered, and the Windows one must pass the check.
TEST(HeaderExample, BothFormsParseToTheSameValidHeader) {
    TPrintoutHeader windows, mazovia;
    fp::gfx::ParseHeaderReply(fp::gfx::ExampleHeaderReply(true), PrinterCharset::Windows, windows);
    fp::gfx::ParseHeaderReply(fp::gfx::ExampleHeaderReply(false), PrinterCharset::Mazovia, mazovia);
    EXPECT_NO_THROW(windows.Check());
    EXPECT_EQ(windows.LastUsedLine(), 5);
    const std::size_t counts[] = {2, 1, 1, 3, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(windows.Line(i).fields.size(), counts[i]);
        EXPECT_EQ(windows.Line(i).alignment, fp::gfx::LineAlignment::Center);
        EXPECT_EQ(windows.Line(i).Text(), mazovia.Line(i).Text());
    }
    EXPECT_EQ(windows.Line(1).attributes, fp::gfx::attr::HeaderFont);
    EXPECT_EQ(windows.Line(3).fields[1].Kind(), FieldKind::Street);
    EXPECT_EQ(windows.Line(4).fields[0].Kind(), FieldKind::PostalCode);
}

// A width of 8 on the "09x28" sheet gives an image 8 × 9 = 72 wide. Centered "ABC" leaves 5 cells
// split 2 before and 3 after. Double width halves the cells to 4, so right alignment gives " ABC".
TEST(HeaderPreview, GlyphsThatFitAndPadding) {
    fp::gfx::TPrintoutHeaderLine line;
    line.fields.emplace_back(FieldKind::Other, "ABC");
    line.charsPerLine = 8;
    line.alignment = fp::gfx::LineAlignment::Center;
    fp::gfx::LinePreview preview = fp::gfx::PreviewOf(line);
    EXPECT_STREQ(preview.sheet.name, "09x28");
    EXPECT_EQ(preview.imageWidth, 72);
    EXPECT_EQ(preview.text, "  ABC   ");
    line.alignment = fp::gfx::LineAlignment::Right;
    line.attributes = fp::gfx::attr::DoubleWidth | fp::gfx::attr::Inverse;
    preview = fp::gfx::PreviewOf(line);
    EXPECT_EQ(preview.text, " ABC");
    EXPECT_EQ(preview.scaleX, 2);
    EXPECT_TRUE(preview.inverse);
    line.attributes = fp::gfx::attr::HeaderFont | fp::gfx::attr::QuadHeight;
    line.smallFont = true;
    preview = fp::gfx::PreviewOf(line);
    EXPECT_STREQ(preview.sheet.name, "26x28");
    EXPECT_EQ(preview.scaleY, 4);
    EXPECT_EQ(preview.text, " ABC");  // 8 x 13 / 26 = 4 glyphs
    EXPECT_EQ(fp::gfx::GlyphCell(16 * 9 + 17), 9);
}

}  // namespace
