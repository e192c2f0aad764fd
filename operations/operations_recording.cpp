/*
 * Carries the operations dialog's recorded steps through recording, replay, ".opr" files and step
 * editing for the sequences window. While recording, each write to the sent view goes to the
 * recorder together with the selected node's text, the current tag and the shown page's controls.
 * Play works on a copy of the steps: it asks for their secrets, shortens a TCP link's reply
 * timeout and runs PlaySequence with a clock that pumps Qt events until `playing_` turns false.
 * EditSequenceStep and ChooseInsertedOperation lend the dialog's page or tree to a modal window,
 * and a scope guard puts them back however the window ends. The `playing_`, `replayRunning_`,
 * `choosing_` and recording flags gate the entry points and drive UpdateToolbar.
 */
#include "operations/operations_recording.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/framing.h"
#include "core/scope_guard.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"
#include "operations/operations_dialog.h"
#include "operations/page_controls.h"
#include "operations/pages/control_send_pages.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/player.h"
#include "sequences/model/replay_clocks.h"
#include "sequences/model/step_secrets.h"
#include "sequences/model/tfs115_replay.h"
#include "shell/dialog_buttons.h"
#include "shell/file_dialog_folder.h"
#include "shell/program_title.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// Reply timeout set on a TCP link for the length of a replay; Play's guard puts the link's own
// value back.
constexpr std::uint32_t kReplayTcpTimeout = 250;
constexpr const char* kBusyPlaying = "Trwa odtwarzanie zarejestrowanych operacji.";

// "Rejestrowanie operacji": start afresh or append.
fp::RegistrationMode AskRegistrationMode(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RegistrationModeDlg"));
    dialog.setWindowTitle(QStringLiteral("Rejestrowanie operacji"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QGroupBox(&dialog);
    group->setObjectName(QStringLiteral("ModeRG"));
    auto* column = new QVBoxLayout(group);
    auto* restart = new QRadioButton(QStringLiteral("Rozpocznij rejestrowanie od nowa  "), group);
    restart->setObjectName(QStringLiteral("RestartRB"));
    auto* append = new QRadioButton(QStringLiteral("Dopisz do zarejestrowanych operacji  "), group);
    append->setObjectName(QStringLiteral("AppendRB"));
    append->setChecked(true);
    column->addWidget(restart);
    column->addWidget(append);
    layout->addWidget(group);
    auto* buttons = MakeOkCancelBox(dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return fp::RegistrationMode::Cancel;
    return restart->isChecked() ? fp::RegistrationMode::Restart : fp::RegistrationMode::Append;
}

// The page's own send and read buttons: while a step is edited on the page its
// OK builds the packets, and a read would wait for a reply that nothing asked for.
void ActionButtons(QWidget* parent, QList<QAbstractButton*>& out) {
    // Walks every descendant one level at a time; a widget without a "tag" property reads as 0.
    // Buttons already hidden are left out, so the editor's guard shows again only the buttons it
    // hid itself.
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        const int tag = button ? button->property("tag").toInt() : 0;
        if (button && IsActionButtonTag(tag) && !button->isHidden()) out << button;
        ActionButtons(child, out);
    }
}

// The OK and Cancel box of the two lending windows, centred.
QDialogButtonBox* OkCancel(QDialog& dialog) {
    QDialogButtonBox* buttons = MakeOkCancelBox(dialog);
    buttons->setCenterButtons(true);
    return buttons;
}

}  // namespace

OperationsRecording::OperationsRecording(TOperationsDlg& dialog, fp::TFS115& engine)
    : QObject(&dialog), dialog_(dialog), engine_(engine) {}

// Only the flag and the tool bar; PlayStep and Stop end a replay through the same flag.
void OperationsRecording::BeginPlaying() {
    playing_ = true;
    dialog_.UpdateToolbar();
}

void OperationsRecording::EndPlaying() {
    playing_ = false;
    dialog_.UpdateToolbar();
}

// A throwing step clears `playing_` and shows its error; the false result tells the caller to
// stop.
bool OperationsRecording::PlayStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        EndPlaying();
        ShowActionError(&dialog_, QString::fromUtf8(e.what()));
        return false;
    }
}

void OperationsRecording::SetSteps(fp::Sequence steps) {
    steps_ = std::move(steps);
    dialog_.UpdateToolbar();
}

// Empty when the tree has no current item.
std::string OperationsRecording::NodeText() const {
    const QTreeWidgetItem* item = dialog_.Tree->currentItem();
    return item ? To1250(item->text(0)) : std::string();
}

