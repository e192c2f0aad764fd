// Notifications of the online printer: what "^e" sets and reads, the events a receipt
// raises, the ENQ and CAN the notified link gets unasked, and the hold of the PC port.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"
#include "simulator/device_info.h"
#include "simulator/faults.h"
#include "simulator/model_notifications.h"
#include "simulator/printer_model.h"
#include "simulator/session.h"

namespace {

std::string Frame(const std::string& body) {
    return fp::WrapNative(body + fp::NativeChecksum(body));
}

// Two hosts on two links of one printer: the main one (link 1) and PC2 (link 2).
class SimNotifications : public ::testing::Test {
protected:
    // What the link got back for the command, unasked bytes left aside.
    std::string On(fpsim::Session& link, const std::string& body) {
        std::string out;
        for (const auto& write : link.Feed(Frame(body)).writes) out += write.bytes;
        return out;
    }
    std::string Unasked() { return fpsim::TakeNotificationBytes(model.State()); }

    fpsim::PrinterModel model;
    fpsim::FaultSet faults;
    fpsim::Session main{model, faults, nullptr, "TCP/IP", 1};
    fpsim::Session pc2{model, faults, nullptr, "RS232", 2};
};

TEST_F(SimNotifications, AReceiptOnTheMainLinkIsToldOnTheLinkThatAsked) {
    EXPECT_EQ(On(pc2, "1^e4294967295/0/"), "");
    const struct {
        std::string command;
        std::uint32_t raised;
    } steps[] = {
        {"0$h", 1u << 1},
        {"1$lChleb\r1\rA/10.00/10.00/", 1u << 2},
        {"1;0$b10.00/\r", 1u << 3},
        {"1;0$e00A\r0.00/10.00/", (1u << 4) | (1u << 21)},
    };
    std::uint32_t raised = 0;
    for (const auto& step : steps) {
        On(main, step.command);
        ASSERT_EQ(model.State().lastError, 0) << step.command;
        raised |= step.raised;
        EXPECT_EQ(model.State().notifications.raised, raised) << step.command;
        // One ENQ until the host reads: later events wait with it.
        EXPECT_EQ(Unasked(), &step == steps ? "\x05" : "") << step.command;
    }
    EXPECT_EQ(model.State().notifications.link, 2);
    EXPECT_EQ(On(pc2, "9^e//"), Frame("^e2097182/0/"));
    EXPECT_EQ(On(pc2, "9^e//"), Frame("^e0/0/"));
    On(main, "0$h");
    EXPECT_EQ(Unasked(), "\x05");
}

TEST_F(SimNotifications, OnlyTheFlagsAskedForAreRaisedAndBit31IsOneOfThem) {
    On(pc2, "2^e2147483650/0/");  // bit 31 and the receipt's start
    On(main, "0$h");
    On(main, "1$lChleb\r1\rA/10.00/10.00/");
    On(main, "0$e");
    EXPECT_EQ(model.State().notifications.flagMask, 2147483650u);
    EXPECT_EQ(On(pc2, "9^e//"), Frame("^e2/0/"));
    // Reset: nothing is reported and nobody is told.
    On(pc2, "0^e0/0/");
    On(main, "0$h");
    EXPECT_EQ(Unasked(), "");
    EXPECT_EQ(On(pc2, "9^e//"), Frame("^e0/0/"));
}

TEST_F(SimNotifications, BadActionsAndMasksAreRefused) {
    const struct {
        const char* command;
        int error;
    } cases[] = {
        {"3^e1/0/", 4}, {"1^e-1/0/", 4}, {"1^e4294967296/0/", 4}, {"1^ex/0/", 4}, {"1^e1/", 3}};
    for (const auto& c : cases) {
        On(pc2, c.command);
        EXPECT_EQ(model.State().lastError, c.error) << c.command;
        EXPECT_EQ(model.State().notifications.flagMask, 0u) << c.command;
    }
    fpsim::ApplyDeviceModel(model.State(), *fpsim::FindDeviceModel("savek"));
    for (const char* command : {"1^e1/0/", "9^e//"}) {
        On(pc2, command);
        EXPECT_EQ(model.State().lastError, 1022) << command;
    }
}

TEST_F(SimNotifications, TheHeldPcPortRefusesUntilReleased) {
    On(pc2, "1^e0/1/");
    On(pc2, "99^e0/0/");
    On(main, "0$h");
    EXPECT_EQ(model.State().lastError, 82);
    EXPECT_EQ(model.State().mode, fpsim::Mode::Idle);
    On(pc2, "90^e0/0/");
    On(main, "0$h");
    EXPECT_EQ(model.State().lastError, 0);
    // Asked to hold after a receipt: its end holds the main link, not the notified one.
    On(main, "1$lChleb\r1\rA/10.00/10.00/");
    On(main, "1;0$e00A\r0.00/10.00/");
    On(main, "0$h");
    EXPECT_EQ(model.State().lastError, 82);
    EXPECT_EQ(On(pc2, "9^e//"), Frame("^e0/1/"));
}

TEST_F(SimNotifications, PowerOffSendsCanWhenAskedFor) {
    On(pc2, "1^e8192/0/");
    fpsim::NotePowerOff(model.State());
    EXPECT_EQ(Unasked(), "\x18");
    On(pc2, "0^e0/0/");
    fpsim::NotePowerOff(model.State());
    EXPECT_EQ(Unasked(), "");
}

}  // namespace
