// The simulator as a host sees it over its pty: frames of every kind, replies, error modes.

#include <gtest/gtest.h>

#include <regex>

#include "core/framing.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/text_utils.h"
#include "engine/status_reply.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
namespace ctl = fp::ctl;
namespace opt = fp::opt;

// Options for a command frame that carries a checksum.
constexpr unsigned kChecked = opt::Checksum | opt::Wrap;

class SimFixture : public ::testing::Test {
protected:
    // A simulator with no TCP listener, and the host port on its pty, for every test of this
    // fixture.
    SimProcess sim{{"--no-tcp"}, AsGiven()};
    Port port = Port::OpenPty(sim.PtyPath());

    // The native body of the next reply frame; in kind 1 the ACK frame in front is checked
    // and dropped.
    std::string NextReply(ProtocolKind kind, std::uint8_t channel = fp::kChannelBytes[0]) {
        if (kind == ProtocolKind::Hs) {
            std::string ack = port.ReadFrame(kind);
            EXPECT_EQ(fp::HsPayloadFirstByte(ack), ctl::ACK) << fp::SequenceToText(ack);
        }
        std::string frame = port.ReadFrame(kind);
        if (kind == ProtocolKind::Channel) {
            for (std::size_t at = 0; at + 3 <= frame.size();
                 at += 3 + static_cast<unsigned char>(frame[at + 2])) {
                EXPECT_EQ(static_cast<std::uint8_t>(frame[at + 1]), channel);
            }
        }
        if (kind == ProtocolKind::Hs) {
            // The data frame of a kind-Hs reply must carry a good sum.
            EXPECT_TRUE(fp::CheckHsReply(frame).sumOk);
        }
        return ReplyBody(kind, frame);
    }

    std::string Ask(std::string_view body, unsigned options = opt::Wrap,
                    ProtocolKind kind = ProtocolKind::Native) {
        // Sends one frame and returns the native body of the reply; any ACK frame in front is
        // checked and dropped by NextReply.
        port.Send(body, options, kind);
        return NextReply(kind);
    }

    // Reads the one status byte that ENQ or DLE gets, unwrapped from the kind's framing.
    char StatusByte(char request, ProtocolKind kind) {
        port.Write(fp::FrameOneByte(request, kind));
        switch (kind) {
            case ProtocolKind::Hs: {
                EXPECT_EQ(fp::HsPayloadFirstByte(port.ReadFrame(kind)), ctl::ACK);
                std::string payload = fp::UnwrapHs(port.ReadFrame(kind));
                // '\0' on a wrong payload size, so the caller's comparison fails instead of
                // reading past the data.
                return payload.size() == 1 ? payload[0] : '\0';
            }
            case ProtocolKind::Channel: {
                // A Channel answer is a 3-byte chunk header with the status byte after it.
                std::string chunk = port.ReadBytes(4);
                EXPECT_EQ(chunk.substr(0, 3), std::string("\x12\x0b\x01"));
                // A short read returns '\0' rather than indexing past the end.
                return chunk.size() == 4 ? chunk[3] : '\0';
            }
            default: {
                std::string byte = port.ReadBytes(1);
                // Other kinds answer with the raw byte alone.
                return byte.empty() ? '\0' : byte[0];
            }
        }
    }
};

class SimEachKind : public SimFixture, public ::testing::WithParamInterface<ProtocolKind> {};

// Test names are the kinds' enum values as integers.
INSTANTIATE_TEST_SUITE_P(Kinds, SimEachKind,
                         ::testing::Values(ProtocolKind::Native, ProtocolKind::Hs,
                                           ProtocolKind::Taxi, ProtocolKind::Channel),
                         [](const auto& info) { return std::to_string(int(info.param)); });

TEST_P(SimEachKind, StatusQueryIsAnsweredInTheKindItCameIn) {
    std::string body = Ask("#s", opt::Wrap, GetParam());
    // The reply begins with "1#X0;" and ends with the unique number, in every kind.
    EXPECT_TRUE(body.starts_with("1#X0;")) << body;
    EXPECT_TRUE(body.ends_with("/VTA12345678")) << body;
}

