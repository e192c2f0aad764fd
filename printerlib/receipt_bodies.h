#pragma once

#include <string>
#include <vector>

#include "printerlib/receipt_params.h"

// Command bodies of the receipt operations. Texts come in UTF-8 and leave in the printer's
// character set (Mazovia); amounts are written with two decimals and ".".
namespace fplib::bodies {

std::string OpenReceipt();

// A sale line; discount type 0 percentage, 1 amount, a negative value a surcharge, 0 none.
std::string ItemLine(int row, const std::string& name, const std::string& taxRate, Currency price,
                     double quantity, const std::string& unit, Currency value, int discountType,
                     double discountValue);
// A sale line that also carries a discount name (its number, and the text printed with
// number 16) and a goods description printed under the line.
std::string NamedItemLine(int row, const std::string& name, const std::string& taxRate,
                          Currency price, double quantity, const std::string& unit, Currency value,
                          int discountType, double discountValue, int discountNameType,
                          const std::string& discountName, const std::string& description);

// type 0 taken, 1 returned; a negative value cancels.
std::string DepositLine(int type, const std::string& number, Currency price, double quantity,
                        Currency value);

std::string CloseReceipt(const std::string& cashierCode, const std::vector<std::string>& footer,
                         Currency total, Currency paid, double discount, int discountType);
// Throws LibraryError for a summary without its total or with an amount type the printer
// has no payment form for.
std::string CloseReceiptEx2(const ReceiptSummary& summary, const std::string& cashDesk,
                            const std::string& cashier, const std::vector<std::string>& footer);

std::string FinalizeReceipt(int mode);
std::string FooterTextItem(int id, const std::string& text);
// Throws LibraryError for an amount type without a payment form.
std::string Payment(int type, const std::string& name, Currency value);
std::string AbortReceipt();
std::string TransactionId(const std::string& id);
std::string Advance(const AdvanceData& advance, int operation);
// Whether the article may be sold at that rate; answered by "$G".
std::string SaleAllowedQuery(const std::string& name, const std::string& taxRate);
// type 0 start, 1 one article, 2 end
std::string DatabaseCheck(int type, const std::string& name, const std::string& taxRate);

// "{kind};{nameType}$Y" subtotal "/" value "/" [name CR]: a discount (positive value) or
// mark-up of the subtotal; with a rate ("A".."G") "{rate};{kind};{nameType}$L" of its sale.
std::string SubtotalDiscount(const std::string& taxRate, Currency subtotal, int type, double value,
                             int nameType, const std::string& name);
// The currency payment form: the euro kept at the rate, in the local currency.
std::string EuroPayment(double rate, Currency euroCash, Currency euroChange);
// "100;{1..3}$z" NIP, REGON or PESEL CR; "101$z" a purchase id CR (type 0..3).
std::string CustomerIdentifier(int type, const std::string& identifier);

// The lines of a multi-line section text (CR LF, CR or LF between them).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace fplib::bodies
