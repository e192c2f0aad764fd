// JPK records and the repository's shipping state as the library takes them from the printer.
#include "printerlib/jpk_read.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_utils.h"
#include "printerlib/lib_error.h"
#include "printerlib/reply_parsers.h"

namespace fplib {
namespace {

// Builds a JPK reply: "@PMD", the JPK number, printout 12, the packet index, the end flag 1 or 0,
// the bytes in hex, and a closing CR.
std::string Packet(long long index, bool end, const std::string& bytes, long long jpk = 7) {
    return "@PMD" + std::to_string(jpk) + "/12/" + std::to_string(index) + "/" + (end ? "1" : "0") +
           "/" + fp::BytesToHex(bytes) + "\r";
}

// A printer that answers each request with the next reply of its script.
struct ScriptedPrinter {
    std::vector<std::string> replies;
    std::vector<std::string> requests;

    // Records every request. Past the end of the script it keeps answering with the script's last
    // reply.
    std::string operator()(const std::string& body) {
        requests.push_back(body);
        if (requests.size() > replies.size()) return replies.back();
        return replies[requests.size() - 1];
    }
};

// Returns the message of the LibraryError the call throws and checks that its code is
// kErrBadReply. It returns an empty string when nothing is thrown.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.Code(), kErrBadReply);
        return e.what();
    }
    return {};
}

TEST(ParseJpkPacket, TakesTheNumbersAndTheBytes) {
    // An id beyond 32 bits and a two-byte UTF-8 letter both survive the decimal and hex fields.
    const JpkPacket p = ParseJpkPacket(Packet(3, true, "<JPK>\xc4\x85</JPK>\n", 9876543210LL));
    EXPECT_EQ(p.jpkId, 9876543210LL);
    EXPECT_EQ(p.printout, 12);
    EXPECT_EQ(p.index, 3);
    EXPECT_TRUE(p.end);
    EXPECT_EQ(p.bytes, "<JPK>\xc4\x85</JPK>\n");
    // An empty hex field is a valid packet with no bytes.
    EXPECT_EQ(ParseJpkPacket("@PMD1/1/0/0/\r").bytes, "");
}

TEST(ParseJpkPacket, GarbledPacketsAreBadReplies) {
    // In order: no closing CR, an end flag of 2, an index that is not a number, an odd number of
    // hex digits, non-hex digits, a packet cut off, a negative id, an error reply, and an id too
    // large for a long long.
    for (const char* body : {"@PMD1/1/0/0/3C", "@PMD1/1/0/2/3C\r", "@PMD1/1/x/0/3C\r",
                             "@PMD1/1/0/0/3\r", "@PMD1/1/0/0/ZZ\r", "@PMD1/1/0/", "@PMD-1/1/0/1/\r",
                             "1#E1046", "@PMD99999999999999999999/1/0/1/\r"}) {
        EXPECT_FALSE(ErrorOf([&] { ParseJpkPacket(body); }).empty()) << body;
    }
}

TEST(ParseRepositoryTransfers, ReadsDatesAndCounts) {
    const RepositoryDataTransferInfo info =
        ParseRepositoryTransfers("?PROC2025-03-14 10:22\r2025-03-14 10:20\r4/17/");
    EXPECT_EQ(info.LastShippingDate, "2025-03-14 10:22");
    EXPECT_EQ(info.LastCorrectShippingDate, "2025-03-14 10:20");
    EXPECT_EQ(info.JPKToShipCount, 4);
    EXPECT_EQ(info.LastShippedJPK, 17);
    // Empty dates are accepted and read as empty texts.
    EXPECT_EQ(ParseRepositoryTransfers("?PROC\r\r0/0/").LastShippingDate, "");
    for (const char* body :
         {"?PROC\r\r0/", "?PROC\r0/0/", "?PROC\r\rx/0/", "?PROC\r\r0/0/9", "$PROC\r\r0/0/"}) {
        EXPECT_FALSE(ErrorOf([&] { ParseRepositoryTransfers(body); }).empty()) << body;
    }
}

TEST(ReadJpkText, JoinsThePacketsInOrder) {
    ScriptedPrinter printer{
        {Packet(0, false, "<JPK>"), Packet(1, false, "a"), Packet(2, true, "</JPK>")}, {}};
    // The caller's request is sent first; each later packet is fetched with "2@PMI" until a packet
    // carries the end flag.
    EXPECT_EQ(ReadJpkText(std::ref(printer), "0;0@PMI7/7/"), "<JPK>a</JPK>");
    EXPECT_EQ(printer.requests, (std::vector<std::string>{"0;0@PMI7/7/", "2@PMI", "2@PMI"}));
}

TEST(ReadJpkText, StopsOnAPacketOutOfOrderOrAReadThatNeverEnds) {
    // Packet 2 arrives where 1 is due.
    ScriptedPrinter skipped{{Packet(0, false, "a"), Packet(2, true, "c")}, {}};
    EXPECT_EQ(ErrorOf([&] { ReadJpkText(std::ref(skipped), "0;0@PMI7/7/"); }),
              "The printer sent JPK packet 2 instead of 1");

    // A printer that keeps saying "more" without ever counting on.
    ScriptedPrinter endless{{Packet(0, false, "a"), Packet(1, false, "b")}, {}};
    for (long long i = 2; i < 10; ++i) endless.replies.push_back(Packet(i, false, "x"));
    // With a limit of 5 packets, the read gives up after the fifth request and does not go on
    // through the script.
    EXPECT_EQ(ErrorOf([&] { ReadJpkText(std::ref(endless), "0;0@PMI7/7/", 5); }),
              "The printer did not end the JPK file after 5 packets");
    EXPECT_EQ(endless.requests.size(), 5u);
}

}  // namespace
}  // namespace fplib
