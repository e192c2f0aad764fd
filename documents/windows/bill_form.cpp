#include "documents/windows/bill_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/regional.h"
#include "documents/model/receipt_file.h"
#include "documents/model/receipt_send.h"
#include "documents/windows/doc_text.h"
#include "documents/windows/editor_support.h"
#include "documents/windows/engine_plan_target.h"
#include "documents/windows/line_table.h"
#include "engine/tfs115.h"
#include "shell/grid_cells.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpdocs {

namespace {

using fpservice::CellText;
using fpservice::List1250;
using fpservice::SetCellText;

// Empty text gives no lines at all, so an empty footer stores nothing. Otherwise it splits on
// '\n': "a\nb" gives two lines, and a trailing newline adds an empty third line.
QStringList SplitLines(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

// Takes the current regional decimal separator, so that totals and captions use the same separator
// the user sees elsewhere.
char Separator() {
    return fp::RegionalSettings::Current().decimalSeparator;
}

}  // namespace

// A discountCalculation of 1 selects MultiplyRounded and any other value selects SubtractRounded.
// A depositCalculation of 1 sets depositQuantityOne. Show, CalculateClick and BuildPlan all use
// this mapping.
fp::doc::DocumentSettings DocumentSettingsOf(const fp::TFS115& engine) {
    fp::doc::DocumentSettings settings;
    settings.discountMethod = engine.Settings().discountCalculation == 1
                                  ? fp::doc::DiscountMethod::MultiplyRounded
                                  : fp::doc::DiscountMethod::SubtractRounded;
    settings.depositQuantityOne = engine.Settings().depositCalculation == 1;
    return settings;
}

// Build must run before LayOut, because LayOut fills receiptType_, closeMode_ and payments_, which
// Build creates. With no engine, or with printerVersion other than 1, the layout is Polish; a
// printerVersion of 1 selects Macedonian.
TBillForm::TBillForm(EditorContext context, QWidget* parent)
    : QWidget(parent), DocumentEditor(static_cast<QWidget&>(*this)), context_(std::move(context)) {
    setObjectName(QStringLiteral("TBillForm"));
    Build();
    LayOut(context_.engine && context_.engine->Settings().printerVersion == 1
               ? fp::doc::PrinterVersion::Macedonian
               : fp::doc::PrinterVersion::Polish);
    SetFileName(QString::fromUtf8(fp::doc::kNewReceiptName));
}

void TBillForm::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    outer->setMenuBar(menuBar);
    fileMenu_ = menuBar->addMenu(QStringLiteral("&Plik"));
    // Opened by the main window: the file may hold another kind of document.
    AddMenuItem(this, fileMenu_, "FileOpenItem", QStringLiteral("&Otwórz..."), [this] {
        if (context_.openFile) context_.openFile();
    });
    AddMenuItem(this, fileMenu_, "FileSaveItem", QStringLiteral("&Zapisz"),
                [this] { SaveDocument(); });
    AddMenuItem(this, fileMenu_, "FileSaveAsItem", QStringLiteral("Zapisz &jako..."),
                [this] { SaveDocumentAs(); });
    QMenu* printer = menuBar->addMenu(QStringLiteral("&Drukarka"));
    AddMenuItem(this, printer, "SendItem", QStringLiteral("&Wyslij do ZE115"), [this] {
        SendDocument();
    })->setShortcut(QKeySequence(Qt::Key_F6));
    AddMenuItem(this, printer, "DatabaseCheckItem", QStringLiteral("&Kontrola bazy danych"),
                [this] { DatabaseCheckClick(); });

    auto* top = new QHBoxLayout;
    receiptType_ = new QComboBox(this);
    receiptType_->setObjectName(QStringLiteral("ReceiptTypeCO"));
    top->addWidget(receiptType_);
    top->addStretch();
    outer->addLayout(top);

    // The grid has kReceiptRows rows. Its context menu sends or cancels the receipt, and both
    // actions go through Run.
    lines_ = NewLineTable(QStringLiteral("ReceiptLinesSG"), fp::doc::kReceiptRows,
                          List1250(fp::doc::ReceiptColumnNames()), this);
    AddLinesMenu(
        lines_, QStringLiteral("&Wyslij do Talmora"), [this] { Run([this] { SendDocument(); }); },
        [this] { Run([this] { CancelReceiptClick(); }); });
    // The filter sits on the viewport rather than the table, because mouse presses on cells are
    // delivered to the viewport.
    lines_->viewport()->installEventFilter(this);
    lines_->setMinimumHeight(lines_->verticalHeader()->defaultSectionSize() * 10);
    outer->addWidget(lines_, 1);

