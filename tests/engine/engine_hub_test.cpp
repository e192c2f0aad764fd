// The engine on hub channels. The hub here is the test's own: each channel is a TCP
// connection to fpsim, so the engine's hub path runs against a real printer.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings_store.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "links/hub_client.h"
#include "tests/engine/recording_host.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// One record per HubClient::Connect call, kept so a test can check which channel number, name,
// master flag and link name the engine asked for.
struct Connection {
    int number;
    std::string name;
    bool master;
    std::string linkName;
};

// A hub channel that is a loopback TCP connection to the simulator's port. The constructor throws
// fp::Error when connect fails, so the engine sees a refused channel exactly as it would from a
// real hub.
class TcpChannel : public fp::HubChannel {
public:
    explicit TcpChannel(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw fp::Error("no printer");
    }
    ~TcpChannel() override { ::close(fd_); }
    void WriteString(std::string_view bytes) override {
        // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE,
        // which would end the whole test process. A short or failed write fails the test.
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    bool ReadByte(char& out) override {
        pollfd p{fd_, POLLIN, 0};
        // Waits at most 5 ms for a byte. It returns false on no data, end of stream or error, so
        // the caller gets control back often instead of blocking on the socket.
        return ::poll(&p, 1, 5) > 0 && ::recv(fd_, &out, 1, 0) == 1;
    }
    void Reset() override {
        char buf[256];
        // Drains only the bytes already queued: MSG_DONTWAIT stops the loop at the first empty
        // read, end of stream or error instead of waiting for more.
        while (::recv(fd_, buf, sizeof buf, MSG_DONTWAIT) > 0) {
        }
    }

private:
    int fd_;
};

// The hub the engine is given in EngineHub. It logs every Connect before deciding anything, so
// refused channels appear in the log too. The name "EFT" stands for a channel with no device and
// throws; any other name gets a fresh TcpChannel to the same port. Disconnect only counts: the
// channel passed to it is destroyed when the parameter goes out of scope, which closes its socket.
class TcpHub : public fp::HubClient {
public:
    // log and disconnects refer to fixture members; engine is declared after them, so it and its
    // hub are destroyed while those members still exist.
    TcpHub(std::uint16_t port, std::vector<Connection>& log, int& disconnects)
        : port_(port), log_(log), disconnects_(disconnects) {}
    std::unique_ptr<fp::HubChannel> Connect(int number, const std::string& name, bool master,
                                            const std::string& linkName) override {
        log_.push_back({number, name, master, linkName});
        if (name == "EFT") throw fp::Error("no device on this channel");
        return std::make_unique<TcpChannel>(port_);
    }
    void Disconnect(std::unique_ptr<fp::HubChannel>) override { ++disconnects_; }

private:
    std::uint16_t port_;
    std::vector<Connection>& log_;
    int& disconnects_;
};

class EngineHub : public ::testing::TestWithParam<fp::ProtocolKind> {
protected:
    void SetUp() override {
        // Both links start at "BRAK", the name that means no port here, so the hub channel chosen
        // by each test is the first one opened.
        settings.WriteString("CurrPort", "BRAK");
        settings.WriteString("CurrPC2Port", "BRAK");
        settings.WriteInteger("ProtocolVersion", static_cast<int>(GetParam()));
        engine = std::make_unique<fp::TFS115>(host, settings);
        fp::EngineSettings chosen = engine->Settings();
        chosen.protocolKind = GetParam();  // the settings file cannot name the taxi kind
        // The same unit as the 200 and 600000 used later, long enough for a normal reply from the
        // simulator.
        chosen.hubTimeout = 1500;
        engine->ApplySettings(chosen);
        // sim is declared first among the members, so it is already running when SetUp asks for
        // its TCP port.
        engine->SetHubClient(std::make_unique<TcpHub>(sim.TcpPort(), connections, disconnects));
    }
    fptest::SimProcess sim{{"--tcp", "0"}};
    std::vector<Connection> connections;
    int disconnects = 0;
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

TEST_P(EngineHub, StatusOverAChannel) {
    // A lower-case name still picks the PC2 channel; the table test shows that port names are
    // matched regardless of case.
    engine->SelectPort("axocommhub pc2", fp::LinkId::Main);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
    ASSERT_TRUE(engine->OnHub());
    ASSERT_EQ(connections.size(), 1u);
    // Under the taxi kind every hub port name leads to channel 3 with the taxi link name; the
    // other kinds map "pc2" to channel 12 as master.
    if (GetParam() == fp::ProtocolKind::Taxi) {
        EXPECT_EQ(connections[0].number, 3);
        EXPECT_EQ(connections[0].name, "OFT-OFP");
        EXPECT_EQ(connections[0].linkName, "Talmor Pl");
    } else {
        EXPECT_EQ(connections[0].number, 12);
        EXPECT_EQ(connections[0].name, "PC2");
        EXPECT_TRUE(connections[0].master);
    }
    EXPECT_EQ(engine->ReadStatus().front(), "Ostatni błąd: 0");
    // The status byte answering ENQ is expected to have bit 0x04 set.
    EXPECT_TRUE(engine->QueryStatusByte(fp::ctl::ENQ) & 0x04);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    // Choosing "BRAK" must hand the channel back through Disconnect exactly once and take the
    // engine off the hub.
    engine->SelectPort("BRAK", fp::LinkId::Main);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(engine->OnHub());
}

// The simulator is told to stop replying and the hub timeout is cut to 200. Only the exact timeout
// text is counted: at least one message, and no repeat except the second one HS may give.
TEST_P(EngineHub, TimeoutIsReportedOnceAndWhatCameIsReturned) {
    engine->SelectPort("AXOCommHub", fp::LinkId::Main);
    fp::EngineSettings chosen = engine->Settings();
    chosen.hubTimeout = 200;
    engine->ApplySettings(chosen);
    sim.Control("fault noreply 1");
    engine->ReadStatus();
    int timeouts = 0;
    for (const auto& m : host.messages)
        timeouts += m.text == "Przekroczony został limit czasu oczekiwania na odpowiedź...";
    EXPECT_GE(timeouts, 1);
    EXPECT_LE(timeouts, GetParam() == fp::ProtocolKind::Hs ? 2 : 1);  // HS also waits for its ACK
}

// The plain hub port opens channel 1; switching to EFT then makes TcpHub throw. The failure is
// reported and the earlier port name stays.
TEST_P(EngineHub, RefusedChannelKeepsTheOldPort) {
    engine->SelectPort("AXOCommHub", fp::LinkId::Main);
    engine->SelectPort("AXOCommHub EFT", fp::LinkId::Main);
    // Taxi maps EFT to channel 3 as well, so nothing is refused there.
    if (GetParam() == fp::ProtocolKind::Taxi) return;  // every name leads to channel 3 there
    EXPECT_EQ(host.MessageTexts().back(), "Nie można otworzyć portu AXOCommHub EFT. Zmień port !");
    EXPECT_EQ(engine->Settings().portName, "AXOCommHub");
}

// Runs every EngineHub test under all four protocol kinds; the generator names each instance
// "Kind" plus the enum's integer, because test names must be identifiers.
INSTANTIATE_TEST_SUITE_P(AllKinds, EngineHub,
                         ::testing::Values(fp::ProtocolKind::Native, fp::ProtocolKind::Hs,
                                           fp::ProtocolKind::Taxi, fp::ProtocolKind::Channel),
                         [](const auto& info) {
                             return "Kind" + std::to_string(static_cast<int>(info.param));
                         });

// Unknown suffixes and names that are not hub names fall back to channel 1, "PRNChannel1" over
// "PRNLink1". With taxi set, every port becomes channel 3 "OFT-OFP" on the taxi link, yet the
// master flag still follows the name: "AXOCommHub uTax" gives master false in both modes.
TEST(HubChannelTable, NamesAndTaxi) {
    struct {
        const char* port;
        bool taxi;
        int number;
        const char* name;
        bool master;
        const char* link;
    } cases[] = {
        {"AXOCommHub AUX 1", false, 10, "AUX 1", true, "AUX 1"},
        {"axocommhub aux 2", false, 11, "AUX 2", true, "AUX 2"},
        {"AXOCOMMHUB PC2", false, 12, "PC2", true, "PC2"},
        {"AXOCommHub uTax", false, 3, "uTax", false, "uTax"},
        {"AXOCommHub Scanner3", false, 9, "Scanner3", true, "Scanner3"},
        {"AXOCommHub EFT", false, 13, "EFT", true, "EFT"},
        {"AXOCommHub", false, 1, "PRNChannel1", true, "PRNLink1"},
        {"Other", false, 1, "PRNChannel1", true, "PRNLink1"},
        {"AXOCommHub PC2", true, 3, "OFT-OFP", true, "Talmor Pl"},
        {"AXOCommHub uTax", true, 3, "OFT-OFP", false, "Talmor Pl"},
    };
    for (const auto& c : cases) {
        fp::HubChannelChoice choice = fp::ChooseHubChannel(c.port, c.taxi);
        EXPECT_EQ(choice.number, c.number) << c.port;
        EXPECT_EQ(choice.name, c.name) << c.port;
        EXPECT_EQ(choice.master, c.master) << c.port;
        EXPECT_EQ(choice.linkName, c.link) << c.port;
    }
}

// HubSocket points at a path that cannot exist, so the real client finds no service. The choice
// yields one open-failure message and the port stays "BRAK".
TEST(HubAttach, NoServiceAndNoProgramIsAnOpenFailure) {
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    settings.WriteString("HubSocket", "/nonexistent/hub.sock");
    fp::TFS115 engine(host, settings);
    engine.SelectPort("AXOCommHub", fp::LinkId::Main);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Nie można otworzyć portu AXOCommHub. Zmień port !"});
    EXPECT_EQ(engine.Settings().portName, "BRAK");
}

}  // namespace

namespace {

// The real client against fpsim's hub service.
TEST(HubService, StatusThroughFpsimsHub) {
    fptest::TempDir dir;
    const std::string socket = dir / "hub.sock";
    // The simulator serves only its hub service, on a Unix socket inside a temporary directory, so
    // the engine's own client is used instead of TcpHub.
    fptest::SimProcess sim({"--no-tcp", "--hub", socket});
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    settings.WriteString("HubSocket", socket);
    fp::TFS115 engine(host, settings);
    engine.SelectPort("AXOCommHub PC2", fp::LinkId::Main);
    // The failure text is streamed only when there is a message, since front() on an empty vector
    // is not allowed.
    ASSERT_TRUE(engine.OnHub()) << (host.messages.empty() ? "" : host.messages.front().text);
    EXPECT_EQ(engine.ReadStatus().front(), "Ostatni błąd: 0");
    EXPECT_EQ(engine.ReadVersion(true).empty(), false);
    // A channel the service has no device on is an open failure; the old port stays.
    engine.SelectPort("AXOCommHub AUX 1", fp::LinkId::Main);
    EXPECT_EQ(host.MessageTexts().back(),
              "Nie można otworzyć portu AXOCommHub AUX 1. Zmień port !");
    EXPECT_EQ(engine.Settings().portName, "AXOCommHub PC2");
    // After the refused switch, the old PC2 channel is still open and still answers.
    EXPECT_TRUE(engine.OnHub());
    EXPECT_EQ(engine.ReadStatus().front(), "Ostatni błąd: 0");
}

}  // namespace

namespace {

// Opens PC2 through the simulator's hub service in SetUp, then sets a hub timeout so long that
// only a closed hub or the user's cancel can end a read.
class HubServiceReads : public ::testing::Test {
protected:
    void SetUp() override {
        settings.WriteString("CurrPort", "BRAK");
        settings.WriteString("CurrPC2Port", "BRAK");
        settings.WriteString("HubSocket", socket);
        engine = std::make_unique<fp::TFS115>(host, settings);
        engine->SelectPort("AXOCommHub PC2", fp::LinkId::Main);
        ASSERT_TRUE(engine->OnHub()) << (host.messages.empty() ? "" : host.messages[0].text);
        // Longer than the test may run: only the event itself can end these reads.
        fp::EngineSettings chosen = engine->Settings();
        chosen.hubTimeout = 600000;
        engine->ApplySettings(chosen);
    }
    fptest::TempDir dir;
    // dir is declared before socket, and socket before sim, so each is built from a member that
    // already exists.
    const std::string socket = dir / "hub.sock";
    fptest::SimProcess sim{{"--no-tcp", "--hub", socket}};
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

// The request is sent while replies are held back, then the simulator is stopped, so the read
// meets a closed hub instead of a timeout.
TEST_F(HubServiceReads, ClosedHubEndsTheReadWithOneMessage) {
    sim.Control("fault noreply 1");
    std::string reply = engine->EndMarker();
    engine->Send("#v", fp::opt::Wrap);
    sim.Stop();
    EXPECT_THROW(engine->Receive(reply, 256), fp::ECommError);
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind with position 0 tests only the start of the text, so the message may carry more after
    // that sentence.
    EXPECT_EQ(host.messages[0].text.rfind("Połączenie z AXOCommHub PC2 zostało zamknięte.", 0), 0u);
    EXPECT_FALSE(engine->OnHub());
    // Until it is opened again, the closed link is told once per click.
    host.Clear();
    EXPECT_THROW(engine->Send("#v", fp::opt::Wrap), fp::ECommError);
    EXPECT_EQ(host.MessageTexts(),
              std::vector<std::string>{"Połączenie z AXOCommHub PC2 jest zamknięte."});
}

TEST_F(HubServiceReads, EscCancelsAHubRead) {
    // The cancel key is seen only through the pump: a read that never pumped would wait.
    sim.Control("fault noreply 1");
    // The cancel key reads as down once three more pumps have passed, for example from pump 13 on
    // if pumps is 10. The queued true confirms the stop question.
    host.cancelAfterPumps = host.pumps + 3;
    host.answers = {true};
    EXPECT_THROW(engine->ReadStatus(), fp::EFS115UserBreak);
    EXPECT_EQ(host.questions,
              std::vector<std::string>{"Czy rzeczywiście chcesz przerwać transmisję?"});
    host.cancelAfterPumps = -1;
    host.Clear();
    // After the break and with the key released, a new status read succeeds, so cancelling leaves
    // the channel usable.
    EXPECT_EQ(engine->ReadStatus().front(), "Ostatni błąd: 0");
}

}  // namespace
