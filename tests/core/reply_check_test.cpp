/*
 * Tests the reply checks. CheckHsReply takes a reply from SOH to EOT, compares the four hex digits
 * before EOT with a computed sum, and says whether to answer Ack, Nak or None. CheckReplyChecksum
 * splits two trailing hex digits off a body, and NativeReplyBody cuts text out of its frame marks.
 */
#include "core/reply_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shared start of every reply below. Each adds a one-byte answer or a data frame, then ETX, the
// four-digit sum and EOT.
const std::string kHsHeader =
    "\x01TalmorHS v.4.30   \x02\x1c"
    "00T";
const std::string kAck = kHsHeader +
                         "\x06\x03"
                         "05CE\x04";
const std::string kNak = kHsHeader +
                         "\x15\x03"
                         "05DD\x04";
const std::string kData = kHsHeader +
                          "\x1bP1#E0\x1b\\\x03"
                          "0773\x04";

// Only a data reply gets an answer: Ack when its sum is right, Nak when wrong. Plain ack or nak
// replies get None either way, sum digits compare regardless of case, and stray bytes before SOH,
// even a NAK byte, are ignored.
TEST(CheckHsReply, ReceivePaths) {
    struct {
        const char* name;
        std::string reply;
        bool sumOk;
        fp::HsAnswer answer;
    } cases[] = {
        {"ack, good sum", kAck, true, fp::HsAnswer::None},
        {"nak, good sum", kNak, true, fp::HsAnswer::None},
        {"data, good sum", kData, true, fp::HsAnswer::Ack},
        {"data, wrong sum",
         kHsHeader + "\x1bP1#E0\x1b\\\x03"
                     "0774\x04",
         false, fp::HsAnswer::Nak},
        {"ack, wrong sum",
         kHsHeader + "\x06\x03"
                     "FFFF\x04",
         false, fp::HsAnswer::None},
        {"garbage before soh", "zz\x15" + kData, true, fp::HsAnswer::Ack},
        {"lower-case digits",
         kHsHeader + "\x06\x03"
                     "05ce\x04",
         true, fp::HsAnswer::None},
    };
    for (const auto& c : cases) {
        fp::HsReplyCheck check = fp::CheckHsReply(c.reply);
        EXPECT_TRUE(check.complete) << c.name;
        EXPECT_EQ(check.sumOk, c.sumOk) << c.name;
        EXPECT_EQ(check.answer, c.answer) << c.name;
    }
}

// Bytes before SOH are dropped from text, and both sums are kept as text for the message
// HsSumErrorMessage builds.
TEST(CheckHsReply, DropsBytesBeforeSohAndReportsSums) {
    fp::HsReplyCheck check = fp::CheckHsReply("\x15zz" + kHsHeader +
                                              "\x06\x03"
                                              "1234\x04");
    EXPECT_EQ(check.text.substr(0, 1), "\x01");
    EXPECT_FALSE(check.sumOk);
    EXPECT_EQ(check.receivedSum, "1234");
    EXPECT_EQ(check.computedSum, "05CE");
    EXPECT_EQ(fp::HsSumErrorMessage(check),
              "Drukarka odesłała złą sumę CRC = 1234!\r\nObliczona suma CRC = 05CE");
}

TEST(CheckHsReply, WithoutEotTheReplyIsTakenAsItIs) {
    fp::HsReplyCheck check = fp::CheckHsReply(kHsHeader + "\x06");
    // Without EOT nothing is verified, yet sumOk stays true, so sumOk alone does not mean a sum
    // was checked.
    EXPECT_FALSE(check.complete);
    EXPECT_TRUE(check.sumOk);
    EXPECT_EQ(check.answer, fp::HsAnswer::None);
    EXPECT_FALSE(fp::CheckHsReply("").complete);
    // Too short to hold a sum: checked, found wrong, never read out of range.
    EXPECT_FALSE(fp::CheckHsReply("\x01\x04").sumOk);
}

// The last two characters are the sum of the rest in either letter case; a single character cannot
// hold both a body and a sum and fails.
TEST(CheckReplyChecksum, GoodWrongAndShort) {
    fp::ReplyChecksumCheck good = fp::CheckReplyChecksum("abc9F");
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.body, "abc");

    fp::ReplyChecksumCheck wrong = fp::CheckReplyChecksum("abc00");
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.body, "abc");  // still used, without the digits
    EXPECT_EQ(fp::ReplyChecksumErrorMessage(wrong),
              "Błędna suma kontrolna (jest 00 a powinno być 9F).");

    EXPECT_TRUE(fp::CheckReplyChecksum("abc9f").ok);
    EXPECT_FALSE(fp::CheckReplyChecksum("F").ok);
}

TEST(NativeReplyBody, CutsAtFrameMarks) {
    // Only the text between ESC P and ESC backslash is kept. With the second argument true, a
    // frame ending in ETX is cut as well, and input with no frame comes back whole.
    EXPECT_EQ(fp::NativeReplyBody("junk\x1bP1#X12;3\x1b\\more"), "1#X12;3");
    EXPECT_EQ(fp::NativeReplyBody("\x02\x1bP2#X\x03", true), "2#X");
    EXPECT_EQ(fp::NativeReplyBody("no frame"), "no frame");
}

}  // namespace