    auto* buttons = new QHBoxLayout;
    // Each button's action is wrapped in Run, so every click passes through RunUserAction.
    auto addButton = [this, buttons](const char* name, const QString& caption,
                                     std::function<void()> run) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, run = std::move(run)] { Run(run); });
        buttons->addWidget(button);
        return button;
    };
    addButton("CalculateBT", QStringLiteral("Podlicz"), [this] { CalculateClick(); });
    addButton("InsertLineBT", QStringLiteral("Wstaw linię"), [this] { InsertLineClick(); });
    addButton("DeleteLineBT", QStringLiteral("Usun linię"), [this] { DeleteLineClick(); });
    buttons->addStretch();
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("TotalLB"));
    buttons->addWidget(total_);
    outer->addLayout(buttons);

    auto* form = new QGridLayout;
    int row = 0;
    auto label = [this, form](const QString& text, int r, int c) {
        form->addWidget(new QLabel(text, this), r, c);
    };
    label(QStringLiteral("Linie dodatkowe :"), row, 0);
    footer_ = new QPlainTextEdit(this);
    footer_->setObjectName(QStringLiteral("FooterStringsME"));
    // Caps the footer box at four text lines in height.
    footer_->setMaximumHeight(footer_->fontMetrics().height() * 4);
    form->addWidget(footer_, row++, 1, 1, 3);
    label(QStringLiteral("Rabat (do calosci) %"), row, 0);
    discount_ = new QLineEdit(QStringLiteral("0"), this);
    discount_->setObjectName(QStringLiteral("TotalDiscountED"));
    form->addWidget(discount_, row++, 1);
    payments_ = new QTableWidget(this);
    payments_->setObjectName(QStringLiteral("PaymentFormSG"));
    fpservice::ClearCellOnDelete(payments_);
    payments_->verticalHeader()->hide();
    payments_->verticalHeader()->setDefaultSectionSize(payments_->fontMetrics().height() + 6);
    payments_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    form->addWidget(payments_, row++, 0, 1, 4);
    label(QStringLiteral("Kasjer :"), row, 0);
    cashier_ = new QLineEdit(QStringLiteral("00A"), this);
    cashier_->setObjectName(QStringLiteral("ParUnitCodeEd"));
    form->addWidget(cashier_, row, 1);
    label(QStringLiteral("Ilość kopii :"), row, 2);
    copies_ = new QLineEdit(QStringLiteral("1"), this);
    copies_->setObjectName(QStringLiteral("CopiesEd"));
    // The validator accepts zero to three digits, so an empty copy count can still be typed.
    copies_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), copies_));
    form->addWidget(copies_, row++, 3);
    shortEnd_ = new QCheckBox(QStringLiteral("Podsumowanie skrócone"), this);
    shortEnd_->setObjectName(QStringLiteral("ShortEndCB"));
    shortEnd_->setChecked(true);
    form->addWidget(shortEnd_, row, 0);
    endType_ = new QComboBox(this);
    endType_->setObjectName(QStringLiteral("EndTypeCO"));
    endType_->addItems(List1250(fp::doc::EndTypeNames()));
    form->addWidget(endType_, row, 1);
    // This combo stays empty here; LayOut fills it because its names depend on the printer
    // version.
    closeMode_ = new QComboBox(this);
    closeMode_->setObjectName(QStringLiteral("ReceiptCloseCO"));
    form->addWidget(closeMode_, row++, 2, 1, 2);
    printNip_ = new QCheckBox(QStringLiteral("NIP nabywcy"), this);
    printNip_->setObjectName(QStringLiteral("PrintCustomerIdentifier"));
    form->addWidget(printNip_, row, 0);
    nip_ = new QLineEdit(QStringLiteral("123-456-78-90"), this);
    nip_->setObjectName(QStringLiteral("CustomerIdentifier"));
    form->addWidget(nip_, row++, 1);
    outer->addLayout(form);

    extraArea_ = new QVBoxLayout;
    outer->addLayout(extraArea_);

    AddRunRow(this, outer, progress_, stop_);
    resize(720, 640);
}

bool TBillForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lines_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // Shift, Alt and Ctrl together on an empty table fill it with every character.
        const auto all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        if ((static_cast<QMouseEvent*>(event)->modifiers() & all) == all) {
            // Copies the grid as it is now. FillCharacterTest decides whether to fill it, and the
            // grid is written back only when the test returns true.
            fp::doc::LineGrid grid(lines_->rowCount(), lines_->columnCount());
            TakeGrid(lines_, grid, Cyrillic());
            if (fp::doc::FillCharacterTest(grid)) ShowGrid(lines_, grid, Cyrillic());
        }
    }
    // The event is always passed on, so the press still reaches the table as a normal click.
    return QWidget::eventFilter(watched, event);
}

