// The receipt generator's run against a scripted printer: what "Kontroluj" reads and compares,
// the daily reports, the question after a printer error, Stop, and a printer that falls silent.
#include "documents/model/generation_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/money.h"
#include "core/regional.h"
#include "engine/engine_errors.h"

namespace fp::doc {
namespace {

// A printer that keeps the A totalizer of the lines it takes: a receipt's lines count once its
// end is accepted, a cancel drops them, a daily report zeroes the total.
struct ScriptedPrinter : GeneratorPrinter {
    explicit ScriptedPrinter(std::vector<std::string>& log) : log(log) {}

    std::vector<std::string>& log;
    Money total = 0;
    Money open = 0;
    Money extra = 0;      // the printer counts this much more per line
    int refuseStep = -1;  // the status step (from 0) that reports an error
    int answered = -1;    // requests answered before the printer falls silent (-1: never)
    int steps = 0;
    int requests = 0;
    bool silent = false;
    bool lastWasLine = false;
    bool inReceipt = false;
    int failAtSend = -1;  // the send (from 0) whose link fails
    int sends = 0;
    bool answersAgain = true;  // after silence, the printer answers the close's questions

    void Request() {
        if (answered >= 0 && requests++ >= answered) silent = true;
    }
    cmd::BuildContext BuildContext() const override { return {}; }
    std::string ReadActiveRates(StatusForm) override {
        log.push_back("rates");
        Request();
        return "AB";
    }
    std::vector<std::string> ReadStatus(StatusForm) override {
        log.push_back("status");
        Request();
        if (silent) return {};
        return {"Ostatni błąd = 0", "Totalizer A = " + FormatMoney(total, 2, '.') + " zł",
                "Totalizer B = 0.00 zł"};
    }
    void Send(const Packet& packet) override {
        if (sends++ == failAtSend) {
            log.push_back("link lost");
            throw EFS115CommError("Połączenie zerwane");
        }
        const bool begin = packet.body.find("$h") != std::string::npos;
        log.push_back(packet.line ? "line" : begin ? "begin" : "end");
        inReceipt = begin || (inReceipt && packet.line);
        lastWasLine = packet.line;
        if (packet.line) open += 35000 + extra;
        if (!packet.line && !begin) {
            total += open;
            open = 0;
        }
    }
    bool StatusStep(bool, bool) override {
        Request();
        const bool refused = steps++ == refuseStep;
        if (refused && lastWasLine) open -= 35000 + extra;
        return !refused;
    }
    void DailyReport() override {
        log.push_back("report");
        total = 0;
    }
    void CancelTransaction() override {
        log.push_back("cancel");
        open = 0;
        inReceipt = false;
    }
    OpenDocument CloseOpenDocument() override {
        log.push_back("close");
        if (silent && !answersAgain) return OpenDocument::Unknown;
        if (!inReceipt) return OpenDocument::None;
        CancelTransaction();
        return OpenDocument::Cancelled;
    }
    bool Silent() const override { return silent; }
};

struct ScriptedHost : GenerationHost {
    explicit ScriptedHost(std::vector<std::string>& log) : log(log) {}

    std::vector<std::string>& log;
    bool endAfterError = false;
    int stopBefore = 0;  // Stop is pressed before this receipt (0: never)
    bool stopInPause = false;
    int asked = 0;

