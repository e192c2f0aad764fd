#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

// Bodies of the receipt and transaction commands, from the values of their frames' controls.
// Texts arrive in Windows-1250; the context converts them and the amounts.
namespace fp::ops {

// The first `limit` lines of a memo.
std::vector<std::string> FirstLines(const std::vector<std::string>& lines, std::size_t limit);

// ---- receipt open
enum class ReceiptOpenVersion { V123, V4, Pharmacy, Macedonian, V5 };
struct ReceiptOpen {
    ReceiptOpenVersion version = ReceiptOpenVersion::V5;
    int receiptType = 0;  // ON-LINE, OFF-LINE, ON-LINE return, OFF-LINE return
    std::string linesCount = "1";
    std::vector<std::string> lines;
    int customerIdType = 0;  // none, NIP, REGON, PESEL
    std::string customerId;
    bool plInNip = false;
};
std::string ReceiptOpenBody(const BodyContext& ctx, const ReceiptOpen& v);

// ---- receipt lines
enum class LinesVersion { V1, V234, V2004, V2005, Kosovo, Macedonian };
inline constexpr int kLineColumns = 10;
using LineCells = std::array<std::string, kLineColumns>;
// The grid's columns in this version.
int LineColumnCount(LinesVersion version);
// `lineNumber` is the line's own number, sent unless the quantity makes it a storno.
std::string ReceiptLineBody(const BodyContext& ctx, LinesVersion version, int lineNumber,
                            const LineCells& cells, bool ticket);

// Pharmacy lines: name, quantity, PTU, price, gross, prescription, fee, code, description.
inline constexpr int kPharmacyColumns = 9;
using PharmacyCells = std::array<std::string, kPharmacyColumns>;
// `extended`: "^a" with the code and the description after the prescription.
std::string PharmacyLineBody(const BodyContext& ctx, bool extended, int lineNumber,
                             const PharmacyCells& cells);

// ---- deposits: "Pobrana" when `taken`, the amount's sign choosing the storno.
std::string DepositBody(const BodyContext& ctx, bool taken, const std::string& amount,
                        const std::string& number, const std::string& quantity);

// ---- payment forms
struct PaymentFormRow {
    int kind = 0;  // position in the kind list: 1 cash, 2 card, ..., 8 currency, 11 voucher
    std::string amount, name, currency, currencyAmount, rate;
    bool change = false;
    bool precision = false;
};
// Nothing for a row without a kind.
std::string PaymentFormBody(const BodyContext& ctx, bool macedonian, bool cancel,
                            const PaymentFormRow& row);
struct AuthorizedPayment {
    bool cancel = false;
    int form = 0, valueType = 0, precision = 4, terminal = 0;
    std::string amount, currencyName, rate, currencyAmount, cashback;
};
std::string AuthorizedPaymentBody(const BodyContext& ctx, const AuthorizedPayment& v);

// ---- cancel
struct ReceiptCancel {
    bool useEndType = false;
    int endType = 0;
    bool useSystemNumber = false;
    std::string systemNumber;
};
std::string ReceiptCancelBody(const BodyContext& ctx, const ReceiptCancel& v);

// ---- transaction end 1
enum class End1Version { Base, V234, Pharmacy, Macedonian, Invoice };
struct TransactionEnd1 {
    End1Version version = End1Version::Base;
    std::string cashierCode = "00A";
    int discountType = 0;
    bool discountEnabled = true;
    std::string discount, total, cash, cash2, charge;
    std::vector<std::string> footerLines;  // the lines sent, when sending them is ticked
    std::array<bool, 7> options{};
    int endType = 0;
    std::string payIn, buyer, seller;
};
std::string TransactionEnd1Body(const BodyContext& ctx, const TransactionEnd1& v);

// ---- transaction end 3
struct End3Deposit {
    std::string amount, number, quantity;
};
struct End3Payment {
    int kind = 0;  // position in the kind list (1 card ... 10 voucher)
    std::string amount, name;
};
struct TransactionEnd3 {
    std::string cashDesk, cashier, total, displayed;
    bool useCash = false;
    std::string cash;
    bool useChange = false;
    std::string change;
    int discountType = 0;
    std::string discount;
    bool useDiscountDescription = false;
    std::string discountDescription;
    std::string systemNumber;
    int endType = 0;
    bool shortEnd = false;
    std::vector<std::string> footerLines;
    std::vector<End3Payment> payments;  // rows with a non-blank amount
    std::vector<End3Deposit> taken, returned;
};
std::string TransactionEnd3Body(const BodyContext& ctx, const TransactionEnd3& v);

// ---- additional lines
enum class AdditionalLineType {
    DepositTaken,
    DepositReturned,
    PaymentsSettled,
    Footer,
    InfoLines,
    Euro,
    PrintEnd
};
struct AdditionalLine {
    AdditionalLineType type = AdditionalLineType::DepositTaken;
    std::string footerId, text, quantity, amount;
    std::vector<std::string> lines;  // the info lines or the grid's non-empty first cells
    int endType = 0;
};
std::string AdditionalLineBody(const BodyContext& ctx, const AdditionalLine& v);

// ---- invoice open
struct InvoiceOpen {
    int invoiceType = 0;  // VAT offline, VAT online, pharmacy offline, pharmacy online
    std::string number;
    std::vector<std::string> addressLines;
    bool margin = false;
    bool placeForSigns = false;
    std::string copies = "1";
    std::string buyer, nip, paymentType, customer, seller, systemNumber;
    int description = 0;
    int formType = 0;
    bool plInNip = false;
    bool usePaymentDate = false;
    std::string paymentDate;  // "dd-mm-yyyy"
};
std::string InvoiceOpenBody(const BodyContext& ctx, const InvoiceOpen& v);

// ---- invoice options
inline constexpr int kInvoicePrintOptions = 19;
struct InvoiceOptions {
    bool v2017 = true;
    std::string copies = "1";
    int buyerOptions = 0, sellerOptions = 0, identifierType = 0, purchaserLabel = 0;
    std::string saleDate;  // "YY;MM;DD"
    bool usePaymentDate = false;
    std::string paymentDate;  // "YYYY-MM-DD"
    std::string paymentForm, customer, seller, paid, systemNumber, additionalInfo, buyer;
    std::array<bool, kInvoicePrintOptions> printing{};
};
std::string InvoiceOptionsBody(const BodyContext& ctx, const InvoiceOptions& v);

// ---- advance, transaction id, single-line receipt
std::string AdvanceBody(const BodyContext& ctx, int action, const std::string& name,
                        const std::string& rate, const std::string& amount,
                        const std::string& extraCharge);
std::string TransactionIdBody(const BodyContext& ctx, bool add, const std::string& id);
struct SingleLineReceipt {
    int paymentType = 0;
    std::string name, ptu, quantity, price, amount, paymentAmount, paymentDescription;
};
std::string SingleLineReceiptBody(const BodyContext& ctx, const SingleLineReceipt& v);
// The receipt number after ">F" up to "/"; nothing when the reply has no ">F".
std::optional<std::string> SingleLineReceiptNumber(std::string_view reply);

}  // namespace fp::ops
