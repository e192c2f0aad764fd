// The state file: a printer played back from it ends where the one that wrote it stood, and
// a file it cannot trust is refused and left alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "core/crc32.h"
#include "core/errors.h"
#include "simulator/clock.h"
#include "simulator/control_protocol.h"
#include "simulator/model_input.h"
#include "simulator/state_file.h"
#include "simulator/state_summary.h"
#include "tests/simulator/sample_receipt.h"
#include "tests/support/temp_dir.h"

namespace {

using fpsim::ModelInput;
using fpsim::StateEntry;
using fpsim::StateFile;
using Kind = fpsim::ModelInput::Kind;

// The setup every StateFile in these tests is opened with; a file written under one setup is
// refused under another, as the last check of the trust test shows.
constexpr const char* kSetup = "model=default cash=default";

// Reads the whole file as bytes, so a cut-off last line or one changed character shows in the
// comparison exactly.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates and writes in binary, so the file holds byte for byte what a case built, with no
// newline added.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// An intact command, refusal 0, from the RS232 port on link 0; the fields go kind, payload,
// intact, refusal, portType, linkId, as the round-trip test reads them back.
ModelInput Command(std::string body) {
    return {Kind::Command, std::move(body), true, 0, "RS232", 0};
}

TEST(StateEntries, EachKindComesBackAsItWasWritten) {
    // A time with nanoseconds in it, so the round trip must keep them rather than round them away.
    const auto at = std::chrono::system_clock::time_point(
        std::chrono::nanoseconds(1'765'000'000'123'456'789LL));
    // The payloads hold a carriage return, a newline, a quote and non-text bytes including a zero,
    // and the last entry is a control line, so both alternatives of the variant are tried.
    const StateEntry entries[] = {
        {at, Command("1$lChleb\r2\rA/3.50/7.00/")},
        {at, ModelInput{Kind::Command, "#v", false, 82, "TCP", 3}},
        {at, ModelInput{Kind::Beep, "", true, 0, "", 0}},
        {at, ModelInput{Kind::Xml, "<a b=\"1\"/>\n", true, 0, "USB", 1}},
        {at, ModelInput{Kind::Binary, std::string("\0\xff\x1b", 3), false, 0, "RS232", 0}},
        {at, std::string("clock set 2030-01-01 12:00:00")},
    };
    for (const StateEntry& entry : entries) {
        const std::string line = fpsim::FormatStateEntry(entry);
        SCOPED_TRACE(line);
        // Each entry is one line of the file, so a newline or binary byte in a payload must be
        // encoded by FormatStateEntry.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const StateEntry back = fpsim::ParseStateEntry(line);
        EXPECT_EQ(back.at, entry.at);
        // The variant index tells a kept input from a control line; on a mismatch the std::get
        // below would throw, hence ASSERT rather than EXPECT.
        ASSERT_EQ(back.what.index(), entry.what.index());
        if (const auto* input = std::get_if<ModelInput>(&entry.what)) {
            const auto& got = std::get<ModelInput>(back.what);
            EXPECT_EQ(got.kind, input->kind);
            EXPECT_EQ(got.payload, input->payload);
            EXPECT_EQ(got.intact, input->intact);
            EXPECT_EQ(got.refusal, input->refusal);
            EXPECT_EQ(got.portType, input->portType);
            EXPECT_EQ(got.linkId, input->linkId);
        } else {
            EXPECT_EQ(std::get<std::string>(back.what), std::get<std::string>(entry.what));
        }
    }
}

TEST(StateEntries, ALineThatIsNotWholeOrNotRightIsRefused) {
    const std::string good = fpsim::FormatStateEntry(
        {std::chrono::system_clock::time_point(std::chrono::seconds(1)), Command("#v")});
    // Appends a right checksum after a blank, so each of these bodies passes the sum and is
    // refused only for what is wrong inside it.
    auto resummed = [](std::string body) { return body + ' ' + fp::Crc32Text(fp::Crc32(body)); };
    // The empty line and the first two changed lines fail on the checksum; the rest carry a right
    // one, so their refusal must come from the fields.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),        // the checksum cut short
        "2" + good,                             // a changed time
        resummed("1000 cmd 1 0 0 5253323332"),  // a field missing
        resummed("1000 frob 1 0 0 - 2376"),     // an unknown kind
        resummed("1000 cmd 2 0 0 - 2376"),      // a bad flag
        resummed("1000 cmd 1 0 0 - 237"),       // odd hex
        resummed("1000 cmd 1 0 0 - zz"),        // not hex
        resummed("-5 cmd 1 0 0 - 2376"),        // before 1970
        resummed("1000 ctl"),                   // a control line without its text
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        EXPECT_THROW(fpsim::ParseStateEntry(line), fp::Error);
    }
}

