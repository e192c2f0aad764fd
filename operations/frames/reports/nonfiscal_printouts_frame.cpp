/*
 * Builds a three-tab editor for a nonfiscal printout (start options, a grid of lines, end fields),
 * with toolbar ticks choosing which parts are sent and buttons for the file actions. Values
 * gathers the controls into a NonFiscalPrintout and SetValues writes one back; GetPackets,
 * SaveDefinition and ExportXml all start from Values, and LoadDefinition ends in SetValues. The
 * template list drives both the printout combo and the header combo, and signal blockers keep
 * PrintoutChange and the header handler from rewriting the id fields while the combos are filled
 * or restored.
 */
#include "operations/frames/reports/nonfiscal_printouts_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "operations/frames/base/frame_form.h"
#include "operations/model/reports/nonfiscal_files.h"
#include "shell/file_dialogs.h"
#include "shell/grid_cells.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

using fp::ops::kFirstAttributeColumn;
using fp::ops::kPrintoutColumns;
using fp::ops::kPrintoutRows;

// Entry i is read back as margin, copyOnly, noHeader and noStripes in that order by Values and
// SetValues, which both assume exactly these four items.
const char* const kStartOptions[] = {
    "Pozostaw margines na wpięcie", "Zapisz dokument bez drukowania",
    "Nie drukuj nagłówka wydruków", "Bez pionowych napisów NIEFISKALNY"};

// Pairs of description and pattern separated by '|'.
const QString kDefinitionFilter = QStringLiteral(
    "Pliki dodatkowych wydruków niefiskalnych (*.dwn)|*.dwn|Wszystkie pliki (*.*)|*.*");
const QString kXmlFilter = QStringLiteral("Wydruk w formacie xml|*.xml");

// One line-number column, seven argument columns, then ten attribute captions: eighteen titles in
// all.
QStringList ColumnTitles() {
    QStringList titles = {QStringLiteral("Numer linii")};
    for (int i = 1; i <= 7; ++i) titles << QStringLiteral("Argument %1").arg(i);
    titles << QStringLiteral("Duża") << QStringLiteral("Nagłowkowa") << QStringLiteral("Czcionka 2")
           << QStringLiteral("Centrowanie") << QStringLiteral("2x wyższa")
           << QStringLiteral("2x szersza") << QStringLiteral("Negatyw")
           << QStringLiteral("4x wyższa") << QStringLiteral("4x szersza") << QStringLiteral("Mała");
    return titles;
}

// Columns from kFirstAttributeColumn on are tick cells; those before it hold text.
bool IsAttribute(int column) {
    return column >= kFirstAttributeColumn;
}

// Adds a named checkbox, owned by owner, to layout, checked as given.
QCheckBox* AddCheck(QWidget* owner, QLayout* layout, const char* name, const QString& caption,
                    bool checked) {
    auto* check = new QCheckBox(caption, owner);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(checked);
    layout->addWidget(check);
    return check;
}

}  // namespace

