/*
 * Builds the demo's main window and connects its controls to the fiscal printer library. The
 * constructor creates the widgets, then the output pane, scenarios and runner in that order, and
 * fills the command tree from the catalogue. It then sets the control values in layers: library
 * values, fixed defaults, then the stored settings file, with loading_ cleared only afterwards.
 * Control changes close the port, push the values into FP and store each one at once. A click on a
 * command shows its source and runs its handler through the runner. The first show opens the port
 * once to probe it, and closing stores everything.
 */
#include "demo/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/errors.h"
#include "demo/code_view.h"
#include "demo/method_source.h"
#include "demo/port_config_combo.h"
#include "demo/port_config_editor.h"
#include "demo/test_result.h"

namespace fpdemo {

namespace {

// Item data role holding the command's index in Commands; FindItem and CommandsTreeMouseDown read
// it back.
constexpr int kTreeCommandRole = Qt::UserRole + 1;
constexpr int kDefaultTreeWidth = 300;
// A log bigger than this shows only its end.
constexpr qint64 kMaxLogShown = 4 * 1024 * 1024;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
std::string S(const QString& text) {
    return text.toStdString();
}

// Newline-joined for a plain text view; an empty vector gives empty text.
QString JoinLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << Q(line);
    return out.join('\n');
}

}  // namespace

void MemoOutput::Add(const std::string& text) {
    // appendPlainText starts a new paragraph, so each entry gets its own line as DemoOutput
    // requires.
    memo_->appendPlainText(Q(ToLf(text)));
}

void MemoOutput::Clear() {
    memo_->clear();
}

// Repaints the viewport at once, so text added during a long handler shows before control returns
// to the event loop.
void MemoOutput::Repaint() {
    memo_->viewport()->repaint();
}

TAXOFiscalPrinterLibTest::TAXOFiscalPrinterLibTest(std::unique_ptr<fplib::IAXOFiscalPrinter> fp,
                                                   std::string settingsFile, std::string sourceFile,
                                                   std::string portEditorSettingsFile,
                                                   QWidget* parent)
    : QMainWindow(parent),
      FP(std::move(fp)),
      settingsFile_(std::move(settingsFile)),
      sourceFile_(std::move(sourceFile)),
      portEditorSettingsFile_(std::move(portEditorSettingsFile)) {
    // Widgets come first: the output wraps Memo_, and every later step fills widgets built here.
    BuildWindow();
    output_ = std::make_unique<MemoOutput>(Memo_);
    // Order matters: the scenarios hold the printer and the output, and the runner holds the
    // printer and the scenarios, so each needs what is made before it. The destructor frees them
    // in reverse.
    scenarios_ = std::make_unique<DemoScenarios>(*FP, *output_);
    runner_ = std::make_unique<CommandRunner>(*FP, *scenarios_);
    runner_->refreshLog = [this] { RefreshLogClick(); };
    FP->OnShowTransmissionLog = [this](const std::string& file) {
        // A non-modal dialog, parented to the window, that deletes itself when closed.
        auto* dialog = new QDialog(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle("Transmission log");
        auto* text = new QPlainTextEdit(dialog);
        text->setReadOnly(true);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        QFile log(Q(file));
        // Read as Latin-1, so every byte shows as one character; a file that cannot be opened
        // shows a placeholder.
        text->setPlainText(log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll())
                                                         : QString("No transmission log yet."));
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(text);
        dialog->resize(800, 400);
        dialog->show();
    };
    FP->OnAbout = [this](const std::string& text) { QMessageBox::about(this, "About", Q(text)); };

    setWindowTitle(QString("AXOFiscalPrinterLib %1 Demo").arg(Q(FP->LibraryVersion())));
    Pages_->setCurrentIndex(0);
    BuildCommandCatalogue(Commands);
    FillTree();
    // The sample source is kept as lines, for both the full view and the per-method extracts.
    source_ = LoadSourceFile(sourceFile_);
    FullSource_->setPlainText(JoinLines(source_));
    // The controls first take the library's own values. The fixed defaults below then overwrite
    // the port, folder and logging, while the driver keeps the library's choice.
    ReadControlSettings();
    PortConfigString_->setEditText(kDefaultPortConfigString);
    // The default log folder is the folder of the settings file.
    LogFolderName_->setText(Q(std::filesystem::path(settingsFile_).parent_path().string()));
    LogTransmission_->setChecked(true);
    // Stored values override the controls; any key the file lacks keeps the value just set.
    RestoreSettings();
    // Left false so that the first show schedules FormActivate.
    Activated_ = false;
    // UpdatePrinterDriver and the splitter handler store values only while this is false.
    loading_ = false;
    // FP gets the final control values without the close-and-store that UpdatePrinterDriver does.
    ApplyControlSettings();
}

