/*
 * Turns caller values into printer command bodies. Parameters joined by ';' come first, then the
 * command code, then text fields each closed by CR and amounts each closed by '/'. Every text goes
 * through a FieldForm's Text and every amount through its Amount, so one builder serves
 * BuildContext and any other FieldForm alike. Each value struct from the header feeds one builder,
 * and the layout enums choose which parameters and fields a sale or pharmacy line carries. The
 * builders keep no state: each returns a new string and sends nothing.
 */
#include "core/command_builders.h"

#include "core/builder_fields.h"
#include "core/command_names.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace fp::cmd {

using namespace fields;
using namespace names::code;

namespace {

// Caps how many entries of a list are sent, so the count parameter and the lines written agree.
// For example, 12 footer lines with a cap of 10 give 10, and 2 lines give 2.
std::size_t CountMax(const std::vector<std::string>& list, std::size_t max) {
    return std::min(list.size(), max);
}

// A quantity as the line sends it: blanks gone, and the minus of a storno too.
struct LineQuantity {
    // A view into the caller's quantity string, trimmed and without a leading minus, so that
    // string must outlive this struct.
    std::string_view text;
    // Set when the trimmed quantity began with '-'. Lines then send row 0 in place of their row
    // number.
    bool storno = false;
};

// For example, " -2,5 " gives text "2,5" with storno set, and "3" gives "3" without it. Only one
// leading minus is removed.
LineQuantity QuantityOf(std::string_view quantity) {
    LineQuantity q{Trim(quantity)};
    q.storno = q.text.starts_with('-');
    if (q.storno) q.text.remove_prefix(1);
    return q;
}

}  // namespace

// Copies the text and swaps every system separator for the output one. With ',' and '.', "12,50"
// becomes "12.50". With an output separator of 0 the text passes as given. Nothing is checked or
// reformatted.
std::string BuildContext::Amount(std::string_view amount) const {
    std::string out(amount);
    if (outputDecimalSeparator != 0)
        std::replace(out.begin(), out.end(), systemDecimalSeparator, outputDecimalSeparator);
    return out;
}

// Empty when both names are empty. Otherwise both fields are written, and an unset one is a bare
// CR, so the cashier name keeps its place.
std::string BuildContext::OptionalData() const {
    return OptionalDataSet() ? Text(cashName) + "\r" + Text(cashierName) + "\r" : std::string();
}

// Trims first, so " 10% " counts. The kind is 1 for an amount and 2 for a trailing '%', plus 2 for
// a leading '-'. For example, "-10%" gives 2 + 2 = 4, PercentMarkUp, and "5" gives 1, Amount.
LineDiscount LineDiscountOf(std::string_view discount) {
    discount = Trim(discount);
    if (discount.empty()) return LineDiscount::None;
    int kind = discount.ends_with('%') ? 2 : 1;
    if (discount.starts_with('-')) kind += 2;
    return static_cast<LineDiscount>(kind);
}

// The Macedonian form puts a fixed 0 and the return flag between the line count and the code. The
// other form sends only the count, and isReturn is ignored there.
std::string BeginReceipt(int lines, bool macedonian, bool isReturn) {
    return macedonian ? Num(lines) + ";0;" + Flag(isReturn) + kReceiptBegin
                      : Num(lines) + kReceiptBegin;
}

// The second parameter is always 0.
std::string BeginPharmacyReceipt(int lines) {
    return Num(lines) + ";0" + kPharmacyReceiptBegin;
}

// Adds dayNumber days to the fixed epoch through std::chrono, so month lengths and leap years come
// out right, and a negative number counts back. The result is day, month and a four-digit year,
// joined by dashes.
std::string DayNumberToDmy(int dayNumber) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{1899y / December / 30} + days{dayNumber}};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

