#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "engine/engine_host.h"
#include "shell/input_swallower.h"

namespace fpservice {

class TMainForm;
class TZe115ErrorDlg;

// The engine's screen: message and question boxes, the main window's port buttons, progress
// and status texts, the ZE115 error dialog and the operations dialog's traffic views.
class QtEngineHost : public fp::EngineHost {
public:
    QtEngineHost();
    ~QtEngineHost() override;

    void SetMainWindow(TMainForm* window);
    void SetErrorDialog(TZe115ErrorDlg* dialog);
    // The operations dialog's sent, received and time displays; empty functions mean none.
    struct TrafficViews {
        // `status`: the link's state ("Odbieranie... (Esc-STOP)"), also shown by the main
        // window, which a modal dialog covers.
        std::function<void(const QString&)> sent, received, time, status;
        std::function<bool()> timeVisible;
    };
    void SetTrafficViews(TrafficViews views) { views_ = std::move(views); }

    void ShowMessage(fp::MessageKind kind, const std::string& text,
                     const std::string& caption = {}) override;
    bool AskYesNo(const std::string& text, const std::string& caption = {}) override;

    bool HasSentView() const override { return bool(views_.sent); }
    void ShowSent(const std::string& printable) override;
    bool HasReceivedView() const override { return bool(views_.received); }
    void ShowReceived(const std::string& printable) override;
    bool TimeViewVisible() const override;
    void ShowTime(const std::string& text) override;

    void PortOpened(const std::string& name, bool hubLink, bool serial) override;
    void PortClosed(const std::string& name) override;
    void SetProgress(int percent) override;
    void SetStatusText(const std::string& text) override;
    void SetBusyCursor(bool busy) override;

    void ClearSentLog() override;
    void AddSentLogLine(const std::string& printable) override;
    void SetErrorDialogReceived(const std::vector<std::string>& lines) override;
    void ShowErrorDialog() override;

    void Pump() override;
    bool CancelKeyDown() override;
    std::string ApplicationTitle() const override;

    // True while the engine waits inside Pump: nothing may start another exchange.
    bool Waiting() const { return pumping_; }
    // A user action begins: an Esc pressed before it is no request to cancel it.
    void ResetCancel();
    // The text of the last message box (start-up reports a repeated failure only once).
    const QString& LastMessage() const { return lastMessage_; }

private:
    QWidget* DialogParent() const;

    QPointer<TMainForm> mainWindow_;
    QPointer<TZe115ErrorDlg> errorDialog_;
    TrafficViews views_;
    InputSwallower swallower_;
    bool pumping_ = false;
    bool escPressed_ = false;
    int busyCursors_ = 0;
    QString lastMessage_;
};

// Shows an error of a user action the way the program shows every failure.
void ShowActionError(QWidget* parent, const QString& text);

}  // namespace fpservice
