/*
 * Runs a receipt from opening to closing and reads back the last receipt. OpenReceipt resets the
 * per-receipt state: the row counter, the invoice flag and the stored discount. Each sale line is
 * numbered with receiptRow_, which advances after the line is sent. SetReceiptDiscount only stores
 * a discount, which the closing methods apply when their own discount is zero. Closing, finalizing
 * and aborting go through EndDocument with the matching DocumentEnd. The last-receipt readers
 * query record after record until the reply stops splitting.
 */
#include "core/command_names.h"
#include "core/framing.h"
#include "core/last_receipt_reads.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/receipt_bodies.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// A last receipt has far fewer records; a printer that never sends the end is cut off here.
constexpr int kMaxReceiptRecords = 1000;
// Used by CloseReceipt when the first cashier section is empty.
constexpr const char* kDefaultCashierCode = "00A";

}  // namespace

bool TAXOFiscalPrinter::OpenReceipt() {
    return Call([&] {
        // The state is reset only after Command returns, so a failed opening keeps the previous
        // row, flag and discount.
        Command(bodies::OpenReceipt());
        receiptRow_ = 1;
        invoiceOpened_ = false;
        receiptDiscount_.reset();
    });
}

bool TAXOFiscalPrinter::ReceiptItem(const std::string& name, const std::string& taxRate,
                                    Currency price, double quantity, const std::string& unit,
                                    Currency value) {
    // A percentage discount of 0 stands for no discount.
    return ReceiptItemEx(name, taxRate, price, quantity, unit, value, discount_type::Percentage, 0);
}

bool TAXOFiscalPrinter::ReceiptItemEx(const std::string& name, const std::string& taxRate,
                                      Currency price, double quantity, const std::string& unit,
                                      Currency value, int discountType, double discountValue) {
    return Call([&] {
        Command(bodies::ItemLine(receiptRow_, name, taxRate, price, quantity, unit, value,
                                 discountType, discountValue));
        // The row advances only when the line was sent, so a failed line's number is reused by the
        // next one.
        ++receiptRow_;
    });
}

bool TAXOFiscalPrinter::ReceiptItemEx2(const std::string& name, const std::string& taxRate,
                                       Currency price, double quantity, const std::string& unit,
                                       Currency value, int discountType, double discountValue,
                                       int discountNameType, const std::string& discountName) {
    return Call([&] {
        // The empty last argument means no description line.
        Command(bodies::NamedItemLine(receiptRow_, name, taxRate, price, quantity, unit, value,
                                      discountType, discountValue, discountNameType, discountName,
                                      {}));
        ++receiptRow_;
    });
}

bool TAXOFiscalPrinter::PrintReceiptItem(const fplib::ReceiptItem& item) {
    return Call([&] {
        // The printer's sale line has no field of its own for an article code: the code is
        // printed under the line, before the description.
        std::string description = item.description;
        if (!item.code.empty())
            description = description.empty() ? item.code : item.code + " " + description;
        // The plain line is used only when there is nothing to print under it and the discount has
        // no name type. Everything else needs the named form.
        if (description.empty() && item.discountNameType == 0) {
            Command(bodies::ItemLine(receiptRow_, item.name, item.taxRate, item.price,
                                     item.quantity, item.unit, item.value, item.discountType,
                                     item.discountValue));
        } else {
            Command(bodies::NamedItemLine(receiptRow_, item.name, item.taxRate, item.price,
                                          item.quantity, item.unit, item.value, item.discountType,
                                          item.discountValue, item.discountNameType,
                                          item.discountName, description));
        }
        ++receiptRow_;
    });
}

