#include "core/command_builders.h"

#include "core/builder_fields.h"
#include "core/whole_number.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace fp::cmd {

using namespace fields;

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::size_t CountMax(const std::vector<std::string>& list, std::size_t max) {
    return std::min(list.size(), max);
}

bool IsNegative(std::string_view quantity) {
    const std::string t = Trim(quantity);
    return !t.empty() && t.front() == '-';
}

std::string WithoutMinus(std::string_view quantity) {
    std::string t = Trim(quantity);
    if (!t.empty() && t.front() == '-') t.erase(0, 1);
    return t;
}

}  // namespace

std::string BuildContext::Amount(std::string_view amount) const {
    std::string out(amount);
    if (outputDecimalSeparator != 0)
        std::replace(out.begin(), out.end(), systemDecimalSeparator, outputDecimalSeparator);
    return out;
}

std::string BuildContext::OptionalData() const {
    return OptionalDataSet() ? Text(cashName) + "\r" + Text(cashierName) + "\r" : std::string();
}

int DiscountType(std::string_view discount) {
    const std::string t = Trim(discount);
    if (t.empty()) return 0;
    int type = t.back() == '%' ? 2 : 1;
    if (t.front() == '-') type += 2;
    return type;
}

std::string BeginReceipt(int lines, bool macedonian, bool isReturn) {
    return macedonian ? Num(lines) + ";0;" + Flag(isReturn) + "$h" : Num(lines) + "$h";
}

std::string BeginPharmacyReceipt(int lines) {
    return Num(lines) + ";0$s";
}

std::string DayNumberToDmy(int dayNumber) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{1899y / December / 30} + days{dayNumber}};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return text;
}

std::string BeginInvoice(const BuildContext& ctx, const InvoiceBegin& v) {
    std::size_t shown = static_cast<std::size_t>(std::clamp(v.footerCount, 0, 8));
    std::string footer;
    if (v.footerCount <= 0) {
        shown = 3;
        footer = "\r\r\r";
    } else {
        footer = TextLines(ctx, v.footerLines, shown);
    }
    const long copies = ParseWholeNumber<long>(Trim(v.copies)).value_or(1);
    return Num(std::max(v.footerCount, 0)) + ";" + Num(static_cast<long>(shown)) + ";1;" +
           Num(v.description) + ";" + Flag(v.margin) + ";" + Num(v.formType) + ";" + Num(copies) +
           ";0;0;" + Flag(v.sign) + "$h" + v.invoiceNumber + "\r" + footer + v.nip + "\r" +
           (v.paidDate == 0 ? std::string() : DayNumberToDmy(v.paidDate)) + "\r" + v.paymentType +
           "\r" + v.receiver + "\r" + v.issuer + "\r" + v.systemNumber + "\r";
}

std::string ReceiptLine(const BuildContext& ctx, int row, std::string_view name,
                        std::string_view discount, std::string_view value, std::string_view price,
                        std::string_view rate, std::string_view quantity) {
    const std::string rateText = Trim(rate);
    if (!rateText.empty() && rateText.front() == 'P') {
        const long n = ParseWholeNumber<long>(std::string_view(rateText).substr(1)).value_or(6);
        return Num(n) + "$l" + ctx.Text(name) + "\r" + ctx.Amount(quantity) + "\rP/" +
               ctx.Amount(price) + "/" + ctx.Amount(value) + "/";
    }
    const bool negative = IsNegative(quantity);
    const int type = DiscountType(discount);
    std::string body = Num(negative ? 0 : row);
    if (type > 0) body += ";" + Num(type);
    body += "$l" + ctx.Text(name) + "\r" +
            ctx.Amount(negative ? WithoutMinus(quantity) : Trim(quantity)) + "\r" +
            std::string(rate) + "/" + ctx.Amount(price) + "/" + ctx.Amount(value) + "/";
    if (type > 0) {
        std::string d = Trim(discount);
        if (!d.empty() && d.back() == '%') d.pop_back();
        if (!d.empty() && d.front() == '-') d.erase(0, 1);
        body += ctx.Amount(d) + "/";
    }
    return body;
}