TNonFiscalPrintoutsFrame::TNonFiscalPrintoutsFrame(QWidget* parent) : TSendFrame(parent) {
    auto* toolbar = new QHBoxLayout;
    SendHeader = AddCheck(this, toolbar, "SendHeader", QStringLiteral("Rozpoczęcie"), true);
    SendLines = AddCheck(this, toolbar, "SendLines", QStringLiteral("Linie"), true);
    SendFooter = AddCheck(this, toolbar, "SendFooter", QStringLiteral("Zakończenie"), true);
    toolbar->addStretch(1);
    const struct {
        const char* name;
        QString caption;
    } files[] = {{"SaveButton", QStringLiteral("Zapisz...")},
                 {"OpenButton", QStringLiteral("Otwórz...")},
                 {"XmlButton", QStringLiteral("Zapisz wydruk do pliku w formacie XML...")}};
    // The index i is the action number FileAction receives, so this array's order sets it: 0 saves
    // the definition, 1 opens one, 2 exports XML.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(files[i].caption, this);
        button->setObjectName(QString::fromLatin1(files[i].name));
        connect(button, &QPushButton::clicked, this, [this, i] { FileAction(i); });
        toolbar->addWidget(button);
    }
    Body()->addLayout(toolbar);

    auto* pages = new QTabWidget(this);
    auto* start = new QWidget(pages);
    FrameForm startForm(start);
    QStringList printouts;
    // One entry per template in template order, so a combo index is also an index into
    // NonFiscalTemplates for FillHeaders and PrintoutChange.
    for (const auto& entry : fp::ops::NonFiscalTemplates())
        printouts << QStringLiteral("%1 - %2").arg(entry.id).arg(QString::fromUtf8(entry.name));
    Printout = startForm.Combo("Printout", QStringLiteral("Wydruk"), printouts);
    // The ids sent are taken from these edits, not from the combos; they start at 2 and 0.
    PrintoutId = startForm.Edit("PrintoutId", QStringLiteral("Wydruk"), QStringLiteral("2"));
    // Starts empty; FillHeaders(0) fills it once the form is built.
    Header = startForm.Combo("Header", QStringLiteral("Nagłówek"), {});
    HeaderId = startForm.Edit("HeaderId", QStringLiteral("Nagłówek"), QStringLiteral("0"));
    StartOptions = new QListWidget(start);
    StartOptions->setObjectName(QStringLiteral("StartOptions"));
    for (const char* option : kStartOptions) {
        auto* item = new QListWidgetItem(QString::fromUtf8(option), StartOptions);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    startForm.Layout()->addRow(QStringLiteral("Opcje"), StartOptions);
    start->setLayout(startForm.Layout());
    pages->addTab(start, QStringLiteral("Rozpoczęcie wydruku"));

    Lines = new QTableWidget(kPrintoutRows, kPrintoutColumns, pages);
    Lines->setObjectName(QStringLiteral("Lines"));
    Lines->setHorizontalHeaderLabels(ColumnTitles());
    Lines->verticalHeader()->hide();
    // Only attribute cells get items here; without ItemIsUserCheckable Qt does not toggle them
    // itself, and the cellClicked handler below does.
    for (int row = 0; row < kPrintoutRows; ++row)
        for (int column = kFirstAttributeColumn; column < kPrintoutColumns; ++column) {
            auto* item = new QTableWidgetItem;
            // A click anywhere in the cell toggles it, not only on its box.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
            Lines->setItem(row, column, item);
        }
    ClearCellOnDelete(Lines);
    // Clicks on text columns are ignored; an attribute cell takes the opposite of its current
    // state.
    connect(Lines, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (IsAttribute(column))
            SetTicked(row, column, Lines->item(row, column)->checkState() != Qt::Checked);
    });
    pages->addTab(Lines, QStringLiteral("Linie wydruku"));

    auto* end = new QWidget(pages);
    FrameForm endForm(end);
    SystemNumber = endForm.Edit("SystemNumber", QStringLiteral("Numer systemowy  "));
    AdditionalLine1 = endForm.Edit("AdditionalLine1", QStringLiteral("Linia dodatkowa 1 "));
    AdditionalLine2 = endForm.Edit("AdditionalLine2", QStringLiteral("Linia dodatkowa 2 "));
    AdditionalLine3 = endForm.Edit("AdditionalLine3", QStringLiteral("Linia dodatkowa 3 "));
    IndependentEnd = endForm.Check(
        "IndependentEnd",
        QStringLiteral("Wyślij zakonczenie wydruku niefiskalnego jako niezależny rozkaz"));
    end->setLayout(endForm.Layout());
    pages->addTab(end, QStringLiteral("Zakończenie wydruku"));
    Body()->addWidget(pages, 1);

    // Filled before the signals are connected, so construction runs no PrintoutChange and the id
    // fields keep their defaults.
    FillHeaders(0);
    connect(Printout, &QComboBox::currentIndexChanged, this, [this] { PrintoutChange(); });
    connect(Header, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The header's index is written as its id; the -1 that a cleared combo reports is skipped.
        if (index >= 0) HeaderId->setText(QString::number(index));
    });
}

