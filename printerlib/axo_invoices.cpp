#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/invoice_bodies.h"
#include "printerlib/receipt_bodies.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

namespace {

std::vector<std::string> Texts(const VariantList& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.Count(); ++i) texts.push_back(VariantText(list.Item(i)));
    return texts;
}

}  // namespace

DocumentInfo TAXOFiscalPrinter::ReadLastDocument() {
    return ParseLastDocument(Query(bodies::LastDocumentQuery(), kFramedChecked));
}

bool TAXOFiscalPrinter::InvoiceOpen(const InvoiceOpenParameters& parameters) {
    return Call([&] {
        Command(bodies::InvoiceBegin(parameters));
        receiptRow_ = 1;
        invoiceOpened_ = true;
        pendingInvoiceEnd_.reset();
        invoicePaymentText_ = parameters.paymentText;
    });
}

bool TAXOFiscalPrinter::InvoicePrintItem(const InvoiceItem& item) {
    return Call([&] {
        Command(bodies::NamedItemLine(receiptRow_, item.name, item.taxRate, item.price,
                                      item.quantity, item.unit, item.value, item.discountType,
                                      item.discountValue, item.discountNameType, item.discountName,
                                      item.description));
        ++receiptRow_;
    });
}

bool TAXOFiscalPrinter::InvoiceClose(const InvoiceCloseParameters& parameters) {
    return Call([&] {
        // The close parameters' own lines stand in for the standing footer.
        std::vector<std::string> lines, left;
        AddEndLines(parameters.footerLines.Count() != 0 ? Texts(parameters.footerLines)
                                                        : bodies::SplitLines(FooterTxtSections[0]),
                    lines, left);
        Command(bodies::InvoiceEnd(parameters.cashier, lines, invoicePaymentText_, parameters.paid,
                                   parameters.total));
        ThrowLeftOut(left);
    });
}

bool TAXOFiscalPrinter::InvoiceCloseEx(const InvoiceSummary& summary) {
    return Call([&] {
        PendingInvoiceEnd end;
        const Amount* total = summary.amounts.Find(amount_type::ReceiptTotal);
        if (!total)
            throw LibraryError(
                kErrInvalidArgument,
                "Invalid argument: the summary has no invoice total (amount type 7)");
        end.total = total->value;
        std::vector<std::string> forms;
        for (const Amount& amount : summary.amounts.Items()) {
            if (amount.type == amount_type::Cash)
                end.paid += amount.value;
            else if (amount.type != amount_type::ReceiptTotal)
                forms.push_back(bodies::Payment(amount.type, amount.name, amount.value));
        }
        end.cashier = CashierTxtSections[0];
        end.paidText = invoicePaymentText_;
        // The end's few lines carry the closing text (the system number) first, then the
        // standing footer; what finds no room is named in the result, not dropped.
        std::vector<std::string> left;
        if (!summary.closingText.empty()) AddEndLines({summary.closingText}, end.lines, left);
        AddEndLines(bodies::SplitLines(FooterTxtSections[0]), end.lines, left);
        // The end itself takes the cash only: every other form is reported before it.
        for (const std::string& form : forms) Command(form);
        if (summary.closingMode == closing_mode::KeepOpen) {
            pendingInvoiceEnd_ = std::move(end);
        } else {
            Command(bodies::InvoiceEnd(end.cashier, end.lines, end.paidText, end.paid, end.total));
        }
        ThrowLeftOut(left);
    });
}

void TAXOFiscalPrinter::AddEndLines(const std::vector<std::string>& lines,
                                    std::vector<std::string>& into,
                                    std::vector<std::string>& left) {
    for (const std::string& line : lines) {
        if (into.size() < bodies::kMaxInvoiceEndLines)
            into.push_back(line);
        else
            left.push_back(line);
    }
}

void TAXOFiscalPrinter::ThrowLeftOut(const std::vector<std::string>& left) {
    if (left.empty()) return;
    std::string names;
    for (const std::string& line : left) names += (names.empty() ? "\"" : ", \"") + line + "\"";
    throw LibraryError(kErrInvalidArgument,
                       "Invalid argument: an invoice ends with at most 3 additional lines; not "
                       "printed: " +
                           names);
}

