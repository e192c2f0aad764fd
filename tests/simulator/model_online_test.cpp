// The online printer's own commands: update state, and their refusal by other models.

#include <gtest/gtest.h>

#include "simulator/device_info.h"
#include "tests/simulator/model_fixture.h"

namespace {

constexpr int kUnknownCommand = 1022;

class SimOnline : public simtest::ModelTest {};

TEST_F(SimOnline, UpdateStateReportsWhatTheModelHolds) {
    EXPECT_EQ(Reply("?FWUPD"), "?FWUPD0/0/2025-01-02 10:00\r\r\r1/");
    state.onlineSettings.update = {5, 2, "2025-02-03 04:05", "4.31", "C0DE", 0};
    EXPECT_EQ(Reply("?FWUPD"), "?FWUPD5/2/2025-02-03 04:05\r4.31\rC0DE\r0/");
}

TEST_F(SimOnline, OtherModelsRefuseTheOnlineCommands) {
    fpsim::ApplyDeviceModel(state, *fpsim::FindDeviceModel("savek"));
    for (const char* command :
         {"?FWUPD", "?SERW0/", "@SERWhttps://a.pl\r0/", "?EPAR", "@PMR0/1/0\r1\r", "?PROC"})
        EXPECT_EQ(Run(command), kUnknownCommand) << command;
    fpsim::ApplyDeviceModel(state, *fpsim::FindDeviceModel("trivel-online"));
    EXPECT_EQ(Run("@SERWhttps://a.pl\r0/"), 0);
    EXPECT_EQ(Reply("?SERW0/"), "?SERW0/https://a.pl\r");
}

}  // namespace
