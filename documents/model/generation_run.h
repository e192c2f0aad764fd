#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/command_builders.h"
#include "documents/model/generator.h"
#include "documents/model/generator_run.h"
#include "documents/model/send_plan.h"
#include "engine/exchange_outcome.h"

// The receipt generator's run, once for the generator window and for fpcli: each receipt's
// commands with a status step after each, the totals check under "Kontroluj", the daily
// reports, the pauses, the question after a printer error, Stop, and a printer that falls
// silent. A transaction cancel ends every run the printer still answers.
namespace fp::doc {

// The printer as a run uses it: the program's engine in both faces, a script in tests.
class GeneratorPrinter {
public:
    virtual ~GeneratorPrinter() = default;
    virtual cmd::BuildContext BuildContext() const = 0;
    // The active tax letters, read in the form of "Odbieranie informacji z drukarki zgodne z:".
    virtual std::string ReadActiveRates(StatusForm form) = 0;
    // The status in that form, its "Totalizer X = ..." lines among the rest.
    virtual std::vector<std::string> ReadStatus(StatusForm form) = 0;
    // One command of a receipt. A refusal is kept for the status step and silence makes the
    // printer Silent; any other failure throws.
    virtual void Send(const Packet& packet) = 0;
    // After a command: false when the printer refused it (the refusal is shown); after one
    // it took, the ENQ and DLE bytes as asked, outside the status modes.
    virtual bool StatusStep(bool enq, bool dle) = 0;
    // The automatic daily report: the printer's clock read, then the report of that day.
    virtual void DailyReport() = 0;
    virtual void CancelTransaction() = 0;
    // After a failure inside a receipt: once the printer answers, the receipt it holds open
    // is cancelled.
    virtual OpenDocument CloseOpenDocument() = 0;
    // True once a request since the run began went unanswered.
    virtual bool Silent() const = 0;
};

enum class ReceiptFate {
    Printed,
    GivenUp,      // a printer error answered with No: cancelled, the run goes on
    EndedTheRun,  // a printer error answered with OK
};

// The face of a run: the window's dialogs and progress row, or fpcli's lines.
class GenerationHost {
public:
    virtual ~GenerationHost() = default;
    // A printer error, asked as kStopGenerationQuestion: true (OK) ends the run, false (No)
    // gives the receipt up and goes on with the next one.
    virtual bool EndAfterPrinterError() = 0;
    // The totals did not agree after a receipt: CalculationErrorMessage.
    virtual void CalculationError(const std::string& message) = 0;
    // After each receipt sent: `number` of `count`.
    virtual void ReceiptDone(int number, int count, const GeneratedReceipt& receipt,
                             ReceiptFate fate) = 0;
    // Asked before each receipt.
    virtual bool StopRequested() = 0;
    // The pause after a receipt; false when the user stopped meanwhile.
    virtual bool Pause(int seconds) = 0;
    // The printer stopped answering: the run has ended, nothing more but a cancel was sent.
    virtual void PrinterSilent() = 0;
    // What became of the receipt a failure cut short (OpenDocumentMessage tells it); a cancel
    // the user asked for, done, is not told.
    virtual void DocumentAfterFailure(OpenDocument state) = 0;
};

enum class GenerationEnd {
    Done,
    Stopped,          // the user pressed Stop
    EndedAfterError,  // a printer error was answered with OK
    Silent,           // the printer stopped answering
};

struct GenerationResult {
    GenerationEnd end = GenerationEnd::Done;
    int count = 0;         // receipts asked for
    int printed = 0;       // receipts the printer took whole
    int refused = 0;       // receipts given up after a printer error
    bool checked = false;  // "Kontroluj": the totals were compared after every receipt
    int compared = 0;      // receipts after which the totals were really compared
    int mismatches = 0;    // receipts after which they did not agree
};

class GenerationRun {
public:
    // Reads every count of the generator first: one that is no number, or "Losowo" with no
    // named good, throws before anything is sent. `seed` repeats a run. With the results
    // file on, its lines go to `resultsPath` (rewritten as the run goes).
    GenerationRun(Generator generator, std::uint32_t seed, std::string resultsPath = {});
    GenerationRun(const GenerationRun&) = delete;
    GenerationRun& operator=(const GenerationRun&) = delete;

    int Receipts() const { return receipts_.Receipts(); }

    // Link failures pass through as exceptions, a receipt they cut short cancelled first;
    // everything else ends as a result.
    GenerationResult Run(GeneratorPrinter& printer, GenerationHost& host);

private:
    GenerationResult Steps(GeneratorPrinter& printer, GenerationHost& host);
    // How a command went: through, refused (and answered), or unanswered.
    enum class Sent { Through, GivenUp, EndRun, Silent };
    Sent Checked(GeneratorPrinter& printer, GenerationHost& host) const;
    Sent Print(const GeneratedReceipt& receipt, GeneratorPrinter& printer, GenerationHost& host);
    // A daily report run by the generator: its totals start again when it went through.
    Sent DailyReport(GeneratorPrinter& printer, GenerationHost& host);

    // A failure cut a receipt short: it is cancelled, and the host told what became of it.
    void CloseReceipt(GeneratorPrinter& printer, GenerationHost& host, bool userEnded);

    Generator generator_;
    bool receiptOpen_ = false;  // a receipt begun and not yet ended or cancelled
    std::mt19937 random_;
    std::string resultsPath_;
    ReceiptGenerator receipts_;  // refers to generator_ and random_
};

}  // namespace fp::doc
