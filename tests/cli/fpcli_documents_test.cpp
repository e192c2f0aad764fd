// fpcli print and generate against fpsim, as a user runs them on stored files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "documents/model/generator.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the fpcli binary at the build-time FPCLI_PATH with these arguments and returns its exit
// code, stdout and stderr. Every test in this file starts fpcli through it.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// Two lines: bread in A, milk in B.
constexpr const char* kReceiptFile =
    "[Type]\nONLINE=1\n"
    "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n22=B\n23=2.99\n"
    "[Ending]\nCash=10\n";

// Each test gets a fresh fpsim on a pty (no TCP) and its own temporary folder. Printer totals and
// the journal therefore start empty in every test and build up only across the steps of one test.
class FpcliDocuments : public ::testing::Test {
protected:
    // Writes the text into the test folder and returns the full path that fpcli is given. A name
    // may hold a subfolder, as "sklep/gen.pgr" does in a later test.
    std::string Write(const std::string& name, const std::string& text) {
        fptest::WriteText(dir / name, text);
        return dir / name;
    }
    // Builds "print --port PTY --timeout 2000 [more] PATH". Extra options sit before the path, so
    // a --timeout passed in more comes after the default one.
    fptest::ProcessResult Print(const std::string& path, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"print", "--port", sim.PtyPath(), "--timeout", "2000"};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back(path);
        return Cli(args);
    }
    // fpsim's one-line state report. Tests search it for fields such as "mode=", "receipts=",
    // "records=" and the per-rate totals.
    std::string State() { return sim.Control("state"); }

    fptest::SimProcess sim{{"--no-tcp"}};
    fptest::TempDir dir;
};