// Deposit lines do not use or advance receiptRow_.
bool TAXOFiscalPrinter::DepositItem(int type, const std::string& number, Currency price,
                                    double quantity, Currency value) {
    return Call([&] {
        if (type != 0 && type != 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown deposit type " + std::to_string(type));
        Command(bodies::DepositLine(type, number, price, quantity, value));
    });
}

bool TAXOFiscalPrinter::PaymentItem(int type, const std::string& name, Currency value) {
    return Call([&] { Command(bodies::Payment(type, name, value)); });
}

bool TAXOFiscalPrinter::PaymentItemEx(const Amount& amount) {
    return PaymentItem(amount.type, amount.name, amount.value);
}

bool TAXOFiscalPrinter::SetReceiptDiscount(int type, double value, const std::string& name) {
    (void)name;  // the closing prints its own word for the discount
    // Nothing is sent here. Type -1 drops the stored discount, and the value is not checked until
    // the closing uses it.
    return Call([&] {
        if (type == -1) {
            receiptDiscount_.reset();
            return;
        }
        if (type != discount_type::Percentage && type != discount_type::Amount)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown discount type " + std::to_string(type));
        receiptDiscount_ = ReceiptDiscount{type, value};
    });
}

bool TAXOFiscalPrinter::SetSubtotalDiscount(Currency subtotal, int type, double value, int nameType,
                                            const std::string& name) {
    return Call(
        [&] { Command(bodies::SubtotalDiscount({}, subtotal, type, value, nameType, name)); });
}

bool TAXOFiscalPrinter::SetTaxRateDiscount(const std::string& taxRate, Currency sale, int type,
                                           double value, int nameType, const std::string& name) {
    return Call([&] {
        // An empty rate would produce the same body as SetSubtotalDiscount, so it is refused.
        if (taxRate.empty())
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no tax rate");
        Command(bodies::SubtotalDiscount(taxRate, sale, type, value, nameType, name));
    });
}

bool TAXOFiscalPrinter::PaymentCashEUR(double rate, Currency euroTotal, Currency euroCash,
                                       Currency euroChange, Currency rest) {
    return Call([&] {
        // The euro total and the rest are only checked; the body carries the rate, cash and
        // change.
        if (euroTotal <= 0 || rest < 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: the euro total or the rest");
        Command(bodies::EuroPayment(rate, euroCash, euroChange));
    });
}

bool TAXOFiscalPrinter::PrintCustomerIdentifier(int type, const std::string& identifier) {
    return Call([&] { Command(bodies::CustomerIdentifier(type, identifier)); });
}

bool TAXOFiscalPrinter::CloseReceipt(Currency total, Currency paid, double discount,
                                     int discountType) {
    // The stored discount is used only when the call passes 0, so an explicit discount wins. The
    // stored value is not cleared here; OpenReceipt clears it.
    if (discount == 0 && receiptDiscount_) {
        discount = receiptDiscount_->value;
        discountType = receiptDiscount_->type;
    }
    return Call([&] {
        // The footer is section 0 split into lines.
        const std::string code =
            CashierTxtSections[0].empty() ? kDefaultCashierCode : CashierTxtSections[0];
        EndDocument(bodies::CloseReceipt(code, bodies::SplitLines(FooterTxtSections[0]), total,
                                         paid, discount, discountType),
                    "receipt", DocumentEnd::Booked);
    });
}

bool TAXOFiscalPrinter::CloseReceiptEx2(const ReceiptSummary& given) {
    // The summary is copied so that merging the stored discount leaves the caller's value
    // untouched.
    ReceiptSummary summary = given;
    if (summary.discountValue == 0 && receiptDiscount_) {
        summary.discountValue = receiptDiscount_->value;
        summary.discountType = receiptDiscount_->type;
    }
    return Call([&] {
        // Cashier section 1 falls back to section 0 when empty. Section 2 is passed as is.
        const std::string& cashier =
            CashierTxtSections[1].empty() ? CashierTxtSections[0] : CashierTxtSections[1];
        EndDocument(bodies::CloseReceiptEx2(summary, CashierTxtSections[2], cashier,
                                            bodies::SplitLines(FooterTxtSections[0])),
                    "receipt",
                    summary.closingMode == closing_mode::KeepOpen ? DocumentEnd::KeptOpen
                                                                  : DocumentEnd::Booked);
    });
}

bool TAXOFiscalPrinter::FooterTextItem(int id, const std::string& text) {
    return Call([&] {
        // While an invoice end is pending, the text is kept for it instead of being sent, and id
        // is ignored. The result of FieldText is not kept; the raw text is what is added.
        if (pendingInvoiceEnd_) {
            // The invoice's end carries its lines.
            FieldText(text);
            AddEndLines({text}, pendingInvoiceEnd_->lines);
            return;
        }
        Command(bodies::FooterTextItem(id, text));
    });
}

bool TAXOFiscalPrinter::FinalizeReceipt(int mode) {
    return Call(
        [&] { EndDocument(bodies::FinalizeReceipt(mode), "receipt", DocumentEnd::Booked); });
}

bool TAXOFiscalPrinter::AbortReceipt() {
    return Call([&] { EndDocument(bodies::AbortReceipt(), "receipt", DocumentEnd::Cancelled); });
}

bool TAXOFiscalPrinter::WriteEReceiptTransactionID(int type, const std::string& id) {
    // Only adding an identifier has a command; its removal takes none.
    if (type != 0) {
        ClearLastError();
        return NotSupported();
    }
    return Call([&] { Command(bodies::TransactionId(id)); });
}

bool TAXOFiscalPrinter::ReadEReceiptStatus(EReceiptStatus& status) {
    return Call([&] { status = ParseEReceiptStatus(Query(kEReceiptState, kFramedChecked)); });
}

bool TAXOFiscalPrinter::Advance(const AdvanceData& advance, int operation) {
    return Call([&] {
        // Operations 0 to 3 are accepted; what each one does is decided by bodies::Advance.
        if (operation < 0 || operation > 3)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: unknown advance operation " +
                                                        std::to_string(operation));
        Command(bodies::Advance(advance, operation));
    });
}

bool TAXOFiscalPrinter::ReadLastReceipt(LastReceipt& receipt) {
    // Same as ReadLastReceiptSummary.
    return ReadLastReceiptSummary(receipt);
}

bool TAXOFiscalPrinter::ReadLastReceiptSummary(LastReceipt& receipt) {
    return Call([&] {
        const std::string reply = Query(fp::LastReceiptRequest(0, 0), kFramedChecked);
        const auto split = SplitLastReceiptReply(reply);
        // The summary is record 0 of kind 0. A reply that does not split, or that splits with a
        // number other than 0, is a bad reply.
        if (!split || split->first != 0)
            throw LibraryError(kErrBadReply, "The printer sent no summary of the last receipt");
        ParseLastReceiptSummary(split->second, receipt);
    });
}

// Asks for record 0, 1, 2 and so on of the given kind until a reply does not split, which ends the
// list normally. The list is cleared first. If the limit is reached, the list keeps the records
// read so far and the method throws.
void TAXOFiscalPrinter::ReadRecords(int kind, ReceiptRecordList& list) {
    list.Clear();
    for (int i = 0; i < kMaxReceiptRecords; ++i) {
        const auto split =
            SplitLastReceiptReply(Query(fp::LastReceiptRequest(kind, i), kFramedChecked));
        if (!split) return;
        list.records.push_back(ParseFields(split->second, LastReceiptFields(kind)));
    }
    throw LibraryError(kErrBadReply, "The printer did not end the list of the last receipt");
}

bool TAXOFiscalPrinter::ReadLastReceiptItems(ReceiptRecordList& items) {
    // Kind 1 is items, 2 is deposits and 3 is payment forms, as these three callers use them.
    return Call([&] { ReadRecords(1, items); });
}

bool TAXOFiscalPrinter::ReadLastReceiptDeposits(ReceiptRecordList& deposits) {
    return Call([&] { ReadRecords(2, deposits); });
}

bool TAXOFiscalPrinter::ReadLastReceiptPaymentForms(ReceiptRecordList& paymentForms) {
    return Call([&] { ReadRecords(3, paymentForms); });
}

bool TAXOFiscalPrinter::CheckSalePossibility(const std::string& name, const std::string& taxRate,
                                             bool& canBeSold) {
    return Call([&] {
        canBeSold =
            ParseSaleAllowed(Query(bodies::SaleAllowedQuery(name, taxRate), kFramedChecked));
    });
}

bool TAXOFiscalPrinter::DatabaseCheckBegin(int mode) {
    return Call([&] {
        // Only mode 0 is accepted.
        if (mode != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown check mode " + std::to_string(mode));
        // The three database-check methods send steps 0, 1 and 2 of the same body. The name and
        // rate are empty for steps 0 and 2.
        Command(bodies::DatabaseCheck(0, {}, {}));
    });
}

bool TAXOFiscalPrinter::DatabaseCheckItem(const std::string& name, const std::string& taxRate) {
    return Call([&] { Command(bodies::DatabaseCheck(1, name, taxRate)); });
}

bool TAXOFiscalPrinter::DatabaseCheckFinish() {
    return Call([&] { Command(bodies::DatabaseCheck(2, {}, {})); });
}

}  // namespace fplib
