/*
 * Checks WireDecoder, which is fed a link's raw bytes in pieces through Feed and returns the
 * WireEvents finished so far. It keeps any unfinished frame between calls, and Pending counts
 * those bytes. Describe turns each event into one comparable line, and Decode feeds and describes
 * in one step. The tests build frames with the core framing helpers and mix in noise. They split
 * streams at every offset, spoil checksums, interleave channels and flood the decoder, checking
 * that the events stay the same and the bytes held stay bounded.
 */
#include "simulator/wire_decoder.h"

#include <gtest/gtest.h>

#include "core/framing.h"
#include "core/notation.h"

namespace {

using fp::ProtocolKind;
using fpsim::EventType;
using fpsim::WireDecoder;
using fpsim::WireEvent;
namespace ctl = fp::ctl;
namespace opt = fp::opt;

// One line per event, easy to compare: type, kind, channel, payload.
std::string Describe(const WireEvent& e) {
    // Indexed by the EventType value, so the names must stay in that enum's order.
    static const char* kTypes[] = {"cmd", "byte", "ack", "nak", "badsum", "xml", "bin"};
    // The kind prints as its number: in kStreamEvents Native shows as 0, Hs as 1, Taxi as 2 and
    // Channel as 3.
    std::string out = std::string(kTypes[static_cast<int>(e.type)]) + " " +
                      std::to_string(static_cast<int>(e.kind)) + " " +
                      fp::SequenceToText(e.payload);
    // Only channel events name their channel, in decimal, so 0x90 prints as "@144".
    if (e.kind == ProtocolKind::Channel) out += " @" + std::to_string(e.channel);
    if (!e.intact) out += " spoilt";
    return out;
}

std::vector<std::string> Decode(WireDecoder& decoder, std::string_view bytes) {
    std::vector<std::string> out;
    for (const WireEvent& e : decoder.Feed(bytes)) out.push_back(Describe(e));
    return out;
}

// Sent bare, with no frame around it; the decoder finds it by its opening "<".
const std::string kXml = "<pakiet><konfiguracja akcja=\"ustaw\"></konfiguracja></pakiet>";

// One of each, back to back, with noise in between.
std::string Stream() {
    // The "junk" in front and the two bytes between frames must give no event at all.
    return "junk" + fp::FrameForSend("22#s", opt::Wrap, ProtocolKind::Native) +
           fp::FrameForSend("2#e", opt::Wrap | opt::Checksum, ProtocolKind::Hs) + "\xff\xfe" +
           fp::FrameForSend("$lChleb\r", opt::Wrap, ProtocolKind::Taxi) +
           fp::FrameForSend(std::string(300, 'x'), opt::Wrap, ProtocolKind::Channel, 0x90) +
           std::string(1, ctl::DLE) + kXml + fp::FrameOneByte(ctl::NAK, ProtocolKind::Hs);
}

// The HS payload ends in the two characters the Checksum option added, passed on as they came; the
// lone DLE is a byte event and the NAK a handshake of the HS kind.
const std::vector<std::string> kStreamEvents = {
    "cmd 0 22#s",        "cmd 1 2#e8B",
    "cmd 2 $lChleb<CR>", "cmd 3 " + std::string(300, 'x') + " @144",
    "byte 0 <DLE>",      "xml 0 " + kXml,
    "nak 1 <NAK>",
};

TEST(SimWireDecoder, FindsEveryKindInOneStream) {
    WireDecoder decoder;
    EXPECT_EQ(Decode(decoder, Stream()), kStreamEvents);
    // After the last frame nothing is held back.
    EXPECT_EQ(decoder.Pending(), 0u);
}

TEST(SimWireDecoder, FramesSplitAnywhereComeOutTheSame) {
    const std::string stream = Stream();
    // Every split point from 1 to size-1, so each frame is also cut inside its start, its body and
    // its end.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        WireDecoder decoder;
        std::vector<std::string> events = Decode(decoder, stream.substr(0, cut));
        for (const std::string& e : Decode(decoder, stream.substr(cut))) events.push_back(e);
        ASSERT_EQ(events, kStreamEvents) << "cut at " << cut;
    }
    WireDecoder bytewise;
    std::vector<std::string> events;
    // One byte per Feed is the finest split: every state the decoder can be in must carry over a
    // call boundary.
    for (char c : stream) {
        for (const std::string& e : Decode(bytewise, std::string_view(&c, 1))) events.push_back(e);
    }
    EXPECT_EQ(events, kStreamEvents);
}

