/*
 * Builds the command bodies of receipt operations as strings. Each public function converts its
 * texts with Ansi and its amounts with Money or FormatFixed2, then either fills a structure for an
 * fp::cmd builder or joins the fields around a command code from fp::names::code. Many of them
 * call Context() afresh to encode texts. Sign conventions are translated here: negative quantities
 * and values cancel, and negative discounts become surcharge kinds. Bad arguments and over-long
 * closings throw LibraryError with kErrInvalidArgument before any body is returned.
 */
#include "printerlib/receipt_bodies.h"

#include <cmath>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/cp1250.h"
#include "printerlib/body_context.h"
#include "printerlib/lib_error.h"
#include "printerlib/text_codec.h"

namespace fplib::bodies {

using namespace fp::names::code;

namespace {

// "1.23 kg": the printer reads the number up to the blank.
std::string Quantity(double quantity, const std::string& unit) {
    // Without a unit only the formatted number is sent; with one, the number, a blank and the unit
    // converted to the printer's character set follow each other.
    return unit.empty() ? FormatQuantity(quantity) : FormatQuantity(quantity) + " " + Ansi(unit);
}

// The discount text of a line: "10.00%", "-5.00"; empty for none.
std::string DiscountText(int type, double value) {
    // A zero value gives no text at all, neither a sign nor digits.
    if (value == 0) return {};
    // The sign is written apart from the magnitude: value -5 with type Amount gives "-" followed
    // by FormatFixed2(5), and only the percentage type appends '%'.
    std::string text = (value < 0 ? "-" : "") + FormatFixed2(std::fabs(value));
    if (type == discount_type::Percentage) text += '%';
    return text;
}

// The receipt's discount as the closing sends it; none for a zero value.
int SummaryDiscountKind(int type, double value) {
    using fp::cmd::ReceiptDiscount;
    // Zero maps to None whatever the type, and callers compare the result with 0 to detect the
    // no-discount case.
    if (value == 0) return static_cast<int>(ReceiptDiscount::None);
    const bool amount = type == discount_type::Amount;
    // A negative value is a surcharge and takes an On kind, a positive one an Off kind; any type
    // other than Amount counts as a percentage here.
    if (value < 0)
        return static_cast<int>(amount ? ReceiptDiscount::AmountOn : ReceiptDiscount::PercentOn);
    return static_cast<int>(amount ? ReceiptDiscount::AmountOff : ReceiptDiscount::PercentOff);
}

// What the closing commands have room for; more would be cut off without a word.
constexpr std::size_t kMaxFooterLines = 10;
constexpr std::size_t kMaxPaymentForms = 32;
constexpr std::size_t kMaxDeposits = 30;

// Throws instead of trimming. For example, 11 footer lines against a room of 10 fail with a
// message naming both numbers, while a count equal to the room passes.
void CheckRoom(std::size_t count, std::size_t room, const char* what) {
    if (count > room)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: a receipt ends with at most " +
                                                    std::to_string(room) + " " + what + ", not " +
                                                    std::to_string(count));
}

// Payment form numbers of the printer: 1 card, 2 cheque, 3 voucher, 4 other, 5 credit.
int PaymentForm(int amountType) {
    // Cash and ReceiptTotal have no form here. Payment maps cash to 0 itself, CloseReceiptEx2 sums
    // cash apart, and any unlisted type throws.
    switch (amountType) {
        case amount_type::Card: return 1;
        case amount_type::Cheque: return 2;
        case amount_type::Voucher: return 3;
        case amount_type::Other: return 4;
        case amount_type::Credit: return 5;
        default:
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the printer has no payment form for amount "
                               "type " +
                                   std::to_string(amountType));
    }
}

}  // namespace

