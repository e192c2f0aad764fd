#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "links/port_registry.h"
#include "shell/service_program.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QMenuBar;
class QWidget;

namespace shelltest {

// Takes care of modal windows and pop-up menus as they come up: scripted handlers in turn,
// message boxes without one are recorded and closed with their default button.
class ModalScript : public QObject {
public:
    ModalScript();
    // The next modal window or pop-up goes to `handler`, which must close it.
    void Then(std::function<void(QWidget*)> handler);
    // As Then, ahead of every handler already queued.
    void First(std::function<void(QWidget*)> handler);
    // Every window that comes with no handler queued goes here instead of being closed
    // unseen; an empty function restores that.
    void Otherwise(std::function<void(QWidget*)> handler) { otherwise_ = std::move(handler); }
    bool Done() const { return handlers_.empty(); }
    // Runs the event loop until every handler has been used (or a generous limit passes).
    void Finish();

    QStringList messages;    // texts of the message boxes seen, in order
    QStringList unexpected;  // windows nobody expected (closed at once)

private:
    void Poll();

    std::deque<std::function<void(QWidget*)>> handlers_;
    std::function<void(QWidget*)> otherwise_;
    QList<QPointer<QWidget>> seen_;  // handled and still on screen
};

// Clicks a real button (or any widget) with the mouse.
void Click(QWidget* widget);
// The button of a message box with this text.
QAbstractButton* BoxButton(QWidget* box, const QString& text);
// Lets queued events run.
void Settle();
// Picks the item with this text from a combo box as the user does: opens its list with a
// click on the arrow, walks down to the item and presses Return.
void ChooseItem(ModalScript& modals, QComboBox* combo, const QString& text);
// Clicks an action's item in a menu bar, opening the menus on its way.
void ClickMenuItem(ModalScript& modals, QMenuBar* bar, QAction* action);

// The main window against fpsim on COM7, in a folder of its own.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void StartSim(std::vector<std::string> args = {"--tcp", "0"});
    // Starts the program with this settings file (section text without the header).
    void StartProgram(const std::string& configuration, const QString& port = {});
    // Starts the program as the first time: no settings file at all.
    void StartProgramWithoutSettings();
    std::string SettingsPath() const;
    std::string SettingsText() const;
    // Stops the program the way the user does: the main window closes, the settings are saved.
    void StopProgram();

    fpservice::TMainForm& Main() { return program->MainWindow(); }
    fp::TFS115& Engine() { return program->Engine(); }
    QWidget* ToolButton(const char* actionName);
    // Clicks the action's tool bar button, or its menu item when it has no button.
    void ClickAction(const char* actionName);
    QString Hint(const char* actionName);

    fptest::TempDir dir;
    std::unique_ptr<fptest::SimProcess> sim;
    std::unique_ptr<fp::PortRegistry> registry;
    std::unique_ptr<ModalScript> modals;
    std::unique_ptr<fpservice::ServiceProgram> program;
};

}  // namespace shelltest
