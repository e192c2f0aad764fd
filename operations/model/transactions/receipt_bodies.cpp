/*
 * Builds the command bodies of receipts and invoices: opening, sale and pharmacy lines, deposits,
 * payment forms, cancel, the two transaction ends, additional lines and invoice options. It also
 * decodes the single-line receipt's number. Each builder takes a BodyContext for text and amount
 * conversion and returns parameters, then the command code, then CR-ended texts and "/"-ended
 * amounts. Lists are cut with FirstLines or a local equivalent before their counts are written, so
 * each count sent matches the items that follow it.
 */
#include "operations/model/transactions/receipt_bodies.h"

#include <algorithm>

#include "core/command_names.h"
#include "core/text_utils.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// The caps: ten header or footer lines, three for the short layouts, 30 rows for each deposit grid
// and 32 payments in the end-3 body.
constexpr std::size_t kMaxLines = 10;
constexpr std::size_t kMaxShortLines = 3;
constexpr std::size_t kMaxEnd3Deposits = 30;
constexpr std::size_t kMaxEnd3Payments = 32;

std::string Num(std::size_t n) {
    return std::to_string(n);
}

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// Each text converted and ended by CR.
std::string TextLines(const BodyContext& ctx, const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += ctx.Text(line) + "\r";
    return out;
}

}  // namespace

// Keeps at most `limit` leading items. Twelve lines with a limit of 10 give the first ten, and a
// shorter list is kept whole.
std::vector<std::string> FirstLines(const std::vector<std::string>& lines, std::size_t limit) {
    return {lines.begin(), lines.begin() + static_cast<long>(std::min(lines.size(), limit))};
}

// ---- receipt open

std::string ReceiptOpenBody(const BodyContext& ctx, const ReceiptOpen& v) {
    // Only receipt types 1 and 3 send linesCount; every other type sends "0" as the count.
    const bool offline = v.receiptType == 1 || v.receiptType == 3;
    const std::string count = offline ? v.linesCount : "0";
    // A customer id type above 0 appends the converted customer id, with its CR, after the header
    // lines.
    const bool customer = v.customerIdType > 0;
    const std::string id = customer ? ctx.Text(v.customerId) + "\r" : std::string();
    const std::string pl = v.plInNip ? ";1" : ";0";
    switch (v.version) {
        case ReceiptOpenVersion::V123: {
            const auto lines = FirstLines(v.lines, kMaxLines);
            // Type 0 with two lines "a" and "b" gives "0;2", then the code, then "a\rb\r".
            return count + ";" + Num(lines.size()) + kReceiptBegin + TextLines(ctx, lines);
        }
        case ReceiptOpenVersion::V4: return count + kReceiptBegin;
        case ReceiptOpenVersion::Pharmacy: {
            const auto lines = FirstLines(v.lines, kMaxShortLines);
            std::string params = count + ";" + Num(lines.size());
            // The id type and the NIP flag are added only with a customer or with the flag on. Id
            // type 2 with plInNip gives ";2;1".
            if (customer || v.plInNip) params += ";" + std::to_string(v.customerIdType) + pl;
            return params + kPharmacyReceiptBegin + TextLines(ctx, lines) + id;
        }
        case ReceiptOpenVersion::Macedonian:
            // The Macedonian opening sends no lines. Its third parameter is 1 for receipt types 2
            // and above.
            return count + ";0;" + (v.receiptType >= 2 ? "1" : "0") + kReceiptBegin;
        case ReceiptOpenVersion::V5: {
            const auto lines = FirstLines(v.lines, kMaxLines);
            std::string params = count + ";" + Num(lines.size());
            // V5 differs from pharmacy by a 0 before the id type and by the ten-line cap.
            if (customer || v.plInNip) params += ";0;" + std::to_string(v.customerIdType) + pl;
            return params + kReceiptBegin + TextLines(ctx, lines) + id;
        }
    }
    // Reached only for a version value outside the enum.
    return {};
}

// ---- receipt lines

