/*
 * Builds, before anything is sent, the packet plan that prints a receipt, and the separate plan
 * for the printer's database check. ReceiptSendPlan pushes one cancel packet, then repeats for
 * each copy a begin, an optional buyer tax number packet, the per-row packets from
 * AppendLinePackets and one closing from Closing. Closing picks one of three closing commands by
 * close mode: one without payments, one with a fixed slot for each payment kind, and one that
 * lists deposits and payments as parallel arrays. All amounts the code computes are written with
 * "." through AmountText.
 */
#include "documents/model/receipt_send.h"

#include <cstdlib>

#include "documents/model/money_rounding.h"

namespace fp::doc {

namespace {

Money Abs(Money value) {
    return value < 0 ? -value : value;
}

// |quantity × price| of a row, rounded.
Money RowAmount(const LineGrid& lines, int row) {
    // The quantity is read as a double and the price as money, then the product is rounded.
    // std::abs makes a negative quantity or price give the same amount as a positive one; for
    // example quantity 2 and price 1.50 give 3.00.
    const double quantity = ReadQuantity(lines.Cell(row, kQuantity));
    const Money price = ReadMoneyOr0(lines.Cell(row, kPrice));
    return RoundMoney(std::abs(quantity * ToUnits(price)));
}

// Every packet built here is a non-line packet; only the cancel and database test packets pass
// false, so their error state is not checked after sending.
Packet Command(std::string body, bool checkError = true) {
    Packet packet;
    packet.body = std::move(body);
    packet.checkError = checkError;
    return packet;
}

// The close mode picks the branch: WithoutPayments returns from the first block, Payments1 from
// the second, and every other mode falls through to the Payments2 form.
std::string Closing(const Receipt& r, const cmd::BuildContext& ctx,
                    const DocumentSettings& settings) {
    // The closings take the discount's magnitude and its sign as separate fields, so the sign from
    // WholeDiscountSign travels as discountType.
    const Money discount = Abs(WholeDiscount(r));
    const int sign = WholeDiscountSign(r);
    const std::string total = AmountText(ReceiptTotal(r, settings, false));
    const std::string cash = PaymentText(r, kCash);

    if (r.closeMode == CloseMode::WithoutPayments) {
        cmd::ReceiptEnd end;
        end.cashierCode = r.cashier;
        end.cash = cash;
        end.total = total;
        // Macedonian receipts send the discount with no decimals and also fill the other currency,
        // the short summary, the end type and the footer.
        if (r.Macedonian()) {
            end.discount = AmountText(discount, 0);
            end.otherCurrency = PaymentText(r, kOther);
            end.macedonian = true;
            end.shortSummary = r.shortEnd;
            end.discountType = sign;
            end.endType = r.endType;
            end.footerLines = r.footer;
        } else if (r.discount.find_first_of(".,") == std::string::npos && r.footer.empty() &&
                   r.endType == 0 && !r.shortEnd) {
            // A discount typed with no "." or ",", with no footer, end type 0 and no short end,
            // goes out as a whole number (a discount of 5 becomes "5"), and the other end fields
            // keep their defaults.
            end.discount = AmountText(discount, 0);
        } else {
            // Every other receipt sends the discount with two decimals together with the end
            // options.
            end.discount = AmountText(discount);
            end.shortSummary = r.shortEnd;
            end.discountType = sign;
            end.endType = r.endType;
            end.footerLines = r.footer;
        }
        return cmd::EndReceipt(ctx, end);
    }

    // Deposits and change are needed only by the two payment closings, so they are computed after
    // the early return.
    const DepositTotals deposits = Deposits(r);
    const Money change = Change(r, settings);
    if (r.closeMode == CloseMode::Payments1) {
        cmd::Payments1 p;
        p.cashierCode = r.cashier;
        p.total = total;
        p.cashFlag = PaymentPresent(r, kCash);
        p.cash = cash;
        p.cardFlag = PaymentPresent(r, kCard);
        p.card = PaymentText(r, kCard);
        p.cardName = r.payments[kCard].name;
        p.chequeFlag = PaymentPresent(r, kCheque);
        p.cheque = PaymentText(r, kCheque);
        p.chequeName = r.payments[kCheque].name;
        p.voucherFlag = PaymentPresent(r, kVoucher);
        p.voucher = PaymentText(r, kVoucher);
        p.voucherName = r.payments[kVoucher].name;
        // Each flag is set only for an amount above zero, but the amount text is sent either way,
        // so a zero amount goes out as "0.00" with its flag off.
        p.depositInFlag = deposits.taken > 0;
        p.depositIn = AmountText(deposits.taken);
        p.depositOutFlag = deposits.returned > 0;
        p.depositOut = AmountText(deposits.returned);
        p.changeFlag = change > 0;
        p.change = AmountText(change);
        p.discount = AmountText(discount);
        p.discountType = sign;
        p.endType = r.endType;
        p.shortSummary = r.shortEnd;
        p.footerLines = r.footer;
        if (r.Macedonian()) {
            p.macedonian = true;
            // Macedonian receipts send the real footer count; every other receipt sends 5 whatever
            // the footer holds.
            p.footerCount = static_cast<int>(r.footer.size());
            p.cardCurrency = r.payments[kCard].currency;
            p.chequeCurrency = r.payments[kCheque].currency;
            p.voucherCurrency = r.payments[kVoucher].currency;
            p.otherCurrency = PaymentText(r, kOther);
        } else {
            p.footerCount = 5;
            p.otherCurrency = "0";
        }
        return cmd::EndReceiptWithPayments1(ctx, p);
    }

    cmd::Payments2 p;
    // The cashier code is split into its first two characters and its third: "123" gives "12" and
    // "3", and a code of one or two characters leaves the second part empty.
    p.cashierPart1 = r.cashier.substr(0, 2);
    p.cashierPart2 = r.cashier.size() > 2 ? r.cashier.substr(2, 1) : std::string();
    // Passed as the printer has always been given it.
    p.fixedText = "123456";
    p.shortSummary = r.shortEnd;
    p.endType = r.endType;
    p.footerLines = r.footer;
    p.discountType = sign;
    p.discount = AmountText(discount);
    // This form carries the deposits in the closing, which is why AppendLinePackets skips deposit
    // rows in Payments2. A kind of 1 or 2 is taken and any higher kind is returned. Each row
    // pushes onto all three arrays of its side at once, so those arrays stay the same length.
    const int rows = r.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        const std::string& name = r.lines.Cell(row, kName);
        if (!IsDepositName(name)) continue;
        const std::string& quantityCell = r.lines.Cell(row, kQuantity);
        const int kind = DepositKind(name, ReadQuantity(quantityCell));
        if (kind == 0) continue;
        const bool taken = kind <= 2;
        (taken ? p.inAmounts : p.outAmounts).push_back(AmountText(RowAmount(r.lines, row)));
        (taken ? p.inNumbers : p.outNumbers).push_back(DepositNumber(name));
        (taken ? p.inQuantities : p.outQuantities)
            .push_back(DepositQuantityText(quantityCell, settings.depositQuantityOne));
    }
    p.changeFlag = change > 0;
    p.change = AmountText(change);
    // Payment rows from kCard through PaymentRows() with a non-blank trimmed amount are listed,
    // numbered row − 1. Cash is not in this list; it goes in its own fields below.
    for (int row = kCard; row <= r.PaymentRows(); ++row) {
        const Payment& payment = r.payments[static_cast<std::size_t>(row)];
        const std::string amount = Trim(payment.amount);
        if (amount.empty()) continue;
        p.paymentNumbers.push_back(std::to_string(row - 1));
        p.paymentAmounts.push_back(amount);
        p.paymentNames.push_back(payment.name);
    }
    p.cashFlag = PaymentPresent(r, kCash);
    p.cash = cash;
    p.extraAmount = "0.00";
    p.total = total;
    return cmd::EndReceiptWithPayments2(ctx, p);
}

}  // namespace

