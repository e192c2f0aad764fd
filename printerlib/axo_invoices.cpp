/*
 * Implements invoice printing and the last-document and transaction queries on TAXOFiscalPrinter,
 * and each public method returns the bool of Call, which runs its steps. An invoice goes
 * InvoiceOpen, then one InvoicePrintItem per row, then InvoiceClose, InvoiceCloseEx or
 * InvoiceCancel. InvoiceCloseEx in keep-open mode stores its end in pendingInvoiceEnd_ instead of
 * sending it, and InvoiceFinalize sends that stored end later. The invoice methods share
 * receiptRow_, which numbers the rows, and invoicePaymentText_, which is taken at open and printed
 * at the end. The readers build on ReadLastDocument, and a negative invoicesCount in its reply
 * means the printer does not report invoices.
 */
#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/invoice_bodies.h"
#include "printerlib/receipt_bodies.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Turns each variant into its text with VariantText, keeping the list order; an empty list gives
// an empty vector.
std::vector<std::string> Texts(const VariantList& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.Count(); ++i) texts.push_back(VariantText(list.Item(i)));
    return texts;
}

}  // namespace

// Sends the last-document query with checked framing and parses the reply, which the count, info
// and functionality readers below all rely on.
DocumentInfo TAXOFiscalPrinter::ReadLastDocument() {
    return ParseLastDocument(Query(bodies::LastDocumentQuery(), kFramedChecked));
}

bool TAXOFiscalPrinter::InvoiceOpen(const InvoiceOpenParameters& parameters) {
    return Call([&] {
        Command(bodies::InvoiceBegin(parameters));
        // These are set only after the begin command has returned, so a refused begin leaves the
        // earlier invoice's row counter and kept end as they were.
        receiptRow_ = 1;
        invoiceOpened_ = true;
        // Drops an end kept open by an earlier invoice, so InvoiceFinalize cannot send it for this
        // one.
        pendingInvoiceEnd_.reset();
        // Kept for the end, where InvoiceClose and InvoiceCloseEx both print it.
        invoicePaymentText_ = parameters.paymentText;
    });
}

bool TAXOFiscalPrinter::InvoicePrintItem(const InvoiceItem& item) {
    return Call([&] {
        Command(bodies::NamedItemLine(receiptRow_, item.name, item.taxRate, item.price,
                                      item.quantity, item.unit, item.value, item.discountType,
                                      item.discountValue, item.discountNameType, item.discountName,
                                      item.description));
        // The counter grows only when the line's command returns, so after a refused line the next
        // item takes the same row number.
        ++receiptRow_;
    });
}

bool TAXOFiscalPrinter::InvoiceClose(const InvoiceCloseParameters& parameters) {
    return Call([&] {
        // The close parameters' own lines stand in for the standing footer.
        std::vector<std::string> lines;
        // The line list starts empty, so the whole end-line room is free. Too many footer lines
        // make AddEndLines throw before the end is sent.
        AddEndLines(parameters.footerLines.Count() != 0 ? Texts(parameters.footerLines)
                                                        : bodies::SplitLines(FooterTxtSections[0]),
                    lines);
        EndDocument(bodies::InvoiceEnd(parameters.cashier, lines, invoicePaymentText_,
                                       parameters.paid, parameters.total),
                    "invoice", DocumentEnd::Booked);
    });
}

