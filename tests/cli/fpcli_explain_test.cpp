// fpcli explain, and --explain on send, run and replay against fpsim.
#include <gtest/gtest.h>

#include <fstream>

#include "core/framing.h"
#include "core/ini_file.h"
#include "operations/model/online/transmission_log.h"
#include "sequences/model/opr_file.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs fpcli at FPCLI_PATH with these arguments; no simulator is needed for explain alone.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// A substring check, for the partial matches made against long outputs.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(FpcliExplain, NamesTheFrameAndChecksIt) {
    // Each case is the arguments after "explain" plus the exact stdout. The cases cover a frame
    // with a correct checksum, the same frame with a wrong one (the expected line gives the right
    // value), and a bare body with neither wrapper nor sum. They also cover hex bytes of an
    // unterminated frame, a printer reply followed by a status byte, a kind-2 frame, and an
    // unknown command whose fields are only numbered. The kind-2 frame's correct sum comes from
    // fp::TaxiChecksum over the text from STX up to the sum.
    struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"<ESC>P1$h82<ESC>\\"},
         "  -> [ESC P … ESC \\] $h Paragon (strona 7); suma kontrolna 82 poprawna\n"
         "    lines: 1\n"},
        {{"<ESC>P1$h88<ESC>\\"},
         "  -> [ESC P … ESC \\] $h Paragon (strona 7); suma kontrolna 88 błędna, powinno być 82\n"
         "    lines: 1\n"},
        // A bare body, as a sequence file writes it.
        {{"#pKasjer 1<CR>Kasa 1<CR>"},
         "  -> [ESC P … ESC \\] #p Zalogowanie (strona 33); bez sumy kontrolnej\n"
         "    cashier: Kasjer 1\n"
         "    cashName: Kasa 1\n"},
        {{"--hex", "1B 50 31 24 68 1B"},
         "  -> [ESC P … ESC \\] $h Paragon (strona 7); bez sumy kontrolnej; ramka niepełna\n"
         "    lines: 1\n"},
        {{"--from-printer", "<ESC>P1022#Z#Q<ESC>\\<#$64>"},
         "  <- [ESC P … ESC \\] #Z raport błędu; bez sumy kontrolnej\n"
         "    kod błędu: 1022 (Nierozpoznany rozkaz)\n"
         "    rozkaz: #Q\n"
         "  <- status ENQ\n"
         "    bajt: 0x64\n"
         "    Urządzenie jest w trybie fiskalnym: nie\n"
         "    Ostatni rozkaz został wykonany poprawnie: tak\n"
         "    Urządzenie jest w trybie transakcji: nie\n"
         "    Ostatnia transakcja została sfinalizowana poprawnie: nie\n"},
        {{"--kind", "2", "<STX><CR>0xeKasjer<CR>1<CR><CR>0/0/2F<ETX>"},
         "  -> [STX … ETX] xe Anulowanie paragonu (strona 166); suma kontrolna 2F błędna, "
         "powinno być " +
             fp::TaxiChecksum("\x02\r0xeKasjer\r1\r\r0/0/") +
             "\n"
             "    parametr 1: 0\n"
             "    cashier: Kasjer\n"
             "    cashName: 1\n"
             "    systemNumber: \n"
             "    seconds: 0\n"
             "    distance: 0\n"},
        {{"%q1/"},
         "  -> [ESC P … ESC \\] %q nieznany rozkaz; bez sumy kontrolnej\n    pole 1: 1\n"},
    };
    for (const auto& c : cases) {
        // Prepends "explain". The comparison is exact, so any extra or missing line fails.
        std::vector<std::string> args{"explain"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // PrintToString of the arguments names the failing case.
        EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.args);
    }
}