// The separator is always "." whatever the build context says; decimals defaults to 2, so 1.5 in
// money becomes "1.50".
std::string AmountText(Money amount, int decimals) {
    return FormatMoney(amount, decimals, '.');
}

// Walks rows 1 to DocumentRows(). Each packet is marked as a line, so a printer error on it asks
// whether to stop instead of ending the send.
void AppendLinePackets(const Receipt& r, const cmd::BuildContext& ctx,
                       const DocumentSettings& settings, std::vector<Packet>& packets) {
    const int rows = r.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        const std::string& name = r.lines.Cell(row, kName);
        const std::string& quantityCell = r.lines.Cell(row, kQuantity);
        // The row amount is computed before the row's kind is known, because deposits and sale
        // lines both send it.
        const std::string value = AmountText(RowAmount(r.lines, row));
        Packet packet;
        packet.line = true;
        if (IsDepositName(name)) {
            // Under Payments2 the closing lists the deposits itself, so sending them here as well
            // would print them twice.
            if (r.closeMode == CloseMode::Payments2) continue;
            const int kind = DepositKind(name, ReadQuantity(quantityCell));
            if (kind == 0) continue;
            packet.body =
                cmd::Deposit(ctx, kind, value, DepositNumber(name),
                             DepositQuantityText(quantityCell, settings.depositQuantityOne));
        } else {
            // Only the price is reformatted, with "."; the discount, rate and quantity cells go
            // out as the user typed them.
            const Money price = ReadMoneyOr0(r.lines.Cell(row, kPrice));
            packet.body =
                cmd::ReceiptLine(ctx, row, name, r.lines.Cell(row, kDiscount), value,
                                 AmountText(price), r.lines.Cell(row, kRate), quantityCell);
        }
        packets.push_back(std::move(packet));
    }
}

