/*
 * Tests the traffic decoder and frame cutter on frames built by the library's own send path
 * (FrameForSend, FrameOneByte, WrapHs), so the encoder and decoder must agree. DecodeFrame takes
 * one frame and a direction and reports the protocol kind it finds, its completeness, checksum
 * state, command, title and named fields. ExplainText renders that result as a header line
 * followed by one indented line per field. FrameCutter splits a byte stream into the same frames
 * whether it is fed all at once or byte by byte, and holds unfinished frames only up to a limit.
 * DecodeTraffic cuts and decodes a whole packet in one call.
 */
#include "core/traffic_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "core/frame_cutter.h"
#include "core/service_builders.h"

using namespace std::string_literals;

namespace {

using fp::ProtocolKind;
using fp::traffic::ChecksumState;
using fp::traffic::DecodedFrame;
using fp::traffic::DecodeFrame;
using fp::traffic::Direction;
using fp::traffic::ExplainText;
using fp::traffic::FrameCutter;

constexpr auto kTo = Direction::ToPrinter;
constexpr auto kFrom = Direction::FromPrinter;

// The default options 3 give a frame in which DecodeFrame finds a right checksum. The cases built
// with 2 decode as having none.
std::string Native(const std::string& body, unsigned options = 3) {
    return fp::FrameForSend(body, options, ProtocolKind::Native);
}

// The value of the field called `name`, or "<none>".
std::string Field(const DecodedFrame& frame, const std::string& name) {
    for (const auto& field : frame.fields)
        if (field.name == name) return field.value;
    return "<none>";
}

// Changes the byte fromEnd positions from the end: '0' becomes '1' and anything else becomes '0',
// so the byte always differs and the sum no longer matches. fromEnd must lie between 1 and the
// frame size.
std::string SpoilLast(std::string frame, std::size_t fromEnd) {
    char& c = frame[frame.size() - fromEnd];
    c = c == '0' ? '1' : '0';
    return frame;
}

// kind is what DecodeFrame must detect, even though every case is decoded with Native as the
// expected protocol. This means HS, taxi and channel framing must be recognised from the bytes.
struct DecodeCase {
    const char* name;
    std::string frame;
    Direction direction;
    ProtocolKind kind;  // what the frame turns out to be
    bool complete;
    ChecksumState checksum;
    std::string command;
    std::string title;
    std::string field;  // "name=value" that must be among the fields; empty: none checked
};

TEST(DecodeFrame, EveryKindChecksumAndReply) {
    // The body is 303 bytes, long enough to need the two channel pieces the case names mention.
    // Cutting that frame at 257 bytes drops its last piece.
    const std::string longBody = "1$h" + std::string(300, 'a');
    const DecodeCase cases[] = {
        {"native, checksum right", Native("1$h"), kTo, ProtocolKind::Native, true,
         ChecksumState::Right, "$h", "Paragon", "lines=1"},
        {"native, checksum wrong", "\x1bP1$h00\x1b\\", kTo, ProtocolKind::Native, true,
         ChecksumState::Wrong, "$h", "Paragon", "lines=1"},
        {"native, checksum absent", Native("#s", 2), kTo, ProtocolKind::Native, true,
         ChecksumState::Absent, "#s", "Informacje kasowe", ""},
        {"code that looks like hex digits is no checksum", Native("2@AC", 2), kTo,
         ProtocolKind::Native, true, ChecksumState::Absent, "@AC", "Reklamy", "command=2"},
        {"text without a terminator is no checksum", Native("2$dCAFE", 2), kTo,
         ProtocolKind::Native, true, ChecksumState::Absent, "$d", "Wyświetlacz", "text=CAFE"},
        {"truncated native frame", "\x1bP0;1$lChleb\r", kTo, ProtocolKind::Native, false,
         ChecksumState::Absent, "$l", "Standardowa", "name=Chleb"},
        {"HS frame around a command", fp::FrameForSend("0$e", 3, ProtocolKind::Hs), kTo,
         ProtocolKind::Hs, true, ChecksumState::Right, "$e", "Anulowanie transakcji", ""},
        {"HS frame cut before its sum", fp::FrameForSend("0$e", 3, ProtocolKind::Hs).substr(0, 33),
         kTo, ProtocolKind::Hs, false, ChecksumState::Right, "$e", "Anulowanie transakcji", ""},
        {"HS acknowledgement", fp::FrameOneByte(fp::ctl::ACK, ProtocolKind::Hs), kFrom,
         ProtocolKind::Hs, true, ChecksumState::Absent, "", "potwierdzenie (ACK)", ""},
        {"taxi frame", fp::FrameForSend("1#s", 3, ProtocolKind::Taxi), kTo, ProtocolKind::Taxi,
         true, ChecksumState::Right, "#s", "Informacje kasowe", "variant=1"},
        {"taxi frame, checksum wrong", SpoilLast(fp::FrameForSend("1#s", 3, ProtocolKind::Taxi), 2),
         kTo, ProtocolKind::Taxi, true, ChecksumState::Wrong, "#s", "Informacje kasowe", ""},
        {"taxi frame without its ETX", fp::FrameForSend("1#s", 3, ProtocolKind::Taxi).substr(0, 5),
         kTo, ProtocolKind::Taxi, false, ChecksumState::Absent, "#s", "Informacje kasowe", ""},
        {"taxi reply", "\x02\x1bP1#C24;12;14;10;30;\x03", kFrom, ProtocolKind::Taxi, true,
         ChecksumState::Absent, "#C", "Zegar", "rok=24"},
        {"channel chunks, two pieces", fp::FrameForSend(longBody, 3, ProtocolKind::Channel), kTo,
         ProtocolKind::Channel, true, ChecksumState::Right, "$h", "Paragon", ""},
        {"channel chunk missing its last piece",
         fp::FrameForSend(longBody, 3, ProtocolKind::Channel).substr(0, 257), kTo,
         ProtocolKind::Channel, false, ChecksumState::Absent, "$h", "Paragon", ""},
        {"ENQ request", "\x05", kTo, ProtocolKind::Native, true, ChecksumState::Absent, "",
         "pytanie o status ENQ", ""},
        {"ENQ answer", "\x64", kFrom, ProtocolKind::Native, true, ChecksumState::Absent, "",
         "status ENQ", "Ostatni rozkaz został wykonany poprawnie=tak"},
        {"DLE answer", "\x74", kFrom, ProtocolKind::Native, true, ChecksumState::Absent, "",
         "status DLE", "Brak papieru=nie"},
        {"DLE request in a channel chunk", fp::FrameOneByte(fp::ctl::DLE, ProtocolKind::Channel),
         kTo, ProtocolKind::Channel, true, ChecksumState::Absent, "", "pytanie o status DLE", ""},
        {"error report", Native("1022#Z12%q", 2), kFrom, ProtocolKind::Native, true,
         ChecksumState::Absent, "#Z", "raport błędu", "kod błędu=1022 (Nierozpoznany rozkaz)"},
        {"error report without an error", "\x1bP0#Z\x1b\\", kFrom, ProtocolKind::Native, true,
         ChecksumState::Absent, "#Z", "raport błędu", "kod błędu=0 (bez błędu)"},
        {"status reply", "\x1bP1#X3;1;0;1;0;2;24;1;5/23/8/10.00/5.00/12/40.00/ABC12345678\x1b\\",
         kFrom, ProtocolKind::Native, true, ChecksumState::Absent, "#X", "Informacje kasowe",
         "Ostatni błąd=3 (Błąd ilości parametrów)"},
        {"status reply names the unused rate",
         "\x1bP1#X0;1;0;1;0;2;24;1;5/23/100/8/10.00/0.00/5.00/12/40.00/ABC1\x1b\\", kFrom,
         ProtocolKind::Native, true, ChecksumState::Absent, "#X", "Informacje kasowe",
         "PTU B=100 (Stawka nieużywana)"},
        {"status reply with its checksum", Native("2#X0;1;0;1;0;2;24;1;5/23/12/40.00/100.00/ABC1"),
         kFrom, ProtocolKind::Native, true, ChecksumState::Right, "#X", "Informacje kasowe",
         "Numer unikatowy=ABC1"},
        {"status reply with a wrong checksum",
         "\x1bP2#X0;1;0;1;0;2;24;1;5/23/12/40.00/ABC100\x1b\\", kFrom, ProtocolKind::Native, true,
         ChecksumState::Wrong, "#X", "Informacje kasowe", "PTU A=23"},
        {"fiscal memory record, checksum wrong", "\x1bP1;0;1#X12;24;1;5;/00\x1b\\", kFrom,
         ProtocolKind::Native, true, ChecksumState::Wrong, "#X", "Odczyt pamięci fiskalnej",
         "rodzaj rekordu=1"},
        {"unknown command keeps its fields", Native("5;6%q12\rab/"), kTo, ProtocolKind::Native,
         true, ChecksumState::Right, "%q", "nieznany rozkaz", "pole 2=ab"},
        {"bytes without a command", Native("12345"), kTo, ProtocolKind::Native, true,
         ChecksumState::Right, "", "nieznany rozkaz", ""},
        {"XML packet", fp::cmd::ProtocolXmlPacket(1), kTo, ProtocolKind::Native, true,
         ChecksumState::Absent, "", "pakiet XML", ""},
    };
    // SCOPED_TRACE adds the case name to every failure inside the loop, since the rows themselves
    // carry no line of their own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An HS frame cut before its outer sum still reports the inner checksum Right and only
        // turns complete false. This shows that the inner and outer checks are kept apart.
        const DecodedFrame frame = DecodeFrame(c.frame, c.direction, ProtocolKind::Native);
        EXPECT_EQ(frame.kind, c.kind);
        EXPECT_EQ(frame.complete, c.complete);
        EXPECT_EQ(frame.checksum, c.checksum);
        EXPECT_EQ(frame.command, c.command);
        EXPECT_EQ(frame.title, c.title);
        // An empty field skips the field check. The split is at the first '=', and the whole
        // ExplainText is streamed so a failure shows every decoded field.
        if (!c.field.empty()) {
            const std::size_t eq = c.field.find('=');
            EXPECT_EQ(Field(frame, c.field.substr(0, eq)), c.field.substr(eq + 1))
                << ExplainText(frame);
        }
    }
}