// Splits on each CR, LF or CR LF pair. An empty text gives no lines, and consecutive breaks give
// empty lines. For example, "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Consumes the LF of a CR LF pair so that the pair yields one break rather than an
            // extra empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Text after the last break counts as a line; an empty remainder is dropped, so a trailing
    // break adds no empty final line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string OpenReceipt() {
    // A plain receipt start: every argument is fixed, zero and both flags off.
    return fp::cmd::BeginReceipt(0, false, false);
}

// The value is made positive only when quantity and value are both negative; a negative value with
// a positive quantity is passed on unchanged.
std::string ItemLine(int row, const std::string& name, const std::string& taxRate, Currency price,
                     double quantity, const std::string& unit, Currency value, int discountType,
                     double discountValue) {
    // A negative quantity cancels an earlier sale: the printer takes it, and its value,
    // without the sign.
    return fp::cmd::ReceiptLine(Context(), row, Ansi(name),
                                DiscountText(discountType, discountValue),
                                Money(quantity < 0 && value < 0 ? -value : value), Money(price),
                                taxRate, Quantity(quantity, unit));
}

// Carries the same fields as ItemLine in a SaleLine, plus the discount number and name and the
// description, and builds them with the V2004 layout.
std::string NamedItemLine(int row, const std::string& name, const std::string& taxRate,
                          Currency price, double quantity, const std::string& unit, Currency value,
                          int discountType, double discountValue, int discountNameType,
                          const std::string& discountName, const std::string& description) {
    fp::cmd::SaleLine line;
    line.row = row;
    line.name = Ansi(name);
    line.quantity = Quantity(quantity, unit);
    line.rate = taxRate;
    line.price = Money(price);
    line.value = Money(quantity < 0 && value < 0 ? -value : value);
    line.discount = DiscountText(discountType, discountValue);
    // Name type 0 leaves the number to the printer's default, the printed name.
    if (discountNameType != 0) line.discountNumber = std::to_string(discountNameType);
    line.discountName = Ansi(discountName);
    line.description = Ansi(description);
    return fp::cmd::SaleLineBody(Context(), fp::cmd::LineLayout::V2004, line);
}

std::string DepositLine(int type, const std::string& number, Currency price, double quantity,
                        Currency value) {
    (void)price;  // the printer takes the value; the price only explains it
    // Type 1 selects the returned kind and any other type the taken kind, while a negative value
    // marks a cancellation. Value and quantity then go without their sign: value -2.00 and
    // quantity -4 become a cancelled deposit of 2.00 for 4.
    const bool cancel = value < 0;
    return fp::cmd::Deposit(Context(), fp::cmd::DepositKind(type == 1, cancel),
                            Money(cancel ? -value : value), Ansi(number),
                            FormatQuantity(std::fabs(quantity)));
}

std::string CloseReceipt(const std::string& cashierCode, const std::vector<std::string>& footer,
                         Currency total, Currency paid, double discount, int discountType) {
    CheckRoom(footer.size(), kMaxFooterLines, "footer lines");
    fp::cmd::ReceiptEnd end;
    end.cashierCode = Ansi(cashierCode);
    end.discountType = SummaryDiscountKind(discountType, discount);
    // With no discount the field is the literal "0"; otherwise it is the magnitude with two
    // decimals, the sign already carried by the kind.
    end.discount = end.discountType == 0 ? "0" : FormatFixed2(std::fabs(discount));
    for (const std::string& line : footer) end.footerLines.push_back(Ansi(line));
    // paid fills the cash field and total the total field; no change is computed here.
    end.cash = Money(paid);
    end.total = Money(total);
    return fp::cmd::EndReceipt(Context(), end);
}

