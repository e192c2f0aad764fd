/*
 * Tests the readers that pull one reply through a recording engine, which serves scripted replies
 * and logs every read request. ReadPacket picks its terminator and length limit from the engine's
 * protocol kind and reads from the request's port. The bytewise reader stops at the end marker or
 * throws once its limit is reached.
 */
#include <gtest/gtest.h>

#include "frameio/frame_io.h"
#include "frameio/packet_checks.h"
#include "tests/frameio/recording_frame_engine.h"

using namespace fp::ops;

TEST(FrameIo, ReadPacketByProtocolKind) {
    struct Case {
        fp::ProtocolKind kind;
        std::string terminator;
        std::size_t limit;
    };
    const Case cases[] = {
        {fp::ProtocolKind::Native, "\x1b\\", 2048},
        {fp::ProtocolKind::Hs, "\x04", 1024},
        {fp::ProtocolKind::Taxi, "\x03", 1024},
        {fp::ProtocolKind::Channel, "\x1b\\", 2048},
    };
    for (const auto& c : cases) {
        optest::RecordingFrameEngine engine;
        engine.kind = c.kind;
        engine.replies.push_back("reply");
        EXPECT_EQ(ReadPacket(engine, {.port = 1}), "reply");
        ASSERT_EQ(engine.reads.size(), 1u);
        EXPECT_EQ(engine.reads[0].terminator, c.terminator);
        EXPECT_EQ(engine.reads[0].maxLength, c.limit);
        EXPECT_EQ(engine.reads[0].port, 1) << "the reply comes from the request's link";
    }
}

TEST(FrameIo, ChannelKindDropsBytesBeforeTheFrame) {
    optest::RecordingFrameEngine engine;
    engine.kind = fp::ProtocolKind::Channel;
    engine.replies.push_back("\x74\x1bP#X\x1b\\");
    // Under the Channel kind, any bytes before ESC P are dropped from the reply.
    EXPECT_EQ(ReadPacket(engine, {}), "\x1bP#X\x1b\\");
    // With a terminator of the frame's own the bytes stay.
    engine.replies.push_back("\x74\x1bP#X\x1b\\");
    EXPECT_EQ(ReadPacket(engine, {.terminator = "\\"}), "\x74\x1bP#X\x1b\\");
}

TEST(FrameIo, BytewiseReadStopsAtTheEndMarkerOrTheLimit) {
    optest::RecordingFrameEngine engine;
    engine.replies.push_back("\x1bPab\x1b\\rest");
    EXPECT_EQ(ReadReplyBytewise(engine, 0), "\x1bPab\x1b\\");
    // Six reads, one per byte up to and including the closing ESC \; "rest" is never read.
    EXPECT_EQ(engine.reads.size(), 6u);

    optest::RecordingFrameEngine endless;
    endless.replies.push_back(std::string(5000, 'x'));
    EXPECT_THROW(ReadReplyBytewise(endless, 0, 2048), EReplyTooLong);
    // The limit counts bytes read: after 2048 bytes with no end marker it throws EReplyTooLong.
    EXPECT_EQ(endless.reads.size(), 2048u);
}
