// The discount server: "?r" programs a discount rule for goods, "?dg" reads it, "?a" looks the
// goods up, "@dc" empties the rules, and "@sd" takes a discount off a line of the receipt.
#include <cstdio>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kMostEanDigits = 20;
constexpr std::size_t kMostRules = 10000;

// An EAN is one text field of 1 to 20 decimal digits; anything else is refused.
std::string Ean(FieldReader& reader) {
    std::string ean = reader.Text();
    if (ean.empty() || ean.size() > kMostEanDigits ||
        ean.find_first_not_of("0123456789") != std::string::npos)
        throw Refusal{err::BadParameter};
    return ean;
}

// Parameters from `first` on, "YY;MM;DD;HH;NN;SS", as "YYMMDDHHNNSS".
std::string Moment(const Command& cmd, std::size_t first) {
    const Date date{2000 + DatePart(cmd, first), DatePart(cmd, first + 1),
                    DatePart(cmd, first + 2)};
    const int hour = DatePart(cmd, first + 3), minute = DatePart(cmd, first + 4),
              second = DatePart(cmd, first + 5);
    if (!ValidDate(date) || hour > 23 || minute > 59 || second > 59) throw Refusal{err::BadDate};
    std::string text;
    for (int part : {date.year % 100, date.month, date.day, hour, minute, second})
        text += TwoDigits(part);
    return text;
}

// Price, promotion and limit must each be a whole number of zero or more.
long Whole(FieldReader& reader) {
    const long value = reader.Integer(err::BadParameter);
    if (value < 0) throw Refusal{err::BadParameter};
    return value;
}

Outcome ProgramRule(PrinterState& state, const Command& cmd) {
    // Twelve parameters give the start and then the stop moment, each as year, month, day, hour,
    // minute and second. A stop before the start is refused.
    if (cmd.params.size() != 12) throw Refusal{err::BadParameterCount};
    DiscountRule rule;
    rule.start = Moment(cmd, 0);
    rule.stop = Moment(cmd, 6);
    if (rule.stop < rule.start) throw Refusal{err::BadDate};
    FieldReader reader(cmd.fields);
    const std::string ean = Ean(reader);
    rule.price = Whole(reader);
    rule.promotionId = Whole(reader);
    rule.limit = Whole(reader);
    DiscountServer& server = state.discountServer;
    // Only a new EAN counts against the 10000-rule limit; reprogramming an existing one replaces
    // its rule. The price also goes to the goods table, which "@dc" leaves intact.
    if (!server.rules.count(ean) && server.rules.size() >= kMostRules)
        throw Refusal{err::MemoryFull};
    server.rules[ean] = rule;
    server.goods[ean] = rule.price;
    return {};
}

Outcome ReadRule(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    const std::string ean = Ean(reader);
    const auto found = state.discountServer.rules.find(ean);
    const DateTime now = PrinterNow(state);
    std::string at;
    for (int part :
         {now.date.year % 100, now.date.month, now.date.day, now.hour, now.minute, now.second})
        at += TwoDigits(part);
    // A rule answers only while now lies between its start and stop inclusive and its limit is not
    // zero. Otherwise the reply is all zeros.
    if (found == state.discountServer.rules.end() || at < found->second.start ||
        at > found->second.stop || found->second.limit == 0)
        return Answer("?dg0/0/0/0/", true);
    const DiscountRule& rule = found->second;
    return Answer("?dg1/" + std::to_string(rule.price) + "/" + std::to_string(rule.promotionId) +
                      "/" + std::to_string(rule.limit) + "/",
                  true);
}

Outcome FindGoods(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    const auto found = state.discountServer.goods.find(Ean(reader));
    // Finds any EAN ever programmed, even after the rules were emptied.
    if (found == state.discountServer.goods.end()) return Answer("?a0/0/", true);
    return Answer("?a1/" + std::to_string(found->second) + "/", true);
}

Outcome ResetRules(PrinterState& state, const Command&) {
    state.discountServer.rules.clear();
    return {};
}

// "@sd" line "/" grosze "/" description CR.
Outcome LineDiscount(PrinterState& state, const Command& cmd) {
    // Needs an item on the receipt, no payment yet and room to print.
    Require(state, Need::Item);
    if (!state.document.payments.empty()) throw Refusal{err::PaymentsSent};
    RequireRoom(state);
    FieldReader reader(cmd.fields);
    const long position = reader.Integer(err::BadParameter);
    const long grosze = reader.Integer(err::BadDiscount);
    const std::string description = reader.Text();
    Document& doc = state.document;
    // Positions count from 1 over the receipt's sales.
    if (position < 1 || position > static_cast<long>(doc.sales.size()))
        throw Refusal{err::BadParameter};
    const Sale& sale = doc.sales[static_cast<std::size_t>(position - 1)];
    // Each grosz is worth kUnit / 100 of money, so 150 grosze are 1.50 of a unit.
    const fp::Money discount = static_cast<fp::Money>(grosze) * (fp::kUnit / 100);
    // The discount must be positive and below the LineValue of the sale's left quantity and price.
    // It also may not exceed its rate's running sum, which it is then taken from.
    if (grosze <= 0 || discount >= fp::LineValue(sale.left, sale.price) ||
        discount > doc.sums[sale.rate])
        throw Refusal{err::BadDiscount};
    doc.sums[sale.rate] -= discount;
    PrintAmount(state, "  Rabat " + Shown(state, description), -discount);
    return {};
}

}  // namespace

void RegisterDiscountServer(PrinterModel& model) {
    model.Register("?r", ProgramRule);
    model.Register("?dg", ReadRule);
    model.Register("?a", FindGoods);
    model.Register("@dc", ResetRules);
    model.Register("@sd", LineDiscount);
}

}  // namespace fpsim
