// Uploads, advertisements, the tunnel and the pharmacy tables as the printer keeps them.

#include <gtest/gtest.h>

#include "core/crc32.h"
#include "core/service_builders.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

// The picture text of a 10 × 3 black picture: 0A03 and ten columns of three dots.
std::string BlackPicture() {
    // Four size characters, then ten two-digit columns: 24 characters in all, the length the
    // uploads below use.
    std::string data = "0A03";
    for (int column = 0; column < 10; ++column) data += "07";
    return data;
}

// Each piece repeats the whole text's length, then gives its own offset, its length and that
// slice. BlackPicture's 24 characters go as the pieces 0/10 and 10/14.
std::string GraphicPiece(int number, const std::string& data, std::size_t offset,
                         std::size_t length) {
    return "0;" + std::to_string(number) + "@AO0/" + std::to_string(data.size()) + "/" +
           std::to_string(offset) + "/" + std::to_string(length) + "/" +
           data.substr(offset, length) + "\r";
}

// Uses the standard alphabet with = padding, three bytes to four characters. "abc" gives "YWJj",
// and "abcdef" gives "YWJjZGVm", the literal used in the refusal cases.
std::string Base64(const std::string& bytes) {
    static const char* const kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        // Bytes go through unsigned char, so values above 127 do not sign-extend into the higher
        // bits.
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (at + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (at + 2 < bytes.size()) value |= static_cast<unsigned char>(bytes[at + 2]);
        out += kAlphabet[(value >> 18) & 63];
        out += kAlphabet[(value >> 12) & 63];
        // A short final group pads with one = when it has two bytes and with two when it has one.
        out += at + 1 < bytes.size() ? kAlphabet[(value >> 6) & 63] : '=';
        out += at + 2 < bytes.size() ? kAlphabet[value & 63] : '=';
    }
    return out;
}

std::string FilePiece(int marker, std::size_t size, const std::string& name,
                      const std::string& piece) {
    std::string encoded = Base64(piece);
    return std::to_string(marker) + ";1@A" + std::to_string(size) + "/" +
           std::to_string(encoded.size()) + "/" + name + "\r" + encoded + "\r";
}

class SimAdverts : public simtest::ModelTest {};
class SimPharmacyTables : public simtest::ModelTest {};
class SimTunnel : public simtest::ModelTest {};
class SimUploads : public simtest::ModelTest {};

TEST_F(SimUploads, APictureComesInPiecesAndIsKeptWithItsChecksum) {
    std::string data = BlackPicture();
    // The first ten characters alone store nothing. The picture is kept only when the second piece
    // brings the text to 24.
    model.Execute(GraphicPiece(3, data, 0, 10));
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_TRUE(model.State().services.graphics.empty());
    model.Execute(GraphicPiece(3, data, 10, 14));
    EXPECT_EQ(model.State().lastError, 0);
    ASSERT_TRUE(model.State().services.graphics.contains(3));
    const fpsim::GraphicSlot& slot = model.State().services.graphics.at(3);
    EXPECT_EQ(slot.width, 10);
    EXPECT_EQ(slot.height, 3);
    // The checksum is taken over the hex text as sent.
    EXPECT_EQ(slot.crc, fp::Crc32(data));
}

TEST_F(SimUploads, PicturePiecesOutOfOrderOrMisshapenAreRefused) {
    struct Case {
        std::vector<std::string> pieces;
        int code;  // of the last one
    };
    std::string data = BlackPicture();
    // Four size characters plus 18 more make nine columns, where the size asks for ten.
    std::string tooShort = "0A03" + std::string(18, '0');  // nine columns
    const Case cases[] = {
        {{GraphicPiece(1, data, 10, 14)}, 4},                                // no start
        {{GraphicPiece(1, data, 0, 10), GraphicPiece(1, data, 12, 12)}, 4},  // a gap
        {{GraphicPiece(1, data, 0, 10), GraphicPiece(2, data, 10, 14)}, 4},  // another picture
        {{"0;1@AO0/24/0/5/0A03\r"}, 4},                                      // length is wrong
        {{"0;1@AO0/24/0/4/0AxZ\r"}, 4},                                      // not hex
        {{";1@AO/4/9223372036854775807/1/A\r"}, 4},  // past the end, however far
        {{GraphicPiece(1, data, 0, 10), "0;1@AO0/24/9223372036854775807/1/A\r"}, 4},
        {{GraphicPiece(1, tooShort, 0, tooShort.size())}, 1075},
        {{GraphicPiece(1, "0a03" + data.substr(4), 0, data.size())}, 1075},  // lower-case size
    };
    // Each case starts from a restart, so only its own pieces count, and none of them may leave a
    // picture behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces.back());
        Restart();
        for (const std::string& piece : c.pieces) model.Execute(piece);
        EXPECT_EQ(model.State().lastError, c.code);
        EXPECT_TRUE(model.State().services.graphics.empty());
    }
}

