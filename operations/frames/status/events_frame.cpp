/*
 * Builds the event-log reading page. A combo box chooses whether the range is given by two dates
 * or by two record numbers, and RangeTypeChange enables only the matching pair of inputs. On
 * Execute, OpeningRequest turns the chosen range into the first request before BeginExchange is
 * called. The opening packet is then sent. Each further record is fetched with the fixed "next"
 * request and appended to the memo until the decoder reports no more, or until kMaxRecords is
 * reached.
 */
#include "operations/frames/status/events_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/events_reply.h"
#include "shell/input_controls.h"

namespace fpservice {

TEventsFrame::TEventsFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    RangeTypeCB = new QComboBox(this);
    RangeTypeCB->setObjectName(QStringLiteral("RangeTypeCB"));
    RangeTypeCB->addItems(
        {QStringLiteral("Zakres odczytywanych zdarzeń określony za pomocą dat"),
         QStringLiteral("Zakres odczytywanych zdarzeń określony za pomocą numerów rekordów")});
    form->addRow(RangeTypeCB);
    FromDate = new fp::ops::TDateTimeSelector(this);
    FromDate->setObjectName(QStringLiteral("FromDate"));
    ToDate = new fp::ops::TDateTimeSelector(this);
    ToDate->setObjectName(QStringLiteral("ToDate"));
    // Up to today: the usual question is "what happened lately".
    const QDate today = QDate::currentDate();
    // Only ToDate is preset. FromDate keeps the value the selector starts with, and OpeningRequest
    // refuses a negative value from either end.
    ToDate->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    form->addRow(QStringLiteral("Od daty:"), FromDate);
    form->addRow(QStringLiteral("Do daty:"), ToDate);
    FromNumber = new QLineEdit(QStringLiteral("0"), this);
    FromNumber->setObjectName(QStringLiteral("FromNumber"));
    // The validator caps typed numbers at the int maximum, so toLongLong in OpeningRequest never
    // gets more than ten digits. An empty field still gets through and is reported there as not
    // ok.
    FromNumber->setValidator(new QIntValidator(0, 2147483647, FromNumber));
    ToNumber = new QLineEdit(QStringLiteral("10000"), this);
    ToNumber->setObjectName(QStringLiteral("ToNumber"));
    ToNumber->setValidator(new QIntValidator(0, 2147483647, ToNumber));
    form->addRow(QStringLiteral("Od numeru:"), FromNumber);
    form->addRow(QStringLiteral("Do numeru:"), ToNumber);
    Body()->addLayout(form);
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
    // The direct call below applies the starting index, which addItems set before this connection
    // existed.
    connect(RangeTypeCB, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
    RangeTypeChange();
}

void TEventsFrame::RangeTypeChange() {
    // Index 0 is the date range and index 1 the record-number range, in the order the items were
    // added in the constructor.
    const bool byDates = RangeTypeCB->currentIndex() == 0;
    SetControlState(FromDate, byDates);
    SetControlState(ToDate, byDates);
    SetControlState(FromNumber, !byDates);
    SetControlState(ToNumber, !byDates);
}

std::string TEventsFrame::OpeningRequest() const {
    if (RangeTypeCB->currentIndex() == 0) {
        const double from = FromDate->DateTime();
        const double to = ToDate->DateTime();
        // A negative value counts as no date chosen, and both ends must be set before any request
        // is built.
        if (from < 0 || to < 0) throw fp::Error("Podaj datę początkową i końcową zakresu.");
        const auto a = fp::ops::DecodeDate(from);
        const auto b = fp::ops::DecodeDate(to);
        // Only year, month and day reach the request, so any time of day held by the selectors is
        // dropped.
        return fp::ops::EventsByDatesRequest({a.year, a.month, a.day}, {b.year, b.month, b.day});
    }
    bool fromOk = false, toOk = false;
    const qint64 from = FromNumber->text().toLongLong(&fromOk);
    const qint64 to = ToNumber->text().toLongLong(&toOk);
    if (!fromOk || !toOk) throw fp::Error("Podaj numer pierwszego i ostatniego rekordu.");
    return fp::ops::EventsByNumbersRequest(from, to);
}

void TEventsFrame::Execute() {
    // Built first so that a missing range throws before BeginExchange and before the memo is
    // cleared, which leaves the previous result visible.
    const std::string opening = OpeningRequest();
    auto& engine = BeginExchange();
    Memo->clear();
    SendPacket(opening);
    // Each step sends the fixed "next" request, reads and decodes one record, and ignores the
    // index. When step.more is false the loop ends; if it never becomes false, ReadRecords stops
    // after kMaxRecords and adds its note.
    ReadRecords(Memo, kMaxRecords, QStringLiteral("rekordach"), [&](int) {
        SendRequest(std::string(fp::ops::kEventsNextRequest));
        const auto step = fp::ops::DecodeEventRecord(engine.FromPrinterCharset(ReadPacket()));
        AppendLines(Memo, step.lines);
        return step.more;
    });
}

}  // namespace fpservice
