// fpcli replay against fpsim: recorded steps and sequence lists played headlessly.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>

#include "core/cp1250.h"
#include "core/framing.h"
#include "core/notation.h"
#include "documents/model/generator.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/sequence_list.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Each call starts a separate fpcli process from the built binary, so a test sees only what it
// prints, its exit code and the files it leaves behind, never its in-process state.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// Both the steps the tests save and the journal lines they expect are built through this one
// helper, so the bytes sent and the text compared come from the same framing options (Wrap, Native
// protocol).
std::string Frame(const std::string& body) {
    return fp::FrameForSend(body, fp::opt::Wrap, fp::ProtocolKind::Native);
}

// fpsim opens its drawer on "1$d" and does not know "#Q".
const std::string kDrawer = Frame("1$d");
// Built with Frame like kDrawer, so the simulator receives a well-formed frame and refuses it,
// rather than ignoring stray bytes; steps join these strings, so one step can carry several
// frames.
const std::string kUnknown = Frame("#Q");

// Every test gets its own simulator and temporary folder, so journals never mix between tests;
// within a test the simulator outlives each fpcli run, so its journal and counters add up across
// runs.
class FpcliReplay : public ::testing::Test {
protected:
    // TCP port 0 lets the system pick a free port, which TcpPort reads back; the simulator also
    // offers a pseudo-terminal, used through PtyPath.
    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;

    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }

    // Journal lines carrying a frame body, in order, without the error-mode frames.
    std::vector<std::string> Frames() const {
        // Only lines holding the two step bodies are kept, so the status queries the player sends
        // between steps are left out; the first test compares these lines to SequenceToText of the
        // frames, so the journal has to store each frame in that notation.
        std::vector<std::string> out;
        for (const std::string& line : sim.Journal()) {
            if (line.find("$d") != std::string::npos || line.find("#Q") != std::string::npos)
                out.push_back(line);
        }
        return out;
    }

    // The path comes back as a std::string, so it can go straight into an argument list; names
    // with a folder, such as "l/a.opr", put the file below the temporary folder.
    std::string Save(const std::string& name, const fp::Sequence& steps) {
        const std::string path = dir / name;
        fp::SaveOperationsFile(path, steps);
        return path;
    }

    // Two accepted frames, a refused one, then one more accepted step.
    std::string MixedFile() {
        // Step 1 sends two frames in one step; step 2's name holds XML's special characters, so
        // the JUnit report has to escape them and the terminal shows them unchanged; step 3 has CR
        // LF after its frame, and the expected output still calls it ok.
        return Save("mixed.opr", {
                                     {.name = "Szuflada", .pause = 0, .packets = kDrawer + kDrawer},
                                     {.name = "Nieznany <&\"\'>", .pause = 0, .packets = kUnknown},
                                     {.name = "Znowu", .pause = 0, .packets = kDrawer + "\r\n"},
                                 });
    }
};

