#include "sequences/model/step.h"

#include <gtest/gtest.h>

#include "core/framing.h"
#include "core/stored_text.h"

namespace {

// "ą" and "Ł" in each printer set.
struct Letters {
    fp::PrinterCharset set;
    std::string lowerA, upperL;
};
// The Mazovia entry must stay fourth, since MazoviaLetters picks it by index.
const Letters kSets[] = {
    {fp::PrinterCharset::Windows, "\xb9", "\xa3"},
    {fp::PrinterCharset::IbmLatin2, "\xa5", "\x9d"},
    {fp::PrinterCharset::IsoLatin2, "\xb1", "\xa3"},
    {fp::PrinterCharset::Mazovia, "\x86", "\x9c"},
};
const Letters& MazoviaLetters() {
    return kSets[3];
}

// A frame body with both letters set between plain characters and ending in CR, so the checksum
// depends on the converted bytes.
std::string Body(const Letters& l) {
    return "0$h" + l.lowerA + "x" + l.upperL + "\r";
}

TEST(Step, RecordedPacketsAreStoredInMazoviaWithAFreshChecksum) {
    // Whatever set a frame was sent in, storing it must give this frame, whose checksum is
    // computed over the Mazovia body; the CR LF after the frame is kept unchanged.
    const std::string stored =
        fp::WrapNative(Body(MazoviaLetters()) + fp::NativeChecksum(Body(MazoviaLetters())));
    for (const Letters& l : kSets) {
        std::string sent = fp::WrapNative(Body(l) + fp::NativeChecksum(Body(l))) + "\r\n";
        EXPECT_EQ(fp::ToStoredCharset(sent, l.set), stored + "\r\n") << int(l.set);
    }
}

TEST(Step, StoredPacketsReplayAsTheRecordedBytes) {
    for (const Letters& l : kSets) {
        // Converting to the stored set and back with the same printer set must reproduce the sent
        // frame, checksum included.
        std::string sent = fp::WrapNative(Body(l) + fp::NativeChecksum(Body(l)));
        EXPECT_EQ(fp::ReencodeStoredText(fp::ToStoredCharset(sent, l.set), l.set), sent)
            << int(l.set);
    }
}

TEST(Step, FramesWithoutAChecksumKeepTheirLength) {
    // Without a checksum the frame is converted byte for byte and nothing is added or recomputed,
    // so its length stays the same.
    std::string sent = "\x1bP#s\xb9\x1b\\";
    EXPECT_EQ(fp::ToStoredCharset(sent, fp::PrinterCharset::Windows), "\x1bP#s\x86\x1b\\");
    EXPECT_EQ(fp::ToStoredCharset("\x1bP\xb9", fp::PrinterCharset::Windows), "\x1bP\x86")
        << "an unfinished frame is converted as plain bytes";
}

TEST(Step, CutsTheCompleteFramesOnly) {
    struct Case {
        std::string packets;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"", {}},
        {"\x1bP0#s\x1b\\\r\n", {"\x1bP0#s\x1b\\"}},
        {"junk\x1bP1\x1b\\mid\x1bP2\x1b\\\x1bP3", {"\x1bP1\x1b\\", "\x1bP2\x1b\\"}},
        {"\x1b\\\x1bP\x1bP4\x1b\\", {"\x1bP\x1bP4\x1b\\"}},
        {"no frame at all", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fp::CutFrames(c.packets), c.frames);
}

}  // namespace

// Only the first made step keeps the old pause, and later ones get 0. With no packets, one step
// with empty packets is still made. Every step copies the old name and operation and takes the
// given controls.
TEST(Step, AStepMadeAgainTakesOneStepPerPacketAndNoStaleBytes) {
    const fp::SequenceControl input{"KindCB", "object KindCB: QComboBox\r\nend\r\n",
                                    "ItemIndex = 1\r\nStyle = 2\r\n"};
    const fp::Step old{.name = "Kasjer", .pause = 700, .packets = "old", .operation = 160};
    const struct {
        std::vector<std::string> packets;
        std::vector<std::int32_t> pauses;
    } cases[] = {
        {{}, {700}},
        {{"a"}, {700}},
        {{"a", "b", "c"}, {700, 0, 0}},
    };
    for (const auto& c : cases) {
        const fp::Sequence made = fp::StepsFromPackets(old, c.packets, {input});
        ASSERT_EQ(made.size(), c.pauses.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].packets, c.packets.empty() ? "" : c.packets[i]);
            EXPECT_EQ(made[i].pause, c.pauses[i]);
            EXPECT_EQ(made[i].name, "Kasjer");
            EXPECT_EQ(made[i].operation, 160);
            EXPECT_EQ(made[i].controls, std::vector<fp::SequenceControl>{input});
        }
    }
}