std::string BeginInvoice(const BuildContext& ctx, const InvoiceBegin& v) {
    // The lines actually written, from 0 to 8. For example, footerCount 12 sends 12 as the first
    // parameter but only 8 lines as the second and in the fields.
    std::size_t shown = static_cast<std::size_t>(std::clamp(v.footerCount, 0, 8));
    std::string footer;
    // Without a footer count the first parameter is 0, yet three empty lines are sent and counted
    // as shown.
    if (v.footerCount <= 0) {
        shown = 3;
        footer = "\r\r\r";
    } else {
        footer = TextLines(ctx, v.footerLines, shown);
    }
    // Copies come from the trimmed text. Empty or unparsable text falls back to 1.
    const long copies = ParseWholeNumber<long>(Trim(v.copies)).value_or(1);
    // The ten parameters follow the catalogue's invoice entry for this code: footerCount, lines, a
    // fixed 1, description, margin, formType, copies, two zeros, sign. A paidDate of 0 leaves its
    // field empty.
    return Num(std::max(v.footerCount, 0)) + ";" + Num(static_cast<long>(shown)) + ";1;" +
           Num(v.description) + ";" + Flag(v.margin) + ";" + Num(v.formType) + ";" + Num(copies) +
           ";0;0;" + Flag(v.sign) + kReceiptBegin + ctx.Text(v.invoiceNumber) + "\r" + footer +
           ctx.Text(v.nip) + "\r" + (v.paidDate == 0 ? std::string() : DayNumberToDmy(v.paidDate)) +
           "\r" + ctx.Text(v.paymentType) + "\r" + ctx.Text(v.receiver) + "\r" +
           ctx.Text(v.issuer) + "\r" + ctx.Text(v.systemNumber) + "\r";
}

std::string SaleLineBody(const FieldForm& form, LineLayout layout, const SaleLine& line) {
    // The engine layout sends the quantity through Amount and sends a discount parameter only when
    // there is a discount.
    const bool engine = layout == LineLayout::Engine;
    // The "^l" layouts use the V2005 codes and put the description field after the name.
    const bool caret = layout == LineLayout::V2005 || layout == LineLayout::Macedonian;
    const std::string command = line.ticket ? (caret ? kTicketLineV2005 : kTicketLineV1)
                                            : (caret ? kSaleLineV2005 : kSaleLine);
    const std::string name = form.Text(line.name) + "\r";
    const LineQuantity quantity = QuantityOf(line.quantity);
    // The engine takes the quantity as an amount; the page sends it as typed.
    const auto quantityText = [&](std::string_view text) {
        return form.Text(engine ? form.Amount(text) : std::string(text)) + "\r";
    };
    const std::string amounts = form.Amount(line.price) + "/" + form.Amount(line.value) + "/";

    const std::string_view rate = Trim(line.rate);
    // Checked on the trimmed rate, so a deposit line works in every layout. The engine keeps the
    // raw quantity, minus included, and other layouts send it without the minus. A missing or
    // unparsable kind after "P" becomes 6.
    if (rate.starts_with('P')) {
        // A deposit: the number after "P" is its kind (6 taken, 7, 10 returned, 11).
        const long kind = ParseWholeNumber<long>(rate.substr(1)).value_or(6);
        const std::string extra = caret ? form.Text(line.description) + "\r" : std::string();
        return Num(kind) + command + name + extra +
               quantityText(engine ? std::string_view(line.quantity) : quantity.text) + "P/" +
               amounts;
    }

    // A negative quantity sends row 0, the storno marker, whatever row was given.
    const std::string pi = Num(quantity.storno ? 0 : line.row);
    const int kind = static_cast<int>(LineDiscountOf(line.discount));
    // The discount amount without '%' or the mark-up minus, because the kind parameter already
    // carries both. "-10%" is sent as "10".
    std::string_view discountText = Trim(line.discount);
    if (discountText.ends_with('%')) discountText.remove_suffix(1);
    if (discountText.starts_with('-')) discountText.remove_prefix(1);
    const std::string discount = form.Amount(discountText) + "/";
    // The rate is appended as the caller gave it: untrimmed, unconverted, and closed by '/'.
    const std::string sale = quantityText(quantity.text) + line.rate + "/" + amounts;
    const std::string withKind = pi + ";" + Num(kind);
    switch (layout) {
        case LineLayout::Engine:
            // With no discount the engine sends only the row parameter and no discount field. For
            // example, row 3, quantity "2" and discount "10%" send 3;2, the fields, and then
            // "10/".
            if (kind == 0) return pi + command + name + sale;
            return withKind + command + name + sale + discount;
        // V1 never carries a discount, even if one is given.
        case LineLayout::V1: return pi + command + name + sale;
        // V234 always sends the kind and the discount field. An empty discount is sent as kind 0
        // and a bare "/".
        case LineLayout::V234: return withKind + command + name + sale + discount;
        // The third parameter is "0" with no discount, or the given discount number, or "16" when
        // that number is empty. The fourth says whether a description field follows at the end.
        case LineLayout::V2004: {
            const bool described = !line.description.empty();
            std::string body = withKind + ";" +
                               (kind == 0                     ? "0"
                                : line.discountNumber.empty() ? "16"
                                                              : line.discountNumber) +
                               ";" + Flag(described) + command + name + sale;
            if (kind != 0) body += discount + form.Text(line.discountName) + "\r";
            if (described) body += form.Text(line.description) + "\r";
            return body;
        }
        // Here the discount number is sent as given, even empty. The description, discount and
        // discount name fields are always present.
        case LineLayout::V2005:
        case LineLayout::Macedonian:
            return withKind + ";" + line.discountNumber + command + name +
                   form.Text(line.description) + "\r" + sale + discount +
                   form.Text(line.discountName) + "\r";
        // Kosovo always sends the kind, but adds the discount amount only when there is a
        // discount.
        case LineLayout::Kosovo:
            return withKind + command + form.Text(line.index) + "\r" + name +
                   form.Text(line.name2) + "\r" + form.Text(line.name3) + "\r" + sale +
                   (kind != 0 ? discount : std::string());
    }
    // Reached only for a layout value outside the enumerators.
    return {};
}