    bool EndAfterPrinterError() override {
        log.push_back(endAfterError ? "ask: OK" : "ask: No");
        return endAfterError;
    }
    void CalculationError(const std::string& message) override { log.push_back(message); }
    void ReceiptDone(int number, int count, const GeneratedReceipt&, ReceiptFate fate) override {
        const char* what = fate == ReceiptFate::Printed   ? "printed"
                           : fate == ReceiptFate::GivenUp ? "given up"
                                                          : "ended";
        log.push_back(std::to_string(number) + "/" + std::to_string(count) + " " + what);
    }
    bool StopRequested() override { return ++asked == stopBefore; }
    bool Pause(int seconds) override {
        log.push_back("pause " + std::to_string(seconds));
        return !stopInPause;
    }
    void PrinterSilent() override { log.push_back("silent"); }
    void DocumentAfterFailure(OpenDocument state) override {
        log.push_back(state == OpenDocument::Cancelled ? "told: cancelled"
                      : state == OpenDocument::None    ? "told: none"
                                                       : "told: may be open");
    }
};

// One good at 3.50 under A, one line of one piece per receipt.
Generator Bread(int receipts) {
    Generator g = NewGenerator("/tmp");
    g.goods = {{"Chleb", "A", "3.50"}};
    g.settings.receipts = std::to_string(receipts);
    return g;
}

class GenerationRunTest : public ::testing::Test {
protected:
    GenerationResult Run(const Generator& g) {
        GenerationRun run(g, 1);
        return run.Run(printer, host);
    }