TEST(FpcliExplain, BadInputExitsTwoWithAMessage) {
    // Each case must exit 2 with its message on stderr and nothing on stdout. The cases are
    // odd-length hex, non-hex digits, bad or unterminated <#$..> notation, empty text, no text at
    // all, and an unsupported --kind.
    struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"explain", "--hex", "1B5"}, "is not hex bytes"},
        {{"explain", "--hex", "1BZZ"}, "is not hex bytes"},
        {{"explain", "<#$GG>"}, "is not a byte in the printable notation"},
        {{"explain", "<#$1B"}, "is not a byte in the printable notation"},
        {{"explain", ""}, "nothing to explain"},
        {{"explain"}, "TEXT"},
        {{"explain", "--kind", "7", "<ENQ>"}, "--kind"},
    };
    for (const auto& c : cases) {
        const auto r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(c.args);
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A capture larger than a command line takes, from stdin or a file, frame by frame; a
// transmission log record by record, each in its own direction.
TEST(FpcliExplain, ReadsACaptureOrALogFromAFileOrStdin) {
    fptest::TempDir dir;
    // Builds the same traffic two ways: notation text one line per frame, and raw bytes from
    // FrameForSend, each frame followed by an ENQ byte. Both must explain identically.
    const std::string frame =
        fp::FrameForSend("#v", fp::opt::ChecksumAndWrap, fp::ProtocolKind::Native);
    constexpr int kFrames = 20000;  // about 200 KB of notation
    std::string notation;
    std::string raw;
    for (int i = 0; i < kFrames; ++i) {
        notation += "<ESC>P#vAA<ESC>\\<ENQ>\n";
        raw += frame + "\x05";
    }
    const std::string perFrame =
        "  -> [ESC P … ESC \\] #v Typ i wersja (strona 41); suma kontrolna AA poprawna\n"
        "  -> pytanie o status ENQ\n    bajt: 0x05 <ENQ>\n";
    std::string expected;
    // Each frame plus its ENQ yields the three perFrame lines, so the expected output is that
    // block kFrames times.
    for (int i = 0; i < kFrames; ++i) expected += perFrame;
    fptest::WriteText(dir / "capture.bin", raw);
    fptest::WriteText(dir / "capture.txt", notation);
    fptest::WriteText(dir / "empty.txt", "");

    const auto fromStdin =
        fptest::RunProcessWithInput(FPCLI_PATH, {"explain", "--file", "-"}, notation);
    EXPECT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
    // EXPECT_TRUE on == avoids printing two large outputs on a mismatch; only the first 400
    // characters are shown.
    EXPECT_TRUE(fromStdin.out == expected) << fromStdin.out.substr(0, 400);
    const auto fromFile = Cli({"explain", "--file", dir / "capture.txt"});
    EXPECT_TRUE(fromFile.out == expected) << fromFile.out.substr(0, 400);
    const auto rawFile = Cli({"explain", "--raw", "--file", dir / "capture.bin"});
    // --raw reads the file as bytes instead of notation and must produce the same explanation.
    EXPECT_TRUE(rawFile.out == expected) << rawFile.out.substr(0, 400);

    fp::IniFile logFile;
    // Two log records: direction 0 holds a frame plus ENQ, and direction 1 holds the reply byte
    // "m". The explanation prefixes each record with its timestamp and an arrow, ">" for direction
    // 0 and "<" for direction 1, and reads "m" as a status answer.
    fp::ops::online::WriteLog(logFile, {{"COM1", "2026-01-02 10:00:00:000", 0, "\x1bP#v\x1b\\\x05"},
                                        {"COM1", "2026-01-02 10:00:00:010", 1, "m"}});
    fptest::WriteText(dir / "t.log", logFile.Text());
    const auto log = Cli({"explain", "--file", dir / "t.log"});
    EXPECT_EQ(log.exitCode, 0) << log.err;
    EXPECT_TRUE(Has(log.out, "2026-01-02 10:00:00:000 > <ESC>P#v<ESC>\\<ENQ>\n")) << log.out;
    EXPECT_TRUE(Has(log.out, "2026-01-02 10:00:00:010 < m\n  <- status ENQ")) << log.out;

    // Each misuse exits 2 with its own message: a missing file, a folder, --file together with
    // TEXT, --raw without --file, and an empty file.
    for (const auto& [args, message] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"explain", "--file", dir / "nie-ma.txt"}, "plik nie istnieje"},
             {{"explain", "--file", dir.Path()}, "to katalog, nie plik"},
             {{"explain", "--file", dir / "capture.txt", "<ENQ>"}, "--file takes no TEXT"},
             {{"explain", "--raw", "<ENQ>"}, "--raw goes with --file"},
             {{"explain", "--file", dir / "empty.txt"}, "nothing to explain"}}) {
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(args);
        EXPECT_TRUE(Has(r.err, message)) << r.err;
    }
}

// A pty-only fpsim per test, for commands that really talk to a printer.
class FpcliExplainTraffic : public ::testing::Test {
protected:
    fptest::SimProcess sim{{"--no-tcp"}};
    fptest::TempDir dir;
};

