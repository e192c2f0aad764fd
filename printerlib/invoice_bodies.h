#pragma once

#include <string>
#include <vector>

#include "printerlib/invoice_params.h"

// Command bodies of the invoice operations. Texts come in UTF-8.
namespace fplib::bodies {

// "$h" of the invoice form: the buyer's name and address lines as the buyer lines.
std::string InvoiceBegin(const InvoiceOpenParameters& p);
inline constexpr std::size_t kMaxInvoiceEndLines = 3;

// The invoice's "$e": at most three lines; throws LibraryError for more. A system number
// goes in a field of its own.
std::string InvoiceEnd(const std::string& cashier, const std::vector<std::string>& lines,
                       const std::string& paidText, Currency paid, Currency total,
                       const std::string& systemNumber = {});
// "50#s": the last document's number, whether the totals are zero and the invoices since
// the daily report.
std::string LastDocumentQuery();

}  // namespace fplib::bodies
