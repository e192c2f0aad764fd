#include "documents/windows/bgen_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <random>

#include "documents/model/generation_run.h"
#include "documents/model/receipt_file.h"
#include "documents/model/tfs115_generator_printer.h"
#include "documents/windows/doc_text.h"
#include "documents/windows/editor_support.h"
#include "documents/windows/engine_plan_target.h"
#include "documents/windows/long_run.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "shell/file_dialog_folder.h"
#include "shell/grid_cells.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpdocs {

namespace {

constexpr bool kCyrillic = false;

// A generation run's face in the window: questions and messages in boxes, the progress row
// and its Stop.
class WindowGenerationHost : public fp::doc::GenerationHost {
public:
    // The host owns none of the widgets or the LongRun; count is the run's receipt total and is
    // used for both the bar and the Stop checks.
    WindowGenerationHost(QWidget* parent, LongRun& run, QLabel* status, QProgressBar* bar,
                         int count)
        : parent_(parent), run_(run), status_(status), bar_(bar), count_(count) {}

    // True ends the run after a printer error.
    bool EndAfterPrinterError() override {
        return AskStopAfterPrinterError(parent_, fp::doc::kStopGenerationQuestion);
    }
    void CalculationError(const std::string& message) override {
        QMessageBox::warning(parent_, QStringLiteral("Generator"), fpservice::FromEngine(message));
    }
    // A receipt whose fate ended the run leaves the count and bar where they were. Otherwise the
    // bar shows whole percent, computed in 64 bits: receipt 3 of 8 gives 37.
    void ReceiptDone(int number, int count, const fp::doc::GeneratedReceipt&,
                     fp::doc::ReceiptFate fate) override {
        if (fate == fp::doc::ReceiptFate::EndedTheRun) return;
        done_ = number;
        status_->setText(QString::fromStdString(fp::doc::ProgressMessage(number, count)));
        bar_->setValue(static_cast<int>(100LL * number / count));
    }
    // LongRun::Step gets the done count and the total; true from it ends the run.
    bool StopRequested() override { return run_.Step(done_, count_); }
    // Waits in 20 ms sleeps while still polling Step, so Stop works during a pause. It returns
    // false when stopped, true after the full wait; seconds is widened before the multiply.
    bool Pause(int seconds) override {
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < seconds * 1000LL) {
            if (run_.Step(done_, count_)) return false;
            QThread::msleep(20);
        }
        return true;
    }
    void PrinterSilent() override {
        fpservice::ShowActionError(parent_, fpservice::FromEngine(fp::kPrinterSilentMessage));
    }
    // Told once the run's own failure has been shown.
    void DocumentAfterFailure(fp::OpenDocument state) override { document_ = state; }
    // An empty message means nothing to tell. A cancelled document is reported as information and
    // every other state as an error; document_ stays None when the run reported nothing.
    void TellDocument() {
        const std::string text = fp::OpenDocumentMessage(document_);
        if (text.empty()) return;
        if (document_ == fp::OpenDocument::Cancelled) {
            QMessageBox::information(parent_, QStringLiteral("Generator"),
                                     fpservice::FromEngine(text));
        } else {
            fpservice::ShowActionError(parent_, fpservice::FromEngine(text));
        }
    }

private:
    QWidget* parent_;
    LongRun& run_;
    QLabel* status_;
    QProgressBar* bar_;
    int count_;
    int done_ = 0;
    fp::OpenDocument document_ = fp::OpenDocument::None;
};

}  // namespace

// Starts on a new generator rooted at the current folder. It gets the new-document name, which
// Generate compares against to tell an unsaved generator from a loaded one.
TBGenForm::TBGenForm(EditorContext context, QWidget* parent)
    : QWidget(parent), DocumentEditor(static_cast<QWidget&>(*this)), context_(std::move(context)) {
    setObjectName(QStringLiteral("TBGenForm"));
    Build();
    Show(fp::doc::NewGenerator(NativePath(QDir::currentPath())));
    SetFileName(QString::fromUtf8(fp::doc::kNewGeneratorName));
}