TAXOFiscalPrinterLibTest::~TAXOFiscalPrinterLibTest() {
    // The handlers hold references to FP and the memo: they go first.
    runner_.reset();
    scenarios_.reset();
}

QComboBox* TAXOFiscalPrinterLibTest::PrinterDriver() const {
    return PrinterDriver_;
}

QComboBox* TAXOFiscalPrinterLibTest::PortConfigString() const {
    return PortConfigString_;
}

void TAXOFiscalPrinterLibTest::BuildWindow() {
    // Every widget is parented to central or to the splitter, so Qt owns and deletes them.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    auto* driverColumn = new QVBoxLayout;
    driverColumn->addWidget(new QLabel("PrinterDriver", central));
    PrinterDriver_ = new QComboBox(central);
    PrinterDriver_->setObjectName("PrinterDriver");
    // The combo index equals the PrinterDrivers index, which the stored driver index relies on.
    for (const std::string& driver : PrinterDrivers()) PrinterDriver_->addItem(Q(driver));
    driverColumn->addWidget(PrinterDriver_);
    top->addLayout(driverColumn);
    auto* portColumn = new QVBoxLayout;
    portColumn->addWidget(new QLabel("PortConfigString", central));
    PortConfigString_ = new PortConfigCombo(central);
    PortConfigString_->setObjectName("PortConfigString");
    PortConfigString_->setEditable(true);
    // Typed port text is not added to the list.
    PortConfigString_->setInsertPolicy(QComboBox::NoInsert);
    // Preset entries COM1 to COM9 and AXOCommHub; PortConfigStringDropDown replaces them with the
    // edited string.
    for (int i = 1; i <= 9; ++i) PortConfigString_->addItem(QString("COM%1").arg(i));
    PortConfigString_->addItem("AXOCommHub");
    portColumn->addWidget(PortConfigString_);
    top->addLayout(portColumn, 1);
    layout->addLayout(top);

    auto* logRow = new QHBoxLayout;
    LogTransmission_ = new QCheckBox("Log transmission to folder:", central);
    LogTransmission_->setObjectName("LogTransmission");
    LogFolderName_ = new QLineEdit(central);
    LogFolderName_->setObjectName("LogFolderName");
    auto* browse = new QToolButton(central);
    browse->setText("...");
    logRow->addWidget(LogTransmission_);
    logRow->addWidget(LogFolderName_, 1);
    logRow->addWidget(browse);
    layout->addLayout(logRow);

    Splitter_ = new QSplitter(Qt::Horizontal, central);
    CommandsTree_ = new QTreeWidget(Splitter_);
    CommandsTree_->setObjectName("CommandsTree");
    CommandsTree_->setHeaderHidden(true);
    CommandsTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long captions are shown whole, with a horizontal scroll bar when the panel is narrow.
    CommandsTree_->setTextElideMode(Qt::ElideNone);
    CommandsTree_->header()->setStretchLastSection(false);
    CommandsTree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    CommandsTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter on the viewport lets eventFilter see mouse presses before the tree handles them.
    CommandsTree_->viewport()->installEventFilter(this);
    Pages_ = new QTabWidget(Splitter_);
    Memo_ = new QPlainTextEdit(Pages_);
    Memo_->setObjectName("Memo");
    Memo_->setReadOnly(true);
    Memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Pages_->addTab(Memo_, "Output");
    MethodSource_ = new CodeView(Pages_);
    MethodSource_->setObjectName("MethodSource");
    Pages_->addTab(MethodSource_, "Method source code");
    FullSource_ = new CodeView(Pages_);
    FullSource_->setObjectName("FullSource");
    Pages_->addTab(FullSource_, "Full source code");
    LogPage_ = new QWidget(Pages_);
    auto* logLayout = new QVBoxLayout(LogPage_);
    auto* toolBar = new QToolBar(LogPage_);
    QAction* show = toolBar->addAction("Show...");
    // A tool button drops a trailing "..." from its action's text unless told otherwise.
    show->setIconText(show->text());
    QAction* refresh = toolBar->addAction("Refresh");
    QAction* clear = toolBar->addAction("Clear");
    TransmissionLog_ = new QPlainTextEdit(LogPage_);
    TransmissionLog_->setObjectName("TransmissionLog");
    TransmissionLog_->setReadOnly(true);
    TransmissionLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    TransmissionLog_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    logLayout->addWidget(toolBar);
    logLayout->addWidget(TransmissionLog_);
    Pages_->addTab(LogPage_, "Trasmission log");
    // Only the pages grow when the window widens; the tree keeps its width.
    Splitter_->setStretchFactor(1, 1);
    // Initial split for a window 1044 pixels wide: 300 for the tree and 744 for the pages.
    Splitter_->setSizes({kDefaultTreeWidth, 1044 - kDefaultTreeWidth});
    layout->addWidget(Splitter_, 1);
    setCentralWidget(central);

    resize(1044, 575);
    // Centred on the primary screen's free area; RestoreSettings, which runs later, may move it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Switching to the log page reloads the log; RefreshLogClick ignores the other pages.
    connect(Pages_, &QTabWidget::currentChanged, this, [this] { RefreshLogClick(); });
    connect(refresh, &QAction::triggered, this, [this] { RefreshLogClick(); });
    connect(show, &QAction::triggered, this, [this] { ShowLogClick(); });
    connect(clear, &QAction::triggered, this, [this] { ClearTransmissionLogClick(); });
    // Any change of driver, port text, log folder or logging closes the port, then applies and
    // stores all four values.
    connect(PrinterDriver_, &QComboBox::currentIndexChanged, this,
            [this] { UpdatePrinterDriver(); });
    connect(PortConfigString_, &QComboBox::editTextChanged, this,
            [this] { UpdatePrinterDriver(); });
    connect(LogFolderName_, &QLineEdit::textChanged, this, [this] { UpdatePrinterDriver(); });
    // clicked, not toggled: setChecked called from code does not store a value.
    connect(LogTransmission_, &QCheckBox::clicked, this, [this] { UpdatePrinterDriver(); });
    connect(PortConfigString_, &PortConfigCombo::popupRequested, this,
            [this] { PortConfigStringDropDown(); });
    connect(browse, &QToolButton::clicked, this, [this] { ChooseLogFolder(); });
    connect(Splitter_, &QSplitter::splitterMoved, this, [this] {
        // A drag stores only the tree width.
        if (!loading_) Store("CommandsTreeWidth", std::to_string(Splitter_->sizes().value(0)));
    });
}

