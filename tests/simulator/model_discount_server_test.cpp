// The discount server: rules and goods by EAN, the rule table emptied, a line discount.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimDiscountServer : public simtest::ModelTest {};

TEST_F(SimDiscountServer, RulesAndGoodsAreKeptAndRead) {
    EXPECT_EQ(Reply("?a5901234123457\r"), "?a0/0/");
    Ok({"20;01;01;00;00;00;99;12;31;23;59;59?r5901234123457\r999/7/100/",
        "20;01;01;00;00;00;20;01;02;00;00;00?r4000000000001\r500/8/10/",
        "20;01;01;00;00;00;99;12;31;23;59;59?r4000000000002\r300/9/0/"});
    EXPECT_EQ(Reply("?dg5901234123457\r"), "?dg1/999/7/100/");
    // A rule whose time is over, or whose limit is used up, is no promotion.
    EXPECT_EQ(Reply("?dg4000000000001\r"), "?dg0/0/0/0/");
    EXPECT_EQ(Reply("?dg4000000000002\r"), "?dg0/0/0/0/");
    EXPECT_EQ(Reply("?a5901234123457\r"), "?a1/999/");
    Ok({"@dc"});
    EXPECT_EQ(Reply("?dg5901234123457\r"), "?dg0/0/0/0/");
    // The goods stay when the rules go.
    EXPECT_EQ(Reply("?a5901234123457\r"), "?a1/999/");

    struct Case {
        const char* what;
        std::string command;
        int error;
    };
    const Case refused[] = {
        {"an EAN with a letter", "20;01;01;00;00;00;99;12;31;23;59;59?r59A\r1/1/1/", 4},
        {"a stop before the start", "20;01;02;00;00;00;20;01;01;00;00;00?r1\r1/1/1/", 7},
        {"a month 13", "20;13;01;00;00;00;20;12;01;00;00;00?r1\r1/1/1/", 7},
        {"a date missing", "20;01;01;00;00;00?r1\r1/1/1/", 3},
        {"a negative price", "20;01;01;00;00;00;99;12;31;23;59;59?r1\r-1/1/1/", 4},
    };
    for (const auto& c : refused) EXPECT_EQ(Run(c.command), c.error) << c.what;
}

TEST_F(SimDiscountServer, LineDiscountTakesGroszeOffTheLine) {
    EXPECT_EQ(Run("@sd1/100/Rabat\r"), 21);
    Ok({"0$h", "1$lChleb\r2\rA/1.50/3.00/", "@sd1/50/Promocja\r"});
    EXPECT_EQ(state.document.sums[0], 2.50 * fp::kUnit);
    EXPECT_EQ(Run("@sd2/10/X\r"), 4);
    EXPECT_EQ(Run("@sd1/300/X\r"), 1004);
    Ok({"1;0$e00A\r10/2.50/"});
    EXPECT_NE(Paper().find("Rabat Promocja"), std::string::npos) << Paper();
}

}  // namespace
