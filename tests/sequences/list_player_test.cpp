/*
 * Tests PlaySequenceList, which plays a list of messages, operations files and generators through
 * a scripted host, a fake engine and a fake clock. Each test builds a SequenceList and plays it
 * from a chosen row against the fixture's list file. It then checks three things: the host's log
 * of prompts and reports, the frames the engine sent, and that the engine's error-handling mode is
 * back to its value before the play. ScriptedHost answers every callback from its public fields,
 * so a test sets those fields before calling Play. SetUp writes one operations file inside the
 * list's folder and one beside it.
 */
#include "sequences/model/list_player.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sequences/model/opr_file.h"
#include "tests/sequences/fake_replay.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::ListItemKind;
using fp::RefusalAction;
using fptest::FakeClock;
using fptest::FakeEngine;

// Records what the window would show, and answers from a script.
struct ScriptedHost : fp::ListPlayHost {
    // Every callback appends one line naming its kind. Paths are cut to the part after the last
    // slash, so expectations do not depend on the temporary folder's name.
    std::vector<std::string> log;
    // Returned unchanged for every refusal question during the play.
    RefusalAction refusal = RefusalAction::Next;
    // Number of yes answers to the repeat question. With 1, the post-decrement answers 1 > 0 (yes)
    // and then 0 > 0 (no), so a repeated file plays twice and the question is asked twice.
    int repeatsLeft = 0;
    bool allowOutside = false;
    // False makes ShowMessage report that the user stopped at a message.
    bool confirmMessages = true;
    // False makes RunGenerator report that the generator could not run.
    bool generatorRuns = true;

    bool ShowMessage(const std::string& text) override {
        log.push_back("message " + text);
        return confirmMessages;
    }
    bool RunGenerator(const std::string& path) override {
        // When the path has no slash, rfind returns npos and npos + 1 wraps to 0, so substr keeps
        // the whole path.
        log.push_back("generator " + path.substr(path.rfind('/') + 1));
        return generatorRuns;
    }
    RefusalAction AskAfterRefusal(const fp::StepReport& report) override {
        // Logs the exact question text RefusalQuestion builds from the report, so tests check the
        // wording the user would see.
        log.push_back("ask " + fp::RefusalQuestion(report));
        return refusal;
    }
    bool AskRepeatFile(const std::string&) override {
        log.push_back("repeat?");
        return repeatsLeft-- > 0;
    }
    bool ConfirmOutsideFile(const std::string& path) override {
        log.push_back("outside " + path.substr(path.rfind('/') + 1));
        return allowOutside;
    }
    void FileFailed(const std::string& path, const std::string& message) override {
        log.push_back("failed " + path.substr(path.rfind('/') + 1) + ": " + message);
    }
    void StepPlayed(std::size_t item, const fp::StepReport& report) override {
        // item is the list row, not a count from the starting row, so steps of the file in row 2
        // log as "step 2 ...".
        log.push_back("step " + std::to_string(item) + " " + report.name +
                      (report.outcome == fp::StepOutcome::Ok ? " ok" : " refused"));
    }
};

class ListPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // ops.opr lies in list/, so a bare name in a list resolves to it. S1's 5000 ms pause lets
        // a test show that list play does not wait recorded pauses.
        fp::SaveOperationsFile(dir / "list/ops.opr",
                               {fp::Step{.name = "S1", .pause = 5000, .packets = "\x1bPa\x1b\\"},
                                fp::Step{.name = "S2", .packets = "\x1bPb\x1b\\"}});
        // other.opr lies one level above list/, reachable only as "../other.opr" or through a
        // link, so it triggers the outside-folder question.
        fp::SaveOperationsFile(dir / "other.opr",
                               {fp::Step{.name = "X", .packets = "\x1bPx\x1b\\"}});
    }
    fp::ListPlayResult Play(const fp::SequenceList& list, std::size_t first = 0) {
        // The list file's folder, dir/list, is the base for relative item names and for the
        // outside check. The fixture does not create test.lpr itself.
        return fp::PlaySequenceList(list, first, dir / "list/test.lpr", engine, clock, host);
    }

    // Declared first because SetUp writes into it.
    fptest::TempDir dir;
    FakeClock clock;
    // Members are constructed in declaration order, so clock already exists when engine is given a
    // reference to it.
    FakeEngine engine{clock};
    ScriptedHost host;
};

TEST_F(ListPlayer, PlaysMessagesFilesAndGeneratorsFromTheChosenRow) {
    // A mode other than the one used for playing, so the final check proves it is restored.
    // engine.log[1] shows the switch to mode 2 during the play.
    engine.mode = 3;
    fp::SequenceList list = {{ListItemKind::Message, "nie", false},
                             {ListItemKind::Message, "Załóż papier", false},
                             {ListItemKind::Operations, "ops.opr", false},
                             {ListItemKind::Generator, "gen.pgr", false}};
    // Starting at row 1 skips the first message entirely, so it never reaches the log.
    fp::ListPlayResult result = Play(list, 1);
    EXPECT_FALSE(result.stopped || result.cancelled);
    EXPECT_EQ(host.log, (std::vector<std::string>{"message Załóż papier", "step 2 S1 ok",
                                                  "step 2 S2 ok", "generator gen.pgr"}));
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(engine.log[1], "mode 2");
    EXPECT_EQ(engine.mode, 3);
    EXPECT_LT(clock.now, 1100) << "list play does not wait the recorded pauses";
}