TEST_F(FpcliExplainTraffic, SendExplainsBothDirectionsInEveryKind) {
    // Native framing: both the sent frame and the printer's reply are explained, and the reply's
    // fields are listed.
    auto r = Cli({"send", "--port", sim.PtyPath(), "--explain", "--options", "2", "#s"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out,
                    "> <ESC>P#s<ESC>\\\n"
                    "  -> [ESC P … ESC \\] #s Informacje kasowe (strona 21); bez sumy "
                    "kontrolnej\n< <ESC>P1#X"))
        << r.out;
    EXPECT_TRUE(Has(r.out, "    Ostatni błąd: 0\n    Tryb fiskalny: 1\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "    Numer unikatowy: VTA12345678\n")) << r.out;

    // HS: the frame's own sum, the printer's ACK frame, then its data frame.
    auto hs =
        Cli({"send", "--port", sim.PtyPath(), "--kind", "1", "--explain", "--options", "2", "#v"});
    EXPECT_EQ(hs.exitCode, 0) << hs.err;
    EXPECT_TRUE(Has(hs.out, "  -> [HS] #v Typ i wersja (strona 41); bez sumy kontrolnej; suma HS"))
        << hs.out;
    EXPECT_TRUE(Has(hs.out, "  <- [HS] potwierdzenie (ACK); suma HS 05CE poprawna\n")) << hs.out;
    EXPECT_TRUE(Has(hs.out, "  <- [HS] #R Typ i wersja (strona 41)")) << hs.out;

    // Channel chunks, and a status byte in a chunk of its own.
    auto r42 = Cli(
        {"send", "--port", sim.PtyPath(), "--kind", "3", "--explain", "--options", "0", "<ENQ>"});
    EXPECT_EQ(r42.exitCode, 0) << r42.err;
    EXPECT_TRUE(Has(r42.out, "  -> [kanał 0x0B, 1 kawałek] pytanie o status ENQ\n")) << r42.out;
    // The engine shows the reply with the chunk headers taken off.
    EXPECT_TRUE(Has(r42.out, "< m\n  <- status ENQ\n")) << r42.out;
}

TEST_F(FpcliExplainTraffic, AWrongReplyChecksumIsShownWithWhatItShouldBe) {
    // fpsim corrupts one reply checksum. The explanation must flag it and give the expected value,
    // yet still decode the reply's fields.
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    auto r = Cli({"send", "--port", sim.PtyPath(), "--explain", "--options", "2", "24#s"});
    EXPECT_TRUE(Has(r.out,
                    "  <- [ESC P … ESC \\] #X Informacje kasowe (strona 21); suma "
                    "kontrolna "))
        << r.out;
    EXPECT_TRUE(Has(r.out, " błędna, powinno być ")) << r.out;
    EXPECT_TRUE(Has(r.out, "    Liczba wolnych rekordów w pamięci fiskalnej: ")) << r.out;
}

TEST_F(FpcliExplainTraffic, RunAndReplayExplainEachExchange) {
    const std::string script = dir / "script.txt";
    // The script begins a receipt and cancels it. With --error-mode 3, fpcli first sends the #e
    // frame, which is explained with mode 2.
    std::ofstream(script, std::ios::binary) << "0$h\n0$e\n";
    auto run = Cli({"run", "--port", sim.PtyPath(), "--error-mode", "3", "--explain", script});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run.out,
                    "  -> [ESC P … ESC \\] #e Obsługa błędów (strona 22); suma "
                    "kontrolna 8B poprawna\n    mode: 2\n"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "  -> [ESC P … ESC \\] $h Paragon (strona 7)")) << run.out;
    EXPECT_TRUE(Has(run.out,
                    "  <- [ESC P … ESC \\] #Z raport błędu; bez sumy kontrolnej\n"
                    "    kod błędu: 0 (bez błędu)\n"))
        << run.out;

    const std::string steps = dir / "steps.opr";
    // Two replay steps: a drawer command, then an unknown #Q that the printer refuses with 1022.
    // That refusal makes replay exit 1 and appears in the step line.
    fp::SaveOperationsFile(
        steps, {{.name = "Szuflada",
                 .pause = 0,
                 .packets = fp::FrameForSend("1$d", fp::opt::Wrap, fp::ProtocolKind::Native)},
                {.name = "Nieznany",
                 .pause = 0,
                 .packets = fp::FrameForSend("#Q", fp::opt::Wrap, fp::ProtocolKind::Native)}});
    auto replay = Cli({"replay", "--port", sim.PtyPath(), "--explain", steps});
    EXPECT_EQ(replay.exitCode, 1) << replay.err;
    EXPECT_TRUE(Has(replay.out,
                    "  -> [ESC P … ESC \\] $d Szuflada (strona 27); bez sumy "
                    "kontrolnej\n    number: 1\n"))
        << replay.out;
    EXPECT_TRUE(Has(replay.out, "  -> [ESC P … ESC \\] #Q nieznany rozkaz")) << replay.out;
    EXPECT_TRUE(Has(replay.out, "step 2 Nieznany: refused 1022")) << replay.out;
    // Without --explain nothing of it is printed.
    auto plain = Cli({"replay", "--port", sim.PtyPath(), steps});
    EXPECT_FALSE(Has(plain.out, "  ->")) << plain.out;
}

}  // namespace
