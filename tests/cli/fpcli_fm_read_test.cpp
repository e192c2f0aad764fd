// fpcli fm-read against fpsim: the fiscal memory read headlessly, as a technician's script
// runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the fpcli binary built for this test with the given arguments and returns its exit code and
// both output streams.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// Counts every place where part starts, overlapping ones included, because the search starts again
// one character after the last match: "aaa" holds "aa" twice.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Splits at '\n' only, so a '\r' before it stays at the end of the line (the CSV test checks for
// it), and a final line break adds no empty entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Opened in binary mode so the CSV's line ends reach the test as written.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A printer whose memory holds three daily reports, the first with one receipt of 7.00.
class FpcliFmRead : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free TCP port; Tcp() reads the port from sim.
    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;

    // Each command goes out with --no-reply and must exit 0. The three "#r" give the three daily
    // reports the class comment names, and the receipt before them falls into the first.
    void SetUp() override {
        for (const char* command :
             {"0$h", "1$lChleb<CR>2<CR>A/3.50/7.00/",
              "0;0;0;0;0;0;0;0;1;0;1;1;0$y01<CR>Jan<CR>123456<CR>Visa<CR>7.00/0/0/5.00/2.00/0/",
              "#r", "#r", "#r"}) {
            auto r = Cli({"send", "--port", Tcp(), "--no-reply", "--quiet", "--", command});
            ASSERT_EQ(r.exitCode, 0) << command << ": " << r.err;
        }
        // The control socket must answer with a records line before any test reads the memory.
        ASSERT_NE(sim.Control("records").find("records: "), std::string::npos);
    }

    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }
};

// One TCP link with native frames, then the pty with kinds 0, 1 and 3. Each must give the same
// three reports plus an end record, so the end record is number 4 and its header is the third line
// from the end.
TEST_F(FpcliFmRead, ReadsEveryDailyReportUpToTheEnd) {
    const std::vector<std::pair<std::string, std::string>> links = {
        {Tcp(), "0"}, {sim.PtyPath(), "0"}, {sim.PtyPath(), "1"}, {sim.PtyPath(), "3"}};
    for (const auto& [port, kind] : links) {
        SCOPED_TRACE(port + " kind " + kind);
        auto r = Cli({"fm-read", "--port", port, "--kind", kind, "--numbers", "0", "1000"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto lines = Lines(r.out);
        EXPECT_EQ(Count(r.out, "Rodzaj rekordu: Dane raportu dobowego\n"), 3) << r.out;
        EXPECT_EQ(lines[0], "--- Rekord nr 1 ---");
        EXPECT_EQ(lines[3], "Ilość paragonów: 1");
        EXPECT_NE(r.out.find("Wartość sprzedaży w stawce A: 7.00\n"), std::string::npos);
        EXPECT_EQ(lines[lines.size() - 3], "--- Rekord nr 4 ---");
        EXPECT_EQ(lines[lines.size() - 2], "Rodzaj rekordu: Koniec rekordów w pamięci fiskalnej");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(FpcliFmRead, VersionsAndTheHexadecimalFormat) {
    // Version 1 gives each of the three reports its invoice variant. Report numbers count up, so
    // "3" appears only once.
    auto invoices = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "9", "--version", "1"});
    ASSERT_EQ(invoices.exitCode, 0) << invoices.err;
    EXPECT_EQ(Count(invoices.out,
                    "Dane rekordu raportu dobowego z dodatkowymi danymi dla faktur "
                    "VAT\n"),
              3);
    EXPECT_EQ(Count(invoices.out, "Numer raportu dobowego: 3\n"), 1);

    // The hexadecimal format names the record kinds in its own words: "Raport dobowy" for each
    // report and "Koniec odczytu" for the end.
    auto hex = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "9", "--hex"});
    ASSERT_EQ(hex.exitCode, 0) << hex.err;
    EXPECT_EQ(Count(hex.out, "Rodzaj rekordu: Raport dobowy\n"), 3);
    EXPECT_NE(hex.out.find("--- Rekord nr 3 ---\n"), std::string::npos);
    EXPECT_NE(hex.out.find("Rodzaj rekordu: Koniec odczytu\n"), std::string::npos);
}

