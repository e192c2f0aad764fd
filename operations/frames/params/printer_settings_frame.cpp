/*
 * Reads and writes the printer's working parameters through a three-column grid with one row per
 * parameter table entry: name, tick and value. There is also a choice between a full and a ranged
 * read, and a name search. Edits arrive through `ParameterCellDelegate` callbacks into `Typed`,
 * which ticks the row. `CellChanged` normalizes every cell change, turning tick text into glyphs
 * and moving secrets into `Qt::UserRole` behind a mask; `normalizing_` keeps the frame's own
 * writes out of it. `GetSendPackets` sends only ticked rows, `ProcessReply` refills the grid and
 * clears all ticks, and `PageShown` asks for a read before the first change.
 */
#include "operations/frames/params/printer_settings_frame.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/printer_parameters.h"
#include "core/secret_fields.h"
#include "operations/frames/params/parameter_cells.h"
#include "operations/model/params/parameter_packets.h"
#include "operations/model/params/parameter_values.h"
#include "shell/grid_cells.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::PrinterParameter;
using Kind = fp::PrinterParameter::Kind;
namespace params = fp::ops::params;

namespace {

// The tick column keeps the tick as the original grid's Wingdings bytes 0xFE and 0xA8, so a
// recorded step keeps it too.
const QString kTicked = QString(QChar(0x0163));
const QString kUnticked = QString(QChar(0x00A8));
const QString kMask = QString::fromLatin1(fp::kMaskedSecret);

// The grid's property that tells a recorded step its packet carries a secret.
constexpr const char* kSecretInput = "secretInput";

// Rows follow the table's order, so row n is table entry n; any row outside the table, including
// -1, gives nullptr.
const PrinterParameter* ParameterAt(int row) {
    const auto table = fp::PrinterParameters();
    return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[std::size_t(row)]
                                                                    : nullptr;
}

// The item is always enabled and selectable, and editable only on request; `setItem` hands it to
// the grid, which owns it from then on.
QTableWidgetItem* MakeItem(QTableWidget* grid, int row, int column, const QString& text,
                           bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    grid->setItem(row, column, item);
    return item;
}

}  // namespace

