/*
 * Builds the four taxi receipt frames: opening, lines, closing and cancelling. Each GetPackets
 * calls TSendFrame::GetPackets first and then adds one body made from the frame's widgets by the
 * taxi body builders, with the engine given as context. The lines frame reuses LineGridFrame and
 * supplies only LineBody for each grid row. Trip moments come from date-and-time selectors and go
 * out as text down to the minute.
 */
#include "operations/frames/outside/taxi_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/outside/taxi_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Passed to KindIndex together with the column-0 text of each line row; the list starts with an
// empty entry.
const QStringList kServices = {QString(), QStringLiteral("CENA UMOWNA")};

// Now, or `minutesOn` later, to the minute.
QDateTime Minute(int minutesOn) {
    // Seconds and milliseconds are dropped after the shift; for example, Minute(32) is 1920 s from
    // now, with its seconds set to zero.
    const QDateTime now = QDateTime::currentDateTime().addSecs(60 * minutesOn);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
}

// "YYYY-MM-DD HH:NN"
std::string Moment(const fp::ops::TDateTimeSelector* selector) {
    // Zero-padded and without seconds; for example, hour 9 and minute 5 give "09:05".
    const auto d = fp::ops::DecodeDate(selector->DateTime());
    const auto t = fp::ops::DecodeTime(selector->DateTime());
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'))
        .toStdString();
}

}  // namespace

// ---- open

TTaxiReceiptOpenFrame::TTaxiReceiptOpenFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // Index 0 is ON-LINE and index 1 is OFF-LINE; GetPackets reads the index, not the text.
    ReceiptType = form.Combo("ReceiptType", QStringLiteral("Rodzaj paragonu"),
                             {QStringLiteral("ON-LINE"), QStringLiteral("OFF-LINE")});
    LinesCount = form.Edit("LinesCount", QStringLiteral("Ilość linii"), QStringLiteral("1"));
    AdditionalLines = form.Memo("AdditionalLines", QStringLiteral("Linie dodatkowe"));
    CustomerIdType = form.Combo("CustomerIdType", QStringLiteral("Identyfikator nabywcy"),
                                {QStringLiteral("Brak"), QStringLiteral("1 - NIP"),
                                 QStringLiteral("2 - REGON"), QStringLiteral("3 - PESEL")});
    CustomerId = form.Edit("CustomerId", QStringLiteral("Identyfikator"));
    PLPrefix =
        form.Check("PLPrefix", QStringLiteral("NIP sprzedawcy ma być poprzedzony literami PL"));
    RegistrationNumber = form.Edit("RegistrationNumber", QStringLiteral("Numer rejestracyjny"));
    TaxiNumber = form.Edit("TaxiNumber", QStringLiteral("Numer taxi"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // Both combos run ControlsChange again, and the call in the constructor makes the first state
    // match the defaults.
    connect(ReceiptType, &QComboBox::currentIndexChanged, this, [this] { ControlsChange(); });
    connect(CustomerIdType, &QComboBox::currentIndexChanged, this, [this] { ControlsChange(); });
    ControlsChange();
}

void TTaxiReceiptOpenFrame::ControlsChange() {
    // LinesCount is on only for OFF-LINE, and CustomerId only for an identifier type other than
    // "Brak".
    SetControlState(LinesCount, ReceiptType->currentIndex() == 1);
    SetControlState(CustomerId, CustomerIdType->currentIndex() > 0);
}

void TTaxiReceiptOpenFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::TaxiOpen v;
    v.offline = ReceiptType->currentIndex() == 1;
    // LinesCount and CustomerId are read even while their controls are switched off.
    v.linesCount = Text1250(LinesCount);
    v.lines = MemoLines(AdditionalLines);
    // std::max turns the -1 of a combo with no selection into 0.
    v.customerIdType = std::max(0, CustomerIdType->currentIndex());
    v.customerId = Text1250(CustomerId);
    v.plPrefix = PLPrefix->isChecked();
    v.registration = Text1250(RegistrationNumber);
    v.taxiNumber = Text1250(TaxiNumber);
    AddPacket(packets, fp::ops::TaxiOpenBody(BodyContext(Engine()), v));
}

// ---- lines

