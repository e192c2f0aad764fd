/*
 * Reads the printer's own log of one port record by record, shows it, keeps it in ".log" files and
 * sends it back to the printer. `Execute` fills `log_` through the request and reply calls,
 * `LoadFrom` fills it from a file and `SaveTo` writes it; each change reaches `Data` through
 * `ShowLog`. `Play` sends a plan built from `log_`, waiting in a nested event loop between steps
 * so the Stop button can set `stop_`, while `SetPlaying` turns the other buttons off. The chosen
 * port and play options persist through the settings file.
 */
#include "operations/frames/online/transmission_log_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/online/confirm_box.h"
#include "operations/frames/status/memo_frame.h"
#include "shell/file_dialogs.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

namespace {

// The filter for the file dialogs, built once from the model's UTF-8 filter text.
const QString kLogFilter = QString::fromUtf8(online::kLogFileFilter);
// Ports offered as COM1 to COM8; the item index, one less than the COM number, is the port used in
// requests, so COM3 is 2.
constexpr int kPorts = 8;

// The file's text, or nothing after a message.
std::optional<std::string> ReadLogFile(QWidget* parent, const QString& path) {
    // errno is cleared before the read and copied right after the failure, before the message
    // calls can change it, so the reason shown belongs to this read; a file above
    // `kMaxLogFileBytes` also fails here.
    errno = 0;
    const auto text = fp::ReadWholeFile(path.toStdString(), online::kMaxLogFileBytes);
    if (text) return text;
    const int error = errno;
    ShowActionError(
        parent, QStringLiteral("Nie można odczytać pliku %1: %2")
                    .arg(path, FromEngine(fp::ReadFailureReason(error, online::kMaxLogFileBytes))));
    return std::nullopt;
}

}  // namespace

TTransmissionLogFrame::TTransmissionLogFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    FrameForm form(this);
    QStringList ports;
    for (int i = 1; i <= kPorts; ++i) ports << QStringLiteral("COM%1").arg(i);
    LoggedPort = form.Combo("LoggedPort", QStringLiteral("Port"), ports);
    UsePC2 = form.Check("UsePC2", QStringLiteral("Odczyt po PC2"));
    PlaySentOnly = form.Check("PlaySentOnly", QStringLiteral("Tylko zapis"));
    PlayWithoutDelays = form.Check("PlayWithoutDelays", QStringLiteral("Pomiń odstępy czasowe"));
    Body()->addLayout(form.Layout());
    Data = AddMemo(this, QStringLiteral("Data"));
    Body()->addWidget(Data, 1);
    // Inserts each button at position `at` of the button row, so the five land in order after
    // whatever sits at position 0.
    auto button = [this](const char* name, const QString& caption, int at) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        Buttons()->insertWidget(at, b);
        return b;
    };
    ButtonSave = button("ButtonSave", QStringLiteral("Zapisz"), 1);
    ButtonLoad = button("ButtonLoad", QStringLiteral("Wczytaj"), 2);
    ButtonDelete = button("ButtonDelete", QStringLiteral("Usuń"), 3);
    ButtonPlay = button("ButtonPlay", QStringLiteral("Odtwórz"), 4);
    ButtonStop = button("ButtonStop", QStringLiteral("Stop"), 5);
    // Stop stays off until `SetPlaying(true)`.
    ButtonStop->setEnabled(false);
    connect(ButtonSave, &QPushButton::clicked, this, [this] {
        const QString path = AskSaveFile(this, QStringLiteral("Zapisz log"), kLogFilter);
        if (!path.isEmpty()) SaveTo(path);
    });
    connect(ButtonLoad, &QPushButton::clicked, this, [this] {
        const QString path = AskOpenFile(this, QStringLiteral("Wczytaj log"), kLogFilter);
        if (!path.isEmpty()) LoadFrom(path);
    });
    connect(ButtonDelete, &QPushButton::clicked, this, [this] {
        // Deleting only empties the log in memory; files are left as they are.
        log_.clear();
        ShowLog();
    });
    connect(ButtonPlay, &QPushButton::clicked, this, [this] { Play(); });
    connect(ButtonStop, &QPushButton::clicked, this, [this] { stop_ = true; });
}