std::string PharmacyLine(const BuildContext& ctx, int row, std::string_view name,
                         std::string_view payment, std::string_view prescription,
                         std::string_view value, std::string_view price, std::string_view rate,
                         std::string_view quantity) {
    const bool negative = IsNegative(quantity);
    return Num(negative ? 0 : row) + "$a" + ctx.Text(name) + "\r" +
           ctx.Amount(negative ? WithoutMinus(quantity) : Trim(quantity)) + "\r" +
           ctx.Text(prescription) + "\r" + std::string(rate) + "/" + ctx.Amount(price) + "/" +
           ctx.Amount(value) + "/" + ctx.Amount(payment) + "/";
}

std::string Deposit(const BuildContext& ctx, int kind, std::string_view amount,
                    std::string_view number, std::string_view quantityText) {
    static const char* const kCodes[] = {"6$d", "7$d", "10$d", "11$d"};
    std::string body = std::string(kCodes[std::clamp(kind, 1, 4) - 1]) + ctx.Amount(amount) + "/";
    if (!number.empty() || !quantityText.empty()) body += ctx.Text(number) + "\r";
    if (!quantityText.empty()) body += ctx.Text(quantityText) + "\r";
    return body;
}

std::string CancelTransaction(const BuildContext& ctx) {
    return "0$e" + ctx.OptionalData();
}

std::string EndReceipt(const BuildContext& ctx, const ReceiptEnd& v) {
    const std::size_t n = CountMax(v.footerLines, 10);
    const std::string footer = TextLines(ctx, v.footerLines, n);
    const std::string cashier = ctx.Text(v.cashierCode) + "\r";
    const std::string cashTotal = ctx.Amount(v.cash) + "/" + ctx.Amount(v.total) + "/";
    const std::string head =
        "1;0;" + Num(static_cast<long>(n)) + ";" + Num(v.endType) + ";" + Num(v.discountType) + ";";
    const std::string plain =
        "1;" + v.discount + ";" + Num(static_cast<long>(n)) + ";" + Num(v.endType) + "$e";
    if (v.macedonian) {
        if (v.discountType > 0 || !v.otherCurrency.empty()) {
            std::string body =
                head + "$e" + cashier + footer + cashTotal + ctx.Amount(v.discount) + "/";
            if (!v.otherCurrency.empty()) body += ctx.Amount(v.otherCurrency) + "/";
            return body;
        }
        if (n > 0) return plain + cashier + footer + cashTotal;
        return "1;" + v.discount + "$e" + cashier + cashTotal;
    }
    if (v.discountType > 0 || v.shortSummary)
        return head + Flag(v.shortSummary) + "$e" + cashier + footer + cashTotal +
               ctx.Amount(v.discount) + "/";
    if (n > 0 || v.endType > 0) return plain + cashier + footer + cashTotal;
    return "1;" + v.discount + "$e" + cashier + cashTotal;
}

std::string EndInvoice(const BuildContext& ctx, const InvoiceEnd& v) {
    const std::size_t n = CountMax(v.lines, 3);
    return "1;" + v.discount + ";" + Num(static_cast<long>(n)) + ";0;0;0;" +
           Flag(!v.payInText.empty()) + ";" + Num(v.buyerOption) + ";" + Num(v.sellerOption) +
           ";0;0;0;0;0;" + Num(v.skipFlags) + "$e" + ctx.Text(v.cashierCode) + "\r" +
           TextLines(ctx, v.lines, n) + ctx.Text(v.payInText) + "\r" + ctx.Text(v.buyerText) +
           "\r" + ctx.Text(v.sellerText) + "\r" + ctx.Amount(v.cash) + "/" + ctx.Amount(v.total) +
           "/";
}

