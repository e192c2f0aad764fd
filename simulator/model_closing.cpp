// Ending documents: the six receipt forms of "1$e", invoices, pharmacy receipts, the two
// payment-form ends "$x" and "$y", and the cancel "0$e".

#include <algorithm>
#include <optional>
#include <tuple>

#include "core/money.h"
#include "simulator/event_log.h"
#include "simulator/field_reader.h"
#include "simulator/last_receipt.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;
using fp::kMaxAmount;
using fp::kUnit;
using fp::Money;
using fp::PercentOf;
using fp::ShareOf;

namespace {

constexpr int kMaxFooterLines = 10;
constexpr int kMaxShortFooterLines = 3;  // pharmacy receipts and invoices
constexpr std::size_t kInvoiceEndParams = 15;
constexpr long kMaxDepositRows = 30;
constexpr long kMaxPaymentForms = 32;
constexpr long kFiscalPartEnd = 3;  // "$y" end type: only the fiscal part ends
constexpr int kCurrencyForm = 7;    // a payment in a foreign currency

const char* const kPaymentNames[] = {"Gotówka", "Karta",   "Czek",          "Bon",
                                     "Inna",    "Kredyt",  "Konto klienta", "Waluta",
                                     "Przelew", "Mobilna", "Voucher"};

struct Payment {
    std::string label;  // UTF-8
    Money amount = 0;
    bool cash = false;
    int kind = 0;      // the payment form's number
    std::string name;  // as received
};

// What the closing command says.
struct Ending {
    std::string till;
    std::string cashier;
    std::string systemNumber;
    std::string discountName;
    std::vector<std::string> footer;
    long discountType = 0;  // 1 % off, 2 % on, 3 amount off, 4 amount on
    Money discount = 0;
    Money total = 0;                // the host's sum of the lines, before the discount
    std::vector<Payment> payments;  // none: paid exactly, in cash
    int shortPayment = err::BadPayment;
    std::optional<Money> depositsTaken;  // when the end brings its own deposits
    std::optional<Money> depositsReturned;
    std::vector<std::string> notes;  // printed before the payments (UTF-8)
    // Deposits the end brings: code, quantity as received, and amount, negative when returned.
    std::vector<std::tuple<std::string, std::string, Money>> deposits;
    bool fiscalPartOnly = false;  // the receipt stays open for footer and non-fiscal lines
};

Money Sum(const RateTotals& sums) {
    Money total = 0;
    for (Money sum : sums) total += sum;
    return total;
}

RateTotals ApplyDiscount(const PrinterState& state, const RateTotals& sums, long type,
                         Money value) {
    RateTotals out = sums;
    if (type == 0 || value == 0) return out;
    Money total = Sum(sums);
    switch (type) {
        case 1:
        case 2:
            if (value > 100 * kUnit || (type == 1 && value == 100 * kUnit)) {
                throw Refusal{err::BadDiscount};
            }
            for (Money& sum : out) sum += (type == 1 ? -1 : 1) * PercentOf(sum, value);
            return out;
        case 3:
        case 4: {
            if (total <= 0 || (type == 3 && value >= total)) throw Refusal{err::BadDiscount};
            // Shared out by the rates' weights; the rounding rest goes to the largest one.
            const RateTotals weights = DiscountWeights(state, sums);
            const Money whole = Sum(weights);
            Money left = value;
            std::size_t largest = 0;
            for (std::size_t i = 0; i < kRateCount; ++i) {
                Money share = whole > 0 ? ShareOf(value, weights[i], whole) : 0;
                out[i] += type == 3 ? -share : share;
                left -= share;
                if (weights[i] > weights[largest]) largest = i;
            }
            out[largest] += type == 3 ? -left : left;
            return out;
        }
        default: throw Refusal{err::BadParameter};
    }
}

// How a document was settled.
struct Settled {
    RateTotals sums{};  // after the discount
    Money taken = 0;
    Money returned = 0;
    Money due = 0;
    Money change = 0;
};

// What a closed document leaves for the reads: the last receipt's record, the event, the count.
void Remember(PrinterState& state, Ending& end, const Settled& settled) {
    const Document& doc = state.document;
    ++state.documentCount;
    if (!OpenReceipt(state)) {
        LogEvent(state, event::Invoice, doc.number + ';' + FormatMoney(Sum(settled.sums)));
        return;
    }
    for (auto& [code, quantity, amount] : end.deposits) {
        RecordDeposit(state, std::move(code), std::move(quantity), amount);
    }
    LastReceipt& r = state.lastReceipt;
    r.stage = ReceiptStage::Closed;
    r.number = state.receiptCount;
    r.till = end.till;
    r.cashier = end.cashier;
    r.systemNumber = end.systemNumber;
    for (const Payment& payment : end.payments) {
        r.payments.push_back({payment.kind, payment.amount, payment.name});
    }
    r.total = Sum(doc.sums);
    r.discountType = static_cast<int>(end.discountType);
    r.discount = end.discount;
    r.discountName = end.discountName;
    r.afterDiscount = Sum(settled.sums);
    r.depositsTaken = settled.taken;
    r.depositsReturned = settled.returned;
    r.toPay = settled.due;
    r.change = settled.change;
    if (end.discountType == 1 || end.discountType == 2) {
        for (ReceiptLine& line : r.lines) {
            Money part = PercentOf(line.after, end.discount);
            line.after += end.discountType == 1 ? -part : part;
        }
    }
    state.lastReceiptNumber = r.number;
    state.eReceipt = {r.printout, 2};
    LogEvent(state, event::Receipt,
             "nr " + std::to_string(r.number) + ';' + FormatMoney(r.afterDiscount));
}

std::string PaymentLabel(const PrinterState& state, long number, const std::string& name) {
    std::string label = number >= 0 && number < static_cast<long>(std::size(kPaymentNames))
                            ? kPaymentNames[number]
                            : "Inna";
    return name.empty() ? label : label + ' ' + Shown(state, name);
}

// Checks the end against the document, books it, prints its closing and makes the printer
// idle again, or leaves the receipt open after its fiscal part when the end asks for that.
Outcome Finish(PrinterState& state, Ending end, std::optional<Money> owed = std::nullopt) {
    Document& doc = state.document;
    if (end.total != Sum(doc.sums)) throw Refusal{err::BadTotal};
    RateTotals sums = ApplyDiscount(state, doc.sums, end.discountType, end.discount);
    Money taken = end.depositsTaken.value_or(doc.depositsTaken);
    Money returned = end.depositsReturned.value_or(doc.depositsReturned);
    Money due = owed.value_or(Sum(sums)) + taken - returned;
    // Payment forms reported before the closing count with those the closing brings.
    std::vector<Payment> reported;
    Money reportedCash = 0;
    for (const ReportedPayment& p : doc.payments) {
        reported.push_back(
            {PaymentLabel(state, p.form, p.name), p.amount, p.form == 0, p.form, p.name});
        if (p.form == 0) reportedCash += p.amount;
    }
    // Cash reported as a form is part of the cash the closing says was given, not more of it:
    // one cash payment of the closing's amount, which cannot be less.
    const auto closingCash = std::find_if(end.payments.begin(), end.payments.end(),
                                          [](const Payment& p) { return p.cash; });
    if (reportedCash != 0 && closingCash != end.payments.end()) {
        if (closingCash->amount < reportedCash) throw Refusal{end.shortPayment};
        Money given = closingCash->amount;
        end.payments.erase(closingCash);
        std::vector<Payment> merged;
        for (Payment& p : reported) {
            if (!p.cash) {
                merged.push_back(std::move(p));
            } else if (given != 0) {
                p.amount = given;
                merged.push_back(std::move(p));
                given = 0;
            }
        }
        reported = std::move(merged);
    }
    end.payments.insert(end.payments.begin(), reported.begin(), reported.end());
    if (end.payments.empty() && due > 0) end.payments.push_back({"Gotówka", due, true, 0, {}});
    Money paid = 0;
    Money cashPaid = 0;
    for (const Payment& payment : end.payments) {
        paid += payment.amount;
        if (payment.cash) cashPaid += payment.amount;
    }
    if (paid < due) throw Refusal{end.shortPayment};
    for (std::size_t i = 0; i < kRateCount; ++i) {
        if (state.totals[i] + sums[i] > kMaxAmount) throw Refusal{err::TotalsOverflow};
    }

    Closing closing;
    if (state.mode == Mode::Invoice) {
        closing.title = "Faktura";
        closing.number =
            Shown(state, doc.number) + " (" + std::to_string(++state.invoiceCount) + ")";
    } else {
        closing.title = "Paragon";
        closing.number = std::to_string(++state.receiptCount);
    }
    for (std::size_t i = 0; i < kRateCount; ++i) state.totals[i] += sums[i];
    Money change = paid - due;
    state.cash = std::clamp<Money>(state.cash + cashPaid - change, 0, kMaxAmount);
    // Euro taken in the currency form goes to the euro till, not the cash.
    for (const ReportedPayment& p : doc.payments) {
        if (p.form == kCurrencyForm && p.name == "EUR") {
            state.cashEuro = std::clamp<Money>(state.cashEuro + p.inCurrency, 0, kMaxAmount);
        }
    }

    closing.till = end.till;
    closing.cashier = end.cashier;
    closing.systemNumber = end.systemNumber;
    closing.sums = sums;
    closing.discount = Sum(doc.sums) - Sum(sums);
    closing.depositsTaken = taken;
    closing.depositsReturned = returned;
    for (const Payment& payment : end.payments) {
        closing.payments.emplace_back(payment.label, payment.amount);
    }
    closing.change = change;
    closing.footer = end.footer;
    closing.notes = end.notes;
    if (!doc.transactionId.empty()) {
        closing.notes.push_back("Nr transakcji: " + Shown(state, doc.transactionId));
    }
    closing.extraFooter = doc.footer;
    PrintClosingBody(state, closing);

    Remember(state, end, {sums, taken, returned, due, change});

    if (end.fiscalPartOnly) {
        state.closingTrailer = ClosingTrailer(state, closing);
        state.mode = Mode::ReceiptClosing;
    } else {
        PrintTrailer(state, ClosingTrailer(state, closing));
        EndPrintout(state);
        state.mode = Mode::Idle;
    }
    state.document = Document{};
    state.lastTransactionOk = true;
    return {};
}

std::vector<Payment> CashPayment(Money cash) {
    if (cash == 0) return {};
    return {{"Gotówka", cash, true, 0, {}}};
}

// A discount percentage given as a parameter.
void PercentParam(const Command& cmd, Ending& end) {
    long percent = ParamOr(cmd, 1, 0);
    if (percent < 0 || percent > 100) throw Refusal{err::BadDiscount};
    end.discountType = percent > 0 ? 1 : 0;
    end.discount = percent * kUnit;
}

long Flag(const Command& cmd, std::size_t i) {
    long flag = ParamOr(cmd, i, 0);
    if (flag != 0 && flag != 1) throw Refusal{err::BadParameter};
    return flag;
}

// "1$e", "1;{percent}$e", "1;{percent};{n};{endType}$e", "1;0;{n};{endType};{type};[{short}]$e"
// with n footer lines after the cashier, then cash "/" total "/" [discount "/"].
Outcome EndReceipt(PrinterState& state, const Command& cmd) {
    std::size_t count = cmd.params.size();
    if (count != 1 && count != 2 && count != 4 && count != 6) {
        throw Refusal{err::BadParameterCount};
    }
    Ending end;
    FieldReader reader(cmd.fields);
    end.cashier = reader.Text();
    if (count == 6) {
        end.discountType = ParamOr(cmd, 4, 0);
        if (end.discountType < 0 || end.discountType > 4) throw Refusal{err::BadParameter};
    } else {
        PercentParam(cmd, end);
    }
    if (count >= 4) end.footer = ReadLines(reader, LineCount(ParamOr(cmd, 2, 0), kMaxFooterLines));
    end.payments = CashPayment(reader.Amount(err::BadPayment));
    end.total = reader.Amount(err::BadTotal);
    if (count == 6) end.discount = reader.Amount(err::BadDiscount);
    return Finish(state, std::move(end));
}

// "1;{percent};{n};0;0;0;{payIn};{buyer};{seller};0;0;0;0;0;{skip}[;{numbered}]$e" cashier
// CR, n lines, pay-in CR, buyer CR, seller CR, [system number CR,] cash "/" total "/". The
// library sends the system number; the service program's form has 15 parameters.
Outcome EndInvoice(PrinterState& state, const Command& cmd) {
    Ending end;
    PercentParam(cmd, end);
    const bool numbered = cmd.params.size() > kInvoiceEndParams && Flag(cmd, kInvoiceEndParams);
    FieldReader reader(cmd.fields);
    end.cashier = reader.Text();
    end.footer = ReadLines(reader, LineCount(ParamOr(cmd, 2, 0), kMaxShortFooterLines));
    static const char* const kLabels[] = {"Zapłacono: ", "Kupujący: ", "Sprzedający: "};
    for (const char* label : kLabels) {
        std::string text = reader.Text();
        if (!text.empty()) end.notes.push_back(label + Shown(state, text));
    }
    if (numbered) end.systemNumber = reader.Text();
    end.payments = CashPayment(reader.Amount(err::BadPayment));
    end.total = reader.Amount(err::BadTotal);
    return Finish(state, std::move(end));
}

// "1$e" or "1;0;{n}[;]$e" cashier CR, n lines, cash "/" total "/" [fees "/"]. Of the
// pharmacy lines the patient pays the fees; other goods in full.
Outcome EndPharmacy(PrinterState& state, const Command& cmd) {
    if (cmd.params.size() > 4) throw Refusal{err::BadParameterCount};
    Ending end;
    FieldReader reader(cmd.fields);
    end.cashier = reader.Text();
    end.footer = ReadLines(reader, LineCount(ParamOr(cmd, 2, 0), kMaxShortFooterLines));
    end.payments = CashPayment(reader.Amount(err::BadPayment));
    end.total = reader.Amount(err::BadTotal);
    const Document& doc = state.document;
    if (!reader.Empty() && reader.Amount(err::BadFee) != doc.fees) throw Refusal{err::BadFee};
    Money owed = Sum(doc.sums) - doc.refunded;
    if (doc.refunded != 0) end.notes.push_back(Row("Do zapłaty", FormatMoney(owed)));
    return Finish(state, std::move(end), owed);
}

// "0$e" and its forms: drops whatever is open. With nothing open it changes nothing, so a
// host may send it to make sure.
Outcome Cancel(PrinterState& state) {
    if (state.mode == Mode::Idle) return {};
    Print(state, Rule());
    Print(state, Centred("ANULOWANY"));
    EndPrintout(state);
    if (LastReceipt* receipt = OpenReceipt(state)) {
        receipt->stage = ReceiptStage::Cancelled;
        LogEvent(state, event::ReceiptCancel, "nr " + std::to_string(receipt->number));
    } else if (state.mode == Mode::Invoice) {
        LogEvent(state, event::InvoiceCancel, state.document.number);
    }
    if (state.InTransaction()) {
        ++state.cancelledCount;
        state.lastTransactionOk = false;
    }
    state.mode = Mode::Idle;
    state.document = Document{};
    state.nonFiscalId = 0;
    return {};
}

Outcome End(PrinterState& state, const Command& cmd) {
    long kind = ParamOr(cmd, 0, -1);
    // The fiscal part of a receipt in its closing is booked: there is nothing left to cancel.
    if (state.mode == Mode::ReceiptClosing) throw Refusal{err::NotNowForbidden};
    if (kind == 0) return Cancel(state);
    if (kind != 1) throw Refusal{err::BadParameter};
    Require(state, Need::End);
    if (state.mode == Mode::Pharmacy) return EndPharmacy(state, cmd);
    if (state.mode == Mode::Invoice &&
        (cmd.params.size() == kInvoiceEndParams || cmd.params.size() == kInvoiceEndParams + 1)) {
        return EndInvoice(state, cmd);
    }
    return EndReceipt(state, cmd);
}

// "{F};{endType};{short};{discountType};{cash};{card};{cheque};{voucher};{depositIn};
// {depositOut};{change}$x" cashier CR, F footer lines, card, cheque and voucher names, then
// total, discount, cash, card, cheque, voucher, deposits in and out, change, each with "/".
Outcome EndWithPayments1(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptEnd);
    if (cmd.params.size() != 11) throw Refusal{err::BadParameterCount};
    Ending end;
    end.shortPayment = err::BadPaymentForm;
    end.discountType = ParamOr(cmd, 3, 0);
    if (end.discountType < 0 || end.discountType > 4) throw Refusal{err::BadParameter};
    long cashFlag = Flag(cmd, 4), cardFlag = Flag(cmd, 5), chequeFlag = Flag(cmd, 6);
    long voucherFlag = Flag(cmd, 7), depositInFlag = Flag(cmd, 8), depositOutFlag = Flag(cmd, 9);
    Flag(cmd, 10);