namespace {

cmd::LineLayout Layout(LinesVersion version) {
    switch (version) {
        case LinesVersion::V1: return cmd::LineLayout::V1;
        case LinesVersion::V234: return cmd::LineLayout::V234;
        case LinesVersion::V2004: return cmd::LineLayout::V2004;
        case LinesVersion::V2005: return cmd::LineLayout::V2005;
        case LinesVersion::Kosovo: return cmd::LineLayout::Kosovo;
        case LinesVersion::Macedonian: return cmd::LineLayout::Macedonian;
    }
    return cmd::LineLayout::V1;
}

}  // namespace

// The columns shown per version: V1 5, V234 6, Macedonian 10, and 9 for every other version.
int LineColumnCount(LinesVersion version) {
    switch (version) {
        case LinesVersion::V1: return 5;
        case LinesVersion::V234: return 6;
        case LinesVersion::Macedonian: return 10;
        default: return 9;
    }
}

std::string ReceiptLineBody(const BodyContext& ctx, LinesVersion version, int lineNumber,
                            const LineCells& c, bool ticket) {
    // Cells 0 to 8 are read for every version, so `c` must reach index 8.
    cmd::SaleLine line;
    line.row = lineNumber;
    line.name = c[0];
    line.quantity = c[1];
    line.rate = c[2];
    line.price = c[3];
    line.value = c[4];
    line.discount = c[5];
    line.ticket = ticket;
    // For Kosovo, cells 6 to 8 carry the index and two further names. For the other versions they
    // carry the discount number, the discount name and the description.
    if (version == LinesVersion::Kosovo) {
        line.index = c[6];
        line.name2 = c[7];
        line.name3 = c[8];
    } else {
        line.discountNumber = c[6];
        line.discountName = c[7];
        line.description = c[8];
    }
    return cmd::SaleLineBody(ctx, Layout(version), line);
}

std::string PharmacyLineBody(const BodyContext& ctx, bool extended, int lineNumber,
                             const PharmacyCells& c) {
    // The pharmacy cell order differs from its field order: the prescription is cell 5, and rate,
    // price and value are cells 2 to 4.
    return cmd::PharmacyLineBody(
        ctx, extended ? cmd::PharmacyLayout::Extended : cmd::PharmacyLayout::Plain,
        {.row = lineNumber,
         .name = c[0],
         .quantity = c[1],
         .prescription = c[5],
         .rate = c[2],
         .price = c[3],
         .value = c[4],
         .payment = c[6],
         .code = c[7],
         .description = c[8]});
}

// ---- deposits

std::string DepositBody(const BodyContext& ctx, bool taken, const std::string& amount,
                        const std::string& number, const std::string& quantity) {
    // A leading minus after trimming marks a storno and is removed before sending. " -2.50" goes
    // as a storno of "2.50". DepositKind gets `!taken` and the storno flag.
    std::string_view value = Trim(amount);
    const bool storno = value.starts_with('-');
    if (storno) value.remove_prefix(1);
    return cmd::Deposit(ctx, cmd::DepositKind(!taken, storno), value, number, quantity);
}

// ---- payment forms