std::vector<fp::SequenceControl> OperationsRecording::CaptureOperation(int tag) const {
    return CapturePage(dialog_.Page(tag));
}

void OperationsRecording::SentViewChanged() {
    // Frames running quietly write nothing that counts as sent.
    if (!Recording() || TBasicFrame::QuietRunning()) return;
    // Every line of the view followed by CR LF, as the view's text is taken.
    QString text = dialog_.SendSequenceME->toPlainText();
    // For example "A\nB" becomes "A\r\nB\r\n"; an empty view stays empty, with no CR LF added.
    if (!text.isEmpty()) text = text.split(QLatin1Char('\n')).join(QStringLiteral("\r\n")) + "\r\n";
    recorder_.ViewChanged(steps_, To1250(text), dialog_.focusWidget() == dialog_.SendSequenceME,
                          NodeText(), dialog_.CurrentTag(),
                          CapturePage(dialog_.PageControl->currentWidget()),
                          engine_.Settings().characterSet, fp::SteadyMs());
}

// Refused while a replay runs or winds down and while already recording. With no steps there is
// nothing to keep, so the question is skipped and Append is used.
void OperationsRecording::Record() {
    if (playing_ || replayRunning_ || Recording()) return;
    const fp::RegistrationMode mode =
        steps_.empty() ? fp::RegistrationMode::Append : AskRegistrationMode(&dialog_);
    recorder_.Start(steps_, mode, fp::SteadyMs());
    dialog_.UpdateToolbar();
}

void OperationsRecording::Stop() {
    // Clearing `playing_` makes the replay clock report a stop at its next pump; `replayRunning_`
    // stays set until Play unwinds.
    recorder_.Stop();
    playing_ = false;
    dialog_.UpdateToolbar();
}

void OperationsRecording::PlayOnce() {
    Play(1);
}

void OperationsRecording::Repeat() {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(&dialog_, QStringLiteral("Ilość powtórzeń"),
                              QStringLiteral("Ile razy wykonać zarejestrowane operacje?"),
                              QLineEdit::Normal, QStringLiteral("1"), &ok);
    // A cancelled question plays nothing; a count below 1 is ignored by Play.
    if (!ok) return;
    Play(fp::RepeatCountFrom(answer.toStdString()));
}

void OperationsRecording::Play(int count) {
    // Nothing happens for a count below 1, an empty list, a replay still running or winding down,
    // or a recording in progress.
    if (count <= 0 || steps_.empty() || playing_ || replayRunning_ || Recording()) return;
    // Played steps are the dialog's own copy: an edit meanwhile cannot pull them away.
    fp::Sequence steps = steps_;
    try {
        // Declining the secrets leaves every flag untouched, since nothing has been set yet.
        if (!fp::AskStepSecrets(steps, *this)) return;
    } catch (const std::exception& e) {
        ShowActionError(&dialog_, FromEngine(e.what()));
        return;
    }
    dialog_.Host().ResetCancel();
    replayRunning_ = true;
    BeginPlaying();
    // Whatever ends the replay (its end, Stop, a failure), the tool bar, the tree and the
    // link's read time-out come back.
    std::optional<std::uint32_t> savedTimeout;
    // `savedTimeout` is declared before the guard, so it is still alive when the guard runs, and
    // it is read by reference, so a value stored after the guard was made is restored too.
    fp::ScopeGuard restore([&] {
        if (savedTimeout) engine_.SetReplyTimeout(*savedTimeout);
        replayRunning_ = false;
        EndPlaying();
    });
    if (engine_.IsTcp()) {
        savedTimeout = engine_.ReplyTimeout();
        engine_.SetReplyTimeout(kReplayTcpTimeout);
    }
    // Qt events are processed between waits, so the Stop button stays live; `playing_` goes false
    // through Stop or a failing PlayStep.
    fp::PumpingReplayClock clock([] { QCoreApplication::processEvents(); },
                                 [this] { return !playing_; });
    fp::Tfs115ReplayEngine replay(engine_);
    fp::ReplayOptions options;
    options.rounds = count;
    options.readStatusOnRefusal = false;
    options.errorMode = std::nullopt;
    options.finalEnq = true;
    // Only the notifications page uses the second link.
    options.onSecondLink = [](std::int32_t operation) {
        return operation == fp::ops::kNotificationsPage;
    };
    std::size_t done = 0;
    // Counts steps over every round, for the cut-short message.
    options.onStep = [&done](const fp::StepReport&) { ++done; };
    // The time of an earlier replay is no answer for this one.
    dialog_.TimePanel->hide();
    dialog_.TimePanel->setText(QStringLiteral("Czas wykonania: ..."));
    // For example 3 steps played 2 times and broken after the 4th step give "po 4 z 6 krokach".
    const auto cutShort = [&] {
        dialog_.TimePanel->setText(QStringLiteral("Odtwarzanie przerwane po %1 z %2 krokach")
                                       .arg(done)
                                       .arg(steps.size() * static_cast<std::size_t>(count)));
        dialog_.TimePanel->show();
    };
    try {
        const fp::ReplayResult result = fp::PlaySequence(steps, replay, clock, options);
        // A silent printer gets both the count and an error box; a stopped replay shows nothing
        // and leaves the panel hidden.
        if (result.silent) {
            cutShort();
            ShowActionError(&dialog_, FromEngine(fp::kPrinterSilentMessage));
        } else if (!result.stopped) {
            dialog_.TimePanel->setText(QString::fromStdString(fp::ExecutionTimeText(result.ms)));
            dialog_.TimePanel->show();
        }
    } catch (const fp::ECommError&) {
        // Already shown to the user.
        cutShort();
    } catch (const std::exception& e) {
        cutShort();
        ShowActionError(&dialog_, FromEngine(e.what()));
    }
}