class StateFileTest : public ::testing::Test {
protected:
    // A printer that keeps what it runs in the file.
    void Attach(fpsim::PrinterModel& model, StateFile& file) {
        // The sink holds a reference to the file, so each test clears it with SetInputSink({})
        // before the StateFile leaves its scope.
        model.SetInputSink([&file](const ModelInput& input) { file.Keep(input); });
    }
    void Run(fpsim::PrinterModel& model, const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            // Each command is checked on its own, so a sequence that goes wrong shows at the
            // failing command rather than later as a state mismatch.
            fpsim::Apply(model, Command(command));
            ASSERT_EQ(model.State().lastError, 0) << command;
        }
    }
    // Opens the file expecting the constructor to throw; returns the message after checking it
    // contains what, or an empty string plus a test failure when the file is taken.
    std::string Expect(const std::string& path, const char* what) {
        try {
            StateFile file(path, kSetup);
            ADD_FAILURE() << "taken: " << path;
        } catch (const fp::Error& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
            return e.what();
        }
        return {};
    }

    fptest::TempDir dir;
    std::string path = dir / "printer.state";
};

TEST_F(StateFileTest, APrinterPlayedBackEndsWhereTheOneThatWroteItStood) {
    fpsim::PrinterModel first;
    {
        StateFile file(path, kSetup);
        // A new file plays back nothing.
        EXPECT_EQ(file.Replay(first), 0u);
        Attach(first, file);
        Run(first, simtest::kSampleReceipt);
        Run(first, {"#r", "0$h", "1$lMasło\r1\rA/6.00/6.00/"});  // a day closed, a receipt open
        first.SetInputSink({});
    }
    fpsim::PrinterModel second;
    std::vector<std::string> printed;
    second.SetPaper([&](const std::string& printout) { printed.push_back(printout); });
    StateFile file(path, kSetup);
    // Eight entries come back: those kept while the sample receipt ran plus the three commands
    // after it.
    EXPECT_EQ(file.Replay(second), 8u);
    EXPECT_EQ(fpsim::StateSummary(second.State()), fpsim::StateSummary(first.State()));
    EXPECT_EQ(fpsim::RecordsSummary(second.State()), fpsim::RecordsSummary(first.State()));
    EXPECT_EQ(second.State().fiscalMemory.Records().size(),
              first.State().fiscalMemory.Records().size());
    EXPECT_EQ(second.State().document.sales.size(), 1u);
    // The paper is hooked up before Replay, so any printout during playback would land in printed.
    EXPECT_TRUE(printed.empty()) << "the paper of the first run is not printed again";

    // It goes on from there: the receipt left open is closed.
    Attach(second, file);
    // The sink is attached again, so this closing command is kept after the eight entries already
    // in the file.
    Run(second, {"1;0$e00A\r0.00/6.00/"});
    EXPECT_EQ(second.State().mode, fpsim::Mode::Idle);
}

TEST_F(StateFileTest, TheClockAndTheDatesComeBackAsTheyWere) {
    fpsim::PrinterModel first;
    {
        StateFile file(path, kSetup);
        // The control line is kept before it is applied and before the sink is attached, so in the
        // file it comes ahead of the "#r" entry and playback sets the clock first.
        file.KeepControl("clock set 2030-06-30 23:59:00");
        {
            fpsim::FaultSet faults;
            fpsim::ControlAnswer("clock set 2030-06-30 23:59:00", faults, first.State());
        }
        Attach(first, file);
        Run(first, {"#r"});
        first.SetInputSink({});
    }
    fpsim::PrinterModel second;
    StateFile file(path, kSetup);
    file.Replay(second);
    EXPECT_EQ(second.State().clockOffset, first.State().clockOffset);
    ASSERT_EQ(second.State().records.size(), 1u);
    // The record carries the date of the replayed clock, which shows the control line came back
    // and ran before "#r".
    EXPECT_EQ(fpsim::FormatDate(second.State().records[0].date), "2030-06-30");
}