std::string PaymentFormBody(const BodyContext& ctx, bool macedonian, bool cancel,
                            const PaymentFormRow& row) {
    // A kind of 0 or below gives an empty body. Kinds count from 1, and `k` is the index sent on
    // the wire.
    if (row.kind <= 0) return {};
    const int k = row.kind - 1;
    // The first parameter is 1 for a payment and 2 for its cancellation.
    const std::string o = cancel ? "2;" : "1;";
    // The extra currency text goes only in the Macedonian layout, and only when the currency is
    // set.
    const std::string currency =
        macedonian && !row.currency.empty() ? ctx.Text(row.currency) + "\r" : std::string();
    constexpr int kCash = 0;
    constexpr int kCurrency = 7;
    // Kind 1, cash, sends no name: the amount, "/", and a bare CR, then any currency text.
    if (k == kCash) return o + "0" + kPaymentForm + ctx.Amount(row.amount) + "/\r" + currency;
    if (k == kCurrency) {
        // Kind 8 has its own parameters: the change flag, then 8 or 0 by the precision flag. After
        // the amount it sends the currency name, the rate unconverted with a CR, and the currency
        // amount.
        return o + "7;0;0;" + (row.change ? "1;" : "0;") + (row.precision ? "8" : "0") +
               kPaymentForm + ctx.Amount(row.amount) + "/" + ctx.Text(row.currency) + "\r" +
               row.rate + "\r" + ctx.Amount(row.currencyAmount) + "/";
    }
    // Kind 3 with amount "10" and name "Karta" gives "1;2", then the code, the converted amount,
    // "/" and "Karta\r".
    return o + std::to_string(k) + kPaymentForm + ctx.Amount(row.amount) + "/" +
           ctx.Text(row.name) + "\r" + currency;
}

std::string AuthorizedPaymentBody(const BodyContext& ctx, const AuthorizedPayment& v) {
    // Cancel sends 2 in front and otherwise 0. The numeric fields go as decimal numbers, and the
    // rate goes unconverted between CRs.
    return std::string(v.cancel ? "2" : "0") + ";" + std::to_string(v.form) + ";0;0;" +
           std::to_string(v.valueType) + ";" + std::to_string(v.precision) + ";" +
           std::to_string(v.terminal) + kPaymentForm + ctx.Amount(v.amount) + "/" +
           ctx.Text(v.currencyName) + "\r" + v.rate + "\r" + ctx.Amount(v.currencyAmount) + "/" +
           ctx.Amount(v.cashback) + "/";
}

// ---- cancel

std::string ReceiptCancelBody(const BodyContext& ctx, const ReceiptCancel& v) {
    std::string body = "0";
    // An end type gives "0;<end type>". A system number alone gives "0;0", so that its ";1" flag
    // lands in the third place. For example, end type 2 with a system number gives "0;2;1".
    if (v.useEndType) {
        body += ";" + std::to_string(v.endType);
    } else if (v.useSystemNumber) {
        body += ";0";
    }
    body += v.useSystemNumber ? std::string(";1") + kTransactionEnd : kTransactionEnd;
    if (ctx.OptionalDataSet()) body += ctx.OptionalData();
    // The system number follows the till and cashier names when those are set.
    if (v.useSystemNumber) body += ctx.Text(v.systemNumber) + "\r";
    return body;
}

// ---- transaction end 1

namespace {

std::string BaseEnd(const BodyContext& ctx, const TransactionEnd1& v,
                    const std::vector<std::string>& lines) {
    // The discount text goes only when discounts are enabled; otherwise it is "0".
    std::string body = "1;" + (v.discountEnabled ? v.discount : std::string("0"));
    const std::string cashier = ctx.Text(v.cashierCode) + "\r";
    const std::string amounts = ctx.Amount(v.cash) + "/" + ctx.Amount(v.total) + "/";
    // With no footer lines and end type 0 the short form goes: no count, no end type and no lines
    // before the cashier code.
    if (lines.empty() && v.endType == 0) return body + kTransactionEnd + cashier + amounts;
    return body + ";" + Num(lines.size()) + ";" + std::to_string(v.endType) + kTransactionEnd +
           cashier + TextLines(ctx, lines) + amounts;
}

// Gives 0 when the first option is set, 1 when only the second is set, and 2 when neither is.
int InfoChoice(bool first, bool second) {
    return first ? 0 : second ? 1 : 2;
}

}  // namespace

