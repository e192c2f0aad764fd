// The engine's reply reading on a serial line (a pseudo-terminal here): replies up to each
// kind's end mark, kind-3 chunks and counted reads such as a status byte's (the status query
// itself waits the line's full time for a missing byte: engine_replies covers it over the hub
// and TCP). The first byte picks the kind, the second the read; the rest is what the printer
// sends.
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/settings_store.h"
#include "core/unique_fd.h"
#include "engine/engine_host.h"
#include "engine/tfs115.h"
#include "fuzz/fuzz_support.h"
#include "links/port_registry.h"

namespace {

class QuietHost : public fp::EngineHost {
public:
    void ShowMessage(fp::MessageKind, const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

// The printer's end of the line for the whole run.
struct Line {
    fp::UniqueFd master;
    fp::UniqueFd slave;
    std::string path;

    Line() {
        int m = -1, s = -1;
        char name[256] = {};
        if (openpty(&m, &s, name, nullptr, nullptr) != 0) std::abort();
        master.Reset(m);
        slave.Reset(s);
        path = name;
        termios tio{};
        tcgetattr(s, &tio);
        cfmakeraw(&tio);
        tcsetattr(s, TCSANOW, &tio);
    }

    void Send(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t n = ::write(master.Get(), bytes.data(), bytes.size());
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // More than the line holds would block the sender.
    if (size < 2 || size > 2048) return 0;
    static const Line line;
    static fp::PortRegistry registry("/nonexistent/config", "/nonexistent/run");
    registry.SetDeviceScan(false);
    registry.SetOverride("COM7", line.path);
    QuietHost host;
    fp::MemorySettings settings;
    settings.WriteString("CurrPort", "BRAK");
    settings.WriteString("CurrPC2Port", "BRAK");
    fp::TFS115 engine(host, settings, &registry);
    constexpr fp::ProtocolKind kKinds[] = {fp::ProtocolKind::Native, fp::ProtocolKind::Hs,
                                           fp::ProtocolKind::Taxi, fp::ProtocolKind::Channel};
    fp::EngineSettings chosen = engine.Settings();
    chosen.protocolKind = kKinds[data[0] % std::size(kKinds)];
    engine.ApplySettings(chosen);
    fpfuzz::AllowingErrors([&] {
        engine.SelectPort("COM7", fp::LinkId::Main);
        // Nothing of the last input may be read with this one, in either direction.
        tcflush(line.slave.Get(), TCIOFLUSH);
        tcflush(line.master.Get(), TCIOFLUSH);
        const std::string_view sent = fpfuzz::AsText(data + 2, size - 2);
        line.Send(sent);
        std::string reply;
        // Up to the end mark, or a counted read (NUL: no end mark) of one byte or more.
        reply = data[1] & 1 ? std::string(1, '\0') : engine.EndMarker();
        engine.ReceiveWithTimeout(reply, 1 + data[1] / 2 % 64 * 16, 5);
        fpfuzz::Expect(reply.size() <= sent.size(), "no more than the printer sent");
    });
    return 0;
}