std::string CloseReceiptEx2(const ReceiptSummary& summary, const std::string& cashDesk,
                            const std::string& cashier, const std::vector<std::string>& footer) {
    fp::cmd::Payments2 p;
    p.cashierPart1 = Ansi(cashDesk);
    p.cashierPart2 = Ansi(cashier);
    p.fixedText = Ansi(summary.closingText);
    p.endType = summary.closingMode;
    for (const std::string& line : footer) p.footerLines.push_back(Ansi(line));
    p.discountType = SummaryDiscountKind(summary.discountType, summary.discountValue);
    p.discount = p.discountType == 0 ? "0.00" : FormatFixed2(std::fabs(summary.discountValue));

    // Only the first ReceiptTotal amount is used. Cash amounts are summed into one cash field, so
    // 10.00 and 5.50 give 15.50. Every other type becomes one payment form entry, with its number,
    // name and value in three parallel lists.
    const Amount* total = nullptr;
    Currency cash = 0;
    for (const Amount& amount : summary.amounts.Items()) {
        if (amount.type == amount_type::ReceiptTotal) {
            if (!total) total = &amount;
        } else if (amount.type == amount_type::Cash) {
            p.cashFlag = true;
            cash += amount.value;
        } else {
            p.paymentNumbers.push_back(std::to_string(PaymentForm(amount.type)));
            p.paymentNames.push_back(Ansi(amount.name));
            p.paymentAmounts.push_back(Money(amount.value));
        }
    }
    // The total is checked after the loop, so an amount type without a payment form has already
    // thrown from PaymentForm by then.
    if (!total)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: the summary has no receipt total (amount type 7)");
    // The counts are checked only once the lists are filled, because the number of payment forms
    // is known only then.
    CheckRoom(footer.size(), kMaxFooterLines, "footer lines");
    CheckRoom(p.paymentAmounts.size(), kMaxPaymentForms, "payment forms");
    p.total = Money(total->value);
    // The extra amount repeats the total, and change is fixed at "0.00" whatever the payments add
    // up to.
    p.extraAmount = p.total;
    p.cash = Money(cash);
    p.change = "0.00";
    for (const DepositEntry& d : summary.deposits.Items()) {
        // Deposit type 1 goes to the out lists and any other type to the in lists. Each side's
        // three lists stay parallel, with one entry per deposit.
        auto& numbers = d.type == 1 ? p.outNumbers : p.inNumbers;
        auto& quantities = d.type == 1 ? p.outQuantities : p.inQuantities;
        auto& amounts = d.type == 1 ? p.outAmounts : p.inAmounts;
        numbers.push_back(Ansi(d.number));
        quantities.push_back(Quantity(d.quantity, d.unit));
        amounts.push_back(Money(d.value));
    }
    CheckRoom(p.inAmounts.size(), kMaxDeposits, "deposits taken");
    CheckRoom(p.outAmounts.size(), kMaxDeposits, "deposits returned");
    return fp::cmd::EndReceiptWithPayments2(Context(), p);
}

std::string SubtotalDiscount(const std::string& taxRate, Currency subtotal, int type, double value,
                             int nameType, const std::string& name) {
    // Type and name type are validated before the form is chosen.
    if (type != discount_type::Percentage && type != discount_type::Amount)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown discount type " + std::to_string(type));
    if (nameType < 0 || nameType > kDiscountNamePrinted)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown discount name " + std::to_string(nameType));
    const int kind = SummaryDiscountKind(type, value);
    std::string body;
    // Without a rate the body is "{kind};{nameType}" plus the subtotal discount code. With a rate
    // it becomes the per-rate form led by the rate index, A as 0 through G as 6.
    if (taxRate.empty()) {
        body = std::to_string(kind) + ";" + std::to_string(nameType) + kSubtotalDiscount;
    } else {
        if (taxRate.size() != 1 || taxRate[0] < 'A' || taxRate[0] > 'G')
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no tax rate \"" + taxRate + "\"");
        // A zero value is refused only in the per-rate form; the subtotal form sends it with the
        // None kind.
        if (kind == 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no discount value");
        body = std::to_string(taxRate[0] - 'A') + ";" + std::to_string(kind) + ";" +
               std::to_string(nameType) + kRateDiscount;
    }
    // Subtotal and the value's magnitude follow, each ended by "/": subtotal 20.00 with value -2
    // gives "20.00/2.00/", and the sign lives in the kind.
    body += Money(subtotal) + "/" + FormatFixed2(std::fabs(value)) + "/";
    // A name ended by CR is sent only with name type 16; any other name type sends no name.
    if (nameType == kDiscountNamePrinted) body += Context().Text(Ansi(name)) + "\r";
    return body;
}