// An out-of-range template index changes nothing. A template without header titles gets one: its
// name upper-cased with a trailing dot dropped, so "abc." becomes "ABC". Signals are blocked, so
// resetting to index 0 leaves HeaderId untouched.
void TNonFiscalPrintoutsFrame::FillHeaders(int printout) {
    const auto templates = fp::ops::NonFiscalTemplates();
    if (printout < 0 || static_cast<std::size_t>(printout) >= templates.size()) return;
    const auto& entry = templates[static_cast<std::size_t>(printout)];
    QStringList titles;
    for (const char* title : entry.headers) titles << QString::fromUtf8(title);
    if (titles.isEmpty()) {
        QString name = QString::fromUtf8(entry.name).toUpper();
        if (name.endsWith(QLatin1Char('.'))) name.chop(1);
        titles << name;
    }
    const QSignalBlocker block(Header);
    Header->clear();
    Header->addItems(titles);
    Header->setCurrentIndex(0);
}

void TNonFiscalPrintoutsFrame::PrintoutChange() {
    const int index = Printout->currentIndex();
    const auto templates = fp::ops::NonFiscalTemplates();
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size()) return;
    PrintoutId->setText(QString::number(templates[static_cast<std::size_t>(index)].id));
    FillHeaders(index);
    // HeaderId is reset here because FillHeaders blocks the signal that would otherwise set it.
    HeaderId->setText(QStringLiteral("0"));
}

