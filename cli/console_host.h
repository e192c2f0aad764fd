#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/framing.h"
#include "core/traffic_decoder.h"
#include "engine/engine_host.h"

namespace fpcli {

// The engine's screen for a terminal: traffic lines on stdout ("> " sent, "< " received),
// messages on stderr. Questions are answered "no": nothing here can be confirmed.
class ConsoleHost : public fp::EngineHost {
public:
    ConsoleHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    void ShowMessage(fp::MessageKind kind, const std::string& text,
                     const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;

    bool HasSentView() const override { return true; }
    void ShowSent(const std::string& printable) override;
    bool HasReceivedView() const override { return true; }
    void ShowReceived(const std::string& printable) override;

    // The status the error check read, printed when the check finds an error.
    void SetErrorDialogReceived(const std::vector<std::string>& lines) override { status_ = lines; }
    void ShowErrorDialog() override;

    void SetTraffic(bool shown) { showTraffic_ = shown; }
    // The engine knows a device path by a COM name of its own; messages name the path.
    void SetPortAlias(std::string alias, std::string path) {
        alias_ = std::move(alias);
        aliasPath_ = std::move(path);
    }
    // The decoding of each frame under the traffic line (shown even when the lines are not).
    void SetExplain(bool shown, fp::ProtocolKind kind) {
        explain_ = shown;
        kind_ = kind;
    }
    // Wire bytes seen since the last reset, both directions.
    std::size_t WireBytes() const { return wireBytes_; }
    void ResetWireBytes() { wireBytes_ = 0; }
    // Errors and warnings shown so far.
    int Failures() const { return failures_; }
    // A failure reported by the caller itself (an exception it printed).
    void CountFailure() { ++failures_; }

private:
    // The traffic line as a JSON event.
    void Exchange(const char* direction, const std::string& printable,
                  fp::traffic::Direction decoded);

    std::ostream& out_;
    std::ostream& err_;
    bool showTraffic_ = true;
    bool explain_ = false;
    fp::ProtocolKind kind_ = fp::ProtocolKind::Native;
    std::size_t wireBytes_ = 0;
    int failures_ = 0;
    std::string alias_;
    std::string aliasPath_;
    std::vector<std::string> status_;
};

// "\r\n" in engine messages becomes a plain line break on a terminal; every other control
// byte (C0, DEL, the C1 controls of UTF-8) is shown in the printable notation.
std::string TerminalText(const std::string& text);
// The same on one line: a name or a message from a file, where a line break is data too.
std::string OneLine(const std::string& text);

}  // namespace fpcli