TPrinterSettingsFrame::TPrinterSettingsFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    auto* version = new QHBoxLayout;
    CommandVersion = new QComboBox(this);
    CommandVersion->setObjectName(QStringLiteral("CommandVersion"));
    CommandVersion->addItems({QStringLiteral("Odczyt wszystkich parametrów"),
                              QStringLiteral("Odczyt zakresu parametrów")});
    FromParameter = new QSpinBox(this);
    FromParameter->setObjectName(QStringLiteral("FromParameter"));
    ToParameter = new QSpinBox(this);
    ToParameter->setObjectName(QStringLiteral("ToParameter"));
    // Both spin boxes span 0 to `kLastPrinterParameter`, and the upper one starts at its maximum,
    // so a ranged read covers everything by default.
    for (QSpinBox* spin : {FromParameter, ToParameter})
        spin->setRange(0, fp::kLastPrinterParameter);
    ToParameter->setValue(fp::kLastPrinterParameter);
    version->addWidget(CommandVersion);
    version->addWidget(new QLabel(QStringLiteral("Od"), this));
    version->addWidget(FromParameter);
    version->addWidget(new QLabel(QStringLiteral("Do"), this));
    version->addWidget(ToParameter);
    version->addStretch(1);
    Body()->addLayout(version);

    auto* search = new QHBoxLayout;
    SearchText = new QLineEdit(this);
    SearchText->setObjectName(QStringLiteral("SearchText"));
    SearchText->setPlaceholderText(QStringLiteral("Nazwa parametru ma zawierać tekst"));
    SearchButton = new QPushButton(QStringLiteral("Wyszukaj parametr"), this);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    search->addWidget(SearchText, 1);
    search->addWidget(SearchButton);
    Body()->addLayout(search);

    const auto table = fp::PrinterParameters();
    // One row per table entry, in table order, which `ParameterAt` and `Row` both rely on.
    Parameters = new QTableWidget(static_cast<int>(table.size()), 3, this);
    Parameters->setObjectName(QStringLiteral("Parameters"));
    Parameters->setHorizontalHeaderLabels(
        {QStringLiteral("Parametr"), QString(), QStringLiteral(" Wartość")});
    Parameters->verticalHeader()->hide();
    Parameters->horizontalHeader()->setStretchLastSection(true);
    Parameters->setSelectionBehavior(QAbstractItemView::SelectRows);
    Parameters->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < Parameters->rowCount(); ++row) {
        MakeItem(Parameters, row, NameColumn,
                 QString::fromUtf8(params::ParameterCaption(table[std::size_t(row)])), false);
        // Every row starts unticked, so nothing is sent until a value is typed or a tick is set.
        MakeItem(Parameters, row, TickColumn, kUnticked, false);
        MakeItem(Parameters, row, ValueColumn, QString(), true);
    }
    Parameters->resizeColumnToContents(NameColumn);
    Parameters->setColumnWidth(TickColumn, Parameters->rowHeight(0) + 8);
    // Starts false; `UpdateSecretInput` keeps it current whenever ticks change.
    Parameters->setProperty(kSecretInput, false);
    ClearCellOnDelete(Parameters);
    Body()->addWidget(Parameters, 1);

    // Turns a model index into a (row, column) pair for the callbacks below.
    auto cell = [](const QModelIndex& index) { return std::pair(index.row(), index.column()); };
    ParameterCellDelegate::Cells cells{
        .isCheck =
            [this, cell](const QModelIndex& index) {
                auto [row, column] = cell(index);
                // The tick column is always a check box, but a value cell becomes one only for a
                // Switch parameter whose text is exactly "0" or "1"; an empty value stays editable
                // text.
                return column == TickColumn || IsSwitchCell(row, column);
            },
        .isTicked =
            [this, cell](const QModelIndex& index) {
                auto [row, column] = cell(index);
                return column == TickColumn
                           ? Ticked(row)
                           : CellText(Parameters, row, column) == QLatin1String("1");
            },
        .toggle =
            [this, cell](const QModelIndex& index) {
                auto [row, column] = cell(index);
                // A tick only flips. A switch value is rewritten through `Typed`, so "1" becomes
                // "0" (anything else becomes "1") and the row is ticked for sending.
                if (column == TickColumn) return SetTicked(row, !Ticked(row));
                const bool on = CellText(Parameters, row, column) == QLatin1String("1");
                Typed(row, on ? QStringLiteral("0") : QStringLiteral("1"));
            },
        .isSecret =
            [](const QModelIndex& index) {
                const PrinterParameter* p = ParameterAt(index.row());
                return index.column() == ValueColumn && p && p->kind == Kind::Secret;
            },
        .secret =
            [this](const QModelIndex& index) {
                const QTableWidgetItem* item = Parameters->item(index.row(), ValueColumn);
                // The real secret lives in `Qt::UserRole`; a missing item yields an empty string.
                return item ? item->data(Qt::UserRole).toString() : QString();
            },
        .typed = [this](const QModelIndex& index,
                        const QString& text) { Typed(index.row(), text); },
    };
    Parameters->setItemDelegate(new ParameterCellDelegate(std::move(cells), Parameters));

    auto rangeShown = [this] {
        const bool range = CommandVersion->currentIndex() == 1;
        FromParameter->setEnabled(range);
        ToParameter->setEnabled(range);
    };
    connect(CommandVersion, &QComboBox::currentIndexChanged, this, rangeShown);
    // Run once so the spin boxes start disabled, matching the default first choice (index 0, all
    // parameters).
    rangeShown();
    // `cellChanged` fires on every item change, including the frame's own `setText` calls, which
    // `CellChanged` skips while `normalizing_` is set.
    connect(Parameters, &QTableWidget::cellChanged, this,
            [this](int row, int column) { CellChanged(row, column); });
    connect(SearchButton, &QPushButton::clicked, this, [this] { Search(); });
    connect(SearchText, &QLineEdit::returnPressed, this, [this] { Search(); });
}

// The row is the found entry's offset from the start of the table; an unknown number gives -1,
// which `ParameterAt` turns into nullptr.
int TPrinterSettingsFrame::Row(int number) {
    const PrinterParameter* parameter = fp::FindPrinterParameter(number);
    return parameter ? static_cast<int>(parameter - fp::PrinterParameters().data()) : -1;
}

bool TPrinterSettingsFrame::IsSwitchCell(int row, int column) const {
    const PrinterParameter* parameter = ParameterAt(row);
    if (column != ValueColumn || !parameter || parameter->kind != Kind::Switch) return false;
    const QString text = CellText(Parameters, row, column);
    return text == QLatin1String("0") || text == QLatin1String("1");
}