// Relies on the catalogue order putting each parent before its children: nodes.at throws for a
// parent not yet seen.
void TAXOFiscalPrinterLibTest::FillTree() {
    CommandsTree_->clear();
    std::map<const TCommand*, QTreeWidgetItem*> nodes;
    for (std::size_t i = 0; i < Commands.Count(); ++i) {
        const TCommand& command = Commands[i];
        QTreeWidgetItem* item = nullptr;
        if (!command.Parent()) {
            item = new QTreeWidgetItem(CommandsTree_);
        } else {
            item = new QTreeWidgetItem(nodes.at(command.Parent()));
        }
        item->setText(0, Q(command.Caption()));
        // The index is kept rather than a pointer; it stays valid as long as Commands is not
        // rebuilt.
        item->setData(0, kTreeCommandRole, QVariant::fromValue(static_cast<qulonglong>(i)));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        nodes[&command] = item;
    }
}

// Walks the whole tree, groups included, so a group matches only an empty method name.
QTreeWidgetItem* TAXOFiscalPrinterLibTest::FindItem(const std::string& method) const {
    for (QTreeWidgetItemIterator it(CommandsTree_); *it; ++it) {
        const auto index = (*it)->data(0, kTreeCommandRole).toULongLong();
        if (Commands[index].Method() == method) return *it;
    }
    return nullptr;
}

