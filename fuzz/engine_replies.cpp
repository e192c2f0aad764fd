// The engine's reads against a printer that answers anything: every decoder (clock, version,
// status, tax rates, totalizers, cash, last document, fiscal memory info, error report, last
// error code, status byte) over a hub channel, in every protocol kind, so the hub read, the
// kind-3 chunks and the HS acknowledge are read from the same bytes, or over loopback TCP.
// The first byte picks the kind and the link, the second the reads; the rest is the printer's
// answers, one per request, cut at NUL bytes.
#include <deque>
#include <functional>
#include <memory>
#include <thread>

#include "core/settings_store.h"
#include "engine/engine_host.h"
#include "engine/tfs115.h"
#include "fuzz/fake_printer.h"
#include "fuzz/fuzz_support.h"
#include "links/hub_client.h"
#include "links/port_registry.h"

namespace {

// The answers not yet given, shared by the channels of one run.
using Answers = std::deque<std::string_view>;

class ScriptedChannel : public fp::HubChannel {
public:
    explicit ScriptedChannel(Answers& answers) : answers_(answers) {}
    void WriteString(std::string_view) override {
        pending_ = answers_.empty() ? std::string_view() : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
    }
    // An exhausted answer closes the channel: the read ends at once instead of waiting.
    bool ReadByte(char& out) override {
        if (pending_.empty()) throw fp::HubChannelClosed("end of the answer");
        out = pending_.front();
        pending_.remove_prefix(1);
        return true;
    }
    void Reset() override { pending_ = {}; }

private:
    Answers& answers_;
    std::string_view pending_;
};

class ScriptedHub : public fp::HubClient {
public:
    explicit ScriptedHub(Answers& answers) : answers_(answers) {}
    std::unique_ptr<fp::HubChannel> Connect(int, const std::string&, bool,
                                            const std::string&) override {
        return std::make_unique<ScriptedChannel>(answers_);
    }
    void Disconnect(std::unique_ptr<fp::HubChannel>) override {}

private:
    Answers& answers_;
};

class QuietHost : public fp::EngineHost {
public:
    void ShowMessage(fp::MessageKind, const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::vector<std::string_view> pieces = fpfuzz::Pieces(fpfuzz::AsText(data + 2, size - 2));
    using fp::StatusForm;
    const std::function<void(fp::TFS115&)> reads[] = {
        [](fp::TFS115& e) { e.ReadClock(); },
        [](fp::TFS115& e) { e.ReadVersion(true); },
        [](fp::TFS115& e) { e.ReadVersion(false); },
        [](fp::TFS115& e) { e.ReadStatus({.form = StatusForm::U, .macedonian = true}); },
        [](fp::TFS115& e) { e.ReadActiveRates(true, false); },
        [](fp::TFS115& e) { e.ReadActiveRates(false, true); },
        [](fp::TFS115& e) { e.ReadTotalizers(false, false); },
        [](fp::TFS115& e) { e.ReadTotalizers(true, false); },
        [](fp::TFS115& e) { e.ReadCashInDrawer(); },
        [](fp::TFS115& e) { e.ReadLastDocument(); },
        [](fp::TFS115& e) { e.ReadFiscalMemoryInfo(); },
        [](fp::TFS115& e) { e.ReadErrorReport(); },
        [](fp::TFS115& e) { e.ReadLastErrorCode(); },
        [](fp::TFS115& e) { e.QueryStatusByte(0x05); },
        [](fp::TFS115& e) { e.QueryStatusByte(0x10); },
        // The outcome of an exchange in the modes whose reads differ, and what follows a
        // failed one.
        [](fp::TFS115& e) { e.Exchange("#c", fp::opt::Wrap, fp::CommandKind::OwnReply); },
        [](fp::TFS115& e) { e.Exchange("#v", fp::opt::Wrap, fp::CommandKind::MaybeReply); },
        [](fp::TFS115& e) {
            e.SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
            e.Exchange("#c", fp::opt::Wrap, fp::CommandKind::OwnReply);
        },
        [](fp::TFS115& e) {
            e.SetErrorHandlingMode(fp::ErrorHandlingMode::DleEnq);
            e.Exchange("1$d", fp::opt::ChecksumAndWrap, fp::CommandKind::NoReply);
        },
        [](fp::TFS115& e) { e.CloseOpenDocument(); },
        [](fp::TFS115& e) { e.ExplainSilence("#c"); },
    };
    // No serial port is looked for: a closed channel makes the engine try its COM port again.
    static fp::PortRegistry registry("/nonexistent/config", "/nonexistent/run");
    registry.SetDeviceScan(false);
    QuietHost host;
    // Fresh for each run: choosing the hub port is remembered in them.
    fp::MemorySettings settings;
    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    Answers answers(pieces.begin(), pieces.end());
    const bool tcp = (data[0] & 4) != 0;
    static const fpfuzz::FakePrinter printer;
    if (tcp) {
        settings.WriteString("IP", "127.0.0.1");
        settings.WriteInteger("TCPPort", printer.Port());
    }
    fp::TFS115 engine(host, settings, &registry);
    constexpr fp::ProtocolKind kKinds[] = {fp::ProtocolKind::Native, fp::ProtocolKind::Hs,
                                           fp::ProtocolKind::Taxi, fp::ProtocolKind::Channel};
    fp::EngineSettings chosen = engine.Settings();
    chosen.protocolKind = kKinds[data[0] % std::size(kKinds)];
    chosen.tcpReadTimeout = 20;
    engine.ApplySettings(chosen);
    engine.SetHubClient(std::make_unique<ScriptedHub>(answers));
    // Each read opens its link again; over TCP that is a new connection.
    std::thread server;
    if (tcp) server = std::thread([&] { printer.Serve(answers, 2); });
    // Two reads in a row, so that what one leaves behind meets the next.
    for (std::uint8_t pick : {data[1], static_cast<std::uint8_t>(data[1] >> 4)}) {
        fpfuzz::AllowingErrors([&] {
            engine.SelectPort(tcp ? "TCP/IP" : "AXOCOMMHUB PC2", fp::LinkId::Main);
            reads[pick % std::size(reads)](engine);
        });
    }
    engine.SelectPort("BRAK", fp::LinkId::Main);
    if (server.joinable()) server.join();
    return 0;
}
