// Money in and out of the till outside documents. The cash never goes below zero: a payment
// out of more than there is empties the till and says so with error 32.

#include <optional>
#include <vector>

#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::kMaxAmount;
using fp::Money;

namespace {

Money PositiveAmount(std::string_view text, int code) {
    Money amount = ToAmount(text, code);
    if (amount == 0) throw Refusal{code};
    return amount;
}

Outcome PayOut(PrinterState& state, std::string_view title, Money amount) {
    BeginPrintout(state, title);
    PrintAmount(state, "Kwota", amount);
    bool shortOfCash = amount > state.cash;
    state.cash = shortOfCash ? 0 : state.cash - amount;
    PrintAmount(state, "Stan kasy", state.cash);
    EndPrintout(state);
    return {shortOfCash ? err::CashBelowZero : 0, std::nullopt};
}

constexpr long kEuro = 99;
constexpr std::size_t kMaxTransferTexts = 4;

// What follows the amount of a payment in or out: up to four texts (till, cashier, receipt
// number, person), or the till and cashier then a second amount and its currency.
struct TransferTexts {
    std::vector<std::string> texts;
    std::optional<Money> amount2;
    std::string currency2;
};

// The rest is exactly a second amount "/" and its currency CR, and nothing after. A text of
// the plain layout may hold "/" itself ("1500/100/900"): it is a text, ended by its CR.
bool IsSecondAmount(std::string_view rest) {
    const std::size_t slash = rest.find('/');
    const std::size_t cr = rest.find('\r');
    if (slash == std::string_view::npos || cr == std::string_view::npos || slash > cr) return false;
    if (cr + 1 != rest.size()) return false;
    if (rest.substr(slash + 1, cr - slash - 1).find('/') != std::string_view::npos) return false;
    return fp::ParseAmount(rest.substr(0, slash)).has_value();
}

TransferTexts ReadTransferTexts(FieldReader& reader) {
    TransferTexts t;
    while (!reader.Empty()) {
        if (t.texts.size() == 2 && IsSecondAmount(reader.Rest())) {
            t.amount2 = PositiveAmount(reader.Number(), err::BadAmount);
            t.currency2 = reader.Text();
            break;
        }
        if (t.texts.size() == kMaxTransferTexts) throw Refusal{err::BadParameterCount};
        t.texts.push_back(reader.Text());
    }
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    return t;
}

void PrintTransferTexts(PrinterState& state, const Command& cmd, const TransferTexts& t) {
    static const char* const kLabels[] = {"Kasa ", "Kasjer ", "Pokwitowanie nr ", "Osoba: "};
    for (std::size_t i = 0; i < t.texts.size(); ++i)
        if (!t.texts[i].empty()) Print(state, kLabels[i] + Shown(state, t.texts[i]));
    if (t.amount2) PrintAmount(state, "Kwota 2 " + Shown(state, t.currency2), *t.amount2);
    if (ParamOr(cmd, 1, 0) == 1) Print(state, "Podpis: ..........................");
}

// "[{p}]#d" amount "/" [texts]: a withdrawal; "99[;1]#d" one in euro.
Outcome Withdrawal(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    Money amount = PositiveAmount(reader.Number(), err::BadAmount);
    TransferTexts texts = ReadTransferTexts(reader);
    const bool euro = ParamOr(cmd, 0, 0) == kEuro;
    Money& till = euro ? state.cashEuro : state.cash;
    BeginPrintout(state, euro ? "WYPŁATA Z KASY EUR" : "WYPŁATA Z KASY");
    PrintAmount(state, euro ? "Kwota EUR" : "Kwota", amount);
    const bool shortOfCash = amount > till;
    till = shortOfCash ? 0 : till - amount;
    PrintAmount(state, euro ? "Stan kasy EUR" : "Stan kasy", till);
    PrintTransferTexts(state, cmd, texts);
    EndPrintout(state);
    return {shortOfCash ? err::CashBelowZero : 0, std::nullopt};
}

// "[{p}]#i" amount "/" [texts]: cash paid in; "99[;1]#i" in euro.
Outcome PayIn(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    Money amount = PositiveAmount(reader.Number(), err::BadAmount);
    TransferTexts texts = ReadTransferTexts(reader);
    const bool euro = ParamOr(cmd, 0, 0) == kEuro;
    Money& till = euro ? state.cashEuro : state.cash;
    if (till + amount > kMaxAmount) throw Refusal{err::CashOverflow};
    till += amount;
    BeginPrintout(state, euro ? "WPŁATA DO KASY EUR" : "WPŁATA DO KASY");
    PrintAmount(state, euro ? "Kwota EUR" : "Kwota", amount);
    PrintAmount(state, euro ? "Stan kasy EUR" : "Stan kasy", till);
    PrintTransferTexts(state, cmd, texts);
    EndPrintout(state);
    return {};
}

// "[{p}]#w" amount CR: a deposit paid back.
Outcome DepositReturn(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    return PayOut(state, "ZWROT KAUCJI", PositiveAmount(reader.Text(), err::BadDeposit));
}

// "#z" amount "/": goods taken back.
Outcome GoodsReturn(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    return PayOut(state, "ZWROT TOWARU", PositiveAmount(reader.Number(), err::BadAmount));
}

// "[{p}]#t" [till CR cashier CR]: prints the cash in the till.
Outcome CashState(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string till = reader.OptionalText();
    std::string cashier = reader.OptionalText();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    BeginPrintout(state, "STAN KASY");
    PrintAmount(state, "Gotówka w kasie", state.cash);
    if (state.cashEuro != 0) PrintAmount(state, "Gotówka w kasie EUR", state.cashEuro);
    if (!till.empty()) Print(state, "Kasa " + Shown(state, till));
    if (!cashier.empty()) Print(state, "Kasjer " + Shown(state, cashier));
    EndPrintout(state);
    return {};
}

}  // namespace

void RegisterCash(PrinterModel& model) {
    model.Register("#d", Withdrawal);
    model.Register("#i", PayIn);
    model.Register("#w", DepositReturn);
    model.Register("#z", GoodsReturn);
    model.Register("#t", CashState);
}

}  // namespace fpsim