TEST_F(SimUploads, AFileComesInBase64PiecesMarkedFirstAndFollowing) {
    std::string file;
    // 25000 bytes that cover every value 0-255, sent as pieces of 10000, 10000 and 5000. The file
    // appears only when the third piece brings the total to the declared size.
    for (int i = 0; i < 25000; ++i) file += static_cast<char>(i * 7 % 256);
    model.Execute(FilePiece(0, file.size(), "reklama.anim", file.substr(0, 10000)));
    model.Execute(FilePiece(1, file.size(), "reklama.anim", file.substr(10000, 10000)));
    EXPECT_TRUE(model.State().services.files.empty());
    model.Execute(FilePiece(1, file.size(), "reklama.anim", file.substr(20000)));
    EXPECT_EQ(model.State().lastError, 0);
    ASSERT_TRUE(model.State().services.files.contains("reklama.anim"));
    EXPECT_EQ(model.State().services.files.at("reklama.anim").size, 25000u);
    EXPECT_EQ(model.State().services.files.at("reklama.anim").crc, fp::Crc32(file));

    // Its checksum, the one playing and the list of files, each with a checksummed reply.
    std::optional<fpsim::Reply> reply = model.Execute("10;0@A0/0/reklama.anim\r\r");
    ASSERT_TRUE(reply);
    // Command 10 answers the stored file's checksum as text, and only its prefix for an unknown
    // name.
    EXPECT_EQ(reply->body, "10@A" + fp::Crc32Text(fp::Crc32(file)) + "/");
    EXPECT_TRUE(reply->checksum);
    EXPECT_EQ(model.Execute("10;0@A0/0/brak\r\r")->body, "10@A/");
    // Command 21 names what is playing; it stays empty until command 20 starts a file.
    EXPECT_EQ(model.Execute("21;0@A0/0/0\r\r")->body, "21@A/");
    EXPECT_EQ(model.Execute("30;0@A0/0/\r\r")->body, "30@Areklama.anim/");
    model.Execute(FilePiece(0, 3, "logo.png", "abc"));
    // The list joins names with ;, and logo.png comes ahead of reklama.anim even though it was
    // uploaded later.
    EXPECT_EQ(model.Execute("30;0@A0/0/\r\r")->body, "30@Alogo.png;reklama.anim/");
    model.Execute("9;0@A0/0/logo.png\r\r");
    model.Execute("20;0@A0/0/reklama.anim\r\r");
    EXPECT_EQ(model.State().services.playing, "reklama.anim");
    EXPECT_EQ(model.Execute("21;0@A0/0/0\r\r")->body, "21@Areklama.anim/");
    // Deleting the playing file leaves no files, and deleting it again is refused with 4.
    model.Execute("9;0@A0/0/reklama.anim\r\r");
    EXPECT_TRUE(model.State().services.files.empty());
    model.Execute("9;0@A0/0/reklama.anim\r\r");
    EXPECT_EQ(model.State().lastError, 4);
}