void TAXOFiscalPrinterLibTest::ApplyControlSettings() {
    // Control values go into the library's properties; ReadControlSettings does the reverse.
    FP->PrinterDriver = S(PrinterDriver_->currentText());
    FP->PortConfigString = S(PortConfigString_->currentText());
    FP->LogTransmission = LogTransmission_->isChecked();
    FP->LogFolderName = S(LogFolderName_->text());
}

void TAXOFiscalPrinterLibTest::ReadControlSettings() {
    // An unknown driver name gives -1, which leaves no driver selected.
    PrinterDriver_->setCurrentIndex(DriverIndex(FP->PrinterDriver));
    PortConfigString_->setEditText(Q(FP->PortConfigString));
    LogTransmission_->setChecked(FP->LogTransmission);
    LogFolderName_->setText(Q(FP->LogFolderName));
}

void TAXOFiscalPrinterLibTest::RestoreSettings() {
    // The defaults are the current control values, so a key missing from the file leaves its
    // control unchanged.
    StoredSettings defaults;
    defaults.logFolderName = S(LogFolderName_->text());
    defaults.logTransmission = LogTransmission_->isChecked();
    defaults.portConfigString = S(PortConfigString_->currentText());
    defaults.driverIndex = PrinterDriver_->currentIndex();
    defaults.treeWidth = kDefaultTreeWidth;
    StoredSettings stored = defaults;
    try {
        stored = ReadStoredSettings(settingsFile_, defaults);
    } catch (const fp::Error& e) {
        // A read failure only raises a warning; stored stays equal to the defaults.
        qWarning("%s", e.what());
    }
    // Placement is applied only with a positive size; maximized is set on top of the normal
    // geometry, so leaving the maximized state goes back to it.
    if (stored.hasPlacement && stored.width > 0 && stored.height > 0) {
        setGeometry(stored.left, stored.top, stored.width, stored.height);
        if (stored.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    }
    LogFolderName_->setText(Q(stored.logFolderName));
    LogTransmission_->setChecked(stored.logTransmission);
    PortConfigString_->setEditText(Q(stored.portConfigString));
    PrinterDriver_->setCurrentIndex(stored.driverIndex);
    // A stored width of 0 or less keeps the present split; otherwise the pages get the rest of the
    // window width.
    if (stored.treeWidth > 0) Splitter_->setSizes({stored.treeWidth, width() - stored.treeWidth});
}

void TAXOFiscalPrinterLibTest::Store(const std::string& key, const std::string& value) {
    // Settings are a convenience: the demo works on when its file cannot be written.
    try {
        StoreSetting(settingsFile_, key, value);
    } catch (const fp::Error& e) {
        qWarning("%s", e.what());
    }
}

void TAXOFiscalPrinterLibTest::StoreAllSettings() {
    StoredSettings v;
    // normalGeometry gives the frame without maximizing, so a maximized window stores the size it
    // returns to.
    const QRect g = normalGeometry();
    v.hasPlacement = true;
    v.left = g.x();
    v.top = g.y();
    v.width = g.width();
    v.height = g.height();
    v.maximized = isMaximized();
    v.logFolderName = S(LogFolderName_->text());
    v.logTransmission = LogTransmission_->isChecked();
    // An empty port box stores the port text that failed to open, not an empty text.
    v.portConfigString = PortTextToStore();
    v.driverIndex = PrinterDriver_->currentIndex();
    v.treeWidth = Splitter_->sizes().value(0);
    try {
        StoreSettings(settingsFile_, v);
    } catch (const fp::Error& e) {
        qWarning("%s", e.what());
    }
}

std::string TAXOFiscalPrinterLibTest::PortTextToStore() const {
    const std::string text = S(PortConfigString_->currentText());
    // An empty box means the port could not be opened at start; the earlier text is kept for
    // storing.
    return text.empty() ? unopenedPortText_ : text;
}

void TAXOFiscalPrinterLibTest::UpdatePrinterDriver() {
    if (loading_) return;
    // Once the box holds text again, the remembered unopened text is dropped.
    if (!PortConfigString_->currentText().isEmpty()) unopenedPortText_.clear();
    // The port is closed first, so the new settings take effect on the next open.
    FP->SetActive(false);
    ApplyControlSettings();
    Store("PrinterDriver", std::to_string(PrinterDriver_->currentIndex()));
    Store("PortConfigString", PortTextToStore());
    // The same TRUE/FALSE text that WriteTextBool writes.
    Store("LogTransmission", LogTransmission_->isChecked() ? "TRUE" : "FALSE");
    Store("LogFolderName", S(LogFolderName_->text()));
}

void TAXOFiscalPrinterLibTest::PortConfigStringDropDown() {
    std::string config = S(PortConfigString_->currentText());
    // editPortConfigString, when set, replaces the dialog; in both cases a false result leaves the
    // box as it was.
    const bool confirmed = editPortConfigString
                               ? editPortConfigString(config)
                               : EditPortConfigString(config, portEditorSettingsFile_, this);
    if (!confirmed) return;
    // The list is cut down to the confirmed string, dropping the presets.
    PortConfigString_->clear();
    PortConfigString_->addItem(Q(config));
    PortConfigString_->setCurrentIndex(0);
    // A changed text reaches UpdatePrinterDriver through editTextChanged, which applies and stores
    // it.
    PortConfigString_->setEditText(Q(config));
}

void TAXOFiscalPrinterLibTest::ChooseLogFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, "Log transmission to folder",
                                                             LogFolderName_->text());
    // Cancelling gives an empty text and keeps the old folder; a new folder is stored through
    // textChanged.
    if (!folder.isEmpty()) LogFolderName_->setText(folder);
}