bool TPrinterSettingsFrame::Ticked(int row) const {
    // Only the exact `kTicked` text counts as ticked; anything else, empty included, is unticked.
    return CellText(Parameters, row, TickColumn) == kTicked;
}

void TPrinterSettingsFrame::SetTicked(int row, bool ticked) {
    // Rows outside the grid are ignored.
    if (row < 0 || row >= Parameters->rowCount()) return;
    SetCellText(Parameters, row, TickColumn, ticked ? kTicked : kUnticked);
}

void TPrinterSettingsFrame::Typed(int row, const QString& text) {
    // The value is written before the tick, so one typed into an untouched row is both stored and
    // marked for sending.
    SetCellText(Parameters, row, ValueColumn, text);
    // A value the user changes is one to send.
    SetTicked(row, true);
}

// Every change of a cell, typed, restored from a step or set by a dry run, ends here: ticks
// take their glyph, and a secret moves out of the cell's text, which shows only the mask.
void TPrinterSettingsFrame::CellChanged(int row, int column) {
    // The writes below change items again and so re-enter this method; the flag makes those calls
    // return at once.
    if (normalizing_) return;
    QTableWidgetItem* item = Parameters->item(row, column);
    const PrinterParameter* parameter = ParameterAt(row);
    if (!item || !parameter) return;
    normalizing_ = true;
    if (column == TickColumn) {
        const QString text = item->text().trimmed();
        // Accepts the glyph, "1" or "true" in any case, so a restored "TRUE" becomes `kTicked`;
        // any other text becomes `kUnticked`.
        const bool on = text == kTicked || text == QLatin1String("1") ||
                        text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        item->setText(on ? kTicked : kUnticked);
        // A tick change can change whether a secret will be sent.
        UpdateSecretInput();
    } else if (column == ValueColumn && parameter->kind == Kind::Secret && item->text() != kMask) {
        item->setData(Qt::UserRole, item->text());
        // Empty text clears the secret and shows nothing; any other text shows only the mask.
        item->setText(item->text().isEmpty() ? QString() : kMask);
    }
    normalizing_ = false;
}

void TPrinterSettingsFrame::UpdateSecretInput() {
    bool secret = false;
    // The loop stops at the first ticked Secret row, and the property is true only if one exists.
    for (int row = 0; row < Parameters->rowCount() && !secret; ++row) {
        const PrinterParameter* parameter = ParameterAt(row);
        secret = parameter && parameter->kind == Kind::Secret && Ticked(row);
    }
    Parameters->setProperty(kSecretInput, secret);
}

std::string TPrinterSettingsFrame::Value(int row) const {
    const PrinterParameter* parameter = ParameterAt(row);
    const QTableWidgetItem* item = Parameters->item(row, ValueColumn);
    // A row without a parameter or an item sends an empty value.
    if (!parameter || !item) return {};
    // Secrets go as typed, as cashier passwords do; other texts in the printer's letters.
    if (parameter->kind == Kind::Secret) return To1250(item->data(Qt::UserRole).toString());
    // Non-secret text passes through `SentValue`, and Text parameters are then converted by the
    // engine to the printer's character set.
    const std::string value = params::SentValue(*parameter, To1250(item->text()));
    return parameter->kind == Kind::Text ? Engine().ToPrinterCharset(value) : value;
}

void TPrinterSettingsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    // The first flag is true for the "all parameters" choice (index 0); the range values are
    // passed either way.
    fp::ops::AddPacket(packets,
                       params::ReadParametersBody(CommandVersion->currentIndex() == 0,
                                                  FromParameter->value(), ToParameter->value()));
}

void TPrinterSettingsFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    std::vector<params::ParameterValue> values;
    for (int row = 0; row < Parameters->rowCount(); ++row) {
        const PrinterParameter* parameter = ParameterAt(row);
        // Only ticked rows are sent, in row order, each under its table number.
        if (parameter && Ticked(row)) values.push_back({parameter->number, Value(row)});
    }
    fp::ops::AddPacket(packets, params::SendParametersBody(values));
}

