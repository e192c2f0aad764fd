// How fpcli's runs end when the printer refuses, stays silent or garbles an answer: exit 0
// only for what the printer did, and no receipt left open behind the user's back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <string>
#include <vector>

#include "core/framing.h"
#include "graphics/model/advert_project_files.h"
#include "sequences/model/opr_file.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

std::string Frame(const std::string& body) {
    return fp::FrameForSend(body, fp::opt::Wrap, fp::ProtocolKind::Native);
}

// A receipt with commands that have replies of their own in the middle of it.
constexpr const char* kReceiptWithQueries =
    "0$h\n#v\n#c\n1$lChleb<CR>1<CR>A/3.50/3.50/\n#c\n1;0$eK1<CR>3.50/3.50/\n";

constexpr const char* kReceiptFile =
    "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n22=B\n23=2.99\n"
    "[Ending]\nCash=10\n";

class FpcliOutcome : public ::testing::Test {
protected:
    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }
    std::string Write(const std::string& name, const std::string& text) {
        fptest::WriteText(dir / name, text);
        return dir / name;
    }
    // The word after "NAME=" in fpsim's state line.
    std::string State(const std::string& name) {
        const std::string line = sim.Control("state");
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" " + name + "=([^ ]*)"))) return "?";
        return m[1];
    }

    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
};

// In every error mode a command with a reply of its own is read in the printer's order (the
// report first, the reply, then any status), so a receipt with queries in it prints whole.
TEST_F(FpcliOutcome, RunReadsRepliesInEveryErrorMode) {
    const std::string path = Write("paragon.txt", kReceiptWithQueries);
    int receipts = 0;
    for (const char* mode : {"0", "1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(std::string("error mode ") + mode);
        const auto r =
            Cli({"run", "--port", Tcp(), "--timeout", "2000", "--error-mode", mode, path});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(State("mode"), "idle");
        EXPECT_EQ(State("receipts"), std::to_string(++receipts));
    }
}

// A refusal of a query is told with the printer's code and text in every mode, and it is told
// at once: the status answer says it, nothing waits for a reply that will not come.
TEST_F(FpcliOutcome, RunTellsARefusedQueryInEveryErrorMode) {
    const std::string path = Write("zegar.txt", "#c\n1$d\n");
    for (const char* mode : {"0", "1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(std::string("error mode ") + mode);
        ASSERT_EQ(sim.Control("fault refuse 1 82 on=#c"), "ok");
        // A time-out far above the test's own: a wait for the missing reply would show.
        const auto r = Cli(
            {"run", "--port", Tcp(), "--timeout", "30000", "--error-mode", mode, "--quiet", path});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("Komenda: #c\nKod błędu: 82\nOpis błędu: "), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(":1: the printer refused the command"), std::string::npos) << r.err;
        // Nothing after the refused line went out.
        EXPECT_EQ(State("drawer"), "0");
    }
}

// Steps with replies of their own are judged by the status after them, and the status speaks
// of the last command only: a refused step does not spoil the queries after it.
TEST_F(FpcliOutcome, ReplayJudgesEachStepByItsOwnStatus) {
    const std::string path = dir / "kroki.opr";
    fp::SaveOperationsFile(path, {{.name = "Nieznany", .packets = Frame("#Q")},
                                  {.name = "Wersja", .packets = Frame("#v")},
                                  {.name = "Zegar", .packets = Frame("#c")},
                                  {.name = "Szuflada", .packets = Frame("1$d")}});
    for (const std::string& port : {Tcp(), sim.PtyPath()}) {
        SCOPED_TRACE(port);
        const auto r = Cli({"replay", "--port", port, path});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_TRUE(std::regex_match(
            r.out, std::regex("step 1 Nieznany: refused 1022 Nierozpoznany rozkaz \\([0-9]+ ms\\)\n"
                              "step 2 Wersja: ok \\([0-9]+ ms\\)\n"
                              "step 3 Zegar: ok \\([0-9]+ ms\\)\n"
                              "step 4 Szuflada: ok, unverified \\([0-9]+ ms\\)\n")))
            << r.out << r.err;
    }
}

// A printer that loses one answer in the middle of a receipt is asked again once it answers,
// and the receipt is cancelled instead of being left open for the next one to run into.
TEST_F(FpcliOutcome, PrintCancelsTheReceiptAfterALostAnswer) {
    const std::string path = Write("zakupy.par", kReceiptFile);
    const struct {
        const char* fault;
        const char* said;  // the reason on stderr
    } cases[] = {
        {"drop 1:1 on=ENQ after=2", "nie otrzymano odpowiedzi w wyznaczonym czasie"},
        // A late answer is silence, not an empty status with an error of the printer.
        {"delay 1:1500 on=ENQ after=2", "nie otrzymano odpowiedzi w wyznaczonym czasie"},
        {"garbage 1:3 on=ENQ after=2", "błąd transmisji"},
        {"refuse 1:82 on=$l after=1", "Błąd drukarki fiskalnej!"},
        // The end lost on the line: the status byte after it still speaks of the line before,
        // only the transaction bit tells.
        {"noreply 1 on=$e after=1", "rozkaz zakończenia nie dotarł do drukarki"},
    };
    for (const auto& [fault, said] : cases) {
        SCOPED_TRACE(fault);
        ASSERT_EQ(sim.Control(std::string("fault ") + fault), "ok");
        const std::string cancelled = State("cancelled");
        const auto r = Cli({"print", "--port", Tcp(), "--timeout", "700", path});
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find("Dokument rozpoczęty na drukarce został anulowany."),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("???"), std::string::npos) << r.err;
        EXPECT_EQ(State("mode"), "idle");
        EXPECT_EQ(State("cancelled"), std::to_string(std::stoi(cancelled) + 1));
        sim.Control("clear");
    }
}

