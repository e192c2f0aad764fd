/*
 * Checks the sequence grid model. Each step shows as a row of name, pause and packets in notation.
 * Cell edits write back into the step or are dropped. A pause can be set for every step at once.
 * The test script is written as four CR LF lines per row, and a failed save surfaces as fp::Error.
 */
#include "sequences/model/sequence_grid.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "sequences/model/test_script.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::Sequence;
using fp::Step;

// Two steps shared by every test: the first holds a framed packet followed by CR LF, and the
// second is empty. Together they cover a notation with control names and an empty cell.
Sequence Two() {
    return {Step{.name = "Status", .pause = 10, .packets = "\x1bP#s\x1b\\\r\n", .operation = 1},
            Step{.name = "Zamknij", .pause = 0, .packets = "", .operation = 2}};
}

TEST(SequenceGrid, RowsShowNamePauseAndNotationAndNeverNone) {
    // An empty sequence still yields one default-constructed row, so the grid never has zero rows.
    EXPECT_EQ(fp::SequenceGridRows({}), std::vector<fp::SequenceGridRow>(1));
    auto rows = fp::SequenceGridRows(Two());
    ASSERT_EQ(rows.size(), 2u);
    // Control bytes come out as names, such as ESC as <ESC> and CR LF as <CR><LF>, while printable
    // bytes and the backslash stay as they are.
    EXPECT_EQ(rows[0], (fp::SequenceGridRow{"Status", "10", "<ESC>P#s<ESC>\\<CR><LF>"}));
    EXPECT_EQ(rows[1], (fp::SequenceGridRow{"Zamknij", "0", ""}));
}

TEST(SequenceGrid, CellEditsChangeTheStepOrAreIgnored) {
    struct Case {
        std::size_t row;
        int column;
        std::string text;
        Step expected;  // the first step afterwards
    };
    const Step first = Two()[0];
    auto with = [&](auto change) {
        Step s = first;
        change(s);
        return s;
    };
    // The pause column trims spaces but refuses letters and numbers too big for the pause. A row
    // past the end or an unknown column leaves the step unchanged, and the size check below shows
    // that no edit adds or removes a step.
    const Case cases[] = {
        {0, 0, "Nowa", with([](Step& s) { s.name = "Nowa"; })},
        {0, 1, " 250 ", with([](Step& s) { s.pause = 250; })},
        {0, 1, "12a", first},
        {0, 1, "99999999999", first},
        {0, 2, "<ESC>P1<ESC>\\", with([](Step& s) { s.packets = "\x1bP1\x1b\\"; })},
        {2, 0, "past the end", first},
        {0, 5, "no such column", first},
    };
    for (const Case& c : cases) {
        Sequence seq = Two();
        fp::ApplySequenceGridEdit(seq, c.row, c.column, c.text);
        EXPECT_EQ(seq[0], c.expected) << c.row << "/" << c.column << " " << c.text;
        EXPECT_EQ(seq.size(), 2u);
    }
}

TEST(SequenceGrid, DelayForAllStepsTakesOnlyWholeNumbers) {
    Sequence seq = Two();
    // A decimal comma makes the whole call fail and leaves every step as it was; a whole number
    // sets the pause of each step.
    EXPECT_FALSE(fp::ApplyPauseToAll(seq, "1,5"));
    EXPECT_EQ(seq, Two());
    EXPECT_TRUE(fp::ApplyPauseToAll(seq, "1000"));
    EXPECT_EQ(seq[0].pause, 1000);
    EXPECT_EQ(seq[1].pause, 1000);
}

TEST(TestScript, FourLinesPerGridRow) {
    // With no steps the script still holds one block, matching the single empty grid row.
    EXPECT_EQ(fp::TestScriptText({}), "// \r\nPC -> \r\n// Kontrola\r\nPC <- CheckPrinter\r\n");
    EXPECT_EQ(fp::TestScriptText(Two()),
              "// Status\r\nPC -> <ESC>P#s<ESC>\\<CR><LF>\r\n// Kontrola\r\nPC <- CheckPrinter\r\n"
              "// Zamknij\r\nPC -> \r\n// Kontrola\r\nPC <- CheckPrinter\r\n");
}

TEST(TestScript, SavesWholeOrReportsTheFailure) {
    fptest::TempDir dir;
    fp::SaveTestScript(dir / "Skrypt.tdf", Two());
    EXPECT_EQ(fptest::ReadText(dir / "Skrypt.tdf"), fp::TestScriptText(Two()));
    fptest::WriteText(dir / "plik", "x");
    // A regular file standing where the folder should be makes the save fail, and that failure
    // comes back as fp::Error.
    EXPECT_THROW(fp::SaveTestScript(dir / "plik/Skrypt.tdf", Two()), fp::Error);
}

}  // namespace
