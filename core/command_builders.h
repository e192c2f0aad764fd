#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset.h"

// Bodies of the printer's document, cash and report commands, built from the caller's values.
// Texts come in Windows-1250 and leave in the printer's character set; amounts get the output
// decimal separator. Nothing here touches a link.
namespace fp::cmd {

// How a body writes its texts and amounts. The engine's values do it (BuildContext); the
// operation frames hand in their engine's own conversions.
class FieldForm {
public:
    virtual std::string Text(std::string_view text) const = 0;
    virtual std::string Amount(std::string_view amount) const = 0;

protected:
    FieldForm() = default;
    FieldForm(const FieldForm&) = default;
    FieldForm& operator=(const FieldForm&) = default;
    ~FieldForm() = default;
};

struct BuildContext : FieldForm {
    PrinterCharset charset = PrinterCharset::Windows;
    char systemDecimalSeparator = ',';
    char outputDecimalSeparator = 0;  // 0: amounts pass unchanged
    std::string ignoredParameter;
    std::string cashName;
    std::string cashierName;

    std::string Text(std::string_view text) const override {
        return ToPrinterCharset(text, charset);
    }
    std::string Amount(std::string_view amount) const override;
    bool OptionalDataSet() const { return !cashName.empty() || !cashierName.empty(); }
    // "{CashName}CR{CashierName}CR" when either is set.
    std::string OptionalData() const;
};

// A sale line's discount, from its text: "10%" a percentage, "5" an amount, a leading "-"
// makes either a mark-up; an empty text none. The number is what the line sends.
enum class LineDiscount { None = 0, Amount = 1, Percent = 2, AmountMarkUp = 3, PercentMarkUp = 4 };
LineDiscount LineDiscountOf(std::string_view discount);

// The whole receipt's discount as its closing commands number it.
enum class ReceiptDiscount { None = 0, PercentOff = 1, PercentOn = 2, AmountOff = 3, AmountOn = 4 };

std::string BeginReceipt(int lines, bool macedonian, bool isReturn);
std::string BeginPharmacyReceipt(int lines);

struct InvoiceBegin {
    int footerCount = 0;
    std::vector<std::string> footerLines;
    int description = 0;
    bool margin = false;
    int formType = 0;
    std::string copies = "1";
    bool sign = false;
    std::string invoiceNumber;
    std::string nip;
    int paidDate = 0;  // days since 1899-12-30; 0: none
    std::string paymentType;
    std::string receiver;
    std::string issuer;
    std::string systemNumber;
};
std::string BeginInvoice(const BuildContext& ctx, const InvoiceBegin& v);

// The layouts of a sale line: the engine's, whose discount parameter and field come only
// with a discount, and the versions the receipt lines page offers.
enum class LineLayout { Engine, V1, V234, V2004, V2005, Kosovo, Macedonian };

struct SaleLine {
    int row = 0;  // sent as 0, a storno, when the quantity is negative
    std::string name, quantity, rate, price, value;
    std::string discount;  // "10%", "-5", "": read by LineDiscountOf
    // 2004, 2005 and Macedonian: the discount name's number and text, the goods' description.
    std::string discountNumber{}, discountName{}, description{};
    // Kosovo: the index and the second and third names.
    std::string index{}, name2{}, name3{};
    bool ticket = false;  // "@L1" ("@L2" in the "^l" versions): to the ticket printer
};
// "$l", "^l", "@L1", "@L2". A rate starting with "P" makes a deposit line in every layout.
std::string SaleLineBody(const FieldForm& form, LineLayout layout, const SaleLine& line);
// The engine's operation: the line in the engine's layout.
std::string ReceiptLine(const FieldForm& form, int row, std::string_view name,
                        std::string_view discount, std::string_view value, std::string_view price,
                        std::string_view rate, std::string_view quantity);

// The engine's "$a", the page's "$a" and its "^a" with the goods' code and description.
enum class PharmacyLayout { Engine, Plain, Extended };
struct PharmacySale {
    int row = 0;
    std::string name, quantity, prescription, rate, price, value, payment;
    std::string code{}, description{};  // Extended only
};
std::string PharmacyLineBody(const FieldForm& form, PharmacyLayout layout,
                             const PharmacySale& line);
std::string PharmacyLine(const FieldForm& form, int row, std::string_view name,
                         std::string_view payment, std::string_view prescription,
                         std::string_view value, std::string_view price, std::string_view rate,
                         std::string_view quantity);

// Deposit kinds 1..4: taken, its storno, returned, its storno; sent as 6$d, 7$d, 10$d, 11$d.
int DepositKind(bool returned, bool storno);
std::string Deposit(const FieldForm& form, int kind, std::string_view amount,
                    std::string_view number, std::string_view quantityText);
std::string CancelTransaction(const BuildContext& ctx);

struct ReceiptEnd {
    std::string cashierCode;
    std::string discount;
    std::string otherCurrency;
    bool macedonian = false;
    bool shortSummary = false;
    int discountType = 0;
    int endType = 0;
    std::vector<std::string> footerLines;
    std::string cash;
    std::string total;
};
std::string EndReceipt(const BuildContext& ctx, const ReceiptEnd& v);

struct InvoiceEnd {
    std::string cashierCode;
    std::string discount;
    int skipFlags = 0;
    int sellerOption = 0;
    int buyerOption = 0;
    std::string sellerText;
    std::string buyerText;
    std::string payInText;
    std::vector<std::string> lines;
    std::string cash;
    std::string total;
    // The printer library's form: when given, a 16th parameter 1 and the number after the
    // seller.
    std::string systemNumber{};
};
std::string EndInvoice(const BuildContext& ctx, const InvoiceEnd& v);

struct Payments1 {
    std::string cashierCode, total;
    std::string voucherCurrency, chequeCurrency, cardCurrency, otherCurrency;
    bool macedonian = false;
    int footerCount = 0;  // -1: all the lines given
    bool shortSummary = false;
    int endType = 0, discountType = 0;
    std::string discount;
    std::vector<std::string> footerLines;
    bool changeFlag = false;
    std::string change;
    bool depositOutFlag = false;
    std::string depositOut;
    bool depositInFlag = false;
    std::string depositIn;
    bool voucherFlag = false;
    std::string voucherName, voucher;
    bool chequeFlag = false;
    std::string chequeName, cheque;
    bool cardFlag = false;
    std::string cardName, card;
    bool cashFlag = false;
    std::string cash;
};
std::string EndReceiptWithPayments1(const BuildContext& ctx, const Payments1& v);

struct Payments2 {
    std::string cashierPart1, cashierPart2, fixedText;
    bool shortSummary = false;
    int endType = 0;
    std::vector<std::string> footerLines;
    std::string depositText;
    bool depositFlag = false;
    int discountType = 0;
    std::string discount;
    std::vector<std::string> outQuantities, outNumbers, outAmounts;
    std::vector<std::string> inQuantities, inNumbers, inAmounts;
    bool changeFlag = false;
    std::string change;
    std::vector<std::string> paymentNames, paymentNumbers, paymentAmounts;
    bool cashFlag = false;
    std::string cash;
    std::string extraAmount;
    std::string total;
};
std::string EndReceiptWithPayments2(const BuildContext& ctx, const Payments2& v);

std::string EndPharmacyReceipt(const BuildContext& ctx, std::string_view cashierCode,
                               std::string_view amountB,
                               const std::vector<std::string>& footerLines,
                               std::optional<std::string> amountC, std::string_view amountA);

std::string DrawerCommand(int number, std::string_view text);  // send with options 2
std::string CashWithdrawal(const BuildContext& ctx, std::string_view amount);
std::string DepositReturnCommand(const BuildContext& ctx, std::string_view text);
std::string GoodsReturnCommand(const BuildContext& ctx, std::string_view amount);
std::vector<std::string> DescriptorReport();

struct Date {
    int year, month, day;
};
std::string DailyReport(const BuildContext& ctx, std::optional<Date> date);
std::string ErrorHandlingMode(int parameter);
// type 0 start, 1 one entry, 2 end, 4 check
std::string DatabaseTest(const BuildContext& ctx, int type, std::string_view name,
                         std::string_view rate);

// Status command for the variant asked for ("#s", "22#s", "23#s", "#u").
std::string StatusCommand(const BuildContext& ctx, bool longForm, bool variantU, bool variant23);

// "dd-mm-yyyy" of a day number counted from 1899-12-30.
std::string DayNumberToDmy(int dayNumber);

}  // namespace fp::cmd