// The arguments come in a different order from SaleLine's fields (discount, value, price, rate,
// quantity), so a caller must follow this signature.
std::string ReceiptLine(const FieldForm& form, int row, std::string_view name,
                        std::string_view discount, std::string_view value, std::string_view price,
                        std::string_view rate, std::string_view quantity) {
    return SaleLineBody(form, LineLayout::Engine,
                        {.row = row,
                         .name = std::string(name),
                         .quantity = std::string(quantity),
                         .rate = std::string(rate),
                         .price = std::string(price),
                         .value = std::string(value),
                         .discount = std::string(discount)});
}

// In every layout a negative quantity loses its minus and sends row 0. Only the engine passes the
// quantity through Amount. The quantity text is also converted through Text.
std::string PharmacyLineBody(const FieldForm& form, PharmacyLayout layout,
                             const PharmacySale& line) {
    const bool engine = layout == PharmacyLayout::Engine;
    const LineQuantity quantity = QuantityOf(line.quantity);
    const std::string quantityText =
        engine ? form.Amount(quantity.text) : std::string(quantity.text);
    const bool extended = layout == PharmacyLayout::Extended;
    std::string body = Num(quantity.storno ? 0 : line.row) +
                       (extended ? kPharmacyLineExtended : kPharmacyLine) + form.Text(line.name) +
                       "\r" + form.Text(quantityText) + "\r" + form.Text(line.prescription) + "\r";
    // The extended layout adds the goods' code and description after the prescription. The four
    // amounts follow in both layouts.
    if (extended) body += form.Text(line.code) + "\r" + form.Text(line.description) + "\r";
    return body + line.rate + "/" + form.Amount(line.price) + "/" + form.Amount(line.value) + "/" +
           form.Amount(line.payment) + "/";
}

std::string PharmacyLine(const FieldForm& form, int row, std::string_view name,
                         std::string_view payment, std::string_view prescription,
                         std::string_view value, std::string_view price, std::string_view rate,
                         std::string_view quantity) {
    return PharmacyLineBody(form, PharmacyLayout::Engine,
                            {.row = row,
                             .name = std::string(name),
                             .quantity = std::string(quantity),
                             .prescription = std::string(prescription),
                             .rate = std::string(rate),
                             .price = std::string(price),
                             .value = std::string(value),
                             .payment = std::string(payment)});
}

// Taken is 1, its storno 2, returned 3, its storno 4. Deposit maps these to the command's
// parameters.
int DepositKind(bool returned, bool storno) {
    return (returned ? 3 : 1) + (storno ? 1 : 0);
}