TEST_F(StateFileTest, AFileItCannotTrustIsRefusedAndLeftAsItWas) {
    {
        fpsim::PrinterModel model;
        StateFile file(path, kSetup);
        Attach(model, file);
        Run(model, simtest::kSampleReceipt);
        model.SetInputSink({});
    }
    const std::string good = ReadAll(path);
    const std::size_t third = good.find('\n', good.find('\n', good.find('\n') + 1) + 1) + 1;
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"another version", "fpsim-state 1 9.9.9" + good.substr(good.find('\n')),
         "another version"},
        {"not a state file", "receipt.txt\n", "not an fpsim state file"},
        {"a changed entry",
         good.substr(0, third + 3) + (good[third + 3] == '1' ? "2" : "1") + good.substr(third + 4),
         "damaged at line 4"},
        {"no setup", good.substr(0, good.find('\n') + 1), "no setup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, c.text);
        // The change lies past the header and the setup, so opening succeeds and only Replay
        // reaches the damaged entry.
        if (std::string(c.name) == "a changed entry") {
            // The setup and the first entries read; the playback finds the damage.
            fpsim::PrinterModel model;
            StateFile file(path, kSetup);
            try {
                file.Replay(model);
                ADD_FAILURE() << "played back";
            } catch (const fp::Error& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        } else {
            Expect(path, c.message);
        }
        // Whatever was refused, the file on disk is unchanged byte for byte.
        EXPECT_EQ(ReadAll(path), c.text);
    }
    WriteAll(path, good);
    try {
        // The same file opened under another setup is refused, and the message names the setup it
        // was written with.
        StateFile file(path, "model=thermal cash=default");
        ADD_FAILURE() << "another setup taken";
    } catch (const fp::Error& e) {
        EXPECT_NE(std::string(e.what()).find("model=default cash=default"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadAll(path), good);
}

TEST_F(StateFileTest, AnEntryNotWrittenWholeIsLeftOutAndTheFileGoesOnAfterTheRest) {
    {
        fpsim::PrinterModel model;
        StateFile file(path, kSetup);
        Attach(model, file);
        Run(model, {"0$h", "1$lChleb\r1\rA/3.50/3.50/"});
        model.SetInputSink({});
    }
    const std::string whole = ReadAll(path);
    // A last line without its newline or checksum, as if writing stopped in the middle.
    WriteAll(path, whole + "1765000000000000000 cmd 1 0 0 5253");
    fpsim::PrinterModel model;
    {
        StateFile file(path, kSetup);
        // The cut line is not counted and is trimmed off the file, so the next entry starts on a
        // clean line.
        EXPECT_EQ(file.Replay(model), 2u);
        EXPECT_EQ(ReadAll(path), whole);
        Attach(model, file);
        Run(model, {"1;0$e00A\r0.00/3.50/"});
        model.SetInputSink({});
    }
    fpsim::PrinterModel again;
    StateFile file(path, kSetup);
    // The two old entries plus the closing one written after the trim; receiptCount 1 shows the
    // receipt opened before the cut was closed after it.
    EXPECT_EQ(file.Replay(again), 3u);
    EXPECT_EQ(again.State().receiptCount, 1);
}

TEST_F(StateFileTest, TheFileIsTheOwnersAlone) {
    { StateFile file(path, kSetup); }
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Loosened permissions are set back to 0600 when the file is opened again.
    chmod(path.c_str(), 0644);
    { StateFile file(path, kSetup); }
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(StateControlLines, OnlyThoseThatChangeThePrinterAreKept) {
    for (const char* line :
         {"clock set 2030-01-01 10:00:00", "clock shift -60", "clock freeze", "clock run",
          "memory fill 10", "cover open", "cover close", "paper end", "paper load"}) {
        EXPECT_TRUE(fpsim::ChangesPrinter(line)) << line;
    }
    // Lines that only ask, such as a bare "clock", "state" or "cover", or that touch faults, are
    // not kept, so playback never depends on them.
    for (const char* line : {"clock", "memory", "state", "records", "fault drop 1", "status",
                             "help", "faults", "clear", "cover", "paper", "roll 0", "display"}) {
        EXPECT_FALSE(fpsim::ChangesPrinter(line)) << line;
    }
}

}  // namespace