TEST(DecodeFrame, ChecksumsSayWhatTheyShouldBe) {
    // checksumFound holds the characters read from the frame, and checksumExpected holds what
    // NativeChecksum computes over the body "1$h".
    const DecodedFrame wrong = DecodeFrame("\x1bP1$h00\x1b\\", kTo);
    EXPECT_EQ(wrong.checksumFound, "00");
    EXPECT_EQ(wrong.checksumExpected, fp::NativeChecksum("1$h"));

    std::string hs = fp::FrameForSend("0$e", 3, ProtocolKind::Hs);
    // The HS sum is taken as the four characters just before the last byte. SpoilLast with 2 then
    // changes one of those four characters.
    const std::string sum = hs.substr(hs.size() - 5, 4);
    hs = SpoilLast(hs, 2);
    // HS carries its own outer sum in hsSum, apart from the inner native checksum. Spoiling the
    // outer one leaves checksum Right.
    const DecodedFrame spoilt = DecodeFrame(hs, kTo, ProtocolKind::Hs);
    EXPECT_EQ(spoilt.hsSum, ChecksumState::Wrong);
    EXPECT_EQ(spoilt.hsSumExpected, sum);
    EXPECT_EQ(spoilt.checksum, ChecksumState::Right);  // the frame inside is intact
}

