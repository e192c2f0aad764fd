// The Sterowanie frames: their read loops against a scripted printer, and against fpsim after
// real commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>

#include "core/framing.h"
#include "core/service_builders.h"
#include "frameio/packet_checks.h"
#include "operations/frames/control/database_frames.h"
#include "operations/frames/control/device_control_frames.h"
#include "operations/model/control/database_replies.h"
#include "operations/operation_pages.h"
#include "operations/pages/control_read_pages.h"
#include "operations/pages/graphic_display_page.h"
#include "operations/pages/hidden_pages.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/operations_fixture.h"
#include "tests/support/temp_dir.h"

using namespace fpservice;

namespace {

// Builds a scripted printer reply by appending the checksum text of the body to the body and
// wrapping the result as a native frame, so the frames under test parse it as a real answer.
std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

// Needs no simulator: the frames send to a RecordingFrameEngine, which records each packet sent in
// `sent` and answers from the queued `replies` in order, while `modals` collects any message boxes
// the frames raise.
class ControlFramesScripted : public ::testing::Test {
protected:
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
};

class ControlFrames : public optest::OperationsTest {
protected:
    // Reports every collected modal message in the failure text, joined with "|", so a refusal
    // shows what the printer said.
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    }
};

}  // namespace

// Only a record asks for the next one: a flag other than "1" ends the read at once.
TEST_F(ControlFramesScripted, ConfigurationChangesStopOnAnyFlagButOne) {
    // The frame is built alone and bound straight to the recording engine, with no dialog around
    // it.
    TConfigurationChangesFrame frame;
    frame.SetCommunicationObject(&engine);
    // Each round queues one record with flag 1 and then a different end reply. Exactly two sends
    // prove that only the flag "1" asks for another record. The last case is not a record reply at
    // all.
    for (const char* end : {"@rc0/", "@rc2/", "@rcX/", "nothing"}) {
        engine.sent.clear();
        // The record's fields are number 5, type 4 and a date, each ended by "/", then a
        // description ended by "\r". They show up as "Numer: 5, Typ: 4, Data: ..." and "Opis:
        // ...".
        engine.replies = {Reply("@rc1/5/4/2025-01-02 10:00\rZmiana stawek PTU\r\r"), Reply(end)};
        shelltest::Click(frame.ButtonRead);
        EXPECT_EQ(engine.sent.size(), 2u) << end;
        EXPECT_TRUE(frame.Memo->toPlainText().startsWith(
            QStringLiteral("Numer: 5, Typ: 4, Data: 2025-01-02 10:00\nOpis: Zmiana stawek PTU")))
            << frame.Memo->toPlainText().toStdString();
        // Only the end flag ends quietly.
        EXPECT_EQ(frame.Memo->toPlainText().endsWith(QStringLiteral("oczekiwanej postaci.")),
                  std::string(end) != "@rc0/")
            << end;
    }
    // No round may raise a message box: even an unexpected end is only noted in the memo.
    EXPECT_TRUE(modals.messages.isEmpty());
}

// A printer that answers every request with another record must not keep the read going forever.
TEST_F(ControlFramesScripted, ReadsThatNeverEndAreCutOff) {
    TConfigurationChangesFrame changes;
    changes.SetCommunicationObject(&engine);
    // Exactly kMaxConfigChanges records are queued, each with flag 1, so the frame has to stop on
    // its own limit rather than on a reply.
    for (int i = 0; i < fp::ops::control::kMaxConfigChanges; ++i)
        engine.replies.push_back(Reply("@rc1/1/4/2025-01-02 10:00\rx\r"));
    shelltest::Click(changes.ButtonRead);
    // One send per record up to the limit, and none past it. The expected memo text counts 10000
    // records, so it matches only while the limit is 10000.
    EXPECT_EQ(engine.sent.size(), std::size_t(fp::ops::control::kMaxConfigChanges));
    EXPECT_TRUE(changes.Memo->toPlainText().endsWith(
        QStringLiteral("Odczyt przerwany po 10000 rekordach: drukarka nie zgłosiła końca.")));
}

