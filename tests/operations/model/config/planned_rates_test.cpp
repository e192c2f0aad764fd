/*
 * Checks the planned tax-rate change body and the decoding of its reply. Planned builds a change
 * of seven cells in which "zw" is exempt and an empty cell is unused. The posnet flag picks the
 * pair of codes sent for those two, 98.99/99.99 or 100/101, and decoding maps either pair back to
 * "ZW" and an empty cell.
 */
#include "operations/model/config/planned_rates.h"

#include <gtest/gtest.h>

#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

PlannedRateChange Planned(bool posnet) {
    PlannedRateChange change;
    change.on = true;
    change.posnet = posnet;
    change.at = {2031, 2, 3, 4, 5, 6};
    change.confirmation = 1;
    change.cells = {"23", "8", "5", "0", "zw", "", "7,5"};
    return change;
}

TEST(PlannedRates, BodiesCodeTheExemptAndUnusedRatesOfTheirVersion) {
    optest::OptionsEngine engine;
    engine.documentDot = true;
    const BodyContext ctx(engine);
    // The date goes as two-digit fields, with 2031 as 31, and confirmation 1 comes before "$P".
    // documentDot turns "7,5" into "7.5".
    EXPECT_EQ(PlannedRatesBody(ctx, Planned(false)),
              "1;31;02;03;04;05;06;1$P23/8/5/0/98.99/99.99/7.5/");
    EXPECT_EQ(PlannedRatesBody(ctx, Planned(true)), "1;31;02;03;04;05;06;1$P23/8/5/0/100/101/7.5/");
    PlannedRateChange off = Planned(false);
    off.on = false;
    // A change that is off sends only "0$P", with no date or cells.
    EXPECT_EQ(PlannedRatesBody(ctx, off), "0$P");
}

// Both pairs of codes read back as "ZW" and an empty cell, whichever version wrote them.
TEST(PlannedRates, TheReadBackMapsBothPairsOfCodes) {
    struct Case {
        const char* reply;
        std::array<std::string, kRateCells> cells;
    };
    const Case cases[] = {
        {"1;31;02;03;04;05;06;1$P23/8/5/0/98.99/99.99/7.5/",
         {"23", "8", "5", "0", "ZW", "", "7.5"}},
        {"1;31;02;03;04;05;06;1$P23/8/5/0/100/101/101/", {"23", "8", "5", "0", "ZW", "", ""}},
        {"1;31;02;03;04;05;06;0$P98,99/99,99/1/2/3/4/5/", {"ZW", "", "1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto change = DecodePlannedRates(c.reply);
        ASSERT_TRUE(change);
        EXPECT_TRUE(change->on);
        EXPECT_EQ(change->at.year, 2031);
        EXPECT_EQ(change->at.second, 6);
        EXPECT_EQ(change->cells, c.cells);
    }
    const auto off = DecodePlannedRates("0$P");
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->on);
    // A reply with no "$P" yields no value.
    EXPECT_FALSE(DecodePlannedRates("1;2;3"));
}

}  // namespace