// The header holds the direction arrow, the framing shown as control names, the command, the title
// with its page, and the checksum verdict. The fields follow as two-space-indented name: value
// lines joined by '\n', with no newline at the end.
TEST(ExplainText, HeaderThenOneLinePerValue) {
    EXPECT_EQ(ExplainText(DecodeFrame(Native("3$lChleb\r2\rA/3.50/7.00/"), kTo)),
              "-> [ESC P … ESC \\] $l Standardowa (strona 8); suma kontrolna " +
                  fp::NativeChecksum("3$lChleb\r2\rA/3.50/7.00/") +
                  " poprawna\n"
                  "  row: 3\n"
                  "  name: Chleb\n"
                  "  quantity: 2\n"
                  "  rate: A\n"
                  "  price: 3.50\n"
                  "  value: 7.00");
    EXPECT_EQ(ExplainText(DecodeFrame("\x1bP1$h00\x1b\\", kTo)),
              "-> [ESC P … ESC \\] $h Paragon (strona 7); suma kontrolna 00 błędna, powinno być " +
                  fp::NativeChecksum("1$h") + "\n  lines: 1");
    EXPECT_EQ(ExplainText(DecodeFrame("\x1bP1$h", kTo)),
              "-> [ESC P … ESC \\] $h Paragon (strona 7); bez sumy kontrolnej; ramka niepełna\n"
              "  lines: 1");
    // A status byte is shown as the byte in hex, then one yes/no line per flag.
    EXPECT_EQ(ExplainText(DecodeFrame("\x64", kFrom)),
              "<- status ENQ\n"
              "  bajt: 0x64\n"
              "  Urządzenie jest w trybie fiskalnym: nie\n"
              "  Ostatni rozkaz został wykonany poprawnie: tak\n"
              "  Urządzenie jest w trybie transakcji: nie\n"
              "  Ostatnia transakcja została sfinalizowana poprawnie: nie");
}

