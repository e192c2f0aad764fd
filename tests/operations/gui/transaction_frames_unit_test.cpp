// The transaction and cashier frames through a recording engine: reads that never end, a
// reply of another form, and the line frames' files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/frames/cash/cashier_frames.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/model/transactions/cashier_replies.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/shell/gui_support.h"
#include "tests/support/temp_dir.h"

using namespace fpservice;

namespace {

// Builds a reply as the engine receives it: the body with its checksum text appended, wrapped by
// WrapNative.
std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

// Every reply repeats the same entry, so the printer never ends the list. The frame must stop
// after kMaxCashierListReads requests, which leaves five replies unused.
TEST(CashiersReadFrame, APrinterThatNeverEndsTheListIsCutOff) {
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    for (int i = 0; i < fp::ops::kMaxCashierListReads + 5; ++i)
        engine.replies.push_back(Reply("7#POla\r1/1/"));
    TCashiersReadFrame frame;
    frame.SetCommunicationObject(&engine);
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.size(), static_cast<std::size_t>(fp::ops::kMaxCashierListReads));
    // The first request carries 0 and the later ones 1. Only the first and the last are checked.
    EXPECT_EQ(engine.sent.front().body, "7;0#p");
    EXPECT_EQ(engine.sent.back().body, "7;1#p");
    // The memo keeps what was read and ends with the cut-off notice, and no message box is raised.
    EXPECT_TRUE(frame.Memo->toPlainText().endsWith(
        QStringLiteral("Odczyt przerwany po 256 kasjerach: drukarka nie zgłosiła końca.")))
        << frame.Memo->toPlainText().right(100).toStdString();
    EXPECT_TRUE(modals.messages.isEmpty());
}

// The second reply, "7#PJan\r2/", has one '/'-field fewer than the first. The read stops after two
// requests, the third reply is never used, and only the first cashier is shown.
TEST(CashiersReadFrame, AReplyOfAnotherFormEndsTheReadWithAMessage) {
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    engine.replies = {Reply("7#POla\r1/1/"), Reply("7#PJan\r2/"), Reply("7#P\r0/0/")};
    TCashiersReadFrame frame;
    frame.SetCommunicationObject(&engine);
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.size(), 2u);
    EXPECT_EQ(frame.Memo->toPlainText(),
              QStringLiteral("Numer: 1, Nazwa: \"Ola\", Status: Dostępny"));
    ASSERT_EQ(modals.messages.size(), 1);
    // The short reply is reported in a box, not in the memo.
    EXPECT_EQ(modals.messages[0],
              QStringLiteral("Odpowiedź drukarki na odczyt listy kasjerów jest niepełna."));
}

// The status field "1" selects index 1. A following "x" clears the selection to -1 without raising
// a box.
TEST(CashierStatusFrame, ANonNumberSelectsNoStatus) {
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    engine.replies = {Reply("1#POla\rK1\r1/"), Reply("1#POla\rK1\rx/")};
    TCashierStatusFrame frame;
    frame.SetCommunicationObject(&engine);
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(frame.Status->currentIndex(), 1);
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(frame.Status->currentIndex(), -1);
    EXPECT_TRUE(modals.messages.isEmpty());
}

// A lines frame wired to a recording engine and a temporary folder, with no fpsim.
class LinesFile : public ::testing::Test {
protected:
    void SetUp() override {
        frame.SetCommunicationObject(&engine);
        frame.Protocol->setCurrentIndex(1);  // "2, 3, 4": six columns
    }
    // Sets items directly instead of typing them. A shorter list leaves the rest of the row
    // without items.
    void Fill(int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            frame.Lines->setItem(row, c, item);
        }
    }
    optest::RecordingFrameEngine engine;
    TReceiptLinesFrame frame;
    fptest::TempDir dir;
};

// Save, clear, load: the sixth cell's "10%" and the Polish letter in "Żurek" come back, and the
// load adds no third row.
TEST_F(LinesFile, SavedLinesLoadBackIntoTheGrid) {
    Fill(0, {"Chleb", "2", "A", "1,50", "3,00", "10%"});
    Fill(1, {"Żurek", "1", "B", "5,00", "5,00"});
    const QString path = QString::fromStdString(dir.Path() + "/lines.lpr");
    frame.SaveLinesFile(path);
    frame.Lines->clearContents();
    frame.LoadLinesFile(path);
    EXPECT_EQ(frame.Lines->item(0, 5)->text(), QStringLiteral("10%"));
    EXPECT_EQ(frame.Lines->item(1, 0)->text(), QStringLiteral("Żurek"));
    EXPECT_EQ(frame.Lines->item(2, 0), nullptr);
}

// A missing file throws an exception whose text starts with the read-failure message. The cell
// typed before the load is still there afterwards.
TEST_F(LinesFile, AFileThatCannotBeReadSaysSoAndKeepsTheGrid) {
    Fill(0, {"Chleb"});
    try {
        frame.LoadLinesFile(QString::fromStdString(dir.Path() + "/none.lpr"));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Odczyt linii paragonu nie powiódł się..."))
            << e.what();
    }
    EXPECT_EQ(frame.Lines->item(0, 0)->text(), QStringLiteral("Chleb"));
}

// With ClearLinesAfterSend checked, the two rows go out as two sends, the counter ends at 3 and
// the grid is emptied. No box is raised.
TEST_F(LinesFile, SentLinesAreClearedWhenAskedAndNumberedOn) {
    shelltest::ModalScript modals;
    Fill(0, {"Chleb", "2", "A", "1.50", "3.00"});
    Fill(1, {"Mleko", "1", "B", "3.00", "3.00"});
    frame.ClearLinesAfterSend->setChecked(true);
    shelltest::Click(frame.ButtonSend);
    ASSERT_EQ(engine.sent.size(), 2u);
    // The second send carries the Mleko row's cells as they were typed, with dots.
    EXPECT_EQ(engine.sent[1].body, "2;0$lMleko\r1\rB/3.00/3.00//");
    EXPECT_EQ(frame.LineNumber->value(), 3);
    EXPECT_EQ(frame.Lines->item(0, 0), nullptr);
    EXPECT_TRUE(modals.messages.isEmpty());
}

}  // namespace
