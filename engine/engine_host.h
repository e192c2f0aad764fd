#pragma once

#include <string>
#include <vector>

namespace fp {

enum class MessageKind { Information, Warning, Error };

// How the engine reaches the screen. The Qt shell implements it for the windows; the console
// host serves fpcli; tests use a recording host that answers questions from a script.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    virtual void ShowMessage(MessageKind kind, const std::string& text,
                             const std::string& caption = {}) = 0;
    virtual bool AskYesNo(const std::string& text, const std::string& caption = {}) = 0;

    // The operations dialog's sent, received and time displays; absent ones are ignored.
    virtual bool HasSentView() const { return false; }
    virtual void ShowSent(const std::string& /*printable*/) {}
    virtual bool HasReceivedView() const { return false; }
    virtual void ShowReceived(const std::string& /*printable*/) {}
    virtual bool TimeViewVisible() const { return false; }
    virtual void ShowTime(const std::string& /*text*/) {}

    // The main window's port buttons after a link was opened or closed.
    virtual void PortOpened(const std::string& /*name*/, bool /*hubLink*/, bool /*serial*/) {}
    virtual void PortClosed(const std::string& /*name*/) {}

    virtual void SetProgress(int /*percent*/) {}
    virtual void SetStatusText(const std::string& /*text*/) {}
    virtual void SetBusyCursor(bool /*busy*/) {}

    // The ZE115 error dialog: sent-packet log and received status lines.
    virtual void ClearSentLog() {}
    virtual void AddSentLogLine(const std::string& /*printable*/) {}
    virtual void SetErrorDialogReceived(const std::vector<std::string>& /*lines*/) {}
    virtual void ShowErrorDialog() {}

    // Called while the engine waits: keep the window painted, notice the cancel key.
    virtual void Pump() {}
    virtual bool CancelKeyDown() { return false; }

    virtual std::string ApplicationTitle() const { return "fpservice"; }
};

}  // namespace fp
