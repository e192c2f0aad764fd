/*
 * Implements grids of receipt lines in which each filled row becomes one packet. LineGridFrame
 * owns the line-number spin box, the grid, the clear-after-send option and the clear, load and
 * save buttons; subclasses pass their column titles, file filter and suffix to its constructor and
 * build each row's body in LineBody. GetPackets walks rows from the top, numbering them from
 * LineNumber, and advances that number only when the engine is not a CollectingEngine, the same
 * test Execute makes before clearing the grid. TReceiptLinesFrame adds a protocol choice that sets
 * the column count and titles, and TPharmacyReceiptLinesFrame a choice between two pharmacy
 * command forms.
 */
#include "operations/frames/transactions/receipt_lines_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/errors.h"
#include "frameio/collecting_engine.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/transactions/receipt_bodies.h"
#include "shell/file_dialog_folder.h"
#include "shell/grid_cells.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// Each grid has 20 rows, so at most 20 lines go out per send and a loaded file fills at most 20
// rows.
constexpr int kGridRows = 20;

// Ten titles for the widest line layout; ProtocolChange takes the first N of them for a version
// with N columns.
const QStringList kLineTitles = {QStringLiteral("Nazwa towaru"),  QStringLiteral("Ilość"),
                                 QStringLiteral("PTU"),           QStringLiteral("Cena"),
                                 QStringLiteral("Brutto"),        QStringLiteral("Rabat"),
                                 QStringLiteral("Nr opisu rab."), QStringLiteral("Opis rab."),
                                 QStringLiteral("Opis tow."),     QStringLiteral("Opis dodatkowy")};

}  // namespace

LineGridFrame::LineGridFrame(const QStringList& titles, FileTexts files, QWidget* parent)
    : TSendFrame(parent), files_(std::move(files)) {
    auto* form = new QFormLayout;
    LineNumber = new QSpinBox(this);
    LineNumber->setObjectName(QStringLiteral("LineNumber"));
    // Ranges from 0 to 999999 and starts at 1, the number ResetLineNumber restores for the first
    // line of a new receipt.
    LineNumber->setRange(0, 999999);
    LineNumber->setValue(1);
    form->addRow(QStringLiteral("Nr linii"), LineNumber);
    Body()->addLayout(form);
    Lines = AddGrid(this, "Lines", titles, kGridRows);
    Body()->addWidget(Lines, 1);
    ClearLinesAfterSend = new QCheckBox(QStringLiteral("Skasuj linie po wyslaniu"), this);
    ClearLinesAfterSend->setObjectName(QStringLiteral("ClearLinesAfterSend"));
    Body()->addWidget(ClearLinesAfterSend);
    tools_ = new QHBoxLayout;
    auto* clear = new QPushButton(QStringLiteral("Wyczyść"), this);
    clear->setObjectName(QStringLiteral("ClearButton"));
    auto* load = new QPushButton(QStringLiteral("Wczytaj..."), this);
    load->setObjectName(QStringLiteral("LoadButton"));
    auto* save = new QPushButton(QStringLiteral("Zapisz..."), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    tools_->addWidget(clear);
    tools_->addWidget(load);
    tools_->addWidget(save);
    tools_->addStretch(1);
    Body()->addLayout(tools_);
    // clearContents empties every cell but keeps the rows, the column count and the header titles.
    connect(clear, &QPushButton::clicked, Lines, &QTableWidget::clearContents);
    connect(load, &QPushButton::clicked, this, [this] { FileClick(false); });
    connect(save, &QPushButton::clicked, this, [this] { FileClick(true); });
}

void LineGridFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    int number = LineNumber->value();
    // Rows are sent from the top until the first one with an empty name cell; anything below that
    // gap is not sent. With LineNumber 5 and three filled rows, the bodies are numbered 5, 6 and
    // 7, and the spin box then shows 8.
    for (int row = 0; row < Lines->rowCount() && !Cell(Lines, row, 0).empty(); ++row)
        fp::ops::AddPacket(packets, LineBody(number++, row));
    // A dry run only shows what would go: the numbering stays where it was.
    if (!dynamic_cast<fp::ops::CollectingEngine*>(CommunicationObject()))
        LineNumber->setValue(number);
}

