// The status and device information reads as a host makes them over fpsim's links.

#include <gtest/gtest.h>

#include "core/framing.h"
#include "core/reply_check.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
namespace ctl = fp::ctl;
namespace opt = fp::opt;

constexpr char kSub = 0x1A;
constexpr unsigned kChecked = opt::Checksum | opt::Wrap;

// The body of the next reply, whose checksum must be right.
std::string CheckedReply(Port& port, ProtocolKind kind) {
    if (kind == ProtocolKind::Hs) {
        EXPECT_EQ(fp::HsPayloadFirstByte(port.ReadFrame(kind)), ctl::ACK);
    }
    fp::ReplyChecksumCheck check = fp::CheckReplyChecksum(ReplyBody(kind, port.ReadFrame(kind)));
    EXPECT_TRUE(check.ok) << check.body;
    return check.body;
}

class SimReadsEachKind : public ::testing::TestWithParam<ProtocolKind> {
protected:
    SimProcess sim{{"--no-tcp"}, AsGiven()};
    Port port = Port::OpenPty(sim.PtyPath());
};

INSTANTIATE_TEST_SUITE_P(Kinds, SimReadsEachKind,
                         ::testing::Values(ProtocolKind::Native, ProtocolKind::Hs,
                                           ProtocolKind::Channel));

TEST_P(SimReadsEachKind, SubGetsTheExtendedStatusFramedWithItsChecksum) {
    ProtocolKind kind = GetParam();
    port.Write(fp::FrameOneByte(kSub, kind));
    EXPECT_EQ(CheckedReply(port, kind), "@s0;0;0;0;");

    for (const char* body : {"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/", "0$h"}) {
        port.Send(body, kChecked, kind);  // error mode 0: no reports, only HS handshakes
        if (kind == ProtocolKind::Hs) {
            EXPECT_EQ(fp::HsPayloadFirstByte(port.ReadFrame(kind)), ctl::ACK);
        }
    }
    port.Write(fp::FrameOneByte(kSub, kind));
    EXPECT_EQ(CheckedReply(port, kind), "@s0;2;1;800000;");
}

class SimReadLoops : public ::testing::Test {
protected:
    // A port of its own: the default one may be taken.
    SimProcess sim{{"--tcp", "0"}, AsGiven()};
    Port port = Port::OpenPty(sim.PtyPath());

    std::string Ask(const std::string& body, unsigned options = kChecked) {
        port.Send(body, options, ProtocolKind::Native);
        return CheckedReply(port, ProtocolKind::Native);
    }
};

TEST_F(SimReadLoops, EventsAndInterfacesAreReadUpToTheirEndMarkers) {
    for (const char* body :
         {"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/", "0$h", "0$e", "#r"}) {
        port.Send(body, kChecked, ProtocolKind::Native);
    }
    // The opening request has no reply: the first frame that comes is the first record.
    port.Send("11$o0/10000/", kChecked, ProtocolKind::Native);
    std::vector<std::string> records;
    for (int i = 0; i < 50; ++i) {
        std::string body = Ask("12$o");
        ASSERT_TRUE(body.starts_with("40#X")) << body;
        if (body.starts_with("40#X0/0/0/")) break;
        records.push_back(body.substr(0, body.find('/', body.find('/') + 1) + 1));
    }
    EXPECT_EQ(records, (std::vector<std::string>{"40#X1/20/", "40#X2/21/", "40#X3/1/"}));

    // Sent without a checksum, as the interface listing is; the replies still carry one.
    std::vector<std::string> names;
    for (std::string request = "0?if";; request = "1?if") {
        std::string body = Ask(request, opt::Wrap);
        if (body == "0$if" || names.size() > 10) break;
        ASSERT_TRUE(body.starts_with("1$if")) << body;
        names.push_back(body.substr(4, body.find('\r') - 4));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"eth0", "wlan0"}));

    // The port block names the link the read came on.
    EXPECT_EQ(Ask("50$i"), "50$IRS232\r");
    Port tcp = Port::ConnectTcp(sim.TcpPort());
    tcp.Send("50$i", kChecked, ProtocolKind::Native);
    EXPECT_EQ(CheckedReply(tcp, ProtocolKind::Native), "50$ITCP/IP\r");
}

}  // namespace