    FieldReader reader(cmd.fields);
    end.cashier = reader.Text();
    end.footer = ReadLines(reader, LineCount(ParamOr(cmd, 0, 0), kMaxFooterLines));
    std::string cardName = reader.Text(), chequeName = reader.Text(), voucherName = reader.Text();
    end.total = reader.Amount(err::BadTotal);
    end.discount = reader.Amount(err::BadDiscount);
    Money cash = reader.Amount(err::BadPaymentForm), card = reader.Amount(err::BadPaymentForm);
    Money cheque = reader.Amount(err::BadPaymentForm);
    Money voucher = reader.Amount(err::BadPaymentForm);
    Money depositIn = reader.Amount(err::BadDeposit), depositOut = reader.Amount(err::BadDeposit);

    if (cashFlag) end.payments.push_back({"Gotówka", cash, true, 0, {}});
    if (cardFlag) {
        end.payments.push_back({PaymentLabel(state, 1, cardName), card, false, 1, cardName});
    }
    if (chequeFlag) {
        end.payments.push_back({PaymentLabel(state, 2, chequeName), cheque, false, 2, chequeName});
    }
    if (voucherFlag) {
        end.payments.push_back(
            {PaymentLabel(state, 3, voucherName), voucher, false, 3, voucherName});
    }
    // Deposits sent as lines are already on the receipt; these stand in when there were none.
    const Document& doc = state.document;
    if (doc.depositsTaken == 0 && doc.depositsReturned == 0) {
        end.depositsTaken = depositInFlag ? depositIn : 0;
        end.depositsReturned = depositOutFlag ? depositOut : 0;
        if (*end.depositsTaken != 0) end.deposits.emplace_back("", "1", *end.depositsTaken);
        if (*end.depositsReturned != 0) end.deposits.emplace_back("", "1", -*end.depositsReturned);
    }
    return Finish(state, std::move(end));
}

