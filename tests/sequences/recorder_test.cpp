/*
 * Tests Recorder, which turns each view change during recording into a step appended to a
 * sequence, plus the repeat-count and execution-time text helpers. ViewChanged records only
 * between Start and Stop, and only for a non-empty view that was not being typed. Each pause is
 * measured from Start or from the previous recorded step. Start's RegistrationMode decides whether
 * the sequence is kept, cleared or left alone with recording off.
 */
#include "sequences/model/recorder.h"

#include <gtest/gtest.h>

#include "core/framing.h"

namespace {

using fp::RegistrationMode;
using fp::Sequence;

TEST(Recorder, EachViewChangeWhileRecordingIsAStepWithItsPause) {
    fp::Recorder recorder;
    Sequence seq = {fp::Step{.name = "old"}};
    const auto record = [&](std::string_view text, bool typing, std::int64_t now) {
        return recorder.ViewChanged(seq, text, typing, "Status", 44, {},
                                    fp::PrinterCharset::Mazovia, now);
    };
    // Before Start, nothing is recorded and seq keeps only "old".
    EXPECT_FALSE(record("<ESC>P#s<ESC>\\\r\n", false, 10)) << "not recording yet";
    // Append keeps "old" at index 0, so the recorded steps become 1 and 2.
    ASSERT_TRUE(recorder.Start(seq, RegistrationMode::Append, 100));
    EXPECT_TRUE(record("<ESC>P1#s<ESC>\\\r\n", false, 350));
    EXPECT_FALSE(record("", false, 400)) << "emptied between packets";
    EXPECT_FALSE(record("<ESC>Ptyped", true, 500)) << "the operator types in the view";
    EXPECT_TRUE(record("<ESC>P2#s<ESC>\\\r\n", false, 600));
    recorder.Stop();
    EXPECT_FALSE(record("<ESC>P3#s<ESC>\\\r\n", false, 700));

    ASSERT_EQ(seq.size(), 3u);
    // 350 - 100 = 250, then 600 - 350 = 250. The ignored calls at 400 and 500 do not move the
    // base.
    EXPECT_EQ(seq[1].pause, 250) << "the first pause counts from the start of recording";
    EXPECT_EQ(seq[1].packets, "\x1bP1#s\x1b\\\r\n");
    EXPECT_EQ(seq[1].operation, 44);
    EXPECT_EQ(seq[2].pause, 250) << "and the next from the previous step";
}

TEST(Recorder, RegistrationModeRestartsAppendsOrCancels) {
    fp::Recorder recorder;
    Sequence seq = {fp::Step{.name = "old"}};
    // Cancel returns false, leaves recording off and keeps the sequence. Restart empties it.
    EXPECT_FALSE(recorder.Start(seq, RegistrationMode::Cancel, 0));
    EXPECT_FALSE(recorder.Recording());
    EXPECT_EQ(seq.size(), 1u);
    EXPECT_TRUE(recorder.Start(seq, RegistrationMode::Append, 0));
    EXPECT_EQ(seq.size(), 1u);
    EXPECT_TRUE(recorder.Start(seq, RegistrationMode::Restart, 0));
    EXPECT_TRUE(seq.empty());
}

TEST(Recorder, PacketsAreKeptInMazovia) {
    fp::Recorder recorder;
    Sequence seq;
    recorder.Start(seq, RegistrationMode::Restart, 0);
    // The two bodies differ in one byte. The view carries the Windows body with a checksum
    // computed over it, and the stored step must carry the Mazovia body with its checksum
    // recomputed.
    const std::string windowsBody = "0$hZ\xb3oty\r";
    const std::string mazoviaBody = "0$hZ\x92oty\r";
    const std::string view =
        "<ESC>P0$hZ<#$B3>oty<CR>" + fp::NativeChecksum(windowsBody) + "<ESC>\\\r\n";
    recorder.ViewChanged(seq, view, false, "", 1, {}, fp::PrinterCharset::Windows, 5);
    ASSERT_EQ(seq.size(), 1u);
    EXPECT_EQ(seq[0].packets,
              fp::WrapNative(mazoviaBody + fp::NativeChecksum(mazoviaBody)) + "\r\n");
}

TEST(Recorder, RepeatCountAndTimeTexts) {
    // Spaces around the number are ignored, text that is not a number gives 0, and a negative
    // count is kept.
    const std::pair<const char*, int> counts[] = {
        {"3", 3}, {" 2 ", 2}, {"x", 0}, {"", 0}, {"-1", -1}};
    for (const auto& [text, count] : counts) EXPECT_EQ(fp::RepeatCountFrom(text), count) << text;
    EXPECT_EQ(fp::ExecutionTimeText(1234), "Czas wykonania: 1234 ms");
}

}  // namespace