std::string TransactionEnd1Body(const BodyContext& ctx, const TransactionEnd1& v) {
    // Pharmacy and invoice ends cap the footer at three lines; the other versions cap it at ten.
    const bool shortLimit = v.version == End1Version::Pharmacy || v.version == End1Version::Invoice;
    const auto lines = FirstLines(v.footerLines, shortLimit ? kMaxShortLines : kMaxLines);
    const std::string cashier = ctx.Text(v.cashierCode) + "\r";
    const std::string n = Num(lines.size());
    const std::string amounts = ctx.Amount(v.cash) + "/" + ctx.Amount(v.total) + "/";
    const std::string end = std::to_string(v.endType);
    const std::string type = std::to_string(v.discountType);
    switch (v.version) {
        case End1Version::Base: return BaseEnd(ctx, v, lines);
        case End1Version::V234:
            // V234 uses the base form when there is no discount type and option 0 is off.
            // Otherwise the discount parameter is a fixed 0 and the discount goes as an amount at
            // the end.
            if (v.discountType == 0 && !v.options[0]) return BaseEnd(ctx, v, lines);
            return "1;0;" + n + ";" + end + ";" + type + ";" + Flag(v.options[0]) +
                   kTransactionEnd + cashier + TextLines(ctx, lines) + amounts +
                   ctx.Amount(v.discount) + "/";
        case End1Version::Pharmacy: {
            // The pharmacy end without lines sends only "1" before the code; with lines it adds
            // "0" and the count.
            std::string body = lines.empty() ? std::string("1") + kTransactionEnd + cashier
                                             : "1;0;" + n + ";" + kTransactionEnd + cashier +
                                                   TextLines(ctx, lines);
            body += amounts;
            // The charge amount is appended only when given.
            if (!v.charge.empty()) body += ctx.Amount(v.charge) + "/";
            return body;
        }
        case End1Version::Macedonian: {
            // The Macedonian end uses the base form unless a discount type or a second cash amount
            // is set.
            if (v.discountType == 0 && v.cash2.empty()) return BaseEnd(ctx, v, lines);
            std::string body = "1;0;" + n + ";" + end + ";" + type + kTransactionEnd + cashier +
                               TextLines(ctx, lines) + amounts + ctx.Amount(v.discount) + "/";
            if (!v.cash2.empty()) body += ctx.Amount(v.cash2) + "/";
            return body;
        }
        case End1Version::Invoice: {
            // Option 4 adds 1 and option 5 adds 2, so both set give 3.
            const int flags = (v.options[4] ? 1 : 0) + (v.options[5] ? 2 : 0);
            // The invoice end sends the discount text as given, whether or not discounts are
            // enabled. The payIn flag is 1 when the payIn text is not empty, and the three texts
            // follow the footer lines.
            return "1;" + v.discount + ";" + n + ";0;0;0;" + Flag(!v.payIn.empty()) + ";" +
                   std::to_string(InfoChoice(v.options[0], v.options[1])) + ";" +
                   std::to_string(InfoChoice(v.options[2], v.options[3])) + ";0;0;0;0;0;" +
                   std::to_string(flags) + kTransactionEnd + cashier + TextLines(ctx, lines) +
                   ctx.Text(v.payIn) + "\r" + ctx.Text(v.buyer) + "\r" + ctx.Text(v.seller) + "\r" +
                   amounts;
        }
    }
    // Reached only for a version value outside the enum.
    return {};
}

// ---- transaction end 3