TEST_F(FpcliDocuments, EveryDocumentKindIsPrinted) {
    struct Case {
        const char* name;
        std::string text;
        const char* journalBody;  // a command only this document sends
        const char* totals;
    };
    // The four documents print in turn on one simulated printer, so totals build up. Bread at
    // 2×3.50 gives A=7.00 and milk gives B=2.99. The card receipt adds another 7.00 (A=14.00), the
    // invoice adds 100 (A=114.00), and the pharmacy line of 20 goes to B (B=22.99). Reordering the
    // cases changes every expected total after the moved one.
    const Case cases[] = {
        {"zakupy.par", kReceiptFile, "1$lChleb<CR>2<CR>A/3.50/7.00/", " A=7.00 B=2.99 "},
        // Paid as the file says: part in cash, part by card.
        {"karta.par",
         "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n"
         "[Ending]\nCash=2\nCloseEx2=1\nCard=5\nCardName=VISA\n",
         "VISA<CR><CR><CR>7.00/0.00/2/5/", " A=14.00 B=2.99 "},
        {"usluga.fv",
         "[Bill lines]\n10=Usluga\n11=1\n12=A\n13=100\n"
         "[Ending]\nCash=100\nInvoiceNumberEd=FV 1/2026\nNIPEd=1234563218\n",
         "1$lUsluga<CR>1<CR>A/100.00/100.00/", " A=114.00 B=2.99 "},
        {"recepta.apt",
         "[Type]\nONLINE=1\n[Receipt lines]\n10=Lek\n11=1\n12=B\n13=20\n14=5\n15=Rp\n"
         "[Ending]\nCash=20\n",
         "Lek", " A=114.00 B=22.99 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case keeps its own file name and extension. The .txt case further down shows that
        // receipt text under another extension is refused.
        auto r = Print(Write(c.name, c.text));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // Exchanged frames in stdout start with "> " and "< ", so both must appear: something was
        // sent and something came back.
        EXPECT_NE(r.out.find("> "), std::string::npos);
        EXPECT_NE(r.out.find("< "), std::string::npos);
        // The journal body is specific to this document, so the check proves this document's own
        // command reached the printer, not just that there was some traffic.
        EXPECT_GE(sim.JournalCount(c.journalBody), 1);
        const std::string state = State();
        // After each document the printer must be idle with no error pending, meaning no receipt
        // was left open.
        EXPECT_NE(state.find("mode=idle error=0"), std::string::npos) << state;
        EXPECT_NE(state.find(c.totals), std::string::npos) << state;
    }
}

TEST_F(FpcliDocuments, CopiesRepeatTheDocument) {
    // Two copies of the same receipt give receipts=2 and double each rate: 2×7.00=14.00 in A and
    // 2×2.99=5.98 in B.
    auto r = Print(Write("zakupy.par", kReceiptFile), {"--copies", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string state = State();
    EXPECT_NE(state.find("receipts=2 "), std::string::npos) << state;
    EXPECT_NE(state.find(" A=14.00 B=5.98 "), std::string::npos) << state;
}

TEST_F(FpcliDocuments, APrinterErrorStopsTheDocument) {
    std::string text = kReceiptFile;
    // Only the bread line gets the bad rate, and milk keeps B. Any "Mleko" in stdout or the
    // journal would therefore show that fpcli carried on after the refusal.
    text.replace(text.find("12=A"), 4, "12=X");  // no such tax rate
    auto r = Print(Write("zla stawka.par", text));
    // Exit code 1 marks a failure the printer reported. Files refused before any link opens exit
    // with 2 instead.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Błąd drukarki fiskalnej!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(Kod błędu: 39)"), std::string::npos) << r.err;
    // Nothing after the refused line went out, and the receipt begun was cancelled.
    EXPECT_EQ(r.out.find("Mleko"), std::string::npos) << r.out;
    // The milk line must be absent from the journal as well as from stdout.
    EXPECT_EQ(sim.JournalCount("$lMleko", 1, 200), 0);
    // A "0$e" in the journal shows the begun receipt was cancelled, not left open. The idle mode
    // checked next confirms it.
    EXPECT_GE(sim.JournalCount("0$e"), 1);
    EXPECT_NE(State().find("mode=idle"), std::string::npos) << State();
}

// A noisy line must not pass for a printer that accepted the refused line.
TEST_F(FpcliDocuments, GarbageBeforeTheStatusIsALineFault) {
    std::string text = kReceiptFile;
    text.replace(text.find("12=A"), 4, "12=X");
    // Arms fpsim to send noise before the status answer. fpcli must report this as a fault on the
    // ENQ answer instead of reading the noise as acceptance.
    ASSERT_EQ(sim.Control("fault garbage 100 1"), "ok");
    auto r = Print(Write("zla stawka.par", text));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.err.find("zamiast odpowiedzi na pytanie ENQ"), std::string::npos) << r.err;
}

TEST_F(FpcliDocuments, FilesAReceiptCannotHoldExitTwoBeforeTheLinkOpens) {
    std::string lines;
    // Line n uses keys n0 to n3: row 12 gives 120, 121, 122 and 123, and row 301 gives 3010 to
    // 3013. Every line is 1×1.00 and Cash=301 pays for all of them, so only the number of lines is
    // at fault.
    for (int row = 1; row <= 301; ++row)
        lines += std::to_string(row) + "0=Towar\n" + std::to_string(row) + "1=1\n" +
                 std::to_string(row) + "2=A\n" + std::to_string(row) + "3=1.00\n";
    auto tooMany = Print(Write("dlugi.par", "[Bill lines]\n" + lines + "[Ending]\nCash=301\n"));
    // Exit 2 and a message naming position 301 show the file is refused as a whole before any
    // exchange.
    EXPECT_EQ(tooMany.exitCode, 2);
    EXPECT_NE(tooMany.err.find("pozycję nr 301"), std::string::npos) << tooMany.err;

    // Far above any real receipt: refused unread (a sparse file costs no disk).
    const std::string huge = dir / "ogromny.par";
    fptest::WriteText(huge, kReceiptFile);
    // 100u << 20 is 104857600 bytes (100 MiB). resize_file pads the file with zeros after the
    // receipt text.
    std::filesystem::resize_file(huge, 100u << 20);
    auto tooBig = Print(huge);
    EXPECT_EQ(tooBig.exitCode, 2);
    EXPECT_NE(tooBig.err.find("plik jest za duży"), std::string::npos) << tooBig.err;
    // The journal stays empty through both refusals, so neither file sent anything to the printer.
    EXPECT_TRUE(sim.Journal().empty());
}

TEST_F(FpcliDocuments, ASilentPrinterStopsTheDocument) {
    // fpsim stops replying, and --timeout 300 makes each wait end sooner than the default 2000.
    sim.Control("fault noreply 100");
    auto r = Print(Write("zakupy.par", kReceiptFile), {"--timeout", "300"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Komunikacja została przerwana."), std::string::npos) << r.err;
    // No "Chleb" appears in stdout: the first bill line never went out, because the exchange
    // before it failed.
    EXPECT_EQ(r.out.find("Chleb"), std::string::npos) << r.out;
}

TEST_F(FpcliDocuments, UnreadableFilesExitTwoBeforeTheLinkOpens) {
    struct Case {
        std::string path;
        std::string message;
    };
    // The cases are a missing path, bytes that are not document text, an empty file, receipt text
    // under a .txt name, and a CopyCount that is not a number. The second argument, 14, keeps the
    // embedded NUL, where a plain char* would stop at it.
    const Case cases[] = {
        {dir / "brak.par", "cannot read " + dir / "brak.par" + ": plik nie istnieje"},
        {Write("smieci.fv", std::string("\x01\xFF[\x00garbage\n==\n", 14)), "holds no document"},
        {Write("pusty.apt", ""), "holds no document"},
        {Write("notatka.txt", kReceiptFile), "is no document"},
        {Write("kopie.par", kReceiptFile + std::string("CopyCount=dwie\n")), "liczbą kopii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = Print(c.path);
        EXPECT_EQ(r.exitCode, 2);
        // Nothing may appear on stdout and exactly one line on stderr: each refusal is a single
        // message with nothing printed before it.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_TRUE(sim.Journal().empty());
}

// Reuses the per-test simulator and folder, and adds the generate command.
class FpcliGenerate : public FpcliDocuments {
protected:
    // Stores a generator with three goods, one price written with a comma, and checkCalculations
    // on, so runs compare the totalizers. The seed tests below depend on these exact settings.
    std::string Generator() {
        fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
        g.goods = {{"Chleb", "A", "3,50"}, {"Mleko", "B", "2.99"}, {"Ser", "A", "12.49"}};
        g.settings.section = 2;
        g.settings.items = "3";
        g.settings.linesOption = 1;
        g.settings.lines = "4";
        g.settings.quantitiesOption = 1;
        g.settings.quantity = "3";
        g.settings.checkCalculations = true;  // "Kontroluj": the totals are compared
        return Write("sklep.pgr", fp::doc::StoreGenerator(g));
    }
    // Works like Print but for generate. It reads the timeout member, so a test can shorten the
    // timeout before calling.
    fptest::ProcessResult Generate(const std::string& path, std::vector<std::string> more) {
        std::vector<std::string> args = {"generate", "--port", sim.PtyPath(), "--timeout", timeout};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back(path);
        return Cli(args);
    }
    std::string timeout = "2000";  // ms, fpcli's --timeout
    // The per-receipt lines and the summary, without the exchanges.
    static std::string Results(const std::string& out) {
        std::string kept;
        std::size_t start = 0;
        while (start < out.size()) {
            std::size_t end = out.find('\n', start);
            std::string line = out.substr(start, end - start);
            if (!line.starts_with("> ") && !line.starts_with("< ")) kept += line + '\n';
            // When no newline remains, end is npos and substr has already taken the rest. Jumping
            // start to the end leaves the loop.
            start = end == std::string::npos ? out.size() : end + 1;
        }
        return kept;
    }
};

// Two runs with seed 7 must give identical per-receipt results, and seed 8 must differ. The checks
// use Results() because the exchanges differ: the second run also prints a daily report.
TEST_F(FpcliGenerate, TheSameSeedPrintsTheSameReceipts) {
    const std::string file = Generator();
    auto first = Generate(file, {"--count", "3", "--seed", "7"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    const std::string results = Results(first.out);
    EXPECT_TRUE(results.starts_with("seed: 7\nreceipt 1: ")) << results;
    EXPECT_TRUE(results.ends_with("printed: 3 of 3, totals: ok\n")) << results;
    // The trailing space keeps "receipts=3" from also matching a larger count such as
    // "receipts=30".
    EXPECT_NE(State().find("mode=idle error=0 receipts=3 "), std::string::npos);

    // The printer's totalizers are set now: the second run starts with a daily report.
    auto second = Generate(file, {"--count", "3", "--seed", "7"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Results(second.out), results);

    // records=1 counts the daily report that the second run printed.
    EXPECT_NE(State().find("records=1 "), std::string::npos) << State();

    auto other = Generate(file, {"--count", "3", "--seed", "8"});
    EXPECT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(Results(other.out), results);
}

TEST_F(FpcliGenerate, ARefusedReceiptEndsTheRunUnasked) {
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    // Ser carries rate X, which the printer refuses. The expected results show the very first
    // receipt refused.
    g.goods = {{"Chleb", "A", "3.50"}, {"Ser", "X", "12.49"}};  // no tax rate X
    g.settings.lines = "2";
    auto r = Generate(Write("zly.pgr", fp::doc::StoreGenerator(g)), {"--count", "2"});
    // Exit 1 with "printed: 0 of 2" shows the run stops at the first refusal instead of going on
    // to receipt 2.
    EXPECT_EQ(r.exitCode, 1);
    // The window's question, answered as nobody is there to answer it.
    EXPECT_NE(r.err.find("Drukarka zgłosiła błąd! Czy zakończyć generację? -> OK"),
              std::string::npos)
        << r.err;
    // Without "Kontroluj" no totalizer is read.
    EXPECT_TRUE(
        Results(r.out).ends_with("receipt 1: refused\nprinted: 0 of 2, totals: not checked\n"))
        << Results(r.out);
    // The run leaves no receipt open.
    EXPECT_NE(State().find("mode=idle"), std::string::npos);
}

TEST_F(FpcliGenerate, ControlledRunPrintsItsScheduledDailyReports) {
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    g.goods = {{"Chleb", "A", "3.50"}, {"Mleko", "B", "2.99"}};
    g.settings.checkCalculations = true;
    g.settings.dailyReport = 1;  // "Drukuj co" 2 receipts
    g.settings.receiptCount = "2";
    // Five receipts with a report every two receipts. Reports come after receipts 2 and 4, giving
    // records=2. Only receipt 5 falls after the last report, so receipts=1.
    auto r = Generate(Write("raporty.pgr", fp::doc::StoreGenerator(g)), {"--count", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Results(r.out).ends_with("printed: 5 of 5, totals: ok\n")) << Results(r.out);
    const std::string state = State();
    // Reports after receipts 2 and 4; the receipt count starts again at each.
    EXPECT_NE(state.find("mode=idle error=0 receipts=1 "), std::string::npos) << state;
    EXPECT_NE(state.find("records=2 "), std::string::npos) << state;
}

TEST_F(FpcliGenerate, TheResultsFileHoldsEveryGeneratedLine) {
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    g.goods = {{"Chleb", "A", "3.50"}, {"Mleko", "B", "2.99"}};
    g.settings.linesOption = 1;
    g.settings.lines = "3";
    g.settings.saveResults = true;
    g.settings.resultsFile = "wyniki.pgr";
    auto r = Generate(Write("sklep/gen.pgr", fp::doc::StoreGenerator(g)), {"--count", "3"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::size_t lines = 0;
    // Only single-digit receipt numbers match, which is enough for --count 3. Capture group 1 is
    // that receipt's line count, and the loop adds them up.
    const std::regex receipt("receipt [0-9]: ([0-9]+) lines");
    const std::string results = Results(r.out);
    for (auto it = std::sregex_iterator(results.begin(), results.end(), receipt);
         it != std::sregex_iterator(); ++it)
        lines += std::stoul((*it)[1]);
    // resultsFile was a bare name, so the file lands beside the generator file, in "sklep". Its
    // goods count must equal the sum of the generated lines.
    const fp::doc::Generator written =
        fp::doc::LoadGenerator(fptest::ReadText(dir / "sklep/wyniki.pgr"));
    EXPECT_EQ(written.goods.size(), lines) << results;
    EXPECT_GE(lines, 3u);

    // Nobody can be asked about a file elsewhere: the run does not start.
    g.settings.resultsFile = dir / "wyniki.pgr";
    auto outside = Generate(Write("sklep/obok.pgr", fp::doc::StoreGenerator(g)), {});
    EXPECT_EQ(outside.exitCode, 2);
    EXPECT_NE(outside.err.find("outside the folder"), std::string::npos) << outside.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "wyniki.pgr"));
}

TEST_F(FpcliGenerate, AResultsFileThatIsTheGeneratorFileIsRefused) {
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    g.goods = {{"Chleb", "A", "3.50"}};
    g.settings.saveResults = true;
    g.settings.resultsFile = "sklep.pgr";
    const std::string file = Write("sklep.pgr", fp::doc::StoreGenerator(g));
    // Through its own name and through a link beside it.
    std::filesystem::create_symlink("sklep.pgr", dir / "wyniki.pgr");
    for (const char* results : {"sklep.pgr", "wyniki.pgr"}) {
        SCOPED_TRACE(results);
        g.settings.resultsFile = results;
        // Rewrites the generator for each name, then snapshots its bytes, so the later check
        // proves the refused run left the file untouched.
        fptest::WriteText(file, fp::doc::StoreGenerator(g));
        const std::string text = fptest::ReadText(file);
        auto r = Generate(file, {"--count", "1"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("generator czyta"), std::string::npos) << r.err;
        EXPECT_EQ(fptest::ReadText(file), text);
    }
    // The journal stays empty: both refusals happened before any exchange.
    EXPECT_TRUE(sim.Journal().empty());
}

// An answer lost inside a receipt ends the run; the receipt is cancelled once the printer
// answers again, so the next run starts on a printer with none open.
TEST_F(FpcliGenerate, AReceiptCutShortIsCancelledOnceThePrinterAnswers) {
    // Shortens the timeout for every Generate call in this test.
    timeout = "800";
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    g.goods = {{"Chleb", "A", "3.50"}, {"Mleko", "B", "2.99"}};
    g.settings.lines = "2";
    const std::string file = Write("dwa.pgr", fp::doc::StoreGenerator(g));
    // The status mode's ENQ questions: the first after the mode is set, the second after a
    // receipt's begin.
    for (const char* fault :
         {"drop 1 1 on=ENQ after=1", "delay 1 1200 on=ENQ after=1", "noreply 1 on=ENQ after=1"}) {
        SCOPED_TRACE(fault);
        ASSERT_EQ(sim.Control(std::string("fault ") + fault), "ok");
        auto cut = Generate(file, {"--count", "3"});
        EXPECT_EQ(cut.exitCode, 1);
        EXPECT_NE(cut.err.find("the printer did not reply in time"), std::string::npos) << cut.err;
        EXPECT_NE(cut.err.find("Dokument rozpoczęty na drukarce został anulowany."),
                  std::string::npos)
            << cut.err;
        EXPECT_TRUE(Results(cut.out).ends_with("printed: 0 of 3, totals: not checked\n"))
            << Results(cut.out);
        EXPECT_NE(State().find("mode=idle"), std::string::npos) << State();

        // A run straight after must print both receipts, which would fail if a receipt were still
        // open.
        auto next = Generate(file, {"--count", "2"});
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_TRUE(Results(next.out).ends_with("printed: 2 of 2, totals: not checked\n"))
            << Results(next.out);
    }
}

// "ok" is said of totals compared, not of a run that compared none.
TEST_F(FpcliGenerate, TotalsNeverComparedAreNotOk) {
    const std::string file = Generator();
    // This first run sets the totalizers, so the next run must open with a daily report.
    ASSERT_EQ(Generate(file, {"--count", "1"}).exitCode, 0);
    // The totalizers are set: the run opens with a daily report, and the printer refuses it.
    ASSERT_EQ(sim.Control("fault refuse 1 95 on=#r"), "ok");
    auto r = Generate(file, {"--count", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Results(r.out).ends_with("printed: 0 of 2, totals: not checked\n"))
        << Results(r.out);
}

// Four ways to fail before printing: a missing file, an empty file, a non-numeric --count, and a
// non-numeric lines setting. Each exits 2, and the journal stays empty.
TEST_F(FpcliGenerate, BadGeneratorFilesExitTwo) {
    EXPECT_EQ(Generate(dir / "brak.pgr", {}).exitCode, 2);
    EXPECT_EQ(Generate(Write("pusty.pgr", ""), {}).exitCode, 2);
    EXPECT_EQ(Generate(Generator(), {"--count", "zero"}).exitCode, 2);
    fp::doc::Generator g = fp::doc::NewGenerator(dir.Path());
    g.goods = {{"Chleb", "A", "3.50"}};
    g.settings.lines = "kilka";
    EXPECT_EQ(Generate(Write("linie.pgr", fp::doc::StoreGenerator(g)), {}).exitCode, 2);
    EXPECT_TRUE(sim.Journal().empty());
}

}  // namespace