// --- cutting a stream

struct CutCase {
    const char* name;
    Direction direction;
    ProtocolKind kind;
    std::vector<std::string> frames;  // the stream is these, back to back
};

// The stream is fed twice: whole, then one byte per Feed call. Both must give back exactly the
// original frames, so frame ends must come from the bytes and not from where a Feed call ends. The
// last case needs the start of a new frame to close the unfinished one before it.
TEST(FrameCutter, CutsAsTheEngineReads) {
    const std::string hs = fp::FrameForSend("0$e", 3, ProtocolKind::Hs);
    const std::string longChunks =
        fp::FrameForSend(std::string(400, 'a') + "1$h", 3, ProtocolKind::Channel);
    const CutCase cases[] = {
        {"native commands and requests",
         kTo,
         ProtocolKind::Native,
         {Native("1$h"), "\x05", "\x10", Native("0$e"), "\x07", fp::cmd::ProtocolXmlPacket(1)}},
        {"native replies and status bytes",
         kFrom,
         ProtocolKind::Native,
         {"\x64", Native("1#C24;1;1;1;1;", 2), "\x74", "\x64"}},
        {"HS frames both ways",
         kTo,
         ProtocolKind::Hs,
         {hs, fp::FrameOneByte(fp::ctl::ENQ, ProtocolKind::Hs), hs}},
        {"HS acknowledgement, then the data frame",
         kFrom,
         ProtocolKind::Hs,
         {fp::FrameOneByte(fp::ctl::ACK, ProtocolKind::Hs), fp::WrapHs(Native("1#RTRIVEL", 2)),
          fp::WrapHs("\x64")}},
        {"taxi frames",
         kTo,
         ProtocolKind::Taxi,
         {fp::FrameForSend("1#s", 3, ProtocolKind::Taxi), "\x05",
          fp::FrameForSend("0$e", 7, ProtocolKind::Taxi)}},
        {"taxi replies", kFrom, ProtocolKind::Taxi, {"\x02\x1bP1#C24;\x03", "\x64"}},
        {"channel chunks",
         kTo,
         ProtocolKind::Channel,
         {longChunks, fp::FrameOneByte(fp::ctl::ENQ, ProtocolKind::Channel), longChunks}},
        {"a frame cut short by the next", kTo, ProtocolKind::Native, {"\x1bP1$hAB", Native("0$e")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string stream;
        for (const auto& f : c.frames) stream += f;
        FrameCutter whole(c.direction, c.kind);
        EXPECT_EQ(whole.Feed(stream), c.frames);
        // Nothing pending after the whole stream means the last frame was seen as finished, not
        // held waiting for more bytes.
        EXPECT_FALSE(whole.Pending());
        FrameCutter byByte(c.direction, c.kind);
        std::vector<std::string> frames;
        // Each byte is wrapped in a one-byte string_view.
        for (char b : stream)
            for (auto& f : byByte.Feed(std::string_view(&b, 1))) frames.push_back(std::move(f));
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(FrameCutter, HoldsAnUnfinishedFrameUpToItsLimit) {
    // The third argument is the hold limit. The first Feed holds 11 bytes. The second brings the
    // total to 21, past 16, so everything held goes out as one frame even without its end, and it
    // decodes as incomplete.
    FrameCutter cutter(kTo, ProtocolKind::Native, 16);
    EXPECT_TRUE(cutter.Feed("\x1bP1$hChleb").empty());
    EXPECT_TRUE(cutter.Pending());
    const auto frames = cutter.Feed("0123456789");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], "\x1bP1$hChleb0123456789");
    EXPECT_FALSE(cutter.Pending());
    EXPECT_FALSE(DecodeFrame(frames[0], kTo).complete);

    EXPECT_TRUE(cutter.Feed("\x1bP1").empty());
    // Flush hands over whatever is held and leaves the cutter empty.
    EXPECT_EQ(cutter.Flush(), "\x1bP1");
    EXPECT_FALSE(cutter.Pending());
}

// A reply that comes slowly and long: after the cut at the limit its rest goes out in blocks up
// to its end, and what follows is cut as usual.
TEST(FrameCutter, TheRestOfACutFrameGoesOutInBlocks) {
    // The reply is 47 bytes: 5 of header, 40 of x and 2 of terminator. The status byte sits at
    // offset 47, and the unfinished frame runs from 48 to 72. With a limit of 16, the reply leaves
    // as 16, 16 and its last 15 bytes, the next frame as one 16-byte block, and Flush returns the
    // 8 bytes left.
    const std::string stream =
        "\x1bP1#X" + std::string(40, 'x') + "\x1b\\" + "\x64" + "\x1bP1#" + std::string(20, 'y');
    // The third block holds the reply's end.
    const std::vector<std::string> expected = {stream.substr(0, 16), stream.substr(16, 16),
                                               stream.substr(32, 15), "\x64",
                                               stream.substr(48, 16)};
    FrameCutter cutter(kFrom, ProtocolKind::Native, 16);
    std::vector<std::string> frames;
    for (const char b : stream)
        for (auto& f : cutter.Feed(std::string_view(&b, 1))) frames.push_back(std::move(f));
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(cutter.Flush(), stream.substr(64));
}

TEST(DecodeTraffic, EveryFrameOfAPacketAndAnUnfinishedEnd) {
    // The trailing ESC P #s has no end, yet it still comes out as a third, incomplete frame. Empty
    // input gives no frames at all.
    const auto frames = fp::traffic::DecodeTraffic(Native("0$e") + Native("1$h") + "\x1bP#s", kTo);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].title, "Anulowanie transakcji");
    EXPECT_EQ(frames[1].title, "Paragon");
    EXPECT_EQ(frames[2].command, "#s");
    EXPECT_FALSE(frames[2].complete);
    EXPECT_TRUE(fp::traffic::DecodeTraffic("", kFrom).empty());
}

}  // namespace
