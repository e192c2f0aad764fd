/*
 * Implements the engine's host interface on Qt. Messages and questions become modal boxes parented
 * to whatever window is in front. Port, progress and status events go to the main window, traffic
 * text goes to the optional view callbacks, and log lines go to the error dialog. The window
 * pointers are QPointers that every call checks, so events after a window is gone are dropped.
 * While the engine waits, Pump runs the event loop with an input filter installed and latches Esc
 * presses, which CancelKeyDown later reports once.
 */
#include "shell/qt_engine_host.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

#include "core/scope_guard.h"
#include "shell/error_dialog.h"
#include "shell/main_window.h"
#include "shell/program_title.h"
#include "shell/qt_text.h"

namespace fpservice {

QtEngineHost::QtEngineHost() = default;

QtEngineHost::~QtEngineHost() {
    while (busyCursors_ > 0) SetBusyCursor(false);
}

void QtEngineHost::SetMainWindow(TMainForm* window) {
    mainWindow_ = window;
}

void QtEngineHost::SetErrorDialog(TZe115ErrorDlg* dialog) {
    errorDialog_ = dialog;
}

QWidget* QtEngineHost::DialogParent() const {
    // A box parented to the open modal dialog stays above it; with no window in front the main
    // window is used, which may be null.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainWindow_;
}

std::string QtEngineHost::ApplicationTitle() const {
    return ProgramTitle().toStdString();
}

void ShowActionError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ProgramTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtEngineHost::ShowMessage(fp::MessageKind kind, const std::string& text,
                               const std::string& caption) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = ProgramTitle();
    switch (kind) {
        case fp::MessageKind::Information: break;
        case fp::MessageKind::Warning:
            icon = QMessageBox::Warning;
            title = QStringLiteral("Ostrzeżenie");
            break;
        case fp::MessageKind::Error:
            icon = QMessageBox::Critical;
            title = QStringLiteral("Błąd");
            break;
    }
    if (!caption.empty()) title = FromEngine(caption);
    // Stored before the box runs, so LastMessage already holds it while the box is open.
    lastMessage_ = FromEngine(text);
    // A box shown from inside a wait must take the user's answer, not have it swallowed.
    QMessageBox box(icon, title, lastMessage_, QMessageBox::Ok, DialogParent());
    box.exec();
}

bool QtEngineHost::AskYesNo(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question,
                    caption.empty() ? QStringLiteral("Potwierdzenie") : FromEngine(caption),
                    FromEngine(text), QMessageBox::Yes | QMessageBox::No, DialogParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    // No is the default, so pressing Enter does not confirm.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtEngineHost::ShowSent(const std::string& printable) {
    if (views_.sent) views_.sent(From1250(printable));
}

void QtEngineHost::ShowReceived(const std::string& printable) {
    if (views_.received) views_.received(From1250(printable));
}

bool QtEngineHost::TimeViewVisible() const {
    // Visible only when a time view exists and its visibility callback says so.
    return views_.time && views_.timeVisible && views_.timeVisible();
}

void QtEngineHost::ShowTime(const std::string& text) {
    if (views_.time) views_.time(FromEngine(text));
}

void QtEngineHost::PortOpened(const std::string& name, bool hubLink, bool serial) {
    if (mainWindow_) mainWindow_->ShowPortOpened(FromEngine(name), hubLink, serial);
}

void QtEngineHost::PortClosed(const std::string& name) {
    if (mainWindow_) mainWindow_->ShowPortClosed(FromEngine(name));
}

void QtEngineHost::SetProgress(int percent) {
    if (mainWindow_) mainWindow_->SetProgress(percent);
}

void QtEngineHost::SetStatusText(const std::string& text) {
    if (mainWindow_) mainWindow_->SetStatusText(FromEngine(text));
    if (views_.status) views_.status(FromEngine(text));
}

void QtEngineHost::SetBusyCursor(bool busy) {
    if (busy) {
        ++busyCursors_;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (busyCursors_ > 0) {
        --busyCursors_;
        QApplication::restoreOverrideCursor();
    }
}

void QtEngineHost::ClearSentLog() {
    if (errorDialog_) errorDialog_->ClearSent();
}

void QtEngineHost::AddSentLogLine(const std::string& printable) {
    if (errorDialog_) errorDialog_->AddSent(From1250(printable));
}

void QtEngineHost::SetErrorDialogReceived(const std::vector<std::string>& lines) {
    if (!errorDialog_) return;
    QStringList list;
    for (const std::string& line : lines) list << FromEngine(line);
    errorDialog_->SetReceived(list);
}

void QtEngineHost::ShowErrorDialog() {
    if (errorDialog_) errorDialog_->exec();
}

void QtEngineHost::Pump() {
    // A re-entered Pump, for example from an event handled here, returns at once instead of
    // nesting event loops.
    if (pumping_) return;
    pumping_ = true;
    qApp->installEventFilter(&swallower_);
    // Removes the filter and clears the flag even when an event handler throws.
    fp::ScopeGuard restore([this] {
        qApp->removeEventFilter(&swallower_);
        pumping_ = false;
    });
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (swallower_.TakeEsc()) escPressed_ = true;
}

bool QtEngineHost::CancelKeyDown() {
    // Joins an Esc still held by the swallower with one latched in Pump, then clears the latch, so
    // a single press reports true once.
    if (swallower_.TakeEsc()) escPressed_ = true;
    const bool pressed = escPressed_;
    escPressed_ = false;
    return pressed;
}

void QtEngineHost::ResetCancel() {
    // The result is dropped: any Esc caught so far is discarded.
    swallower_.TakeEsc();
    escPressed_ = false;
}

}  // namespace fpservice
