/*
 * Wires each named action of the main window to its handler, and holds those handlers. They cover
 * new, open, save and send of documents, direct printer commands run on the engine, port and
 * window commands, the context-help mode and the hidden triple beep. Printer work goes through
 * RunAction, which needs an engine, clears any earlier cancel request and turns failures into
 * messages. Help mode grabs the mouse on the help button, so the next press comes back through
 * eventFilter, which picks a topic from the widget under the pointer.
 */
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "shell/about_dialog.h"
#include "shell/doc_types_dialog.h"
#include "shell/file_dialogs.h"
#include "shell/help_browser.h"
#include "shell/main_window.h"
#include "shell/options_dialog.h"
#include "shell/printer_actions.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// The visible widget under a screen point, top-most window first.
QWidget* WidgetAt(const QPoint& globalPos) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = *it;
        if (!window->isVisible() || !window->frameGeometry().contains(globalPos)) continue;
        // The first visible window whose frame holds the point is used. When no child is under the
        // point, as on the window's frame, the window itself is returned.
        QWidget* child = window->childAt(window->mapFromGlobal(globalPos));
        return child ? child : window;
    }
    return nullptr;
}

int HelpContextOf(QWidget* widget) {
    // Walks from the widget up through its parents to the first non-zero helpContext. A widget
    // without the property reads as 0, and a null widget gives 0.
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property("helpContext").toInt();
        if (context != 0) return context;
    }
    return 0;
}

// Descriptions and patterns alternate, separated by "|"; the string goes to AskOpenFile as it
// stands.
constexpr const char* kDocumentFilesFilter =
    "Dokumenty (*.par *.apt *.fv)|*.par;*.apt;*.fv|Pliki paragonów (*.par)|*.par|"
    "Pliki paragonów aptecznych (*.apt)|*.apt|Pliki faktur (*.fv)|*.fv|"
    "Wszystkie pliki (*.*)|*.*";

// 0 for an extension of no document.
int DocumentTypeOfFile(const QString& path) {
    // The suffix is lower-cased first, so "A.PAR" is a receipt just like "a.par".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("par")) return kReceipt;
    if (extension == QLatin1String("apt")) return kPharmacyReceipt;
    if (extension == QLatin1String("fv")) return kInvoice;
    return 0;
}

}  // namespace

void TMainForm::SetOptionsDialog(TOptionsDlg* dialog) {
    options_ = dialog;
}

void TMainForm::SetDocTypesDialog(TDocTypesDlg* dialog) {
    docTypes_ = dialog;
}