std::string EuroPayment(double rate, Currency euroCash, Currency euroChange) {
    // Rejects a rate that is not above zero (the negated comparison also catches NaN) or is 100000
    // or more, cash that is not positive, and change that is negative or larger than the cash.
    if (!(rate > 0) || rate >= 100000 || euroCash <= 0 || euroChange < 0 || euroChange > euroCash)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: the euro payment's rate or amounts");
    // The rate goes as a whole number with four decimals.
    const long long rateValue = std::llround(rate * 10000);
    const Currency kept = euroCash - euroChange;
    // Only the euro kept is converted. With 50.00 EUR given, 10.00 EUR back and rate 4.25, the
    // kept amount is 40.00, the local amount is 170.00 rounded to cents, and the rate goes as
    // 42500.
    const Currency local = ToCurrency(std::round(CurrencyToDouble(kept) * rate * 100) / 100);
    // The fifth field is 1 when change is given back and 0 otherwise.
    return std::string("1;7;0;0;") + (euroChange > 0 ? "1" : "0") + ";4" + kPaymentForm +
           Money(local) + "/EUR\r" + std::to_string(rateValue) + "\r" + Money(kept) + "/";
}

std::string CustomerIdentifier(int type, const std::string& identifier) {
    // The type must be 0 to 3 and the identifier must not be empty. Types 0 to 2 go as 1 to 3
    // after "100;" (type 1 gives "100;2"), and type 3 uses the "101" form.
    if (type < 0 || type > 3 || identifier.empty())
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: identifier type " + std::to_string(type));
    const std::string head = type == 3 ? std::string("101") + kAdditionalLines
                                       : "100;" + std::to_string(type + 1) + kAdditionalLines;
    return head + Ansi(identifier) + "\r";
}

// Ends a receipt that CloseReceiptEx2 left open with closing mode 3; the mode goes into the body
// unchecked.
std::string FinalizeReceipt(int mode) {
    return "28;" + std::to_string(mode) + kAdditionalLines;
}

std::string FooterTextItem(int id, const std::string& text) {
    return "20;" + std::to_string(id) + kAdditionalLines + Context().Text(Ansi(text)) + "\r";
}

std::string Payment(int type, const std::string& name, Currency value) {
    // Cash is payment form 0 here, although PaymentForm has no cash entry; any other type without
    // a form throws.
    const int form = type == amount_type::Cash ? 0 : PaymentForm(type);
    return "1;" + std::to_string(form) + kPaymentForm + Money(value) + "/" +
           Context().Text(Ansi(name)) + "\r";
}

std::string AbortReceipt() {
    return fp::cmd::CancelTransaction(Context());
}

std::string TransactionId(const std::string& id) {
    return kTransactionId + Context().Text(Ansi(id)) + "\r";
}

// The operation number leads, then the name and the rate, each ended by CR, then the value and a
// fixed "0.00".
std::string Advance(const AdvanceData& advance, int operation) {
    const fp::cmd::BuildContext ctx = Context();
    return std::to_string(operation) + kAdvancePayment + ctx.Text(Ansi(advance.name)) + "\r" +
           advance.taxRate + "\r" + Money(advance.value) + "/0.00/";
}

std::string SaleAllowedQuery(const std::string& name, const std::string& taxRate) {
    return kSaleAllowed + Context().Text(Ansi(name)) + "\r" + taxRate + "/";
}

std::string DatabaseCheck(int type, const std::string& name, const std::string& taxRate) {
    return fp::cmd::DatabaseTest(Context(), type, Ansi(name), taxRate);
}

}  // namespace fplib::bodies