TTaxiReceiptLinesFrame::TTaxiReceiptLinesFrame(QWidget* parent)
    : LineGridFrame(
          {QStringLiteral("Rodzaj usługi"), QStringLiteral("PTU"), QStringLiteral("Cena")},
          {QStringLiteral("Pliki linii paragonów taxi (*.tpr)|*.tpr|Wszystkie pliki (*.*)|*.*"),
           QStringLiteral("tpr"), QStringLiteral("Do jakiego pliku zapisać linie paragonu taxi?"),
           QStringLiteral("Z jakiego pliku odczytać linie paragonu taxi?"),
           QStringLiteral("Zapis linii paragonu taxi nie powiódł się..."),
           QStringLiteral("Odczyt linii paragonu taxi nie powiódł się...")},
          parent) {
    // Taxi lines carry no number.
    if (auto* form = qobject_cast<QFormLayout*>(Body()->itemAt(0)->layout()))
        form->setRowVisible(LineNumber, false);
}

// lineNumber is ignored because taxi lines carry no number; the three cells of the row are the
// service, the PTU and the price.
std::string TTaxiReceiptLinesFrame::LineBody(int /*lineNumber*/, int row) {
    return fp::ops::TaxiLineBody(BodyContext(Engine()), KindIndex(Cell(Lines, row, 0), kServices),
                                 Cell(Lines, row, 1), Cell(Lines, row, 2));
}

// ---- close and cancel

TTaxiReceiptCloseFrame::TTaxiReceiptCloseFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), QStringLiteral("Kasjer"));
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), QStringLiteral("1"));
    SystemNumber = form.Edit("SystemNumber", QStringLiteral("Nr systemowy"));
    AdditionalLines = form.Memo("AdditionalLines", QStringLiteral("Linie dodatkowe"));
    // The order is Brak, Rabat %, Doplata %, Rabat zl, Doplata zl, and the raw index is sent; this
    // order differs from the one in the ticket line frame.
    DiscountType =
        form.Combo("DiscountType", QStringLiteral("Rabat"),
                   {QStringLiteral("Brak"), QStringLiteral("Rabat %"), QStringLiteral("Doplata %"),
                    QStringLiteral("Rabat zl"), QStringLiteral("Doplata zl")});
    Paid = form.Edit("Paid", QStringLiteral("Wpłata"), QStringLiteral("0"));
    Total = form.Edit("Total", QStringLiteral("Razem"), QStringLiteral("0"));
    Discount = form.Edit("Discount", QStringLiteral("Wartość rabatu"), QStringLiteral("0"));
    TripStart = AddMomentSelector(this, "TripStart", Minute(0));
    form.Layout()->addRow(QStringLiteral("Początek kursu"), TripStart);
    // By default the trip ends 32 minutes after the time at which the frame was built.
    TripEnd = AddMomentSelector(this, "TripEnd", Minute(32));
    form.Layout()->addRow(QStringLiteral("Koniec kursu"), TripEnd);
    Distance = form.Edit("Distance", QStringLiteral("Dystans"), QStringLiteral("0"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TTaxiReceiptCloseFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::TaxiClose v;
    v.discountType = std::max(0, DiscountType->currentIndex());
    v.cashier = Text1250(Cashier);
    v.cashDesk = Text1250(CashDesk);
    v.systemNumber = Text1250(SystemNumber);
    v.lines = MemoLines(AdditionalLines);
    v.paid = Text1250(Paid);
    v.total = Text1250(Total);
    v.discount = Text1250(Discount);
    // Both moments are sent as text and lose their seconds.
    v.tripStart = Moment(TripStart);
    v.tripEnd = Moment(TripEnd);
    v.distance = Text1250(Distance);
    AddPacket(packets, fp::ops::TaxiCloseBody(BodyContext(Engine()), v));
}

TTaxiReceiptCancelFrame::TTaxiReceiptCancelFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), QStringLiteral("Kasjer"));
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), QStringLiteral("1"));
    SystemNumber = form.Edit("SystemNumber", QStringLiteral("Nr systemowy"));
    // The trip time is typed in seconds and sent as text.
    TripTime = form.Edit("TripTime", QStringLiteral("Czas kursu [s]"), QStringLiteral("0"));
    Distance = form.Edit("Distance", QStringLiteral("Dystans"), QStringLiteral("0"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TTaxiReceiptCancelFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Five texts are passed in a fixed order: cashier, cash desk, system number, trip time and
    // distance.
    AddPacket(packets, fp::ops::TaxiCancelBody(BodyContext(Engine()), Text1250(Cashier),
                                               Text1250(CashDesk), Text1250(SystemNumber),
                                               Text1250(TripTime), Text1250(Distance)));
}

}  // namespace fpservice