// "0$db" ends the read after its one send and adds nothing to the memo. "7$db" ends it after one
// record, so any leading digit but 1 ends quietly.
TEST_F(ControlFramesScripted, DatabaseReadEndsOnAnythingButARecord) {
    TDatabaseReadFrame frame;
    frame.SetCommunicationObject(&engine);
    engine.replies = {Reply("0$db")};
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.size(), 1u);
    EXPECT_TRUE(frame.Memo->toPlainText().isEmpty());
    engine.sent.clear();
    engine.replies = {Reply("1$dbChleb\rA/"), Reply("7$db")};
    shelltest::Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.size(), 2u);
    // A record's name is quoted, and the rate that follows "\r" loses its "/" terminator.
    EXPECT_EQ(frame.Memo->toPlainText(), QStringLiteral("Nazwa: \"Chleb\", Stawka: A"));
}

// Runs against the simulator. The expected memo lists Chleb at rate A and Mleko at rate B, the
// goods SellReceipt sells.
TEST_F(ControlFrames, GoodsDatabaseReadsTheGoodsSoldAndIsCleared) {
    SellReceipt();
    auto* read = Open<TDatabaseReadFrame>(173);
    Press(read->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(read->Memo->toPlainText(),
              QStringLiteral("Nazwa: \"Chleb\", Stawka: A\nNazwa: \"Mleko\", Stawka: B"));
    // The clearing page is reached only through recorded steps: its frame is used directly.
    auto* clear = dynamic_cast<TDatabaseClearFrame*>(dialog->Frame(174));
    ASSERT_NE(clear, nullptr);
    Press(clear->ButtonSend);
    // After the clear, the same read yields an empty memo, so the clear reached the printer's
    // goods database.
    Press(read->ButtonRead);
    EXPECT_TRUE(read->Memo->toPlainText().isEmpty());
}

TEST_F(ControlFrames, ConfigurationChangesShowTheClockChange) {
    // Sets the printer clock to 2030-06-15 10:20. The change record this leaves is what the read
    // below looks for.
    Engine().Send("30;6;15;10;20;0$c", fp::opt::ChecksumAndWrap);
    auto* frame = dynamic_cast<TConfigurationChangesFrame*>(dialog->Frame(175));
    ASSERT_NE(frame, nullptr);
    // The range brackets the whole day of the clock change, so the read returns that record.
    frame->FromDateTime->setText(QStringLiteral("2030-06-15 00:00:00"));
    frame->ToDateTime->setText(QStringLiteral("2030-06-15 23:59:59"));
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(frame->Memo->toPlainText().contains(QStringLiteral("Opis: Zmiana daty i czasu")))
        << frame->Memo->toPlainText().toStdString();
}

TEST_F(ControlFrames, PaperFeedCountsOnThePaperLength) {
    auto* info = Open<PrintoutInfoPage>(112);
    // The paper counter starts from zero here, so the length read afterwards is due only to the
    // feed below.
    Press(info->ResetPaperLongBT);
    auto* feed = Open<TPaperFeedFrame>(42);
    // The cut is requested as well. The counter must still show just the fed length.
    feed->CutAfterFeed->setChecked(true);
    Press(feed->ButtonSend);
    ExpectNoMessages();
    Open<PrintoutInfoPage>(112);
    Press(info->ActionButton);
    EXPECT_EQ(info->PaperLongLB->text(), QStringLiteral("28"));  // 7 lines of 4 mm
}

// Runs every display mode the combo offers, then the menu command, against the simulator.
TEST_F(ControlFrames, DisplayAndMenuAreAccepted) {
    // In the error-code mode every refusal would be reported.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
    auto* display = Open<TDisplayFrame>(26);
    for (int mode = 0; mode < display->Command->count(); ++mode) {
        display->Command->setCurrentIndex(mode);
        display->Contents->setText(QStringLiteral("Tekst"));
        display->Lines->setPlainText(QStringLiteral("Linia 1\nLinia 2"));
        Press(display->ButtonSend);
        // ASSERT stops at the first refused mode and names it with the printer's message.
        ASSERT_TRUE(modals->messages.isEmpty()) << display->Command->currentText().toStdString()
                                                << ": " << modals->messages.join("|").toStdString();
    }
    auto* menu = Open<TMenuFrame>(98);
    Press(menu->ButtonSend);
    ExpectNoMessages();
    // Puts the engine back in the display error mode that the other tests expect.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Display);
}

TEST_F(ControlFrames, DatabaseCheckRunsThroughTheGoods) {
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
    auto* frame = Open<TDatabaseCheckFrame>(20);
    // Rows 0 and 2 are filled and row 1 is left empty, to check that an empty row is skipped and
    // not sent as a blank entry.
    frame->Goods->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Chleb")));
    frame->Goods->setItem(0, 1, new QTableWidgetItem(QStringLiteral("A")));
    frame->Goods->setItem(2, 0, new QTableWidgetItem(QStringLiteral("Mleko")));
    frame->Goods->setItem(2, 1, new QTableWidgetItem(QStringLiteral("B")));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    // The check's start, one entry a filled row (the empty row between is skipped), its end.
    const std::vector<std::string> sent = sim->JournalWhen([](const auto& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("2#b") != l.npos; });
    });
    std::vector<std::string> checks;
    // Keeps, from each journal line, the text from its first "0#b", "1#b" or "2#b" onward. With
    // four expected, a sent empty row or a missing end would change the count.
    for (const std::string& line : sent)
        for (const char* part : {"0#b", "1#b", "2#b"})
            if (line.find(part) != std::string::npos)
                checks.push_back(line.substr(line.find(part)));
    ASSERT_EQ(checks.size(), 4u) << ::testing::PrintToString(sent);
    EXPECT_TRUE(checks[0].starts_with("0#b"));
    EXPECT_TRUE(checks[1].starts_with("1#bChleb")) << checks[1];
    EXPECT_TRUE(checks[2].starts_with("1#bMleko")) << checks[2];
    EXPECT_TRUE(checks[3].starts_with("2#b"));
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Display);
}

