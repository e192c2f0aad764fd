/*
 * Pins the exact bytes each protocol kind puts on the wire and takes off it. A body is wrapped by
 * kind and option bits, a single control byte is framed the same way, channel frames are cut into
 * length-prefixed pieces and joined back, and HS replies are unwrapped and summed. The
 * hand-written HS frames at the top serve both the send cases and the unwrap tests, so the two
 * directions check each other.
 */
#include "core/framing.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

// HS frames written out by hand: header, payload, ETX, sum, EOT.
const std::string kHsHeader =
    "\x01TalmorHS v.4.30   \x02\x1c"
    "00T";
// The payload is the checked native frame of "abc", so HS carries exactly what native framing
// would send.
const std::string kHsAbc = kHsHeader +
                           "\x1bPabc9F\x1b\\\x03"
                           "084F\x04";
// The ACK and ENQ frames differ only in the payload byte, 0x06 against 0x05, and their sums differ
// by the same one, 05CE against 05CD.
const std::string kHsAck = kHsHeader +
                           "\x06\x03"
                           "05CE\x04";
const std::string kHsEnq = kHsHeader +
                           "\x05\x03"
                           "05CD\x04";

// The expected values fit 0xFF XORed with every byte: for "abc", 0x61^0x62^0x63 = 0x60 and
// 0xFF^0x60 = 0x9F; empty leaves FF, and a single 0xFF gives 00.
TEST(NativeChecksum, KnownBodies) {
    EXPECT_EQ(fp::NativeChecksum("abc"), "9F");
    EXPECT_EQ(fp::NativeChecksum(""), "FF");
    EXPECT_EQ(fp::NativeChecksum("1#s"), "9E");
    EXPECT_EQ(fp::NativeChecksum("\xff"), "00");
}

// One send case: body, options, kind and channel go in, and wire is the whole expected output.
struct FrameCase {
    const char* name;
    fp::ProtocolKind kind;
    unsigned options;
    std::string body;
    std::uint8_t channel;
    std::string wire;
};

// Test lists name a case by its name, not its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameForSendTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameForSendTest, ProducesExactWireBytes) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(fp::FrameForSend(c.body, c.options, c.kind, c.channel), c.wire);
}

using K = fp::ProtocolKind;
INSTANTIATE_TEST_SUITE_P(
    AllKindsAndOptions, FrameForSendTest,
    ::testing::Values(
        FrameCase{"native_checked", K::Native, 3, "abc", 0x0B, "\x1bPabc9F\x1b\\"},
        FrameCase{"native_unchecked", K::Native, 2, "#s", 0x0B, "\x1bP#s\x1b\\"},
        FrameCase{"native_checksum_only", K::Native, 1, "abc", 0x0B, "abc9F"},
        FrameCase{"native_raw", K::Native, 0, "abc", 0x0B, "abc"},
        FrameCase{"native_bit2_ignored", K::Native, 7, "abc", 0x0B, "\x1bPabc9F\x1b\\"},
        FrameCase{"taxi_with_cr", K::Taxi, 3, "abc", 0x0B, "\x02\rabc6F\x03"},
        FrameCase{"taxi_no_cr", K::Taxi, 6, "abc", 0x0B,
                  "\x02"
                  "abc62\x03"},
        FrameCase{"taxi_bit0_has_no_effect", K::Taxi, 7, "abc", 0x0B,
                  "\x02"
                  "abc62\x03"},
        FrameCase{"taxi_unwrapped", K::Taxi, 1, "abc", 0x0B, "abc"},
        FrameCase{"taxi_nocr_alone", K::Taxi, 4, "abc", 0x0B, "abc"},
        FrameCase{"hs_checked", K::Hs, 3, "abc", 0x0B, kHsAbc},
        FrameCase{"hs_raw_byte", K::Hs, 0, "\x06", 0x0B, kHsAck},
        FrameCase{"channel_checked", K::Channel, 3, "1#s", 0x0B, "\x12\x0b\x09\x1bP1#s9E\x1b\\"},
        FrameCase{"channel_index2", K::Channel, 2, "#s", 0x0E, "\x12\x0e\x06\x1bP#s\x1b\\"},
        FrameCase{"channel_raw", K::Channel, 0, "x", 0x90, "\x12\x90\x01x"},
        FrameCase{"xml_packet", K::Native, 0, "<pakiet/>", 0x0B, "<pakiet/>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Native and Taxi send the byte bare, HS builds a full frame with its sum, and Channel sends it as
// a one-byte chunk.
TEST(FrameOneByte, EachKindCarriesTheByteItsWay) {
    EXPECT_EQ(fp::FrameOneByte(fp::ctl::ENQ, K::Native), "\x05");
    EXPECT_EQ(fp::FrameOneByte(fp::ctl::ENQ, K::Taxi), "\x05");
    EXPECT_EQ(fp::FrameOneByte(fp::ctl::ENQ, K::Hs), kHsEnq);
    EXPECT_EQ(fp::FrameOneByte(fp::ctl::DLE, K::Channel, 0x0C), "\x12\x0c\x01\x10");
}

// Each chunk is DC2, channel, piece length and piece, and a piece holds at most 254 bytes: 255
// splits as 254 + 1, 509 as 254 + 254 + 1, and an empty frame gives no chunks at all.
TEST(ChannelChunks, CutAtPieceBoundaries) {
    struct {
        std::size_t size;
        std::vector<std::size_t> pieces;
    } cases[] = {{0, {}},         {1, {1}},          {254, {254}},
                 {255, {254, 1}}, {508, {254, 254}}, {509, {254, 254, 1}}};
    for (const auto& c : cases) {
        std::string frame(c.size, 'x');
        auto chunks = fp::CutChannelChunks(frame, 0x0B);
        ASSERT_EQ(chunks.size(), c.pieces.size()) << "frame of " << c.size;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i][0], '\x12');
            EXPECT_EQ(chunks[i][1], '\x0b');
            EXPECT_EQ(static_cast<unsigned char>(chunks[i][2]), c.pieces[i]);
            EXPECT_EQ(chunks[i].size(), c.pieces[i] + 3);
        }
    }
}

