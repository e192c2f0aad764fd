/*
 * Checks RateChangeBody, CheckRate and the command type lists of each RateVersion. Rates builds a
 * RateChange, and the cases show how version, command type and count decide how many of the seven
 * cells go out and what leads the body. Type 0 sends four cells with no count, and type 1 sends
 * six. Type 2 sends the count's cells, or seven for VORMENA, where a count of 0 stands for four.
 * Type 3 sends up to seven with a count. The exempt and unused cells take version-specific codes.
 */
#include "operations/model/config/tax_rates.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

RateChange Rates(RateVersion version, int type, std::array<std::string, kRateCells> cells,
                 int count = 0, bool hundredths = false) {
    RateChange change;
    change.version = version;
    change.commandType = type;
    change.count = count;
    change.hundredths = hundredths;
    change.cells = std::move(cells);
    return change;
}

TEST(TaxRates, BodiesByVersionAndCommandType) {
    using V = RateVersion;
    // "12,5" keeps its comma in these bodies because documentDot is off in this test's engine.
    const std::array<std::string, kRateCells> all = {"23", "8", "5", "0", "ZW", "", "12,5"};
    struct Case {
        const char* what;
        RateChange change;
        std::string body;
    };
    // Kosovan bodies send the counted cells and then a precision field, 2 for hundredths and 0
    // otherwise: count 2 with hundredths gives "23/8/2/".
    const Case cases[] = {
        {"version 4 codes the exempt rate 100", Rates(V::Four, 0, {"23", "8", "5", "ZW"}),
         "$p23/8/5/100/"},
        {"older versions code it 98.99", Rates(V::Old, 0, {"23", "8", "5", "ZW"}),
         "$p23/8/5/98.99/"},
        {"an empty cell is unused", Rates(V::Old, 0, {"23", "8", "5", ""}), "$p23/8/5/99.99/"},
        {"version 4 codes unused 101", Rates(V::Four, 0, {"23", "8", "5", ""}), "$p23/8/5/101/"},
        {"a blank and a lone z are exempt too", Rates(V::Old, 0, {" ", "z", " zw ", "0"}),
         "$p98.99/98.99/98.99/0/"},
        {"basic and additional: six", Rates(V::Vormena, 1, all), "6$p23/8/5/0/98.99/99.99/"},
        {"up to six with a count", Rates(V::Old, 2, all, 5), "5$p23/8/5/0/98.99/"},
        {"count 0 stands for four", Rates(V::Macedonian, 2, all, 0), "0$p23/8/5/0/"},
        {"Kosovan precision 0.01", Rates(V::Kosovan, 2, all, 2, true), "2$p23/8/2/"},
        {"Kosovan precision 1", Rates(V::Kosovan, 2, all, 1, false), "1$p23/0/"},
        {"VORMENA's seven", Rates(V::Vormena, 2, all), "7$p23/8/5/0/98.99/99.99/12,5/"},
        {"up to seven with a count", Rates(V::Four, 3, all, 7), "7$p23/8/5/0/100/101/12,5/"},
        {"a cell not in use is not checked", Rates(V::Old, 0, {"1", "2", "3", "4", "bad"}),
         "$p1/2/3/4/"},
    };
    optest::OptionsEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RateChangeBody(BodyContext(engine), c.change), c.body);
    }
}

TEST(TaxRates, NamesAndAmountsGoAsTheProgramOptionsSay) {
    optest::OptionsEngine engine;
    engine.cashName = "K1";
    engine.documentDot = true;
    // A cash name puts "K1" and an empty line ahead of the cells, and documentDot turns "7,5" into
    // "7.5".
    EXPECT_EQ(
        RateChangeBody(BodyContext(engine), Rates(RateVersion::Old, 0, {"7,5", "8", "5", "0"})),
        "$pK1\r\r7.5/8/5/0/");
}

TEST(TaxRates, RatesOutsideZeroToBelowHundredAreRefusedWithTheirText) {
    // Refused, with the text quoted: rates of 100 and above, negative or non-numeric rates, two
    // commas, and an exempt word with an extra letter.
    for (const char* bad : {"105", "100", "-1", "abc", "1,2,3", "ZWW"}) {
        SCOPED_TRACE(bad);
        try {
            CheckRate(bad);
            ADD_FAILURE();
        } catch (const fp::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Nieprawidłowa stawka PTU (" + std::string(bad) + ")");
        }
    }
    // Accepted: empty and blank cells, the exempt forms in either case, and rates below 100 with
    // either separator or surrounding spaces.
    for (const char* good : {"", " ", "Z", "zw", "0", "99.99", "99,5", " 8 "}) {
        EXPECT_NO_THROW(CheckRate(good)) << good;
    }
}

TEST(TaxRates, EveryVersionOffersItsCommandTypes) {
    // The same index names a different command type depending on the version.
    EXPECT_EQ(RateCommandTypes(RateVersion::Vormena)[2], "Siedem stawek");
    EXPECT_EQ(RateCommandTypes(RateVersion::Four)[2], "Definiowanie do sześciu stawek");
    EXPECT_EQ(RateCountItems().front(), "0 (4) definiowane stawki");
    EXPECT_EQ(RateCountItems().back(), "7 definiowanych stawek");
}

}  // namespace
