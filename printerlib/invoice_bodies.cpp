/*
 * Builds the invoice command bodies. Each function checks its limits first and throws LibraryError
 * with kErrInvalidArgument before anything is built, then converts the UTF-8 texts with Ansi and
 * hands the filled fp::cmd structure to the builder with Context().
 */
#include "printerlib/invoice_bodies.h"

#include <algorithm>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/cp1250.h"
#include "printerlib/body_context.h"
#include "printerlib/lib_error.h"
#include "printerlib/text_codec.h"

namespace fplib::bodies {

using namespace fp::names::code;

namespace {

constexpr std::size_t kMaxBuyerLines = 8;

}  // namespace

std::string InvoiceBegin(const InvoiceOpenParameters& p) {
    const fp::cmd::BuildContext ctx = Context();
    fp::cmd::InvoiceBegin v;
    // The buyer's name, when given, takes the first footer line and counts toward the limit: a
    // name plus eight buyer lines makes nine and throws.
    if (!p.buyerName.empty()) v.footerLines.push_back(Ansi(p.buyerName));
    for (std::size_t i = 0; i < p.buyerLines.Count(); ++i)
        v.footerLines.push_back(Ansi(VariantText(p.buyerLines.Item(i))));
    if (v.footerLines.size() > kMaxBuyerLines)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: an invoice takes at most 8 buyer lines");
    // This is checked after the line limit, so when both are wrong, too many lines is the error
    // that gets reported.
    if (p.formType < 0 || p.formType > 3 || p.copies < 0 || p.copies > 9)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: form type " +
                                                    std::to_string(p.formType) + ", copies " +
                                                    std::to_string(p.copies));
    v.footerCount = static_cast<int>(v.footerLines.size());
    // Out-of-range descriptions are clamped rather than refused: 5 becomes 2 and -1 becomes 0.
    v.description = std::clamp(p.description, 0, 2);
    v.margin = p.margin;
    v.formType = p.formType;
    v.copies = std::to_string(p.copies);
    v.sign = p.signatures;
    // In Windows-1250: the builder puts every text into the printer's code page itself.
    v.invoiceNumber = Ansi(p.number);
    v.nip = Ansi(p.buyerNIP);
    // An unset payment date goes to the printer as day 0.
    v.paidDate = p.paymentDate.IsSet() ? DayNumber(p.paymentDate) : 0;
    v.paymentType = Ansi(p.paymentForm);
    v.receiver = Ansi(p.receiver);
    v.issuer = Ansi(p.issuer);
    v.systemNumber = Ansi(p.systemNumber);
    return fp::cmd::BeginInvoice(ctx, v);
}

std::string InvoiceEnd(const std::string& cashier, const std::vector<std::string>& lines,
                       const std::string& paidText, Currency paid, Currency total,
                       const std::string& systemNumber) {
    if (lines.size() > kMaxInvoiceEndLines)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: an invoice ends with at most 3 additional lines");
    fp::cmd::InvoiceEnd v;
    v.cashierCode = Ansi(cashier);
    // The invoice end always carries a zero discount, whatever the caller passes.
    v.discount = "0";
    for (const std::string& line : lines) v.lines.push_back(Ansi(line));
    v.payInText = Ansi(paidText);
    v.cash = FormatCurrency(paid, 2);
    v.total = FormatCurrency(total, 2);
    v.systemNumber = Ansi(systemNumber);
    return fp::cmd::EndInvoice(Context(), v);
}

std::string LastDocumentQuery() {
    return std::string("50") + kStatus;
}

}  // namespace fplib::bodies