// ctx is taken by value, so forcing "." here leaves the caller's context unchanged.
SendPlan ReceiptSendPlan(const Receipt& r, cmd::BuildContext ctx,
                         const DocumentSettings& settings) {
    ctx.outputDecimalSeparator = '.';
    // The copy count is parsed before any packet is added, so an unreadable count throws before
    // there is anything to send.
    const int copies = CopyCount(r.copies);
    SendPlan plan;
    plan.errorQuestion = kStopSendQuestion;
    // Whatever receipt was left open in the printer goes first; it may well have none.
    plan.packets.push_back(Command(cmd::CancelTransaction(ctx), false));
    // An online receipt announces 0 lines in its begin; an offline one announces the count from
    // OfflineLineCount.
    const int lines = r.Online() ? 0 : OfflineLineCount(r.lines);
    // Each copy repeats the whole begin-to-closing sequence; a count of 0 leaves only the cancel
    // packet.
    for (int copy = 0; copy < copies; ++copy) {
        plan.packets.push_back(Command(cmd::BeginReceipt(lines, r.Macedonian(), r.IsReturn())));
        if (r.printBuyerNip) plan.packets.push_back(Command("100;1$z" + r.buyerNip + "\r"));
        AppendLinePackets(r, ctx, settings, plan.packets);
        plan.packets.push_back(Command(Closing(r, ctx, settings)));
    }
    return plan;
}

// Every packet here is unchecked. The scan stops at the first row that lacks a name or a rate, so
// with rows 1 and 2 filled and row 3 without a name, the plan is the start, two entries and the
// end; rows after that gap are ignored.
SendPlan DatabaseCheckPlan(const LineGrid& lines, int rateColumn, const cmd::BuildContext& ctx) {
    SendPlan plan;
    plan.packets.push_back(Command(cmd::DatabaseTest(ctx, 0, {}, {}), false));
    for (int row = 1; row <= lines.Rows(); ++row) {
        const std::string& name = lines.Cell(row, kName);
        const std::string& rate = lines.Cell(row, rateColumn);
        if (name.empty() || rate.empty()) break;
        plan.packets.push_back(Command(cmd::DatabaseTest(ctx, 1, name, rate), false));
    }
    plan.packets.push_back(Command(cmd::DatabaseTest(ctx, 2, {}, {}), false));
    return plan;
}

}  // namespace fp::doc
