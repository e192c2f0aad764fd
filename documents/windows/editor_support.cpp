/*
 * Helpers the editors share: running user actions, building menu items and the progress row,
 * sending plans and choosing files. A send goes SendDocumentPlan, then SendThrough, then RunPlan
 * on an EnginePlanTarget inside a LongRun, with the engine's output decimal separator set to "."
 * for its duration. SendDocumentPlan also keeps the sent-command log. When a send stopped short
 * after reaching the printer, it closes the document left open and reports its state.
 */
#include "documents/windows/editor_support.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "core/file_bytes.h"
#include "core/regional.h"
#include "core/scope_guard.h"
#include "documents/windows/engine_plan_target.h"
#include "documents/windows/long_run.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "shell/file_dialog_folder.h"
#include "shell/program_title.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpdocs {

void RunUserAction(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
    } catch (const fp::ECommError&) {
        // Its message box has been shown already.
    } catch (const std::exception& e) {
        fpservice::ShowActionError(parent, fpservice::FromEngine(e.what()));
    }
}

QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // run is moved into the slot, and window is the connection's context, so the connection goes
    // away with the window.
    QObject::connect(action, &QAction::triggered, window,
                     [window, run = std::move(run)] { RunUserAction(window, run); });
    return action;
}

QHBoxLayout* AddRunRow(QWidget* window, QBoxLayout* outer, QProgressBar*& bar, QPushButton*& stop) {
    auto* row = new QHBoxLayout;
    bar = new QProgressBar(window);
    bar->setObjectName(QStringLiteral("ProgressBar"));
    bar->setRange(0, 100);
    bar->setValue(0);
    row->addWidget(bar, 1);
    stop = new QPushButton(QStringLiteral("Stop"), window);
    stop->setObjectName(QStringLiteral("StopBT"));
    stop->setEnabled(false);
    row->addWidget(stop);
    outer->addLayout(row);
    return row;
}

namespace {

// As SendWithProgress; `reached` tells whether any command got to the printer, however the
// send ended.
fp::doc::SendOutcome SendThrough(fp::TFS115& engine, const fp::doc::SendPlan& plan, QWidget* parent,
                                 QPushButton* stop, QProgressBar* bar, bool& reached) {
    QElapsedTimer clock;
    clock.start();
    engine.OutputDecimalSeparator = '.';
    // The guard resets the separator to 0 on every exit, including an exception thrown out of
    // RunPlan.
    fp::ScopeGuard reset([&engine] { engine.OutputDecimalSeparator = 0; });
    fp::doc::SendOutcome outcome;
    {
        LongRun run(stop, bar);
        EnginePlanTarget target(engine, parent, &run, static_cast<int>(plan.packets.size()));
        // The guard copies Reached into the caller's flag even when RunPlan throws, so
        // SendDocumentPlan's handlers know whether a document may need closing.
        fp::ScopeGuard tell([&] { reached = target.Reached(); });
        outcome = fp::doc::RunPlan(plan, target);
    }
    // The timing box comes only after a complete send, once the run's scope has closed. It takes
    // the elapsed milliseconds and the regional decimal separator.
    if (outcome == fp::doc::SendOutcome::Done && engine.Settings().measureReceiptPrintTime) {
        const char separator = fp::RegionalSettings::Current().decimalSeparator;
        QMessageBox::information(
            parent, fpservice::ProgramTitle(),
            fpservice::FromEngine(fp::doc::ElapsedMessage(clock.elapsed(), separator)));
    }
    return outcome;
}

// What became of the document: a cancel the user asked for goes without a word.
void TellOpenDocument(QWidget* parent, fp::OpenDocument state, bool userEnded) {
    const std::string text = fp::OpenDocumentMessage(state);
    // For example, after Stop the close may return Cancelled. With userEnded true, nothing is
    // shown.
    if (text.empty() || (userEnded && state == fp::OpenDocument::Cancelled)) return;
    // A cancellation is reported as information; any other state is reported as an error.
    if (state == fp::OpenDocument::Cancelled) {
        QMessageBox::information(parent, fpservice::ProgramTitle(), fpservice::FromEngine(text));
    } else {
        fpservice::ShowActionError(parent, fpservice::FromEngine(text));
    }
}

}  // namespace

fp::doc::SendOutcome SendWithProgress(fp::TFS115& engine, const fp::doc::SendPlan& plan,
                                      QWidget* parent, QPushButton* stop, QProgressBar* bar) {
    bool reached = false;
    // The reached flag is dropped here: a plain send never closes an open document afterwards.
    return SendThrough(engine, plan, parent, stop, bar, reached);
}

void SendDocumentPlan(fp::TFS115& engine, const fp::doc::SendPlan& plan, QWidget* parent,
                      QPushButton* stop, QProgressBar* bar) {
    // The log is cleared and started before sending, and the guard stops it on every exit, so the
    // error dialog lists only this plan's commands.
    engine.Host().ClearSentLog();
    engine.StartSentLog();
    fp::ScopeGuard stopLog([&engine] { engine.StopSentLog(); });
    bool reached = false;
    bool userEnded = false;
    try {
        const fp::doc::SendOutcome outcome = SendThrough(engine, plan, parent, stop, bar, reached);
        if (outcome == fp::doc::SendOutcome::Done) return;
        userEnded = outcome == fp::doc::SendOutcome::UserStopped;
    } catch (const fp::EFS115UserBreak& e) {
        // Esc's message follows the cancel.
        const fp::OpenDocument state =
            reached ? engine.CloseOpenDocument() : fp::OpenDocument::None;
        fpservice::ShowActionError(parent, fpservice::FromEngine(e.what()));
        TellOpenDocument(parent, state, true);
        return;
    } catch (const fp::ECommError&) {
        // Its message box has been shown already.
    } catch (const fp::Error& e) {
        fpservice::ShowActionError(parent, fpservice::FromEngine(e.what()));
    }
    // A failure thrown after the first packet got through still leaves reached true.
    // CloseOpenDocument then runs, and its state is reported with userEnded false.
    if (reached) TellOpenDocument(parent, engine.CloseOpenDocument(), userEnded);
}

QString AskSavePath(QWidget* parent, const QString& windowsFilter, const QString& suffix,
                    const QString& currentName) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(fpservice::QtFileFilter(windowsFilter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(fpservice::FileDialogFolder());
    dialog.selectFile(QFileInfo(currentName).fileName());
    // A cancelled dialog or an empty selection gives an empty path, which SaveDocumentAs treats as
    // no save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    fpservice::RememberChosenFile(path);
    return path;
}

std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string ExistingBytes(const QString& path) {
    // When ReadWholeFile yields nothing, the document is written over empty bytes and holds only
    // its own sections.
    return fp::ReadWholeFile(NativePath(path)).value_or(std::string());
}

}  // namespace fpdocs