void TPrinterSettingsFrame::ProcessReply(const std::string& reply) {
    // The reply's own check, whose messages keep the secrets masked.
    const std::vector<params::ParameterValue> values = params::ParseParametersReply(reply);
    std::vector<int> outOfRange;
    // Set before any write, so the updates below bypass `CellChanged`.
    normalizing_ = true;
    for (int row = 0; row < Parameters->rowCount(); ++row) {
        const PrinterParameter* parameter = ParameterAt(row);
        QTableWidgetItem* item = Parameters->item(row, ValueColumn);
        // Only rows numbered from `readFrom_` to `readTo_` are cleared, so a ranged read leaves
        // the other rows as they were; values missing from the reply stay empty.
        if (!parameter || !item || parameter->number < readFrom_ || parameter->number > readTo_)
            continue;
        item->setText(QString());
        item->setData(Qt::UserRole, QVariant());
    }
    for (const auto& [number, value] : values) {
        const int row = Row(number);
        const PrinterParameter* parameter = ParameterAt(row);
        // Numbers not found in the table are skipped.
        if (!parameter) continue;
        QTableWidgetItem* item = Parameters->item(row, ValueColumn);
        // A missing value item is created so the reply's value has somewhere to go.
        if (!item) item = MakeItem(Parameters, row, ValueColumn, QString(), true);
        if (parameter->kind == Kind::Secret) {
            item->setData(Qt::UserRole, From1250(value));
            // A secret goes into `Qt::UserRole`, and the cell shows the mask, or nothing if the
            // value is empty.
            item->setText(value.empty() ? QString() : kMask);
        } else {
            const std::string text =
                parameter->kind == Kind::Text ? Engine().FromPrinterCharset(value) : value;
            item->setText(From1250(params::ShownValue(*parameter, text)));
            // The range check uses the text before `ShownValue`; the out-of-range numbers are
            // gathered so one warning covers them all.
            if (params::OutOfRange(*parameter, text)) outOfRange.push_back(number);
        }
    }
    // What was read is what the printer holds: nothing is waiting to be sent.
    for (int row = 0; row < Parameters->rowCount(); ++row)
        if (QTableWidgetItem* tick = Parameters->item(row, TickColumn)) tick->setText(kUnticked);
    normalizing_ = false;
    // Run after every tick is cleared, so the secret property ends false.
    UpdateSecretInput();
    // Makes `PageShown` stop asking for a read; only `ProcessReply` sets it.
    read_ = true;
    if (!outOfRange.empty())
        QMessageBox::warning(this, QStringLiteral("Ostrzeżenie"),
                             QString::fromUtf8(params::OutOfRangeWarning(outOfRange)));
}

void TPrinterSettingsFrame::PageShown() {
    // The prompt and read happen only while no reply has been processed.
    if (read_) return;
    QMessageBox::information(
        this, QStringLiteral("Odczyt parametrów"),
        QStringLiteral("Przed zmianami program musi odczytać\r\nbieżące wartości parametrów "
                       "pracy drukarki."));
    // `read_` stays false unless `ProcessReply` ran, so a failed read is asked for again the next
    // time the page is shown.
    if (!RunAction([this] { Read(); }))
        QMessageBox::warning(this, QStringLiteral("Nie można odczytac parametrów"),
                             QStringLiteral("Nie powiodło się odczytanie parametrów pracy "
                                            "drukarki.\r\nPrzed ustawianiem parametrów należy "
                                            "odczytać ich bieżące wartości."));
}

void TPrinterSettingsFrame::Search() {
    // Searching starts at the row after the current one, so repeated searches step through the
    // matches; with no current row (-1) it starts at row 0.
    const int current = Parameters->currentRow();
    const auto found = params::FindParameterByName(SearchText->text().toStdString(),
                                                   static_cast<std::size_t>(current + 1));
    if (!found) {
        QMessageBox::information(
            this, QStringLiteral("Wyszukaj parametr"),
            QStringLiteral("Nie ma parametru, którego nazwa zawiera tekst \"%1\".")
                .arg(SearchText->text()));
        return;
    }
    const int row = static_cast<int>(*found);
    // Selects the value cell and scrolls so that the name sits in the middle of the view.
    Parameters->setCurrentCell(row, ValueColumn);
    Parameters->scrollToItem(Parameters->item(row, NameColumn),
                             QAbstractItemView::PositionAtCenter);
}

void TPrinterSettingsFrame::DryRun(const fp::ops::CollectingEngine& collector) {
    // With nothing ticked the page's first action is the read.
    for (int row = 0; row < Parameters->rowCount(); ++row)
        if (Ticked(row)) return TSendOrReadFrame::DryRun(collector);
    // With no row ticked, `TSendAndReadFrame`'s version is called directly, skipping
    // `TSendOrReadFrame`'s.
    TSendAndReadFrame::DryRun(collector);
}

}  // namespace fpservice