    std::vector<std::string> log;
    ScriptedPrinter printer{log};
    ScriptedHost host{log};
};

using Log = std::vector<std::string>;

TEST_F(GenerationRunTest, KontrolujAloneDecidesWhetherTotalsAreReadAndCompared) {
    // The printer's totals are not at zero when the run starts.
    printer.total = 100000;
    Generator g = Bread(2);
    const GenerationResult unchecked = Run(g);
    EXPECT_EQ(log, (Log{"begin", "line", "end", "1/2 printed", "begin", "line", "end",
                        "2/2 printed", "cancel"}));
    EXPECT_FALSE(unchecked.checked);
    EXPECT_EQ(unchecked.compared, 0);
    EXPECT_EQ(unchecked.end, GenerationEnd::Done);
    EXPECT_EQ(unchecked.printed, 2);

    log.clear();
    g.settings.checkCalculations = true;
    const GenerationResult checked = Run(g);
    EXPECT_EQ(log, (Log{"rates", "status", "report", "begin", "line", "end", "status",
                        "1/2 printed", "begin", "line", "end", "status", "2/2 printed", "cancel"}));
    EXPECT_TRUE(checked.checked);
    EXPECT_EQ(checked.compared, 2);
    EXPECT_EQ(checked.mismatches, 0);
    EXPECT_EQ(printer.total, 70000);
}

TEST_F(GenerationRunTest, TotalsThatDoNotAgreeAreShownAndADailyReportFollows) {
    printer.extra = 100;  // a grosz more per line
    Generator g = Bread(1);
    g.settings.checkCalculations = true;
    const GenerationResult result = Run(g);
    EXPECT_EQ(log, (Log{"rates", "status", "begin", "line", "end", "status",
                        "Błąd obliczeniowy:\r\nTotalizer drukarki: Totalizer A = 3.51 zł, "
                        "komputera: " +
                            FormatMoney(35000, 2, RegionalSettings::Current().decimalSeparator),
                        "report", "1/1 printed", "cancel"}));
    EXPECT_EQ(result.mismatches, 1);
}

TEST_F(GenerationRunTest, DailyReportsFollowTheirScheduleAndPausesTheFrequency) {
    Generator g = Bread(5);
    g.settings.dailyReport = 1;  // "Drukuj co" 2 receipts
    g.settings.receiptCount = "2";
    g.settings.frequencyOption = 1;
    g.settings.frequency = "7";
    Run(g);
    Log kept;
    for (const std::string& line : log)
        if (line == "report" || line.starts_with("pause") || line.ends_with("printed"))
            kept.push_back(line);
    EXPECT_EQ(kept,
              (Log{"1/5 printed", "pause 7", "2/5 printed", "report", "pause 7", "3/5 printed",
                   "pause 7", "4/5 printed", "report", "pause 7", "5/5 printed"}));
}

TEST_F(GenerationRunTest, APrinterErrorAsksAndTheAnswerDecides) {
    const struct {
        bool endAfterError;
        Log log;
        GenerationEnd end;
        int printed;
    } cases[] = {
        // No: the receipt is cancelled and the run goes on with the next one.
        {false,
         {"begin", "line", "ask: No", "cancel", "1/2 given up", "begin", "line", "end",
          "2/2 printed", "cancel"},
         GenerationEnd::Done,
         1},
        // OK: the run ends; the receipt it left open is cancelled, and that is told.
        {true,
         {"begin", "line", "ask: OK", "1/2 ended", "close", "cancel", "told: cancelled"},
         GenerationEnd::EndedAfterError,
         0},
    };
    for (const auto& c : cases) {
        log.clear();
        printer.steps = 0;
        printer.refuseStep = 1;  // the line of the first receipt
        host.endAfterError = c.endAfterError;
        const GenerationResult result = Run(Bread(2));
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.printed, c.printed);
        EXPECT_EQ(result.refused, 1);
    }
}

TEST_F(GenerationRunTest, StopBeforeAReceiptOrDuringAPauseEndsWithACancel) {
    Generator g = Bread(3);
    host.stopBefore = 2;
    GenerationResult result = Run(g);
    EXPECT_EQ(result.end, GenerationEnd::Stopped);
    EXPECT_EQ(log, (Log{"begin", "line", "end", "1/3 printed", "cancel"}));

    log.clear();
    host.stopBefore = 0;
    host.stopInPause = true;
    g.settings.frequencyOption = 1;
    result = Run(g);
    EXPECT_EQ(result.end, GenerationEnd::Stopped);
    EXPECT_EQ(log, (Log{"begin", "line", "end", "1/3 printed", "pause 3", "cancel"}));
}

TEST_F(GenerationRunTest, ASilentPrinterEndsTheRunWithOneWordAndNothingMoreSentButTheClose) {
    const struct {
        bool checked;
        int answered;
        Log log;
    } cases[] = {
        // Silent at the end of the second receipt: no question, no more receipts; once the
        // printer answers again it is asked whether the receipt is still open.
        {false,
         5,
         {"begin", "line", "end", "1/3 printed", "begin", "line", "end", "silent", "close",
          "told: none"}},
        // Silent at the totalizer read after the first receipt.
        {true, 5, {"rates", "status", "begin", "line", "end", "status", "silent"}},
        // Silent from the first read on.
        {true, 0, {"rates", "silent"}},
    };
    for (const auto& c : cases) {
        log.clear();
        ScriptedPrinter silent{log};
        silent.answered = c.answered;
        Generator g = Bread(3);
        g.settings.checkCalculations = c.checked;
        GenerationRun run(g, 1);
        const GenerationResult result = run.Run(silent, host);
        EXPECT_EQ(result.end, GenerationEnd::Silent);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(GenerationRunTest, AFailureInsideAReceiptClosesItOrSaysItMayBeOpen) {
    // The second receipt's line loses the link: it is closed before the failure goes on.
    printer.failAtSend = 4;
    EXPECT_THROW(Run(Bread(3)), EFS115CommError);
    EXPECT_EQ(log, (Log{"begin", "line", "end", "1/3 printed", "begin", "link lost", "close",
                        "cancel", "told: cancelled"}));

    // Silent inside a receipt and never answering again: it may still be open.
    log.clear();
    ScriptedPrinter silent{log};
    silent.answered = 1;
    silent.answersAgain = false;
    GenerationRun run(Bread(2), 1);
    EXPECT_EQ(run.Run(silent, host).end, GenerationEnd::Silent);
    EXPECT_EQ(log, (Log{"begin", "line", "silent", "close", "told: may be open"}));
}

TEST_F(GenerationRunTest, TotalsAreComparedOnlyAfterReceiptsThatWentThrough) {
    // The opening daily report is refused and the run ended: nothing was compared.
    printer.total = 100000;
    printer.refuseStep = 0;
    host.endAfterError = true;
    Generator g = Bread(2);
    g.settings.checkCalculations = true;
    const GenerationResult result = Run(g);
    EXPECT_EQ(result.end, GenerationEnd::EndedAfterError);
    EXPECT_EQ(result.compared, 0);
    EXPECT_EQ(log, (Log{"rates", "status", "report", "ask: OK", "cancel"}));
}

}  // namespace
}  // namespace fp::doc
