// fpsim with a state file: stopped and started again, it is the same printer; a file it
// cannot trust stops it before it serves anybody.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "core/framing.h"
#include "tests/simulator/sim_harness.h"
#include "tests/support/process.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
using simtest::TempDir;
namespace opt = fp::opt;

// Sends the body framed with checksum and wrap on the Native link and returns the body of the one
// frame that answers. The reply's checksum is not checked here, so callers compare the whole body,
// e.g. "0#Z  " after each accepted command.
std::string Ask(Port& port, const std::string& body) {
    port.Send(body, opt::Checksum | opt::Wrap, ProtocolKind::Native);
    return ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native));
}

class SimState : public ::testing::Test {
protected:
    // Every run in a test gets the same command line, with the control socket and state file
    // inside the fixture's directory, so a second SimProcess reads what the first one left behind;
    // extra flags go at the end.
    std::vector<std::string> Args(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--no-tcp", "--control", dir / "ctl", "--state", path};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    // dir must stay declared before path, because members are built in declaration order and path
    // is made from dir.
    TempDir dir;
    std::string path = dir / "printer.state";
};

TEST_F(SimState, ARestartMidDayKeepsTheDayForItsDailyReport) {
    {
        SimProcess sim(Args(), AsGiven());
        Port port = Port::OpenPty(sim.PtyPath());
        ASSERT_EQ(Ask(port, "2#e"), "0#Z  ");
        for (const char* body : {"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0.00/3.50/", "0$h",
                                 "1$lMleko\r1\rB/3.00/3.00/"})
            ASSERT_EQ(Ask(port, body), "0#Z  ") << body;
        // The clock is moved an hour ahead before stopping; the check at the end of the test then
        // shows the offset came back from the state file.
        ASSERT_TRUE(sim.Control("clock shift 3600").starts_with("clock: "));
        EXPECT_EQ(sim.Stop(), 0);
    }
    SimProcess sim(Args(), AsGiven());
    // The clock is read straight after start, before any command, so the comparison below measures
    // the saved offset rather than time spent in the test.
    const std::string clock = sim.Control("clock");
    Port port = Port::OpenPty(sim.PtyPath());
    // The error mode, the receipt left open and its line are all still there.
    for (const char* body : {"1;0$e00B\r0.00/3.00/", "#r"})
        ASSERT_EQ(Ask(port, body), "0#Z  ") << body;
    const std::string records = sim.Control("records");
    // Two receipts, with A from the receipt closed before the restart and B from the one closed
    // after it, show both are counted in one day's record.
    EXPECT_NE(records.find(" receipts=2 invoices=0 cancelled=0 A=3.50 B=3.00 "), std::string::npos)
        << records;
    // The #r report zeroed the running count while the record above kept it.
    EXPECT_TRUE(sim.Control("state").starts_with("state: mode=idle error=0 receipts=0 "));
    // The clock still runs an hour ahead.
    std::tm shown{};
    ASSERT_TRUE(strptime(clock.c_str(), "clock: %Y-%m-%d %H:%M:%S", &shown)) << clock;
    // With tm_isdst at -1, mktime works out daylight saving itself, so the result is not an hour
    // off; the 30-second margin allows for start-up.
    shown.tm_isdst = -1;
    const double ahead = std::difftime(std::mktime(&shown), std::time(nullptr));
    EXPECT_NEAR(ahead, 3600, 30) << clock;
}

// Starting fpsim is switching the printer on, whatever switched it off before.
TEST_F(SimState, SwitchedOffAndStartedAgainItIsOn) {
    // These 16 bytes are sent as they stand; the test only watches the power state they lead to.
    const std::string off("\x01\x32\x09\xF6\x00\xFF\x04\x00\x00\x00\x04\x00\x00\x00\x00\x39", 16);
    {
        SimProcess sim(Args({"--battery"}), AsGiven());
        Port port = Port::OpenPty(sim.PtyPath());
        ASSERT_EQ(Ask(port, "2#e"), "0#Z  ");
        port.Write(fp::JoinChannelChunks(off, fp::kChannelBytes[2]));
        // Polls the control socket up to 500 times, waiting on the port between polls, because the
        // simulator handles the bytes on its own schedule.
        for (int i = 0; i < 500 && sim.Control("power") != "power: mains=0 off=1"; ++i)
            port.WaitReadable(10);
        ASSERT_EQ(sim.Control("power"), "power: mains=0 off=1");
    }
    SimProcess sim(Args({"--battery"}), AsGiven());
    // No port is open yet and the printer already reports off=0: starting the process switched it
    // on, although the state file was saved while off.
    EXPECT_EQ(sim.Control("power"), "power: mains=0 off=0");
    Port port = Port::OpenPty(sim.PtyPath());
    EXPECT_EQ(Ask(port, "#v"), "0#Z  ") << "error mode 2 kept, and it answers";
}

TEST_F(SimState, AFileItCannotTrustStopsItWithCode1AndIsLeftAsItWas) {
    {
        SimProcess sim(Args(), AsGiven());
        Port port = Port::OpenPty(sim.PtyPath());
        ASSERT_EQ(Ask(port, "2#e"), "0#Z  ");
    }
    // Holds the file written by a run that only set error mode 2; the three cases below are built
    // from it.
    std::ifstream in(path, std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string damaged = good;
    char& digit = damaged[damaged.size() - 2];  // of the last entry's checksum
    // Turning '0' into '1' and anything else into '0' always changes the byte, whatever digit was
    // there.
    digit = digit == '0' ? '1' : '0';
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> more;
        const char* message;
    } cases[] = {
        {"another version",
         "fpsim-state 1 0.0.1" + good.substr(good.find('\n')),
         {},
         "another version"},
        {"a damaged entry", damaged, {}, "damaged at line 3"},
        {"another printer", good, {"--model", "thermal"}, "set up otherwise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the process starts.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        fptest::ProcessResult result = fptest::RunProcess(FPSIM_PATH, Args(c.more));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Reading the file back shows that a refused start writes nothing to it.
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(
            std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()),
            c.text);
    }
}

TEST_F(SimState, TheLimitsComeFromTheCommandLine) {
    SimProcess sim(Args({"--memory-records", "3", "--paper-lines", "40"}), AsGiven());
    // With room for 3 records, a fill of 5 writes only 3.
    EXPECT_EQ(sim.Control("memory fill 5"), "memory: written=3 records=3/3 daily-reports=3/1830");
    Port port = Port::OpenPty(sim.PtyPath());
    ASSERT_EQ(Ask(port, "2#e"), "0#Z  ");
    EXPECT_EQ(Ask(port, "#r"), "1008#Z#r");  // Pamięć fiskalna pełna
    // Receipts until the roll is used up: then a printing command is refused.
    std::string answer = "0#Z  ";
    // At most 20 receipts; the inner loop stops at the first command that is not accepted, and the
    // outer loop stops with it.
    for (int i = 0; i < 20 && answer == "0#Z  "; ++i) {
        for (const char* body : {"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0.00/3.50/"}) {
            answer = Ask(port, body);
            if (answer != "0#Z  ") break;
        }
    }
    EXPECT_TRUE(answer.starts_with("1037#Z")) << answer;  // Brak papieru
    port.Write(std::string(1, fp::ctl::DLE));
    // After the roll runs out, the one status byte that answers DLE must have bit 0x02 set.
    EXPECT_EQ(static_cast<unsigned char>(port.ReadBytes(1)[0]) & 0x02, 0x02);
}

}  // namespace