void TBGenForm::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    // A non-native menu bar stays inside this widget's layout instead of moving to the platform's
    // menu bar.
    menuBar->setNativeMenuBar(false);
    outer->setMenuBar(menuBar);
    QMenu* file = menuBar->addMenu(QStringLiteral("&Plik"));
    AddMenuItem(this, file, "FileOpenItem", QStringLiteral("&Otwórz..."), [this] { OpenClick(); });
    AddMenuItem(this, file, "ImportReceiptItem", QStringLiteral("&Importuj paragon..."),
                [this] { ImportClick(); });
    AddMenuItem(this, file, "FileSaveItem", QStringLiteral("&Zapisz"), [this] { SaveDocument(); });
    AddMenuItem(this, file, "FileSaveAsItem", QStringLiteral("Zapisz &jako..."),
                [this] { SaveDocumentAs(); });
    QMenu* printer = menuBar->addMenu(QStringLiteral("&Drukarka"));
    // F6 sends the generator, the same as this menu item.
    AddMenuItem(this, printer, "SendItem", QStringLiteral("&Wyślij do ZE115"), [this] {
        SendDocument();
    })->setShortcut(QKeySequence(Qt::Key_F6));
    AddMenuItem(this, printer, "CancelReceiptItem", QStringLiteral("Anuluj paragon"), [this] {
        // Without an engine the item does nothing.
        if (context_.engine) context_.engine->CancelTransaction();
    });
    AddMenuItem(this, printer, "DatabaseCheckItem", QStringLiteral("&Kontrola bazy danych"),
                [this] { DatabaseCheckClick(); });
    AddMenuItem(this, printer, "NameCheckItem", QStringLiteral("Sprawdzenie &nazw"),
                [this] { NameCheckClick(); });

    // The grid starts with kGeneratorGoodsShown rows and four columns; column 0 holds read-only
    // row numbers that Show and eventFilter fill in.
    goods_ = new QTableWidget(fp::doc::kGeneratorGoodsShown, 4, this);
    goods_->setObjectName(QStringLiteral("BaseGridSG"));
    fpservice::ClearCellOnDelete(goods_);
    goods_->setHorizontalHeaderLabels({QStringLiteral("Lp."), QStringLiteral("Nazwa towaru"),
                                       QStringLiteral("PTU"), QStringLiteral("Cena")});
    goods_->verticalHeader()->hide();
    // The filter lets Enter in the last price cell add a row, as handled in eventFilter.
    goods_->installEventFilter(this);
    goods_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    outer->addWidget(goods_, 1);

    const fp::doc::GeneratorListNames names = fp::doc::GeneratorLists();
    // These helpers parent each widget to the form and give it the object name it is found by;
    // combo items are converted with List1250.
    auto combo = [this](const char* name, const std::vector<std::string>& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(fpservice::List1250(items));
        return c;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    // The second widget may be null, and pairs nest to put three widgets on one form row.
    auto pair = [this](QWidget* a, QWidget* b) {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(a);
        if (b) row->addWidget(b);
        return box;
    };
    auto* tabs = new QTabWidget(this);
    auto* receiptsPage = new QWidget;
    auto* receiptsForm = new QFormLayout(receiptsPage);
    section_ = combo("SectionCO", names.section);
    secBeg_ = edit("SecBegEd");
    secEnd_ = edit("SecEndEd");
    items_ = edit("ItemsEd");
    receiptsForm->addRow(QStringLiteral("Uwzględniane numery towarów:"),
                         pair(section_, pair(secBeg_, secEnd_)));
    receiptsForm->addRow(QString(), items_);
    billLines_ = combo("BillLinesCO", names.lines);
    lines_ = edit("LinesEd");
    receiptsForm->addRow(QStringLiteral("Ilość pozycji w paragonie:"), pair(billLines_, lines_));
    quantities_ = combo("QuantitiesCO", names.quantities);
    quantity_ = edit("QuantityEd");
    receiptsForm->addRow(QStringLiteral("Sprzedawane ilości towarów:"),
                         pair(quantities_, quantity_));
    receipts_ = edit("ReceiptsEd");
    // The receipt count edit accepts at most five characters.
    receipts_->setMaxLength(5);
    receiptsForm->addRow(QStringLiteral("Ilość paragonów:"), receipts_);
    frequency_ = combo("FrequencyCO", names.frequency);
    frequencyEd_ = edit("FrequencyEd");
    receiptsForm->addRow(QStringLiteral("Wysyłanie:"),
                         pair(frequency_, pair(frequencyEd_, new QLabel(QStringLiteral("sek.")))));
    tabs->addTab(receiptsPage, QStringLiteral("Paragony "));

    auto* controlPage = new QWidget;
    auto* controlForm = new QFormLayout(controlPage);
    dailyReport_ = combo("DailyReportCO", names.dailyReport);
    receiptCount_ = edit("ReceiptCountEd");
    controlForm->addRow(QStringLiteral("Raport dobowy:"), dailyReport_);
    controlForm->addRow(QStringLiteral("Ilość paragonów:"), receiptCount_);
    cashInfo_ = check("CashInfoCB", QStringLiteral("Pełne informacje kasowe"));
    enq_ = check("ENQStatusCB", QStringLiteral("ENQ"));
    dle_ = check("DLEStatusCB", QStringLiteral("DLE"));
    controlForm->addRow(QString(), pair(cashInfo_, pair(enq_, dle_)));
    protocol_ = combo("FstRqProtocolCO", names.protocol);
    controlForm->addRow(QStringLiteral("Odbieranie informacji z drukarki zgodne z:"), protocol_);
    check_ = check("CheckCalculationCB", QStringLiteral("Kontroluj"));
    controlForm->addRow(QStringLiteral("Obliczenia:"), check_);
    tabs->addTab(controlPage, QStringLiteral("Kontrola "));

    auto* advancedPage = new QWidget;
    auto* advancedForm = new QFormLayout(advancedPage);
    randomNames_ = combo("RandomNamesCO", names.randomNames);
    advancedForm->addRow(QStringLiteral("Nazwy towarów i stawki PTU:"), randomNames_);
    nameMin_ = edit("RandomNameMinLengthEd");
    nameMax_ = edit("RandomNameMaxLengthEd");
    advancedForm->addRow(QStringLiteral("Ilość znaków:"),
                         pair(nameMin_, pair(new QLabel(QStringLiteral("do:")), nameMax_)));
    nameCharacters_ = edit("RandomNameCharactersED");
    advancedForm->addRow(QString(), nameCharacters_);
    saveToFile_ = check("SaveToFileCB", QStringLiteral("Zapisuj do pliku:"));
    resultsFile_ = edit("FilenameEd");
    advancedForm->addRow(saveToFile_, resultsFile_);
    pharmacy_ = check("PharmacyChb", QStringLiteral("Wersja apteczna"));
    advancedForm->addRow(QString(), pharmacy_);
    tabs->addTab(advancedPage, QStringLiteral("Zaawansowane "));
    outer->addWidget(tabs);

    // A choice enables the edits that belong to it.
    auto follow = [](QComboBox* box, std::function<void(int)> apply) {
        connect(box, &QComboBox::currentIndexChanged, box, apply);
        // Applying once now makes the enabled state match the starting index. Later, Show's
        // setCurrentIndex calls fire the connection and keep it in step.
        apply(box->currentIndex());
    };
    // Index 1 enables the range edits, index 2 the item list, and any other index disables all
    // three.
    follow(section_, [this](int i) {
        secBeg_->setEnabled(i == 1);
        secEnd_->setEnabled(i == 1);
        items_->setEnabled(i == 2);
    });
    follow(frequency_, [this](int i) { frequencyEd_->setEnabled(i == 1); });
    // The receipt count edit is enabled for every daily report choice except the first.
    follow(dailyReport_, [this](int i) { receiptCount_->setEnabled(i != 0); });
    follow(randomNames_, [this](int i) {
        nameMin_->setEnabled(i == 1);
        nameMax_->setEnabled(i == 1);
        nameCharacters_->setEnabled(i == 1);
    });

    // AddRunRow creates progress_ and stop_; the status label is inserted at the row's left end.
    QHBoxLayout* runRow = AddRunRow(this, outer, progress_, stop_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLB"));
    runRow->insertWidget(0, status_);
    resize(760, 640);
}

// Only Enter or Return in the last row's price column is handled. A row is added below, numbered
// one past it (with 10 rows, the new row at index 10 shows "11"), the cursor moves to its name
// cell, and the key is consumed; every other event goes to the base class.
bool TBGenForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == goods_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int last = goods_->rowCount() - 1;
        // Enter in the last price cell makes room for one more good.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && goods_->currentRow() == last &&
            goods_->currentColumn() == 3) {
            goods_->insertRow(last + 1);
            auto* number = new QTableWidgetItem(QString::number(last + 2));
            number->setFlags(Qt::ItemIsEnabled);
            goods_->setItem(last + 1, 0, number);
            goods_->setCurrentCell(last + 1, 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TBGenForm::Run(const std::function<void()>& action) {
    RunUserAction(this, action);
}

// The progress text is whatever the run last put in the status label.
QString TBGenForm::ProgressText() const {
    return status_->text();
}

// Settings are read straight from the widgets, combo choices as their indexes. Goods are taken up
// to the last row holding a name, rate or price, and blank rows before it are kept.
fp::doc::Generator TBGenForm::Collect() const {
    auto text = [](const QLineEdit* e) { return ToDoc(e->text(), kCyrillic); };
    fp::doc::Generator g;
    fp::doc::GeneratorSettings& s = g.settings;
    s.section = section_->currentIndex();
    s.items = text(items_);
    s.begin = text(secBeg_);
    s.end = text(secEnd_);
    s.linesOption = billLines_->currentIndex();
    s.lines = text(lines_);
    s.quantitiesOption = quantities_->currentIndex();
    s.quantity = text(quantity_);
    s.receipts = text(receipts_);
    s.frequencyOption = frequency_->currentIndex();
    s.frequency = text(frequencyEd_);
    s.dailyReport = dailyReport_->currentIndex();
    s.receiptCount = text(receiptCount_);
    s.randomNames = randomNames_->currentIndex();
    s.nameMinLength = text(nameMin_);
    s.nameMaxLength = text(nameMax_);
    s.nameCharacters = text(nameCharacters_);
    s.saveResults = saveToFile_->isChecked();
    s.resultsFile = text(resultsFile_);
    s.checkCalculations = check_->isChecked();
    s.protocol = protocol_->currentIndex();
    s.enq = enq_->isChecked();
    s.dle = dle_->isChecked();
    s.cashInfo = cashInfo_->isChecked();
    s.pharmacy = pharmacy_->isChecked();

    auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = goods_->item(row, column);
        return item ? ToDoc(item->text(), kCyrillic) : std::string();
    };
    // If only rows 0 and 3 are filled, last is 3 and four goods result, rows 1 and 2 empty.
    int last = -1;
    for (int row = 0; row < goods_->rowCount(); ++row) {
        if (!cell(row, 1).empty() || !cell(row, 2).empty() || !cell(row, 3).empty()) last = row;
    }
    g.goods.clear();
    for (int row = 0; row <= last; ++row)
        g.goods.push_back({cell(row, 1), cell(row, 2), cell(row, 3)});
    // A grid with nothing typed still yields one empty good, never an empty list.
    if (g.goods.empty()) g.goods.push_back({});
    return g;
}

// Setting each combo index fires the follow connections from Build, so the enabled edits match the
// loaded choices.
void TBGenForm::Show(const fp::doc::Generator& g) {
    auto set = [](QLineEdit* e, const std::string& text) { e->setText(FromDoc(text, kCyrillic)); };
    const fp::doc::GeneratorSettings& s = g.settings;
    section_->setCurrentIndex(s.section);
    set(items_, s.items);
    set(secBeg_, s.begin);
    set(secEnd_, s.end);
    billLines_->setCurrentIndex(s.linesOption);
    set(lines_, s.lines);
    quantities_->setCurrentIndex(s.quantitiesOption);
    set(quantity_, s.quantity);
    set(receipts_, s.receipts);
    frequency_->setCurrentIndex(s.frequencyOption);
    set(frequencyEd_, s.frequency);
    dailyReport_->setCurrentIndex(s.dailyReport);
    set(receiptCount_, s.receiptCount);
    randomNames_->setCurrentIndex(s.randomNames);
    set(nameMin_, s.nameMinLength);
    set(nameMax_, s.nameMaxLength);
    set(nameCharacters_, s.nameCharacters);
    saveToFile_->setChecked(s.saveResults);
    set(resultsFile_, s.resultsFile);
    check_->setChecked(s.checkCalculations);
    protocol_->setCurrentIndex(s.protocol);
    enq_->setChecked(s.enq);
    dle_->setChecked(s.dle);
    cashInfo_->setChecked(s.cashInfo);
    pharmacy_->setChecked(s.pharmacy);

    // The grid shows at least kGeneratorGoodsShown rows, or more when the generator has more
    // goods. Every row is renumbered, and rows past the goods keep only their number.
    const int rows = std::max(fp::doc::kGeneratorGoodsShown, static_cast<int>(g.goods.size()));
    goods_->clearContents();
    goods_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);
        goods_->setItem(row, 0, number);
        if (row >= static_cast<int>(g.goods.size())) continue;
        const fp::doc::Good& good = g.goods[static_cast<std::size_t>(row)];
        goods_->setItem(row, 1, new QTableWidgetItem(FromDoc(good.name, kCyrillic)));
        goods_->setItem(row, 2, new QTableWidgetItem(FromDoc(good.rate, kCyrillic)));
        goods_->setItem(row, 3, new QTableWidgetItem(FromDoc(good.price, kCyrillic)));
    }
}