TEST_P(SimEachKind, CheckedCommandsAreRunAndReportedInErrorMode2) {
    // "2#e" sets error mode 2, and the command that set it already gets a "0#Z  " report.
    EXPECT_EQ(Ask("2#e", kChecked, GetParam()), "0#Z  ");
    // Mode 9 is refused: the report carries 4 and the command's own letters.
    EXPECT_EQ(Ask("9#e", kChecked, GetParam()), "4#Z#e");
    // A question is reported on first, then answered.
    EXPECT_EQ(Ask("#n", kChecked, GetParam()), "0#Z  ");
    // One handshake per command frame: the reply follows the report without one.
    EXPECT_EQ(ReplyBody(GetParam(), port.ReadFrame(GetParam())), "1#E4");
}

TEST_P(SimEachKind, EnqAndDleAreAnsweredWithOneStatusByteAndBelWithNothing) {
    // BEL gets no status byte; in kind Hs only the frame's ACK comes back.
    port.Write(fp::FrameOneByte(ctl::BEL, GetParam()));
    if (GetParam() == ProtocolKind::Hs) {
        EXPECT_EQ(fp::UnwrapHs(port.ReadFrame(GetParam())), std::string(1, ctl::ACK));
    }
    EXPECT_EQ(StatusByte(ctl::ENQ, GetParam()), 0x6D);  // fiscal, accepted, transaction closed
    EXPECT_EQ(StatusByte(ctl::DLE, GetParam()), 0x74);  // on-line
}

TEST_F(SimFixture, EnqTellsWhetherTheLastCommandWasAccepted) {
    port.Send("9#e", kChecked, ProtocolKind::Native);  // mode 9 does not exist
    // 0x69 instead of the 0x6D seen after an accepted command.
    EXPECT_EQ(StatusByte(ctl::ENQ, ProtocolKind::Native), 0x69);
    // A query keeps the last error for "#n", but the ENQ answer speaks of the last command:
    // the query, which went well.
    EXPECT_EQ(Ask("#n"), "1#E4");
    EXPECT_EQ(StatusByte(ctl::ENQ, ProtocolKind::Native), 0x6D);
    EXPECT_EQ(Ask("#n"), "1#E4");
    // "0#e" is accepted, so ENQ is 0x6D again and the stored error is cleared to 0.
    port.Send("0#e", kChecked, ProtocolKind::Native);
    EXPECT_EQ(StatusByte(ctl::ENQ, ProtocolKind::Native), 0x6D);
    EXPECT_EQ(Ask("#n"), "1#E0");
}

TEST_F(SimFixture, TaxiFramesWithAndWithoutCrAndWithABadChecksum) {
    // A taxi frame without the trailing CR is taken too; "2#e" sets error mode 2 for the frame
    // below.
    port.Send("2#e", kChecked | opt::NoCr, ProtocolKind::Taxi);
    EXPECT_EQ(NextReply(ProtocolKind::Taxi), "0#Z  ");
    std::string spoilt = fp::WrapTaxi("$lChleb\r", true);
    // Flipping the low bit of the byte before the last makes the frame fail its check.
    spoilt[spoilt.size() - 2] ^= 1;
    port.Write(spoilt);
    // Refused with error 2 for "$l", reported because error mode 2 is on.
    EXPECT_EQ(NextReply(ProtocolKind::Taxi), "2#Z$l");  // "Nieprawidłowy bajt kontrolny"
}

TEST_F(SimFixture, ChannelRepliesUseTheRequestsChannelAndLongFramesArriveInPieces) {
    const std::uint8_t channel = fp::kChannelBytes[2];
    port.Send("2#e", kChecked, ProtocolKind::Channel, channel);
    EXPECT_EQ(NextReply(ProtocolKind::Channel, channel), "0#Z  ");
    // The first piece of a picture upload: only taken when it arrives whole.
    std::string piece = "0;1@AO0/300/0/256/" + std::string(256, 'f') + "\r";
    // The piece must take more than one chunk, so the test exercises the simulator putting the
    // chunks back together.
    ASSERT_GT(fp::CutChannelChunks(fp::WrapNative(piece), channel).size(), 1u);
    port.Send(piece, kChecked, ProtocolKind::Channel, channel);
    EXPECT_EQ(NextReply(ProtocolKind::Channel, channel), "0#Z  ");
    port.Send("23#s", opt::Wrap, ProtocolKind::Channel, channel);
    // In error mode 2 the status query is reported on first, then answered.
    EXPECT_EQ(NextReply(ProtocolKind::Channel, channel), "0#Z  ");
    EXPECT_TRUE(NextReply(ProtocolKind::Channel, channel).starts_with("2#X"));
}