bool TAXOFiscalPrinter::InvoiceFinalize(int mode) {
    return Call([&] {
        if (mode != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown finalize mode " + std::to_string(mode));
        if (!pendingInvoiceEnd_)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no invoice waits for its end (InvoiceCloseEx "
                               "with closing mode 3 comes first)");
        const PendingInvoiceEnd end = *pendingInvoiceEnd_;
        Command(bodies::InvoiceEnd(end.cashier, end.lines, end.paidText, end.paid, end.total));
        pendingInvoiceEnd_.reset();
    });
}

bool TAXOFiscalPrinter::InvoiceCancel() {
    return Call([&] {
        pendingInvoiceEnd_.reset();
        Command(bodies::AbortReceipt());
    });
}

bool TAXOFiscalPrinter::ReadInvoicesCount(int& count) {
    return Call([&] {
        const DocumentInfo info = ReadLastDocument();
        if (info.invoicesCount < 0)
            throw LibraryError(kErrBadReply, "The printer does not report its invoice count");
        count = info.invoicesCount;
    });
}

bool TAXOFiscalPrinter::ReadDocumentInfo(int& number, bool& zeroTotals) {
    return Call([&] {
        const DocumentInfo info = ReadLastDocument();
        number = info.number;
        zeroTotals = info.zeroTotals;
    });
}

bool TAXOFiscalPrinter::ReadDocumentInfoEx(int& number, bool& zeroTotals, int& invoicesCount) {
    return Call([&] {
        const DocumentInfo info = ReadLastDocument();
        if (info.invoicesCount < 0)
            throw LibraryError(kErrBadReply, "The printer does not report its invoice count");
        number = info.number;
        zeroTotals = info.zeroTotals;
        invoicesCount = info.invoicesCount;
    });
}

bool TAXOFiscalPrinter::ReadTransactionInfo(int type, int& state, AmountList& amounts) {
    return Call([&] {
        if (type != 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: unknown transaction type " +
                                                        std::to_string(type));
        const std::uint8_t byte = session_.StatusByte(fp::ctl::ENQ, TimeoutMs());
        EnqStatus enq;
        if (!DecodeEnq(byte, enq))
            throw LibraryError(kErrBadReply,
                               "The printer's reply could not be understood: status "
                               "byte " +
                                   std::to_string(byte));
        AmountList sales;
        ParseFiscalMemorySummary(Query("24#s", kFramed), sales);
        state = enq.transactionOpen ? 1 : 0;
        amounts = sales;
    });
}

bool TAXOFiscalPrinter::ReadInvoiceItemInfo(int item, int type, Currency& amount) {
    return Call([&] {
        if (item != 0 || type != 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: item " +
                                                        std::to_string(item) + ", type " +
                                                        std::to_string(type));
        amount = ParseCurrentDocumentValue(Query("&r", kFramed));
    });
}

bool TAXOFiscalPrinter::CanPrintInvoices() {
    int count = 0;
    return ReadInvoicesCount(count);
}

bool TAXOFiscalPrinter::GetInvoicesFunctionality(int& functionality) {
    // The printer's invoices take buyer lines and three end lines, without options of their
    // own: the simple kind, where it reports invoices at all.
    int count = 0;
    if (!ReadInvoicesCount(count)) {
        if (LastError() != kErrBadReply) return false;
        functionality = invoices_functionality::None;
        ClearLastError();
        return true;
    }
    functionality = invoices_functionality::Simple;
    return true;
}

bool TAXOFiscalPrinter::SelectTotalsToRead(int totals) {
    ClearLastError();
    if (totals != 0 && totals != 1)
        return Fail(LibraryError(kErrInvalidArgument,
                                 "Invalid argument: unknown totals " + std::to_string(totals)));
    totalsToRead_ = totals;
    return true;
}

}  // namespace fplib
