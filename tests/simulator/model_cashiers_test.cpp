// The printer's cashier list, logins and the cash commands' trailing texts.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimCashiers : public simtest::ModelTest {};

// Every case runs on a fresh model, and only the error left after its last command is compared;
// the case texts name what the action numbers before "#p" and "#q" do.
TEST_F(SimCashiers, RefusesWhatAPrinterRefuses) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> commands;
        int error;
    };
    const Case cases[] = {
        {"a listed cashier with a password logs in with it",
         {"2#pOla\rab\r", "6#pOla\rK1\rab\r"},
         0},
        {"a wrong password", {"2#pOla\rab\r", "6#pOla\rK1\rAB\r"}, 1123},
        {"a password login of a cashier not listed", {"6#pOla\rK1\rab\r"}, 1123},
        {"a plain login of a cashier with a password", {"2#pOla\rab\r", "#pOla\rK1\r"}, 1123},
        {"a plain login of a cashier without one", {"2#pOla\r\r", "#pOla\rK1\r"}, 0},
        {"an empty name", {"#p\rK1\r"}, 25},
        {"an empty till", {"#pOla\r\r"}, 41},
        {"a cashier added twice", {"2#pOla\r\r", "2#pOla\rx\r"}, 25},
        {"removing one not listed", {"3#pOla\r"}, 42},
        {"a password change with nobody logged in", {"5#pa\rb\r"}, 1121},
        {"a password change with the wrong old one",
         {"2#pOla\ra\r", "6#pOla\rK1\ra\r", "5#px\rb\r"},
         1123},
        {"a logout of another cashier", {"#pOla\rK1\r", "#qJan\rK1\r"}, 25},
        {"a logout at another till", {"#pOla\rK1\r", "#qOla\rK2\r"}, 41},
        {"a logout with nobody logged in", {"#qOla\rK1\r"}, 1121},
        {"a login in a receipt", {"0$h", "#pOla\rK1\r"}, 95},
        {"an action the printer does not have", {"9#pOla\r"}, 4},
        {"a login without its till", {"#pOla\r"}, 3},
    };
    for (const auto& c : cases) {
        Restart();
        // Earlier commands in a case may fail without the test noticing; they only set up the
        // state the last command meets.
        for (const std::string& command : c.commands) model.Execute(command);
        EXPECT_EQ(state.lastError, c.error) << c.what;
    }
}

TEST_F(SimCashiers, StatusAndListReads) {
    // With nobody logged in the status reply has empty name and till fields and ends in "0/".
    EXPECT_EQ(Reply("1#p"), "1#P\r\r0/");
    ASSERT_EQ(Run({"2#pOla\ra\r", "2#pJan\r\r", "6#pOla\rK1\ra\r"}), 0);
    // After Ola logs in at till K1 the status carries her name, the till and "1/".
    EXPECT_EQ(Reply("1#p"), "1#POla\rK1\r1/");
    EXPECT_EQ(Reply("7;0#p"), "7#POla\r1/1/");
    // "7;0#p" reads the first listed cashier and "7;1#p" the next one, so Ola comes back with 1
    // and Jan with 2.
    EXPECT_EQ(Reply("7;1#p"), "7#PJan\r2/1/");
    // Reading past the last cashier gives an empty name and zeros.
    EXPECT_EQ(Reply("7;1#p"), "7#P\r0/0/");
    // The first request starts again from the top.
    EXPECT_EQ(Reply("7;0#p"), "7#POla\r1/1/");
    // Removing the cashier logged in logs them out; the numbers of the others stay.
    ASSERT_EQ(Run({"3#pOla\r"}), 0);
    // The status is empty again, so removing the cashier who was logged in also logged her out.
    EXPECT_EQ(Reply("1#p"), "1#P\r\r0/");
    // Jan keeps the number 2 after Ola is removed.
    EXPECT_EQ(Reply("7;0#p"), "7#PJan\r2/1/");
    ASSERT_EQ(Run({"4#p"}), 0);
    // After "4#p" the list reads as empty.
    EXPECT_EQ(Reply("7;0#p"), "7#P\r0/0/");
}

TEST_F(SimCashiers, PasswordChangeTakesEffect) {
    // Ola is added with password "a", logs in, changes it to "b" and logs out, all of which must
    // be taken.
    ASSERT_EQ(Run({"2#pOla\ra\r", "6#pOla\rK1\ra\r", "5#pa\rb\r", "#qOla\rK1\r"}), 0);
    // The old password is then refused with 1123 and the new one accepted.
    EXPECT_EQ(Run({"6#pOla\rK1\ra\r"}), 1123);
    EXPECT_EQ(Run({"6#pOla\rK1\rb\r"}), 0);
    EXPECT_NE(LastPrintout().find("ZALOGOWANIE KASJERA"), std::string::npos);
}

TEST_F(SimCashiers, CashTransfersPrintTheirTexts) {
    // A pay-in of 40.50 whose fourth text field carries the person's name, printed as "Osoba:
    // Jan".
    ASSERT_EQ(Run({"#i40.50/\r\r\rJan\r"}), 0);
    EXPECT_NE(LastPrintout().find("Osoba: Jan"), std::string::npos) << LastPrintout();
    EXPECT_EQ(state.cash, 14050 * 100);
    ASSERT_EQ(Run({"99;1#i10/K1\r"}), 0);
    // The "99;1" form of the pay-in goes to the euro till, not the cash.
    EXPECT_EQ(state.cashEuro, 10 * fp::kUnit);
    EXPECT_NE(LastPrintout().find("Podpis"), std::string::npos) << LastPrintout();
    ASSERT_EQ(Run({"#d1/K1\rOla\r2.34/EUR\r"}), 0);
    EXPECT_NE(LastPrintout().find("Kwota 2 EUR"), std::string::npos) << LastPrintout();
    // Five trailing texts are one too many and the command is refused with 3.
    EXPECT_EQ(Run({"#i1/a\rb\rc\rd\re\r"}), 3);
    ASSERT_EQ(Run({"#tK1\rOla\r"}), 0);
    // "#t" prints the cashier named in its second field.
    EXPECT_NE(LastPrintout().find("Kasjer Ola"), std::string::npos) << LastPrintout();
}

}  // namespace