void TBillForm::LayOut(fp::doc::PrinterVersion version) {
    version_ = version;
    // The current selection is kept if it is still in range after the list is replaced, and falls
    // back to 0 otherwise. For example, index 5 under a version that offers four types becomes 0.
    const int type = receiptType_->currentIndex();
    receiptType_->clear();
    receiptType_->addItems(List1250(fp::doc::ReceiptTypeNames(version)));
    receiptType_->setCurrentIndex(type >= 0 && type < receiptType_->count() ? type : 0);
    const int mode = closeMode_->currentIndex();
    closeMode_->clear();
    closeMode_->addItems(List1250(fp::doc::CloseModeNames(version)));
    closeMode_->setCurrentIndex(mode >= 0 && mode < closeMode_->count() ? mode : 0);

    const QStringList columns = List1250(fp::doc::PaymentColumnNames(version));
    const QStringList rows = List1250(fp::doc::PaymentRowNames(version));
    // clear() removes both cells and headers, so any payment values already entered are lost.
    // Column 0 then gets the row names as enabled, non-editable items painted in the button
    // colour.
    payments_->clear();
    payments_->setColumnCount(static_cast<int>(columns.size()));
    payments_->setRowCount(static_cast<int>(rows.size()));
    payments_->setHorizontalHeaderLabels(columns);
    for (int row = 0; row < rows.size(); ++row) {
        auto* item = new QTableWidgetItem(rows[row]);
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
        payments_->setItem(row, 0, item);
    }
    FitColumns(payments_);
    // Every payment row in sight, no scrolling.
    payments_->setFixedHeight(payments_->horizontalHeader()->sizeHint().height() +
                              payments_->rowCount() *
                                  payments_->verticalHeader()->defaultSectionSize() +
                              2 * payments_->frameWidth());
    // Column 2, the payment name read by Collect, takes the spare width.
    payments_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

QString TBillForm::NewName() const {
    return QString::fromUtf8(fp::doc::kNewReceiptName);
}

QString TBillForm::FileFilter() const {
    return QString::fromUtf8(fp::doc::kReceiptFileFilter);
}

QString TBillForm::DefaultSuffix() const {
    return QStringLiteral("par");
}

QString TBillForm::ProgramText(const std::string& cp1250) const {
    return fpservice::From1250(cp1250);
}

// Combos report -1 when nothing is selected, so each index is clamped to at least 0 before it is
// stored.
fp::doc::Receipt TBillForm::Collect() const {
    const bool cyr = Cyrillic();
    fp::doc::Receipt r;
    r.version = version_;
    r.type = std::max(receiptType_->currentIndex(), 0);
    TakeGrid(lines_, r.lines, cyr);
    for (const QString& line : SplitLines(footer_->toPlainText()))
        r.footer.push_back(ToDoc(line, cyr));
    r.discount = ToDoc(discount_->text(), cyr);
    // Receipt payments are indexed from 1 while table rows start at 0, so payment n comes from
    // table row n-1. The loop stops at whichever is smaller, PaymentRows() or the table's row
    // count. The currency column is read only when the version's layout has more than three
    // columns.
    for (int row = 1; row <= r.PaymentRows() && row <= payments_->rowCount(); ++row) {
        fp::doc::Payment& payment = r.payments[static_cast<std::size_t>(row)];
        payment.amount = ToDoc(CellText(payments_, row - 1, 1), cyr);
        payment.name = ToDoc(CellText(payments_, row - 1, 2), cyr);
        if (payments_->columnCount() > 3)
            payment.currency = ToDoc(CellText(payments_, row - 1, 3), cyr);
    }
    r.cashier = ToDoc(cashier_->text(), cyr);
    r.copies = ToDoc(copies_->text(), cyr);
    r.shortEnd = shortEnd_->isChecked();
    r.endType = std::max(endType_->currentIndex(), 0);
    r.closeMode = static_cast<fp::doc::CloseMode>(std::max(closeMode_->currentIndex(), 0));
    r.printBuyerNip = printNip_->isChecked();
    r.buyerNip = ToDoc(nip_->text(), cyr);
    return r;
}

// Writes the same cells that Collect reads, using the same index offset and the same
// currency-column condition.
void TBillForm::ShowPayments(const fp::doc::Receipt& r) {
    const bool cyr = Cyrillic();
    for (int row = 1; row <= r.PaymentRows() && row <= payments_->rowCount(); ++row) {
        const fp::doc::Payment& payment = r.payments[static_cast<std::size_t>(row)];
        SetCellText(payments_, row - 1, 1, FromDoc(payment.amount, cyr));
        SetCellText(payments_, row - 1, 2, FromDoc(payment.name, cyr));
        if (payments_->columnCount() > 3)
            SetCellText(payments_, row - 1, 3, FromDoc(payment.currency, cyr));
    }
}

void TBillForm::Show(const fp::doc::Receipt& r) {
    const bool cyr = Cyrillic();
    // An out-of-range type falls back to 0, and so does the close mode below. endType is set
    // without any range check.
    receiptType_->setCurrentIndex(r.type < receiptType_->count() ? r.type : 0);
    ShowGrid(lines_, r.lines, cyr);
    QStringList footer;
    for (const std::string& line : r.footer) footer << FromDoc(line, cyr);
    footer_->setPlainText(footer.join(QLatin1Char('\n')));
    discount_->setText(FromDoc(r.discount, cyr));
    ShowPayments(r);
    cashier_->setText(FromDoc(r.cashier, cyr));
    copies_->setText(FromDoc(r.copies, cyr));
    shortEnd_->setChecked(r.shortEnd);
    endType_->setCurrentIndex(r.endType);
    const int mode = static_cast<int>(r.closeMode);
    closeMode_->setCurrentIndex(mode < closeMode_->count() ? mode : 0);
    printNip_->setChecked(r.printBuyerNip);
    nip_->setText(FromDoc(r.buyerNip, cyr));
    // Without an engine, default document settings are used for the total caption.
    const fp::doc::DocumentSettings settings =
        context_.engine ? DocumentSettingsOf(*context_.engine) : fp::doc::DocumentSettings{};
    total_->setText(ProgramText(fp::doc::TotalCaption(r, settings, Separator())));
}

void TBillForm::Run(const std::function<void()>& action) {
    RunUserAction(this, action);
}

// Works on a freshly collected receipt. After Calculate, ShowPayments writes that receipt's
// payments back into the table.
void TBillForm::CalculateClick() {
    fp::doc::Receipt r = Collect();
    const fp::doc::DocumentSettings settings =
        context_.engine ? DocumentSettingsOf(*context_.engine) : fp::doc::DocumentSettings{};
    total_->setText(ProgramText(fp::doc::Calculate(r, settings, Separator())));
    ShowPayments(r);
}

void TBillForm::InsertLineClick() {
    InsertLine(lines_, Cyrillic());
}

void TBillForm::DeleteLineClick() {
    DeleteLine(lines_, Cyrillic());
}

void TBillForm::CancelReceiptClick() {
    // Does nothing when there is no engine.
    if (context_.engine) Engine().CancelTransaction();
}

// Needs an engine and returns silently without one. The plan is built from a snapshot of the lines
// grid together with fp::doc::kRate.
void TBillForm::DatabaseCheckClick() {
    if (!context_.engine) return;
    fp::doc::LineGrid grid(lines_->rowCount(), lines_->columnCount());
    TakeGrid(lines_, grid, Cyrillic());
    SendPlan(fp::doc::DatabaseCheckPlan(grid, fp::doc::kRate, Engine().BuildContext()));
}

// The current version_ is passed to LoadReceipt alongside the bytes. LayOut runs before Show so
// that the combo lists and payment rows exist for the file's version.
fp::doc::PrinterVersion TBillForm::ReadDocument(const std::string& bytes) {
    const fp::doc::Receipt r = fp::doc::LoadReceipt(bytes, version_);
    LayOut(r.version);
    Show(r);
    return r.version;
}

// The currently collected receipt and the file's existing contents are handed to StoreReceipt
// together, and its result is what gets written.
std::string TBillForm::WriteDocument(const std::string& existing) const {
    return fp::doc::StoreReceipt(Collect(), existing);
}

// Calls Engine() without a check, so callers must make sure an engine exists. SendDocument does
// this.
fp::doc::SendPlan TBillForm::BuildPlan() const {
    return fp::doc::ReceiptSendPlan(Collect(), Engine().BuildContext(),
                                    DocumentSettingsOf(Engine()));
}

void TBillForm::LoadDocument(const QString& path) {
    // The bytes are read from the native form of the path.
    const std::string bytes = fp::doc::ReadFileBytes(NativePath(path));
    // The file names the printer version: the window is laid out for it, and so is the engine.
    const fp::doc::PrinterVersion version = ReadDocument(bytes);
    if (context_.engine) {
        fp::EngineSettings settings = Engine().Settings();
        settings.printerVersion = static_cast<std::uint8_t>(version);
        Engine().ApplySettings(settings);
        if (context_.versionChanged) context_.versionChanged();
    }
    // The window's file name changes only after the file has been read and shown.
    SetFileName(path);
}

void TBillForm::SendDocument() {
    if (!context_.engine) return;
    // Built whole before the first byte: a copy count that is no number sends nothing.
    const fp::doc::SendPlan plan = BuildPlan();
    SendDocumentPlan(Engine(), plan, this, stop_, progress_);
}

// Unlike SendDocument, this returns the outcome to the caller. DatabaseCheckClick uses it.
fp::doc::SendOutcome TBillForm::SendPlan(const fp::doc::SendPlan& plan) {
    return SendWithProgress(Engine(), plan, this, stop_, progress_);
}

}  // namespace fpdocs