// A schedule plays a file the printer holds and reads back as it was written; deleting the
// files deletes their schedules.
TEST_F(SimUploads, AnimationSchedulesAreKeptForTheirFiles) {
    // Schedule id 2 for a.png. Read back with 41, it comes back word for word.
    const std::string schedule = "40;0@A2/1/a.png\r26/12/13/26/12/23/10/0/0/14/0/0/62/10/1/9/1/";
    auto refusal = [&](const std::string& body) {
        model.Execute(body);
        return model.State().lastError;
    };
    EXPECT_EQ(refusal(schedule), 4);  // no such file yet
    model.Execute(FilePiece(0, 3, "a.png", "abc"));
    EXPECT_EQ(refusal(schedule), 0);
    std::optional<fpsim::Reply> reply = model.Execute("41;0@A2/0/\r\r");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "41@A2/1/a.png\r26/12/13/26/12/23/10/0/0/14/0/0/62/10/1/9/1/");
    EXPECT_TRUE(reply->checksum);
    // An id with no schedule answers with its id alone.
    EXPECT_EQ(model.Execute("41;0@A3/0/\r\r")->body, "41@A3/");

    const std::string dates = "26/12/13/26/12/23/";
    // Each variant changes one field of the accepted schedule and is checked by its code only.
    // Afterwards the first schedule is read back unchanged.
    for (const auto& [body, code] : std::vector<std::pair<std::string, int>>{
             {"40;0@A2/1/a.png\r" + dates + "10/0/0/14/0/0/0/10/1/9/1/", 4},    // no day
             {"40;0@A2/1/a.png\r" + dates + "10/0/0/14/0/0/62/10/1/5/1/", 4},   // left and right
             {"40;0@A2/1/a.png\r" + dates + "10/0/0/14/0/0/62/10/2/9/1/", 4},   // not a flag
             {"40;0@A16/1/a.png\r" + dates + "10/0/0/14/0/0/62/10/1/9/1/", 4},  // no such id
             {"40;0@A2/1/a.png\r26/12/13/26/12/12/10/0/0/14/0/0/62/10/1/9/1/", 7},  // ends first
             {"40;0@A2/1/a.png\r26/2/30/26/12/23/10/0/0/14/0/0/62/10/1/9/1/", 7},   // 30 February
             {"40;0@A2/1/a.png\r" + dates + "24/0/0/14/0/0/62/10/1/9/1/", 7},       // hour 24
         }) {
        EXPECT_EQ(refusal(body), code) << body;
    }
    // The one schedule kept is still the first.
    EXPECT_EQ(model.Execute("41;0@A2/0/\r\r")->body,
              "41@A2/1/a.png\r26/12/13/26/12/23/10/0/0/14/0/0/62/10/1/9/1/");

    // Command 99 deletes every file and the schedule with them, so 41 and 30 then answer empty.
    EXPECT_EQ(refusal("99;0@A0/0/\r\r"), 0);
    EXPECT_TRUE(model.State().services.files.empty());
    EXPECT_EQ(model.Execute("41;0@A2/0/\r\r")->body, "41@A2/");
    EXPECT_EQ(model.Execute("30;0@A0/0/\r\r")->body, "30@A/");
}

TEST_F(SimUploads, FilePiecesThatDoNotFitAreRefused) {
    struct Case {
        std::vector<std::string> pieces;
        int code;  // of the last one
    };
    const std::string kPiece = "abcdef";
    // A continuation with no open upload, or one naming another file or another size, is refused
    // with 1031. The other refusals give 4, or 1079 for a 3 MiB size.
    const Case cases[] = {
        {{FilePiece(1, 12, "a", kPiece)}, 1031},  // no first piece
        {{FilePiece(0, 12, "a", kPiece), FilePiece(1, 12, "b", kPiece)}, 1031},
        {{FilePiece(0, 12, "a", kPiece), FilePiece(1, 13, "a", kPiece)}, 1031},
        {{FilePiece(0, 4, "a", kPiece)}, 4},                   // more than its size
        {{"0;1@A6/9/a\rYWJjZGVm\r"}, 4},                       // length is wrong
        {{"0;1@A6/8/a\rYWJj*GVm\r"}, 4},                       // not Base64
        {{FilePiece(0, 3 * 1024 * 1024, "a", kPiece)}, 1079},  // no room
        {{"2;1@A6/8/a\rYWJjZGVm\r"}, 4},
        {{"0;1@A6/8/a;b\rYWJjZGVm\r"}, 4},  // the list of files could not tell it apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces.back());
        Restart();
        for (const std::string& piece : c.pieces) model.Execute(piece);
        EXPECT_EQ(model.State().lastError, c.code);
        EXPECT_TRUE(model.State().services.files.empty());
    }
}