TEST_F(ListPlayer, RefusalsAskWithTheStatusAndCancelEndsThePlay) {
    // Only the first ENQ is scripted as refused, so S1 is refused. The log shows the question is
    // asked before the step is reported.
    engine.enq = {fptest::kRefused};
    host.refusal = RefusalAction::Cancel;
    fp::ListPlayResult result =
        Play({{ListItemKind::Operations, "ops.opr", true}, {ListItemKind::Message, "m", false}});
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{
                  "ask Ostatni błąd = Nierozpoznany rozkaz\r\nCzy powtórzyć komunikację ?",
                  "step 0 S1 refused"}));
    // The mode goes back to its starting value of 0 even when the play is cancelled.
    EXPECT_EQ(engine.mode, 0);
}

TEST_F(ListPlayer, ARepeatedFileIsOfferedAgainUntilNo) {
    // One yes, then no: the file's frames go out twice, and the question is asked after each pass.
    host.repeatsLeft = 1;
    Play({{ListItemKind::Operations, "ops.opr", true}});
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "repeat?"), 2);
}

TEST_F(ListPlayer, FilesOutsideTheFolderAskFirstAndAMissingOneEndsThePlay) {
    // Row 0 is outside and gets declined because allowOutside is false. Row 1 plays, row 2 does
    // not exist, and row 3 must never be reached.
    fp::SequenceList list = {{ListItemKind::Operations, "../other.opr", false},
                             {ListItemKind::Operations, "ops.opr", false},
                             {ListItemKind::Operations, "missing.opr", false},
                             {ListItemKind::Operations, "ops.opr", false}};
    fp::ListPlayResult result = Play(list);
    EXPECT_EQ(host.log[0], "outside other.opr");
    // The failure report starts with the general read message and ends with the file's name and
    // its own reason.
    EXPECT_TRUE(host.log.back().starts_with(
        "failed missing.opr: Odczyt listy operacji nie powiódł się... "))
        << host.log.back();
    EXPECT_TRUE(host.log.back().ends_with("missing.opr: plik nie istnieje")) << host.log.back();
    // The declined file is passed over; nothing after the missing one is played.
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(engine.mode, 0);

    host.log.clear();
    engine.log.clear();
    host.allowOutside = true;
    // Playing only row 0 with outside files allowed sends other.opr's single frame.
    Play({list[0]});
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"x"}));
}

// The folder check follows links: a name inside the folder may point anywhere.
TEST_F(ListPlayer, ALinkInsideTheFolderToAFileOutsideAsksFirst) {
    // The link's name is inside list/, but its target is not. The check resolves the target, so
    // the user is asked, and declining sends nothing.
    std::filesystem::create_symlink(dir / "other.opr", dir / "list/link.opr");
    Play({{ListItemKind::Operations, "link.opr", false}});
    EXPECT_EQ(host.log, (std::vector<std::string>{"outside link.opr"}));
    EXPECT_TRUE(engine.Sends().empty());

    // A link that stays inside the folder is played as the file it names.
    std::filesystem::create_symlink(dir / "list/ops.opr", dir / "list/same.opr");
    host.log.clear();
    // The link resolves into list/, so no question is needed and ops.opr's two frames play.
    Play({{ListItemKind::Operations, "same.opr", false}});
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ListPlayer, AGeneratorThatCannotRunOrASilentPrinterEndsThePlay) {
    // A generator first, then a file marked for repeat, then a message. The two plays show where
    // each kind of ending stops the list.
    const fp::SequenceList list = {{ListItemKind::Generator, "gen.pgr", false},
                                   {ListItemKind::Operations, "ops.opr", true},
                                   {ListItemKind::Message, "m", false}};
    // The generator fails before anything is sent, so neither the file nor the message follows.
    host.generatorRuns = false;
    fp::ListPlayResult result = Play(list);
    EXPECT_TRUE(result.failed);
    EXPECT_TRUE(engine.Sends().empty());
    EXPECT_EQ(engine.mode, 0);

    host.generatorRuns = true;
    host.log.clear();
    // Five yes answers stand ready, so if the repeat question were asked after silence, the file
    // would play again.
    host.repeatsLeft = 5;
    // With no ENQ answered, the ENQ after the first frame finds the printer silent, and only "a"
    // goes out.
    engine.answeredEnqs = 0;
    result = Play(list);
    EXPECT_TRUE(result.silent);
    EXPECT_FALSE(result.failed);
    // The silent frame is neither reported nor offered again, and nothing follows it.
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"generator gen.pgr"}));
    EXPECT_EQ(engine.mode, 0);
}

TEST_F(ListPlayer, StoppingAtAMessageEndsThePlay) {
    // The message answers stop, so the file after it is never opened and the mode is restored.
    host.confirmMessages = false;
    fp::ListPlayResult result =
        Play({{ListItemKind::Message, "m", false}, {ListItemKind::Operations, "ops.opr", false}});
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(engine.Sends().empty());
    EXPECT_EQ(engine.mode, 0);
}

}  // namespace
