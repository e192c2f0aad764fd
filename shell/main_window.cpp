/*
 * Builds the main window: a document area of sub-windows, a named action for every command, and
 * the menus and tool bar that show those actions. A status line holds a progress bar and a text
 * panel. Actions are created first and kept by object name in actions_, so menus, tool bar and the
 * handlers wired in ConnectActions all find them by that name. Document editor types and outside
 * windows are registered later, and each registration enables the actions that depend on it.
 * Closing a document, or the whole program, first asks about unsaved edits through
 * MayCloseDocument.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/ini_file.h"
#include "engine/tfs115.h"
#include "shell/about_dialog.h"
#include "shell/file_dialog_folder.h"
#include "shell/program_title.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"
#include "shell/scrolling_content.h"
#include "shell/settings_paths.h"

namespace fpservice {

// SetHint splits this at "|". The part before it becomes the multi-line tooltip listing the
// settings pages, and the part after it becomes the status-line tip.
QString SettingsHint() {
    return QStringLiteral(
        "Ustawienia programu:   \r\n · Komunikacja   \r\n · Obsługa błędów   \r\n · Paragon   "
        "\r\n · Dane opcjonalne   \r\n · Protokoły   |Ustawienia...");
}

namespace {

// Used for any tool bar button missing from the map below, and set on the main window itself as
// the fallback for help mode.
constexpr int kHelpContentsTopic = 10000;

// The pop-up topic of a tool bar button, by its group on the bar.
int HelpTopicOfAction(const QString& name) {
    // Built once, on the first call. Every entry is a tool bar action, and a name not listed
    // yields kHelpContentsTopic.
    static const QMap<QString, int> topics = {
        {"FileNew", 1010},
        {"FileOpen", 1010},
        {"FileSave", 1010},
        {"FPSend", 1020},
        {"FPCancel", 1020},
        {"Settings", 1030},
        {"COMOpen", 1040},
        {"COMSelect", 1040},
        {"COMClose", 1040},
        {"COMReset", 1040},
        {"FPOperations", 1050},
        {"FPDayRepAutomatic", 1060},
        {"FPDayRepManual", 1060},
        {"FPResetCash", 1060},
        {"FPOpenDrawer", 1060},
        {"SetVormenaZgodnyProtocolInPrinter", 1070},
        {"SetVormenaProtocolInPrinter", 1070},
        {"SetXMLProtocolInPrinter", 1070},
        {"HelpOn", 1080},
        {"Seqac", 1090},
        {"AdvEditor", 1090},
    };
    return topics.value(name, kHelpContentsTopic);
}

// A Delphi hint: the part before "|" pops up, the part after goes to the status line.
void SetHint(QAction* action, const QString& hint) {
    // Only the first bar splits the hint; any later bars stay in the status part. Example:
    // "a\r\nb|c" gives the tooltip "a", newline, "b", and the status tip "c". With no bar, both
    // tips get the whole hint.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    QString shortHint = bar < 0 ? hint : hint.left(bar);
    // CR LF pairs become plain line breaks, but only in the pop-up part; the status part after the
    // bar is kept as written.
    shortHint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    action->setToolTip(shortHint);
    action->setStatusTip(bar < 0 ? shortHint : hint.mid(bar + 1));
}

}  // namespace

// The three references are stored, not copied, so the objects behind them must outlive this
// window.
TMainForm::TMainForm(fp::IniFile& settings, fp::PortRegistry& registry, QtEngineHost& host)
    : settings_(settings), registry_(registry), host_(host) {
    setObjectName(QStringLiteral("MainForm"));
    mdi_ = new QMdiArea;
    mdi_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(mdi_);
    // Parented to the window, so Qt deletes it. Only the hidden tool bar gesture starts it, and
    // BeepTimerTimer stops it on its first timeout, so it fires once, 2 s after being started.
    beepTimer_ = new QTimer(this);
    beepTimer_->setObjectName(QStringLiteral("BeepTimer"));
    beepTimer_->setInterval(2000);

    // The order matters. Menus and tool bar look actions up by name, so CreateActions must run
    // first, and ConnectActions needs the actions, the document area and the beep timer to exist.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusLine();
    ConnectActions();

    // FormCreate.
    SetHint(Action(QStringLiteral("Settings")), SettingsHint());
    // Pointer width in bits; on a 64-bit build this is 64 and the title ends in "(64bit)".
    const QString bits = QString::number(sizeof(void*) * 8);
    setWindowTitle(ProgramTitle() + QStringLiteral(". Wersja ") + ProgramVersion() +
                   QStringLiteral("X (") + bits + QStringLiteral("bit)"));
    // The Macedonian item is hidden from the menu but still exists in the action group.
    // ApplyPrinterVersion can therefore still check it when the engine holds version 1.
    Action(QStringLiteral("SelectMKI"))->setVisible(false);
    // Creates the settings folder up front; mkpath also returns success when the folder already
    // exists.
    QDir().mkpath(SettingsFolder());
    // The stored folder passes through the To1250/From1250 conversion. The application's own
    // folder is the default when the key is absent.
    SetFileDialogFolder(From1250(settings_.ReadString(
        kConfigurationSection, "CurrDir", To1250(QCoreApplication::applicationDirPath()))));
    // Leaving the program's windows leaves the context-help mode.
    appStateConnection_ = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                  [this](Qt::ApplicationState state) {
                                      // Left on while another application is active, help mode
                                      // would keep the mouse grabbed and the cursor overridden. It
                                      // is therefore ended without showing a topic.
                                      if (state != Qt::ApplicationActive && helpMode_)
                                          EndHelpMode(false, {});
                                  });
    // No document type is registered yet, so this starts with New, Open, Save, Send and every
    // new-document item disabled.
    UpdateDocumentActions();
    resize(1000, 680);
}

TMainForm::~TMainForm() {
    // The lambda captures this, so the application-wide connection must be cut before the object
    // is gone.
    disconnect(appStateConnection_);
    // The document area dies with the widget base, after this object: its last activations
    // must not reach the actions of a main window that is gone.
    mdi_->disconnect(this);
    // Releases the help button's mouse grab and restores the cursor if the window goes while help
    // mode is on.
    if (helpMode_) EndHelpMode(false, {});
}

// Each action is parented to the window and registered under its object name. Adding a name a
// second time replaces the earlier map entry.
QAction* TMainForm::AddAction(const char* name, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    QString plain = hint;
    // Without a hint, the caption without its & accelerator markers serves as both tips; "&Nowy"
    // gives "Nowy".
    if (plain.isEmpty()) {
        plain = caption;
        plain.remove(QLatin1Char('&'));
    }
    SetHint(action, plain);
    actions_.insert(action->objectName(), action);
    return action;
}

QAction* TMainForm::Action(const QString& name) const {
    return actions_.value(name);
}

void TMainForm::CreateActions() {
    QStyle* s = style();
    // Icons come from the current style's standard set, so their look depends on the platform
    // style.
    auto icon = [s](QStyle::StandardPixmap p) { return s->standardIcon(p); };
    AddAction("FileNew", QStringLiteral("&Nowy"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    Action("FileNew")->setIcon(icon(QStyle::SP_FileIcon));
    AddAction("FileNewReceipt", QStringLiteral("&Paragon"));
    AddAction("FileNewPharmReceipt", QStringLiteral("Paragon &apteczny"));
    AddAction("FileNewInvoice", QStringLiteral("Faktura"));
    AddAction("FileNewGenerator", QStringLiteral("&Generator"));
    AddAction("FileOpen", QStringLiteral("&Otwórz"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    Action("FileOpen")->setIcon(icon(QStyle::SP_DialogOpenButton));
    AddAction("FileSave", QStringLiteral("&Zapisz"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    Action("FileSave")->setIcon(icon(QStyle::SP_DialogSaveButton));
    AddAction("FPSend", QStringLiteral("Wyslij do drukarki"))->setIcon(icon(QStyle::SP_ArrowRight));
    AddAction("FPCancel", QStringLiteral("Anuluj transakcje"))
        ->setIcon(icon(QStyle::SP_DialogCancelButton));
    AddAction("COMOpen", QStringLiteral("Otwórz port"))->setIcon(icon(QStyle::SP_DialogYesButton));
    Action("COMOpen")->setCheckable(true);
    AddAction("COMSelect", QStringLiteral("Wybierz port..."))
        ->setIcon(icon(QStyle::SP_ComputerIcon));
    AddAction("COMClose", QStringLiteral("Zamknij port"))->setIcon(icon(QStyle::SP_DialogNoButton));
    Action("COMClose")->setCheckable(true);
    AddAction("COMReset", QStringLiteral("Wyzeruj komunikacje"))
        ->setIcon(icon(QStyle::SP_BrowserReload));
    AddAction("Settings", QStringLiteral("Ustawienia..."))
        ->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    AddAction("FPOperations", QStringLiteral("Sterowanie drukarka..."))
        ->setIcon(icon(QStyle::SP_FileDialogListView));
    AddAction("FPDayRepAutomatic",
              QStringLiteral("Raport dobowy bez potwierdzania z klawiatury drukarki"))
        ->setIcon(icon(QStyle::SP_MediaSeekForward));
    AddAction("FPDayRepManual",
              QStringLiteral("Raport dobowy z potwierdzeniem z klawiatury drukarki"))
        ->setIcon(icon(QStyle::SP_MediaPlay));
    AddAction("FPResetCash", QStringLiteral("Wyzerowanie stanu gotówki w kasie"))
        ->setIcon(icon(QStyle::SP_TrashIcon));
    AddAction("FPOpenDrawer", QStringLiteral("Otwarcie szuflady"))
        ->setIcon(icon(QStyle::SP_DriveHDIcon));
    AddAction("HelpContents", QStringLiteral("&Zawartosc"));
    AddAction("HelpOn", QStringLiteral("&Na temat..."))
        ->setIcon(icon(QStyle::SP_TitleBarContextHelpButton));
    AddAction("HelpAbout", QStringLiteral("&O programie..."));
    AddAction("FileExit", QStringLiteral("&Koniec"));
    AddAction("WindowTileHorizontal", QStringLiteral("Sasiadujaco w p&oziomie"));
    AddAction("WindowTileVertical", QStringLiteral("Sasiadujaco w p&ionie"));
    AddAction("WindowCascade", QStringLiteral("&Kaskada"));
    AddAction("WindowMinimizeAll", QStringLiteral("Minimalizuj wszystkie okna"));
    AddAction("WindowArrange", QStringLiteral("&Uporzadkuj ikony"));
    // The two version items sit in one exclusive group, so checking one unchecks the other.
    AddAction("SelectPLK", QStringLiteral("&Polska"))->setCheckable(true);
    AddAction("SelectMKI", QStringLiteral("&Macedonska"))->setCheckable(true);
    versionGroup_ = new QActionGroup(this);
    versionGroup_->addAction(Action("SelectPLK"));
    versionGroup_->addAction(Action("SelectMKI"));
    AddAction("Seqac", QStringLiteral("Sekwencje"))
        ->setIcon(icon(QStyle::SP_FileDialogContentsView));
    AddAction("AdvEditor", QStringLiteral("Edytor reklam"))->setIcon(icon(QStyle::SP_DesktopIcon));
    AddAction("SetXMLProtocolInPrinter", QStringLiteral("XML"),
              QStringLiteral("Ustaw w drukarce protokół XML"));
    AddAction("SetVormenaProtocolInPrinter", QStringLiteral("VORMENA"),
              QStringLiteral("Ustaw w drukarce protokół VORMENA"));
    AddAction("SetVormenaZgodnyProtocolInPrinter", QStringLiteral("VORMENA ZGODNY"),
              QStringLiteral("Ustaw w drukarce protokół VORMENA ZGODNY"));
    AddAction("HeaderEditor", QStringLiteral("Nagłówek wydruku..."));
    AddAction("GraphicPrintouts", QStringLiteral("Grafiki wydruku..."));
    AddAction("QRCode", QStringLiteral("Kod QR..."));
    AddAction("FormattedText", QStringLiteral("Tekst sformatowany..."));
    // Windows not built yet, or registered by the program: shown, usable once registered.
    for (const char* name : {"FPOperations", "Seqac", "AdvEditor", "HeaderEditor",
                             "GraphicPrintouts", "QRCode", "FormattedText"})
        Action(name)->setEnabled(false);
}

void TMainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    QMenu* file = bar->addMenu(QStringLiteral("&Plik"));
    QMenu* fileNew = file->addMenu(QStringLiteral("&Nowy..."));
    fileNew->setObjectName(QStringLiteral("FileNewItem"));
    fileNew->addAction(Action("FileNewReceipt"));
    fileNew->addAction(Action("FileNewPharmReceipt"));
    fileNew->addAction(Action("FileNewInvoice"));
    fileNew->addAction(Action("FileNewGenerator"));
    // The menu item keeps its own caption; it runs the same action.
    auto* openItem = file->addAction(QStringLiteral("&Open"));
    openItem->setObjectName(QStringLiteral("FileOpenItem"));
    // Triggering this item triggers the FileOpen action. Its enabled state follows the action
    // through enabledChanged, which fires when UpdateDocumentActions later in the constructor
    // first disables FileOpen.
    connect(openItem, &QAction::triggered, Action("FileOpen"), &QAction::trigger);
    connect(Action("FileOpen"), &QAction::enabledChanged, openItem, &QAction::setEnabled);
    file->addSeparator();
    file->addAction(Action("FileExit"));

    QMenu* tools = bar->addMenu(QStringLiteral("&Narzedzia"));
    tools->addAction(Action("Settings"));
    tools->addAction(Action("FPOperations"));
    for (const char* name :
         {"Seqac", "HeaderEditor", "GraphicPrintouts", "QRCode", "FormattedText"})
        tools->addAction(Action(name));
    tools->addSeparator();
    QMenu* protocols = tools->addMenu(QStringLiteral("Ustaw protokół w drukarce"));
    protocols->addAction(Action("SetXMLProtocolInPrinter"));
    protocols->addAction(Action("SetVormenaProtocolInPrinter"));
    protocols->addAction(Action("SetVormenaZgodnyProtocolInPrinter"));

    QMenu* options = bar->addMenu(QStringLiteral("Op&cje"));
    QMenu* version = options->addMenu(QStringLiteral("&Wersja urzadzenia"));
    // Only the sub-menu's entry gets a status tip; setToolTipsVisible lets the version items show
    // their own tooltips.
    version->menuAction()->setStatusTip(QStringLiteral("Wybór polskiej wersji drukarki fiskalnej"));
    version->setToolTipsVisible(true);
    version->addAction(Action("SelectPLK"));
    version->addAction(Action("SelectMKI"));

    windowMenu_ = bar->addMenu(QStringLiteral("&Okno"));
    // Rebuilt each time the menu is about to open, so its list of windows is current. The direct
    // call gives the menu its entries before the first show.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });
    UpdateWindowMenu();

    QMenu* help = bar->addMenu(QStringLiteral("Po&moc"));
    help->addAction(Action("HelpContents"));
    help->addAction(Action("HelpOn"));
    help->addSeparator();
    help->addAction(Action("HelpAbout"));

    // Not added to the menu bar; it is reachable only through PortMenu.
    comMenu_ = new QMenu(this);
    comMenu_->setObjectName(QStringLiteral("COMMenu"));
}

void TMainForm::CreateToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Pasek narzędzi"));
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(22, 22));
    // Each "|" becomes a separator, and the order here is the order of the buttons on the bar.
    const char* const layout[] = {"FileNew",
                                  "FileOpen",
                                  "FileSave",
                                  "|",
                                  "FPSend",
                                  "FPCancel",
                                  "|",
                                  "Settings",
                                  "|",
                                  "COMOpen",
                                  "COMSelect",
                                  "COMClose",
                                  "COMReset",
                                  "|",
                                  "FPOperations",
                                  "|",
                                  "FPDayRepAutomatic",
                                  "FPDayRepManual",
                                  "FPResetCash",
                                  "FPOpenDrawer",
                                  "|",
                                  "SetVormenaZgodnyProtocolInPrinter",
                                  "SetVormenaProtocolInPrinter",
                                  "SetXMLProtocolInPrinter",
                                  "|",
                                  "HelpOn",
                                  "|",
                                  "Seqac",
                                  "AdvEditor",
                                  "|"};
    // Buttons listed here get these object names; every other button gets its action name plus
    // "TB", so FPSend becomes FPSendTB. HelpOnTB is later found by that name, for the mouse grab
    // and the beep gesture.
    const QMap<QString, QString> buttonNames = {
        {"COMOpen", "OpenPortTB"},   {"COMSelect", "SelectPortTB"}, {"COMClose", "ClosePortTB"},
        {"COMReset", "ResetPortTB"}, {"HelpOn", "HelpOnTB"},        {"Seqac", "SeqBT"}};
    for (const char* item : layout) {
        if (QLatin1String(item) == QLatin1String("|")) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = Action(QString::fromLatin1(item));
        toolBar_->addAction(action);
        QWidget* button = toolBar_->widgetForAction(action);
        button->setObjectName(buttonNames.value(action->objectName(), action->objectName() + "TB"));
        // HelpContextOf reads this property in help mode, walking up from the widget clicked.
        button->setProperty("helpContext", HelpTopicOfAction(action->objectName()));
    }
    // Anywhere else "Na temat..." shows the contents.
    setProperty("helpContext", kHelpContentsTopic);
    // The tool bar filter sees presses for the hidden beep gesture. The help button's filter ends
    // help mode, because while the mode is on that button holds the mouse grab and receives every
    // press.
    toolBar_->installEventFilter(this);
    toolBar_->findChild<QToolButton*>(QStringLiteral("HelpOnTB"))->installEventFilter(this);
}

void TMainForm::CreateStatusLine() {
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // The panel holds the progress bar and the text side by side. As a permanent widget it stays
    // visible while temporary status tips are shown.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel5"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setMaximumWidth(160);
    statusPanel_ = new QLabel;
    statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
    statusPanel_->setMinimumWidth(180);
    row->addWidget(progress_);
    row->addWidget(statusPanel_);
    statusBar()->addPermanentWidget(panel);
}

void TMainForm::SetProgress(int percent) {
    // Out-of-range values are clamped: 120 shows as 100 and -5 as 0.
    progress_->setValue(std::clamp(percent, 0, 100));
}

void TMainForm::SetStatusText(const QString& text) {
    statusPanel_->setText(text);
    // An empty text also clears any temporary message, such as a status tip, from the status bar.
    if (text.isEmpty()) statusBar()->clearMessage();
}

// Replaces any earlier opener for the same name, and an empty function disables the action again.
// The opener is stored even when no action has that name.
void TMainForm::SetWindowOpener(const QString& actionName, std::function<void()> open) {
    openers_[actionName] = std::move(open);
    if (QAction* action = Action(actionName)) action->setEnabled(bool(openers_[actionName]));
}

void TMainForm::RegisterDocumentType(int type, DocumentFactory factory) {
    // A second registration of the same type replaces its factory.
    documentTypes_[type] = std::move(factory);
    UpdateDocumentActions();
}

// Runs at start-up, on each registration and whenever the active sub-window changes. New and Open
// need at least one registered type, while Save and Send need the active sub-window to hold a
// DocumentWindow.
void TMainForm::UpdateDocumentActions() {
    const struct {
        const char* action;
        int type;
    } kinds[] = {{"FileNewReceipt", kReceipt},
                 {"FileNewPharmReceipt", kPharmacyReceipt},
                 {"FileNewInvoice", kInvoice},
                 {"FileNewGenerator", kGenerator}};
    for (const auto& kind : kinds)
        Action(kind.action)->setEnabled(documentTypes_.contains(kind.type));
    const bool any = !documentTypes_.isEmpty();
    Action("FileNew")->setEnabled(any);
    Action("FileOpen")->setEnabled(any);
    QMdiSubWindow* active = mdi_->activeSubWindow();
    // A sub-window holding some other widget counts as no document.
    const bool document = active && dynamic_cast<DocumentWindow*>(active->widget());
    Action("FileSave")->setEnabled(document);
    Action("FPSend")->setEnabled(document);
}

QWidget* TMainForm::NewDocument(int type) {
    auto factory = documentTypes_.value(type);
    // Returns null without a window when the type is unknown, the engine is not yet set, or the
    // factory gives nothing.
    if (!factory || !engine_) return nullptr;
    QWidget* editor = factory(*engine_);
    if (!editor) return nullptr;
    // Editors taller or wider than the main window scroll, maximised too.
    ScrollContent(editor);
    QMdiSubWindow* window = mdi_->addSubWindow(editor);
    // Closing the sub-window deletes it together with the editor inside.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Its close is asked about first when the document holds unsaved edits.
    window->installEventFilter(this);
    window->show();
    // Opened at the size its columns and fields need, within the area the windows live in
    // (a scrolled editor's own hint is only the scroll area's).
    if (auto* content = editor->findChild<QWidget*>(QStringLiteral("ScrolledContent"))) {
        // Worked example: content hint 600x900, a 20-high menu bar, a frame adding 10x30, and a
        // 800x700 viewport. Wanted becomes 610x950, which is taller than the room, so a 15-wide
        // scroll bar makes it 625x950. That is bounded to 625x700.
        QSize wanted = content->sizeHint();
        if (QLayout* outer = editor->layout(); outer && outer->menuBar())
            wanted.rheight() += outer->menuBar()->sizeHint().height();
        wanted += window->size() - editor->size();
        const QSize room = mdi_->viewport()->size();
        // Cut in height, the content scrolls, and its scroll bar takes width from the columns.
        if (wanted.height() > room.height())
            if (auto* scroll = editor->findChild<QScrollArea*>(QStringLiteral("ContentScroll")))
                wanted.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
        // expandedTo keeps the window from ending up smaller than the size it was first shown at.
        window->resize(wanted.boundedTo(room).expandedTo(window->size()));
    }
    return editor;
}

void TMainForm::UpdateWindowMenu() {
    // The five arrange actions are re-added each time, so they keep their place above the list of
    // windows.
    windowMenu_->clear();
    windowMenu_->addAction(Action("WindowTileHorizontal"));
    windowMenu_->addAction(Action("WindowTileVertical"));
    windowMenu_->addAction(Action("WindowCascade"));
    windowMenu_->addAction(Action("WindowMinimizeAll"));
    windowMenu_->addAction(Action("WindowArrange"));
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (!windows.isEmpty()) windowMenu_->addSeparator();
    int number = 1;
    // Each window gets a numbered, checkable item, checked for the active one. The slot's context
    // is the window, so the connection goes when that window is deleted.
    for (QMdiSubWindow* window : windows) {
        QAction* item = windowMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == mdi_->activeSubWindow());
        connect(item, &QAction::triggered, window,
                [this, window] { mdi_->setActiveSubWindow(window); });
    }
}

// Minimised windows keep their place; every other window is restored and given an equal strip.
// Example: three windows in a 600-high area get rows 200 high at y 0, 200 and 400. Pixels left
// over from an uneven division stay empty at the end.
void TMainForm::TileChildren(Qt::Orientation orientation) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) windows << window;
    }
    if (windows.isEmpty()) return;
    const QRect area = mdi_->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        if (orientation == Qt::Horizontal) {
            const int h = area.height() / n;
            windows[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            windows[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

// Minimised windows are lined up left to right along the bottom of the viewport, each one starting
// where the previous one ends. Open windows are not moved.
void TMainForm::ArrangeIcons() {
    int x = 0;
    const int bottom = mdi_->viewport()->height();
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

void TMainForm::ApplyPrinterVersion() {
    // Without an engine the Polish item is checked.
    const bool macedonian = engine_ && engine_->Settings().printerVersion == 1;
    Action("SelectMKI")->setChecked(macedonian);
    Action("SelectPLK")->setChecked(!macedonian);
}

// Returns true without asking when the window holds no DocumentWindow or no unsaved edits.
// Otherwise No discards the edits, Yes saves first, and Cancel or closing the box keeps the window
// open.
bool TMainForm::MayCloseDocument(QMdiSubWindow* window) {
    auto* document = dynamic_cast<DocumentWindow*>(window->widget());
    if (!document || !document->Modified()) return true;
    QMessageBox box(QMessageBox::Question, ProgramTitle(),
                    QStringLiteral("Czy zapisać zmiany w dokumencie \"%1\"?")
                        .arg(window->widget()->windowTitle()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    // Enter or Esc keeps the edits.
    box.setDefaultButton(QMessageBox::Cancel);
    // The window being asked about is activated first, so it is in front while the question is
    // shown.
    mdi_->setActiveSubWindow(window);
    const int answer = box.exec();
    if (answer == QMessageBox::No) return true;
    if (answer != QMessageBox::Yes) return false;
    // A save that throws shows the error and keeps the window open.
    try {
        document->SaveDocument();
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return false;
    }
    // "Zapisz jako..." given up: the edits are still unsaved.
    return !document->Modified();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A document whose edits the user keeps keeps the program open, and every window in it.
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!MayCloseDocument(window)) {
            event->ignore();
            return;
        }
    }
    // Set before closing every sub-window, so eventFilter lets each one close without asking a
    // second time.
    answered_ = true;
    mdi_->closeAllSubWindows();
    // The folder of the last file chosen in any dialog; with none the folder stays as it was.
    const QString folder = FileDialogFolder();
    // A folder that Fits1250 rejects is not written, and the stored value stays as it was.
    if (Fits1250(folder)) settings_.WriteString(kConfigurationSection, "CurrDir", To1250(folder));
    event->accept();
}

}  // namespace fpservice
