/*
 * The pharmacy receipt editor window. Build lays out the menus, the ON-LINE box, the line table,
 * the buttons, the extra-lines box and the cashier, payment and copy-count edits. Collect reads
 * all of these into an fp::doc::PharmacyReceipt, and Show writes one back. Loading, saving,
 * calculating, sending and the database check all start from Collect or from the line table.
 * Button and line-menu actions go through Run, and the send and database check use the stop button
 * and progress bar that AddRunRow sets up.
 */
#include "documents/windows/pharm_receipt_form.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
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
#include "shell/qt_text.h"

namespace fpdocs {

namespace {

// The pharmacy receipt is Polish only.
constexpr bool kCyrillic = false;

using fpservice::List1250;

}  // namespace

// DocumentEditor is given this widget, and the file name is set only after Build, so the window
// starts titled as a new pharmacy document.
TPharmReceiptForm::TPharmReceiptForm(EditorContext context, QWidget* parent)
    : QWidget(parent), DocumentEditor(static_cast<QWidget&>(*this)), context_(std::move(context)) {
    setObjectName(QStringLiteral("TPharmReceiptForm"));
    Build();
    SetFileName(QString::fromUtf8(fp::doc::kNewPharmacyName));
}

void TPharmReceiptForm::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    // A non-native menu bar keeps the menus inside this window instead of the platform's global
    // menu bar.
    menuBar->setNativeMenuBar(false);
    outer->setMenuBar(menuBar);
    QMenu* file = menuBar->addMenu(QStringLiteral("&Plik"));
    // Opened by the main window: the file may hold another kind of document.
    AddMenuItem(this, file, "FileOpenItem", QStringLiteral("&Otwórz..."), [this] {
        // When the context has no openFile callback, the item does nothing.
        if (context_.openFile) context_.openFile();
    });
    AddMenuItem(this, file, "FileSaveItem", QStringLiteral("&Zapisz"), [this] { SaveDocument(); });
    AddMenuItem(this, file, "FileSaveAsItem", QStringLiteral("Zapisz &jako..."),
                [this] { SaveDocumentAs(); });
    QMenu* printer = menuBar->addMenu(QStringLiteral("&Drukarka"));
    AddMenuItem(this, printer, "SendItem", QStringLiteral("&Wyślij do ZE115"), [this] {
        SendDocument();
    })->setShortcut(QKeySequence(Qt::Key_F6));
    AddMenuItem(this, printer, "DatabaseCheckItem", QStringLiteral("&Kontrola bazy danych"),
                [this] { DatabaseCheckClick(); });

    online_ = new QCheckBox(QStringLiteral("Paragon ON-LINE"), this);
    online_->setObjectName(QStringLiteral("ParOnLnCB"));
    online_->setChecked(true);
    outer->addWidget(online_);

    lines_ = NewLineTable(QStringLiteral("ReceiptLinesSG"), fp::doc::kPharmacyRows,
                          List1250(fp::doc::PharmacyColumnNames()), this);
    // The line table's two extra actions send the document or cancel the printer's transaction.
    // Both go through Run, and the cancel does nothing without an engine.
    AddLinesMenu(
        lines_, QStringLiteral("&Wyślij do Talmora"), [this] { Run([this] { SendDocument(); }); },
        [this] {
            Run([this] {
                if (context_.engine) context_.engine->CancelTransaction();
            });
        });
    outer->addWidget(lines_, 1);

    auto* buttons = new QHBoxLayout;
    auto addButton = [this, buttons](const char* name, const QString& caption,
                                     std::function<void()> run) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // The action is moved into the slot, and each click hands it to Run.
        connect(button, &QPushButton::clicked, this, [this, run = std::move(run)] { Run(run); });
        buttons->addWidget(button);
    };
    addButton("CalculateBT", QStringLiteral("Podlicz"), [this] { CalculateClick(); });
    addButton("InsertLineBT", QStringLiteral("Wstaw linię"),
              [this] { InsertLine(lines_, kCyrillic); });
    addButton("DeleteLineBT", QStringLiteral("Usun linię"),
              [this] { DeleteLine(lines_, kCyrillic); });
    buttons->addStretch();
    outer->addLayout(buttons);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Linie dodatkowe :"), this), 0, 0);
    footer_ = new QPlainTextEdit(this);
    footer_->setObjectName(QStringLiteral("ParExtraLnMem"));
    footer_->setMaximumHeight(70);
    // The extra-lines box spans columns 1 to 5, over the three label and edit pairs that share row
    // 1.
    form->addWidget(footer_, 0, 1, 1, 5);
    auto edit = [this, form](const char* name, const QString& caption, const QString& text,
                             int column) {
        form->addWidget(new QLabel(caption, this), 1, column);
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        form->addWidget(e, 1, column + 1);
        return e;
    };
    // The defaults are cashier "00A", payment "0" and one copy.
    cashier_ = edit("ParUnitCodeEd", QStringLiteral("Kasjer :"), QStringLiteral("00A"), 0);
    cash_ = edit("CashED", QStringLiteral("Wpłata [zł] :"), QStringLiteral("0"), 2);
    copies_ = edit("CopiesEd", QStringLiteral("Ilość kopii :"), QStringLiteral("1"), 4);
    // Accepts zero to two digits, so an empty copy count can be typed; SendDocument builds its
    // plan whole before sending anything.
    copies_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), copies_));
    outer->addLayout(form);

    // progress_ and stop_ are handed to AddRunRow, and the send and database check pass them on.
    AddRunRow(this, outer, progress_, stop_);
    resize(720, 560);
}

