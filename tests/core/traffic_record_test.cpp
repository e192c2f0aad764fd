/*
 * Tests TrafficRecord, which stores packets to and from the printer. Each packet gets a time in
 * milliseconds from the first packet of its series and a serial number that keeps counting across
 * Clear. Limits on the entry count and the total bytes drop the oldest packets first. The file
 * also covers the text forms of a log time and of an entry, either plain or with each frame
 * decoded beneath it.
 */
#include "core/traffic_record.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

using fp::LinkId;
using fp::ProtocolKind;
using fp::traffic::Direction;
using fp::traffic::TrafficRecord;
using Steady = TrafficRecord::SteadyTime;
using std::chrono::milliseconds;

// 2026-03-05 14:07:09.045 local time.
TrafficRecord::ClockTime LocalClock() {
    // tm_year counts years from 1900 and tm_mon counts from zero, as std::tm requires. tm_isdst
    // set to -1 lets mktime decide daylight saving. The milliseconds are added afterwards, since
    // std::tm has no field for them.
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 2;
    tm.tm_mday = 5;
    tm.tm_hour = 14;
    tm.tm_min = 7;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + milliseconds(45);
}

TEST(TrafficRecord, TimesCountFromTheSeriesStartAndClearStartsANewSeries) {
    TrafficRecord record;
    // Steady time and clock time are passed separately, and ms comes from the steady one. So the
    // packet added 5000 ms later, after Clear, still starts the new series at 0.
    const Steady t0{std::chrono::seconds(100)};
    const auto clock = LocalClock();
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, "a", t0, clock);
    record.Add(Direction::FromPrinter, ProtocolKind::Native, "COM1", LinkId::Main, "bc",
               t0 + milliseconds(1234), clock + milliseconds(1234));
    ASSERT_EQ(record.Entries().size(), 2u);
    EXPECT_EQ(record.Entries()[0].ms, 0);
    EXPECT_EQ(record.Entries()[1].ms, 1234);
    EXPECT_EQ(record.Entries()[1].direction, Direction::FromPrinter);
    // Bytes sums payload sizes over all entries: 1 + 2 = 3.
    EXPECT_EQ(record.Bytes(), 3u);

    const auto series = record.Series();
    record.Clear();
    // Clear hands out a new series value, so a holder of the old value can tell the record was
    // restarted.
    EXPECT_NE(record.Series(), series);
    EXPECT_TRUE(record.Entries().empty());
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, "d",
               t0 + milliseconds(5000), clock);
    EXPECT_EQ(record.Entries()[0].ms, 0);
    // Serial numbers go on: a view can tell the new packet from those it showed.
    EXPECT_EQ(record.Entries()[0].serial, 2u);
}

TEST(TrafficRecord, OldestPacketsGoAtTheBounds) {
    TrafficRecord record;
    const Steady t0{};
    // Adds kMaxEntries + 5 one-byte packets, 1 ms apart. The five oldest go, so the first kept has
    // serial 5 and ms 5.
    for (std::size_t i = 0; i < TrafficRecord::kMaxEntries + 5; ++i)
        record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, "x",
                   t0 + milliseconds(i), {});
    EXPECT_EQ(record.Entries().size(), TrafficRecord::kMaxEntries);
    EXPECT_EQ(record.Entries().front().serial, 5u);
    // The series start stays: the times still count from the first packet.
    EXPECT_EQ(record.Entries().front().ms, 5);

    // Each big packet is just over half of kMaxBytes, so two cannot stay together. Adding the
    // second pushes out the first and every older packet.
    const std::string big(TrafficRecord::kMaxBytes / 2 + 1, 'y');
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, big, t0, {});
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, big, t0, {});
    EXPECT_EQ(record.Entries().size(), 1u);
    EXPECT_EQ(record.Bytes(), big.size());
    // One packet above the whole bound is kept: the newest always is.
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main,
               std::string(TrafficRecord::kMaxBytes + 1, 'z'), t0, {});
    ASSERT_EQ(record.Entries().size(), 1u);
    EXPECT_EQ(record.Entries().front().bytes.front(), 'z');
}

TEST(TrafficRecord, TextsOfTimesAndEntries) {
    // LogTimeText puts a colon before the milliseconds, whereas EntryText uses a dot.
    EXPECT_EQ(fp::traffic::LogTimeText(LocalClock()), "2026-03-05 14:07:09:045");

    TrafficRecord record;
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main,
               "\x1bP0#c\x1b\\\x1bP1#c\x1b\\", Steady{}, LocalClock());
    record.Add(Direction::ToPrinter, ProtocolKind::Native, "COM1", LinkId::Main, "\x05",
               Steady{milliseconds(70)}, LocalClock());
    const auto& two = record.Entries()[0];
    // The plain form is the offset from the series start, the time of day with milliseconds, then
    // the bytes with control characters written as bracketed names.
    EXPECT_EQ(fp::traffic::EntryText(two, false),
              "+0 ms  14:07:09.045  <ESC>P0#c<ESC>\\<ESC>P1#c<ESC>\\");
    // Decoded: each frame of a collected write on its own, as sent, under the packet.
    const auto explained = [](const std::string& frame) {
        std::string text = "\n    ";
        for (char c : fp::traffic::ExplainText(
                 fp::traffic::DecodeFrame(frame, Direction::ToPrinter, ProtocolKind::Native)))
            text += c == '\n' ? std::string("\n    ") : std::string(1, c);
        return text;
    };
    // The two frames collected in one packet are decoded separately and in the order they were
    // sent.
    EXPECT_EQ(fp::traffic::EntryText(two, true), fp::traffic::EntryText(two, false) +
                                                     explained("\x1bP0#c\x1b\\") +
                                                     explained("\x1bP1#c\x1b\\"));
    EXPECT_EQ(fp::traffic::EntryText(record.Entries()[1], false), "+70 ms  14:07:09.045  <ENQ>");
}

}  // namespace
