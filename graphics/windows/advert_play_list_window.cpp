/*
 * Edits a play list in two dialogs. `TPlayListItemForm` turns its fields into one `Entry`.
 * `TPlayListForm` keeps the entries in `entries_`, shows them in a grid of seven data columns and
 * seven day check boxes, and writes in-place edits back through `CellChanged`. `List` combines
 * `entries_` with the settings widgets for sending and saving, and `Load` replaces both.
 * `ShowList` recreates every cell from `entries_`, with `showing_` keeping the resulting
 * `itemChanged` signals from being read as edits.
 */
#include "graphics/windows/advert_play_list_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/service_builders.h"
#include "graphics/model/advert_engine_printer.h"
#include "graphics/model/advert_send.h"
#include "graphics/windows/printer_link.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

// Monday comes first. Day d matches `Entry::days[d]` and grid column kFirstDay + d.
const char* const kDays[7] = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"};
// Seven data columns (active, clip, two dates, two times, repeats) followed by the seven day
// columns.
constexpr int kColumns = 14;
constexpr int kFirstDay = 7;
const char* const kPlayListFilter = "Lista odtwarzania (*.pls)|*.pls";

// Combines the two widgets into one DateTime; `Show` below does the reverse.
fp::cmd::DateTime Moment(const QDateEdit* date, const QTimeEdit* time) {
    const QDate d = date->date();
    const QTime t = time->time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void Show(const fp::cmd::DateTime& at, QDateEdit* date, QTimeEdit* time) {
    date->setDate(QDate(at.year, at.month, at.day));
    time->setTime(QTime(at.hour, at.minute, at.second));
}

// These formats match the ones `CellChanged` parses, so a shown cell reads back to the same value.
QString DateText(const fp::cmd::DateTime& at) {
    return QDate(at.year, at.month, at.day).toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeText(const fp::cmd::DateTime& at) {
    return QTime(at.hour, at.minute, at.second).toString(QStringLiteral("HH:mm:ss"));
}

// Date fields start at today and time fields at 00:00:00.
QDateEdit* DateEdit() {
    auto* edit = new QDateEdit(QDate::currentDate());
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

QTimeEdit* TimeEdit() {
    auto* edit = new QTimeEdit(QTime(0, 0));
    edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return edit;
}

}  // namespace

TPlayListItemForm::TPlayListItemForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Utf8("Pozycja listy"));
    ActiveChb = new QCheckBox(Utf8("Aktywny"));
    ClipNoEd = new QLineEdit;
    DateFromEd = DateEdit();
    DateToEd = DateEdit();
    TimeFromEd = TimeEdit();
    TimeToEd = TimeEdit();
    CountEd = new QLineEdit;
    auto* days = new QHBoxLayout;
    for (int d = 0; d < 7; ++d) {
        DayChb[d] = new QCheckBox(Utf8(kDays[d]));
        days->addWidget(DayChb[d]);
    }
    OkButton = new QPushButton(Utf8("OK"));
    CancelButton = new QPushButton(Utf8("Anuluj"));
    OkButton->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(ActiveChb);
    form->addRow(Utf8("Nr klipu:"), ClipNoEd);
    form->addRow(Utf8("Data od:"), DateFromEd);
    form->addRow(Utf8("Data do:"), DateToEd);
    form->addRow(Utf8("Czas od:"), TimeFromEd);
    form->addRow(Utf8("Czas do:"), TimeToEd);
    form->addRow(Utf8("Ilość powtórzeń"), CountEd);
    form->addRow(days);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [&] {
            Entry();  // a clip number that is no number keeps the dialog open
            accept();
        });
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds one entry from the form. The clip number goes through `WholeNumber`, which may throw. The
// repeat count falls back to 1 when the text is not a number: "abc" or an empty field gives 1, "3"
// gives 3.
fp::playlist::Entry TPlayListItemForm::Entry() const {
    fp::playlist::Entry e;
    e.active = ActiveChb->isChecked();
    e.clipNo = fp::playlist::WholeNumber(ClipNoEd->text().toStdString());
    e.start = Moment(DateFromEd, TimeFromEd);
    e.end = Moment(DateToEd, TimeToEd);
    for (int d = 0; d < 7; ++d) e.days[static_cast<std::size_t>(d)] = DayChb[d]->isChecked();
    bool number = false;
    const int count = CountEd->text().toInt(&number);
    e.repeats = number ? count : 1;
    return e;
}