void TMainForm::RunAction(const std::function<void()>& action) {
    // Without an engine nothing runs, not even a document save or load.
    if (!engine_) return;
    // A cancel request left over from an earlier exchange must not stop this one.
    host_.ResetCancel();
    try {
        action();
    } catch (const fp::ECommError&) {
        // Its message box has been shown already.
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TMainForm::ConnectActions() {
    // The handler is moved into the slot, and the window is the connection's context, so the slot
    // goes with the window.
    auto on = [this](const char* name, std::function<void()> handler) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this,
                [handler = std::move(handler)] { handler(); });
    };
    auto engineAction = [this, on](const char* name, std::function<void(fp::TFS115&)> run) {
        // The engine pointer is read when the action fires, not when it is connected, so SetEngine
        // may be called after this wiring.
        on(name, [this, run = std::move(run)] { RunAction([&] { run(*engine_); }); });
    };
    on("FileNew", [this] { FileNewClick(); });
    on("FileNewReceipt", [this] { NewDocument(kReceipt); });
    on("FileNewPharmReceipt", [this] { NewDocument(kPharmacyReceipt); });
    on("FileNewInvoice", [this] { NewDocument(kInvoice); });
    on("FileNewGenerator", [this] { NewDocument(kGenerator); });
    on("FileOpen", [this] { FileOpenClick(); });
    on("FileSave", [this] {
        // Without an active window, or when that window holds no DocumentWindow, the action does
        // nothing.
        if (QMdiSubWindow* active = mdi_->activeSubWindow()) {
            if (auto* document = dynamic_cast<DocumentWindow*>(active->widget()))
                RunAction([document] { document->SaveDocument(); });
        }
    });
    on("FPSend", [this] {
        if (QMdiSubWindow* active = mdi_->activeSubWindow()) {
            if (auto* document = dynamic_cast<DocumentWindow*>(active->widget()))
                RunAction([document] { document->SendDocument(); });
        }
    });
    engineAction("FPCancel", [](fp::TFS115& e) { e.CancelTransaction(); });
    engineAction("COMOpen", [](fp::TFS115& e) { e.OpenPort(); });
    on("COMSelect", [this] { PopupPortMenu(); });
    engineAction("COMClose", [](fp::TFS115& e) { e.ClosePort(fp::LinkId::Main); });
    engineAction("COMReset", [](fp::TFS115& e) { e.ClearInput(); });
    on("Settings", [this] {
        // Until SetOptionsDialog is called the action does nothing; the dialog opens on its
        // communication page.
        if (!options_) return;
        options_->SelectCommunicationPage();
        options_->RunDialog();
    });
    for (const char* name : {"FPOperations", "Seqac", "AdvEditor", "HeaderEditor",
                             "GraphicPrintouts", "QRCode", "FormattedText"}) {
        // The opener is looked up when the action fires, so one registered later is used, and a
        // missing or empty one does nothing.
        on(name, [this, key = QString::fromLatin1(name)] {
            if (auto open = openers_.value(key)) open();
        });
    }
    engineAction("FPDayRepAutomatic", [](fp::TFS115& e) { DailyReportForPrinterDate(e); });
    engineAction("FPDayRepManual", [](fp::TFS115& e) { e.DailyReport(std::nullopt); });
    engineAction("FPResetCash", [](fp::TFS115& e) { ResetCash(e); });
    engineAction("FPOpenDrawer", [](fp::TFS115& e) { OpenDrawer(e); });
    engineAction("SetXMLProtocolInPrinter",
                 [](fp::TFS115& e) { SwitchPrinterProtocol(e, PrinterProtocol::Xml); });
    engineAction("SetVormenaProtocolInPrinter",
                 [](fp::TFS115& e) { SwitchPrinterProtocol(e, PrinterProtocol::Vormena); });
    engineAction("SetVormenaZgodnyProtocolInPrinter",
                 [](fp::TFS115& e) { SwitchPrinterProtocol(e, PrinterProtocol::VormenaZgodny); });
    on("HelpContents", [this] { ShowHelpTopic(kHelpContents); });
    on("HelpOn", [this] { StartHelpMode(); });
    on("HelpAbout", [this] {
        AboutBox about(ProgramVersion(), QCoreApplication::applicationFilePath(), this);
        about.exec();
    });
    on("FileExit", [this] { close(); });
    on("WindowTileHorizontal", [this] { TileChildren(Qt::Horizontal); });
    on("WindowTileVertical", [this] { TileChildren(Qt::Vertical); });
    on("WindowCascade", [this] { mdi_->cascadeSubWindows(); });
    on("WindowMinimizeAll", [this] {
        for (QMdiSubWindow* window : mdi_->subWindowList()) window->showMinimized();
    });
    on("WindowArrange", [this] { ArrangeIcons(); });
    on("SelectPLK", [this] { SetPrinterVersion(0); });
    on("SelectMKI", [this] { SetPrinterVersion(1); });
    // Keeps Save and Send in step with whichever sub-window is active.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateDocumentActions(); });
    connect(beepTimer_, &QTimer::timeout, this, [this] { BeepTimerTimer(); });
}

void TMainForm::SetPrinterVersion(int version) {
    if (engine_) {
        // The engine's whole settings are copied, one field is changed and the copy is applied
        // back. The menu check is then synced to what the engine holds, which also covers a
        // missing engine.
        fp::EngineSettings settings = engine_->Settings();
        settings.printerVersion = static_cast<std::uint8_t>(version);
        engine_->ApplySettings(settings);
    }
    ApplyPrinterVersion();
}

void TMainForm::FileNewClick() {
    if (!docTypes_) return;
    // 0 from the dialog means no type was chosen.
    if (const int type = docTypes_->Ask(); type != 0) NewDocument(type);
}

void TMainForm::FileOpenClick() {
    const QString path = AskOpenFile(this, QString(), QString::fromUtf8(kDocumentFilesFilter));
    if (path.isEmpty()) return;
    // Handles pending events, such as repaints left by the closed file dialog, before the editor
    // is built.
    QCoreApplication::processEvents();
    // The extension says what the file holds; only another one makes the user say it.
    int type = DocumentTypeOfFile(path);
    if (type == 0) {
        type = docTypes_ ? docTypes_->Ask() : 0;
        if (type == 0) return;
    }
    QWidget* editor = NewDocument(type);
    auto* document = dynamic_cast<DocumentWindow*>(editor);
    // An editor that is not a DocumentWindow is left open without loading the file.
    if (!document) return;
    bool loaded = false;
    // loaded is set only when LoadDocument returns without throwing; RunAction catches and shows
    // the exception.
    RunAction([&] {
        document->LoadDocument(path);
        loaded = true;
    });
    // A file that could not be read leaves no empty window behind.
    if (!loaded && editor->parentWidget()) editor->parentWidget()->close();
}

