// The notifications page: its masks both ways (bit 31 included), the reply shown in its memo
// and the queues cleared on its own link.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/frames/online/notifications_frame.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/shell/gui_support.h"

using fpservice::TNotificationsFrame;
using shelltest::Click;

namespace {

std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

class NotificationsUnit : public ::testing::Test {
protected:
    void SetUp() override {
        frame.SetCommunicationObject(&engine);
        frame.SetPort(1);
    }
    std::vector<std::string> Bodies() const {
        std::vector<std::string> out;
        for (const auto& s : engine.sent) out.push_back(s.body);
        return out;
    }

    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    TNotificationsFrame frame;
};

TEST_F(NotificationsUnit, StartsWithEveryFlagTickedAndActionOne) {
    EXPECT_EQ(frame.Flags->count(), 32);
    EXPECT_EQ(frame.FlagMask(), 4294967295u);
    EXPECT_EQ(frame.Action->currentIndex(), 1);
    Click(frame.ButtonSend);
    ASSERT_EQ(engine.sent.size(), 1u);
    EXPECT_EQ(engine.sent[0].body, "1^e4294967295/0/");
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

TEST_F(NotificationsUnit, ReadShowsTheFlagsSetAndTicksThem) {
    frame.SpecialFlag1->setChecked(true);
    engine.replies.push_back(Reply("^e2147483666/1/"));
    Click(frame.ButtonRead);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    EXPECT_EQ(Bodies(), std::vector<std::string>{"9^e//"});
    EXPECT_EQ(frame.FlagMask(), 0x80000012u);
    EXPECT_TRUE(frame.SpecialFlag0->isChecked());
    EXPECT_FALSE(frame.SpecialFlag1->isChecked());
    const QStringList lines = frame.Received->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" ------------------------ ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ------------------------ ")));
    EXPECT_EQ(lines[1], QStringLiteral("Rozpoczęcie paragonu"));
    EXPECT_EQ(lines[2], QStringLiteral("Zakończenie paragonu"));
    EXPECT_EQ(lines[3], QStringLiteral("Rozłączenie połączenia sieciowego na porcie PP5n (ENQ)"));
    // What was read goes out again as it came, bit 31 and all.
    Click(frame.ButtonSend);
    EXPECT_EQ(engine.sent.back().body, "1^e2147483666/1/");
}

TEST_F(NotificationsUnit, DataOnThePortsEmptiesTheirQueuesOnlyWhenAsked) {
    const struct {
        bool clear;
        std::string reply;
        std::vector<std::string> sent;
    } cases[] = {
        {false, "^e288/0/", {"9^e//"}},
        {true, "^e288/0/", {"9^e//", "0;2;1^x0//\r", "0;3;1^x0//\r"}},
        {true, "^e32/0/", {"9^e//", "0;2;1^x0//\r"}},
        {true, "^e16/0/", {"9^e//"}},
    };
    for (const auto& c : cases) {
        engine.sent.clear();
        frame.ClearQueues->setChecked(c.clear);
        engine.replies.push_back(Reply(c.reply));
        Click(frame.ButtonRead);
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Bodies(), c.sent);
        for (const auto& s : engine.sent) EXPECT_EQ(s.port, 1);
    }
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

TEST_F(NotificationsUnit, AMaskThatIsNoNumberLeavesTheTicksAlone) {
    frame.Flags->item(3)->setCheckState(Qt::Unchecked);
    engine.replies.push_back(Reply("^e-1/x/"));
    Click(frame.ButtonRead);
    EXPECT_EQ(frame.FlagMask(), 0xFFFFFFF7u);
    EXPECT_EQ(frame.Received->toPlainText().split(QLatin1Char('\n')).size(), 1);
}

}  // namespace