// A reply that fails its own checksum is no answer: send says so and exits 1.
TEST_F(FpcliOutcome, SendFailsOnAReplyWithAWrongChecksum) {
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    const auto r = Cli({"send", "--port", Tcp(), "23#s"});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.err.find("Błędna suma kontrolna (jest "), std::string::npos) << r.err;
    const auto again = Cli({"send", "--port", Tcp(), "--quiet", "23#s"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

// A silent printer is said to be silent, not to refuse; a command without a reply of its own
// is not waited for.
TEST_F(FpcliOutcome, SilenceIsSaidAsSuchAndNoReplyIsWaitedFor) {
    const auto drawer = Cli({"send", "--port", Tcp(), "0$e"});
    EXPECT_EQ(drawer.exitCode, 0) << drawer.err;
    EXPECT_EQ(drawer.err, "");

    fp::adv::AdvertEditor editor;
    editor.InsertPicture(fp::gfx::MonoBitmap(10, 3));
    fp::adv::SaveProject(dir / "projekt", editor);
    const std::string receipt = Write("zakupy.par", kReceiptFile);
    const std::string script = Write("skrypt.txt", "#v\n");
    ASSERT_EQ(sim.Control("fault noreply 100"), "ok");
    const struct {
        std::vector<std::string> args;
        const char* said;
        const char* notSaid;
    } cases[] = {
        {{"print", receipt}, "Drukarka przestała odpowiadać", "did not accept the status mode"},
        {{"run", script}, "did not answer the error mode command", "did not accept error mode"},
        {{"adverts", "send", dir / "projekt"},
         "Drukarka nie odpowiada.",
         "Błąd podczas programowania grafiki"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--port", Tcp(), "--timeout", "300"});
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(c.notSaid), std::string::npos) << r.err;
    }
}

// An HS frame with a bad sum that the printer's resend mends is told, and is no failure; one
// that stays bad is.
TEST_F(FpcliOutcome, AnHsSumMendedByTheResendIsNoFailure) {
    for (const auto& [fault, code] : {std::pair{"hssum 1", 0}, std::pair{"hssum 100", 1}}) {
        SCOPED_TRACE(fault);
        ASSERT_EQ(sim.Control(std::string("fault ") + fault), "ok");
        const auto r =
            Cli({"send", "--port", sim.PtyPath(), "--kind", "1", "--timeout", "700", "#v"});
        EXPECT_EQ(r.exitCode, code) << r.out << r.err;
        EXPECT_NE(r.err.find("Drukarka odesłała złą sumę CRC"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Ponowiona odpowiedź przyszła z poprawną sumą.") != std::string::npos,
                  code == 0)
            << r.err;
        sim.Control("clear");
    }
}

}  // namespace

namespace {

// A FIFO given for a file would wait for a writer for ever: every run refuses it at once.
TEST(FpcliFiles, APipeGivenForAFileIsRefusedAtOnce) {
    fptest::TempDir dir;
    const std::string pipe = dir / "potok";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string project = dir / "projekt";
    fp::adv::AdvertEditor editor;
    editor.InsertPicture(fp::gfx::MonoBitmap(10, 3));
    fp::adv::SaveProject(project, editor);
    const std::vector<std::vector<std::string>> runs = {
        {"run", "--port", "COM99", pipe},
        {"print", "--port", "COM99", pipe + ".par"},
        {"replay", "--port", "COM99", pipe + ".opr"},
        {"adverts", "send", project, "--port", "COM99", "--playlist", pipe},
    };
    ASSERT_EQ(::mkfifo((pipe + ".par").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((pipe + ".opr").c_str(), 0600), 0);
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0]);
        const auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.err, "");
    }
}

}  // namespace
