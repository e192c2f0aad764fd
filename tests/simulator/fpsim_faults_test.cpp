// Faults armed through the control socket (and the command line), each seen from the host.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "core/framing.h"
#include "core/reply_check.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
using simtest::TempDir;
namespace ctl = fp::ctl;
namespace opt = fp::opt;

const std::string kDeviceReply = simtest::Native("1#RTRIVEL ONLINE");

// Each test gets its own simulator, started with the control socket and the link symlink in a
// fresh temporary directory, and a host port already open on its pty before the test body runs.
class SimFaults : public ::testing::Test {
protected:
    TempDir dir;
    SimProcess sim{{"--no-tcp", "--control", dir / "ctl", "--link", dir / "port"}, AsGiven()};
    Port port = Port::OpenPty(sim.PtyPath());

    // Fails the test unless the control socket answers exactly "ok"; because ASSERT_EQ sits inside
    // a helper, a failure leaves only this helper, and the calling test goes on.
    void Arm(const std::string& command) { ASSERT_EQ(sim.Control(command), "ok"); }
    // Sends "#v" in the native kind and returns the whole reply frame, framing bytes included, so
    // callers can compare it with kDeviceReply byte for byte.
    std::string AskDevice() {
        port.Send("#v", opt::Wrap, ProtocolKind::Native);
        return port.ReadFrame(ProtocolKind::Native);
    }
};

TEST_F(SimFaults, ControlSocketArmsListsAndClears) {
    EXPECT_EQ(sim.Control("status"), "faults: none");
    Arm("fault drop 2 4");
    Arm("fault delay 1");
    Arm("fault noreply 3");
    // A count of 0 disarms noreply, so the status below lists only drop and delay; a delay armed
    // without a time shows 1000 as its second field.
    Arm("fault noreply 0");
    // Each armed fault is shown as NAME=count:argument, in this order.
    EXPECT_EQ(sim.Control("status"), "faults: drop=2:4 delay=1:1000");
    Arm("clear");
    EXPECT_EQ(sim.Control("status"), "faults: none");

    // What each waits for, and every verb there is.
    Arm("fault refuse 1:82 on=$e after=2");
    // Armed without a size, drop shows a size of 1.
    Arm("fault drop 2");
    // "faults" adds, after each entry, a text explaining when the fault strikes; "status" gives
    // only the short form.
    EXPECT_EQ(sim.Control("faults"),
              "faults: drop=2:1 (strikes 2 exchanges); refuse=1:82 on=$e after=2 (passes over 2 "
              "$e, then strikes 1 $e)");
    const std::string help = sim.Control("help");
    for (const char* verb : {"status", "faults", "fault NAME", "clear", "state", "records", "slots",
                             "adverts", "config", "power", "traffic", "clock", "help"}) {
        EXPECT_NE(help.find(verb), std::string::npos) << verb;
    }
    Arm("clear");
    EXPECT_EQ(sim.Control("faults"), "faults: none");

    // Unknown name, missing count, negative count, non-numeric size, a delay above 60000, a
    // garbage size above 65536, an unknown verb and an empty line must each get an "error: "
    // answer.
    for (const char* bad : {"fault bogus 1", "fault drop", "fault drop -1", "fault drop 1 x",
                            "fault delay 1 60001", "fault garbage 1:65537", "jump", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(sim.Control(bad).starts_with("error: "));
    }
    // None of the rejected commands armed anything.
    EXPECT_EQ(sim.Control("status"), "faults: none");
}

TEST_F(SimFaults, ChecksumSpoilsTheNextRepliesThatCarryOne) {
    Arm("fault checksum 1");
    EXPECT_EQ(AskDevice(), kDeviceReply);  // no checksum in it: the fault waits
    // The fault was armed for one reply, so the first "22#s" reply fails its checksum and the
    // second passes.
    for (bool spoilt : {true, false}) {
        port.Send("22#s", opt::Wrap, ProtocolKind::Native);
        std::string body = ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native));
        EXPECT_EQ(fp::CheckReplyChecksum(body).ok, !spoilt) << body;
    }
}

TEST_F(SimFaults, HsSumSpoilsTheDataFrameAndTheResendIsGood) {
    Arm("fault hssum 1");
    port.Send("22#s", opt::Wrap, ProtocolKind::Hs);
    // The ACK frame's own sum is left intact; only the data frame that follows is spoiled.
    EXPECT_TRUE(fp::CheckHsReply(port.ReadFrame(ProtocolKind::Hs)).sumOk);  // the ACK
    fp::HsReplyCheck first = fp::CheckHsReply(port.ReadFrame(ProtocolKind::Hs));
    EXPECT_FALSE(first.sumOk);
    EXPECT_EQ(first.answer, fp::HsAnswer::Nak);
    // The host's NAK asks for the data again, and the resend carries the same text with a good
    // sum, so the fault struck only once.
    port.Write(fp::FrameOneByte(ctl::NAK, ProtocolKind::Hs));
    fp::HsReplyCheck again = fp::CheckHsReply(port.ReadFrame(ProtocolKind::Hs));
    EXPECT_TRUE(again.sumOk);
    EXPECT_EQ(fp::UnwrapHs(again.text), fp::UnwrapHs(first.text));
}

