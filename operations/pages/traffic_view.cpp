/*
 * Shows the packets of one direction from the engine's traffic record as text lines, adding only
 * what is new. Refresh keeps next_, the serial of the first entry not yet read, and series_, the
 * record's series number; it appends the entries from next_ on and redraws everything through
 * Rebuild when the series number changes. Rebuild also runs when a record is set and when
 * "Dekoduj" is toggled, since the lines already shown were formatted under the old setting.
 * Refresh runs whenever the view is shown, and SaveTo writes all entries of the record to a log
 * file.
 */
#include "operations/pages/traffic_view.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/errors.h"
#include "operations/model/online/transmission_log.h"
#include "shell/file_dialogs.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// Lines the view keeps: the record's bound in packets, with room for their decodings.
constexpr int kMaxLines = 200000;

}  // namespace

TrafficView::TrafficView(fp::traffic::Direction direction, QWidget* parent)
    : QWidget(parent), direction_(direction) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(direction == fp::traffic::Direction::ToPrinter
                                     ? QStringLiteral("Pakiety wysłane (czas od początku serii):")
                                     : QStringLiteral("Pakiety odebrane (czas od początku serii):"),
                                 this));
    TrafficME = new QPlainTextEdit(this);
    TrafficME->setObjectName(QStringLiteral("TrafficME"));
    TrafficME->setReadOnly(true);
    TrafficME->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Once the memo passes kMaxLines lines, the oldest are dropped, which bounds the memory the
    // view holds.
    TrafficME->setMaximumBlockCount(kMaxLines);
    TrafficME->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(TrafficME, 1);
    // Under the list, from the left: in view also when the page is narrow.
    auto* row = new QHBoxLayout;
    DecodeCB = new QCheckBox(QStringLiteral("Dekoduj"), this);
    DecodeCB->setObjectName(QStringLiteral("DecodeCB"));
    row->addWidget(DecodeCB);
    ClearTrafficBT = new QPushButton(QStringLiteral("Wyczyść"), this);
    ClearTrafficBT->setObjectName(QStringLiteral("ClearTrafficBT"));
    row->addWidget(ClearTrafficBT);
    SaveTrafficBT = new QPushButton(QStringLiteral("Zapisz log..."), this);
    SaveTrafficBT->setObjectName(QStringLiteral("SaveTrafficBT"));
    row->addWidget(SaveTrafficBT);
    row->addStretch(1);
    layout->addLayout(row);

    connect(DecodeCB, &QCheckBox::toggled, this, [this] { Rebuild(); });
    connect(ClearTrafficBT, &QPushButton::clicked, this, [this] {
        // The record itself is cleared, not only this memo, and the view is refreshed at once.
        if (record_) record_->Clear();
        Refresh();
    });
    connect(SaveTrafficBT, &QPushButton::clicked, this, [this] {
        const QString path = AskSaveFile(this, QStringLiteral("Zapisz log"),
                                         QString::fromUtf8(fp::ops::online::kLogFileFilter));
        // An empty path means the dialog was cancelled, and nothing is saved.
        if (!path.isEmpty()) SaveTo(path);
    });
}

void TrafficView::SetRecord(fp::traffic::TrafficRecord* record) {
    record_ = record;
    Rebuild();
}

// A hidden view may have missed entries, so it catches up each time it becomes visible.
void TrafficView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TrafficView::Rebuild() {
    TrafficME->clear();
    // With no record, series_ stays 0 and the Refresh that follows returns at once, leaving the
    // memo empty.
    series_ = record_ ? record_->Series() : 0;
    next_ = 0;
    Refresh();
}

void TrafficView::Refresh() {
    if (!record_) return;
    // A different series number means the lines shown belong to an earlier series, so the memo is
    // cleared and filled again.
    if (record_->Series() != series_) return Rebuild();
    const auto& entries = record_->Entries();
    // There is nothing new when the last serial is below next_.
    if (entries.empty() || entries.back().serial < next_) return;
    const bool decode = DecodeCB->isChecked();
    QString text;
    // Serials count up by one: the first packet not shown is found without a search.
    const std::size_t first =
        next_ > entries.front().serial ? std::size_t(next_ - entries.front().serial) : 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        // Entries of the other direction are skipped here but still count in the serial
        // arithmetic.
        if (entries[i].direction != direction_) continue;
        if (!text.isEmpty()) text += QLatin1Char('\n');
        // Printable notation and the decoder's words: UTF-8, as engine texts.
        text += FromEngine(fp::traffic::EntryText(entries[i], decode));
    }
    // next_ moves past every entry read, in both directions, so no entry is looked at twice.
    next_ = entries.back().serial + 1;
    if (text.isEmpty()) return;
    TrafficME->appendPlainText(text);
    // The view scrolls to the bottom so the newest packet is in sight.
    TrafficME->verticalScrollBar()->setValue(TrafficME->verticalScrollBar()->maximum());
}

bool TrafficView::SaveTo(const QString& path) {
    try {
        // A missing record is reported through the same message path as a failed save.
        if (!record_) throw fp::Error("Log jest pusty");
        fp::ops::online::SaveLogFile(path.toStdString(),
                                     fp::ops::online::LogOfTraffic(record_->Entries()));
        return true;
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return false;
    }
}

}  // namespace fpservice
