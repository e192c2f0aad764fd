#include "core/charset.h"

#include <gtest/gtest.h>

#include "core/cp1250.h"

namespace {

using fp::PrinterCharset;

// The 18 Polish letters in column order (ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż), per code page.
const std::string kWin = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
const std::string kMaz = "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1";
const std::string k852 = "\xA5\x86\xA9\x88\xE4\xA2\x98\xAB\xBE\xA4\x8F\xA8\x9D\xE3\xE0\x97\x8D\xBD";
const std::string kIso = "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF";

TEST(ToPrinterCharset, EachSetConvertsAllLetters) {
    EXPECT_EQ(fp::ToPrinterCharset(kWin, PrinterCharset::Windows), kWin);
    EXPECT_EQ(fp::ToPrinterCharset(kWin, PrinterCharset::IbmLatin2), k852);
    EXPECT_EQ(fp::ToPrinterCharset(kWin, PrinterCharset::IsoLatin2), kIso);
    EXPECT_EQ(fp::ToPrinterCharset(kWin, PrinterCharset::Mazovia), kMaz);
}

TEST(ToPrinterCharset, OtherBytesPassAndNoByteIsConvertedTwice) {
    // 0xA5 is "Ą" in Windows-1250 and "ą" in code page 852: one pass, one lookup per byte.
    EXPECT_EQ(fp::ToPrinterCharset("\xB9\xA5", PrinterCharset::IbmLatin2), "\xA5\xA4");
    EXPECT_EQ(fp::ToPrinterCharset("Zazolc 1;2$h\r\x80\xFF", PrinterCharset::Mazovia),
              "Zazolc 1;2$h\r\x80\xFF");
    EXPECT_EQ(fp::ToPrinterCharset("\xB9", PrinterCharset::Mazovia), "\x86");
}

TEST(ConvertLetters, MazoviaToPrinterRows) {
    EXPECT_EQ(fp::ConvertLetters(kMaz, fp::CodePageRow::Mazovia, fp::CodePageRow::Cp852), k852);
    EXPECT_EQ(fp::ConvertLetters(kMaz, fp::CodePageRow::Mazovia, fp::CodePageRow::Iso8859_2), kIso);
    EXPECT_EQ(fp::ConvertLetters(k852, fp::CodePageRow::Cp852, fp::CodePageRow::Windows1250), kWin);
}

TEST(Cp1250, PolishLettersBothWays) {
    const std::string utf8 = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    EXPECT_EQ(fp::Cp1250ToUtf8(kWin), utf8);
    EXPECT_EQ(fp::Utf8ToCp1250(utf8), kWin);
}

TEST(Cp1250, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(fp::Utf8ToCp1250(fp::Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, UnmappableAndMalformedBecomeQuestionMarks) {
    struct {
        const char* utf8;
        std::string cp1250;
    } cases[] = {
        {"€„", "\x80\x84"}, {"Ж", "?"},  // Cyrillic is not in the code page
        {"😀a", "?a"},                    // four-byte sequence
        {"a\xC3", "a?"},                 // truncated sequence
        {"\xC3(", "?("},                 // bad continuation
        {"\xFF", "?"},                   // never a lead byte
    };
    for (const auto& c : cases) EXPECT_EQ(fp::Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
}

}  // namespace