void TTransmissionLogFrame::ShowLog() {
    // The log text is converted from code page 1250 and its CRLF line ends become LF for the text
    // edit.
    Data->setPlainText(
        From1250(online::DisplayLog(log_)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TTransmissionLogFrame::Execute() {
    // PC2 is port 1 and PC1 port 0 for this exchange.
    SetPort(UsePC2->isChecked() ? 1 : 0);
    BeginExchange();
    const int port = LoggedPort->currentIndex();
    online::Log read;
    for (int i = 0; i < online::kMaxLogRecords; ++i) {
        // Only the first request carries the first flag (i == 0); each reply is decoded against
        // the same logged port.
        SendRequest(online::LogRequest(i == 0, port));
        const std::string reply = ReadPacket();
        // A reply that cannot be decoded throws before `log_` is touched, so the earlier log stays
        // shown.
        const auto record = online::DecodeLogReply(reply, port);
        if (!record) throw fp::Error("Odpowiedź drukarki na odczyt logu ma nieprawidłową postać.");
        // A record may come without an item and still announce more, so the log can hold fewer
        // items than there were replies.
        if (record->item) read.push_back(*record->item);
        if (!record->more) {
            // Records gather in `read` and replace `log_` only when the printer reports the end,
            // or when the record cap is reached.
            log_ = std::move(read);
            return ShowLog();
        }
    }
    // After `kMaxLogRecords` replies that all announced more, the part read is kept and shown, and
    // then the error reports the missing end.
    log_ = std::move(read);
    ShowLog();
    throw fp::Error("Odczyt logu przerwany: drukarka nie zgłosiła końca.");
}

bool TTransmissionLogFrame::SaveTo(const QString& path) {
    return RunAction([&] { online::SaveLogFile(path.toStdString(), log_); });
}

bool TTransmissionLogFrame::LoadFrom(const QString& path) {
    // `loaded` turns true only on the last step, so a read error, a cancelled choice or an empty
    // file all return false.
    bool loaded = false;
    RunAction([&] {
        const auto text = ReadLogFile(this, path);
        if (!text) return;
        fp::IniFile file;
        file.Parse(*text);
        const std::vector<std::string> sections = online::LogSections(file);
        if (sections.empty()) throw fp::Error("Plik logu jest pusty");
        std::string section = sections.front();
        // A file with one log loads it without asking; with several, the first one is preselected
        // in the list.
        if (sections.size() > 1) {
            bool ok = false;
            const QString chosen =
                QInputDialog::getItem(this, QStringLiteral("Wybierz log"), QStringLiteral("Log"),
                                      List1250(sections), 0, false, &ok);
            if (!ok) return;
            // The chosen name goes back to code page 1250 to match the section name in the file.
            section = To1250(chosen);
        }
        log_ = online::ReadLog(file, section);
        ShowLog();
        loaded = true;
    });
    return loaded;
}

void TTransmissionLogFrame::SetPlaying(bool playing) {
    playing_ = playing;
    // `ButtonRead` comes from the base frame; all these stay off while playing, so no other
    // exchange or change of the log runs between steps.
    for (QPushButton* b : {ButtonRead, ButtonSave, ButtonLoad, ButtonDelete, ButtonPlay})
        b->setEnabled(!playing);
    ButtonStop->setEnabled(playing);
}

bool TTransmissionLogFrame::Play() {
    // Returns at once when already playing, since the pauses run a nested event loop in which
    // another click could arrive.
    if (playing_) return false;
    bool sent = false;
    RunAction([&] {
        if (log_.empty()) throw fp::Error("Log jest pusty");
        const auto plan =
            online::PlayPlan(log_, PlaySentOnly->isChecked(), PlayWithoutDelays->isChecked());
        const std::string port = UsePC2->isChecked() ? "PC2" : "PC1";
        // Declining leaves the buttons and `stop_` untouched and returns false.
        if (!Confirm(this, FromEngine(online::PlaySummary(plan, port)))) return;
        auto& engine = Engine();
        // `stop_` is reset before each play, so an earlier Stop does not end this one.
        stop_ = false;
        SetPlaying(true);
        // The destructor turns the buttons back on whenever the lambda exits: the plan ends, Stop
        // breaks the loop, or `engine.Send` throws.
        struct Done {
            TTransmissionLogFrame* frame;
            ~Done() { frame->SetPlaying(false); }
        } done{this};
        for (const online::PlayStep& step : plan) {
            if (step.pauseMs > 0) {
                // A local event loop, quit by a single-shot timer, waits `pauseMs` while still
                // handling clicks, Stop among them.
                QEventLoop wait;
                QTimer::singleShot(step.pauseMs, &wait, &QEventLoop::quit);
                wait.exec();
            }
            // Checked after the pause, so a Stop during a wait keeps the next step from being
            // sent.
            if (stop_) break;
            // The same port mapping as `Execute`: 1 for PC2, 0 for PC1.
            engine.Send(step.bytes, 0, UsePC2->isChecked() ? 1 : 0);
            sent = true;
        }
    });
    return sent;
}

void TTransmissionLogFrame::SaveSettings(fp::IniFile& settings) {
    const std::string section = SettingsSection();
    settings.WriteInteger(section, "LoggedPortItemIndex", LoggedPort->currentIndex());
    settings.WriteBool(section, "UsePC2", UsePC2->isChecked());
    settings.WriteBool(section, "PlaySentOnly", PlaySentOnly->isChecked());
    settings.WriteBool(section, "PlayWithoutDelays", PlayWithoutDelays->isChecked());
}

void TTransmissionLogFrame::LoadSettings(fp::IniFile& settings) {
    const std::string section = SettingsSection();
    const long port = settings.ReadInteger(section, "LoggedPortItemIndex", 0);
    // A stored index outside the combo's items is ignored and the current port stays.
    if (port >= 0 && port < LoggedPort->count()) LoggedPort->setCurrentIndex(int(port));
    UsePC2->setChecked(settings.ReadBool(section, "UsePC2", false));
    PlaySentOnly->setChecked(settings.ReadBool(section, "PlaySentOnly", false));
    PlayWithoutDelays->setChecked(settings.ReadBool(section, "PlayWithoutDelays", false));
}

}  // namespace fpservice