// One refused step is enough for exit code 1, yet the run goes on to step 3; each output line ends
// with the step's duration in whole milliseconds.
TEST_F(FpcliReplay, PrintsEachStepAndExitsOneOnARefusal) {
    const std::string junit = dir / "reports/replay.xml";
    auto r = Cli({"replay", "--port", Tcp(), "--junit", junit, MixedFile()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_TRUE(
        std::regex_match(r.out, std::regex("step 1 Szuflada: ok, unverified \\([0-9]+ ms\\)\n"
                                           "step 2 Nieznany <&\"'>: refused 1022 Nierozpoznany "
                                           "rozkaz \\([0-9]+ ms\\)\n"
                                           "step 3 Znowu: ok, unverified \\([0-9]+ ms\\)\n")))
        << r.out;

    // The same frames reached the printer, in order; the refusal answered "go on".
    sim.JournalCount("$d", 3);
    // Four frames in all: the two from step 1, the refused one, then step 3's, which shows that
    // playing went on after the refusal.
    const std::vector<std::string> expected = {
        fp::SequenceToText(kDrawer), fp::SequenceToText(kDrawer), fp::SequenceToText(kUnknown),
        fp::SequenceToText(kDrawer)};
    EXPECT_EQ(Frames(), expected);
    // After the refused frame the player read the full status.
    EXPECT_EQ(sim.JournalCount("23#s"), 1);

    // A refusal is counted under "failures"; the silent-printer test below checks that a link
    // error is counted under "errors" instead.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(junit.c_str())) << junit;
    pugi::xml_node suite = doc.child("testsuites").child("testsuite");
    EXPECT_EQ(suite.attribute("tests").as_int(), 3);
    EXPECT_EQ(suite.attribute("failures").as_int(), 1);
    std::vector<pugi::xml_node> cases;
    for (pugi::xml_node c : suite.children("testcase")) cases.push_back(c);
    ASSERT_EQ(cases.size(), 3u);
    EXPECT_STREQ(cases[0].attribute("name").as_string(), "step 1 Szuflada");
    EXPECT_TRUE(cases[0].child("failure").empty());
    // The drawer answers nothing: passed, but marked as not verified.
    EXPECT_STREQ(cases[0]
                     .child("properties")
                     .find_child_by_attribute("property", "name", "verified")
                     .attribute("value")
                     .as_string(),
                 "false");
    // An unverified step still passes, but its system-out says why, starting with "unverified: ".
    EXPECT_TRUE(std::string(cases[0].child_value("system-out")).starts_with("unverified: "));
    // The name read back through the XML parser equals the raw name, so the report escaped <, &, "
    // and ' correctly.
    EXPECT_STREQ(cases[1].attribute("name").as_string(), "step 2 Nieznany <&\"'>");
    EXPECT_STREQ(cases[1].child("failure").attribute("message").as_string(),
                 "1022 Nierozpoznany rozkaz");
    // The terminal shows whole milliseconds while the report's time attribute uses seconds with
    // three decimals, e.g. 12 ms is "0.012".
    EXPECT_TRUE(
        std::regex_match(cases[1].attribute("time").as_string(), std::regex("[0-9]+\\.[0-9]{3}")));
    // Only the report itself is left in its folder: it was renamed into place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "reports"),
                            std::filesystem::directory_iterator()),
              1);
}