TEST_F(FpcliFmRead, RangesBoundTheRecords) {
    // Numbers 2 to 2 give just the second report, which holds no receipt.
    auto second = Cli({"fm-read", "--port", Tcp(), "--numbers", "2", "2"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Count(second.out, "--- Rekord nr "), 1) << second.out;
    EXPECT_EQ(Count(second.out, "Ilość paragonów: 0\n"), 1);

    // A date range after every report still gives one record: the end-of-memory marker.
    auto future = Cli({"fm-read", "--port", Tcp(), "--dates", "2099-01-01", "2099-12-31"});
    ASSERT_EQ(future.exitCode, 0) << future.err;
    EXPECT_EQ(Count(future.out, "--- Rekord nr "), 1);
    EXPECT_NE(future.out.find("Koniec rekordów w pamięci fiskalnej"), std::string::npos);

    // A range before every report gives no record at all, not even the end marker.
    auto past = Cli({"fm-read", "--port", Tcp(), "--dates", "2000-01-01 00:00", "2000-01-02"});
    ASSERT_EQ(past.exitCode, 0) << past.err;
    EXPECT_EQ(Count(past.out, "--- Rekord nr "), 0) << past.out;
}

TEST_F(FpcliFmRead, CsvHoldsOneRowPerRecordWithTheSameLines) {
    // The CSV goes into a subfolder so that the last check can count what the write left behind.
    std::filesystem::create_directory(dir.Path() + "/archive");
    const std::string csv = dir.Path() + "/archive/memory.csv";
    auto r = Cli({"fm-read", "--port", Tcp(), "--dates", "2000-01-01", "2099-12-31", "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = Lines(ReadFile(csv));
    // Three reports and the end record give four rows, each starting with its number and kind
    // name. Rows end in "\r\n", so each split line keeps the '\r'.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].starts_with("1,Dane raportu dobowego,")) << rows[0];
    EXPECT_NE(rows[0].find(",Ilość paragonów: 1,"), std::string::npos) << rows[0];
    EXPECT_TRUE(rows[0].ends_with(",Wartość sprzedaży w stawce G: 0.00\r")) << rows[0];
    EXPECT_TRUE(rows[3].starts_with("4,Koniec rekordów w pamięci fiskalnej,")) << rows[3];
    // Each row holds the record's lines below its header, as stdout shows them.
    const auto out = Lines(r.out);
    EXPECT_EQ(std::count(out.begin(), out.end(), "Ilość zmian w bazie towarowej: 0"), 3);
    EXPECT_EQ(Count(ReadFile(csv), ",Ilość zmian w bazie towarowej: 0,"), 3);
    // Nothing but the file itself is left in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() + "/archive"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FpcliFmRead, DamagedRecordIsShownAndMarked) {
    // Only one exchange gets a wrong checksum, so one record is marked, all three reports still
    // show, and the CSV is still written.
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    const std::string csv = dir.Path() + "/memory.csv";
    auto r = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "9", "--csv", csv});
    // Shown and written, but the read is not reported as clean.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("1 record(s) came with a wrong checksum"), std::string::npos) << r.err;
    EXPECT_EQ(Count(r.out, "Uwaga: suma kontrolna rekordu nie zgadza się"), 1) << r.out;
    EXPECT_EQ(Count(r.out, "Rodzaj rekordu: Dane raportu dobowego\n"), 3);
    EXPECT_TRUE(std::filesystem::exists(csv));
}

// A printer left in an error-report mode by an earlier run sends a report after the start
// command; the read passes over it instead of taking it for the first record.
TEST_F(FpcliFmRead, ReadsInEveryErrorModeThePrinterWasLeftIn) {
    // The command file only opens the drawer. Its run leaves the printer in the given error mode,
    // and fm-read must then read past whatever that mode sends.
    const std::string commands = dir.Path() + "/szuflada.txt";
    fptest::WriteText(commands, "1$d\n");
    // "0" comes last, so the printer is left in mode 0.
    for (const char* mode : {"3", "4", "1", "5", "0"}) {
        SCOPED_TRACE(std::string("error mode ") + mode);
        auto run = Cli({"run", "--port", Tcp(), "--error-mode", mode, "--quiet", commands});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        auto r = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "1000"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Count(r.out, "Rodzaj rekordu: Dane raportu dobowego\n"), 3) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(FpcliFmRead, ARefusedStartEndsWithThePrintersError) {
    // The start command is refused with code 39. The printer's error goes to stderr, and nothing
    // is written to stdout or the CSV.
    ASSERT_EQ(sim.Control("fault refuse 1 39"), "ok");
    const std::string csv = dir.Path() + "/memory.csv";
    auto r = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "9", "--csv", csv});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Kod błędu: 39"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(csv));
}

