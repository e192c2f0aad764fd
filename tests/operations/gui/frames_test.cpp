// The frame classes driven through a recording engine: what they send, on which link, and how
// they show failures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/frames/status/device_informations_frame.h"
#include "operations/frames/status/dle_enq_status_frame.h"
#include "operations/frames/status/events_frame.h"
#include "operations/frames/status/extended_status_frame.h"
#include "operations/frames/status/last_receipt_frame.h"
#include "operations/frames/status/read_last_error_frame.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/shell/gui_support.h"

using fpservice::TBasicFrame;
using shelltest::Click;

namespace {

// Wraps a body and its checksum text into a complete native frame, so the recording engine returns
// a reply that passes the frames' checks. A raw string such as "0$Ijunk" skips this wrapping and
// is rejected.
std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

// A send frame whose packet list is its base class's packets followed by three fixed bodies. It
// lets a test count the packets sent and the clears that happen between them.
class ThreePackets : public fpservice::TSendFrame {
public:
    using TSendFrame::TSendFrame;
    void GetPackets(fp::ops::TPackets& packets) override {
        TSendFrame::GetPackets(packets);
        for (const char* body : {"1#a", "2#a", "3#a"}) fp::ops::AddPacket(packets, body);
    }
};

// Gives the send path and the read path different packets ("1#w" and "0#r"), so a test can tell
// which path produced each recorded request.
class SendOrRead : public fpservice::TSendOrReadFrame {
public:
    using TSendOrReadFrame::TSendOrReadFrame;
    void GetPackets(fp::ops::TPackets& packets) override {
        TSendOrReadFrame::GetPackets(packets);
        fp::ops::AddPacket(packets, "0#r");
    }
    void GetSendPackets(fp::ops::TPackets& packets) override {
        TSendOrReadFrame::GetSendPackets(packets);
        fp::ops::AddPacket(packets, "1#w");
    }
};

// The message boxes the frames open are collected in modals. The engine records each request,
// read, poll and queue clear, and hands out queued replies in order.
class FramesTest : public ::testing::Test {
protected:
    // Without this call a frame has no engine, and pressing its button only reports that no engine
    // is assigned.
    void Attach(TBasicFrame& frame) { frame.SetCommunicationObject(&engine); }
    QPushButton* Button(QWidget& frame, const char* name) {
        return frame.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
};

}  // namespace

// The frame is never attached, so the click gives exactly one message and the recording engine
// stays empty.
TEST_F(FramesTest, NoEngineIsReportedAndNothingIsSent) {
    ThreePackets frame;
    Click(Button(frame, "ButtonSend"));
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0], QStringLiteral("Obiekt komunikacyjny nie został przypisany."));
    EXPECT_TRUE(engine.sent.empty());
}

// Three packets lead to two clears of the sent view, not three. The view is cleared before the
// second and third packets but not before the first.
TEST_F(FramesTest, SendFrameClearsTheSentViewBetweenPacketsOnly) {
    ThreePackets frame;
    Attach(frame);
    Click(Button(frame, "ButtonSend"));
    ASSERT_EQ(engine.sent.size(), 3u);
    EXPECT_EQ(engine.sentViewClears, 2);
    EXPECT_EQ(engine.sent[2].body, "3#a");
}

// The frame is set to port 1 with options 2, but the send goes out on port 0 with options 3. The
// read that follows uses the frame's own port and options.
TEST_F(FramesTest, SendOrReadSendsOnTheMainLinkAndReadsOnItsOwn) {
    SendOrRead frame;
    Attach(frame);
    frame.SetPort(1);
    frame.SetSendOptions(2);
    Click(Button(frame, "ButtonSend"));
    ASSERT_EQ(engine.sent.size(), 1u);
    EXPECT_EQ(engine.sent[0].options, 3u);
    EXPECT_EQ(engine.sent[0].port, 0);

    // The reply is queued before the click because the recording engine answers each read from
    // this list in order.
    engine.replies.push_back(Reply("0#R"));
    Click(Button(frame, "ButtonRead"));
    ASSERT_EQ(engine.sent.size(), 2u);
    EXPECT_EQ(engine.sent[1].options, 2u);
    EXPECT_EQ(engine.sent[1].port, 1);
    // Only the read's request is answered by its own reply: no error report is read after it.
    EXPECT_FALSE(engine.sent[0].forReply);
    EXPECT_TRUE(engine.sent[1].forReply);
    ASSERT_EQ(engine.reads.size(), 1u);
    EXPECT_EQ(engine.reads[0].port, 1) << "the reply is read where the request went";
    EXPECT_EQ(engine.cleared, std::vector<int>{1});
    EXPECT_TRUE(modals.messages.isEmpty());
}