TEST_F(SimAdverts, ProcessesAndThePlayListAreCheckedAndKept) {
    struct Case {
        const char* command;
        int error;
    };
    const Case cases[] = {
        {"0@AP0/1/5/1/1/3/0/0/4000/2000/10/7/0/", 1075},  // picture 7 not uploaded
        {"0@AP0/1/5/1/1/3/0/0/4000/2000/10/3/0/", 0},
        {"0@AP1/1/5/1/1/3/0/0/4000/2000/10/3/0/", 0},
        {"1@AP2/1/5/1/1/3/0/0/4000/2000/10/7/0/", 0},  // a text needs no picture
        {"1@AP3/5/5/1/1/3/0/0/4000/2000/10/7/0/", 4},  // clip 5
        {"1@AP160/1/5/1/1/3/0/0/4000/2000/10/7/0/", 4},
        {"1@AP-1/1/5/1/1/3/0/0/4000/2000/10/7/0/", 4},
        {"1@AP3/1/0/1/1/3/0/0/4000/2000/10/7/0/", 4},  // never shown
        {"2@AP3/1/5/1/1/3/0/0/4000/2000/10/7/0/", 4},
        {"1@AP1/2/5/1/", 3},
        {"1@ALI0/1/25/1/1/8/0/0/25/12/31/20/0/0/127/0/0/", 0},
        {"0@ALI2/4/24/3/5/8/5/0/24/3/5/9/0/0/69/2/0/", 0},
        {"1@ALI32/1/25/1/1/8/0/0/25/12/31/20/0/0/127/0/0/", 1080},
        {"1@ALI1/1/25/1/1/8/0/0/25/12/31/20/0/0/128/0/0/", 4},
        {"1@ALI1/1/25/13/1/8/0/0/25/12/31/20/0/0/1/0/0/", 4},  // month 13
        {"1@ALI1/1/25/1/1/8/0/0/25/12/31/24/0/0/1/0/0/", 4},   // hour 24
        {"1@ALI1/0/25/1/1/8/0/0/25/12/31/20/0/0/1/0/0/", 4},   // clip 0
        {"1@AL30/25/1/1/8/0/0/25/12/31/20/0/0/0/40/0/", 4},
        {"1@AL30/25/1/1/8/0/0/25/12/31/20/0/0/0/1001/0/", 4},
        {"1@AL30/25/1/1/8/0/0/25/12/31/20/0/0/0/100/0/", 0},
    };
    // Picture 3 is uploaded first, in one piece of 24. The cases then run in order with no
    // restart, so later ones see what earlier ones stored.
    model.Execute(GraphicPiece(3, BlackPicture(), 0, 24));
    for (const Case& c : cases) {
        model.Execute(c.command);
        EXPECT_EQ(model.State().lastError, c.error) << c.command;
    }
    const fpsim::Services& services = model.State().services;
    EXPECT_EQ(services.adverts.size(), 3u);
    // The stored entry is the command's leading parameter followed by every field, its id
    // included.
    EXPECT_EQ(services.adverts.at(1),
              (std::vector<long>{0, 1, 1, 5, 1, 1, 3, 0, 0, 4000, 2000, 10, 3, 0}));
    EXPECT_EQ(services.playList.size(), 2u);
    EXPECT_EQ(services.playList.at(2)[0], 0);  // not active
    // Only the entry with 100 is kept; the ones with 40 and 1001 were refused.
    EXPECT_EQ(services.playListSettings.at(15), 100);

    // 1@AC and 2@AC each clear one table and leave the others alone, and the play list settings
    // survive both.
    model.Execute("1@AC");  // the processes go
    EXPECT_TRUE(services.adverts.empty());
    EXPECT_EQ(services.playList.size(), 2u);
    model.Execute("2@AC");  // the play list's entries go
    EXPECT_TRUE(services.playList.empty());
    EXPECT_FALSE(services.playListSettings.empty());
    model.Execute("3@AC");
    EXPECT_EQ(model.State().lastError, 4);

    model.Execute("0@AP0/1/5/1/1/3/0/0/4000/2000/10/3/0/");
    // The ^f clear empties the pictures, the processes and the play list settings together.
    model.Execute("2^f0/0/0/0/\r");  // everything advertised goes
    EXPECT_TRUE(services.graphics.empty());
    EXPECT_TRUE(services.adverts.empty());
    EXPECT_TRUE(services.playListSettings.empty());
}