std::string Deposit(const FieldForm& form, int kind, std::string_view amount,
                    std::string_view number, std::string_view quantityText) {
    // The kind is clamped to 1 to 4 before indexing, so 0 sends 6 and 9 sends 11, and the index
    // never leaves the table.
    static constexpr int kNumbers[] = {6, 7, 10, 11};
    std::string body =
        Num(kNumbers[std::clamp(kind, 1, 4) - 1]) + kDeposit + form.Amount(amount) + "/";
    // The number field is written whenever a quantity text follows, even if empty, so the quantity
    // always lands in the second field.
    if (!number.empty() || !quantityText.empty()) body += form.Text(number) + "\r";
    if (!quantityText.empty()) body += form.Text(quantityText) + "\r";
    return body;
}

std::string CancelTransaction(const BuildContext& ctx) {
    // Parameter 0 with the transaction-end code is what the catalogue titles a cancellation. The
    // cash and cashier names follow only when set.
    return Num(0) + kTransactionEnd + ctx.OptionalData();
}

std::string EndReceipt(const BuildContext& ctx, const ReceiptEnd& v) {
    // At most 10 footer lines are sent, and n states how many.
    const std::size_t n = CountMax(v.footerLines, 10);
    const std::string footer = TextLines(ctx, v.footerLines, n);
    const std::string cashier = ctx.Text(v.cashierCode) + "\r";
    const std::string cashTotal = ctx.Amount(v.cash) + "/" + ctx.Amount(v.total) + "/";
    // The long form puts the discount type in the parameters and the discount amount after cash
    // and total. The short form passes the discount text unconverted as the second parameter.
    const std::string head =
        "1;0;" + Num(static_cast<long>(n)) + ";" + Num(v.endType) + ";" + Num(v.discountType) + ";";
    const std::string plain = "1;" + v.discount + ";" + Num(static_cast<long>(n)) + ";" +
                              Num(v.endType) + kTransactionEnd;
    // Macedonian receipts take the long form with a discount type or another currency. The
    // other-currency amount is appended only when given.
    if (v.macedonian) {
        if (v.discountType > 0 || !v.otherCurrency.empty()) {
            std::string body = head + kTransactionEnd + cashier + footer + cashTotal +
                               ctx.Amount(v.discount) + "/";
            if (!v.otherCurrency.empty()) body += ctx.Amount(v.otherCurrency) + "/";
            return body;
        }
        if (n > 0) return plain + cashier + footer + cashTotal;
        return "1;" + v.discount + kTransactionEnd + cashier + cashTotal;
    }
    // Other receipts take the long form for a discount type or a short summary. Otherwise footer
    // lines or an end type need the short form with counts. With none of these the bare
    // "1;discount" form is sent, with only the cashier, cash and total.
    if (v.discountType > 0 || v.shortSummary)
        return head + Flag(v.shortSummary) + kTransactionEnd + cashier + footer + cashTotal +
               ctx.Amount(v.discount) + "/";
    if (n > 0 || v.endType > 0) return plain + cashier + footer + cashTotal;
    return "1;" + v.discount + kTransactionEnd + cashier + cashTotal;
}

std::string EndInvoice(const BuildContext& ctx, const InvoiceEnd& v) {
    // At most 3 invoice lines are sent.
    const std::size_t n = CountMax(v.lines, 3);
    const bool numbered = !v.systemNumber.empty();
    // Fifteen parameters, and a sixteenth 1 when a system number is given. That number's field
    // then follows the seller text, before cash and total.
    return "1;" + v.discount + ";" + Num(static_cast<long>(n)) + ";0;0;0;" +
           Flag(!v.payInText.empty()) + ";" + Num(v.buyerOption) + ";" + Num(v.sellerOption) +
           ";0;0;0;0;0;" + Num(v.skipFlags) + (numbered ? ";1" : "") + kTransactionEnd +
           ctx.Text(v.cashierCode) + "\r" + TextLines(ctx, v.lines, n) + ctx.Text(v.payInText) +
           "\r" + ctx.Text(v.buyerText) + "\r" + ctx.Text(v.sellerText) + "\r" +
           (numbered ? ctx.Text(v.systemNumber) + "\r" : std::string()) + ctx.Amount(v.cash) + "/" +
           ctx.Amount(v.total) + "/";
}