std::string EndReceiptWithPayments1(const BuildContext& ctx, const Payments1& v) {
    const long f = v.footerCount < 0 ? static_cast<long>(v.footerLines.size()) : v.footerCount;
    std::string body =
        Num(f) + ";" + Num(v.endType) + ";" + Flag(v.shortSummary) + ";" + Num(v.discountType) +
        ";" + Flag(v.cashFlag) + ";" + Flag(v.cardFlag) + ";" + Flag(v.chequeFlag) + ";" +
        Flag(v.voucherFlag) + ";" + Flag(v.depositInFlag) + ";" + Flag(v.depositOutFlag) + ";" +
        Flag(v.changeFlag) + "$x" + ctx.Text(v.cashierCode) + "\r" +
        TextLines(ctx, v.footerLines, static_cast<std::size_t>(f)) + ctx.Text(v.cardName) + "\r" +
        ctx.Text(v.chequeName) + "\r" + ctx.Text(v.voucherName) + "\r";
    for (const std::string* amount : {&v.total, &v.discount, &v.cash, &v.card, &v.cheque,
                                      &v.voucher, &v.depositIn, &v.depositOut, &v.change})
        body += ctx.Amount(*amount) + "/";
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
    const std::size_t f = CountMax(v.footerLines, 10), i = CountMax(v.inAmounts, 30),
                      o = CountMax(v.outAmounts, 30), k = CountMax(v.paymentAmounts, 32);
    const bool extraNegative = !Trim(v.extraAmount).empty() && Trim(v.extraAmount).front() == '-';
    std::string body =
        Num(static_cast<long>(f)) + ";" + Num(v.endType) + ";" + Flag(v.shortSummary) + ";" +
        Flag(extraNegative) + ";" + Num(v.discountType) + ";" + Num(static_cast<long>(i)) + ";" +
        Num(static_cast<long>(o)) + ";" + Flag(!v.fixedText.empty()) + ";" +
        Num(static_cast<long>(k)) + ";" + Flag(v.changeFlag) + ";" + Flag(v.cashFlag);
    for (std::size_t p = 0; p < k; ++p)
        body += ";" + (p < v.paymentNumbers.size() ? v.paymentNumbers[p] : "");
    body += ";" + Flag(v.depositFlag) + "$y" + ctx.Text(v.cashierPart1) + "\r" +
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

std::string EndPharmacyReceipt(const BuildContext& ctx, std::string_view cashierCode,
                               std::string_view amountB,
                               const std::vector<std::string>& footerLines,
                               std::optional<std::string> amountC, std::string_view amountA) {
    const std::size_t n = CountMax(footerLines, 3);
    std::string body = "1;0;" + Num(static_cast<long>(n)) + "$e" + ctx.Text(cashierCode) + "\r" +
                       TextLines(ctx, footerLines, n) + ctx.Amount(amountA) + "/" +
                       ctx.Amount(amountB) + "/";
    if (amountC) body += ctx.Amount(*amountC) + "/";
    return body;
}

std::string DrawerCommand(int number, std::string_view text) {
    return Num(number) + "$d" + std::string(text);
}

std::string CashWithdrawal(const BuildContext& ctx, std::string_view amount) {
    return ctx.ignoredParameter + "#d" + ctx.Amount(amount) + "/" + ctx.OptionalData();
}

std::string DepositReturnCommand(const BuildContext& ctx, std::string_view text) {
    return ctx.ignoredParameter + "#w" + ctx.Text(text) + "\r";
}

std::string GoodsReturnCommand(const BuildContext& ctx, std::string_view amount) {
    return "#z" + ctx.Amount(amount) + "/";
}

std::vector<std::string> DescriptorReport() {
    return {"#j", "1@d"};
}

std::string DailyReport(const BuildContext& ctx, std::optional<Date> date) {
    std::string body;
    if (date) {
        char text[32];
        std::snprintf(text, sizeof text, "1;%02d;%02d;%02d#r", date->year % 100, date->month,
                      date->day);
        body = text;
    } else {
        body = ctx.ignoredParameter + "#r";
    }
    return body + ctx.OptionalData();
}

std::string ErrorHandlingMode(int parameter) {
    return Num(parameter) + "#e";
}

std::string DatabaseTest(const BuildContext& ctx, int type, std::string_view name,
                         std::string_view rate) {
    switch (type) {
        case 0: return "0#b";
        case 1: return "1#b" + ctx.Text(name) + "\r" + std::string(rate) + "/";
        case 2: return "2#b" + ctx.OptionalData();
        default: return Num(type) + "#b";
    }
}

std::string StatusCommand(const BuildContext& ctx, bool longForm, bool variantU, bool variant23) {
    if (variantU) return ctx.ignoredParameter + "#u";
    if (longForm) return "22#s";
    if (variant23) return "23#s";
    return ctx.ignoredParameter + "#s";
}

}  // namespace fp::cmd