TEST(SimWireDecoder, ResynchronisesOnTheNextStartByte) {
    const std::string good = fp::WrapNative("#v");
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> events;
    };
    // Each prefix starts something that may look like a frame or a chunk; it is dropped without an
    // event, and the good frame after it still comes out once.
    const std::vector<Case> cases = {
        {"cut-off frame", "\x1bP23#" + good, {"cmd 0 #v"}},
        {"ESC without P",
         "\x1b"
         "Q" +
             good,
         {"cmd 0 #v"}},
        {"chunk on an unknown channel",
         "\x12"
         "Ax" +
             good,
         {"cmd 0 #v"}},
        {"stray SOH", "\x01Tal" + good, {"cmd 0 #v"}},
        {"stray STX", "\x02\r#" + good, {"cmd 0 #v"}},
        {"empty chunk", std::string("\x12\x0b\x00", 3) + good, {"cmd 0 #v"}},
        {"stray <", "a<b" + good, {"cmd 0 #v"}},
        {"cut-off taxi frame", "\x02\r#" + fp::WrapTaxi("#v", true), {"cmd 2 #v"}},
        // The inside of an HS frame whose SOH got lost is not a taxi frame.
        {"HS frame without SOH",
         fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Hs).substr(1) + good,
         {"cmd 0 #v", "cmd 0 #v"}},
    };
    for (const Case& c : cases) {
        WireDecoder decoder;
        EXPECT_EQ(Decode(decoder, c.bytes), c.events) << c.name;
    }
}

TEST(SimWireDecoder, HsFramesAreCheckedBeforeTheyCount) {
    std::string data = fp::FrameForSend("2#e", opt::Wrap, ProtocolKind::Hs);
    std::string ack = fp::FrameOneByte(ctl::ACK, ProtocolKind::Hs);
    auto spoil = [](std::string frame) {
        // Flips the low bit of the byte before the last, so the frame no longer checks.
        frame[frame.size() - 2] ^= 1;
        return frame;
    };
    WireDecoder decoder;
    // Unlike the spoilt handshake below, a spoilt data frame is reported, as a badsum event of the
    // HS kind holding the native frame it carried.
    EXPECT_EQ(Decode(decoder, spoil(data)), std::vector<std::string>{"badsum 1 <ESC>P2#e<ESC>\\"});
    // A spoilt handshake is dropped rather than answered.
    EXPECT_TRUE(Decode(decoder, spoil(ack)).empty());
    EXPECT_EQ(Decode(decoder, ack), std::vector<std::string>{"ack 1 <ACK>"});
}

TEST(SimWireDecoder, SeveralItemsInOneHsFrameGetOneAckAndOneJournalLine) {
    std::string payload = fp::WrapNative("#v") + fp::WrapNative("#n");
    std::string frame = fp::WrapHs(payload);
    WireDecoder decoder;
    // Both native frames travel inside one HS frame.
    std::vector<WireEvent> events = decoder.Feed(frame);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].opensHsFrame);
    // Only the first event carries the whole HS frame as raw and opens it, so whatever acts once
    // per frame sees it once.
    EXPECT_EQ(events[0].raw, frame);
    EXPECT_FALSE(events[1].opensHsFrame);
    EXPECT_TRUE(events[1].raw.empty());
    // Unframed text inside an HS frame is a command as it stands.
    EXPECT_EQ(Describe(decoder.Feed(fp::WrapHs("#v"))[0]), "cmd 1 #v");
}

TEST(SimWireDecoder, TaxiChecksumIsVerified) {
    std::string frame = fp::WrapTaxi("$lChleb\r", false);
    WireDecoder decoder;
    EXPECT_EQ(Decode(decoder, frame), std::vector<std::string>{"cmd 2 $lChleb<CR>"});
    // Flips the low bit three bytes from the end; unlike HS the taxi command still comes out, only
    // marked spoilt.
    frame[frame.size() - 3] ^= 1;
    EXPECT_EQ(Decode(decoder, frame), std::vector<std::string>{"cmd 2 $lChleb<CR> spoilt"});
}

TEST(SimWireDecoder, ChannelsAreReassembledApartAndRawKeepsTheChunks) {
    // 0x0B shows as @11 and 0x0E as @14 in the events.
    std::string a = fp::JoinChannelChunks(fp::WrapNative("#v"), 0x0B);
    std::string b = fp::JoinChannelChunks(fp::WrapNative("#n"), 0x0E);
    // Interleave the two channels chunk by chunk: byte 3 onwards of a is its piece.
    std::string aHead = a.substr(0, 3 + 3), aTail = a.substr(6);
    aHead[2] = 3;
    // The rest of a's payload becomes a second chunk on 0x0B of length a.size()-6: were a 13
    // bytes, the head would carry 3 payload bytes and the tail 7.
    aTail = std::string("\x12\x0b") + static_cast<char>(a.size() - 6) + aTail;
    WireDecoder decoder;
    std::vector<WireEvent> events = decoder.Feed(aHead + b + aTail);
    ASSERT_EQ(events.size(), 2u);
    // b's frame ends first, so it comes out first though a began earlier, and its raw is exactly
    // b's chunk bytes.
    EXPECT_EQ(Describe(events[0]), "cmd 3 #n @14");
    EXPECT_EQ(events[0].raw, b);
    EXPECT_EQ(Describe(events[1]), "cmd 3 #v @11");
}