std::string EndReceiptWithPayments1(const BuildContext& ctx, const Payments1& v) {
    // A negative count sends every given line. Any other count is sent as it stands.
    const long f = v.footerCount < 0 ? static_cast<long>(v.footerLines.size()) : v.footerCount;
    std::string body =
        Num(f) + ";" + Num(v.endType) + ";" + Flag(v.shortSummary) + ";" + Num(v.discountType) +
        ";" + Flag(v.cashFlag) + ";" + Flag(v.cardFlag) + ";" + Flag(v.chequeFlag) + ";" +
        Flag(v.voucherFlag) + ";" + Flag(v.depositInFlag) + ";" + Flag(v.depositOutFlag) + ";" +
        Flag(v.changeFlag) + kPayments1 + ctx.Text(v.cashierCode) + "\r" +
        TextLines(ctx, v.footerLines, static_cast<std::size_t>(f)) + ctx.Text(v.cardName) + "\r" +
        ctx.Text(v.chequeName) + "\r" + ctx.Text(v.voucherName) + "\r";
    // All nine amounts are always written, in this fixed order, whatever the flags say, so the
    // printer can read them by position.
    for (const std::string* amount : {&v.total, &v.discount, &v.cash, &v.card, &v.cheque,
                                      &v.voucher, &v.depositIn, &v.depositOut, &v.change})
        body += ctx.Amount(*amount) + "/";
    // The currency fields are cumulative: voucher needs cheque and card before it, cheque needs
    // card. Only voucherFlag still writes all three currency fields.
    if (v.macedonian) {
        const bool anyForm = v.cardFlag || v.chequeFlag || v.voucherFlag;
        if (anyForm || !v.otherCurrency.empty()) body += ctx.Amount(v.otherCurrency) + "/";
        if (anyForm) body += ctx.Text(v.cardCurrency) + "\r";
        if (v.chequeFlag || v.voucherFlag) body += ctx.Text(v.chequeCurrency) + "\r";
        if (v.voucherFlag) body += ctx.Text(v.voucherCurrency) + "\r";
    }
    return body;
}

std::string EndReceiptWithPayments2(const BuildContext& ctx, const Payments2& v) {
    // The caps are 10 footer lines, 30 in and 30 out entries, and 32 payments. The payment count
    // comes from the amounts, and names and numbers are read up to the same count.
    const std::size_t f = CountMax(v.footerLines, 10), i = CountMax(v.inAmounts, 30),
                      o = CountMax(v.outAmounts, 30), k = CountMax(v.paymentAmounts, 32);
    // Read from the trimmed text. The extra amount is still sent with its minus through Amount.
    const bool extraNegative = !Trim(v.extraAmount).empty() && Trim(v.extraAmount).front() == '-';
    std::string body =
        Num(static_cast<long>(f)) + ";" + Num(v.endType) + ";" + Flag(v.shortSummary) + ";" +
        Flag(extraNegative) + ";" + Num(v.discountType) + ";" + Num(static_cast<long>(i)) + ";" +
        Num(static_cast<long>(o)) + ";" + Flag(!v.fixedText.empty()) + ";" +
        Num(static_cast<long>(k)) + ";" + Flag(v.changeFlag) + ";" + Flag(v.cashFlag);
    // One parameter per payment. A payment with no matching number gets an empty parameter, so the
    // deposit flag stays in its place.
    for (std::size_t p = 0; p < k; ++p)
        body += ";" + (p < v.paymentNumbers.size() ? v.paymentNumbers[p] : "");
    // The fixed text field is always written, and the textFlag parameter tells whether it holds
    // anything.
    body += ";" + Flag(v.depositFlag) + kPayments2 + ctx.Text(v.cashierPart1) + "\r" +
            ctx.Text(v.cashierPart2) + "\r" + ctx.Text(v.fixedText) + "\r" +
            TextLines(ctx, v.footerLines, f) + TextLines(ctx, v.paymentNames, k) +
            TextLines(ctx, v.inNumbers, i) + TextLines(ctx, v.inQuantities, i) +
            TextLines(ctx, v.outNumbers, o) + TextLines(ctx, v.outQuantities, o);
    if (v.depositFlag) body += ctx.Text(v.depositText) + "\r";
    body += ctx.Amount(v.total) + "/" + ctx.Amount(v.extraAmount) + "/" + ctx.Amount(v.discount) +
            "/" + ctx.Amount(v.cash) + "/";
    body += Amounts(ctx, v.paymentAmounts, k) + ctx.Amount(v.change) + "/" +
            Amounts(ctx, v.inAmounts, i) + Amounts(ctx, v.outAmounts, o);
    return body;
}