TEST_F(FpcliFmRead, SilentPrinterEndsWithExitOneAndNoFile) {
    // The short time-out keeps the wait for a silent printer brief.
    ASSERT_EQ(sim.Control("fault noreply 5"), "ok");
    const std::string csv = dir.Path() + "/memory.csv";
    auto r =
        Cli({"fm-read", "--port", Tcp(), "--timeout", "300", "--numbers", "0", "9", "--csv", csv});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err, "");
    EXPECT_FALSE(std::filesystem::exists(csv));
}

// A CSV that cannot be written is found before the read, and no folder is made for it.
TEST_F(FpcliFmRead, ACsvThatCannotBeWrittenStopsBeforeTheRead) {
    // One target sits in a folder that does not exist, and the other is the temp folder itself.
    // Both must fail before any exchange, which the unchanged journal size proves, and the missing
    // folder must not be made.
    const std::string missing = dir.Path() + "/nie-ma";
    const std::size_t before = sim.Journal().size();
    for (const std::string& csv : {missing + "/x.csv", dir.Path()}) {
        SCOPED_TRACE(csv);
        auto r = Cli({"fm-read", "--port", Tcp(), "--numbers", "0", "9", "--csv", csv});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(sim.Journal().size(), before);
    // A leap day is a day.
    auto leap = Cli({"fm-read", "--port", Tcp(), "--dates", "2024-02-29", "2024-02-29"});
    EXPECT_EQ(leap.exitCode, 0) << leap.err;
}

// Every case must exit 2 with nothing on stdout. Its last argument, printed on failure, tells the
// cases apart.
TEST_F(FpcliFmRead, BadCommandLinesExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"fm-read", "--port", Tcp()},
        {"fm-read", "--port", Tcp(), "--numbers", "1", "2", "--dates", "2025-01-01", "2025-01-02"},
        {"fm-read", "--port", Tcp(), "--numbers", "1"},
        {"fm-read", "--port", Tcp(), "--numbers", "5", "2"},
        {"fm-read", "--port", Tcp(), "--numbers", "x", "2"},
        {"fm-read", "--port", Tcp(), "--dates", "2025-13-01", "2025-12-31"},
        // Days the month does not have.
        {"fm-read", "--port", Tcp(), "--dates", "2026-02-30", "2026-12-31"},
        {"fm-read", "--port", Tcp(), "--dates", "2025-01-01", "2025-02-29"},
        {"fm-read", "--port", Tcp(), "--dates", "2025-04-31", "2025-05-01"},
        {"fm-read", "--port", Tcp(), "--dates", "2025-02-01", "2025-01-01"},
        {"fm-read", "--port", Tcp(), "--numbers", "0", "1", "--version", "7"},
        {"fm-read", "--port", Tcp(), "--numbers", "0", "1", "extra"},
        {"fm-read", "--numbers", "0", "1"},
    };
    for (const auto& args : cases) {
        auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.back() << ": " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