Money SumOf(const std::vector<Money>& amounts) {
    Money total = 0;
    for (Money amount : amounts) total += amount;
    return total;
}

std::vector<Money> ReadAmounts(FieldReader& reader, long count, int code) {
    std::vector<Money> amounts;
    for (long i = 0; i < count; ++i) amounts.push_back(reader.Amount(code));
    return amounts;
}

// "{F};{endType};{short};{m};{discountType};{I};{O};{textFlag};{K};{changeFlag};{cashFlag}
// [;{payment number} K times];{depositFlag}$y" cashier parts and fixed text, F footer lines,
// K payment names, numbers and quantities of I deposits in and O out, [deposit text], then
// total, extra, discount, cash, K payment amounts, change, I and O deposit amounts.
Outcome EndWithPayments2(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptEnd);
    long forms = ParamOr(cmd, 8, -1);
    if (forms < 0 || forms > kMaxPaymentForms ||
        cmd.params.size() != 12 + static_cast<std::size_t>(forms)) {
        throw Refusal{err::BadParameterCount};
    }
    long in = ParamOr(cmd, 5, 0), out = ParamOr(cmd, 6, 0);
    if (in < 0 || out < 0 || in > kMaxDepositRows || out > kMaxDepositRows) {
        throw Refusal{err::BadParameterCount};
    }
    long endType = ParamOr(cmd, 1, 0);
    if (endType < 0 || endType > kFiscalPartEnd) throw Refusal{err::BadParameter};
    Ending end;
    end.fiscalPartOnly = endType == kFiscalPartEnd;
    end.shortPayment = err::BadPaymentForm;
    end.discountType = ParamOr(cmd, 4, 0);
    if (end.discountType < 0 || end.discountType > 4) throw Refusal{err::BadParameter};
    long cashFlag = Flag(cmd, 10);
    std::vector<long> numbers;
    for (long i = 0; i < forms; ++i) numbers.push_back(ParamOr(cmd, 11 + i, 0));
    long depositFlag = Flag(cmd, 11 + forms);

    FieldReader reader(cmd.fields);
    end.till = reader.Text();
    end.cashier = reader.Text();
    end.systemNumber = reader.Text();
    end.footer = ReadLines(reader, LineCount(ParamOr(cmd, 0, 0), kMaxFooterLines));
    std::vector<std::string> names = ReadLines(reader, static_cast<int>(forms));
    // First the numbers, then the quantities, of the deposits taken, then of those returned.
    std::vector<std::string> inNumbers = ReadLines(reader, static_cast<int>(in));
    std::vector<std::string> inQuantities = ReadLines(reader, static_cast<int>(in));
    std::vector<std::string> outNumbers = ReadLines(reader, static_cast<int>(out));
    std::vector<std::string> outQuantities = ReadLines(reader, static_cast<int>(out));
    if (depositFlag) end.discountName = reader.Text();
    end.total = reader.Amount(err::BadTotal);
    reader.Number();  // extra amount
    end.discount = reader.Amount(err::BadDiscount);
    Money cash = reader.Amount(err::BadPaymentForm);
    std::vector<Money> amounts = ReadAmounts(reader, forms, err::BadPaymentForm);
    reader.Amount(err::BadPaymentForm);  // change: the printer works it out itself
    std::vector<Money> inAmounts = ReadAmounts(reader, in, err::BadDeposit);
    std::vector<Money> outAmounts = ReadAmounts(reader, out, err::BadDeposit);
    Money depositsIn = SumOf(inAmounts);
    Money depositsOut = SumOf(outAmounts);

    if (cashFlag) end.payments.push_back({"Gotówka", cash, true, 0, {}});
    for (long i = 0; i < forms; ++i) {
        auto form = static_cast<std::size_t>(i);
        end.payments.push_back({PaymentLabel(state, numbers[form], names[form]), amounts[form],
                                false, static_cast<int>(numbers[form]), names[form]});
    }
    // Deposits already sent as lines are on the receipt: lists that come as well settle the
    // same deposits and must agree with them, else they are the receipt's deposits.
    const Document& doc = state.document;
    if (doc.depositsTaken != 0 || doc.depositsReturned != 0) {
        if ((in != 0 || out != 0) &&
            (depositsIn != doc.depositsTaken || depositsOut != doc.depositsReturned)) {
            throw Refusal{err::BadDeposit};
        }
        return Finish(state, std::move(end));
    }
    for (std::size_t i = 0; i < inAmounts.size(); ++i) {
        end.deposits.emplace_back(inNumbers[i], inQuantities[i], inAmounts[i]);
    }
    for (std::size_t i = 0; i < outAmounts.size(); ++i) {
        end.deposits.emplace_back(outNumbers[i], outQuantities[i], -outAmounts[i]);
    }
    end.depositsTaken = depositsIn;
    end.depositsReturned = depositsOut;
    return Finish(state, std::move(end));
}