bool TAXOFiscalPrinter::InvoiceCloseEx(const InvoiceSummary& summary) {
    return Call([&] {
        // What the invoice's end has no place for stops the call before anything is sent.
        if (summary.closingMode != closing_mode::Normal &&
            summary.closingMode != closing_mode::KeepOpen)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: an invoice closes with mode 0 or 3, not " +
                                   std::to_string(summary.closingMode));
        if (summary.discountValue != 0 || summary.deposits.Count() != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: an invoice's end takes no discount or deposits");
        PendingInvoiceEnd end;
        // Find gives a null pointer when no amount has the invoice-total type, and a missing total
        // stops the call before anything is sent.
        const Amount* total = summary.amounts.Find(amount_type::ReceiptTotal);
        if (!total)
            throw LibraryError(
                kErrInvalidArgument,
                "Invalid argument: the summary has no invoice total (amount type 7)");
        end.total = total->value;
        std::vector<std::string> forms;
        // Cash amounts are added together and every other type except the total becomes one
        // payment-form command. For example, total 100, cash 30, cash 20 and one card amount of 50
        // give paid 50 and one form.
        for (const Amount& amount : summary.amounts.Items()) {
            if (amount.type == amount_type::Cash)
                end.paid += amount.value;
            else if (amount.type != amount_type::ReceiptTotal)
                forms.push_back(bodies::Payment(amount.type, amount.name, amount.value));
        }
        // The cashier comes from the first cashier text section, because the summary carries no
        // cashier.
        end.cashier = CashierTxtSections[0];
        end.paidText = invoicePaymentText_;
        // The closing text is the system number, printed in a field of its own; the end's
        // few lines are the standing footer's.
        end.systemNumber = summary.closingText;
        AddEndLines(bodies::SplitLines(FooterTxtSections[0]), end.lines);
        // The end is built before any payment form goes out, so if building it throws, nothing has
        // been sent yet.
        const std::string endBody = bodies::InvoiceEnd(end.cashier, end.lines, end.paidText,
                                                       end.paid, end.total, end.systemNumber);
        // The end itself takes the cash only: every other form is reported before it.
        for (std::size_t i = 0; i < forms.size(); ++i) {
            try {
                Command(forms[i]);
            } catch (const LibraryError& e) {
                // A refused form was not taken; one whose answer was lost may have been.
                const bool refused = e.Code() == kErrPrinter;
                // A refusal of the first form means nothing was taken, so the error passes through
                // unchanged.
                if (i == 0 && refused) throw;
                // For example, with 3 forms, a lost answer on the second gives "1 or 2 of its 3",
                // and a refusal on the second gives "1 of its 3".
                throw WithNote(e, "the invoice is still open on the printer with " +
                                      std::to_string(i) +
                                      (refused ? "" : " or " + std::to_string(i + 1)) + " of its " +
                                      std::to_string(forms.size()) + " payment forms taken");
            }
        }
        // In keep-open mode the end's fields are kept and the end is rebuilt by InvoiceFinalize.
        // The body built above is then used only to check that it can be built.
        if (summary.closingMode == closing_mode::KeepOpen) {
            pendingInvoiceEnd_ = std::move(end);
        } else {
            EndDocument(endBody, "invoice", DocumentEnd::Booked);
        }
    });
}

void TAXOFiscalPrinter::AddEndLines(const std::vector<std::string>& lines,
                                    std::vector<std::string>& into) {
    // The min keeps the subtraction from wrapping when into already holds the maximum or more, and
    // room is then 0.
    const std::size_t room =
        bodies::kMaxInvoiceEndLines - std::min(into.size(), bodies::kMaxInvoiceEndLines);
    // Lines are added all at once or not at all, so on overflow into stays unchanged.
    if (lines.size() <= room) {
        into.insert(into.end(), lines.begin(), lines.end());
        return;
    }
    std::string names;
    // The error names only the lines past the room, each one quoted and separated by commas. With
    // room 1 and lines a, b, c it names "b", "c".
    for (std::size_t i = room; i < lines.size(); ++i)
        names += (names.empty() ? "\"" : ", \"") + lines[i] + "\"";
    throw LibraryError(kErrInvalidArgument,
                       "Invalid argument: an invoice ends with at most 3 additional lines; no "
                       "room for " +
                           names);
}