void TNonFiscalPrintoutsFrame::SetTicked(int row, int column, bool ticked) {
    Lines->item(row, column)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

fp::ops::NonFiscalPrintout TNonFiscalPrintoutsFrame::Values() const {
    fp::ops::NonFiscalPrintout v;
    v.sendStart = SendHeader->isChecked();
    v.sendLines = SendLines->isChecked();
    v.sendEnd = SendFooter->isChecked();
    v.printoutIndex = Printout->currentIndex();
    v.headerIndex = Header->currentIndex();
    v.printoutId = Text1250(PrintoutId);
    v.headerId = Text1250(HeaderId);
    // Reads start option i, relying on the four items the constructor added.
    auto option = [&](int i) { return StartOptions->item(i)->checkState() == Qt::Checked; };
    v.margin = option(0);
    v.copyOnly = option(1);
    v.noHeader = option(2);
    v.noStripes = option(3);
    for (int row = 0; row < kPrintoutRows; ++row) {
        fp::ops::PrintoutRow& line = v.lines[static_cast<std::size_t>(row)];
        for (int column = 0; column < kFirstAttributeColumn; ++column)
            line[static_cast<std::size_t>(column)] = To1250(CellText(Lines, row, column));
        // Unticked cells of a numbered line keep their glyph, as the files hold them.
        const bool numbered = !CellText(Lines, row, 0).trimmed().isEmpty();
        // For example, a row with "3" in its first column and nothing ticked gets kUntickedCell in
        // every attribute column, while a blank row gets empty strings there.
        for (int column = kFirstAttributeColumn; column < kPrintoutColumns; ++column) {
            const bool ticked = Lines->item(row, column)->checkState() == Qt::Checked;
            line[static_cast<std::size_t>(column)] =
                ticked ? fp::ops::kTickedCell : (numbered ? fp::ops::kUntickedCell : std::string());
        }
    }
    v.systemNumber = Text1250(SystemNumber);
    v.additional = {Text1250(AdditionalLine1), Text1250(AdditionalLine2),
                    Text1250(AdditionalLine3)};
    v.independentEnd = IndependentEnd->isChecked();
    return v;
}

void TNonFiscalPrintoutsFrame::SetValues(const fp::ops::NonFiscalPrintout& v) {
    SendHeader->setChecked(v.sendStart);
    SendLines->setChecked(v.sendLines);
    SendFooter->setChecked(v.sendEnd);
    // Combo indices outside the current item counts leave those combos as they are. The printout
    // combo is set with signals blocked and FillHeaders runs first, so the header index is checked
    // against the new template's titles and PrintoutChange cannot overwrite the ids restored just
    // after.
    if (v.printoutIndex >= 0 && v.printoutIndex < Printout->count()) {
        const QSignalBlocker block(Printout);
        Printout->setCurrentIndex(v.printoutIndex);
        FillHeaders(v.printoutIndex);
    }
    if (v.headerIndex >= 0 && v.headerIndex < Header->count()) {
        const QSignalBlocker block(Header);
        Header->setCurrentIndex(v.headerIndex);
    }
    PrintoutId->setText(From1250(v.printoutId));
    HeaderId->setText(From1250(v.headerId));
    const bool options[] = {v.margin, v.copyOnly, v.noHeader, v.noStripes};
    for (int i = 0; i < 4; ++i)
        StartOptions->item(i)->setCheckState(options[i] ? Qt::Checked : Qt::Unchecked);
    for (int row = 0; row < kPrintoutRows; ++row) {
        const fp::ops::PrintoutRow& line = v.lines[static_cast<std::size_t>(row)];
        for (int column = 0; column < kFirstAttributeColumn; ++column)
            SetCellText(Lines, row, column, From1250(line[static_cast<std::size_t>(column)]));
        for (int column = kFirstAttributeColumn; column < kPrintoutColumns; ++column)
            SetTicked(row, column, fp::ops::IsTicked(line[static_cast<std::size_t>(column)]));
    }
    SystemNumber->setText(From1250(v.systemNumber));
    AdditionalLine1->setText(From1250(v.additional[0]));
    AdditionalLine2->setText(From1250(v.additional[1]));
    AdditionalLine3->setText(From1250(v.additional[2]));
    IndependentEnd->setChecked(v.independentEnd);
}

void TNonFiscalPrintoutsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The assignment replaces whatever the base call put in packets with the packets
    // NonFiscalPackets builds from Values.
    packets = fp::ops::NonFiscalPackets(fp::ops::BodyContext(Engine()), Values());
}

void TNonFiscalPrintoutsFrame::SaveDefinition(const QString& path) const {
    fp::ops::SaveNonFiscalPrintoutFile(path.toStdString(), Values());
}

void TNonFiscalPrintoutsFrame::LoadDefinition(const QString& path) {
    // The current values go to the loader along with the path, and its result replaces the
    // controls through SetValues.
    SetValues(fp::ops::LoadNonFiscalPrintoutFile(path.toStdString(), Values()));
}

void TNonFiscalPrintoutsFrame::ExportXml(const QString& path) const {
    fp::ops::SaveNonFiscalPrintoutXml(path.toStdString(), Values());
}

void TNonFiscalPrintoutsFrame::FileAction(int action) {
    // Inside RunAction, action 1 opens a definition, 0 saves one and any other number exports XML;
    // an empty path from the dialog does nothing.
    RunAction([&] {
        if (action == 1) {
            const QString path =
                AskOpenFile(this, QStringLiteral("Skąd odczytać dane?"), kDefinitionFilter);
            if (!path.isEmpty()) LoadDefinition(path);
            return;
        }
        const QString path =
            action == 0
                ? AskSaveFile(this, QStringLiteral("Gdzie zapisać dane?"), kDefinitionFilter)
                : AskSaveFile(this, QStringLiteral("Zapisz wydruk do pliku w formacie XML..."),
                              kXmlFilter);
        if (path.isEmpty()) return;
        if (action == 0)
            SaveDefinition(path);
        else
            ExportXml(path);
    });
}

}  // namespace fpservice
