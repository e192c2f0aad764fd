/*
 * Checks the fiscalization and end-of-fiscal-mode bodies and the tax office list helpers. Sample
 * fills every Fiscalization field, so each version's body shows which fields it takes. Polish
 * sends only the NIP, Macedonian both NIPs, and Kosovan the NIP, company number and price
 * precision. The two online versions send a header of numbers, then a CR-separated block with
 * bracketed texts. The tax office test parses a list text, filters it by name and picks an office
 * back from its shown item.
 */
#include "operations/model/config/fiscalization.h"

#include <gtest/gtest.h>

#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

// Every field gets a distinct value, so its presence or absence in a body can be traced.
Fiscalization Sample(FiscalVersion version, int mode) {
    Fiscalization f;
    f.version = version;
    f.mode = mode;
    f.nip = "5252525252";
    f.secondNip = "4030201000";
    f.companyNumber = "K77";
    f.pricePrecision = 3;
    f.category = 2;
    f.numbering = 1;
    f.useType = 3;
    f.ownership = 4;
    f.fileNumber = "E-12";
    f.officeCode = "1435";
    f.officeText = "US Bielany";
    f.servicePointText = "\x1b|SERWIS";
    f.servicemanName = "Jan";
    f.servicemanSurname = "Kowal";
    f.servicemanId = "S1";
    f.servicePointNip = "1234563218";
    return f;
}

TEST(Fiscalization, BodiesOfTheFiveVersions) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    const BodyContext ctx(engine);
    using V = FiscalVersion;
    struct Case {
        V version;
        int mode;
        std::string body;
    };
    // In the online block the office code 1435 and both NIPs go unbracketed, and the serviceman's
    // name and surname share one bracketed field as "Jan Kowal".
    const Case cases[] = {
        {V::Polish, 0, "0$n5252525252/"},
        {V::Polish, 1, "1$n5252525252/"},
        {V::Macedonian, 1, "1$n5252525252/4030201000/"},
        {V::Kosovan, 0, "0$n5252525252/K77/3/"},
        // "Inny" use goes as 4; the first fiscalization sends an empty file number.
        {V::OnlineFirst, 1,
         "1;2;4;4;1@f5252525252\r1435\r[US Bielany]\r[\x1b|SERWIS]\r[Jan Kowal]\r[S1]\r[]\r"
         "1234563218\r"},
        {V::OnlineAfterExchange, 0,
         "0;2;4;4;1@f5252525252\r1435\r[US Bielany]\r[\x1b|SERWIS]\r[Jan Kowal]\r[S1]\r[E-12]\r"
         "1234563218\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(FiscalizationBody(ctx, Sample(c.version, c.mode)), c.body);
    }
    // Use type 2 goes as 2 unchanged, and with the surname cleared the bracket holds only "Jan",
    // with no trailing space.
    Fiscalization plain = Sample(V::OnlineFirst, 0);
    plain.useType = 2;
    plain.servicemanSurname.clear();
    EXPECT_EQ(FiscalizationBody(BodyContext(optest::OptionsEngine()), plain).substr(0, 11),
              "0;2;2;4;1@f");
    EXPECT_NE(FiscalizationBody(ctx, plain).find("\r[Jan]\r"), std::string::npos);
}

TEST(Fiscalization, EndOfFiscalModeBodies) {
    // Without the date range only "1@a" is sent. With it, the mode becomes 2, both dates follow as
    // yyyy-mm-dd lines, and the last argument follows with a slash.
    EXPECT_EQ(EndFiscalModeBody(false, {2026, 1, 2}, {2026, 3, 4}, 1), "1@a");
    EXPECT_EQ(EndFiscalModeBody(true, {2026, 1, 2}, {2026, 3, 4}, 1),
              "2@a2026-01-02\r2026-03-04\r1/");
}

TEST(TaxOffices, TheListFileFilterAndChoice) {
    std::vector<int> bad;
    // Both CRLF and LF end lines. Comment and blank lines are skipped silently, while lines with
    // no bracketed four-digit code or no name are reported in bad by their 1-based line numbers:
    // 5, 6 and 7 here.
    const auto offices = ParseTaxOffices(
        "# a comment\r\n"
        "Urz\xB9"
        "d Skarbowy Alfa [1234]\r\n"
        "\n"
        "Urz\xB9"
        "d Skarbowy Beta [0042]\n"
        "no code here\n"
        "Gamma [12a4]\n"
        " [5555]\n",
        &bad);
    ASSERT_EQ(offices.size(), 2u);
    EXPECT_EQ(offices[0].name,
              "Urz\xB9"
              "d Skarbowy Alfa");
    EXPECT_EQ(offices[1].code, "0042");
    EXPECT_EQ(bad, (std::vector<int>{5, 6, 7}));
    // Letters of either case, Polish ones too.
    const auto found = FilterTaxOffices(offices,
                                        "URZ\xA5"
                                        "D SKARBOWY B");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "0042");
    // An empty filter keeps every office.
    EXPECT_EQ(FilterTaxOffices(offices, "").size(), 2u);
    // TaxOfficeItem formats an office as a list item and ChosenTaxOffice parses it back into name
    // and code; a bare "[1234]" with no name gives no value.
    const auto chosen = ChosenTaxOffice(TaxOfficeItem(offices[0]));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, offices[0].name);
    EXPECT_EQ(chosen->code, "1234");
    EXPECT_FALSE(ChosenTaxOffice("[1234]"));
}

}  // namespace
