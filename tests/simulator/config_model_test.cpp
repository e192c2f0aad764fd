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

}  // namespace