bool TAXOFiscalPrinter::InvoiceFinalize(int mode) {
    return Call([&] {
        // Only mode 0 is known.
        if (mode != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown finalize mode " + std::to_string(mode));
        if (!pendingInvoiceEnd_)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no invoice waits for its end (InvoiceCloseEx "
                               "with closing mode 3 comes first)");
        const PendingInvoiceEnd& end = *pendingInvoiceEnd_;
        EndDocument(bodies::InvoiceEnd(end.cashier, end.lines, end.paidText, end.paid, end.total,
                                       end.systemNumber),
                    "invoice", DocumentEnd::Booked);
        // Cleared only after the end has gone out, so if EndDocument throws, the kept end stays
        // and InvoiceFinalize can be called again.
        pendingInvoiceEnd_.reset();
    });
}

bool TAXOFiscalPrinter::InvoiceCancel() {
    return Call([&] {
        // Cleared before the abort is sent, so a kept end is gone even if the abort fails.
        pendingInvoiceEnd_.reset();
        EndDocument(bodies::AbortReceipt(), "invoice", DocumentEnd::Cancelled);
    });
}

bool TAXOFiscalPrinter::ReadInvoicesCount(int& count) {
    return Call([&] {
        const DocumentInfo info = ReadLastDocument();
        // A negative count means the reply did not carry it, and that is reported as an error and
        // never handed back.
        if (info.invoicesCount < 0)
            throw LibraryError(kErrBadReply, "The printer does not report its invoice count");
        count = info.invoicesCount;
    });
}

bool TAXOFiscalPrinter::ReadDocumentInfo(int& number, bool& zeroTotals) {
    return Call([&] {
        // Unlike the Ex form, this one succeeds whether or not the printer reports its invoice
        // count.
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
        // Only transaction type 0 is known.
        if (type != 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: unknown transaction type " +
                                                        std::to_string(type));
        // The open-transaction flag comes from the single status byte the printer returns for ENQ.
        // A byte DecodeEnq cannot read fails the call.
        const std::uint8_t byte = session_.StatusByte(fp::ctl::ENQ, TimeoutMs());
        EnqStatus enq;
        if (!DecodeEnq(byte, enq))
            throw LibraryError(kErrBadReply,
                               "The printer's reply could not be understood: status "
                               "byte " +
                                   std::to_string(byte));
        AmountList sales;
        ParseFiscalMemorySummary(Query(std::string("24") + kStatus, kFramed), sales);
        // Both outputs are written only after the status byte and the summary query have both
        // succeeded.
        state = enq.transactionOpen ? 1 : 0;
        amounts = sales;
    });
}

bool TAXOFiscalPrinter::ReadInvoiceItemInfo(int item, int type, Currency& amount) {
    return Call([&] {
        // Only item 0 and type 0 are accepted, and either way the value read is the one for the
        // current document.
        if (item != 0 || type != 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: item " +
                                                        std::to_string(item) + ", type " +
                                                        std::to_string(type));
        amount = ParseCurrentDocumentValue(Query(kCurrentReceiptValue, kFramed));
    });
}

bool TAXOFiscalPrinter::CanPrintInvoices() {
    int count = 0;
    // True exactly when the invoice count can be read and is reported, and the count itself is
    // thrown away.
    return ReadInvoicesCount(count);
}

bool TAXOFiscalPrinter::GetInvoicesFunctionality(int& functionality) {
    // The printer's invoices take buyer lines and three end lines, without options of their
    // own: the simple kind, where it reports invoices at all. A reply that cannot be read
    // says nothing either way.
    return Call([&] {
        // A negative count gives None; any count of 0 or more gives Simple.
        functionality = ReadLastDocument().invoicesCount < 0 ? invoices_functionality::None
                                                             : invoices_functionality::Simple;
    });
}

bool TAXOFiscalPrinter::SelectTotalsToRead(int totals) {
    // This runs outside Call, so it clears the last error and reports failure through Fail itself.
    ClearLastError();
    if (totals != 0 && totals != 1)
        return Fail(LibraryError(kErrInvalidArgument,
                                 "Invalid argument: unknown totals " + std::to_string(totals)));
    // Only the choice is stored here, and nothing is sent to the printer.
    totalsToRead_ = totals;
    return true;
}

}  // namespace fplib