// With --repeat each line gets a "round N" prefix; a step with no frame in its packets sends
// nothing and still counts as ok.
TEST_F(FpcliReplay, AcceptedStepsExitZeroOverThePtyToo) {
    const std::string path = Save(
        "ok.opr", {{.name = "A", .packets = kDrawer}, {.name = "Pusty", .packets = "bez ramki"}});
    auto r = Cli({"replay", "--port", sim.PtyPath(), "--repeat", "2", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(
        std::regex_match(r.out, std::regex("(round [12] step 1 A: ok, unverified \\([0-9]+ ms\\)\n"
                                           "round [12] step 2 Pusty: ok, no complete "
                                           "frame to send \\([0-9]+ ms\\)\n){2}")))
        << r.out;
    // Two drawer frames, one per round: the frameless step "Pusty" added none to the journal.
    EXPECT_EQ(sim.JournalCount("$d", 2), 2);
}

// Queries answer with a reply of their own before the status is asked: the reply is read,
// never taken for the status byte, over either link and in any error mode.
TEST_F(FpcliReplay, StepsWithRepliesAreJudgedByTheirStatus) {
    // The two queries answer with a reply of their own and pass as plain "ok"; the drawer answers
    // nothing and gives "ok, unverified"; the unknown command is refused.
    const std::string path = Save("zapytania.opr", {{.name = "Zegar", .packets = Frame("#c")},
                                                    {.name = "Status", .packets = Frame("23#s")},
                                                    {.name = "Szuflada", .packets = kDrawer},
                                                    {.name = "Nieznany", .packets = kUnknown}});
    // The TCP link and the pseudo-terminal with --kind 0, then the pseudo-terminal with --kind 1;
    // all three must give the same four lines.
    const std::vector<std::pair<std::string, std::string>> links = {
        {Tcp(), "0"}, {sim.PtyPath(), "0"}, {sim.PtyPath(), "1"}};
    for (const auto& [port, kind] : links) {
        SCOPED_TRACE(port + " kind " + kind);
        auto r = Cli({"replay", "--port", port, "--kind", kind, path});
        // Exit code 1 comes from step 4's refusal alone; the three steps before it must not fail.
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_TRUE(std::regex_match(
            r.out,
            std::regex("step 1 Zegar: ok \\([0-9]+ ms\\)\n"
                       "step 2 Status: ok \\([0-9]+ ms\\)\n"
                       "step 3 Szuflada: ok, unverified \\([0-9]+ ms\\)\n"
                       "step 4 Nieznany: refused 1022 Nierozpoznany rozkaz \\([0-9]+ ms\\)\n")))
            << r.out;
    }
}

// A printer left by an earlier run in a mode that reports every command's result serves
// every command all the same.
TEST_F(FpcliReplay, EveryCommandWorksAfterAnErrorReportMode) {
    const std::string steps = Save("kroki.opr", {{.name = "Zegar", .packets = Frame("#c")},
                                                 {.name = "Szuflada", .packets = kDrawer}});
    // The "run" below plays this one-command file before each case, to leave the simulator in the
    // error mode under test.
    const std::string commands = dir / "szuflada.txt";
    fptest::WriteText(commands, "1$d\n");
    const std::string receipt = dir / "zakupy.par";
    // A one-line receipt paid in cash, for the "print" command.
    fptest::WriteText(receipt, "[Bill lines]\n10=Chleb\n11=1\n12=A\n13=3.50\n[Ending]\nCash=5\n");
    for (const char* mode : {"3", "4"}) {
        // One run each of status, replay, print and send, each against a printer freshly left in
        // the same mode.
        const std::vector<std::vector<std::string>> runs = {
            {"status", "--port", Tcp()},
            {"replay", "--port", Tcp(), steps},
            {"print", "--port", Tcp(), receipt},
            {"send", "--port", Tcp(), "--quiet", "#c"},
        };
        for (const auto& args : runs) {
            SCOPED_TRACE(std::string("error mode ") + mode + ", " + args[0]);
            // The mode is set again before every command, because the command under test may
            // change it; ASSERT ends the test if this setup run fails.
            auto left = Cli({"run", "--port", Tcp(), "--error-mode", mode, "--quiet", commands});
            ASSERT_EQ(left.exitCode, 0) << left.err;
            auto r = Cli(args);
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            // Empty stderr: besides succeeding, the command printed no warning or complaint about
            // what the printer answered.
            EXPECT_EQ(r.err, "");
        }
    }
}

// --explain decodes each frame once, a reply read before its status as a whole.
TEST_F(FpcliReplay, ExplainShowsAReplyWhole) {
    // "#v" gets a reply that --explain must show whole; the drawer step gives a line with no reply
    // after the version's.
    const std::string path = Save(
        "v.opr", {{.name = "Wersja", .packets = Frame("#v")}, {.name = "A", .packets = kDrawer}});
    auto r = Cli({"replay", "--port", Tcp(), "--explain", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The explanation line for the reply: "<-" marks a frame from the printer, shown in full
    // between ESC P and ESC \.
    EXPECT_NE(r.out.find("  <- [ESC P … ESC \\] #R Typ i wersja (strona 41)"), std::string::npos)
        << r.out;
    // This text must not appear anywhere, so no bytes of the answer were shown apart from the
    // reply.
    EXPECT_EQ(r.out.find("bajty poza odpowiedzią"), std::string::npos) << r.out;
    const std::size_t first = r.out.find("<- [ESC P");
    // The search starts just after the first match, so a second "<- [ESC P" anywhere later means
    // the reply was decoded twice.
    EXPECT_EQ(r.out.find("<- [ESC P", first + 1), std::string::npos) << "one reply, once";
}

// Names and messages from files reach the terminal in the printable notation: a file cannot
// clear the screen or set the window's title.
TEST_F(FpcliReplay, ControlBytesFromFilesArePrintedInTheNotation) {
    // The name holds sequences that clear the screen and set the window title, then BEL, DEL and
    // SOH; "B" is a separate literal because "\x01B" would be read as one longer hex escape.
    const std::string path = Save("esc.opr", {{.name = "A\x1b[2J\x1b]0;tytul\x07\x7f\x01"
                                                       "B",
                                               .packets = kDrawer}});
    auto r = Cli({"replay", "--port", Tcp(), path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // No raw ESC may reach stdout at all, wherever it came from.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    // ESC, BEL and SOH are shown by name, and DEL, which has no name here, by its hex value in the
    // form <#$7F>.
    EXPECT_NE(r.out.find("step 1 A<ESC>[2J<ESC>]0;tytul<BEL><#$7F><SOH>B: ok"), std::string::npos)
        << r.out;
}

TEST_F(FpcliReplay, PausesAreKept) {
    // The pause is given in milliseconds: step B waits 300 ms before it is sent.
    const std::string path = Save("pause.opr", {{.name = "A", .packets = kDrawer},
                                                {.name = "B", .pause = 300, .packets = kDrawer}});
    // steady_clock is used so that a change of the system clock during the run cannot change the
    // measured time.
    auto start = std::chrono::steady_clock::now();
    auto r = Cli({"replay", "--port", Tcp(), path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(FpcliReplay, PlaysAListWithItsMessagesGeneratorsAndSkips) {
    // a.opr lies in the list's folder "l"; out.opr lies one level above it, outside that folder.
    Save("l/a.opr", {{.name = "Szuflada", .packets = kDrawer}});
    Save("out.opr", {{.name = "Obok", .packets = kDrawer + kDrawer}});
    fptest::WriteText(dir / "l/bad.opr", std::string("\x50\0\0\0", 4));  // a count past the end
    fp::doc::Generator generator = fp::doc::NewGenerator(dir / "l");
    // Two goods and two receipts, which the output later reports as "printed: 2 of 2".
    generator.goods = {{"Chleb", "A", "3.50"}, {"Mleko", "B", "2.99"}};
    generator.settings.receipts = "2";
    fptest::WriteText(dir / "l/gen.pgr", fp::doc::StoreGenerator(generator));
    const std::string list = dir / "l/test.lpr";
    // The message is stored in CP1250, and the terminal still shows it as UTF-8; "..\\out.opr"
    // uses a backslash and resolves against the list's folder to dir/out.opr; item 6 repeats a.opr
    // so that its absence shows where the list stopped.
    fp::SaveSequenceListFile(
        list, {
                  {fp::ListItemKind::Message, fp::Utf8ToCp1250("Włóż papier"), false},
                  {fp::ListItemKind::Operations, "a.opr", true},
                  {fp::ListItemKind::Generator, "gen.pgr", false},
                  {fp::ListItemKind::Operations, "..\\out.opr", false},
                  {fp::ListItemKind::Operations, "bad.opr", false},
                  {fp::ListItemKind::Operations, "a.opr", false},
              });
    auto r = Cli({"replay", "--port", Tcp(), "--junit", dir / "list.xml", list});
    // The damaged file gives exit code 1; the skipped item 4 does not change the code by itself.
    EXPECT_EQ(r.exitCode, 1) << r.err;  // the damaged file
    // In this order; the damaged file ends the list, so item 6 is never played.
    std::size_t at = 0;
    // Each part is searched for from the end of the previous match, so the parts must appear in
    // this order, with other lines, such as the receipts' details, allowed between them.
    for (const std::string& part :
         {std::string("item 1 message: Włóż papier\n"),
          std::string("item 2 step 1 Szuflada: ok, unverified ("), std::string("\nreceipt 2: "),
          std::string("printed: 2 of 2, totals: not checked\n"),
          "item 3 generator " + dir / "l/gen.pgr" + ": ok (",
          "item 4 " + dir / "out.opr" +
              ": skipped, outside the list's folder (--allow-outside "
              "plays it)\n",
          "item 5 " + dir / "l/bad.opr" + ": " + fp::kOperationsReadFailed + "\n"}) {
        const std::size_t found = r.out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << r.out;
        at = found + part.size();
    }
    EXPECT_EQ(r.out.find("item 6"), std::string::npos) << r.out;
    // Only item 2's drawer frame reached the printer: item 4 was skipped and item 6 never played.
    EXPECT_EQ(sim.JournalCount("1$d"), 1);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "list.xml").c_str()));
    pugi::xml_node suite = doc.child("testsuites").child("testsuite");
    EXPECT_EQ(suite.attribute("tests").as_int(), 4);
    // The skipped item is item 4, outside the folder; the one error is item 5, the damaged file.
    EXPECT_EQ(suite.attribute("skipped").as_int(), 1);
    EXPECT_EQ(suite.attribute("errors").as_int(), 1);
    EXPECT_EQ(suite.attribute("failures").as_int(), 0);

    // The same list played again with --allow-outside: item 4 now plays, and the damaged item 5
    // still ends the list.
    auto allowed = Cli({"replay", "--port", Tcp(), "--allow-outside", list});
    EXPECT_NE(allowed.out.find("item 4 step 1 Obok: ok"), std::string::npos) << allowed.out;
    // The journal counts across both runs: 1 frame from the first run, plus 1 from a.opr and 2
    // from "Obok" in this one, makes 4.
    EXPECT_EQ(sim.JournalCount("1$d", 4), 4);
}

TEST_F(FpcliReplay, AGeneratorFileThatCannotRunEndsTheList) {
    Save("l/a.opr", {{.name = "Szuflada", .packets = kDrawer}});
    const std::string list = dir / "l/test.lpr";
    // The generator file does not exist; a.opr after it is there to show that nothing after the
    // failure plays.
    fp::SaveSequenceListFile(list, {{fp::ListItemKind::Generator, "none.pgr", false},
                                    {fp::ListItemKind::Operations, "a.opr", false}});
    auto r = Cli({"replay", "--port", Tcp(), "--junit", dir / "list.xml", list});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The whole stdout is this single line: no step or item line follows the failure.
    EXPECT_EQ(r.out, "item 1 generator " + dir / "l/none.pgr" + ": cannot read " +
                         dir / "l/none.pgr" + ": plik nie istnieje\n");
    EXPECT_EQ(sim.JournalCount("1$d", 0, 0), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / "list.xml").c_str()));
    // A generator that cannot be read counts as an error in the report, like a damaged operations
    // file.
    EXPECT_EQ(doc.child("testsuites").child("testsuite").attribute("errors").as_int(), 1);
}

TEST_F(FpcliReplay, BadCommandLinesAndFilesExitTwo) {
    fptest::WriteText(dir / "broken.opr", "xyz");
    fptest::WriteText(dir / "broken.lpr", "<Items><Item>");
    // Each case pairs the arguments with a part of the one error line expected on stderr.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"replay", "--port", Tcp()}, "FILE"},
        {{"replay", "--port", Tcp(), dir / "x.txt"}, ".opr"},
        {{"replay", "--port", Tcp(), dir / "missing.opr"}, "missing.opr: plik nie istnieje"},
        {{"replay", "--port", Tcp(), dir / "broken.opr"}, fp::kOperationsReadFailed},
        {{"replay", "--port", Tcp(), dir / "broken.lpr"}, "cannot read"},
        {{"replay", "--port", Tcp(), "--repeat", "0", MixedFile()}, "repeat"},
        {{"replay", MixedFile()}, "--port"},
    };
    for (const auto& c : cases) {
        auto r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Exactly one newline: each problem is told in a single line, without usage text or a
        // second message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // None of these runs sent a frame: every one was refused before the printer was opened or
    // written to.
    EXPECT_TRUE(Frames().empty());
}

TEST_F(FpcliReplay, APrinterThatStopsAnsweringFailsTheRun) {
    sim.Control("fault noreply 3");  // the mode, the first frame and its ENQ
    const std::string junit = dir / "r.xml";
    // The short --timeout keeps the wait for the silent printer to 300 ms.
    auto r = Cli({"replay", "--port", Tcp(), "--timeout", "300", "--junit", junit, MixedFile()});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // Silence is not reported as a refusal, and nothing after it is sent.
    EXPECT_EQ(r.out, "link: the printer did not reply in time\n");
    EXPECT_NE(r.err.find("the printer did not reply in time"), std::string::npos) << r.err;
    // Step 2's unknown frame never reached the printer.
    EXPECT_EQ(sim.JournalCount("#Q", 0, 0), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(junit.c_str())) << r.out;
    pugi::xml_node suite = doc.child("testsuites").child("testsuite");
    // Silence counts as an error, while a refusal counts as a failure, so the failure count stays
    // at 0.
    EXPECT_EQ(suite.attribute("errors").as_int(), 1);
    EXPECT_EQ(suite.attribute("failures").as_int(), 0);
}

}  // namespace
