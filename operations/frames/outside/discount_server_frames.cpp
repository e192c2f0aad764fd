/*
 * Builds four discount-server frames: applying a discount to a receipt position, sending or
 * reading a discount rule for an EAN, checking whether goods exist, and clearing the discount
 * table. Each constructor lays out labelled edits through FrameForm with sample defaults. Each
 * packet method first calls its base class and then adds one body built from the edit texts
 * through Text1250. The two reading frames convert the printer's reply with FromPrinterCharset
 * before decoding it, and then write the decoded fields back into their widgets.
 */
#include "operations/frames/outside/discount_server_frames.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/model/outside/discount_server.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Midnight starting the day `daysOn` from today.
QDateTime Day(int daysOn) {
    // The time of day is always 00:00:00; for example, Day(30) is midnight thirty days after
    // today.
    return QDateTime(QDate::currentDate().addDays(daysOn), QTime(0, 0));
}

// Splits the selector's single value into date and time parts and keeps them down to the second.
fp::ops::Moment MomentOf(const fp::ops::TDateTimeSelector* selector) {
    const auto d = fp::ops::DecodeDate(selector->DateTime());
    const auto t = fp::ops::DecodeTime(selector->DateTime());
    return {{d.year, d.month, d.day}, t.hour, t.minute, t.second};
}

// For fields that only ProcessReply fills in.
QLineEdit* ReplyEdit(FrameForm& form, const char* name, const QString& caption) {
    QLineEdit* edit = form.Edit(name, caption);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TSetDiscountFromRADFrame::TSetDiscountFromRADFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Position = form.Edit("Position", QStringLiteral("Numer pozycji"), QStringLiteral("1"));
    Value = form.Edit("Value", QStringLiteral("Wartość rabatu w groszach"), QStringLiteral("100"));
    Description =
        form.Edit("Description", QStringLiteral("Opis rabatu do wydrukowania na paragonie"),
                  QStringLiteral("Rabat"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

// Sends one body with the position, the value and the description, in that order.
void TSetDiscountFromRADFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::LineDiscountBody(BodyContext(Engine()), Text1250(Position),
                                                 Text1250(Value), Text1250(Description)));
}

// GetSendPackets sends the whole rule, GetPackets sends only an EAN request, and ProcessReply
// writes the decoded rule back into the same edits.
TDiscountRuleFrame::TDiscountRuleFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    FrameForm form(this);
    // By default the promotion runs from midnight today until midnight thirty days later.
    Start = AddMomentSelector(this, "Start", Day(0));
    form.Layout()->addRow(QStringLiteral("Początek promocji"), Start);
    Stop = AddMomentSelector(this, "Stop", Day(30));
    form.Layout()->addRow(QStringLiteral("Koniec promocji"), Stop);
    EAN = form.Edit("EAN", QStringLiteral("EAN towaru"), QStringLiteral("5901234123457"));
    Price = form.Edit("Price", QStringLiteral("Cena brutto w groszach"), QStringLiteral("999"));
    PromotionId =
        form.Edit("PromotionId", QStringLiteral("Identyfikator promocji"), QStringLiteral("1"));
    Limit = form.Edit("Limit", QStringLiteral("Aktualny limit promocji"), QStringLiteral("100"));
    // Empty until the first reply is processed.
    State = new QLabel(this);
    State->setObjectName(QStringLiteral("State"));
    form.Layout()->addRow(QStringLiteral("Stan"), State);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

// Both moments are sent with their seconds.
void TDiscountRuleFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    fp::ops::DiscountRule rule;
    rule.start = MomentOf(Start);
    rule.stop = MomentOf(Stop);
    rule.ean = Text1250(EAN);
    rule.price = Text1250(Price);
    rule.promotionId = Text1250(PromotionId);
    rule.limit = Text1250(Limit);
    AddPacket(packets, fp::ops::DiscountRuleBody(rule));
}

void TDiscountRuleFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    // The request carries only the EAN, so Start, Stop and the other edits do not affect a read.
    AddPacket(packets, fp::ops::DiscountRuleRequest(Text1250(EAN)));
}

void TDiscountRuleFrame::ProcessReply(const std::string& reply) {
    TSendOrReadFrame::ProcessReply(reply);
    // ProcessReply changes only State, Price, PromotionId and Limit; Start, Stop and EAN keep what
    // the user entered.
    const auto rule = fp::ops::DecodeDiscountRule(CommunicationObject()->FromPrinterCharset(reply));
    State->setText(FromEngine(fp::ops::DiscountRuleState(rule)));
    Price->setText(From1250(rule.price));
    PromotionId->setText(From1250(rule.promotionId));
    Limit->setText(From1250(rule.limit));
}

TCheckEANFrame::TCheckEANFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    FrameForm form(this);
    EAN = form.Edit("EAN", QStringLiteral("EAN towaru"), QStringLiteral("5901234123457"));
    ReceivedStatus = ReplyEdit(form, "ReceivedStatus", QStringLiteral("Odebrany status"));
    Price = ReplyEdit(form, "Price", QStringLiteral("Cena brutto w groszach"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TCheckEANFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::GoodsRequest(Text1250(EAN)));
}

// The EAN edit is left as typed, and only the two read-only edits change.
void TCheckEANFrame::ProcessReply(const std::string& reply) {
    TSendAndReadFrame::ProcessReply(reply);
    const auto goods = fp::ops::DecodeGoods(CommunicationObject()->FromPrinterCharset(reply));
    ReceivedStatus->setText(FromEngine(fp::ops::GoodsState(goods)));
    Price->setText(From1250(goods.price));
}

// The frame has no inputs, because its packet is fixed.
TResetDiscountsTableFrame::TResetDiscountsTableFrame(QWidget* parent) : TSendFrame(parent) {
    Body()->addStretch(1);
}

void TResetDiscountsTableFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The constant body is copied into a std::string for AddPacket.
    AddPacket(packets, std::string(fp::ops::kResetDiscountsBody));
}

}  // namespace fpservice
