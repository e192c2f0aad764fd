#include "tests/shell/gui_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>

#include "shell/main_window.h"
#include "engine/tfs115.h"

namespace shelltest {

ModalScript::ModalScript() {
    QTimer::singleShot(10, this, [this] { Poll(); });
}

void ModalScript::Then(std::function<void(QWidget*)> handler) {
    handlers_.push_back(std::move(handler));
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

void ShellTest::StartProgram(const std::string& configuration) {
    fptest::WriteText(SettingsPath(), "[Configuration]\r\n" + configuration);
    fpservice::ServiceOptions options;
    options.settingsFile = QString::fromStdString(SettingsPath());
    options.registry = registry.get();
    options.splash = false;
    program = std::make_unique<fpservice::ServiceProgram>(options);
    program->Show();
    Settle();
}

void ShellTest::StopProgram() {
    Click(ToolButton("FileExit"));
    program.reset();
}

QWidget* ShellTest::ToolButton(const char* actionName) {
    QAction* action = Main().Action(QString::fromLatin1(actionName));
    if (QWidget* button = Main().ToolBar()->widgetForAction(action)) return button;
    // Not on the tool bar: trigger it through a throw-away button of its own.
    auto* proxy = new QToolButton(&Main());
    proxy->setDefaultAction(action);
    return proxy;
}

void ShellTest::ClickAction(const char* actionName) {
    Click(ToolButton(actionName));
    Settle();
}

QString ShellTest::Hint(const char* actionName) {
    return Main().Action(QString::fromLatin1(actionName))->toolTip();
}

}  // namespace shelltest
