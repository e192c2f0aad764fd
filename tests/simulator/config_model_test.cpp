// The configuration commands: what the printer keeps and what it refuses.
#include <gtest/gtest.h>

#include "simulator/model_config.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimConfig : public simtest::ModelTest {};

TEST_F(SimConfig, SerialNumberAndContrastAreKeptOrRefused) {
    struct Case {
        const char* command;
        int error;
    };
    const Case cases[] = {
        {"^pAB12\r", 0},     {"^p\r", 4},       {"^pA-1\r", 4},  {"^p0123456789ABCDEFG\r", 4},
        {"1^pAB\r", 4},      {"^z1/2/3/4/", 0}, {"^z1/2/3/", 3}, {"^z1/2/3/128/", 4},
        {"^z1/2/3/4/5/", 3},
    };
    for (const Case& c : cases) {
        Restart();
        EXPECT_EQ(Run(c.command), c.error) << c.command;
    }
    Restart();
    Ok({"^pAB12\r", "^z7/0/100/127/"});
    EXPECT_EQ(state.serialNumber, "AB12");
    EXPECT_EQ(state.contrast, (std::array<int, 4>{7, 0, 100, 127}));
    // Not in the middle of a receipt.
    Ok({"0$h"});
    EXPECT_NE(Run("^pCD\r"), 0);
    EXPECT_EQ(state.serialNumber, "AB12");
}

TEST_F(SimConfig, APlannedRateChangeIsReadBackAsItWasSet) {
    EXPECT_EQ(Reply("$R"), "0$P");
    Ok({"1;40;01;02;03;04;05;1$P23/8/5/0/100/101/101/"});
    EXPECT_EQ(Reply("$R"), "1;40;01;02;03;04;05;1$P23/8/5/0/100/101/101/");
    // A time gone by is refused and keeps the plan.
    EXPECT_EQ(Run("1;20;01;02;03;04;05;1$P23/8/5/0/100/101/101/"), 7);
    Ok({"0$P"});
    EXPECT_EQ(Reply("$R"), "0$P");
}

// A printer fresh from the factory takes each form of the fiscalization once.
TEST_F(SimConfig, FiscalizationFormsAndWhatTheyRefuse) {
    const std::string online = "1;0;4;0;1@f5252525252\r1435\rUS\rSERWIS\rJan\rS1\r\r\r";
    struct Case {
        std::string command;
        int error;
    };
    const Case cases[] = {
        {"1$n5252525252/", 0},
        {"1$n525-252-52-52/", 0},
        {"1$n5252525252/4030201000/", 0},
        {"1$n5252525252/K7/2/", 0},
        {"1$n5252525252/K7/9/", 4},
        {"1$n5252525252/1/2/3/", 3},
        {"1$n52525/", 4},
        {"2$n5252525252/", 4},
        {online, 0},
        {"1;0;3;0;1@f5252525252\r1435\rUS\rSERWIS\rJan\rS1\r\r\r", 4},
        {"1;0;0;0;1@f5252525252\r14\rUS\rSERWIS\rJan\rS1\r\r\r", 4},
        {"1;0;0;0;1@f5252525252\r1435\rUS\rSERWIS\rJan\rS1\r\r", 3},
        {"1;0;0;0@f5252525252\r1435\rUS\rSERWIS\rJan\rS1\r\r\r", 3},
    };
    for (const Case& c : cases) {
        Restart();
        state.fiscal = false;
        EXPECT_EQ(Run(c.command), c.error) << c.command;
        EXPECT_EQ(state.fiscal, c.error == 0) << c.command;
    }
    // Training goes to RAM only; a fiscal printer refuses the real one; no header, no "@f".
    Restart();
    state.fiscal = false;
    Ok({"0$n5252525252/"});
    EXPECT_EQ(state.planned.trainingNip, "5252525252");
    EXPECT_FALSE(state.fiscal);
    Ok({"1$n5252525252/"});
    EXPECT_EQ(state.device.nip, "5252525252");
    EXPECT_EQ(Run("1$n5252525252/"), 1031);
    Restart();
    state.fiscal = false;
    state.programmedHeader.clear();
    EXPECT_EQ(Run(online), 12);
    // Inside a receipt "$n" stays the line discount.
    Restart();
    Ok({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1$n\r0.50/"});
}

TEST_F(SimConfig, TheEndOfTheFiscalModeLeavesThePrinterReadOnly) {
    EXPECT_EQ(Run("3@a"), 4);
    EXPECT_EQ(Run("2@a2026-03-04\r2026-01-02\r0/"), 1024);
    EXPECT_EQ(Run("2@a2026-13-04\r2026-01-02\r0/"), 7);
    Ok({"0$h", "1$lChleb\r1\rA/3.50/3.50/"});
    EXPECT_EQ(Run("1@a"), 95);
    Restart();
    Ok({"2@a2020-01-01\r2030-01-01\r0/"});
    EXPECT_TRUE(state.readOnly);
    EXPECT_NE(Paper().find("TRYB TYLKO DO ODCZYTU"), std::string::npos) << Paper();
    EXPECT_EQ(Run("0$h"), 1031);
    EXPECT_EQ(Run("$p22/8/5/0/"), 1031);
    EXPECT_EQ(Run("1@a"), 1031);
    // A printer never fiscalized has no fiscal mode to end.
    Restart();
    state.fiscal = false;
    EXPECT_EQ(Run("1@a"), 1031);
}

}  // namespace