void LineGridFrame::Execute() {
    // The base Execute runs first; if it throws, the grid is left untouched, so a failed send
    // keeps the lines for another try.
    TSendFrame::Execute();
    if (ClearLinesAfterSend->isChecked() &&
        !dynamic_cast<fp::ops::CollectingEngine*>(CommunicationObject()))
        Lines->clearContents();
}

void LineGridFrame::ResetLineNumber() {
    LineNumber->setValue(1);
}

fp::ops::GridRows LineGridFrame::GridRows() const {
    fp::ops::GridRows rows;
    // Every row and column is taken, empty cells included, so the result always has the grid's
    // full shape.
    for (int row = 0; row < Lines->rowCount(); ++row) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < Lines->columnCount(); ++column)
            cells.push_back(Cell(Lines, row, column));
    }
    return rows;
}

void LineGridFrame::SetGridRows(const fp::ops::GridRows& rows) {
    // Clearing first means cells the data does not reach end up empty instead of keeping old text.
    Lines->clearContents();
    // Data rows or columns beyond the grid are dropped, and empty strings are skipped, leaving
    // those cells blank.
    for (int row = 0; row < Lines->rowCount() && row < static_cast<int>(rows.size()); ++row) {
        const auto& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0;
             column < Lines->columnCount() && column < static_cast<int>(cells.size()); ++column)
            if (!cells[static_cast<std::size_t>(column)].empty())
                SetCellText(Lines, row, column, From1250(cells[static_cast<std::size_t>(column)]));
    }
}

void LineGridFrame::SaveLinesFile(const QString& path) const {
    try {
        // Any std::exception from writing is rethrown as fp::Error, with the frame's failure text
        // on its own line above the original message.
        fp::ops::SaveLineGridFile(path.toStdString(), GridRows());
    } catch (const std::exception& e) {
        throw fp::Error(files_.saveFailed.toStdString() + "\r\n" + e.what());
    }
}

void LineGridFrame::LoadLinesFile(const QString& path) {
    try {
        // LoadLineGridFile is given the grid's row and column counts to read into; its errors are
        // wrapped like those of saving.
        SetGridRows(
            fp::ops::LoadLineGridFile(path.toStdString(), Lines->rowCount(), Lines->columnCount()));
    } catch (const std::exception& e) {
        throw fp::Error(files_.openFailed.toStdString() + "\r\n" + e.what());
    }
}

void LineGridFrame::FileClick(bool save) {
    QFileDialog dialog(this, save ? files_.saveTitle : files_.openTitle);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only opening requires an existing file; saving may name a new one.
    if (!save) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFileFilter(files_.filter));
    // The suffix is appended when a typed name has none, so "lines" becomes "lines.lpr" in the
    // receipt grid.
    dialog.setDefaultSuffix(files_.suffix);
    dialog.setDirectory(FileDialogFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    // The path is remembered before reading or writing, so it is kept even when the file action
    // then fails.
    RememberChosenFile(path);
    try {
        if (save)
            SaveLinesFile(path);
        else
            LoadLinesFile(path);
    } catch (const std::exception& e) {
        // Errors end here in a message box and are not passed on to the caller.
        ShowActionError(this, FromEngine(e.what()));
    }
}

// ---- TReceiptLinesFrame

TReceiptLinesFrame::TReceiptLinesFrame(QWidget* parent)
    : LineGridFrame(
          kLineTitles,
          {QStringLiteral("Pliki linii paragonów (*.lpr)|*.lpr|Wszystkie pliki (*.*)|*.*"),
           QStringLiteral("lpr")},
          parent) {
    auto* form = new QFormLayout;
    Protocol = new QComboBox(this);
    Protocol->setObjectName(QStringLiteral("Protocol"));
    Protocol->addItems({QStringLiteral("1"), QStringLiteral("2, 3, 4"), QStringLiteral("2004"),
                        QStringLiteral("2005 (Folmir)"), QStringLiteral("Kosowska"),
                        QStringLiteral("Macedońska")});
    form->addRow(QStringLiteral("Wersja protokołu"), Protocol);
    // Inserted at index 0, above the line-number form that the base constructor added first.
    static_cast<QBoxLayout*>(Body())->insertLayout(0, form);
    TicketVersion = new QCheckBox(QStringLiteral("Wyślij do bileterki"), this);
    TicketVersion->setObjectName(QStringLiteral("TicketVersion"));
    Body()->addWidget(TicketVersion);
    auto* deposits = new QPushButton(QStringLiteral("Kaucje..."), this);
    deposits->setObjectName(QStringLiteral("DepositsButton"));
    // Placed at the front of the tool row, before Wyczyść.
    Tools()->insertWidget(0, deposits);
    connect(deposits, &QPushButton::clicked, this, [this] {
        QMessageBox::information(
            this, Title->text(),
            QStringLiteral("W liniach paragonu można wprowadzać kaucje:\n"
                           "P6 - kaucja pobrana\nP7 - storno kaucji pobranej\n"
                           "P10 - kaucja zwrócona\nP11 - storno kaucji zwróconej"));
    });
    connect(Protocol, &QComboBox::currentIndexChanged, this, [this] { ProtocolChange(); });
    // Sets the column count and titles for the starting protocol, replacing the ten-column grid
    // the base constructor created.
    ProtocolChange();
}

