// The engine on a serial link whose printer is the test itself (the other end of a
// pseudo-terminal): replies cut or shaped as fpsim never sends them, a device that vanishes,
// and the engine entered again from inside its own wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings_store.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "links/port_registry.h"
#include "tests/engine/recording_host.h"
#include "tests/links/pty_pair.h"
#include "tests/support/temp_dir.h"

namespace {

class EngineOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        registry = std::make_unique<fp::PortRegistry>(dir / "config", dir / "run");
        registry->SetOverride("COM8", printer.Path());
        settings.WriteString("CurrPort", "BRAK");
        settings.WriteString("CurrPC2Port", "BRAK");
        engine = std::make_unique<fp::TFS115>(host, settings, registry.get());
        engine->COMPort().OpenRetryDelayMs = 20;
        engine->SelectPort("COM8", fp::LinkId::Main);
        ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
        engine->SetReplyTimeout(2000);
    }

    std::string Receive(std::size_t maxLength = 1024) {
        std::string reply = engine->EndMarker();
        engine->Receive(reply, maxLength);
        return reply;
    }

    fptest::TempDir dir;
    PtyPair printer;
    std::unique_ptr<fp::PortRegistry> registry;
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

TEST_F(EngineOnPty, ChannelChunksEndAtTheReplysEndMarker) {
    fp::EngineSettings chosen = engine->Settings();
    chosen.protocolKind = fp::ProtocolKind::Channel;
    engine->ApplySettings(chosen);
    struct {
        const char* name;
        std::string wire;
    } cases[] = {
        {"whole chunk", "\x12\x0B\x07\x1bP1#X\x1b\\"},
        {"chunk shorter than its length", "\x12\x0B\x10\x1bP1#X\x1b\\"},
        {"end marker split over two chunks", "\x12\x0B\x06\x1bP1#X\x1b\x12\x0B\x05\\"},
        {"other channel first", "\x12\x0C\x02xy\x12\x0B\x09\x1bP1#X\x1b\\"},
    };
    for (const auto& c : cases) {
        host.Clear();
        printer.Send(c.wire);
        EXPECT_EQ(Receive(), "\x1bP1#X\x1b\\") << c.name;
        EXPECT_TRUE(host.messages.empty()) << c.name << ": " << host.messages.front().text;
    }
}

TEST_F(EngineOnPty, VanishedDeviceIsOneMessage) {
    engine->SelectPort("COM8", fp::LinkId::Main);
    // The adapter is pulled while the reply is awaited; its name leads nowhere now (so that
    // the reopen cannot meet a device another program got under the old path).
    registry->SetOverride("COM8", dir / "gone");
    printer.CloseMaster();
    EXPECT_THROW(engine->ReadStatus(), fp::ECommError);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "Port COM8 przestał działać (urządzenie przestało odpowiadać lub zostało "
              "odłączone) i został zamknięty.\r\nNie można otworzyć portu COM8. Zmień port !");
    EXPECT_FALSE(engine->COMPort().Active());
    EXPECT_EQ(engine->Settings().portName, "COM8");

    // The next click finds the port closed and says so, once.
    host.Clear();
    EXPECT_THROW(engine->Send("#s", fp::opt::Wrap), fp::ECommError);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Port COM8 jest zamknięty."});
    EXPECT_TRUE(host.sent.empty());

    // Choosing the same port again reports its failure once.
    host.Clear();
    engine->SelectPort("COM8", fp::LinkId::Main);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Nie można otworzyć portu COM8. Zmień port !"});
}

// A port that cannot be opened leaves no link at all when none was in use: the names the
// engine starts with (COM1, COM2) were never chosen, and a printer there must not be used.
TEST(EnginePortChoice, AFailedChoiceWithNothingOpenLeavesNoLink) {
    fptest::TempDir dir;
    PtyPair other;
    fp::PortRegistry registry(dir / "config", dir / "run");
    registry.SetOverride("COM1", other.Path());
    registry.SetOverride("COM2", other.Path());
    registry.SetOverride("COM8", dir / "missing");
    for (const fp::LinkId link : {fp::LinkId::Main, fp::LinkId::Second}) {
        const bool second = link == fp::LinkId::Second;
        SCOPED_TRACE(second ? "PC2" : "main");
        fp::MemorySettings settings;
        settings.WriteString(second ? "CurrPC2Port" : "CurrPort", "COM8");
        settings.WriteString(second ? "CurrPort" : "CurrPC2Port", "BRAK");
        fptest::RecordingHost host;
        fp::TFS115 engine(host, settings, &registry);
        EXPECT_EQ(engine.Settings().PortNameOf(link), "Brak");
        EXPECT_FALSE((second ? engine.PC2COMPort() : engine.COMPort()).Active());
        EXPECT_EQ(host.MessageTexts(),
                  std::vector<std::string>{second ? "Nie można otworzyć portu COM8 (drugi port, "
                                                    "PC2). Zmień port !"
                                                  : "Nie można otworzyć portu COM8. Zmień port !"});
    }
}

TEST_F(EngineOnPty, ShortPollSwallowsItsTimeOutButNotTheUsersCancel) {
    std::string buffer = engine->EndMarker();
    engine->ReceiveWithTimeout(buffer, 64, 50);
    EXPECT_EQ(buffer, "");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_EQ(engine->ReplyTimeout(), 2000u) << "the poll's time-out is not kept";

    host.cancelAfterPumps = host.pumps + 2;
    host.answers = {true};
    buffer = engine->EndMarker();
    EXPECT_THROW(engine->ReceiveWithTimeout(buffer, 64, 60000), fp::EFS115UserBreak);
    EXPECT_EQ(engine->ReplyTimeout(), 2000u);
}

TEST_F(EngineOnPty, EngineRefusesToBeEnteredFromItsOwnWait) {
    std::string refusal;
    host.onPump = [&] {
        host.onPump = nullptr;
        try {
            engine->Send("#s", fp::opt::Wrap);
        } catch (const fp::EFS115CommError& e) {
            refusal = e.what();
        }
        printer.Send("\x1bP1#X\x1b\\");
    };
    EXPECT_TRUE(engine->Send("#v", fp::opt::Wrap));
    EXPECT_EQ(Receive(), "\x1bP1#X\x1b\\");
    EXPECT_EQ(refusal, "Trwa komunikacja z drukarką - poczekaj na jej zakończenie.");
    EXPECT_EQ(host.sent, std::vector<std::string>{"<ESC>P#v<ESC>\\"});
    EXPECT_EQ(printer.Receive(6), "\x1bP#v\x1b\\");
}

}  // namespace