TEST_F(SimFaults, DropCutsBytesFromTheMiddleOfTheReply) {
    Arm("fault drop 1 5");
    std::string expected = kDeviceReply;
    // Five bytes go from the middle: for a 20-byte frame, (20 - 5) / 2 = 7, so bytes 7 to 11 are
    // removed.
    expected.erase((expected.size() - 5) / 2, 5);
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    // Both requests are sent before either reply is read, so the second reply shows the fault was
    // used up by the first.
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    // The first reply lost five bytes; both end with ESC "\" still.
    EXPECT_EQ(port.ReadFrame(ProtocolKind::Native), expected);
    EXPECT_EQ(port.ReadFrame(ProtocolKind::Native), kDeviceReply);
}

TEST_F(SimFaults, GarbageGoesInFrontOfTheReply) {
    Arm("fault garbage 1 4");
    std::string first = AskDevice();
    // Four bytes are put in front of the reply, and none of them is ESC, so the frame starts at
    // index 4.
    EXPECT_EQ(first.size(), kDeviceReply.size() + 4);
    EXPECT_TRUE(first.ends_with(kDeviceReply));
    EXPECT_EQ(first.find('\x1b'), 4u);
    // The count of 1 is used up, so the next reply is clean.
    EXPECT_EQ(AskDevice(), kDeviceReply);
}

TEST_F(SimFaults, DelayHoldsTheReplyBackWithoutStoppingTheSimulator) {
    Arm("fault delay 1 300");
    // Timed from before the send, so the 300 ms hold is measured from the host's side.
    auto start = std::chrono::steady_clock::now();
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    port.Send("#n", opt::Wrap, ProtocolKind::Native);
    // Still served while the reply waits; the fault is used up by the first exchange.
    EXPECT_EQ(sim.Control("status"), "faults: none");
    EXPECT_EQ(port.ReadFrame(ProtocolKind::Native), kDeviceReply);
    // The first reply came no sooner than the armed delay.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // What came after it waited behind it.
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native)), "1#E0");
}

TEST_F(SimFaults, RefuseTurnsTheNextCommandDownWithTheCodeGiven) {
    Arm("fault refuse 1 1079");
    // Shown as count:code.
    EXPECT_EQ(sim.Control("status"), "faults: refuse=1:1079");
    // "0$h" is refused with the armed code instead of being run; the "#n" that follows is a query
    // and answers with the last error.
    port.Send("0$h", opt::Wrap | opt::Checksum, ProtocolKind::Native);  // not run
    port.Send("#n", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native)), "1#E1079");
    // The refusal is kept as the simulator's error while its mode stays idle.
    EXPECT_TRUE(sim.Control("state").starts_with("state: mode=idle error=1079 "));
}

TEST_F(SimFaults, NoReplySwallowsTheCommandWholeEvenInKind1) {
    // With a count of 2, the first two commands get no answer at all, whatever their kind.
    Arm("fault noreply 2");
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    port.Send("2#e", opt::Wrap | opt::Checksum, ProtocolKind::Hs);  // neither ACK nor run
    port.Send("#t", opt::Wrap | opt::Checksum, ProtocolKind::Hs);
    // "#t" is past the fault and gets its ACK; no report follows because error mode 2 was never
    // set.
    EXPECT_EQ(fp::UnwrapHs(port.ReadFrame(ProtocolKind::Hs)), std::string(1, ctl::ACK));
    port.Send("#n", opt::Wrap, ProtocolKind::Native);
    // E0 shows that "2#e" did not run either.
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native)), "1#E0");
}

TEST_F(SimFaults, DisconnectReplacesThePtyAndMovesTheLink) {
    Arm("fault disconnect 1");
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    // The simulator closes the pty it was serving, so the host sees end of file.
    EXPECT_TRUE(port.WaitClosed());
    // A replacement pty is announced as a "pty: " line on the simulator's output.
    std::string line = sim.NextLine();
    ASSERT_TRUE(line.starts_with("pty: ")) << line;
    std::string path = line.substr(5);
    char target[256] = {};
    // target is zero-filled and at most size - 1 bytes are read, so it stays terminated; a result
    // above 0 means the link still exists.
    ASSERT_GT(readlink((dir / "port").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(path, target);
    // The new pty serves normally: the fault struck once.
    Port again = Port::OpenPty(path);
    again.Send("#v", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(again.ReadFrame(ProtocolKind::Native), kDeviceReply);
}

TEST(SimFaultsOverTcp, DisconnectClosesTheConnectionAndTheNextOneIsServed) {
    TempDir dir;
    // "--tcp 0" lets the system pick the port, which TcpPort() reads back.
    SimProcess sim({"--tcp", "0", "--control", dir / "ctl"}, AsGiven());
    Port first = Port::ConnectTcp(sim.TcpPort());
    ASSERT_EQ(sim.Control("fault disconnect 1"), "ok");
    first.Send("#v", opt::Wrap, ProtocolKind::Native);
    EXPECT_TRUE(first.WaitClosed());
    // Only the connection the fault struck is closed; the listener still takes new clients.
    Port second = Port::ConnectTcp(sim.TcpPort());
    second.Send("#v", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(second.ReadFrame(ProtocolKind::Native), kDeviceReply);
}

TEST(SimFaultsFromCommandLine, AreArmedAtStart) {
    // "garbage=1:2" arms two bytes of garbage for one reply; "drop=0" has a count of 0 and leaves
    // nothing armed, since the reply below is otherwise whole.
    SimProcess sim({"--no-tcp", "--fault", "garbage=1:2", "--fault", "drop=0"}, AsGiven());
    Port port = Port::OpenPty(sim.PtyPath());
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    // Two 0xFF bytes before an otherwise untouched reply.
    EXPECT_EQ(port.ReadFrame(ProtocolKind::Native), "\xff\xff" + kDeviceReply);
}

}  // namespace