// The reply is not wrapped, so it fails the frame check. The action stops before the memo is
// written, and "before" survives.
TEST_F(FramesTest, BadReplyFrameIsShownAndEndsTheAction) {
    fpservice::TDeviceInformationsFrame frame;
    Attach(frame);
    frame.Memo->setPlainText(QStringLiteral("before"));
    engine.replies.push_back("0$Ijunk");
    Click(frame.ButtonRead);
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0],
              QStringLiteral("Odebrany pakiet 0$Ijunk ma nieprawidłową ramkę."));
    EXPECT_EQ(frame.Memo->toPlainText(), QStringLiteral("before"));
}

// With statusQuery set, the read leaves pending input on the link uncleared. Index 10 of the
// info-type box selects the "6$i" request, and the memo shows the count from the "6$I12" reply.
TEST_F(FramesTest, StatusQueryHandlingLeavesPendingInputAlone) {
    fpservice::TDeviceInformationsFrame frame;
    Attach(frame);
    engine.statusQuery = true;
    engine.replies.push_back(Reply("6$I12\r"));
    frame.InfoTypeCB->setCurrentIndex(10);
    Click(frame.ButtonRead);
    EXPECT_TRUE(engine.cleared.empty());
    EXPECT_EQ(engine.sent.at(0).body, "6$i");
    EXPECT_EQ(frame.Memo->toPlainText(), QStringLiteral("Ilość towarów w bazie: 12"));
}

// The first request is the single DLE byte, sent with options 0, and its answer is read with a
// maximum length of one byte. The second reply, 0x70, is not accepted as an ENQ answer, and the
// memo says so.
TEST_F(FramesTest, DleAndEnqBytesAreDecodedOrRejected) {
    fpservice::TDLEAndENQStatusFrame frame;
    Attach(frame);
    engine.replies.push_back("\x74");
    engine.replies.push_back("\x70");
    Click(frame.ButtonRead);
    ASSERT_EQ(engine.sent.size(), 2u);
    EXPECT_EQ(engine.sent[0].body, "\x10");
    EXPECT_EQ(engine.sent[0].options, 0u);
    EXPECT_EQ(engine.reads[0].maxLength, 1u);
    EXPECT_EQ(frame.DLE.status->text(), QStringLiteral("74"));
    EXPECT_EQ(frame.DLE.items->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(frame.DLE.items->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame.ENQ.messages->toPlainText(),
              QStringLiteral("To nie jest odpowiedź na pytanie ENQ"));
    // Typing a byte decodes it too.
    frame.ENQ.status->setText(QStringLiteral("6F"));
    // Setting the text runs the same decoding as a read. Items 0 to 3 become checked and the
    // earlier rejection message is cleared.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.ENQ.items->item(i)->checkState(), Qt::Checked);
    EXPECT_TRUE(frame.ENQ.messages->toPlainText().isEmpty());
}

// The request is the single byte 0x1A. Of the decoded flags, only the "Drukowanie" item is
// checked. A field that is not hex then ends the read with the converter's message.
TEST_F(FramesTest, ExtendedStatusTicksItsFlags) {
    fpservice::TExtendedStatusFrame frame;
    Attach(frame);
    engine.replies.push_back(Reply("@s0;12;7;80000000;"));
    Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.at(0).body, "\x1a");
    for (int i = 0; i < frame.StatusCLB->count(); ++i) {
        const bool printing = frame.StatusCLB->item(i)->text() == QStringLiteral("Drukowanie");
        EXPECT_EQ(frame.StatusCLB->item(i)->checkState() == Qt::Checked, printing) << i;
    }
    engine.replies.push_back(Reply("@s0;12;7;XYZ;"));
    Click(frame.ButtonRead);
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0], QStringLiteral("Invalid hex string (XYZ)"));
}

