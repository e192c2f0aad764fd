/*
 * Keeps the last receipt in the printer state and answers queries about it. StartReceipt resets it
 * and stamps its number, time and printout count. RecordDeposit adds deposits only while
 * OpenReceipt finds a receipt open in receipt or pharmacy mode. LastReceiptReplyBody picks, by
 * kind, the summary, a line, a deposit, a payment or card data at an index, giving just "kind?l"
 * when the index is out of range.
 */
#include "simulator/last_receipt.h"

#include <array>
#include <cstdio>
#include <optional>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/receipt_paper.h"

namespace fpsim {

using fp::FormatMoney;
using fp::FormatQuantity;
using fp::kUnit;
using fp::Money;
using fp::ParseQuantity;
using fp::ShareOf;

namespace {

constexpr int kCash = 0;
constexpr int kCard = 1;
constexpr int kVoucher = 3;
constexpr int kMobile = 9;
constexpr int kVoucherForm = 10;  // counted with the vouchers
constexpr int kKinds = 10;

std::string Num(long value) {
    return std::to_string(value) + '/';
}

std::string Amt(Money amount) {
    return FormatMoney(amount) + '/';
}

std::string Text(const std::string& text) {
    return text + '\r';
}

Money Sum(const RateTotals& sums) {
    Money total = 0;
    for (Money sum : sums) total += sum;
    return total;
}

// The receipt's percentage discount as it bears on each line; negative for a mark-up.
Money LinePercent(const LastReceipt& receipt) {
    if (receipt.discountType == 1) return receipt.discount;
    if (receipt.discountType == 2) return -receipt.discount;
    return 0;
}

std::string Summary(const PrinterState& state, int version) {
    const LastReceipt& r = state.lastReceipt;
    bool open = r.stage == ReceiptStage::Open;
    // While the receipt is open, its total comes from the document's running sums and no discount
    // is counted yet; once closed, the stored figures are used.
    Money total = open ? Sum(state.document.sums) : r.total;
    Money after = open ? total : r.afterDiscount;

    std::array<Money, kKinds> amounts{};
    std::array<const std::string*, kKinds> names{};
    for (const PaymentEntry& payment : r.payments) {
        // Voucher-form payments fold into the voucher slot, and kinds outside 0..9 are skipped;
        // the name kept for a kind is its first payment's.
        int kind = payment.kind == kVoucherForm ? kVoucher : payment.kind;
        if (kind < 0 || kind >= kKinds) continue;
        amounts[static_cast<std::size_t>(kind)] += payment.amount;
        if (!names[static_cast<std::size_t>(kind)]) {
            names[static_cast<std::size_t>(kind)] = &payment.name;
        }
    }
    auto name = [&](int kind) {
        const std::string* text = names[static_cast<std::size_t>(kind)];
        return Text(text ? *text : std::string());
    };

    bool depositsOnly = r.lines.empty() && !r.deposits.empty();
    // The stage goes out as its enum value; the second field is 1 only for a receipt with deposits
    // but no lines.
    std::string out = Num(static_cast<int>(r.stage)) + Num(depositsOnly ? 1 : 0) + Num(r.number) +
                      Text(r.dateTime) + Num(r.printout) + Text(r.systemNumber) + Text(r.till) +
                      Text(r.cashier) + Num(static_cast<long>(r.lines.size())) +
                      Num(static_cast<long>(r.deposits.size())) +
                      Num(static_cast<long>(r.payments.size())) + Amt(total) + Num(r.discountType) +
                      Amt(r.discount) + Text(r.discountName) + Amt(after) + Num(0) +
                      Amt(r.depositsTaken) + Amt(r.depositsReturned) + Amt(r.toPay);
    // Amounts for kinds 0..8 always go out; mobile (9) and its name only from version 1, and the
    // buyer NIP only in version 2.
    for (int kind = kCash; kind < kMobile; ++kind)
        out += Amt(amounts[static_cast<std::size_t>(kind)]);
    if (version >= 1) out += Amt(amounts[kMobile]);
    // Names leave out cash and kind 7.
    for (int kind : {1, 2, 3, 4, 5, 6, 8}) out += name(kind);
    if (version >= 1) out += name(kMobile);
    auto euro = state.exchangeRates.find("EUR");
    // The EUR rate, or zero when none is set.
    out += FormatQuantity(euro == state.exchangeRates.end() ? 0 : euro->second) + '/';
    out += Amt(r.change) + Amt(0);
    if (version == 2) out += Text(r.buyerNip);
    return out;
}

std::string Line(const LastReceipt& r, std::size_t i, bool withType) {
    const ReceiptLine& line = r.lines[i];
    // A storno line reports its quantity negated, and the receipt-wide percentage is repeated on
    // every line.
    std::string out = Num(static_cast<long>(i + 1)) + Text(line.name) + Text("") +
                      Text(FormatQuantity(line.storno ? -line.quantity : line.quantity)) +
                      RateLetter(line.rate) + '/' + Amt(line.price) + Amt(line.gross) +
                      Num(line.discountKind) + Num(0) + Amt(line.discount) + Text("") +
                      Amt(LinePercent(r)) + Amt(line.after);
    if (withType) out += Num(0);
    return out;
}

std::string Deposit(const LastReceipt& r, std::size_t i) {
    const DepositEntry& deposit = r.deposits[i];
    return Num(static_cast<long>(i + 1)) + Text(deposit.code) + Text(deposit.quantity) +
           Amt(deposit.price) + Amt(deposit.gross);
}

std::string Payment(const LastReceipt& r, std::size_t i) {
    const PaymentEntry& payment = r.payments[i];
    return Num(static_cast<long>(i + 1)) + Num(payment.kind) + Amt(payment.amount) +
           Text(payment.name);
}

// Payment by card of a closed receipt: the terminal's transaction.
const PaymentEntry* CardPayment(const LastReceipt& r) {
    if (r.stage != ReceiptStage::Closed) return nullptr;
    for (const PaymentEntry& payment : r.payments) {
        if (payment.kind == kCard) return &payment;
    }
    return nullptr;
}

}  // namespace

LastReceipt* OpenReceipt(PrinterState& state) {
    bool receipt = state.mode == Mode::Receipt || state.mode == Mode::Pharmacy;
    return receipt && state.lastReceipt.stage == ReceiptStage::Open ? &state.lastReceipt : nullptr;
}

void StartReceipt(PrinterState& state, std::string buyerNip) {
    LastReceipt& r = state.lastReceipt;
    r = LastReceipt{};
    r.stage = ReceiptStage::Open;
    r.number = state.receiptCount + 1;
    r.dateTime = FormatDateTime(PrinterNow(state));
    r.printout = state.printoutCount;
    r.buyerNip = std::move(buyerNip);
}

void RecordDeposit(PrinterState& state, std::string code, std::string quantity, Money gross) {
    LastReceipt* r = OpenReceipt(state);
    if (!r) return;
    Money magnitude = gross < 0 ? -gross : gross;
    std::optional<Money> count = ParseQuantity(quantity);
    // The unit price shares the gross magnitude over the parsed quantity. An unparsable or zero
    // quantity takes the whole amount as the price, and an empty one is stored as "1".
    Money price = count && *count > 0 ? ShareOf(magnitude, kUnit, *count) : magnitude;
    r->deposits.push_back(
        {std::move(code), quantity.empty() ? "1" : std::move(quantity), price, gross});
}

std::string LastReceiptReplyBody(const PrinterState& state, long kind, long index) {
    std::string out = std::to_string(kind) + "?l";
    // A negative index asks only for the head, so the reply is just "kind?l".
    if (index < 0) return out;
    const LastReceipt& r = state.lastReceipt;
    auto i = static_cast<std::size_t>(index);
    switch (kind) {
        case 0:
        case 4:
        case 6:
            // Kinds 0, 4 and 6 give the summary in versions 0, 1 and 2, and only at index 0.
            if (i == 0) out += Summary(state, kind == 0 ? 0 : kind == 4 ? 1 : 2);
            break;
        case 1:
        case 5:
            // Kind 5 adds the line-type field that kind 1 leaves out.
            if (i < r.lines.size()) out += Line(r, i, kind == 5);
            break;
        case 2:
            if (i < r.deposits.size()) out += Deposit(r, i);
            break;
        case 3:
            if (i < r.payments.size()) out += Payment(r, i);
            break;
        case 7:
            // Only a closed receipt with a card payment has terminal data. The transaction id is
            // the printout number in six digits, so 42 gives 000042.
            if (i == 0 && CardPayment(r)) {
                char id[16];
                std::snprintf(id, sizeof id, "%06d", r.printout);
                out += Text("") + Text("") + Text("") + Text(state.device.eftTerminal) + Text(id);
            }
            break;
        case 8:
            if (i == 0 && CardPayment(r)) out += Amt(0);
            break;
        default: break;
    }
    return out;
}

}  // namespace fpsim
