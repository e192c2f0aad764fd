/*
 * Keeps the main window's serial-port controls in step with the engine's main link. ShowPortOpened
 * and ShowPortClosed set the checked state of the open and close actions, rewrite their tool and
 * status tips, and enable or disable the reset action. PopupPortMenu rebuilds the port menu
 * through FillPortMenu each time it is shown. A chosen entry is passed to PortMenuItemClick, which
 * selects that port in the engine. Menu entries are matched to port names by caption, ignoring
 * case, with '&' marks removed.
 */
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "engine/tfs115.h"
#include "links/port_list.h"
#include "shell/main_window.h"

namespace fpservice {

namespace {

// Removes every '&' so that an accelerator mark Qt may add to the text does not spoil a comparison
// with a port name. For example, "CO&M3" gives "COM3".
QString Caption(const QAction* item) {
    QString text = item->text();
    text.remove(QLatin1Char('&'));
    return text;
}

}  // namespace

void TMainForm::ShowPortOpened(const QString& name, bool hubLink, bool serial) {
    QAction* open = Action(QStringLiteral("COMOpen"));
    QAction* close = Action(QStringLiteral("COMClose"));
    open->setChecked(true);
    close->setChecked(false);
    // A hub link is worded as a connection and a serial port as a port, both in the tips shown
    // while the link is open.
    const QString openHint = hubLink ? QStringLiteral("Połączenie z %1 jest otwarte").arg(name)
                                     : QStringLiteral("Port %1 jest otwarty").arg(name);
    const QString closeHint = hubLink ? QStringLiteral("Zamknięcie połączenia z %1").arg(name)
                                      : QStringLiteral("Zamknięcie portu %1").arg(name);
    open->setToolTip(openHint);
    open->setStatusTip(openHint);
    close->setToolTip(closeHint);
    close->setStatusTip(closeHint);
    Action(QStringLiteral("COMReset"))->setEnabled(true);
    // Only a serial port has an entry in the port menu. For other links the menu's check marks are
    // left as they are.
    if (!serial) return;
    for (QAction* item : comMenu_->actions())
        item->setChecked(Caption(item).compare(name, Qt::CaseInsensitive) == 0);
}

void TMainForm::ShowPortClosed(const QString& name) {
    QAction* open = Action(QStringLiteral("COMOpen"));
    QAction* close = Action(QStringLiteral("COMClose"));
    open->setChecked(false);
    close->setChecked(true);
    const QString openHint = QStringLiteral("Otwarcie portu %1").arg(name);
    const QString closeHint = QStringLiteral("Port %1 jest zamknięty").arg(name);
    open->setToolTip(openHint);
    open->setStatusTip(openHint);
    close->setToolTip(closeHint);
    close->setStatusTip(closeHint);
    Action(QStringLiteral("COMReset"))->setEnabled(false);
    // Once the port is closed, no menu entry stays checked.
    for (QAction* item : comMenu_->actions()) item->setChecked(false);
}

void TMainForm::FillPortMenu() {
    // The menu is rebuilt on every popup, so it lists the ports the registry holds at that moment.
    comMenu_->clear();
    // The group makes the entries exclusive, so checking one entry unchecks the others.
    auto* group = new QActionGroup(comMenu_);
    // With no engine, the current name is empty and no listed port compares equal to it.
    const QString current =
        engine_ ? QString::fromStdString(engine_->COMPort().PortName()) : QString();
    for (const std::string& name : fp::SerialPortNames(registry_)) {
        QAction* item = comMenu_->addAction(QString::fromStdString(name));
        item->setCheckable(true);
        item->setData(fp::ComPortNumber(name));  // the tag of the original menu
        item->setChecked(item->text().compare(current, Qt::CaseInsensitive) == 0);
        group->addAction(item);
    }
}

void TMainForm::PopupPortMenu() {
    auto* button = toolBar_->findChild<QToolButton*>(QStringLiteral("SelectPortTB"));
    // Keeps the tool button drawn as pressed while the menu is open. It is released once exec
    // returns.
    button->setDown(true);
    FillPortMenu();
    // Opens the menu 4 pixels below the button's lower edge. exec blocks until the user chooses an
    // entry, or returns null when the menu is dismissed.
    QAction* chosen = comMenu_->exec(button->mapToGlobal(QPoint(0, button->height() + 4)));
    button->setDown(false);
    if (chosen) PortMenuItemClick(chosen);
}

void TMainForm::PortMenuItemClick(QAction* item) {
    // The caption names the port: "COM" + tag would miss every port that is not COMn.
    const std::string name = Caption(item).toStdString();
    // The choice always goes to the main link, by the caption's text.
    RunAction([&] { engine_->SelectPort(name, fp::LinkId::Main); });
}

}  // namespace fpservice
