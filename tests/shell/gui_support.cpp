#include "tests/shell/gui_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "engine/tfs115.h"
#include "shell/main_window.h"

namespace shelltest {

ModalScript::ModalScript() {
    QTimer::singleShot(10, this, [this] { Poll(); });
}

void ModalScript::Then(std::function<void(QWidget*)> handler) {
    handlers_.push_back(std::move(handler));
}

void ModalScript::First(std::function<void(QWidget*)> handler) {
    handlers_.push_front(std::move(handler));
}

void ModalScript::Poll() {
    // The next look is due before this one acts: a handler may open a nested modal window.
    QTimer::singleShot(10, this, [this] { Poll(); });
    // A window that was hidden may come back (the port menu does) and counts anew.
    seen_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    QWidget* window = QApplication::activePopupWidget();
    if (!window) window = QApplication::activeModalWidget();
    if (!window || !window->isVisible() || seen_.contains(window)) return;
    seen_ << window;
    QPointer<QWidget> guard(window);
    if (auto* box = qobject_cast<QMessageBox*>(window)) messages << box->text();
    if (!handlers_.empty()) {
        auto handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(window);
    } else if (otherwise_ && !qobject_cast<QMenu*>(window)) {
        otherwise_(window);
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
        QAbstractButton* button = box->defaultButton();
        if (!button) button = box->buttons().value(0);
        Click(button);
    } else {
        unexpected << window->objectName();
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            menu->close();
        } else {
            window->close();
        }
    }
    // Closed at once: the same widget shown again later is a new window.
    if (guard && !guard->isVisible()) seen_.removeAll(guard);
}

void ModalScript::Finish() {
    QElapsedTimer clock;
    clock.start();
    while (!handlers_.empty() && clock.elapsed() < 20000) QTest::qWait(10);
    EXPECT_TRUE(handlers_.empty()) << "a scripted window never came";
}

void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // A check box takes clicks on its box and caption only, not across its whole row.
    const bool box = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    const QPoint at = box ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

QAbstractButton* BoxButton(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        if (caption == text) return button;
    }
    return nullptr;
}

void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void ChooseItem(ModalScript& modals, QComboBox* combo, const QString& text) {
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    // Shared: a list that never opens leaves the handler queued past this call.
    auto chosen = std::make_shared<bool>(false);
    modals.First([index, chosen](QWidget* popup) {
        auto* view = popup->findChild<QAbstractItemView*>();
        ASSERT_NE(view, nullptr);
        // From the top of the list down to the item, then Return, as on the keyboard (a click
        // into a list that has just opened may be taken for the end of a drag).
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        *chosen = true;
    });
    // The arrow opens the list of an editable box too.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    QElapsedTimer clock;
    clock.start();
    while (!*chosen && clock.elapsed() < 10000) QTest::qWait(10);
    ASSERT_TRUE(*chosen) << "the list of " << combo->objectName().toStdString() << " never opened";
    EXPECT_EQ(combo->currentText(), text);
}

namespace {

// The menus from the bar down to the one holding `action`.
bool MenuPath(QMenu* menu, QAction* action, QList<QMenu*>& path) {
    path << menu;
    for (QAction* item : menu->actions()) {
        if (item == action) return true;
        if (item->menu() && MenuPath(item->menu(), action, path)) return true;
    }
    path.removeLast();
    return false;
}

}  // namespace

void ClickMenuItem(ModalScript& modals, QMenuBar* bar, QAction* action) {
    QList<QMenu*> path;
    for (QAction* top : bar->actions()) {
        if (top->menu() && MenuPath(top->menu(), action, path)) break;
    }
    ASSERT_FALSE(path.isEmpty()) << action->objectName().toStdString() << " is in no menu";
    auto clicked = std::make_shared<bool>(false);
    // Handlers go ahead of the caller's: the deepest menu's is queued first, so it ends last.
    for (qsizetype level = path.size() - 1; level >= 0; --level) {
        QAction* next = level + 1 < path.size() ? path[level + 1]->menuAction() : action;
        const bool last = level + 1 == path.size();
        modals.First([next, last, clicked](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            ASSERT_NE(menu, nullptr);
            if (last) *clicked = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        });
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path[0]->menuAction()).center());
    QElapsedTimer clock;
    clock.start();
    while (!*clicked && clock.elapsed() < 10000) QTest::qWait(10);
    ASSERT_TRUE(*clicked) << "the menu of " << action->objectName().toStdString()
                          << " never opened";
}

void ShellTest::SetUp() {
    modals = std::make_unique<ModalScript>();
    registry = std::make_unique<fp::PortRegistry>(dir / "config/Vormena/Talmor",
                                                  std::getenv("XDG_RUNTIME_DIR"));
    registry->SetDeviceScan(false);
}

void ShellTest::TearDown() {
    if (program) StopProgram();
    EXPECT_TRUE(modals->unexpected.isEmpty()) << modals->unexpected.join(", ").toStdString();
    modals.reset();
    if (sim) sim->Stop();
}

void ShellTest::StartSim(std::vector<std::string> args) {
    args.push_back("--register");
    args.push_back("COM7");
    sim = std::make_unique<fptest::SimProcess>(args);
}

std::string ShellTest::SettingsPath() const {
    return dir / "config/Vormena/Talmor/ZE115Dg.Ini";
}

std::string ShellTest::SettingsText() const {
    return fptest::ReadText(SettingsPath());
}

void ShellTest::StartProgram(const std::string& configuration, const QString& port) {
    fptest::WriteText(SettingsPath(), "[Configuration]\r\n" + configuration);
    fpservice::ServiceOptions options;
    options.settingsFile = QString::fromStdString(SettingsPath());
    options.registry = registry.get();
    options.splash = false;
    options.port = port;
    program = std::make_unique<fpservice::ServiceProgram>(options);
    program->Show();
    Settle();
}

void ShellTest::StartProgramWithoutSettings() {
    fpservice::ServiceOptions options;
    options.settingsFile = QString::fromStdString(SettingsPath());
    options.registry = registry.get();
    options.splash = false;
    program = std::make_unique<fpservice::ServiceProgram>(options);
    program->Show();
    Settle();
}

void ShellTest::StopProgram() {
    // "Plik" > "Koniec", as the user ends the program.
    ClickAction("FileExit");
    program.reset();
}

QWidget* ShellTest::ToolButton(const char* actionName) {
    QAction* action = Main().Action(QString::fromLatin1(actionName));
    return Main().ToolBar()->widgetForAction(action);
}

void ShellTest::ClickAction(const char* actionName) {
    if (QWidget* button = ToolButton(actionName)) {
        Click(button);
    } else {
        ClickMenuItem(*modals, Main().menuBar(), Main().Action(QString::fromLatin1(actionName)));
    }
    Settle();
}

QString ShellTest::Hint(const char* actionName) {
    return Main().Action(QString::fromLatin1(actionName))->toolTip();
}

}  // namespace shelltest