void OperationsRecording::ShowOperations() {
    // Does nothing without a sequences window, during a replay or while recording. The window
    // edits a copy, so Cancel leaves the steps as they were.
    if (!sequencesWindow_ || playing_ || Recording()) return;
    fp::Sequence copy = steps_;
    if (sequencesWindow_(copy, true)) steps_ = std::move(copy);
    dialog_.UpdateToolbar();
}

void OperationsRecording::LoadOperations(const QString& path) {
    // On failure the exception goes up to the caller; the tool bar is then refreshed only by
    // LoadOperationsFromFile's handler.
    fp::LoadOperationsFile(path.toStdString(), steps_);
    dialog_.UpdateToolbar();
}

void OperationsRecording::SaveOperations(const QString& path) {
    fp::SaveOperationsFile(path.toStdString(), steps_);
}

void OperationsRecording::LoadOperationsFromFile() {
    const QString path = QFileDialog::getOpenFileName(
        &dialog_, QStringLiteral("Z jakiego pliku odczytać listę operacji sterujących?"),
        FileDialogFolder(), QtFileFilter(QString::fromUtf8(fp::kOperationsFileFilter)));
    if (path.isEmpty()) return;
    // The folder is remembered before loading, so it is kept even when the file cannot be read.
    RememberChosenFile(path);
    try {
        LoadOperations(path);
    } catch (const std::exception& e) {
        ShowActionError(&dialog_, FromEngine(e.what()));
        dialog_.UpdateToolbar();
        return;
    }
    // A loaded list is shown at once for checking.
    ShowOperations();
}

void OperationsRecording::SaveOperationsToFile() {
    // With a sequences window the list is reviewed first, and Cancel there ends the save before
    // any file is chosen.
    if (sequencesWindow_) {
        fp::Sequence copy = steps_;
        if (!sequencesWindow_(copy, true)) return;
        steps_ = std::move(copy);
        dialog_.UpdateToolbar();
    }
    QString path = QFileDialog::getSaveFileName(
        &dialog_, QStringLiteral("Do jakiego pliku zapisać listę operacji sterujących?"),
        FileDialogFolder(), QtFileFilter(QString::fromUtf8(fp::kOperationsFileFilter)));
    if (path.isEmpty()) return;
    // "kroki" becomes "kroki.opr"; a name that already has a suffix, such as "kroki.txt", keeps
    // it.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".opr");
    RememberChosenFile(path);
    try {
        SaveOperations(path);
    } catch (const std::exception& e) {
        ShowActionError(&dialog_, FromEngine(e.what()));
    }
    dialog_.UpdateToolbar();
}