// The engine's ignored parameter "9" becomes the request's leading field, giving "9#n". Code 1002
// is shown with its description.
TEST_F(FramesTest, LastErrorUsesTheIgnoredParameterAndDescribesTheCode) {
    fpservice::TReadLastErrorFrame frame;
    Attach(frame);
    engine.ignored = "9";
    engine.replies.push_back("\x1bP1#E1002\x1b\\");
    Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.at(0).body, "9#n");
    EXPECT_EQ(frame.CodeLB->text(), QStringLiteral("1002"));
    EXPECT_EQ(frame.DescriptionLB->text(), QStringLiteral("Paragon jest już rozpoczęty"));
}

// Each loop asks for index 0, 1, and so on, and stops at the first empty reply. Tracing the
// replies: group 0 takes one request. Group 1 takes "1;0?l" (Chleb) and then "1;1?l", which is
// empty. Group 3 takes two requests. Groups 2, 7 and 8 each stop at their first request.
TEST_F(FramesTest, LastReceiptLoopsStopAtTheEmptyRecord) {
    fpservice::TLastReceiptFrame frame;
    Attach(frame);
    engine.replies = {
        Reply("0?l0/0/1/\r"),           Reply("1?l1/Chleb\r"), Reply("1?l"), Reply("2?l"),
        Reply("3?l1/0/5.00/Gotówka\r"), Reply("3?l"),          Reply("7?l"), Reply("8?l")};
    Click(frame.ButtonRead);
    std::vector<std::string> bodies;
    for (const auto& sent : engine.sent) bodies.push_back(sent.body);
    EXPECT_EQ(bodies, (std::vector<std::string>{"0;0?l", "1;0?l", "1;1?l", "2;0?l", "3;0?l",
                                                "3;1?l", "7;0?l", "8;0?l"}));
    EXPECT_TRUE(frame.LinesME->toPlainText().contains(QStringLiteral("Nazwa: Chleb")));
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

// The reply list holds kMaxRecords + 5 non-empty line records, so the line loop hits its limit
// before reaching an empty one. The memo must then carry the note that the read was cut off.
TEST_F(FramesTest, EndlessReadsAreCutOff) {
    fpservice::TLastReceiptFrame frame;
    Attach(frame);
    engine.replies.push_back(Reply("0?l0/"));
    for (int i = 0; i < fpservice::TLastReceiptFrame::kMaxRecords + 5; ++i)
        engine.replies.push_back(Reply("1?l1/Chleb\r"));
    engine.replies.push_back(Reply("2?l"));
    engine.replies.push_back(Reply("3?l"));
    engine.replies.push_back(Reply("7?l"));
    engine.replies.push_back(Reply("8?l"));
    // The line loop gives up; the rest of the replies are read by the next loops.
    Click(frame.ButtonRead);
    EXPECT_TRUE(frame.LinesME->toPlainText().contains(QStringLiteral("Odczyt przerwany po 1000")));
}

// Range type 1 with numbers 5 to 6 gives the opening request "11$o5/6/", which reads no reply.
// Each "12$o" that follows reads one record, and the all-zero record ends the read. That makes
// three requests and two reads.
TEST_F(FramesTest, EventsOpenTheReadThenFollowRecords) {
    fpservice::TEventsFrame frame;
    Attach(frame);
    frame.RangeTypeCB->setCurrentIndex(1);
    frame.FromNumber->setText(QStringLiteral("5"));
    frame.ToNumber->setText(QStringLiteral("6"));
    engine.replies = {Reply("40#X5/20/4/nr 1\r"), Reply("40#X0/0/0/\r")};
    Click(frame.ButtonRead);
    ASSERT_EQ(engine.sent.size(), 3u);
    EXPECT_EQ(engine.sent[0].body, "11$o5/6/");
    EXPECT_EQ(engine.sent[1].body, "12$o");
    EXPECT_EQ(engine.reads.size(), 2u) << "the opening request has no reply";
    const QString text = frame.Memo->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Rekord nr 5. Paragon"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("KONIEC ODCZYTU")));
}