// The filter is converted to Qt's form and split on ";;". The chosen file's folder is remembered
// before loading.
void TBGenForm::OpenClick() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(fpservice::QtFileFilter(QString::fromUtf8(fp::doc::kGeneratorFileFilter))
                              .split(QStringLiteral(";;")));
    dialog.setDirectory(fpservice::FileDialogFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    fpservice::RememberChosenFile(dialog.selectedFiles().constFirst());
    LoadDocument(dialog.selectedFiles().constFirst());
}

// The receipt is read and shown as a generator, while the window's file name and status text stay
// as they were, unlike LoadDocument.
void TBGenForm::ImportClick() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(fpservice::QtFileFilter(QString::fromUtf8(fp::doc::kReceiptFileFilter))
                              .split(QStringLiteral(";;")));
    dialog.setDirectory(fpservice::FileDialogFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    fpservice::RememberChosenFile(path);
    Show(fp::doc::ImportReceipt(fp::doc::ReadFileBytes(NativePath(path))));
}

// Show runs before the name changes, so a file that fails to read leaves the name and status as
// they were.
void TBGenForm::LoadDocument(const QString& path) {
    Show(fp::doc::LoadGenerator(fp::doc::ReadFileBytes(NativePath(path))));
    // The count of an earlier run belongs to the generator it ran.
    status_->clear();
    SetFileName(path);
}