TEST_F(SimFixture, HsDataIsAckedThenSentAndSentAgainOnNak) {
    port.Send("22#s", opt::Wrap, ProtocolKind::Hs);
    std::string ack = port.ReadFrame(ProtocolKind::Hs);
    EXPECT_EQ(fp::UnwrapHs(ack), std::string(1, ctl::ACK));
    EXPECT_TRUE(fp::CheckHsReply(ack).sumOk);
    std::string data = port.ReadFrame(ProtocolKind::Hs);
    // The data frame is marked as one the host should ACK.
    EXPECT_EQ(fp::CheckHsReply(data).answer, fp::HsAnswer::Ack);
    EXPECT_TRUE(ReplyBody(ProtocolKind::Hs, data).starts_with("2#X"));

    port.Write(fp::FrameOneByte(ctl::NAK, ProtocolKind::Hs));
    // The resend after NAK is byte for byte the same frame.
    EXPECT_EQ(port.ReadFrame(ProtocolKind::Hs), data);

    // The host's ACK ends the exchange without an answer: the next frame is the next reply.
    port.Write(fp::FrameOneByte(ctl::ACK, ProtocolKind::Hs));
    EXPECT_EQ(Ask("#v", opt::Wrap, ProtocolKind::Hs), "1#RTRIVEL ONLINE");
}

TEST_F(SimFixture, HsFrameWithAWrongSumIsRefusedWithNakAndNotRun) {
    std::string frame = fp::FrameForSend("2#e", kChecked, ProtocolKind::Hs);
    // The byte before the last is set to '0' or '1', whichever differs, so the frame cannot match
    // its sum.
    frame[frame.size() - 2] = frame[frame.size() - 2] == '0' ? '1' : '0';
    port.Write(frame);
    EXPECT_EQ(fp::UnwrapHs(port.ReadFrame(ProtocolKind::Hs)), std::string(1, ctl::NAK));
    // Error mode 2 did not take: a plain command gets its ACK and nothing after it.
    port.Send("$lChleb\r", kChecked, ProtocolKind::Hs);
    // "$lChleb" gets only its ACK; Ask below reads the next frame as the "#v" reply, so no report
    // was queued for it.
    EXPECT_EQ(fp::UnwrapHs(port.ReadFrame(ProtocolKind::Hs)), std::string(1, ctl::ACK));
    EXPECT_EQ(Ask("#v", opt::Wrap, ProtocolKind::Hs), "1#RTRIVEL ONLINE");
}

TEST_F(SimFixture, SeveralFramesInOneWriteAreAnsweredInOrderEachInItsKind) {
    // Noise and a cut-off frame around the real frames must be skipped, and ENQ between frames is
    // answered in place.
    port.Write("noise\xff" + fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Native) +
               std::string(1, ctl::ENQ) + "\x1bP2#" /* cut off */ +
               fp::FrameForSend("#n", kChecked, ProtocolKind::Native) + "more noise" +
               fp::FrameForSend("1$v", opt::Wrap, ProtocolKind::Taxi));
    EXPECT_EQ(NextReply(ProtocolKind::Native), "1#RTRIVEL ONLINE");
    // The ENQ answer comes between the two native replies, in the order the bytes arrived.
    EXPECT_EQ(port.ReadBytes(1), "\x6D");
    EXPECT_EQ(NextReply(ProtocolKind::Native), "1#E0");
    // The taxi frame is answered in the taxi kind.
    EXPECT_EQ(NextReply(ProtocolKind::Taxi), "1#V4.30/1875/");
}

// In modes 2 and 3 every command is reported on, a question first and then answered; the
// other modes report nothing.
TEST_F(SimFixture, ErrorReportComesBeforeEveryReplyInModes2And3) {
    // An XML packet, written unframed, is one of the commands counted.
    const std::string packet =
        "<pakiet><konfiguracja akcja=\"ustaw\"><ustaw identyfikator=\"5\">1</ustaw>"
        "</konfiguracja></pakiet>";
    struct Case {
        int mode;
        int reports;  // for "M#e" itself, the XML packet, "#i", "1^c" and "#v"
    };
    // The closing mode 0 shows that reports stop again after mode 3.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 4}, Case{3, 4}, Case{0, 0}}) {
        SCOPED_TRACE(c.mode);
        port.Send(std::to_string(c.mode) + "#e", kChecked, ProtocolKind::Native);
        port.Write(packet);
        port.Send("#i1.00/", kChecked, ProtocolKind::Native);
        port.Send("1^c5\r1\r", kChecked, ProtocolKind::Native);
        port.Send("#v", opt::Wrap, ProtocolKind::Native);
        int reports = 0;
        // Every body before the "#v" answer must be a report; "#v"'s own report comes before its
        // answer and is counted.
        for (std::string body; (body = NextReply(ProtocolKind::Native)) != "1#RTRIVEL ONLINE";) {
            ASSERT_EQ(body, "0#Z  ");
            ++reports;
        }
        EXPECT_EQ(reports, c.reports);
    }
}

