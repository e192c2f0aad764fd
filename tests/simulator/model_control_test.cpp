// The display, menu, paper feed, goods database, configuration changes and discounts change
// the printer's state, and what they cannot do they refuse.
#include <gtest/gtest.h>

#include "core/money.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimControl : public simtest::ModelTest {
protected:
    fp::Money Sum() {
        fp::Money sum = 0;
        for (fp::Money s : state.document.sums) sum += s;
        return sum;
    }
};

using Shows = fpsim::CustomerDisplay::Mode;

TEST_F(SimControl, DisplayModesAndTexts) {
    const auto& display = state.control.display;
    Ok({"3$d"});
    EXPECT_EQ(display.mode, Shows::Clock);
    Ok({"103$dABC"});
    EXPECT_EQ(display.lines[2], "ABC");
    EXPECT_EQ(display.mode, Shows::Text);
    Ok({"2;10$dA\rB\r\r\r"});
    EXPECT_EQ(display.negative, 10u);
    EXPECT_EQ(display.lines[1], "B");
    Ok({"5$d\fOperator"});
    EXPECT_EQ(display.operatorText, "Operator");
    Ok({"0!dL1\rL2\r", "1!d"});
    EXPECT_EQ(display.mode, Shows::Off);
    // The display's numbers never open the drawer; "1$d " does.
    EXPECT_EQ(state.drawerOpens, 0);
    Ok({"1$d "});
    EXPECT_EQ(state.drawerOpens, 1);
    const struct {
        std::string command;
        int error;
    } refused[] = {
        {"2;16$dA\rB\rC\rD\r", 4},  // mask beyond the four lines
        {"2;1$dA\rB\r", 4},         // two lines of four
        {"2$dno form feed", 4},    {"4$dx", 4},         {"99$d00\r", 1075},  // not a whole picture
        {"99$dZZ\r", 1075},        {"98$d!!!\r", 1075}, {"2!d", 4},
    };
    for (const auto& r : refused) EXPECT_EQ(Run(r.command), r.error) << r.command;
}

TEST_F(SimControl, DisplayPicturesInBothForms) {
    const std::string hex(126 * 4 * 2, 'F');
    Ok({"99$d" + hex + "\r"});
    EXPECT_EQ(state.control.display.mode, Shows::Picture);
    EXPECT_EQ(state.control.display.picture.size(), 504u);
    EXPECT_EQ(state.control.display.picture[0], 0xFF);
    // 504 zero bytes in Base64 are 672 "A"s, broken after every 76.
    std::string text(672, 'A'), broken;
    for (std::size_t at = 0; at < text.size(); at += 76) {
        if (at) broken += "\r\n";
        broken += text.substr(at, 76);
    }
    Ok({"98$d" + broken + "\r"});
    EXPECT_EQ(state.control.display.picture[0], 0x00);
}

TEST_F(SimControl, MenuFeedAndTestPrintout) {
    Ok({"$m", "7#l", "3;1#l", "^d0/0/"});
    EXPECT_EQ(state.control.menuShown, 1);
    EXPECT_EQ(state.control.cuts, 1);
    EXPECT_GE(state.paper.lines, 10);
    EXPECT_EQ(Run("x#l"), 4);
    EXPECT_EQ(Run("3;2#l"), 4);
    EXPECT_EQ(Run("^d1/0/"), 4);
    Ok({"0$h"});
    EXPECT_NE(Run("$m"), 0);  // not while a receipt is open
}

TEST_F(SimControl, GoodsDatabaseReadAndClear) {
    EXPECT_EQ(Reply("1?db").substr(0, 4), "0$db");
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "2$lMleko\r1\rB/3.00/3.00/"});
    EXPECT_NE(Run("1@db"), 0);  // not in a receipt
    Ok({"0$e"});
    EXPECT_EQ(Reply("1?db").substr(0, 12), "1$dbChleb\rA/");
    EXPECT_EQ(Reply("2?db").substr(0, 12), "1$dbMleko\rB/");
    EXPECT_EQ(Reply("2?db").substr(0, 4), "0$db");
    Ok({"1@db"});
    EXPECT_EQ(Reply("1?db").substr(0, 4), "0$db");
    EXPECT_EQ(Run("2@db"), 4);
}

TEST_F(SimControl, ConfigurationChangesInTheRange) {
    Ok({"30;6;15;10;20;0$c"});
    const std::string all = "0;00;01;01;00;00;00;99;12;31;23;59;59?rc";
    const std::string first = Reply(all);
    EXPECT_EQ(first.substr(0, 5), "@rc1/") << first;
    EXPECT_NE(first.find("Zmiana daty i czasu"), std::string::npos) << first;
    EXPECT_EQ(Reply("1?rc").substr(0, 5), "@rc0/");
    // Nothing before the change.
    EXPECT_EQ(Reply("0;00;01;01;00;00;00;01;01;01;00;00;00?rc").substr(0, 5), "@rc0/");
    EXPECT_EQ(Run("0;00;13;01;00;00;00;01;01;01;00;00;00?rc"), 7);
    EXPECT_EQ(Run("0;1?rc"), 3);
}

TEST_F(SimControl, Discounts) {
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "2$lMleko\r1\rB/3.00/3.00/"});
    Ok({"3$nPromocja\r1.00/"});  // one off the last line, in B
    EXPECT_EQ(state.document.sums[1], 2 * fp::kUnit);
    Ok({"0;1;3$L7.00/10/"});  // 10 % off the sales in A
    EXPECT_EQ(state.document.sums[0], fp::Money(63000));
    Ok({"4;16$Y8.30/1.70/Zaokrąglenie\r"});  // surcharge on the subtotal
    EXPECT_EQ(Sum(), 10 * fp::kUnit);
    const struct {
        std::string command;
        int error;
    } refused[] = {
        {"9$nX\r1/", 4},           {"3$nX\r99/", 1004},  // more than the line
        {"0;1;3$L5.00/10/", 27},                         // not the sales in A
        {"4;1;3$L1.00/10/", 18},                         // nothing sold in E
        {"0;1;16$L6.30/10/", 3},                         // the own description needs its name
        {"1;3$Y1.00/10/", 27},                           // not the subtotal
        {"1;3$Y10.00/101/", 1004},                       // over 100 %
    };
    for (const auto& r : refused) EXPECT_EQ(Run(r.command), r.error) << r.command;
    Ok({"0$e"});
    EXPECT_NE(Run("1$nX\r1/"), 0);  // no document
}

TEST_F(SimControl, TaxNumberOutsideADocument) {
    // Training: held in RAM, the printer stays as it was.
    Ok({"0$n123-456-78-90/"});
    EXPECT_EQ(state.planned.trainingNip, "123-456-78-90");
    EXPECT_EQ(state.device.nip, "1234563218");
    const struct {
        std::string command;
        int error;
    } refused[] = {
        {"2$n1234567890/", 4},     // no such mode
        {"0$n12345/", 4},          // too short
        {"0$n123456789A/", 4},     // not digits
        {"0$n1234567890/X/", 4},   // a second field on a Polish printer
        {"1$n1234567890/", 1031},  // already fiscal
    };
    for (const auto& r : refused) EXPECT_EQ(Run(r.command), r.error) << r.command;
    // For good, on a printer not yet fiscal.
    state.fiscal = false;
    Ok({"1$n987-654-32-10/"});
    EXPECT_TRUE(state.fiscal);
    EXPECT_EQ(state.device.nip, "9876543210");
}

}  // namespace
