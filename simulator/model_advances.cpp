// Within a receipt: advances taken and settled "@z", and the transaction id "@e".

#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;
using fp::kMaxAmount;
using fp::Money;

namespace {

enum Action { Take = 0, Settle = 1, TakeStorno = 2, SettleStorno = 3 };

constexpr std::size_t kMaxTransactionId = 40;

const char* const kLabels[] = {"Zaliczka", "Rozliczenie zaliczki", "STORNO zaliczki",
                               "STORNO rozliczenia zaliczki"};

// The entry a storno takes back: same kind, goods, rate and amount, not taken back yet.
AdvanceEntry& Earlier(Document& doc, bool settlement, const std::string& name, std::size_t rate,
                      Money amount) {
    for (AdvanceEntry& entry : doc.advances) {
        if (!entry.reversed && entry.settlement == settlement && entry.name == name &&
            entry.rate == rate && entry.amount == amount) {
            return entry;
        }
    }
    throw Refusal{err::StornoFailed};
}

// "{action}@z" name CR rate CR amount "/" extra charge "/". An advance taken is a sale in its
// rate; a settlement takes an advance paid earlier off the rate's sum.
Outcome Advance(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptItem);
    RequireRoom(state);
    const long action = ParamOr(cmd, 0, Take);
    if (action < Take || action > SettleStorno || cmd.params.size() > 1) {
        throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    CheckName(name);
    const std::size_t rate = RateIndex(state, reader.Text());
    const Money amount = reader.Amount(err::BadAmount);
    const Money extra = reader.Amount(err::BadAmount);
    if (amount == 0) throw Refusal{err::BadAmount};

    Document& doc = state.document;
    Money& sum = doc.sums[rate];
    // Sales grow by advances taken and settlements taken back, and shrink by the others.
    const bool adds = action == Take || action == SettleStorno;
    if (adds && sum + amount > kMaxAmount) throw Refusal{err::SalesOverflow};
    if (!adds && amount > sum) throw Refusal{action == Settle ? err::BadAmount : err::StornoFailed};
    const bool settlement = action == Settle || action == SettleStorno;
    if (action == TakeStorno || action == SettleStorno) {
        Earlier(doc, settlement, name, rate, amount).reversed = true;
    } else {
        doc.advances.push_back({settlement, name, rate, amount, false});
    }
    sum += adds ? amount : -amount;

    Print(state, std::string(kLabels[action]) + ' ' + Shown(state, name));
    Print(state, Row("", FormatMoney(adds ? amount : -amount) + ' ' + RateLetter(rate)));
    if (extra != 0) PrintAmount(state, "  dopłata", extra);
    return {};
}

// "@e" id CR adds the transaction id to the receipt, "2@e" CR takes it off.
Outcome TransactionId(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptItem);
    FieldReader reader(cmd.fields);
    std::string id = reader.Text();
    if (cmd.paramText == "2") {
        if (!id.empty()) throw Refusal{err::BadParameter};
        state.document.transactionId.clear();
        return {};
    }
    if (!cmd.paramText.empty()) throw Refusal{err::BadParameter};
    if (id.empty() || id.size() > kMaxTransactionId) throw Refusal{err::BadParameter};
    for (char c : id) {
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{err::BadParameter};
    }
    state.document.transactionId = std::move(id);
    return {};
}

}  // namespace

void RegisterAdvances(PrinterModel& model) {
    model.Register("@z", Advance);
    model.Register("@e", TransactionId);
}

}  // namespace fpsim