TEST(SimWireDecoder, AFrameThatNeverEndsIsDroppedInTime) {
    WireDecoder decoder;
    // Each feed is a frame start followed by 4096 bytes and no end; 100 feeds make about 400 KiB.
    std::string endless = "\x1bP" + std::string(4096, 'a');
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(decoder.Feed(endless).empty());
    // The unended frame is given up rather than held whole, so under 300 KiB stays.
    EXPECT_LT(decoder.Pending(), 300u * 1024);
    EXPECT_EQ(Decode(decoder, fp::WrapNative("#v")), std::vector<std::string>{"cmd 0 #v"});
}

// Each "<" may start a packet: a flood of them, with or without a control byte to end it,
// must be looked through once, not once per "<", and leave the next frame readable.
TEST(SimWireDecoder, AFloodOfOpeningBracketsIsReadThroughOnce) {
    // 4 << 20 bytes, 4 MiB of '<'.
    const std::string flood(4 << 20, '<');
    for (const std::string& tail : {std::string("\x03"), std::string()}) {
        SCOPED_TRACE(tail.empty() ? "in pieces" : "ended by a control byte");
        WireDecoder decoder;
        if (tail.empty()) {
            // 64 feeds of 64 KiB; with no end in sight, at most 256 KiB of the flood may be held.
            for (std::size_t at = 0; at < flood.size(); at += 64 * 1024) {
                EXPECT_TRUE(decoder.Feed(std::string_view(flood).substr(at, 64 * 1024)).empty());
            }
            EXPECT_LE(decoder.Pending(), 256u * 1024);
        } else {
            // The control byte after the flood ends every would-be packet, so nothing is held.
            EXPECT_TRUE(decoder.Feed(flood + tail).empty());
            EXPECT_EQ(decoder.Pending(), 0u);
        }
        // Both a native frame and an XML packet must decode after the flood, so the decoder was
        // not left inside a packet.
        EXPECT_EQ(Decode(decoder, fp::WrapNative("#v")), std::vector<std::string>{"cmd 0 #v"});
        EXPECT_EQ(Decode(decoder, kXml), std::vector<std::string>{"xml 0 " + kXml});
    }
}

}  // namespace

namespace {

// The power channel carries binary packets between its text frames; other channels do not.
TEST(WireDecoderTest, PowerChannelBinaryPackets) {
    const std::string query("\x01\x11\x00\xFF\x00\xFF\x10", 7);
    std::string spoilt = query;
    // Changing the last byte keeps the bytes a packet but spoils its check, so it comes out marked
    // spoilt.
    spoilt.back() = '\x11';
    // kChannelBytes[2] appears as @14 in the events below and kChannelBytes[0] as @11.
    const std::uint8_t power = fp::kChannelBytes[2];
    const std::string text = fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Native);
    const struct {
        std::string bytes;
        std::uint8_t channel;
        std::vector<std::string> events;
    } cases[] = {
        {query, power, {"bin 3 <SOH><DC1><#$00><#$FF><#$00><#$FF><DLE> @14"}},
        {spoilt, power, {"bin 3 <SOH><DC1><#$00><#$FF><#$00><#$FF><DC1> @14 spoilt"}},
        {query + text,
         power,
         {"bin 3 <SOH><DC1><#$00><#$FF><#$00><#$FF><DLE> @14", "cmd 3 #v @14"}},
        // A SOH that starts no packet is passed over.
        {"\x01\x11\x03\x03\x00\xFF" + text, power, {"cmd 3 #v @14"}},
        // Elsewhere the packet is no packet: only its DLE means something there.
        {query + text, fp::kChannelBytes[0], {"byte 3 <DLE> @11", "cmd 3 #v @11"}},
    };
    for (const auto& c : cases) {
        WireDecoder whole;
        std::string chunks;
        // CutChannelChunks packs the bytes into chunks for the channel; their concatenation is
        // what a link would carry.
        for (const auto& chunk : fp::CutChannelChunks(c.bytes, c.channel)) chunks += chunk;
        EXPECT_EQ(Decode(whole, chunks), c.events) << fp::SequenceToText(c.bytes);
        // Byte by byte, the same.
        WireDecoder slow;
        std::vector<std::string> events;
        for (char b : chunks)
            for (auto& e : Decode(slow, std::string_view(&b, 1))) events.push_back(e);
        EXPECT_EQ(events, c.events);
    }
}

}  // namespace
