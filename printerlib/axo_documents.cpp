/*
 * Decides what to report when the command ending or cancelling a document fails. AfterSending
 * separates failures where the command may have reached the printer from those where it did not.
 * In the first case EndDocument asks for the ENQ status to learn whether the document is still
 * open, then either returns as if it had succeeded or rethrows with a note. CancelAfter sends an
 * abort and always throws the original failure with a note about the outcome.
 */
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/receipt_bodies.h"

namespace fplib {

namespace {

// Failures of a command that went out: the printer may have acted on it.
bool AfterSending(const LibraryError& e) {
    // Any other code is rethrown unchanged, because nothing went out.
    return e.Code() == kErrPrinter || e.Code() == kErrTimeout || e.Code() == kErrBadReply ||
           e.Code() == kErrCommunication;
}

}  // namespace

std::optional<EnqStatus> TAXOFiscalPrinter::AskStatus() {
    try {
        EnqStatus enq;
        // An undecodable status byte and a failed query both yield nullopt.
        if (!DecodeEnq(session_.StatusByte(fp::ctl::ENQ, TimeoutMs()), enq)) return std::nullopt;
        SetEnqFlags(enq);
        return enq;
    } catch (const LibraryError&) {
        return std::nullopt;
    }
}

void TAXOFiscalPrinter::EndDocument(const std::string& body, const std::string& document,
                                    DocumentEnd end) {
    try {
        Command(body);
    } catch (const LibraryError& e) {
        if (!AfterSending(e)) throw;
        const std::optional<EnqStatus> enq = AskStatus();
        if (!enq)
            throw WithNote(e, "the printer did not say whether the " + document + " is still open");
        if (enq->transactionOpen) {
            // Such a close leaves the receipt open either way.
            const bool mayBeBooked = end == DocumentEnd::KeptOpen && e.Code() != kErrPrinter;
            throw WithNote(e,
                           "the " + document + " is still open on the printer" +
                               (mayBeBooked ? ", and its fiscal part may have been booked" : ""));
        }
        // A refusal changed nothing; a lost answer may hide an end the printer carried out.
        const bool done =
            e.Code() != kErrPrinter &&
            (end == DocumentEnd::Cancelled ||
             (end == DocumentEnd::Booked && enq->lastCommandOk && enq->lastTransactionOk));
        if (done) return;
        throw WithNote(e, "the printer has no document open");
    }
}

void TAXOFiscalPrinter::CancelAfter(const LibraryError& failure, const std::string& document,
                                    bool atItsEnd) {
    try {
        Command(bodies::AbortReceipt());
    } catch (const LibraryError&) {
        throw WithNote(failure, "the " + document +
                                    " could not be cancelled and is still open on the printer");
    }
    // A failure that was not a refusal at the document's end may hide an end the printer carried
    // out.
    if (atItsEnd && failure.Code() != kErrPrinter)
        throw WithNote(failure, "the printer did not confirm the end of the " + document +
                                    " and cancelled it if it was still open");
    // This runs even after a successful cancel, so the caller always sees the failure.
    throw WithNote(failure, "the " + document + " was cancelled");
}

}  // namespace fplib