std::string TransactionEnd3Body(const BodyContext& ctx, const TransactionEnd3& v) {
    const auto lines = FirstLines(v.footerLines, kMaxLines);
    auto first = [](const auto& rows, std::size_t limit) {
        return std::vector(rows.begin(),
                           rows.begin() + static_cast<long>(std::min(rows.size(), limit)));
    };
    const auto taken = first(v.taken, kMaxEnd3Deposits);
    const auto returned = first(v.returned, kMaxEnd3Deposits);
    const auto payments = first(v.payments, kMaxEnd3Payments);

    // The counts come from the capped lists: 40 taken deposits send 30, together with only 30
    // numbers, quantities and amounts. The fourth flag is 1 when the trimmed displayed amount
    // starts with a minus. Each payment's kind follows the fixed flags, and the
    // discount-description flag comes last.
    std::string params = Num(lines.size()) + ";" + std::to_string(v.endType) + ";" +
                         Flag(v.shortEnd) + ";" + Flag(Trim(v.displayed).starts_with('-')) + ";" +
                         std::to_string(v.discountType) + ";" + Num(taken.size()) + ";" +
                         Num(returned.size()) + ";" + Flag(!v.systemNumber.empty()) + ";" +
                         Num(payments.size()) + ";" + Flag(v.useChange) + ";" + Flag(v.useCash);
    for (const auto& p : payments) params += ";" + std::to_string(p.kind);
    params += ";" + Flag(v.useDiscountDescription);

    // The system number text always goes, as a bare CR when empty; its flag in the parameters only
    // says whether it is set.
    std::string texts = ctx.Text(v.cashDesk) + "\r" + ctx.Text(v.cashier) + "\r" +
                        ctx.Text(v.systemNumber) + "\r" + TextLines(ctx, lines);
    for (const auto& p : payments) texts += ctx.Text(p.name) + "\r";
    // For each grid, all numbers come first and then all quantities, with the taken grid before
    // the returned one.
    for (const auto* deposits : {&taken, &returned}) {
        for (const auto& d : *deposits) texts += ctx.Text(d.number) + "\r";
        for (const auto& d : *deposits) texts += ctx.Text(d.quantity) + "\r";
    }
    if (v.useDiscountDescription) texts += ctx.Text(v.discountDescription) + "\r";

    // The amounts run total, displayed, discount, cash, each payment, change, then the deposit
    // amounts with taken before returned.
    std::string amounts = ctx.Amount(v.total) + "/" + ctx.Amount(v.displayed) + "/" +
                          ctx.Amount(v.discount) + "/" + ctx.Amount(v.cash) + "/";
    for (const auto& p : payments) amounts += ctx.Amount(p.amount) + "/";
    amounts += ctx.Amount(v.change) + "/";
    for (const auto* deposits : {&taken, &returned})
        for (const auto& d : *deposits) amounts += ctx.Amount(d.amount) + "/";
    return params + kPayments2 + texts + amounts;
}

// ---- additional lines

std::string AdditionalLineBody(const BodyContext& ctx, const AdditionalLine& v) {
    // The text, quantity and amount part shared by the two deposit types.
    const std::string deposit =
        ctx.Text(v.text) + "\r" + ctx.Text(v.quantity) + "\r" + ctx.Amount(v.amount) + "/";
    switch (v.type) {
        case AdditionalLineType::DepositTaken: return std::string("4") + kAdditionalLines + deposit;
        case AdditionalLineType::DepositReturned:
            return std::string("8") + kAdditionalLines + deposit;
        case AdditionalLineType::PaymentsSettled: return std::string("12") + kAdditionalLines;
        case AdditionalLineType::Footer:
            // The footer id goes into the parameters as given, without conversion.
            return "20;" + v.footerId + kAdditionalLines + ctx.Text(v.text) + "\r";
        case AdditionalLineType::InfoLines:
            // The info and euro lines are not capped; the count sent is the full list size.
            return "24;" + Num(v.lines.size()) + kAdditionalLines + TextLines(ctx, v.lines);
        case AdditionalLineType::Euro:
            return "99;" + Num(v.lines.size()) + kAdditionalLines + TextLines(ctx, v.lines);
        case AdditionalLineType::PrintEnd:
            return "28;" + std::to_string(v.endType) + kAdditionalLines;
    }
    return {};
}

// ---- invoice open

