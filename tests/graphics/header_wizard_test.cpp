/*
 * Tests LayOutHeader, which turns the wizard's values into header lines on top of a base header
 * that supplies the printer width. The name, the street group, the postal code with the city, and
 * the additional text each start a new line. Values within a group share a line while they fit and
 * otherwise move to the next line. Long values split at word boundaries, and a single long word is
 * cut. More than eight lines raise fp::Error. The last test covers storing the values in settings,
 * where a double quote is kept as byte 0x94.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/ini_file.h"
#include "graphics/model/header_wizard.h"

namespace {

using fp::gfx::FieldKind;
using fp::gfx::HeaderWizardValues;
using fp::gfx::LayOutHeader;
using fp::gfx::TPrintoutHeader;

// "text|kind text|kind" per line, for compact expectations.
std::string Describe(const fp::gfx::TPrintoutHeaderLine& line) {
    // Fields are joined by single blanks, each written as its text, a bar, and its kind number.
    std::string out;
    for (const auto& field : line.fields)
        out += (out.empty() ? "" : " ") + field.Text() + "|" +
               std::to_string(static_cast<int>(field.Kind()));
    return out;
}

TEST(HeaderWizard, GroupsStartLinesAndValuesShareThem) {
    HeaderWizardValues values{.taxPayerName = "Sklep ABC",
                              .street = "ul. D\xB3uga",
                              .building = "5",
                              .flat = "3",
                              .postalCode = "00-950",
                              .city = "Warszawa",
                              .additional = "NIP 123"};
    const TPrintoutHeader header = LayOutHeader(values, TPrintoutHeader());
    EXPECT_EQ(Describe(header.Line(0)), "Sklep ABC|1");
    EXPECT_EQ(Describe(header.Line(1)), "ul. D\xB3uga|7 5|4 /|8 3|5");
    EXPECT_EQ(Describe(header.Line(2)), "00-950|2 Warszawa|3");
    EXPECT_EQ(Describe(header.Line(3)), "NIP 123|8");
    EXPECT_TRUE(header.Line(4).fields.empty());
    EXPECT_EQ(header.Line(1).alignment, fp::gfx::LineAlignment::Center);
    EXPECT_EQ(header.Line(1).attributes, 0);
    EXPECT_NO_THROW(header.Check());
}

// Without a flat there is no "/" field. Without additional text only three lines are used, so
// LastUsedLine counts lines up to the last used one.
TEST(HeaderWizard, NoFlatNoSlashNoAdditionalNoLine) {
    HeaderWizardValues values{
        .taxPayerName = "A", .street = "B", .building = "1", .postalCode = "11-111", .city = "C"};
    const TPrintoutHeader header = LayOutHeader(values, TPrintoutHeader());
    EXPECT_EQ(Describe(header.Line(1)), "B|7 1|4");
    EXPECT_EQ(header.LastUsedLine(), 3);
}

// At width 42 the name breaks after "Wielka" (16 + 1 + 8 + 1 + 8 + 1 + 6 = 41), because adding "
// Nazwa" would make 47.
TEST(HeaderWizard, LongValuesSplitAtWordsAndWrapToTheNextLine) {
    TPrintoutHeader base;
    base.SetPrinterWidth(42, false);
    HeaderWizardValues values{
        .taxPayerName = "Przedsiebiorstwo Handlowo Uslugowe Wielka Nazwa Spolka Jawna",
        .street = std::string(38, 'S'),
        .building = "123",  // 38 + 1 + 3 = 42 fits
        .flat = "7",        // no room left: a line of its own
        .postalCode = "00-950",
        .city = "Miasto"};
    const TPrintoutHeader header = LayOutHeader(values, base);
    EXPECT_EQ(Describe(header.Line(0)), "Przedsiebiorstwo Handlowo Uslugowe Wielka|1");
    EXPECT_EQ(Describe(header.Line(1)), "Nazwa Spolka Jawna|1");
    EXPECT_EQ(Describe(header.Line(2)), std::string(38, 'S') + "|7 123|4");
    EXPECT_EQ(Describe(header.Line(3)), "/|8 7|5");
    EXPECT_EQ(Describe(header.Line(4)), "00-950|2 Miasto|3");
    EXPECT_NO_THROW(header.Check());
}

TEST(HeaderWizard, ALongWordIsCutAndItsRestContinues) {
    TPrintoutHeader base;
    base.SetPrinterWidth(42, false);
    HeaderWizardValues values{.taxPayerName = std::string(50, 'N'), .postalCode = "1", .city = "C"};
    const TPrintoutHeader header = LayOutHeader(values, base);
    EXPECT_EQ(header.Line(0).Text(), std::string(42, 'N'));
    EXPECT_EQ(header.Line(1).Text(), std::string(8, 'N'));
}

// Street lengths from 1 to width + 4 are tried at widths 64, 44 (small font) and 42, and every
// resulting header must pass the check.
TEST(HeaderWizard, EveryLineFitsItsWidth) {
    // Values that end near the end of a line: the next value must not overflow it.
    for (int width : {64, 44, 42}) {
        TPrintoutHeader base;
        base.SetPrinterWidth(width, width == 44);
        for (int streetLength = 1; streetLength < width + 5; ++streetLength) {
            HeaderWizardValues values{
                .taxPayerName = "T",
                .street = std::string(static_cast<std::size_t>(streetLength), 's'),
                .building = "12a",
                .flat = "10",
                .postalCode = "00-950",
                .city = "Warszawa"};
            const TPrintoutHeader header = LayOutHeader(values, base);
            EXPECT_NO_THROW(header.Check()) << width << " " << streetLength;
        }
    }
}

// A name of 9 × 64 characters needs nine lines at width 64, one more than allowed.
TEST(HeaderWizard, MoreThanEightLinesIsRefused) {
    HeaderWizardValues values{
        .taxPayerName = std::string(9 * 64, 'x'), .postalCode = "1", .city = "C"};
    EXPECT_THROW(LayOutHeader(values, TPrintoutHeader()), fp::Error);
}

// The stored name has each double quote replaced by byte 0x94 under the PrintoutHeaderWizard
// section, and loading turns it back into a quote.
TEST(HeaderWizard, SettingsKeepQuotesAsByte94) {
    fp::IniFile ini;
    HeaderWizardValues values{.taxPayerName = "Firma \"Kowalski\"", .city = "C"};
    fp::gfx::StoreWizardValues(ini, values);
    EXPECT_EQ(ini.ReadString("PrintoutHeaderWizard", "TaxPayerName", ""), "Firma \x94Kowalski\x94");
    EXPECT_EQ(ini.ReadString("PrintoutHeaderWizard", "City", ""), "C");
    EXPECT_EQ(fp::gfx::LoadWizardValues(ini).taxPayerName, "Firma \"Kowalski\"");
}

}  // namespace
