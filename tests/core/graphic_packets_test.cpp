/*
 * Checks the text packets that write, read, delete and checksum graphics, in two forms: classic
 * devices put the code, a zero and the graphic number before "^f", while online devices put only
 * the code before "^F" and append the number and a slash after the CR. It also checks the device
 * table and name detection, the answer that must come back after each chunk, and GraphicReader,
 * which asks for a graphic piece by piece, appends each reply's chunk and stops at the total the
 * printer announces. Replies that do not fit the form raise their own error type with the reply
 * text shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphic_data.h"
#include "core/graphic_packets.h"

namespace {

using fp::gfx::GraphicDevices;

const fp::gfx::GraphicDevice& Classic() {
    return fp::gfx::GraphicDeviceOf(fp::gfx::GraphicDeviceId::Savek);
}
const fp::gfx::GraphicDevice& Online() {
    return fp::gfx::GraphicDeviceOf(fp::gfx::GraphicDeviceId::SavekOnline);
}

// The date packet uses a two-digit year, month and day; a read request puts the starting offset it
// is given into the third slash field.
TEST(GraphicPackets, ClassicAndOnlineForms) {
    EXPECT_EQ(fp::gfx::DailyReportPacket({2026, 3, 7}), "1;26;03;07#r");
    EXPECT_EQ(fp::gfx::DeleteGraphicPacket(Classic(), "12"), "1;0;12^f0/0/0/0/\r");
    EXPECT_EQ(fp::gfx::DeleteGraphicPacket(Online(), "12"), "1^F0/0/0/0/\r12/");
    EXPECT_EQ(fp::gfx::ReadGraphicRequest(Classic(), "3", 256), "11;0;3^f0/0/256/0/\r");
    EXPECT_EQ(fp::gfx::ReadGraphicRequest(Online(), "3", 256), "11^F0/0/256/0/\r3/");
    EXPECT_EQ(fp::gfx::ReadGraphicChecksumRequest(Classic(), "0"), "10;0;0^f0/0/0/0/\r");
    EXPECT_EQ(fp::gfx::ReadGraphicChecksumRequest(Online(), "0"), "10^F0/0/0/0/\r0/");
}

// 300 characters split as 128 + 128 + 44, and each packet gives the total, its offset, its length
// and then the data; exactly 128 characters make one packet, and empty data makes none.
TEST(GraphicPackets, DataIsCutIn128CharacterChunks) {
    const std::string data(300, 'A');
    const std::vector<std::string> classic = fp::gfx::ProgramGraphicPackets(Classic(), "5", data);
    ASSERT_EQ(classic.size(), 3u);
    EXPECT_EQ(classic[0], "0;0;5^f0/300/0/128/" + std::string(128, 'A') + "\r");
    EXPECT_EQ(classic[1], "0;0;5^f0/300/128/128/" + std::string(128, 'A') + "\r");
    EXPECT_EQ(classic[2], "0;0;5^f0/300/256/44/" + std::string(44, 'A') + "\r");
    const std::vector<std::string> online = fp::gfx::ProgramGraphicPackets(Online(), "5", data);
    EXPECT_EQ(online[2], "0^F0/300/256/44/" + std::string(44, 'A') + "\r5/");
    EXPECT_EQ(fp::gfx::ProgramGraphicPackets(Classic(), "5", std::string(128, 'B')).size(), 1u);
    EXPECT_TRUE(fp::gfx::ProgramGraphicPackets(Classic(), "5", "").empty());
}

// Table order defines each device's index, and online picks the packet form.
TEST(GraphicPackets, DeviceTableAndDetection) {
    using enum fp::gfx::GraphicDeviceId;
    const struct {
        fp::gfx::GraphicDeviceId id;
        std::size_t index;
        const char* caption;
        int widthLimit;
        bool online;
    } devices[] = {
        {Orvell, 0, "Orvell (4.03): 396 x 255 - 10 grafik", 396, false},
        {Savek, 1, "SAVEK: 384 x 255 - 50 grafik", 384, false},
        {Trivele106, 2, "Trivele (1.06): 576 x 255 - 50 grafik", 576, false},
        {Trivele203, 3, "Trivele (2.03): 576 x 255 - 128 grafik", 576, false},
        {Trivele301, 4, "Trivele (3.01): 576 x 255 - 256 grafik", 576, false},
        {TrivelOnline, 5, "Trivel Online: 576 x 255 - 1024 grafiki", 576, true},
        {SavekOnline, 6, "Savek Online: 384 x 255 - 1024 grafiki", 384, true},
        {MirtelOnline, 7, "Mirtel Online: 384 x 255 - 1024 grafiki", 384, true},
        {TrivelIIOnline, 8, "Trivel II Online: 576 x 255 - 1024 grafiki", 384, true},
    };
    ASSERT_EQ(GraphicDevices().size(), std::size(devices));
    for (const auto& d : devices) {
        const fp::gfx::GraphicDevice& device = fp::gfx::GraphicDeviceOf(d.id);
        EXPECT_EQ(device.id, d.id) << d.caption;
        EXPECT_STREQ(device.caption, d.caption);
        EXPECT_EQ(device.widthLimit, d.widthLimit) << d.caption;
        EXPECT_EQ(device.online, d.online) << d.caption;
        EXPECT_EQ(fp::gfx::GraphicDeviceIndex(d.id), d.index) << d.caption;
        EXPECT_EQ(GraphicDevices()[d.index].id, d.id) << d.caption;
    }

    const struct {
        const char* name;
        std::optional<fp::gfx::GraphicDeviceId> id;
    } names[] = {
        {"Trivel II Online 1.00", TrivelIIOnline},
        {"mirtel online", MirtelOnline},
        {"SAVEK ONLINE", SavekOnline},
        {"TRIVEL ONLINE", TrivelOnline},
        {"ORVELL E", Orvell},
        {"Savek E", Savek},
        {"TRIVELE 1.06", Trivele106},
        {"TRIVELE 2.03", Trivele203},
        {"TRIVELE 3.01", Trivele301},
        {"DP 614", std::nullopt},
    };
    // Matching ignores case, "Trivel II Online 1.00" must be taken as TrivelIIOnline and not
    // TrivelOnline, and an unknown model gives nullopt.
    for (const auto& n : names) EXPECT_EQ(fp::gfx::GraphicDeviceFromName(n.name), n.id) << n.name;
}

// Only the answers 0x6D and 0x64 let the next chunk go; any other byte, or no answer at all,
// throws an error with a fixed message.
TEST(GraphicPackets, EnqAnswerBetweenChunks) {
    EXPECT_NO_THROW(fp::gfx::CheckGraphicChunkAccepted("\x6D"));
    EXPECT_NO_THROW(fp::gfx::CheckGraphicChunkAccepted("\x64"));
    EXPECT_THROW(fp::gfx::CheckGraphicChunkAccepted("\x69"), fp::Error);
    EXPECT_THROW(fp::gfx::CheckGraphicChunkAccepted(""), fp::Error);
    try {
        fp::gfx::CheckGraphicChunkAccepted("\x60");
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Błąd podczas programowania grafiki");
    }
}

// Builds a classic read reply for graphic 1 with code 11, the four fields and then the chunk as
// data.
std::string ReadReply(long total, long offset, const std::string& chunk) {
    return "11;0;1^f0/" + std::to_string(total) + "/" + std::to_string(offset) + "/" +
           std::to_string(chunk.size()) + "/" + chunk + "\r";
}

// The next request's offset is the number of characters held so far, 8 after the first chunk, and
// the reader is finished once it holds the 12 announced.
TEST(GraphicRead, ReadsChunksUntilTheTotal) {
    const std::string data =
        "00080002"
        "FF7F";
    fp::gfx::GraphicReader reader(Classic(), "1");
    EXPECT_EQ(reader.NextRequest(), "11;0;1^f0/0/0/0/\r");
    reader.Accept(ReadReply(12, 0, data.substr(0, 8)));
    EXPECT_FALSE(reader.Finished());
    EXPECT_EQ(reader.NextRequest(), "11;0;1^f0/0/8/0/\r");
    reader.Accept(ReadReply(12, 8, data.substr(8)));
    EXPECT_TRUE(reader.Finished());
    EXPECT_EQ(reader.Data(), data);
    EXPECT_EQ(reader.ProgressMaximum(), 20);
    EXPECT_EQ(reader.ProgressPosition(), 6);
    EXPECT_EQ(fp::gfx::ParseGraphicData(reader.Data()).Height(), 2);
}

// An empty chunk ends the read before the total, and the online reply is accepted without the
// classic prefix; a chunk longer than the total is cut down to it, 20 to 10.
TEST(GraphicRead, StopsOnAnEmptyChunkAndKeepsNoMoreThanTheTotal) {
    fp::gfx::GraphicReader reader(Online(), "1");
    reader.Accept(ReadReply(100, 0, std::string(8, '0')));
    reader.Accept("^F0/100/0/0/\r");
    EXPECT_TRUE(reader.Finished());

    fp::gfx::GraphicReader greedy(Classic(), "1");
    greedy.Accept(ReadReply(10, 0, std::string(20, 'F')));
    EXPECT_TRUE(greedy.Finished());
    EXPECT_EQ(greedy.Data().size(), 10u);
}

// The reader counts what it holds, not the offset a reply claims: 128, then 256, then 384 cut to
// 300, so it ends after three rounds.
TEST(GraphicRead, RepeatedReplyStillEndsAtTheTotal) {
    // A printer that answers every request with the same chunk cannot keep the loop going.
    fp::gfx::GraphicReader reader(Classic(), "1");
    int rounds = 0;
    while (!reader.Finished() && rounds < 1000) {
        reader.Accept(ReadReply(300, 0, std::string(128, 'F')));
        ++rounds;
    }
    EXPECT_EQ(rounds, 3);
}

// A missing field, no CR, and a non-numeric or negative total are reply errors. A total far beyond
// any graphic text is refused as a bitmap header error, and the message shows the escape byte as
// <ESC>.
TEST(GraphicRead, BadRepliesGiveAMessage) {
    const std::string bad[] = {
        "no code here\r",
        "11;0;1^f0/12/0/\r",          // a field missing
        "11;0;1^f0/12/0/8/00080002",  // no CR
        "11;0;1^f0/x/0/8/00080002\r",
        "11;0;1^f0/-5/0/8/00080002\r",
    };
    for (const std::string& body : bad) {
        fp::gfx::GraphicReader reader(Classic(), "1");
        EXPECT_THROW(reader.Accept(body), fp::gfx::EInvalidGraphicReply) << body;
    }
    fp::gfx::GraphicReader reader(Classic(), "1");
    EXPECT_THROW(reader.Accept(ReadReply(2000000, 0, "0008")), fp::gfx::EInvalidBitmapHeader);
    try {
        fp::gfx::ParseGraphicReadReply(
            "\x1b"
            "bad");
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Nieprawidłowa odpowiedź urządzenia: <ESC>bad");
    }
}

// The checksum is whatever follows the four fields, up to the CR.
TEST(GraphicRead, ChecksumReply) {
    EXPECT_EQ(fp::gfx::ParseGraphicChecksumReply("10;0;1^f0/0/0/0/A1B2\r"), "A1B2");
    EXPECT_EQ(fp::gfx::ChecksumMessage("A1B2"), "Odczytana suma kontrolna: A1B2");
}

}  // namespace
