// Money in and out of the till outside documents. The cash never goes below zero: a payment
// out of more than there is empties the till and says so with error 32.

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

// "[{p}]#d" amount "/" [texts]: a withdrawal.
Outcome Withdrawal(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    return PayOut(state, "WYPŁATA Z KASY", PositiveAmount(reader.Number(), err::BadAmount));
}

// "[{p}]#i" amount "/" [texts]: cash paid in.
Outcome PayIn(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    Money amount = PositiveAmount(reader.Number(), err::BadAmount);
    if (state.cash + amount > kMaxAmount) throw Refusal{err::CashOverflow};
    state.cash += amount;
    BeginPrintout(state, "WPŁATA DO KASY");
    PrintAmount(state, "Kwota", amount);
    PrintAmount(state, "Stan kasy", state.cash);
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

// "[{p}]#t": prints the cash in the till.
Outcome CashState(PrinterState& state, const Command&) {
    Require(state, Need::Idle);
    BeginPrintout(state, "STAN KASY");
    PrintAmount(state, "Gotówka w kasie", state.cash);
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