void TAXOFiscalPrinterLibTest::CommandsTreeMouseDown(QTreeWidgetItem* item) {
    // A press on empty space below the rows ends here.
    if (!item) return;
    CommandsTree_->setCurrentItem(item);
    // Output and method source are cleared on every click, groups included; a group then stops
    // below.
    output_->Clear();
    MethodSource_->clear();
    const TCommand& command = Commands[item->data(0, kTreeCommandRole).toULongLong()];
    if (command.Method().empty()) return;
    // Shows the clicked method's source, taken from the sample file by class and method name.
    MethodSource_->setPlainText(
        JoinLines(ExtractMethodSource(source_, kFormClassName, command.Method())));
    // Paints the cleared panes before the handler blocks the event loop.
    repaint();
    // FP gets the controls' current values before each run.
    ApplyControlSettings();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        runner_->Execute(command.Method());
        // The wait cursor is restored on both the normal path and the error path.
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // The error is shown in a message box with LF line ends; Execute has already closed the
        // port.
        QMessageBox::critical(this, windowTitle(), Q(ToLf(e.what())));
    }
}

void TAXOFiscalPrinterLibTest::RefreshLogClick() {
    // Reads only while logging is on and the log page is visible, so the refreshes around each
    // command do nothing otherwise.
    if (!FP->LogTransmission || Pages_->currentWidget() != LogPage_) return;
    QFile file(Q(FP->TransmissionLogFileName()));
    if (FP->TransmissionLogFileName().empty() || !file.open(QIODevice::ReadOnly)) {
        TransmissionLog_->clear();
        return;
    }
    // A larger log shows only its tail; the cut may fall in the middle of a line.
    if (file.size() > kMaxLogShown) file.seek(file.size() - kMaxLogShown);
    // Latin-1 maps each byte to one character, so any bytes display.
    TransmissionLog_->setPlainText(QString::fromLatin1(file.readAll()));
}