TEST(ChannelChunks, StripRestoresTheFrame) {
    struct {
        const char* name;
        std::string chunks;
        std::string frame;
    } cases[] = {
        {"one chunk",
         "\x12\x0b\x03"
         "abc",
         "abc"},
        {"two chunks",
         "\x12\x0b\x02"
         "ab\x12\x0b\x01"
         "c",
         "abc"},
        // A DC2 inside a piece is data, not a header.
        {"dc2 in piece",
         "\x12\x0b\x03"
         "a\x12"
         "b\x12\x0b\x01"
         "c",
         "a\x12"
         "bc"},
        {"truncated last piece",
         "\x12\x0b\x05"
         "ab",
         "ab"},
        // Not chunk-shaped: every DC2 goes with the two bytes after it.
        {"loose headers",
         "xy\x12\x0b\x01"
         "z",
         "xyz"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fp::StripChannelChunks(c.chunks), c.frame) << c.name;

    // The 600 bytes need pieces of 254, 254 and 92, and the DC2 at 300 sits inside the second
    // piece, so the round trip also checks that the length byte, not a DC2, decides where a header
    // starts.
    std::string big(600, 'q');
    big[300] = '\x12';
    EXPECT_EQ(fp::StripChannelChunks(fp::JoinChannelChunks(big, 0x90)), big);
}

// The header is skipped by its position: input shorter than the header gives an empty payload, and
// without an ETX the rest of the input is the payload.
TEST(HsFrame, UnwrapTakesPayloadUpToFirstEtx) {
    EXPECT_EQ(fp::UnwrapHs(kHsAbc), "\x1bPabc9F\x1b\\");
    EXPECT_EQ(fp::UnwrapHs(kHsAck), "\x06");
    EXPECT_EQ(fp::UnwrapHs(kHsHeader), "");
    EXPECT_EQ(fp::UnwrapHs("short"), "");
    EXPECT_EQ(fp::UnwrapHs(kHsHeader + "no etx"), "no etx");
}

TEST(HsFrame, SumKeepsLow16Bits) {
    EXPECT_EQ(fp::HsSum(""), "0000");
    EXPECT_EQ(fp::HsSum(std::string(300, '\xff')), "2AD4");  // 300 * 255 = 76500 = 0x12AD4
}

TEST(ReplyEndMarker, PerKind) {
    EXPECT_EQ(fp::ReplyEndMarker(K::Native), '\\');
    EXPECT_EQ(fp::ReplyEndMarker(K::Hs), '\x04');
    EXPECT_EQ(fp::ReplyEndMarker(K::Taxi), '\x03');
    EXPECT_EQ(fp::ReplyEndMarker(K::Channel), '\\');
}

}  // namespace
