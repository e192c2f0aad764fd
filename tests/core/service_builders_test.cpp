/*
 * Tests the builders that turn service arguments into command bodies. Pictures are packed into hex
 * columns and cut into upload pieces, files are sent as Base64 pieces, and fixed or list-shaped
 * layouts get their fields converted through a BuildContext. That context supplies the printer
 * charset, the output decimal separator and the cash name. Every expectation is an exact body, so
 * no field's order, separator or terminator can change unnoticed.
 */
#include "core/service_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/errors.h"

namespace {

using namespace fp::cmd;

// The body starts with width and height as two hex digits each. Each column follows as bytes of
// eight pixels with y=0 in bit 0, so a 10x3 black picture gives ten 07 bytes.
TEST(GraphicUpload, PacksColumnsFromBitZero) {
    // A 10 x 3 black picture: each column's three pixels in bits 0 to 2.
    EXPECT_EQ(GraphicData(10, 3, [](int, int) { return true; }),
              "0A03"
              "07070707070707070707");
    // Column of 9: eight pixels in one byte, the ninth alone in the next, on a byte boundary.
    EXPECT_EQ(GraphicData(1, 9, [](int, int y) { return y == 0 || y == 8; }),
              "010901"
              "01");
    // Columns come in x order: the white first column is 00 and the black second one is 01.
    EXPECT_EQ(GraphicData(2, 1, [](int x, int) { return x == 1; }),
              "0201"
              "00"
              "01");
    // 255 is still accepted: a 4-character header plus two characters for each one-byte column.
    EXPECT_EQ(GraphicData(255, 1, [](int, int) { return false; }).size(), 4u + 255 * 2);
}

TEST(GraphicUpload, RefusesSizesAbove255) {
    // Zero or 256 in either dimension throws fp::Error, and its message names the limit 255.
    for (auto [w, h] : {std::pair{256, 1}, std::pair{1, 256}, std::pair{0, 1}}) {
        try {
            GraphicData(w, h, [](int, int) { return false; });
            ADD_FAILURE() << w << "x" << h;
        } catch (const fp::Error& e) {
            EXPECT_NE(std::string(e.what()).find("255"), std::string::npos);
        }
    }
}

TEST(GraphicUpload, PiecesOf256Characters) {
    const std::string data(600, 'a');
    // Data is cut into pieces of at most 256 characters. Each header gives the total 600, the
    // offset and the piece length, so the last piece holds 600 - 512 = 88 characters and ends with
    // CR.
    auto pieces = GraphicPieces(3, data);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].substr(0, 22), "0;3@AO0/600/0/256/aaaa");
    EXPECT_EQ(pieces[1].substr(0, 20), "0;3@AO0/600/256/256/");
    EXPECT_EQ(pieces[2], "0;3@AO0/600/512/88/" + std::string(88, 'a') + "\r");
}

TEST(FileUpload, Base64AndPieces) {
    // Base64 pads with = and never breaks lines.
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    EXPECT_EQ(Base64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(Base64(std::string(100, '\xff')).find('\r'), std::string::npos);  // no line breaks
    // The flag picks the leading 0; or 1;. The number 4 is the length of the Base64 text, and the
    // name and content each end with CR.
    EXPECT_EQ(FilePiece(true, 3, "a.bin", "foo"), "0;1@A3/4/a.bin\rZm9v\r");
    EXPECT_EQ(FilePiece(false, 3, "a.bin", "foo").substr(0, 2), "1;");
}

TEST(ServiceBuilders, FixedLayouts) {
    BuildContext ctx;
    // With Mazovia, byte 0xB9 in a Text field becomes 0x86 while RawText passes it unchanged, and
    // Amount fields swap the comma for outputDecimalSeparator.
    ctx.charset = fp::PrinterCharset::Mazovia;
    ctx.outputDecimalSeparator = '.';
    // CardSaleReceipt follows its one given line with empty ones up to ten CR-ended fields. Dates
    // are written with a two-digit year, InvoiceCheck2 leaves out the seconds, and DrugDescription
    // ends with 0xFF instead of CR.
    struct {
        std::string body, expected;
    } cases[] = {
        {DrugDescription(ctx, "Lek", "Opis\r2"), "*tLek\rOpis\r2\xFF"},
        {CardSaleReceipt(ctx, true, 7, {"a"}, "1,00"), "1;7#ga\r\r\r\r\r\r\r\r\r\r1.00/"},
        {TunnelNotification("1", "2"), "0;1;2^x0//\r"},
        {InvoiceCheck1("t", 5), "1;5$jt\r"},
        {InvoiceCheck2("a", "b", "1", "2", "c", {2024, 3, 5, 14, 7, 0}),
         "2;24;3;5;14;7$ja\rb\rc\r2/1/"},
        {AdvertParameters({.clip = 2, .isPicture = true, .picture = 3, .endX = 1, .counter = 9}),
         "0@AP9/2/0/0/0/0/0/0/1000/0/0/3/0/"},
        {PlayListItem(true, 0, 2, 127, {2024, 1, 2, 3, 4, 5}, {2025, 6, 7, 8, 9, 10}, 1),
         "1@ALI0/1/24/1/2/3/4/5/25/6/7/8/9/10/127/2/0/"},
        {PlayList(false, 5, 100, 3, {2024, 1, 2, 3, 4, 5}, {2025, 6, 7, 8, 9, 10}),
         "0@AL5/24/1/2/3/4/5/25/6/7/8/9/10/3/100/0/"},
        {AnimationQuery21(), "21;0@A0/0/0\r\r"},
        {AnimationCommand10("x.gif"), "10;0@A0/0/x.gif\r\r"},
        {Compose(ctx, {"2", "1"}, "*x",
                 {{Field::Text, "\xB9"}, {Field::Amount, "1,5"}, {Field::RawText, "\xB9"}}),
         "2;1*x\x86\r1.5/\xB9\r"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.body, c.expected);
}

}  // namespace

namespace {

TEST(ServiceBuilders, ListShapedLayouts) {
    BuildContext ctx;
    ctx.outputDecimalSeparator = '.';
    ShiftReportValues shift;
    shift.text1 = "Zmiana";
    shift.text2 = "1";
    shift.namesA = {"Karta"};
    shift.amountsA = {"5,00"};
    shift.namesC = {"Bon"};
    shift.exactCount = true;
    // Names go one per CR-ended field and amounts into slash-separated slots, where empty slots
    // remain visible.
    EXPECT_EQ(ShiftReport(ctx, shift), "1;0;1#fZmiana\r1\rKarta\rBon\r\r\r//5.00/0//////\r\r\r");
    shift.exactCount = false;
    shift.listB = true;
    ctx.cashName = "Kasa 1";
    const std::string wide = ShiftReport(ctx, shift);
    EXPECT_EQ(wide.substr(0, 8), "1;0;1#fZ");
    // Clearing exactCount and setting listB add fixed groups of empty fields, so the body ends up
    // with 24 CRs in all.
    EXPECT_EQ(std::count(wide.begin(), wide.end(), '\r'), 2 + 8 + 4 + 4 + 2 + 3 + 1);
    // A non-empty cashName ends the body as its own CR-ended field.
    EXPECT_EQ(wide.substr(wide.size() - 7), "Kasa 1\r");

    // Cleared so the next builder writes no cash name field.
    ctx.cashName.clear();
    EXPECT_EQ(CompoundDrugValuation(ctx, 1, "00000000", {}, {}, {{Field::Amount, "1,5"}}),
              "0;00000000*y\r\r\r\r\r\r1.5/");
}

}  // namespace