void TMainForm::ShowHelpTopic(int topic) {
    // Created on first use and kept. The QPointer turns null if the browser is deleted, so a new
    // one is then made.
    if (!help_) help_ = new HelpBrowser(this);
    help_->ShowTopic(topic);
}

void TMainForm::StartHelpMode() {
    // A second start while the mode is on is ignored. The grab sends every later mouse press to
    // the help button, where eventFilter ends the mode.
    if (helpMode_) return;
    helpMode_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    toolBar_->findChild<QToolButton*>(QStringLiteral("HelpOnTB"))->grabMouse();
}

void TMainForm::EndHelpMode(bool showTopic, const QPoint& globalPos) {
    if (!helpMode_) return;
    helpMode_ = false;
    toolBar_->findChild<QToolButton*>(QStringLiteral("HelpOnTB"))->releaseMouse();
    QApplication::restoreOverrideCursor();
    if (!showTopic) return;
    const int context = HelpContextOf(WidgetAt(globalPos));
    // Zero or negative contexts show nothing. Below 100 a help topic opens; larger ones pop up as
    // What's This text from HelpPageHtml, so every tool bar topic takes the pop-up path.
    if (context <= 0) return;
    if (context < 100) {
        ShowHelpTopic(context);
    } else {
        QWhatsThis::showText(globalPos, HelpPageHtml(context), this);
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Close events reach this filter from document sub-windows. Once closeEvent has set answered_,
    // they close without being asked about.
    if (event->type() == QEvent::Close) {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        if (window && !answered_ && !MayCloseDocument(window)) {
            event->ignore();
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The grabbing button receives the press wherever it lands. The global position goes on, so
    // WidgetAt finds the widget actually under the pointer.
    if (helpMode_ && watched->objectName() == QLatin1String("HelpOnTB")) {
        EndHelpMode(true, mouse->globalPosition().toPoint());
        return true;
    }
    // After the beep check, the press is still passed on to the tool bar's normal handling.
    if (watched == toolBar_) ToolBarMouseDown(mouse);
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ToolBarMouseDown(QMouseEvent* event) {
    // The hidden beep: two clicks with Shift and Ctrl right of the help button arm the timer.
    const auto wanted = Qt::ShiftModifier | Qt::ControlModifier;
    // Both modifiers must be held, and presses are ignored while the timer is already running.
    if ((event->modifiers() & wanted) != wanted || beepTimer_->isActive()) return;
    const QWidget* help = toolBar_->findChild<QToolButton*>(QStringLiteral("HelpOnTB"));
    // The press position is in tool bar coordinates, the same as the button's geometry, so only
    // presses right of the help button count.
    if (event->position().x() <= help->geometry().right()) return;
    // The first qualifying press arms the gesture and the second starts the timer. beepArmed_
    // stays set until the beeps end.
    if (!beepArmed_) {
        beepArmed_ = true;
    } else {
        beepTimer_->start();
    }
}

void TMainForm::BeepTimerTimer() {
    beepTimer_->stop();
    BeepThreeTimes(3);
}

void TMainForm::BeepThreeTimes(int left) {
    // Disarms and stops when all beeps are done or there is no engine.
    if (left == 0 || !engine_) {
        beepArmed_ = false;
        return;
    }
    // Never inside a running exchange: try again once it is over.
    if (host_.Waiting()) {
        // Checks again every 50 ms, keeping the count, until the host stops waiting.
        QTimer::singleShot(50, this, [this, left] { BeepThreeTimes(left); });
        return;
    }
    RunAction([this] { engine_->Beep(); });
    if (left > 1) {
        // With the 750 ms gap, the three beeps start about 0, 750 and 1500 ms after the timer
        // fires, plus the time each beep takes.
        QTimer::singleShot(beepGap_, this, [this, left] { BeepThreeTimes(left - 1); });
    } else {
        beepArmed_ = false;
    }
}

}  // namespace fpservice