struct StatusCase {
    const char* command;
    // Compared line by line, order included.
    std::vector<std::string> lines;  // as the engine's status parser shows them
    bool checksum;
};

class SimStatusLayout : public SimFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SimStatusLayout, ParsesByTheStatusReplyRules) {
    port.Send(GetParam().command, opt::Wrap, ProtocolKind::Native);
    std::string frame = port.ReadFrame(ProtocolKind::Native);
    // The whole frame, framing included, goes to the parser.
    fp::StatusReport report = fp::ParseStatusReply(frame, false, false);
    EXPECT_EQ(report.lines, GetParam().lines);
    EXPECT_FALSE(report.hadError);
    // Only the forms of the cases with true carry a checksum, and where one is present it must
    // check.
    ASSERT_EQ(report.checksum.has_value(), GetParam().checksum);
    if (report.checksum) {
        EXPECT_TRUE(report.checksum->ok) << fp::SequenceToText(frame);
    }
}

// Builds the parser's lines for a reply with the given number of VAT rates; for example,
// StatusLines(6, true) gives 6 + 6 + 1 + 6 + 1 + 2 = 22 lines, and StatusLines(7, false) gives 23,
// the seventh rate being "ZW".
std::vector<std::string> StatusLines(int rates, bool zTotalizer) {
    std::vector<std::string> lines = {
        "Ostatni błąd: 0",         "Tryb fiskalny = 1",     "Tryb transakcyjny = 0",
        "Poprawna transakcja = 1", "Ilość zerowań RAM = 1", "Data ostatniego zapisu = 25-01-02",
    };
    const char* rateTexts[] = {
        "23.00%", "8.00%", "5.00%", "0.00%", "Stawka nieużywana", "Stawka nieużywana", "ZW"};
    for (int i = 0; i < rates; ++i) {
        lines.push_back("PTU " + std::string(1, char('A' + i)) + " = " + rateTexts[i]);
    }
    lines.push_back("Ilość paragonów = 0");
    for (int i = 0; i < rates; ++i) {
        lines.push_back("Totalizer " + std::string(1, char('A' + i)) + " = 0.00");
    }
    // The Z totalizer line is present only in the "#s" form.
    if (zTotalizer) lines.push_back("Totalizer Z = 0.00");
    lines.push_back("Gotówka w kasie = 100.00");
    lines.push_back("Numer unikatowy = VTA12345678");
    return lines;
}

INSTANTIATE_TEST_SUITE_P(Forms, SimStatusLayout,
                         ::testing::Values(StatusCase{"#s", StatusLines(6, true), false},
                                           StatusCase{"22#s", StatusLines(6, false), true},
                                           StatusCase{"23#s", StatusLines(7, false), true}),
                         [](const auto& info) { return "form" + std::to_string(info.index); });

TEST_F(SimFixture, ClockAndVersionRepliesCarryTheirFields) {
    fp::Tokenizer clock(Ask("#c"));
    // After "#C", five two-digit fields end in ";".
    clock.Next("#C");
    std::regex twoDigits("[0-9]{2}");
    for (int field = 0; field < 5; ++field) {
        EXPECT_TRUE(std::regex_match(clock.Next(";"), twoDigits)) << "field " << field;
    }
    EXPECT_EQ(Ask("#v"), "1#RTRIVEL ONLINE");
    fp::Tokenizer version(Ask("1$v", kChecked));
    version.Next("#V");
    EXPECT_EQ(version.Next("/"), "4.30");
    EXPECT_EQ(version.Next("/"), "1875");
    // Nothing follows the second "/".
    EXPECT_TRUE(version.Empty());
}