// amountA is written before amountB, even though the arguments come in the other order.
std::string EndPharmacyReceipt(const BuildContext& ctx, std::string_view cashierCode,
                               std::string_view amountB,
                               const std::vector<std::string>& footerLines,
                               std::optional<std::string> amountC, std::string_view amountA) {
    const std::size_t n = CountMax(footerLines, 3);
    std::string body = "1;0;" + Num(static_cast<long>(n)) + kTransactionEnd +
                       ctx.Text(cashierCode) + "\r" + TextLines(ctx, footerLines, n) +
                       ctx.Amount(amountA) + "/" + ctx.Amount(amountB) + "/";
    // Appended whenever the optional holds a value, even an empty string.
    if (amountC) body += ctx.Amount(*amountC) + "/";
    return body;
}

std::string DrawerCommand(int number, std::string_view text) {
    // Shares the deposit code. The catalogue tells a drawer from a display by the parameter. The
    // text goes out unconverted and without CR.
    return Num(number) + kDeposit + std::string(text);
}

// ctx.ignoredParameter is sent as the parameter text before the code.
std::string CashWithdrawal(const BuildContext& ctx, std::string_view amount) {
    return ctx.ignoredParameter + kCashWithdrawal + ctx.Amount(amount) + "/" + ctx.OptionalData();
}

std::string DepositReturnCommand(const BuildContext& ctx, std::string_view text) {
    return ctx.ignoredParameter + kDepositReturn + ctx.Text(text) + "\r";
}

// No parameter is sent. ctx only formats the amount.
std::string GoodsReturnCommand(const BuildContext& ctx, std::string_view amount) {
    return kGoodsReturn + ctx.Amount(amount) + "/";
}

std::vector<std::string> DescriptorReport() {
    // Two bodies to send in turn: the report with no parameter, then its print command with
    // parameter 1.
    return {kDescriptorReport, Num(1) + kDescriptorReportPrint};
}

// With a date, the year is reduced modulo 100 and month and day are zero-padded, so year 123,
// month 3 and day 5 send "1;23;03;05". Without a date, ctx.ignoredParameter is sent as the
// parameter.
std::string DailyReport(const BuildContext& ctx, std::optional<Date> date) {
    std::string body;
    if (date) {
        char text[32];
        std::snprintf(text, sizeof text, "1;%02d;%02d;%02d", date->year % 100, date->month,
                      date->day);
        body = text + std::string(kDailyReport);
    } else {
        body = ctx.ignoredParameter + kDailyReport;
    }
    return body + ctx.OptionalData();
}

std::string ErrorHandlingMode(int parameter) {
    return Num(parameter) + kErrorHandling;
}

std::string DatabaseTest(const BuildContext& ctx, int type, std::string_view name,
                         std::string_view rate) {
    // Only type 1 carries the name and the rate, the rate unconverted and closed by '/'. Type 2
    // appends the optional cash and cashier data. Any other type sends only its number.
    switch (type) {
        case 1: return Num(1) + kDatabaseTest + ctx.Text(name) + "\r" + std::string(rate) + "/";
        case 2: return Num(2) + kDatabaseTest + ctx.OptionalData();
        default: return Num(type) + kDatabaseTest;
    }
}

std::string StatusCommand(const BuildContext& ctx, bool longForm, bool variantU, bool variant23) {
    // The variants are checked in order: U, then 22, then 23. If both longForm and variant23 are
    // set, the 22 form is sent.
    if (variantU) return ctx.ignoredParameter + kStatusU;
    if (longForm) return Num(22) + kStatus;
    if (variant23) return Num(23) + kStatus;
    return ctx.ignoredParameter + kStatus;
}

}  // namespace fp::cmd