void TPharmReceiptForm::Run(const std::function<void()>& action) {
    RunUserAction(this, action);
}

fp::doc::PharmacyReceipt TPharmReceiptForm::Collect() const {
    fp::doc::PharmacyReceipt r;
    r.online = online_->isChecked();
    TakeGrid(lines_, r.lines, kCyrillic);
    const QString footer = footer_->toPlainText();
    // Splitting an empty text would give one empty line, so an empty box gives no footer lines at
    // all. A trailing newline still adds an empty last line.
    if (!footer.isEmpty()) {
        for (const QString& line : footer.split(QLatin1Char('\n')))
            r.footer.push_back(ToDoc(line, kCyrillic));
    }
    r.cashier = ToDoc(cashier_->text(), kCyrillic);
    r.cash = ToDoc(cash_->text(), kCyrillic);
    r.copies = ToDoc(copies_->text(), kCyrillic);
    return r;
}

void TPharmReceiptForm::Show(const fp::doc::PharmacyReceipt& r) {
    online_->setChecked(r.online);
    ShowGrid(lines_, r.lines, kCyrillic);
    QStringList footer;
    for (const std::string& line : r.footer) footer << FromDoc(line, kCyrillic);
    // Joining with '\n' reverses the split in Collect, so the footer survives a save and load
    // unchanged.
    footer_->setPlainText(footer.join(QLatin1Char('\n')));
    cashier_->setText(FromDoc(r.cashier, kCyrillic));
    cash_->setText(FromDoc(r.cash, kCyrillic));
    copies_->setText(FromDoc(r.copies, kCyrillic));
}

void TPharmReceiptForm::CalculateClick() {
    fp::doc::PharmacyReceipt r = Collect();
    // The sums use the current regional decimal separator. Only the payment field is written back,
    // and the rest of the calculated receipt is dropped.
    fp::doc::CalculatePharmacy(r, fp::RegionalSettings::Current().decimalSeparator);
    cash_->setText(FromDoc(r.cash, kCyrillic));
}

void TPharmReceiptForm::LoadDocument(const QString& path) {
    // The file is read and shown before the name is set, so a load that throws leaves the old file
    // name in place.
    Show(fp::doc::LoadPharmacyReceipt(fp::doc::ReadFileBytes(NativePath(path))));
    SetFileName(path);
}

// The existing file bytes go to StorePharmacyReceipt along with the collected receipt.
std::string TPharmReceiptForm::WriteDocument(const std::string& existing) const {
    return fp::doc::StorePharmacyReceipt(Collect(), existing);
}

QString TPharmReceiptForm::NewName() const {
    return QString::fromUtf8(fp::doc::kNewPharmacyName);
}

QString TPharmReceiptForm::FileFilter() const {
    return QString::fromUtf8(fp::doc::kPharmacyFileFilter);
}

QString TPharmReceiptForm::DefaultSuffix() const {
    return QStringLiteral("apt");
}

void TPharmReceiptForm::SendDocument() {
    // Without an engine, sending does nothing.
    if (!context_.engine) return;
    // Built whole first: a copy count that is no number sends nothing.
    const fp::doc::SendPlan plan =
        fp::doc::PharmacySendPlan(Collect(), context_.engine->BuildContext());
    SendDocumentPlan(*context_.engine, plan, this, stop_, progress_);
}

void TPharmReceiptForm::DatabaseCheckClick() {
    if (!context_.engine) return;
    // The database check uses only the line table, read into a grid sized like it and checked at
    // kPharmacyRate.
    fp::doc::LineGrid grid(lines_->rowCount(), lines_->columnCount());
    TakeGrid(lines_, grid, kCyrillic);
    fp::doc::SendPlan plan =
        fp::doc::DatabaseCheckPlan(grid, fp::doc::kPharmacyRate, context_.engine->BuildContext());
    // Start, entries and end are written in one piece.
    plan.collect = true;
    SendWithProgress(*context_.engine, plan, this, stop_, progress_);
}

}  // namespace fpdocs