// The display's picture: 1 = a point NOT black, row 8j + n in bit n of byte j, upper-case hex;
// the graphic upload keeps its own polarity, 1 = black, and its lower-case hex.
TEST_F(ControlFramesScripted, GraphicDisplayPacksThePreview) {
    fptest::TempDir dir;
    // A 130 x 40 white picture with column 0 fully black. Column 1 has a dark grey point at row 9,
    // and column 2 a light grey one there, so the grey threshold is tested on both sides.
    QImage image(130, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 40; ++y) image.setPixel(0, y, qRgb(0, 0, 0));  // column 0 black
    image.setPixel(1, 9, qRgb(40, 40, 40));                            // dark enough
    image.setPixel(2, 9, qRgb(220, 220, 220));                         // too light
    const QString path = QString::fromStdString(dir.Path() + "/d.bmp");
    ASSERT_TRUE(image.save(path));

    GraphicDisplayPage page;
    page.SetCommunicationObject(&engine);
    // Index 2 is the picture action, which sends the preview packed from the image file.
    page.DisplayExAction->setCurrentIndex(2);
    page.DisplayExImageFile->setText(path);
    shelltest::Click(page.ActionButton);
    ASSERT_EQ(engine.sent.size(), 1u);
    const std::string& hex = engine.sent[0].body;
    // The body is the four-character "99$d" prefix, then 126 columns of 4 bytes at two hex digits
    // each, then one more character.
    ASSERT_EQ(hex.size(), 4u + 126 * 4 * 2 + 1);
    // Column 0 is all black, so all its bits are 0: 00000000. In column 1 only row 9 (byte 1, bit
    // 1) is dark, giving FF FD FF FF. Column 2's light point stays 1: FFFFFFFF.
    EXPECT_EQ(hex.substr(0, 4 + 24), "99$d00000000FFFDFFFFFFFFFFFF");
    EXPECT_EQ(engine.sent[0].options, 3u);

    page.DisplayExAction->setCurrentIndex(3);
    shelltest::Click(page.ActionButton);
    ASSERT_EQ(engine.sent.size(), 2u);
    // Index 3 sends the same picture in another encoding, broken into lines by "\r\n".
    EXPECT_EQ(engine.sent[1].body.substr(0, 4 + 8), "98$dAAAAAP/9");
    EXPECT_NE(engine.sent[1].body.find("\r\n"), std::string::npos);

    // The upload's own packing of the same points: 1 = black.
    const std::string upload =
        fp::cmd::GraphicData(2, 16, [&](int x, int y) { return qGray(image.pixel(x, y)) < 192; });
    EXPECT_EQ(upload, "0210ffff0002");  // lower-case hex there
    EXPECT_TRUE(modals.messages.isEmpty());
}