TEST(SimJournal, HasOneLinePerReceivedFrameInPrintableNotation) {
    simtest::TempDir dir;
    SimProcess sim({"--no-tcp", "--journal", dir / "journal.txt"}, AsGiven());
    Port port = Port::OpenPty(sim.PtyPath());
    const std::string xml = "<pakiet><konfiguracja akcja=\"ustaw\"></konfiguracja></pakiet>";
    // One of each: native, bare ENQ, kind Hs data and ACK, an unframed XML packet, taxi and
    // channel frames.
    std::vector<std::string> sent = {
        fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Native),
        std::string(1, ctl::ENQ),
        fp::FrameForSend("1^c5\r2\r", kChecked, ProtocolKind::Hs),
        fp::FrameOneByte(ctl::ACK, ProtocolKind::Hs),
        xml,
        fp::FrameForSend("#t", kChecked, ProtocolKind::Taxi),
        fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Channel, fp::kChannelBytes[1]),
        fp::FrameForSend("#n", opt::Wrap, ProtocolKind::Native),
    };
    std::string expected;
    for (const std::string& frame : sent) {
        port.Write(frame);
        // Each frame makes one line in printable notation, in the order written.
        expected += fp::SequenceToText(frame) + "\n";
    }
    // A frame's line is written before its reply goes out.
    for (std::string frame; fp::NativeReplyBody(frame) != "1#E0";) {
        frame = port.ReadFrame(ProtocolKind::Native);
        // An empty read stops the test instead of looping forever.
        ASSERT_FALSE(frame.empty());
    }
    EXPECT_EQ(simtest::ReadFile(dir / "journal.txt"), expected);
}

}  // namespace

namespace {

// The power channel: the query is answered with the supply flag, the power-off switches a
// printer on its accumulator off (and nothing is answered afterwards); a spoilt packet, one
// on another channel, or a power-off on the power supply changes nothing.
TEST(SimPower, QueryAndPowerOffOnThePowerChannel) {
    const std::string query("\x01\x11\x00\xFF\x00\xFF\x10", 7);
    const std::string off("\x01\x32\x09\xF6\x00\xFF\x04\x00\x00\x00\x04\x00\x00\x00\x00\x39", 16);
    // The same power-off packet with its last byte changed, so it must be rejected.
    std::string spoiltOff = off;
    spoiltOff.back() = '\x38';
    // The power packets travel on the third channel byte, wrapped into channel chunks.
    const std::uint8_t power = fp::kChannelBytes[2];
    const auto chunks = [](const std::string& bytes, std::uint8_t channel) {
        return fp::JoinChannelChunks(bytes, channel);
    };
    for (const bool battery : {false, true}) {
        SCOPED_TRACE(battery);
        std::vector<std::string> args = {"--no-tcp"};
        if (battery) args.push_back("--battery");
        // Without --battery the simulated printer runs on mains power.
        SimProcess sim{args};
        Port port = Port::OpenPty(sim.PtyPath());
        port.Write(chunks(query, power));
        // The answer is 30 bytes: a 3-byte chunk header and the packet.
        const std::string reply = port.ReadBytes(30);
        ASSERT_EQ(reply.size(), 30u);
        EXPECT_EQ(reply.substr(0, 3), std::string("\x12\x0e\x1b"));
        EXPECT_EQ(reply.substr(3, 6), std::string("\x01\x11\x14\xEB\x00\xFF", 6));
        // The packet's byte 22 is the supply flag: 1 on mains, 0 with --battery.
        EXPECT_EQ(reply[3 + 22], battery ? 0 : 1);
        // The spoiled packet, then a good one on the wrong channel, and only then a good one on
        // the power channel.
        port.Write(chunks(spoiltOff, power));
        port.Write(chunks(off, fp::kChannelBytes[0]));
        port.Write(chunks(off, power));
        if (battery) {
            // Polls the control socket for up to 500 rounds of 10 ms, until the switch-off shows.
            for (int i = 0; i < 500 && sim.Control("power") != "power: mains=0 off=1"; ++i)
                port.WaitReadable(10);
            EXPECT_EQ(sim.Control("power"), "power: mains=0 off=1");
            // Switched off, it hears nothing.
            port.Write(chunks(query, power));
            // No answer to a query within 300 ms once it is off.
            EXPECT_FALSE(port.WaitReadable(300));
        } else {
            // The text command behind it is answered: the packets before it were taken.
            port.Send("#v", opt::Wrap, ProtocolKind::Channel);
            EXPECT_TRUE(port.WaitReadable());
            // On mains power the power-off changed nothing.
            EXPECT_EQ(sim.Control("power"), "power: mains=1 off=0");
        }
    }
}

}  // namespace
