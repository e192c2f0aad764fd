// The engine against the virtual printer, over a pseudo-terminal and over loopback TCP, in
// every protocol kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/notation.h"
#include "core/settings_store.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "links/port_registry.h"
#include "tests/engine/recording_host.h"
#include "tests/support/sim_process.h"

namespace {

using fp::ProtocolKind;

// One test parameter: a protocol kind over a pty or over TCP.
struct Setup {
    ProtocolKind kind;
    bool tcp;
};

// gtest names may only hold letters, digits and underscores, so the kind is given as its integer
// value, e.g. "PtyKind0".
std::string Name(const ::testing::TestParamInfo<Setup>& info) {
    return std::string(info.param.tcp ? "Tcp" : "Pty") + "Kind" +
           std::to_string(static_cast<int>(info.param.kind));
}

// True if any text holds the part anywhere.
bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class EngineE2E : public ::testing::TestWithParam<Setup> {
protected:
    void SetUp() override {
        // The real TCP port is read back from fpsim's start-up output.
        sim = std::make_unique<fptest::SimProcess>(std::vector<std::string>{"--tcp", "0"});
        link = sim->Dir() + "/ttyFP";
        std::filesystem::remove(link);
        // COM7 points at a symlink in the sim's folder rather than at the pty itself, so
        // VanishedDeviceMidRead can repoint it; remove first because create_symlink fails if the
        // name exists.
        std::filesystem::create_symlink(sim->PtyPath(), link);
        registry = std::make_unique<fp::PortRegistry>(sim->Dir() + "/config", sim->Dir() + "/run");
        registry->SetOverride("COM7", link);
        // With both ports set to BRAK, the constructor opens nothing; Open chooses the link from
        // the parameter.
        settings.WriteString("CurrPort", "BRAK");
        settings.WriteString("CurrPC2Port", "BRAK");
        // The protocol kind is written to the settings here, and the test's choice is applied
        // again below.
        settings.WriteInteger("ProtocolVersion", static_cast<int>(GetParam().kind));
        settings.WriteString("IP", "127.0.0.1");
        settings.WriteInteger("TCPPort", sim->TcpPort());
        engine = std::make_unique<fp::TFS115>(host, settings, registry.get());
        // A vanished device is waited for on its reopen; the test's own comes back at once.
        engine->COMPort().OpenRetryDelayMs = 20;
        fp::EngineSettings chosen = engine->Settings();
        chosen.protocolKind = GetParam().kind;  // the settings file cannot name the taxi kind
        engine->ApplySettings(chosen);
        Open();
        // Set after the port is opened; some tests shorten it for their faults and set it back.
        engine->SetReplyTimeout(1500);
    }

    void Open() {
        engine->SelectPort(GetParam().tcp ? "TCP/IP" : "COM7", fp::LinkId::Main);
        // Inside this helper, an ASSERT failure only returns from Open, not from SetUp.
        ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
    }

    std::vector<std::string> Status() {
        // Form 23, which goes out as "23#s"; the first test checks that.
        return engine->ReadStatus({.form = fp::StatusForm::Form23});
    }

    std::unique_ptr<fptest::SimProcess> sim;
    std::string link;
    std::unique_ptr<fp::PortRegistry> registry;
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

TEST_P(EngineE2E, StatusQueryAndStatusBytes) {
    std::vector<std::string> lines = Status();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Ostatni błąd: 0");
    EXPECT_TRUE(Contains(lines, "PTU G = "));
    EXPECT_TRUE(Contains(lines, "Numer unikatowy = "));
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_TRUE(Contains(host.sent, "23#s"));

    // After the accepted status query, bit 0x04 of the ENQ answer is expected to be set.
    std::uint8_t enq = engine->QueryStatusByte(fp::ctl::ENQ);
    EXPECT_TRUE(enq & 0x04) << "last command accepted";
    // A DLE query must also go through without a message.
    engine->QueryStatusByte(fp::ctl::DLE);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

TEST_P(EngineE2E, CheckedCommandsWithErrorReports) {
    engine->SetErrorHandlingMode(fp::ErrorHandlingMode::DisplayAndCode);
    // DisplayAndCode makes the engine read the error after each send.
    EXPECT_TRUE(engine->ReadErrorAfterSend());
    EXPECT_TRUE(engine->Send("1#d10.00/", fp::opt::ChecksumAndWrap));
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_EQ(engine->ReadLastErrorCode(), 0);
    // Queries still work in this mode: their replies are not taken for error reports.
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
    engine->SetErrorHandlingMode(fp::ErrorHandlingMode::Display);
    EXPECT_TRUE(engine->Send("1#d10.00/", fp::opt::ChecksumAndWrap));
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    // Each of the two modes leaves its own "#e" command in the journal exactly once.
    EXPECT_EQ(sim->JournalCount("2#e"), 1) << "mode 3 sends parameter 2";
    EXPECT_EQ(sim->JournalCount("0#e"), 1);
}

TEST_P(EngineE2E, CollectModeSendsOnce) {
    const bool collects =
        GetParam().kind == ProtocolKind::Native || GetParam().kind == ProtocolKind::Taxi;
    engine->BeginCollect();
    EXPECT_EQ(engine->Collecting(), collects);
    for (const char* body : {"1#d1.00/", "1#d2.00/", "1#d3.00/"})
        engine->Send(body, fp::opt::ChecksumAndWrap);
    engine->EndCollect();
    EXPECT_FALSE(engine->Collecting());
    EXPECT_EQ(host.sent.size(), collects ? 1u : 3u);
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
    // Either way the printer gets all three "#d" commands.
    EXPECT_EQ(sim->JournalCount("#d", 3), 3);
}

TEST_P(EngineE2E, TrafficRecordHoldsWhatTheViewsShowWithTimes) {
    // Both records are cleared so they hold only this test's exchange.
    engine->Traffic().Clear();
    host.sent.clear();
    host.received.clear();
    engine->Send("6#pJan\rKasa 1\rSEKRET33\r", fp::opt::ChecksumAndWrap);  // a secret
    Status();
    std::vector<std::string> sent, received;
    long long last = 0;
    // Each entry must carry the test's kind and port and a time no earlier than the one before.
    for (const auto& entry : engine->Traffic().Entries()) {
        (entry.direction == fp::traffic::Direction::ToPrinter ? sent : received)
            .push_back(fp::SequenceToText(entry.bytes));
        EXPECT_EQ(entry.kind, GetParam().kind);
        EXPECT_EQ(entry.port, GetParam().tcp ? "TCP/IP" : "COM7");
        EXPECT_GE(entry.ms, last);
        last = entry.ms;
    }
    // The traffic record and the host's views must hold the same texts in the same order.
    EXPECT_EQ(sent, host.sent);
    EXPECT_EQ(received, host.received);
    EXPECT_GE(received.size(), 1u);
    // The third field of the "#p" command must not appear among the texts that went to the
    // printer.
    EXPECT_FALSE(Contains(sent, "SEKRET33"));
    EXPECT_TRUE(Contains(sent, "23#s"));
}

TEST_P(EngineE2E, ChecksumFaultIsReportedAndReplyStillUsed) {
    // The fault spoils one reply's checksum; the long form carries one, so the mismatch is
    // reported while the reply is still decoded.
    sim->Control("fault checksum 1");
    std::vector<std::string> lines =
        engine->ReadStatus({.form = fp::StatusForm::Long});  // with a checksum
    EXPECT_TRUE(Contains(host.MessageTexts(), "Błędna suma kontrolna (jest "));
    EXPECT_TRUE(Contains(lines, "Numer unikatowy = "));
    host.Clear();
    // The fault covered only one reply, so the next status is clean.
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
    EXPECT_TRUE(host.messages.empty());
}

TEST_P(EngineE2E, GarbageBeforeTheFrameIsSkipped) {
    // Garbage comes before one reply; both reads must still decode.
    sim->Control("fault garbage 1 5");
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
}

TEST_P(EngineE2E, MissingReplyTimesOutAndTheNextExchangeWorks) {
    // Shortened so the missing reply times out quickly.
    engine->SetReplyTimeout(300);
    sim->Control("fault noreply 1");
    if (GetParam().tcp) {
        EXPECT_TRUE(Status().size() > 0);  // an empty reply decodes to an empty-valued list
        EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
        return;
    }
    try {
        Status();
        ADD_FAILURE() << "no exception";
    } catch (const fp::EFS115CommError& e) {
        EXPECT_STREQ(e.what(), "Komunikacja została przerwana.");
    }
    EXPECT_TRUE(Contains(host.MessageTexts(),
                         "Wystąpił błąd podczas komunikacji przez port szeregowy. (Timeout: -1)\r\n"
                         "(drukarka nie odpowiedziała w wyznaczonym czasie)"));
    // Restored before the next exchange, which must work again.
    engine->SetReplyTimeout(1500);
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
}

TEST_P(EngineE2E, StatusBytesWaitOnlyAsLongAsTheCallerSaid) {
    // The answer comes well after the caller's time-out: it is not waited for, on any link.
    engine->SetReplyTimeout(300);
    // The reply is delayed 3000 ms, well past the 300 ms time-out.
    sim->Control("fault delay 1 3000");
    if (GetParam().tcp) {
        EXPECT_EQ(engine->QueryStatusByte(fp::ctl::ENQ), 0);
        // Over TCP the query returns 0 and one reply time-out is counted.
        EXPECT_EQ(engine->ReplyTimeouts(), 1u);
    } else {
        EXPECT_THROW(engine->QueryStatusByte(fp::ctl::ENQ), fp::EFS115CommError);
    }
}

TEST_P(EngineE2E, CancelThroughTheHost) {
    // The delay keeps the reply outstanding while the host's pump count reaches the cancel point.
    sim->Control("fault delay 1 400");
    host.cancelAfterPumps = host.pumps + 3;
    // Answers yes to the one confirmation question.
    host.answers = {true};
    // Every link asks once and ends with a user break the caller can tell from a failure.
    try {
        Status();
        ADD_FAILURE() << "no exception";
    } catch (const fp::EFS115UserBreak& e) {
        EXPECT_STREQ(e.what(), "Komunikacja została przerwana przez użytkownika.");
    }
    EXPECT_EQ(host.questions,
              std::vector<std::string>{"Czy rzeczywiście chcesz przerwać transmisję?"});
    EXPECT_TRUE(host.MessageTexts().empty()) << host.MessageTexts().front();
    // -1 ends cancelling, and "clear" removes the remaining faults.
    host.cancelAfterPumps = -1;
    sim->Control("clear");
    // The abandoned request's reply still comes: take it off the link before going on.
    std::string late = engine->EndMarker();
    // late starts as the end marker and must not be empty after waiting up to 5000 ms for the late
    // reply.
    engine->ReceiveWithTimeout(late, 1024, 5000);
    EXPECT_FALSE(late.empty());
    host.Clear();
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
}

TEST_P(EngineE2E, VanishedDeviceMidRead) {
    if (GetParam().tcp) {
        // Over TCP the dropped connection throws, and choosing the port again reconnects.
        sim->Control("fault disconnect 1");
        EXPECT_THROW(Status(), fp::EFS115CommError);
        engine->SelectPort("TCP/IP", fp::LinkId::Main);
        host.Clear();
        EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
        return;
    }
    // fpsim's device comes back under a new path. The link is pointed at nothing first, so
    // that the reopen can never reach a device another program got under the old path.
    auto relink = [&](const std::string& target) {
        std::filesystem::remove(link);
        std::filesystem::create_symlink(target, link);
    };

    // Nothing there to reopen: the port is closed and told so once.
    sim->Control("fault disconnect 1");
    // The symlink now points at a path that does not exist, so the reopen must fail.
    relink(sim->Dir() + "/gone");
    EXPECT_THROW(Status(), fp::ECommError);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{
                  "Port COM7 przestał działać (urządzenie przestało odpowiadać lub zostało "
                  "odłączone) i został zamknięty.\r\nNie można otworzyć portu COM7. Zmień port !"});
    // After the failed reopen the port is closed, and only one message is given.
    EXPECT_FALSE(engine->COMPort().Active());
    // NextPtyPath waits for fpsim's new "pty:" line.
    relink(sim->NextPtyPath());
    host.Clear();
    // A closed port must be chosen again before it works.
    engine->SelectPort("COM7", fp::LinkId::Main);
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");

    // The device is back by the time the engine looks again: one restart message, and the
    // next operation works without choosing the port again.
    sim->Control("fault disconnect 1");
    relink(sim->Dir() + "/gone");
    host.Clear();
    // Runs once during the failing status, clearing itself first, and repoints the link while the
    // engine waits to reopen.
    host.onPump = [&] {
        host.onPump = nullptr;
        relink(sim->NextPtyPath());
    };
    EXPECT_THROW(Status(), fp::ECommError);
    // With the device back in time, the host gets the restart message instead of the close
    // message.
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{
                  "Konieczny był restart komunikacji.\r\nSpróbuj ponownie wykonać operację."});
    host.Clear();
    EXPECT_EQ(Status().front(), "Ostatni błąd: 0");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

// Four kinds, each over a pty and over TCP: eight runs of every EngineE2E test.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, EngineE2E,
    ::testing::Values(Setup{ProtocolKind::Native, false}, Setup{ProtocolKind::Hs, false},
                      Setup{ProtocolKind::Taxi, false}, Setup{ProtocolKind::Channel, false},
                      Setup{ProtocolKind::Native, true}, Setup{ProtocolKind::Hs, true},
                      Setup{ProtocolKind::Taxi, true}, Setup{ProtocolKind::Channel, true}),
    Name);

// Link-level behaviour that does not depend on the protocol kind.
class EngineLinks : public ::testing::Test {
protected:
    // Both ports are BRAK, so each engine built in a test opens nothing at construction.
    void SetUp() override {
        registry = std::make_unique<fp::PortRegistry>(sim.Dir() + "/config", sim.Dir() + "/run");
        registry->SetOverride("COM7", sim.PtyPath());
        settings.WriteString("CurrPort", "BRAK");
        settings.WriteString("CurrPC2Port", "BRAK");
    }
    fptest::SimProcess sim{{"--no-tcp"}};
    std::unique_ptr<fp::PortRegistry> registry;
    fptest::RecordingHost host;
    fp::MemorySettings settings;
};

TEST_F(EngineLinks, BrakSendsNothing) {
    fp::TFS115 engine(host, settings, registry.get());
    // With no port chosen, Send fails, tells the host once and sends nothing.
    EXPECT_FALSE(engine.Send("#s", fp::opt::Wrap));
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Wybierz port"});
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(EngineLinks, SecondOpenOfTheSameDeviceIsRefusedAndTheOldPortStays) {
    // The first engine holds COM7; the second has its own host and a copy of the settings but the
    // same registry.
    fp::TFS115 first(host, settings, registry.get());
    first.SelectPort("COM7", fp::LinkId::Main);
    ASSERT_TRUE(host.messages.empty());
    fptest::RecordingHost otherHost;
    fp::MemorySettings otherSettings = settings;
    fp::TFS115 second(otherHost, otherSettings, registry.get());
    second.SelectPort("COM7", fp::LinkId::Main);
    EXPECT_EQ(otherHost.MessageTexts(),
              std::vector<std::string>{"Nie można otworzyć portu COM7. Zmień port !"});
    // After the refused open, the second engine's port falls back to BRAK.
    EXPECT_EQ(second.Settings().portName, "BRAK");
    // A name the device rejects is an open failure too.
    second.SelectPort("COMX", fp::LinkId::Main);
    EXPECT_EQ(otherHost.messages.back().text, "Nie można otworzyć portu COMX. Zmień port !");
    // The refusals left the first engine's open port working.
    EXPECT_EQ(first.ReadStatus().front(), "Ostatni błąd: 0");
}

TEST_F(EngineLinks, SuppressTransmitOnlyBuildsThePacket) {
    fp::TFS115 engine(host, settings, registry.get());
    engine.SelectPort("COM7", fp::LinkId::Main);
    engine.StartSentLog();
    engine.SuppressTransmit = true;
    // Send returns false, but the packet is still framed: ESC P, the body, a two-character
    // checksum, then ESC \.
    EXPECT_FALSE(engine.Send("abc", fp::opt::ChecksumAndWrap));
    EXPECT_EQ(engine.PendingPacket, "\x1bPabc9F\x1b\\");
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.sentLog.empty());
    engine.SuppressTransmit = false;
    EXPECT_TRUE(engine.Send("abc", fp::opt::ChecksumAndWrap));
    // The sent log shows control bytes by name, as "<ESC>".
    EXPECT_EQ(host.sentLog, std::vector<std::string>{"<ESC>Pabc9F<ESC>\\"});
}

// A timed send asks the status with a query of its own: the log keeps the command, then the
// query, each once.
TEST_F(EngineLinks, TheSentLogKeepsATimedCommandBeforeItsMeasurement) {
    fp::TFS115 engine(host, settings, registry.get());
    engine.SelectPort("COM7", fp::LinkId::Main);
    engine.StartSentLog();
    host.timeView = true;
    fp::EngineSettings chosen = engine.Settings();
    // Timing mode 1 with the time view on.
    chosen.timeMeasureMode = 1;
    engine.ApplySettings(chosen);
    EXPECT_TRUE(engine.Send("abc", fp::opt::ChecksumAndWrap));
    EXPECT_EQ(host.sentLog, (std::vector<std::string>{"<ESC>Pabc9F<ESC>\\", "<ENQ>"}));
}

TEST_F(EngineLinks, UnreachableTcpHostIsReported) {
    settings.WriteString("IP", "127.0.0.1");
    settings.WriteInteger("TCPPort", 1);  // nothing listens there
    settings.WriteString("CurrPort", "TCP/IP");
    fp::TFS115 engine(host, settings, registry.get());  // start-up goes on
    // Exactly one message; rfind at position 0 checks that its text starts with the expected
    // prefix.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text.rfind("Nie można nawiązać połączenia TCP/IP.\r\nBłąd: \"", 0),
              0u);
}

}  // namespace
