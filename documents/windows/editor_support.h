#pragma once

#include <QString>
#include <functional>
#include <string>

#include "documents/model/send_plan.h"

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace fp {
class TFS115;
}

namespace fpdocs {

// Runs a user action of an editor: a failure is shown in the program's error box and the
// window stays usable.
void RunUserAction(QWidget* parent, const std::function<void()>& action);

// A menu item named for tests whose action runs as a user action of the window.
QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     std::function<void()> run);

// The window's last row: the progress of a long run and its Stop button, idle.
QHBoxLayout* AddRunRow(QWidget* window, QBoxLayout* outer, QProgressBar*& bar, QPushButton*& stop);

// Sends a plan with amounts written with ".", the progress shown and Stop (or Esc) heeded;
// "Czas: ..." follows a complete send when the program measures printing time.
fp::doc::SendOutcome SendWithProgress(fp::TFS115& engine, const fp::doc::SendPlan& plan,
                                      QWidget* parent, QPushButton* stop, QProgressBar* bar);

// Sends a document's plan as SendWithProgress does, each command listed in the error dialog.
// However the send ends short of its end (Stop, Esc answered "Tak", a printer error answered
// OK, a failure), a receipt or invoice it may have begun is cancelled once the printer answers
// again, and the user is told what became of it unless it was a cancel they asked for.
// Failures are shown here.
void SendDocumentPlan(fp::TFS115& engine, const fp::doc::SendPlan& plan, QWidget* parent,
                      QPushButton* stop, QProgressBar* bar);

// "Zapisz jako...": the path chosen, or empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& windowsFilter, const QString& suffix,
                    const QString& currentName);

// Sections other than the document's own stay as the file had them: its bytes, or nothing.
std::string ExistingBytes(const QString& path);
std::string NativePath(const QString& path);

}  // namespace fpdocs