void TAXOFiscalPrinterLibTest::ShowLogClick() {
    FP->ShowTransmissionLog();
}

void TAXOFiscalPrinterLibTest::ClearTransmissionLogClick() {
    FP->ClearTransmissionLog();
    // Reloads so that the page shows the emptied log.
    RefreshLogClick();
}

bool TAXOFiscalPrinterLibTest::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CommandsTree_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The position is in viewport coordinates, the same ones itemAt takes.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The whole row counts, also right of a short caption, where the view sees no item
        // and would drop the selection just made: that press ends here.
        QTreeWidgetItem* row = CommandsTree_->itemAt(QPoint(0, at.y()));
        CommandsTreeMouseDown(row);
        // The press is swallowed only when it hit a row but no item, to the right of the caption;
        // a press on the caption also goes on to the tree as usual.
        return row && !CommandsTree_->itemAt(at);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAXOFiscalPrinterLibTest::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Deferred by a zero timer so the window is painted before the port probe blocks; Activated_
    // limits this to the first show.
    if (!Activated_) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TAXOFiscalPrinterLibTest::FormActivate() {
    // A second queued call does nothing.
    if (Activated_) return;
    Activated_ = true;
    ApplyControlSettings();
    repaint();
    try {
        FP->PortConfigString = S(PortConfigString_->currentText());
        FP->SetActive(true);
        // SetActive may return with the port still closed instead of throwing; both outcomes end
        // with an empty port box.
        if (!FP->Active()) {
            // Shown empty, as a port that could not be opened; the stored text stays, so
            // that the next start with the printer switched on finds it again.
            unopenedPortText_ = S(PortConfigString_->currentText());
            // loading_ keeps the emptied box from being stored, so the file keeps the last port
            // text.
            loading_ = true;
            PortConfigString_->setEditText({});
            loading_ = false;
            // FP now gets the empty port text.
            ApplyControlSettings();
        }
        FP->DisplayTextEx(4, "", 2, false);
        std::string driver = FP->PrinterDriver;
        // Pads short driver names with spaces to 30 characters, while longer names stay whole;
        // "TALMOR PL 1.0" (13 characters) gets 17 spaces.
        driver.resize(std::max<std::size_t>(driver.size(), 30), ' ');
        FP->DisplayTextEx(4, driver, 1, true);
        FP->SetActive(false);
        // Clears the probe's traffic from the log, so the first command starts with an empty log.
        FP->ClearTransmissionLog();
    } catch (const std::exception&) {
        FP->SetActive(false);
        // Keeps the text saved by the not-active branch if that branch ran; otherwise takes the
        // current box text.
        if (unopenedPortText_.empty()) unopenedPortText_ = S(PortConfigString_->currentText());
        loading_ = true;
        PortConfigString_->setEditText({});
        loading_ = false;
        ApplyControlSettings();
    }
}

void TAXOFiscalPrinterLibTest::closeEvent(QCloseEvent* event) {
    // The port is closed before storing, and the settings are saved on every close.
    FP->SetActive(false);
    StoreAllSettings();
    QMainWindow::closeEvent(event);
}

}  // namespace fpdemo