// The refresh period is kept within kMinRefreshPeriod..kMaxRefreshPeriod and starts at the
// minimum. The wait time and play count are kept as text, unchecked here.
TPlayListForm::TPlayListForm(fp::TFS115& engine, QWidget* parent)
    : QDialog(parent), engine_(engine) {
    setWindowTitle(Utf8("Lista odtwarzania"));
    ActiveChb = new QCheckBox(Utf8("Aktywna"));
    DisplayEfterTimeEd = new QLineEdit(QStringLiteral("0"));
    DateFromEd = DateEdit();
    TimeFromEd = TimeEdit();
    DateToEd = DateEdit();
    TimeToEd = TimeEdit();
    PlayCountEd = new QLineEdit(QStringLiteral("1"));
    DisplayRefreshEd = new QSpinBox;
    DisplayRefreshEd->setRange(fp::playlist::kMinRefreshPeriod, fp::playlist::kMaxRefreshPeriod);
    DisplayRefreshEd->setValue(fp::playlist::kMinRefreshPeriod);
    auto* from = new QHBoxLayout;
    from->addWidget(DateFromEd);
    from->addWidget(TimeFromEd);
    auto* to = new QHBoxLayout;
    to->addWidget(DateToEd);
    to->addWidget(TimeToEd);
    auto* panel = new QFormLayout;
    panel->addRow(ActiveChb);
    panel->addRow(Utf8("Czas oczekiwania po zakmnięciu paragonu"), DisplayEfterTimeEd);
    panel->addRow(Utf8("Dostępny od:"), from);
    panel->addRow(Utf8("Dostępny do:"), to);
    panel->addRow(Utf8("Ilość odtworzeń:"), PlayCountEd);
    panel->addRow(Utf8("Okres odświerzania ekranu:"), DisplayRefreshEd);

    Grid = new QTableWidget(0, kColumns);
    QStringList titles = {Utf8("Aktywny"),        Utf8("Nr klipu"), Utf8("Data od"),
                          Utf8("Data do"),        Utf8("Czas od"),  Utf8("Czas do"),
                          Utf8("Ilość powtórzeń")};
    // The day titles follow the seven data titles, which makes kColumns headers in all.
    for (const char* day : kDays) titles << Utf8(day);
    Grid->setHorizontalHeaderLabels(titles);
    connect(Grid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { CellChanged(item); });
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);

    NewButton = new QPushButton(Utf8("Nowa"));
    AddButton = new QPushButton(Utf8("Dodaj"));
    DelButton = new QPushButton(Utf8("Usuń"));
    EditButton = new QPushButton(Utf8("Usuń pozycje z kasy"));
    SendButton = new QPushButton(Utf8("Wyślij"));
    LoadBT = new QPushButton(Utf8("Wczytaj"));
    SaveBT = new QPushButton(Utf8("Zapisz"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {NewButton, AddButton, DelButton, EditButton, SendButton, LoadBT, SaveBT})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);

    // "New" only empties the entries; the settings fields keep their values.
    connect(NewButton, &QPushButton::clicked, this, [this] {
        entries_.clear();
        ShowList();
    });
    connect(AddButton, &QPushButton::clicked, this, [this] { Add(); });
    // Grid rows are in `entries_` order, so the current row indexes the entry directly. When no
    // row is current, `currentRow` is -1 and nothing is removed.
    connect(DelButton, &QPushButton::clicked, this, [this] {
        const int row = Grid->currentRow();
        if (row < 0 || row >= static_cast<int>(entries_.size())) return;
        entries_.erase(entries_.begin() + row);
        ShowList();
    });
    connect(EditButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { RemoveFromPrinter(); }); });
    connect(SendButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [&] { Send(); }); });
    // ".pls" is added when missing, ignoring case: "list" becomes "list.pls", while "LIST.PLS" is
    // kept.
    connect(SaveBT, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, Utf8("Zapisz"), QString(),
                                                          QtFileFilter(Utf8(kPlayListFilter)));
        if (!path.isEmpty())
            RunGuarded(this, [&] {
                Save(path.endsWith(QStringLiteral(".pls"), Qt::CaseInsensitive)
                         ? path
                         : path + QStringLiteral(".pls"));
            });
    });
    connect(LoadBT, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, Utf8("Wczytaj"), QString(),
                                                          QtFileFilter(Utf8(kPlayListFilter)));
        if (!path.isEmpty()) RunGuarded(this, [&] { Load(path); });
    });
    ShowList();
}

// Combines the entries with the settings as they stand in the widgets at the moment of the call.
fp::playlist::PlayList TPlayListForm::List() const {
    fp::playlist::PlayList list;
    list.entries = entries_;
    list.settings.active = ActiveChb->isChecked();
    list.settings.waitAfterReceipt = DisplayEfterTimeEd->text().toStdString();
    list.settings.from = Moment(DateFromEd, TimeFromEd);
    list.settings.to = Moment(DateToEd, TimeToEd);
    list.settings.playCount = PlayCountEd->text().toStdString();
    list.settings.refreshPeriod = DisplayRefreshEd->value();
    return list;
}