TEST_F(ControlFramesScripted, GraphicDisplayTextAndCashMode) {
    GraphicDisplayPage page;
    page.SetCommunicationObject(&engine);
    page.DisplayExText->setPlainText(QStringLiteral("A\nB"));
    // Options 1 and 3 are checked. Together with the text, they make the "2;10" parameters in the
    // body below.
    page.DisplayExOptions->item(1)->setCheckState(Qt::Checked);
    page.DisplayExOptions->item(3)->setCheckState(Qt::Checked);
    shelltest::Click(page.ActionButton);
    // Index 1 is a text-free action, whose body is "4$d" alone.
    page.DisplayExAction->setCurrentIndex(1);
    shelltest::Click(page.ActionButton);
    // A picture action with nothing in the preview sends nothing.
    page.DisplayExAction->setCurrentIndex(2);
    shelltest::Click(page.ActionButton);
    // Only two packets went out: the empty preview stopped the third action.
    ASSERT_EQ(engine.sent.size(), 2u);
    // Each text line ends with "\r", and two more "\r" follow the last one.
    EXPECT_EQ(engine.sent[0].body, "2;10$dA\rB\r\r\r");
    EXPECT_EQ(engine.sent[1].body, "4$d");
}

// A loaded text file shows what it will send and goes only when the user says so.
TEST_F(ControlFramesScripted, TextFileIsShownAndConfirmedBeforeSending) {
    fptest::TempDir dir;
    const std::string path = dir.Path() + "/cmds.txt";
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file holds a plain comment line, a command and a command with a "<cr>" marker, all
        // separated by Windows line ends.
        file.write("komentarz\r\n1#s\r\n$gChleb<cr>A/\r\n");
    }
    SendTextFilePage page;
    page.SetCommunicationObject(&engine);
    page.LoadFile(QString::fromStdString(path));
    // The comment line is dropped, the line ends become "\n", and the marker is shown upper-cased
    // as "<CR>".
    EXPECT_EQ(page.ToSendME->toPlainText(), QStringLiteral("1#s\n$gChleb<CR>A/"));

    // The default answer is No: nothing goes.
    shelltest::Click(page.ActionButton);
    // The question counts the two commands. With no answer scripted, the box takes its default,
    // No.
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_TRUE(modals.messages[0].contains(QStringLiteral("2 rozkaz")));
    EXPECT_TRUE(engine.sent.empty());

    // The next box is answered Yes. Finish then checks that the scripted answer was used.
    modals.Then([](QWidget* box) {
        shelltest::Click(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes));
    });
    shelltest::Click(page.ActionButton);
    modals.Finish();
    ASSERT_EQ(engine.sent.size(), 2u);
    EXPECT_EQ(engine.sent[0].body, "1#s");
    // The "<CR>" marker is sent as a real carriage return.
    EXPECT_EQ(engine.sent[1].body, "$gChleb\rA/");
    EXPECT_EQ(engine.sent[1].options, 3u);

    // Typed lines need no question.
    engine.sent.clear();
    SendTextFilePage typed;
    typed.SetCommunicationObject(&engine);
    // Text typed into the edit, rather than loaded from a file, goes out without a confirmation
    // box.
    typed.TextFileME->setPlainText(QStringLiteral("#v"));
    shelltest::Click(typed.ActionButton);
    ASSERT_EQ(engine.sent.size(), 1u);
}

// The step editor and the recorder ask a page for its packets as they ask a frame.
TEST_F(ControlFramesScripted, DialogPagesTellTheirPackets) {
    QStackedWidget stack;
    // The collecting engine stands in for the printer. PlanPackets returns what a page would send,
    // as options and body pairs, without sending anything.
    fp::ops::CollectingEngine collector;
    OperationPages pages(&stack, collector);
    // Each case pairs a page tag with the exact packets its default controls plan.
    const struct {
        int tag;
        fp::ops::OutgoingPackets packets;
    } cases[] = {
        {23, {{2, "#c"}}},   {21, {{2, "23#s"}}},  {69, {{3, "0$nPromocja\r10/"}}},
        {27, {{2, "1$d "}}}, {26, {{2, "2$d\f"}}}, {173, {{3, "1?db"}}},
    };
    for (const auto& c : cases) {
        PacketSource* source = pages.Source(c.tag);
        ASSERT_NE(source, nullptr) << c.tag;
        // The default controls of each page must plan exactly these packets in this order, so the
        // step editor and the recorder see the same sends a press would make.
        EXPECT_EQ(source->PlanPackets(collector), c.packets) << c.tag;
        // On a dialog page the button a recorded step's "OK" takes over carries tag 1.
        if (auto* page = dynamic_cast<DialogPage*>(pages.Frame(c.tag))) {
            EXPECT_EQ(page->ActionButton->property("tag").toInt(), 1) << c.tag;
        }
    }
}
