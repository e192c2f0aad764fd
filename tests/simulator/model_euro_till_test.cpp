// The euro till: kept apart from the cash by the euro pay-ins and pay-outs, the euro taken in a
// receipt, and read with "99#s".

#include <gtest/gtest.h>

#include "core/money.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fp::kUnit;

class SimEuroTill : public simtest::ModelTest {
protected:
    // The cash field of a status reply: the one before the unique number.
    std::string CashOf(const std::string& command) {
        const auto reply = model.Execute(command);
        if (!reply) return "(none)";
        const std::string& body = reply->body;
        const std::size_t end = body.rfind('/');
        const std::size_t start = body.rfind('/', end - 1);
        return body.substr(start + 1, end - start - 1);
    }
};

TEST_F(SimEuroTill, PayInsAndPayOutsKeepTheTillsApart) {
    const fp::Money cash = state.cash;
    ASSERT_EQ(Run({"99#i3.12/"}), 0);
    EXPECT_EQ(state.cashEuro, 312 * kUnit / 100);
    EXPECT_EQ(state.cash, cash);
    EXPECT_NE(LastPrintout().find("WPŁATA DO KASY EUR"), std::string::npos) << LastPrintout();
    EXPECT_EQ(CashOf("99#s"), "3.12");
    EXPECT_EQ(CashOf("#s"), fp::FormatMoney(cash));

    ASSERT_EQ(Run({"99;1#d1.12/"}), 0);
    EXPECT_EQ(CashOf("99#s"), "2.00");
    EXPECT_NE(LastPrintout().find("Podpis"), std::string::npos) << LastPrintout();
    // More than the euro till holds empties it, and says so; the cash is not touched.
    EXPECT_EQ(Run({"99#d5.00/"}), 32);
    EXPECT_EQ(state.cashEuro, 0);
    EXPECT_EQ(state.cash, cash);
    EXPECT_NE(LastPrintout().find("Stan kasy EUR"), std::string::npos) << LastPrintout();
}

TEST_F(SimEuroTill, EuroTakenInAReceiptGoesToTheEuroTill) {
    const fp::Money cash = state.cash;
    ASSERT_EQ(Run({"0$h", "1$lChleb\r1\rA/10.00/10.00/", "1;7;0;0;0;4$b10.00/EUR\r40000\r2.50/",
                   "1;0$e00A\r0.00/10.00/"}),
              0);
    EXPECT_EQ(state.cashEuro, 250 * kUnit / 100);
    EXPECT_EQ(state.cash, cash);
    EXPECT_EQ(CashOf("99#s"), "2.50");
}

}  // namespace