std::string InvoiceOpenBody(const BodyContext& ctx, const InvoiceOpen& v) {
    constexpr std::size_t kMaxAddressLines = 8;
    auto lines = FirstLines(v.addressLines, kMaxAddressLines);
    // With no address lines, three empty ones go, so the count sent is 3.
    if (lines.empty()) lines.assign(3, std::string());
    // Types 0 and 2 are offline. Types below 2 send kind 1 and the rest send kind 2.
    const bool offline = v.invoiceType == 0 || v.invoiceType == 2;
    const int kind = v.invoiceType < 2 ? 1 : 2;
    // The place for signs is sent inverted, and the copies go as text.
    const std::string params = Flag(offline) + ";" + Num(lines.size()) + ";" +
                               std::to_string(kind) + ";" + std::to_string(v.description) + ";" +
                               Flag(v.margin) + ";" + std::to_string(v.formType) + ";" + v.copies +
                               ";0;0;" + Flag(!v.placeForSigns) + ";" + Flag(v.plInNip);
    // The payment date goes unconverted and only when in use; its CR goes either way.
    return params + kReceiptBegin + ctx.Text(v.number) + "\r" + TextLines(ctx, lines) +
           ctx.Text(v.nip) + "\r" + (v.usePaymentDate ? v.paymentDate : std::string()) + "\r" +
           TextLines(ctx, {v.paymentType, v.customer, v.seller, v.systemNumber, v.buyer});
}

// ---- invoice options

std::string InvoiceOptionsBody(const BodyContext& ctx, const InvoiceOptions& v) {
    // Packs `count` printing flags from `from` into an int, flag k as bit k. Flags 0 and 2 set
    // give 5. The three groups use indices 0 to 18.
    auto bits = [&v](int from, int count) {
        int set = 0;
        for (int k = 0; k < count; ++k)
            if (v.printing[static_cast<std::size_t>(from + k)]) set |= 1 << k;
        return std::to_string(set);
    };
    std::string params = v.copies + ";" + std::to_string(v.buyerOptions) + ";" +
                         std::to_string(v.sellerOptions) + ";" + Flag(!v.paid.empty()) + ";" +
                         v.saleDate + ";" + bits(0, 6) + ";" + bits(6, 8) + ";" +
                         std::to_string(v.identifierType) + ";" + bits(14, 5);
    // The 2017 layout adds the purchaser label parameter and two texts after the others.
    if (v.v2017) params += ";" + std::to_string(v.purchaserLabel);
    std::string body =
        params + kInvoiceOptions + (v.usePaymentDate ? v.paymentDate : std::string()) + "\r" +
        TextLines(ctx, {v.paymentForm, v.customer, v.seller, v.paid, v.systemNumber});
    if (v.v2017) body += TextLines(ctx, {v.additionalInfo, v.buyer});
    return body;
}

// ---- advance, transaction id, single-line receipt

std::string AdvanceBody(const BodyContext& ctx, int action, const std::string& name,
                        const std::string& rate, const std::string& amount,
                        const std::string& extraCharge) {
    return std::to_string(action) + kAdvancePayment + ctx.Text(name) + "\r" + ctx.Text(rate) +
           "\r" + ctx.Amount(amount) + "/" + ctx.Amount(extraCharge) + "/";
}

std::string TransactionIdBody(const BodyContext& ctx, bool add, const std::string& id) {
    // Adding sends no leading parameter. Removing sends "2" and a bare CR.
    return add ? kTransactionId + ctx.Text(id) + "\r" : std::string("2") + kTransactionId + "\r";
}

std::string SingleLineReceiptBody(const BodyContext& ctx, const SingleLineReceipt& v) {
    // The quantity passes through Amount and then Text, and the rate text is ended by "/" rather
    // than CR.
    return std::to_string(v.paymentType) + ">f" + ctx.Text(v.name) + "\r" +
           ctx.Text(ctx.Amount(v.quantity)) + "\r" + ctx.Text(v.ptu) + "/" + ctx.Amount(v.price) +
           "/" + ctx.Amount(v.amount) + "/" + ctx.Amount(v.paymentAmount) + "/" +
           ctx.Text(v.paymentDescription) + "\r";
}

// Returns nothing when the reply lacks ">F"; otherwise it returns the field read up to "/".
std::optional<std::string> SingleLineReceiptNumber(std::string_view reply) {
    FieldReader fields(reply);
    if (!fields.Skip(">F")) return std::nullopt;
    return fields.Next("/");
}

}  // namespace fp::ops
