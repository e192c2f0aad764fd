// The device's transmission log: "?m" replies, the memo, ".log" files and the play plan.
#include "operations/model/online/transmission_log.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/framing.h"
#include "core/ini_file.h"

namespace {

namespace online = fp::ops::online;

TEST(TransmissionLog, Replies) {
    EXPECT_EQ(online::LogRequest(true, 0), "0;1?m");
    EXPECT_EQ(online::LogRequest(false, 2), "1;3?m");
    const auto record =
        online::DecodeLogReply(fp::WrapNative("?m4/1/2025-01-02 10:00:00:123\r1/1/2/1B50\r"), 1);
    ASSERT_TRUE(record && record->item);
    EXPECT_TRUE(record->more);
    EXPECT_EQ(*record->item,
              (online::LogItem{"COM2", "2025-01-02 10:00:00:123", 1, std::string("\x1bP")}));
    const auto empty = online::DecodeLogReply(fp::WrapNative("?m0/0/\r0/1/0/"), 0);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->more);
    EXPECT_FALSE(empty->item);
    // Not of the form: no marker, no frame, a length that does not match, bad hexadecimal.
    for (const std::string& bad :
         {fp::WrapNative("?x0/0/t\r0/1/0/"), std::string("?m0/0/t\r0/1/0/"),
          fp::WrapNative("?m0/0/t\r0/1/3/41\r"), fp::WrapNative("?m0/0/t\r0/1/1/G1\r"),
          fp::WrapNative("?m0/0/t\r7/1/0/"), fp::WrapNative("?m0/0/t\r0/1/")})
        EXPECT_FALSE(online::DecodeLogReply(bad, 0)) << bad;
    EXPECT_EQ(online::DisplayLog({{"COM1", "2025-01-02 10:00:00:000", 0, "\x1bPA\r"}}),
              "2025-01-02 10:00:00:000 COM1 W Size=4\r\n<ESC>PA<CR>\r\n");
}

TEST(TransmissionLog, FileHoldsSeveralLogs) {
    const online::Log first = {{"COM1", "2025-01-02 10:00:00:000", 0, "\x1bPA\x1b\\"},
                               {"COM1", "2025-01-02 10:00:00:250", 1, std::string("\0\x05", 2)}};
    const online::Log second = {{"COM2", "2025-01-03 11:00:00:000", 0, "B"}};
    fp::IniFile file;
    online::WriteLog(file, first);
    online::WriteLog(file, second);
    online::WriteLog(file, first);  // its own section again (now the last), not a third
    fp::IniFile read;
    read.Parse(file.Text());
    EXPECT_EQ(
        online::LogSections(read),
        (std::vector<std::string>{"2025-01-03 11:00:00:000 COM2", "2025-01-02 10:00:00:000 COM1"}));
    EXPECT_EQ(online::ReadLog(read, "2025-01-02 10:00:00:000 COM1"), first);
    EXPECT_EQ(online::ReadLog(read, "2025-01-03 11:00:00:000 COM2"), second);
    EXPECT_EQ(read.ReadString("2025-01-02 10:00:00:000 COM1", "Log0", ""), "1B50411B5C");
    EXPECT_EQ(read.ReadInteger("2025-01-02 10:00:00:000 COM1", "Direction1", -1), 1);
    EXPECT_THROW(online::WriteLog(file, {}), fp::Error);

    // A record whose size does not match its data ends the log there.
    fp::IniFile damaged;
    damaged.Parse(
        "[x]\r\nCount=3\r\nLog0=41\r\nSize0=1\r\nLog1=4142\r\nSize1=5\r\n"
        "Log2=43\r\nSize2=1\r\n");
    EXPECT_EQ(online::ReadLog(damaged, "x").size(), 1u);
}

TEST(TransmissionLog, PlayPlanKeepsTheGapsUnlessToldNot) {
    const online::Log log = {{"COM1", "2025-01-02 10:00:00:000", 0, "A"},
                             {"COM1", "2025-01-02 10:00:00:300", 1, "R"},
                             {"COM1", "2025-01-02 10:00:01:000", 0, "BC"}};
    const auto all = online::PlayPlan(log, false, false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].pauseMs, 300);
    EXPECT_EQ(all[2].pauseMs, 700);
    const auto sent = online::PlayPlan(log, true, false);
    // The time between the records sent, the received one passed over.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].pauseMs, 1000);
    for (const auto& step : online::PlayPlan(log, false, true)) EXPECT_EQ(step.pauseMs, 0);
    EXPECT_EQ(online::PlaySummary(sent, "PC1"),
              "Do drukarki zostanie wysłanych 2 rekordów (3 bajtów) przez port PC1.\r\n\r\n"
              "Czy wysłać?");
}

}  // namespace
