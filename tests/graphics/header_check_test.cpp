/*
 * Tests the printout header check. Each parameterized case starts from the fixture's smallest
 * valid header, makes one change, and expects the exact message of the first rule it breaks, or an
 * empty string when Check passes. CheckMessage turns a header error into its text, so the cases
 * compare plain strings. Separate tests cover which line is named when several lines are too long,
 * the error classes thrown, the lower-cased wrapping done by VerifyHeader, the table of maximum
 * line lengths, how field texts are cut to their kind, and the toolbar's attribute buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/model/header_errors.h"
#include "graphics/model/printout_header.h"
#include "tests/graphics/header_fixture.h"

namespace {

using fp::gfx::FieldKind;
using fp::gfx::TPrintoutHeader;
using fptest::Fill;
using fptest::ValidHeader;

// Returns an empty string when Check passes. Only EPrintoutHeaderError is caught, so any other
// exception leaves the helper and fails the test.
std::string CheckMessage(const TPrintoutHeader& header) {
    try {
        header.Check();
    } catch (const fp::gfx::EPrintoutHeaderError& e) {
        return e.what();
    }
    return "";
}

struct CheckCase {
    const char* name;
    std::function<void(TPrintoutHeader&)> change;
    const char* message;
};

class HeaderCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(HeaderCheck, ReportsTheFirstFailureInOrder) {
    TPrintoutHeader header = ValidHeader();
    GetParam().change(header);
    EXPECT_EQ(CheckMessage(header), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderCheck,
    testing::Values(
        CheckCase{"Valid", [](TPrintoutHeader&) {}, ""},
        CheckCase{"EmptyHeaderLacksNameFirst", [](TPrintoutHeader& h) { h.Clear(); },
                  "Brak nazwy podatnika"},
        CheckCase{"BlankNameIsAbsent",
                  [](TPrintoutHeader& h) {
                      // Fill replaces the line's fields, so the name now holds only blanks and a
                      // tab, and the check counts it as absent.
                      Fill(h.Line(0), {{FieldKind::TaxPayerName, "  \t"}});
                  },
                  "Brak nazwy podatnika"},
        CheckCase{"NoPostalCode",
                  [](TPrintoutHeader& h) {
                      Fill(h.Line(1), {{FieldKind::City, "Warszawa"}});
                  },
                  "Brak kodu pocztowego"},
        CheckCase{"NoCity",
                  [](TPrintoutHeader& h) {
                      // The postal code stays and the city is gone.
                      Fill(h.Line(1), {{FieldKind::PostalCode, "00-950"}});
                  },
                  "Brak nazwy miejscowości"},
        CheckCase{"TwoPostalCodes",
                  [](TPrintoutHeader& h) {
                      Fill(h.Line(2), {{FieldKind::PostalCode, "11-111"}});
                  },
                  "Kod pocztowy może wystąpić tylko raz"},
        CheckCase{"TwoEmptyPostalCodesStillTwo",
                  [](TPrintoutHeader& h) {
                      // presence comes first: with one filled code the empty one still counts
                      Fill(h.Line(2), {{FieldKind::PostalCode, ""}});
                  },
                  "Kod pocztowy może wystąpić tylko raz"},
        CheckCase{"TwoBuildings",
                  [](TPrintoutHeader& h) {
                      // Two building fields on one line are enough; they need not be on different
                      // lines.
                      Fill(h.Line(2), {{FieldKind::Building, "1"}, {FieldKind::Building, "2"}});
                  },
                  "Numer budynku może wystąpić tylko raz"},
        CheckCase{"TwoFlats",
                  [](TPrintoutHeader& h) {
                      Fill(h.Line(2), {{FieldKind::Flat, "1"}});
                      Fill(h.Line(3), {{FieldKind::Flat, "2"}});
                  },
                  "Numer lokalu może wystąpić tylko raz"},
        CheckCase{"NameJoinedOverLines",
                  [](TPrintoutHeader& h) {
                      // 5 + 1 + 251 = 257 characters of taxpayer name over two lines
                      h.Line(0).charsPerLine = 64;
                      Fill(h.Line(2), {{FieldKind::TaxPayerName, std::string(251, 'n').c_str()}});
                  },
                  "Zbyt długa nazwa podatnika (maksymalna długość to 256 znaków)"},
        CheckCase{"CityJoined",
                  [](TPrintoutHeader& h) {
                      // The city is joined over lines: "Warszawa" (8) + 1 blank + 62 = 71, one
                      // over the limit of 70.
                      Fill(h.Line(2), {{FieldKind::City, std::string(62, 'c').c_str()}});
                  },
                  "Zbyt długa nazwa miejscowości (maksymalna długość to 70 znaków)"},
        CheckCase{"StreetJoinedOnOneLine",
                  [](TPrintoutHeader& h) {
                      // Two street fields on one line are joined as well: 70 + 1 + 1 = 72.
                      Fill(h.Line(2), {{FieldKind::Street, std::string(70, 's').c_str()},
                                       {FieldKind::Street, "t"}});
                  },
                  "Zbyt długa nazwa ulicy (maksymalna długość to 70 znaków)"},
        CheckCase{"PostOffice",
                  [](TPrintoutHeader& h) {
                      // 35 + 1 blank + 35 = 71 characters of post office over two lines, one over
                      // 70.
                      Fill(h.Line(2), {{FieldKind::PostOffice, std::string(35, 'p').c_str()}});
                      Fill(h.Line(3), {{FieldKind::PostOffice, std::string(35, 'p').c_str()}});
                  },
                  "Zbyt długa nazwa poczty (maksymalna długość to 70 znaków)"},
        CheckCase{"OtherIsUnlimitedButTheLineIsNot",
                  [](TPrintoutHeader& h) {
                      // Other has no length of its own, so 65 characters only break the line limit
                      // of 64; the message numbers lines from 1, so index 4 is "Linia 5".
                      Fill(h.Line(4), {{FieldKind::Other, std::string(65, 'o').c_str()}});
                  },
                  "Linia 5 jest zbyt długa (długość: 65, maksymalnie: 64)"},
        CheckCase{"HeaderFont30Passes",
                  [](TPrintoutHeader& h) {
                      // The header font cuts the line to 30 characters at width 64, and 30 exactly
                      // fits.
                      h.Line(2).attributes = fp::gfx::attr::HeaderFont;
                      Fill(h.Line(2), {{FieldKind::Other, std::string(30, 'o').c_str()}});
                  },
                  ""},
        CheckCase{"HeaderFont31Fails",
                  [](TPrintoutHeader& h) {
                      // One character more than the header font allows, reported for index 2 as
                      // "Linia 3".
                      h.Line(2).attributes = fp::gfx::attr::HeaderFont;
                      Fill(h.Line(2), {{FieldKind::Other, std::string(31, 'o').c_str()}});
                  },
                  "Linia 3 jest zbyt długa (długość: 31, maksymalnie: 30)"},
        CheckCase{"FieldsJoinedByBlank",
                  [](TPrintoutHeader& h) {
                      // At width 42, "00-950" (6) + 1 joining blank + 35 = 42 exactly fits, so the
                      // blank between fields counts toward the line length.
                      h.SetPrinterWidth(42, false);
                      Fill(h.Line(1), {{FieldKind::PostalCode, "00-950"},
                                       {FieldKind::City, std::string(35, 'w').c_str()}});
                  },
                  ""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(HeaderCheck, FirstTooLongLineIsNamed) {
    TPrintoutHeader header = ValidHeader();
    header.SetPrinterWidth(42, false);
    Fill(header.Line(1),
         {{FieldKind::PostalCode, "00-950"}, {FieldKind::City, std::string(36, 'w').c_str()}});
    Fill(header.Line(6), {{FieldKind::Other, std::string(50, 'o').c_str()}});
    EXPECT_EQ(CheckMessage(header), "Linia 2 jest zbyt długa (długość: 43, maksymalnie: 42)");
    EXPECT_THROW(header.Check(), fp::gfx::ELineTooLong);
}

// A default header fails first on the missing name; two flats on a single line throw their own
// class rather than a generic header error.
TEST(HeaderCheck, ErrorsHaveTheirOwnClasses) {
    TPrintoutHeader header;
    EXPECT_THROW(header.Check(), fp::gfx::ETaxPayerNameNotPresent);
    header = ValidHeader();
    Fill(header.Line(3), {{FieldKind::Flat, "1"}, {FieldKind::Flat, "2"}});
    EXPECT_THROW(header.Check(), fp::gfx::ETooManyFlatFields);
}

// VerifyHeader puts the check's message in parentheses after its own text and lowers the message's
// first letter; a valid header passes through without throwing.
TEST(HeaderCheck, VerifyWrapsTheMessageInLowerCase) {
    TPrintoutHeader header = ValidHeader();
    Fill(header.Line(1), {{FieldKind::PostalCode, "00-950"}});
    try {
        fp::gfx::VerifyHeader(header);
        FAIL();
    } catch (const fp::gfx::EInvalidPrintoutHeader& e) {
        EXPECT_STREQ(e.what(), "Nieprawidłowy nagłówek wydruku (brak nazwy miejscowości)");
    }
    EXPECT_NO_THROW(fp::gfx::VerifyHeader(ValidHeader()));
}

// One table row: small-font flag, printer width, attribute bits, and the expected maximum line
// length.
struct LengthCase {
    bool small;
    int width;
    std::uint8_t attributes;
    int max;
};

// The maximum depends on the small-font flag, the width class and the attributes. For example,
// width 64 gives 64 plain, 63 with Inverse and 30 with HeaderFont. Combinations the table lacks,
// such as QuadHeight with QuadWidth, fall back to the plain width.
TEST(HeaderLineLength, TableByFontClassAndAttributes) {
    using namespace fp::gfx::attr;
    const LengthCase cases[] = {
        {false, 64, 0, 64},
        {false, 64, Inverse, 63},
        {false, 64, HeaderFont, 30},
        {false, 64, DoubleHeight, 62},
        {false, 64, DoubleHeight | Inverse, 63},
        {false, 64, DoubleWidth | Inverse, 29},
        {false, 64, HeaderFont | DoubleHeight | Inverse, 28},
        {true, 44, 0, 44},
        {true, 44, HeaderFont | Inverse, 19},
        {false, 44, DoubleWidth, 20},
        {false, 42, 0, 42},
        {false, 48, 0, 42},  // any other width is class 4
        {false, 42, HeaderFont | Inverse, 18},
        {false, 42, DoubleWidth, 19},
        {false, 42, DoubleHeight | DoubleWidth | Inverse, 11},
        {false, 42, HeaderFont | DoubleHeight, 18},
        {false, 64, QuadHeight | QuadWidth, 64},  // unknown combinations: plain
        {false, 64, HeaderFont | DoubleWidth, 64},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(fp::gfx::MaxLineLength(c.small, c.width, c.attributes), c.max)
            << c.small << " " << c.width << " " << int(c.attributes);
}

// Construction cuts "00-9501" to the postal code's 6 characters. Changing to Building keeps those
// 6, and new text is cut to 15. Changing back to PostalCode cuts again to 6, so SetKind re-cuts
// when the new limit is shorter. Other takes 1000 characters uncut.
TEST(HeaderField, TextIsCutToItsKind) {
    fp::gfx::TPrintoutHeaderLineField field(FieldKind::PostalCode, "00-9501");
    EXPECT_EQ(field.Text(), "00-950");
    field.SetKind(FieldKind::Building);
    EXPECT_EQ(field.Text(), "00-950");
    field.SetText(std::string(20, '1'));
    EXPECT_EQ(field.Text().size(), 15u);
    field.SetKind(FieldKind::PostalCode);
    EXPECT_EQ(field.Text(), "111111");
    field.SetKind(FieldKind::Other);
    field.SetText(std::string(1000, 'x'));
    EXPECT_EQ(field.Text().size(), 1000u);
}

// Header font together with double width is reported as refused. Header font with inverse is not;
// it packs to 0x12, and unpacking 0x12 gives inverse back.
TEST(HeaderToolbar, HeaderFontWithDoubleWidthIsRefused) {
    fp::gfx::AttributeButtons buttons{.headerFont = true, .doubleWidth = true};
    EXPECT_TRUE(fp::gfx::HeaderFontWithDoubleWidth(buttons));
    buttons.doubleWidth = false;
    buttons.inverse = true;
    EXPECT_FALSE(fp::gfx::HeaderFontWithDoubleWidth(buttons));
    EXPECT_EQ(fp::gfx::AttributesOf(buttons), 0x12);
    EXPECT_TRUE(fp::gfx::ButtonsOf(0x12).inverse);
}

}  // namespace
