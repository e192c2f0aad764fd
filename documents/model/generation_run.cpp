/*
 * Drives one generator run. Run wraps Steps so that a link exception cancels a half-sent receipt
 * before rethrowing. Steps sends each receipt through Print, and Print runs Checked after every
 * packet. Checked turns the status step and the host's answer into a Sent value, which Steps maps
 * onto a GenerationEnd. receiptOpen_ is the shared state: it is set while a receipt's packets go
 * out and left set when one is cut short, so finish, Run and CloseReceipt know a cancel is owed.
 */
#include "documents/model/generation_run.h"

#include <optional>
#include <utility>

#include "core/regional.h"
#include "documents/model/receipt_file.h"
#include "engine/engine_errors.h"

namespace fp::doc {

// receipts_ is declared after generator_ and random_, so both are constructed before it is built
// from them.
GenerationRun::GenerationRun(Generator generator, std::uint32_t seed, std::string resultsPath)
    : generator_(std::move(generator)),
      random_(seed),
      resultsPath_(std::move(resultsPath)),
      receipts_(generator_, "A", random_) {}

GenerationRun::Sent GenerationRun::Checked(GeneratorPrinter& printer, GenerationHost& host) const {
    const bool accepted = printer.StatusStep(generator_.settings.enq, generator_.settings.dle);
    // Silence is tested before the answer, so an unanswered step never reaches the host's
    // question.
    if (printer.Silent()) return Sent::Silent;
    if (accepted) return Sent::Through;
    return host.EndAfterPrinterError() ? Sent::EndRun : Sent::GivenUp;
}

GenerationRun::Sent GenerationRun::Print(const GeneratedReceipt& receipt, GeneratorPrinter& printer,
                                         GenerationHost& host) {
    receiptOpen_ = true;
    for (const Packet& packet : receipt.packets) {
        printer.Send(packet);
        // A refused command gives up the rest of its receipt.
        if (const Sent sent = Checked(printer, host); sent != Sent::Through) return sent;
    }
    // Reached only when every packet went through; an early return leaves receiptOpen_ true so
    // that a cancel follows.
    receiptOpen_ = false;
    return Sent::Through;
}

void GenerationRun::CloseReceipt(GeneratorPrinter& printer, GenerationHost& host, bool userEnded) {
    receiptOpen_ = false;
    const OpenDocument state = printer.CloseOpenDocument();
    // A cancel the user asked for that ended Cancelled is not reported; every other outcome goes
    // to the host.
    if (!userEnded || state != OpenDocument::Cancelled) host.DocumentAfterFailure(state);
}

GenerationRun::Sent GenerationRun::DailyReport(GeneratorPrinter& printer, GenerationHost& host) {
    printer.DailyReport();
    const Sent sent = Checked(printer, host);
    // Only a report the printer took zeroes the kept totals, which keeps them in step with the
    // printer's.
    if (sent == Sent::Through) receipts_.ZeroTotals();
    return sent;
}

GenerationResult GenerationRun::Run(GeneratorPrinter& printer, GenerationHost& host) {
    receiptOpen_ = false;
    try {
        return Steps(printer, host);
    } catch (const EFS115UserBreak&) {
        // Esc answered "Tak" ends the run as Stop does: no receipt is left open.
        if (receiptOpen_)
            CloseReceipt(printer, host, true);
        else
            printer.CancelTransaction();
        throw;
    } catch (const Error&) {
        // Any other engine Error closes an open receipt, telling the host its outcome, and then
        // propagates.
        if (receiptOpen_) CloseReceipt(printer, host, false);
        throw;
    }
}

GenerationResult GenerationRun::Steps(GeneratorPrinter& printer, GenerationHost& host) {
    const GeneratorSettings& s = generator_.settings;
    const StatusForm form = StatusFormOf(s.protocol);
    const char separator = RegionalSettings::Current().decimalSeparator;
    GenerationResult result;
    result.count = receipts_.Receipts();
    result.checked = s.checkCalculations;
    // Whatever ends the run, the printer is left with no receipt open: a receipt cut short is
    // cancelled once the printer answers again, or the host is told it may still be open.
    auto finish = [&](GenerationEnd end) {
        result.end = end;
        if (end == GenerationEnd::Silent) host.PrinterSilent();
        // Silent with a receipt open still goes to CloseReceipt, which cancels once the printer
        // answers. Silent with no receipt open sends nothing. Done and Stopped end with a plain
        // transaction cancel.
        if (receiptOpen_ && end != GenerationEnd::Done && end != GenerationEnd::Stopped)
            CloseReceipt(printer, host, false);
        else if (end != GenerationEnd::Silent)
            printer.CancelTransaction();
        return result;
    };
    // A printer error answered with No takes the run on; only OK and silence end it.
    auto ends = [](Sent sent) { return sent == Sent::EndRun || sent == Sent::Silent; };
    auto endOf = [](Sent sent) {
        return sent == Sent::Silent ? GenerationEnd::Silent : GenerationEnd::EndedAfterError;
    };

    // Random names take their tax letter from the printer's rates only under "Kontroluj".
    if (result.checked) {
        const std::string rates = printer.ReadActiveRates(form);
        if (printer.Silent()) return finish(GenerationEnd::Silent);
        // An empty rates reply falls back to "A" alone.
        receipts_.SetActiveLetters(rates.empty() ? "A" : rates);
        // The kept totals start from zero: so must the printer's.
        receipts_.ZeroTotals();
        const bool set = AnyTotalizerSet(printer.ReadStatus(form));
        if (printer.Silent()) return finish(GenerationEnd::Silent);
        // Totalizers that already hold amounts would spoil the comparison, so a daily report
        // clears them first.
        if (set) {
            if (const Sent sent = DailyReport(printer, host); ends(sent))
                return finish(endOf(sent));
        }
    }
    std::optional<ResultsLog> results;
    if (s.saveResults) {
        results.emplace(s);
        // The file is written with the settings and no lines before the first receipt, then
        // rewritten whole after each one.
        WriteFileBytes(resultsPath_, results->Text());
    }

    // A value of 0 never matches a receipt number below, so no report runs. Otherwise the report
    // runs after the receipt with that number.
    int nextReport = receipts_.NextDailyReport(0);
    for (int number = 1; number <= result.count; ++number) {
        if (host.StopRequested()) return finish(GenerationEnd::Stopped);
        const GeneratedReceipt receipt = receipts_.Next(printer.BuildContext());
        if (results) {
            // The goods are logged before the receipt is sent, so the results file also holds a
            // receipt the printer then refuses.
            for (const GeneratedLine& line : receipt.lines) results->Append(line.good);
            WriteFileBytes(resultsPath_, results->Text());
        }
        const Sent sent = Print(receipt, printer, host);
        if (sent == Sent::Silent) return finish(GenerationEnd::Silent);
        if (sent == Sent::EndRun) {
            ++result.refused;
            host.ReceiptDone(number, result.count, receipt, ReceiptFate::EndedTheRun);
            return finish(GenerationEnd::EndedAfterError);
        }
        if (sent == Sent::GivenUp) {
            // Answered No: the refused receipt is cancelled and the loop goes on, counting it as
            // refused rather than printed.
            printer.CancelTransaction();
            receiptOpen_ = false;
            ++result.refused;
        } else {
            ++result.printed;
        }
        // The status read for cash info is discarded, but it still counts toward silence.
        if (s.cashInfo) printer.ReadStatus(form);
        if (printer.Silent()) return finish(GenerationEnd::Silent);
        if (result.checked) {
            const std::vector<std::string> mismatch =
                receipts_.TotalsMismatch(printer.ReadStatus(form), separator);
            if (printer.Silent()) return finish(GenerationEnd::Silent);
            ++result.compared;
            if (!mismatch.empty()) {
                ++result.mismatches;
                host.CalculationError(CalculationErrorMessage(mismatch));
                // A mismatch triggers a daily report, so the next receipt is compared from zero
                // totals again.
                if (const Sent report = DailyReport(printer, host); ends(report))
                    return finish(endOf(report));
            }
        }
        host.ReceiptDone(number, result.count, receipt,
                         sent == Sent::Through ? ReceiptFate::Printed : ReceiptFate::GivenUp);
        if (nextReport != 0 && number == nextReport) {
            if (const Sent report = DailyReport(printer, host); ends(report))
                return finish(endOf(report));
            nextReport = receipts_.NextDailyReport(number);
        }
        // There is no pause after the last receipt; a Pause that returns false ends the run as
        // Stopped.
        if (receipts_.PauseSeconds() > 0 && number < result.count &&
            !host.Pause(receipts_.PauseSeconds()))
            return finish(GenerationEnd::Stopped);
    }
    return finish(GenerationEnd::Done);
}

}  // namespace fp::doc