std::optional<fp::Sequence> OperationsRecording::EditSequenceStep(const fp::Step& step) {
    // The pages and the engine belong to the replay until it ends.
    if (playing_) throw fp::Error(kBusyPlaying);
    QWidget* page = dialog_.Page(step.operation);
    PacketSource* source = dialog_.Pages().Source(step.operation);
    // Both the page and its packet source are needed: the page holds the controls, the source
    // builds the packets.
    if (!page || !source)
        throw fp::Error("Operacji " + std::to_string(step.operation) +
                        " nie można edytować w tej wersji programu.");
    // The page's controls take the step's recorded values before the page is shown.
    RestorePage(page, step.operation, step.controls);

    // The shown page and the edited page's index are kept so the guard can put both back.
    QWidget* shown = dialog_.PageControl->currentWidget();
    const int index = dialog_.PageControl->indexOf(page);
    QList<QAbstractButton*> actions;
    ActionButtons(page, actions);
    // Nothing of an earlier exchange may pass for this step's packet, and nothing is sent.
    engine_.PendingPacket.clear();
    engine_.SuppressTransmit = true;
    QDialog dialog(&dialog_);
    dialog.setObjectName(QStringLiteral("EditSequenceDlg"));
    dialog.setWindowTitle(QStringLiteral("Edycja sekwencji sterującej"));
    // The window is declared before the guard, so the guard runs first and moves the page back to
    // the page stack before the window's destructor deletes its own children.
    fp::ScopeGuard giveBack([&] {
        engine_.SuppressTransmit = false;
        engine_.PendingPacket.clear();
        for (QAbstractButton* button : actions) button->show();
        dialog_.PageControl->insertWidget(index, page);
        dialog_.PageControl->setCurrentWidget(shown);
    });
    auto* layout = new QVBoxLayout(&dialog);
    dialog_.PageControl->removeWidget(page);
    page->setParent(&dialog);
    layout->addWidget(page, 1);
    page->show();
    for (QAbstractButton* button : actions) button->hide();
    QDialogButtonBox* buttons = OkCancel(dialog);
    layout->addWidget(buttons);
    // Sized like the page area the page came from.
    dialog.resize(dialog_.PageControl->size());

    fp::ops::OutgoingPackets packets;
    // Packets are built with a collecting engine in Mazovia. ReplyNeeded means the plan needs a
    // printer reply, and the packets collected up to that point are kept. Any other error is shown
    // and the window stays open for a correction.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        fp::ops::CollectingEngine collector(fp::PrinterCharset::Mazovia);
        try {
            packets = source->PlanPackets(collector);
        } catch (const fp::ops::ReplyNeeded&) {
            packets = collector.TakePackets();
        } catch (const std::exception& e) {
            ShowActionError(&dialog, FromEngine(e.what()));
            return;
        }
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    std::vector<std::string> frames;
    // Each packet is framed for the native protocol; StepsFromPackets makes one step per frame
    // with the page's controls as they were edited.
    for (const fp::ops::OutgoingPacket& packet : packets)
        frames.push_back(fp::FrameForSend(packet.body, packet.options, fp::ProtocolKind::Native));
    return fp::StepsFromPackets(step, frames, CapturePage(page));
}

std::optional<int> OperationsRecording::ChooseInsertedOperation() {
    // Refused while playing, like step editing.
    if (playing_) throw fp::Error(kBusyPlaying);
    QDialog dialog(&dialog_);
    dialog.setObjectName(QStringLiteral("ChooseOperationDlg"));
    dialog.setWindowTitle(QStringLiteral("Wybór wstawianej operacji"));
    const QList<int> sizes = dialog_.Splitter()->sizes();
    QTreeWidgetItem* current = dialog_.Tree->currentItem();
    // The tool bar is refreshed while the tree is lent, because `choosing_` counts in
    // UpdateToolbar.
    choosing_ = true;
    dialog_.UpdateToolbar();
    bool chosen = false;
    // As in the step editor, the window is declared before the guard, so the tree widget goes back
    // into the splitter at index 0, with its old sizes, before the window is destroyed.
    fp::ScopeGuard giveBack([&] {
        choosing_ = false;
        dialog_.Splitter()->insertWidget(0, dialog_.TreePageControlPC);
        dialog_.Splitter()->setSizes(sizes);
        dialog_.TreePageControlPC->show();
        dialog_.UpdateToolbar();
        // The chosen node stays selected: the new step takes its text.
        if (!chosen && current) dialog_.Tree->setCurrentItem(current);
        // The page is brought in line with whichever node is now current.
        dialog_.TreeChange();
    });
    auto* layout = new QVBoxLayout(&dialog);
    dialog_.TreePageControlPC->setParent(&dialog);
    layout->addWidget(dialog_.TreePageControlPC, 1);
    dialog_.TreePageControlPC->show();
    QDialogButtonBox* buttons = OkCancel(dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // At least 300 by 400, even when the lent widget is smaller.
    dialog.resize(dialog_.TreePageControlPC->size().expandedTo(QSize(300, 400)));
    // A node numbered below 1, such as a group, is refused with a message and the window opens
    // again.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const int number = TOperationsDlg::NodeNumber(dialog_.Tree->currentItem());
        if (number >= 1) {
            chosen = true;
            return number;
        }
        QMessageBox::information(&dialog, ProgramTitle(),
                                 QStringLiteral("To nie jest operacja sterująca!"));
    }
}

}  // namespace fpservice