void TReceiptLinesFrame::ProtocolChange() {
    // A negative index, when nothing is selected, is clamped to the first version before the cast.
    const auto version = static_cast<fp::ops::LinesVersion>(std::max(0, Protocol->currentIndex()));
    const int columns = fp::ops::LineColumnCount(version);
    Lines->setColumnCount(columns);
    QStringList titles = kLineTitles.mid(0, columns);
    // Relies on the Kosovo layout having at least nine columns, since titles 6 to 8 are replaced.
    if (version == fp::ops::LinesVersion::Kosovo) {
        titles[6] = QStringLiteral("Indeks");
        titles[7] = QStringLiteral("Nazwa 2");
        titles[8] = QStringLiteral("Nazwa 3");
    }
    Lines->setHorizontalHeaderLabels(titles);
}

std::string TReceiptLinesFrame::LineBody(int lineNumber, int row) {
    fp::ops::LineCells cells;
    // Cells past the grid's column count or past kLineColumns keep their default values.
    for (int column = 0; column < Lines->columnCount() && column < fp::ops::kLineColumns; ++column)
        cells[static_cast<std::size_t>(column)] = Cell(Lines, row, column);
    return fp::ops::ReceiptLineBody(fp::ops::BodyContext(Engine()),
                                    static_cast<fp::ops::LinesVersion>(Protocol->currentIndex()),
                                    lineNumber, cells, TicketVersion->isChecked());
}

// ---- TPharmacyReceiptLinesFrame

TPharmacyReceiptLinesFrame::TPharmacyReceiptLinesFrame(QWidget* parent)
    : LineGridFrame(
          {QStringLiteral("Nazwa towaru"), QStringLiteral("Ilość"), QStringLiteral("PTU"),
           QStringLiteral("Cena"), QStringLiteral("Brutto"), QStringLiteral("Recepta"),
           QStringLiteral("Opłata"), QStringLiteral("Kod"), QStringLiteral("Opis tow.")},
          {QStringLiteral(
               "Pliki linii paragonów aptecznych (*.lpa)|*.lpa|Wszystkie pliki (*.*)|*.*"),
           QStringLiteral("lpa")},
          parent) {
    auto* form = new QFormLayout;
    Protocol = new QComboBox(this);
    Protocol->setObjectName(QStringLiteral("Protocol"));
    Protocol->addItems({QStringLiteral("$a"), QStringLiteral("^a (z kodem i opisem)")});
    form->addRow(QStringLiteral("Rozkaz"), Protocol);
    static_cast<QBoxLayout*>(Body())->insertLayout(0, form);
}

std::string TPharmacyReceiptLinesFrame::LineBody(int lineNumber, int row) {
    fp::ops::PharmacyCells cells;
    // Reads a fixed kPharmacyColumns cells, independent of the grid's current column count.
    for (int column = 0; column < fp::ops::kPharmacyColumns; ++column)
        cells[static_cast<std::size_t>(column)] = Cell(Lines, row, column);
    // Index 1, the ^a form with code and description, is passed as true; $a is passed as false.
    return fp::ops::PharmacyLineBody(fp::ops::BodyContext(Engine()), Protocol->currentIndex() == 1,
                                     lineNumber, cells);
}

}  // namespace fpservice
