// The device's transmission log: "?m" replies, the memo, ".log" files and the play plan.
#include "operations/model/online/transmission_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/errors.h"
#include "core/framing.h"
#include "core/ini_file.h"
#include "core/secret_fields.h"
#include "core/text_utils.h"
#include "tests/support/temp_dir.h"

namespace {

namespace online = fp::ops::online;

// The request's first field is 0 when the flag is true and 1 otherwise, and the second field is
// the index plus one. Decoding with port index 1 names the record "COM2". The hex "1B50" becomes
// two bytes, matching the byte count 2 before it. An empty reply is still valid: no further
// records and no item.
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
    // Each record becomes a header line (time, port, W for direction 0, Size= byte count) and a
    // data line with control bytes spelled out as <ESC> and <CR>. Both lines end in CRLF, and
    // "\x1bPA\r" counts as 4 bytes.
    EXPECT_EQ(online::DisplayLog({{"COM1", "2025-01-02 10:00:00:000", 0, "\x1bPA\r"}}),
              "2025-01-02 10:00:00:000 COM1 W Size=4\r\n<ESC>PA<CR>\r\n");
}

// Each log is stored in a section named after its first record's time and port. Writing the first
// log again replaces its section and moves it to the end, so the sections list second, then first.
// Data is kept as hex under LogN and the direction under DirectionN. An empty log throws.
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

// ToPrinter entries become direction 0 and FromPrinter entries direction 1. Times are each entry's
// wall clock through LogTimeText. A COMn port keeps its name. The "TCP/IP" main link is written as
// COM1 and "/dev/ttyUSB0" on the second link as COM2.
TEST(TransmissionLog, TrafficSavedAsALogFileReadsBackWhole) {
    using fp::traffic::Direction;
    fp::traffic::TrafficRecord record;
    const fp::traffic::TrafficRecord::SteadyTime t0{};
    const auto clock = std::chrono::system_clock::now();
    record.Add(Direction::ToPrinter, fp::ProtocolKind::Native, "COM3", fp::LinkId::Main,
               "\x1bP#c\x1b\\", t0, clock);
    record.Add(Direction::FromPrinter, fp::ProtocolKind::Native, "COM3", fp::LinkId::Main,
               std::string("\x1bP1#c\0\x1b\\", 8), t0, clock + std::chrono::milliseconds(250));
    record.Add(Direction::ToPrinter, fp::ProtocolKind::Native, "TCP/IP", fp::LinkId::Main, "\x05",
               t0, clock);
    record.Add(Direction::ToPrinter, fp::ProtocolKind::Native, "/dev/ttyUSB0", fp::LinkId::Second,
               "\x10", t0, clock);
    const online::Log log = online::LogOfTraffic(record.Entries());
    const std::string time = fp::traffic::LogTimeText(clock);
    EXPECT_EQ(
        log, (online::Log{{"COM3", time, 0, "\x1bP#c\x1b\\"},
                          {"COM3", fp::traffic::LogTimeText(clock + std::chrono::milliseconds(250)),
                           1, std::string("\x1bP1#c\0\x1b\\", 8)},
                          {"COM1", time, 0, "\x05"},
                          {"COM2", time, 0, "\x10"}}));

    // Into a file that holds another log already: both are there afterwards.
    fptest::TempDir dir;
    const std::string path = dir / "traffic.log";
    const online::Log other = {{"COM2", "2025-01-03 11:00:00:000", 0, "B"}};
    // Saving into a file that already holds a log adds a section instead of replacing the file, so
    // both logs read back whole under their LogSectionName.
    online::SaveLogFile(path, other);
    online::SaveLogFile(path, log);
    fp::IniFile file;
    file.Parse(fptest::ReadText(path));
    EXPECT_EQ(online::LogSections(file).size(), 2u);
    EXPECT_EQ(online::ReadLog(file, online::LogSectionName(log)), log);
    EXPECT_EQ(online::ReadLog(file, online::LogSectionName(other)), other);

    // A password in a frame is not written in clear, and a new file is the user's own.
    const std::string secretPath = dir / "haslo.log";
    // The password is searched for by its hex form, since records are stored as hex. The read-back
    // data carries kMaskedSecret in its place, and DisplayLog masks it as well. Only the
    // permission bits are compared: a newly created file must be 0600.
    const std::string body = "1^c75\rSekret123\r";
    const std::string withSecret = "\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\";
    online::SaveLogFile(secretPath, {{"COM1", "2025-01-03 11:00:00:000", 0, withSecret}});
    const std::string saved = fptest::ReadText(secretPath);
    EXPECT_EQ(saved.find(fp::BytesToHex("Sekret123")), std::string::npos) << saved;
    fp::IniFile secretFile;
    secretFile.Parse(saved);
    const online::Log back = online::ReadLog(secretFile, online::LogSections(secretFile).front());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NE(back[0].data.find(fp::kMaskedSecret), std::string::npos) << back[0].data;
    EXPECT_EQ(online::DisplayLog({{"COM1", "t", 0, withSecret}}).find("Sekret123"),
              std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(secretPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Paths that cannot be written or read say so, and leave the file as it was.
    const std::string before = fptest::ReadText(path);
    // Only the start of each message is compared, because system error text follows the colon. A
    // directory, or a path below a regular file, fails while reading the existing file. A path
    // under /proc fails while writing. The earlier file must stay byte for byte unchanged.
    const struct {
        std::string path;
        std::string message;
    } bad[] = {
        {dir.Path(), "Nie można odczytać pliku " + dir.Path() + ": "},
        {path + "/x.log", "Nie można odczytać pliku " + path + "/x.log: "},
        {"/proc/fp-traffic.log", "Nie można zapisać pliku \"/proc/fp-traffic.log\": "},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.path);
        try {
            online::SaveLogFile(c.path, log);
            ADD_FAILURE() << "saved";
        } catch (const fp::Error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
    EXPECT_EQ(fptest::ReadText(path), before);
    try {
        // An empty log is refused with exactly this message.
        online::SaveLogFile(dir / "empty.log", {});
        ADD_FAILURE() << "saved";
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Log jest pusty");
    }
}

// Each pause is the gap from the previous kept record, so 300 ms and then 1000 - 300 = 700 ms.
// With only sent records kept (second argument true) the received record is dropped, and the last
// step waits the full 1000 ms. The third argument true sets every pause to 0. The summary counts
// records and bytes ("A" plus "BC" is 3) and names the port.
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