TEST_F(SimAdverts, PicturesLargerThanTheDisplayOrNumberedBeyondItsSlotsAreRefused) {
    auto picture = [](int width, int height) {
        // Every dot is black, giving a picture of the given size.
        std::string data = fp::cmd::GraphicData(width, height, [](int, int) { return true; });
        return data;
    };
    struct Case {
        int number, width, height, error;
    };
    // Pictures are accepted up to 132 × 64 and numbered 0 to 39. One dot wider or taller gives
    // 1075, and number 40 gives 4.
    for (const Case& c : {Case{0, 132, 64, 0}, Case{39, 1, 1, 0}, Case{1, 133, 64, 1075},
                          Case{1, 132, 65, 1075}, Case{40, 1, 1, 4}}) {
        Restart();
        const std::string data = picture(c.width, c.height);
        // Sent as pieces of at most 256 characters, the last piece taking the remainder.
        for (std::size_t at = 0; at < data.size(); at += 256)
            model.Execute(
                GraphicPiece(c.number, data, at, std::min<std::size_t>(256, data.size() - at)));
        EXPECT_EQ(model.State().lastError, c.error)
            << c.number << " " << c.width << "x" << c.height;
        // A refused picture is not kept, and only an accepted one sets the 0x04 bit of the ENQ
        // status.
        EXPECT_EQ(model.State().services.graphics.contains(c.number), c.error == 0);
        EXPECT_EQ((model.EnqStatus() & 0x04) != 0, c.error == 0);  // "last command accepted"
    }
}

TEST_F(SimTunnel, BytesSentToADeviceComeBackFromIt) {
    EXPECT_EQ(model.Execute("1;2;0^x0/\r")->body, "1^x0/");
    // Sends three bytes in hex to device 2, so the count read with 1;2;0 rises from 0 to 3.
    model.Execute("3;2;2^x3/0A1BFF\r");
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_EQ(model.Execute("1;2;0^x0/\r")->body, "1^x3/");
    EXPECT_EQ(model.Execute("1;5;0^x0/\r")->body, "1^x0/");  // another device
    // Reads take bytes from the front. Two bytes give 0A1B, and asking for nine hands back the one
    // byte left, FF.
    EXPECT_EQ(model.Execute("2;2;1^x2/\r")->body, "2^x2/0A1B\r");
    EXPECT_EQ(model.Execute("2;2;1^x9/\r")->body, "2^x1/FF\r");
    // Both sends are refused with 4: the first has an odd number of hex digits, the second
    // declares more bytes than it carries.
    model.Execute("3;2;2^x2/0A1\r");
    EXPECT_EQ(model.State().lastError, 4);
    model.Execute("3;2;2^x2/0A\r");
    EXPECT_EQ(model.State().lastError, 4);
    // The notification's parameters are kept as sent.
    model.Execute("0;2;7^x0//\r");
    EXPECT_EQ(model.State().services.lastNotification, (std::vector<long>{2, 7}));
}

TEST_F(SimPharmacyTables, ValuationsAndDescriptionsAreKeptByName) {
    std::string valuation = "1;0;0;0;0;0*w";
    // Sixteen CR-ended texts, the first being the name, followed by nine amounts.
    for (int i = 0; i < 16; ++i) valuation += (i == 0 ? "Aspiryna" : "") + std::string("\r");
    for (int i = 0; i < 9; ++i) valuation += "1.00/";
    model.Execute(valuation);
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_EQ(model.State().services.valuations.size(), 1u);
    // Deleting by name refuses an unknown name with 63 and empties the table for a known one.
    model.Execute("*cIbuprofen\r");
    EXPECT_EQ(model.State().lastError, 63);
    model.Execute("*cAspiryna\r");
    EXPECT_EQ(model.State().lastError, 0);
    EXPECT_TRUE(model.State().services.valuations.empty());
    // The description's text ends in a 0xFF byte rather than CR.
    model.Execute("*tAspiryna\rPrzeciwbólowy\xFF");
    EXPECT_EQ(model.State().lastError, 0);
    // *z refuses an unknown name with 55 but accepts Aspiryna, which *t gave a description.
    model.Execute("*zIbuprofen\r");
    EXPECT_EQ(model.State().lastError, 55);
    model.Execute("*zAspiryna\r");
    EXPECT_EQ(model.State().lastError, 0);
}

}  // namespace
