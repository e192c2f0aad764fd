#include <gtest/gtest.h>

#include "core/framing.h"
#include "frameio/packet_checks.h"

using namespace fp::ops;

namespace {

const std::string ESC = "\x1b";

std::string Framed(const std::string& body) {
    // The checksum is computed on the bare body and placed inside the frame.
    return fp::WrapNative(body + ChecksumText(body));
}

}  // namespace

TEST(PacketChecks, FrameShape) {
    struct Case {
        std::string text;
        bool framed;
    };
    const Case cases[] = {
        {ESC + "P#X" + ESC + "\\", true},
        {ESC + "P" + ESC + "\\", true},
        {"#X" + ESC + "\\", false},             // no opening
        {ESC + "P#X" + ESC + "\\junk", false},  // first close is not the end
        {ESC + "P#X" + ESC + "\\" + ESC + "P" + ESC + "\\", false},
        {ESC + "P#X", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsFramed(c.text), c.framed) << c.text;
    EXPECT_EQ(Unframe(ESC + "Pab" + ESC + "\\"), "ab");
    // Unframe returns text without frame marks as it is.
    EXPECT_EQ(Unframe("ab"), "ab");
}

// The checksum is found bare or inside a frame, and its hex digits match in either case. A
// one-character text is too short to hold one.
TEST(PacketChecks, ChecksumBothPlacesAnyCase) {
    const std::string body = "1#E0";
    const std::string sum = ChecksumText(body);
    EXPECT_TRUE(VerifyChecksum(body + sum));
    EXPECT_TRUE(VerifyChecksum(Framed(body)));
    std::string lower = sum;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    EXPECT_TRUE(VerifyChecksum(body + lower));
    EXPECT_FALSE(VerifyChecksum(body + "00"));
    EXPECT_FALSE(VerifyChecksum("A"));
    EXPECT_EQ(StripChecksum(body + sum), body);
    // Only the two digits go; the frame marks stay.
    EXPECT_EQ(StripChecksum(Framed(body)), ESC + "P" + body + ESC + "\\");
}

// Error texts show ESC as "<ESC>". The checksum error quotes the body without its frame marks.
TEST(PacketChecks, CheckReplyMessages) {
    EXPECT_NO_THROW(CheckReply(Framed("#s1/2/")));
    try {
        CheckReply("#s1" + ESC + "\\");
        FAIL();
    } catch (const EInvalidPacketFrame& e) {
        EXPECT_STREQ(e.what(), "Odebrany pakiet #s1<ESC>\\ ma nieprawidłową ramkę.");
    }
    try {
        CheckReply(ESC + "P#s1/00" + ESC + "\\");
        FAIL();
    } catch (const EInvalidPacketCRC& e) {
        EXPECT_STREQ(e.what(), "Odebrany pakiet #s1/00 ma nieprawidłową sumę kontrolną.");
    }
    // A correct checksum does not save a reply that is not framed.
    const std::string body = "#s1/";
    EXPECT_THROW(CheckReply(body + ChecksumText(body)), EInvalidPacketFrame);
}

// The last two characters are taken as the old checksum and replaced. The result is always framed,
// whether the input was framed or not.
TEST(PacketChecks, RebuildChecksum) {
    const std::string body = "0;1#c";
    const std::string fresh = ESC + "P" + body + ChecksumText(body) + ESC + "\\";
    // An edited body with a stale checksum, with or without its frame marks.
    EXPECT_EQ(RebuildChecksum(ESC + "P" + body + "00" + ESC + "\\"), fresh);
    EXPECT_EQ(RebuildChecksum(body + "7F"), fresh);
    EXPECT_EQ(RebuildChecksum(fresh), fresh);
    // With empty input nothing is taken away, and the result is the frame around the checksum of
    // an empty body.
    EXPECT_EQ(RebuildChecksum(""), ESC + "P" + ChecksumText("") + ESC + "\\");
}