// The whole list, settings included, becomes the command sequence sent to the printer.
void TPlayListForm::Send() {
    fp::adv::SendOrThrow(engine_, fp::adv::CommandSteps(fp::playlist::Commands(List())));
}

void TPlayListForm::RemoveFromPrinter() {
    fp::adv::SendOrThrow(engine_, fp::adv::CommandSteps({fp::cmd::AdvertCommand2()}));
}

void TPlayListForm::Save(const QString& path) const {
    fp::playlist::Save(path.toStdString(), List());
}

// Entries and settings are replaced only after `Load` has returned, so a failed read leaves the
// form unchanged.
void TPlayListForm::Load(const QString& path) {
    const fp::playlist::PlayList list = fp::playlist::Load(path.toStdString());
    entries_ = list.entries;
    const fp::playlist::Settings& s = list.settings;
    ActiveChb->setChecked(s.active);
    DisplayEfterTimeEd->setText(QString::fromStdString(s.waitAfterReceipt));
    Show(s.from, DateFromEd, TimeFromEd);
    Show(s.to, DateToEd, TimeToEd);
    PlayCountEd->setText(QString::fromStdString(s.playCount));
    DisplayRefreshEd->setValue(s.refreshPeriod);
    ShowList();
}

// Every cell is recreated. Columns at 7 and above have no text in `cells` and get an empty string.
// The active and day columns get flags without `ItemIsEditable`, so they change only through their
// check boxes. Column 9, for example, shows `days[2]`.
void TPlayListForm::ShowList() {
    showing_ = true;
    Grid->setRowCount(static_cast<int>(entries_.size()));
    for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
        const fp::playlist::Entry& e = entries_[static_cast<std::size_t>(row)];
        const QStringList cells = {QString(),
                                   QString::number(e.clipNo),
                                   DateText(e.start),
                                   DateText(e.end),
                                   TimeText(e.start),
                                   TimeText(e.end),
                                   QString::number(e.repeats)};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(column < cells.size() ? cells[column] : QString());
            if (column == 0 || column >= kFirstDay) {
                const bool on =
                    column == 0 ? e.active : e.days[static_cast<std::size_t>(column - kFirstDay)];
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            }
            Grid->setItem(row, column, item);
        }
    }
    showing_ = false;
}

// A cell edited in place; a value that does not read is shown and the row shows its entry again.
void TPlayListForm::CellChanged(QTableWidgetItem* item) {
    // Ignores the signals caused by `ShowList`'s own `setItem` calls.
    if (showing_) return;
    const int row = item->row(), column = item->column();
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    fp::playlist::Entry& e = entries_[static_cast<std::size_t>(row)];
    const QString text = item->text().trimmed();
    // Each case writes one field of the entry. When parsing throws, that field keeps its old
    // value.
    RunGuarded(this, [&] {
        auto date = [&](fp::cmd::DateTime& at) {
            const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                throw fp::Error("\"" + text.toStdString() +
                                "\" nie jest poprawną datą (RRRR-MM-DD).");
            at.year = d.year(), at.month = d.month(), at.day = d.day();
        };
        auto time = [&](fp::cmd::DateTime& at) {
            const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
            if (!t.isValid())
                throw fp::Error("\"" + text.toStdString() +
                                "\" nie jest poprawnym czasem (GG:MM:SS).");
            at.hour = t.hour(), at.minute = t.minute(), at.second = t.second();
        };
        switch (column) {
            case 0: e.active = item->checkState() == Qt::Checked; break;
            case 1: e.clipNo = fp::playlist::WholeNumber(text.toStdString()); break;
            case 2: date(e.start); break;
            case 3: date(e.end); break;
            case 4: time(e.start); break;
            case 5: time(e.end); break;
            case 6: {
                bool number = false;
                const int count = text.toInt(&number);
                e.repeats = number ? count : 1;
                break;
            }
            // The remaining columns 7..13 map to days 0..6.
            default:
                e.days[static_cast<std::size_t>(column - kFirstDay)] =
                    item->checkState() == Qt::Checked;
        }
    });
    // Not from inside the item's own signal.
    QMetaObject::invokeMethod(
        this, [this] { ShowList(); }, Qt::QueuedConnection);
}

// The item form is modal. A cancelled form adds nothing, and an accepted entry is appended as the
// last row.
void TPlayListForm::Add() {
    TPlayListItemForm form(this);
    if (form.exec() != QDialog::Accepted) return;
    entries_.push_back(form.Entry());
    ShowList();
}

}  // namespace fpservice::gfxwin