// "{form}>f" name CR quantity CR rate "/" price "/" value "/" payment "/" payment name CR: a
// whole receipt of one line paid in one form, answered ">F" + its number + "/".
Outcome SingleLineReceipt(PrinterState& state, const Command& cmd) {
    Require(state, Need::Begin);
    constexpr long kLastPaymentForm = 10;
    const long form = ParamOr(cmd, 0, 0);
    if (cmd.params.size() > 1) throw Refusal{err::BadParameterCount};
    if (form < 0 || form > kLastPaymentForm) throw Refusal{err::BadPaymentForm};
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    const std::string quantityText = reader.Text();
    const std::string rateText = reader.Number();
    const Money price = reader.Amount(err::BadPrice);
    const Money value = reader.Amount(err::BadValue);
    const Money payment = reader.Amount(err::BadPayment);
    const std::string paymentName = reader.Text();
    CheckName(name);
    const std::optional<Money> quantity = fp::ParseQuantity(quantityText);
    if (!quantity || *quantity <= 0 || *quantity > fp::kMaxQuantity) {
        throw Refusal{err::BadQuantity};
    }
    const std::size_t rate = RateIndex(state, rateText);
    if (price == 0) throw Refusal{err::BadPrice};
    if (value != fp::LineValue(*quantity, price)) throw Refusal{err::BadValue};
    if (payment < value) throw Refusal{err::BadPayment};
    if (state.totals[rate] + value > kMaxAmount) throw Refusal{err::TotalsOverflow};

    state.mode = Mode::Receipt;
    state.document = Document{};
    state.drawerOpen = false;
    BeginPrintout(state, "PARAGON FISKALNY");
    StartReceipt(state, {});
    state.document.sums[rate] = value;
    state.document.sales.push_back({name, rate, price, *quantity});
    RememberGoods(state, name, rate);
    if (LastReceipt* receipt = OpenReceipt(state)) {
        receipt->lines.push_back({name, *quantity, rate, price, value, 0, 0, value, false});
    }
    PrintSale(state, name, *quantity, price, value, rate, false);
    Ending end;
    end.total = value;
    end.payments = {{PaymentLabel(state, form, paymentName), payment, form == 0,
                     static_cast<int>(form), paymentName}};
    Finish(state, std::move(end));
    return Answer(">F" + std::to_string(state.receiptCount) + "/", false);
}

}  // namespace

void RegisterClosing(PrinterModel& model) {
    model.Register(">f", SingleLineReceipt);
    model.Register("$e", End);
    model.Register("$x", EndWithPayments1);
    model.Register("$y", EndWithPayments2);
}

}  // namespace fpsim