// The collected form and the file's previous text both go to StoreGenerator.
std::string TBGenForm::WriteDocument(const std::string& existing) const {
    return fp::doc::StoreGenerator(Collect(), existing);
}

QString TBGenForm::NewName() const {
    return QString::fromUtf8(fp::doc::kNewGeneratorName);
}

QString TBGenForm::FileFilter() const {
    return QString::fromUtf8(fp::doc::kGeneratorFileFilter);
}

QString TBGenForm::DefaultSuffix() const {
    return QStringLiteral("pgr");
}

// The check runs over the goods as currently typed, not as last saved.
void TBGenForm::NameCheckClick() {
    QMessageBox::information(this, QStringLiteral("Sprawdzenie nazw"),
                             QString::fromStdString(fp::doc::NameCheckMessage(Collect().goods)));
}

// Without an engine nothing happens; the plan is built from the collected form and sent with the
// progress row and Stop.
void TBGenForm::DatabaseCheckClick() {
    if (!context_.engine) return;
    const fp::doc::Generator g = Collect();
    SendWithProgress(*context_.engine,
                     fp::doc::GeneratorDatabasePlan(g, context_.engine->BuildContext()), this,
                     stop_, progress_);
}

void TBGenForm::SendDocument() {
    if (context_.engine) Generate();
}

