#pragma once

#include <string>

#include "printerlib/currency.h"
#include "printerlib/date_time.h"
#include "printerlib/receipt_params.h"
#include "printerlib/variant_list.h"

namespace fplib {

// CreateInvoiceOpenParameters: what InvoiceOpen starts an invoice with.
struct InvoiceOpenParameters {
    std::string number;
    // The library's print options; the printer's invoice start has no field for them.
    int optionFlags = 0;
    int description = 0;  // 0 none, 1 "original", 2 and more "original and copy"
    int copies = 1;       // additional copies
    bool signatures = false;
    bool margin = false;
    int formType = 0;  // 0..3: long slip, short slip, roll, short roll
    std::string paymentForm;
    std::string buyerNIP;
    std::string buyerName;
    VariantList buyerLines;
    std::string issuer;
    std::string receiver;
    DateTime paymentDate;  // none when not set
    std::string paymentText;
    std::string systemNumber;
};

// CreateInvoiceItem: a line of the invoice.
struct InvoiceItem {
    std::string name;
    std::string description;
    double quantity = 0;
    std::string unit;
    std::string taxRate;
    Currency price = 0;
    Currency value = 0;
    int discountType = 0;
    double discountValue = 0;
    int discountNameType = 0;
    std::string discountName;
};

// CreateInvoiceCloseParameters: what InvoiceClose ends it with.
struct InvoiceCloseParameters {
    Currency total = 0;
    std::string cashier;
    Currency paid = 0;
    VariantList footerLines;  // at most three
};

// CreateInvoiceSummary: the receipt summary of an invoice.
using InvoiceSummary = ReceiptSummary;

// The last document as the printer reports it.
struct DocumentInfo {
    int number = 0;
    bool zeroTotals = false;
    int invoicesCount = -1;  // since the daily report; -1 when the printer does not say
};

// Functionality values of GetInvoicesFunctionality.
namespace invoices_functionality {
inline constexpr int None = 0;
inline constexpr int Simple = 1;
inline constexpr int Extended = 2;
}  // namespace invoices_functionality

}  // namespace fplib