// Collects the form once and uses that snapshot for the whole run.
void TBGenForm::Generate() {
    const fp::doc::Generator g = Collect();
    // An empty generator sends nothing.
    if (g.Empty()) return;
    // A window still under the new-document name counts as unsaved and has no generator path.
    const bool loaded = FileName() != QString::fromUtf8(fp::doc::kNewGeneratorName);
    const std::string generatorPath = loaded ? NativePath(FileName()) : std::string();

    // The results file is rewritten by the run: one outside the generator file's folder is
    // written only with the user's word.
    std::string resultsPath;
    // The results path is settled only when saving results is checked; otherwise it stays empty.
    if (g.settings.saveResults) {
        if (const auto question =
                fp::doc::ResultsOutsideQuestion(generatorPath, g.settings.resultsFile)) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Generator"),
                            QString::fromStdString(*question), QMessageBox::Yes | QMessageBox::No,
                            this);
            box.setObjectName(QStringLiteral("ResultsOutsideQuestion"));
            // No is the default, so pressing Enter does not approve writing outside the folder.
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes) return;
        }
        // For a loaded generator the results name is resolved against its path; an unsaved one
        // uses the name as typed.
        resultsPath = loaded ? fp::doc::ResolveResultsPath(generatorPath, g.settings.resultsFile)
                             : g.settings.resultsFile;
        // A results file that the run itself reads, such as the generator file, is refused with a
        // warning, and nothing is sent.
        if (const auto conflict = fp::doc::ResultsFileReadByRun(resultsPath, {generatorPath})) {
            QMessageBox::warning(this, QStringLiteral("Generator"),
                                 QString::fromStdString(*conflict));
            return;
        }
    }

    // Counts that are no number, or "Losowo" with no named good, stop here with a message.
    fp::doc::GenerationRun run(g, std::random_device{}(), resultsPath);
    // Built after the run and destroyed before it, at the end of Generate, which is when the
    // engine's output separator is reset.
    fp::doc::Tfs115GeneratorPrinter printer(*context_.engine);
    LongRun longRun(stop_, progress_);
    // Clearing the status before the host exists means no count from an earlier run is left
    // showing.
    status_->clear();
    WindowGenerationHost host(this, longRun, status_, progress_, run.Receipts());
    // A communication error has already shown its own box; any other fp::Error is shown here, and
    // other exceptions are not caught.
    try {
        run.Run(printer, host);
    } catch (const fp::ECommError&) {
        // Its message box has been shown already.
    } catch (const fp::Error& e) {
        fpservice::ShowActionError(this, fpservice::FromEngine(e.what()));
    }
    // Reached after success and after a caught failure alike, so the state of the printer's open
    // document is always reported.
    host.TellDocument();
}

}  // namespace fpdocs
