/*
 * Feeds hand-built printer replies to the reply parsers and checks three things: the decoded
 * values, the error code on bad input, and the conversion of printer texts to UTF-8. WithChecksum
 * appends a valid checksum to a body. ErrorCodeOf runs a call and gives the code of the
 * LibraryError it throws, so each rejection can be compared with kErrBadReply. Replies that take a
 * checksum are also tried with a wrong 00 tail.
 */
#include "printerlib/reply_parsers.h"

#include <gtest/gtest.h>

#include "core/framing.h"
#include "printerlib/last_receipt.h"
#include "printerlib/lib_error.h"
#include "tests/printerlib/reply_test_support.h"

namespace fplib {
namespace {

using test::ErrorCodeOf;
using test::WithChecksum;

// Traces a version 1 status reply. The date 24;05;17 becomes 17 May 2024, and the rate slots 100
// and 101 come back as -1 and -2. Money is held in ten-thousandths, so 1.00 is 10000 and 150.00 is
// 1500000.
TEST(ParseStatus, ReadsRatesTotalsAndCash) {
    const PrinterStatus s = ParseStatus(
        "1#X0;1;0;1;0;3;24;05;17/23.00/8.00/100/101/12/1.00/2.00/3.00/4.00/9.00/150.00/ABC123");
    EXPECT_EQ(s.lastError, 0);
    EXPECT_TRUE(s.fiscal);
    EXPECT_FALSE(s.transactionOpen);
    EXPECT_EQ(s.ramResets, 3);
    EXPECT_EQ(s.lastRecordDate, (DateTime{2024, 5, 17}));
    EXPECT_EQ(s.taxRates, (std::vector<double>{23, 8, -1, -2}));
    EXPECT_EQ(s.receiptCount, 12);
    EXPECT_EQ(s.saleTotals, (std::vector<Currency>{10000, 20000, 30000, 40000}));
    EXPECT_EQ(s.cash, 1500000);
    EXPECT_EQ(s.uniqueNumber, "ABC123");
}

// A version 2 reply here holds two rate slots and must end in a valid checksum; the same body with
// 00 appended is refused.
TEST(ParseStatus, ChecksTheChecksumOfVersionTwo) {
    const std::string body = "2#X21;1;1;0;0;0;25;01;02/23.00/8.00/3/5.50/0.00/0.00/VTA1";
    const PrinterStatus s = ParseStatus(WithChecksum(body));
    EXPECT_EQ(s.lastError, 21);
    EXPECT_EQ(s.taxRates.size(), 2u);
    EXPECT_EQ(s.uniqueNumber, "VTA1");
    EXPECT_EQ(ErrorCodeOf([&] { ParseStatus(body + "00"); }), kErrBadReply);
}

// Each case must end in kErrBadReply rather than a crash or a value. The cases include numbers
// near the int limit such as 2147483001, a negative year, month 13 and missing fields. The index
// in the failure message tells which case broke.
TEST(ReplyParsers, GarbledRepliesAreBadRepliesNotCrashes) {
    const std::vector<std::function<void()>> garbled = {
        [] { ParseStatus("1#X;;;"); },
        [] { ParseStatus("nothing here"); },
        [] { ParseStatus("1#X0;1;0;1;0;3;24;05;17/" + std::string(60, '/')); },
        [] { ParseClock("1#C24;13;01;10;00;"); },
        [] { ParseClock("1#Cxx"); },
        [] { ParseClock("1#C2147483001"); },
        [] { ParseClock("1#C2147483001;01;01;00;00;"); },
        [] { ParseClock("1#C-1;01;01;00;00;"); },
        [] { ParseStatus("1#X0;1;0;1;0;3;2147483001;05;17/23.00/12/1.00/9.00/150.00/A"); },
        [] { ParseClock("1#R"); },
        [] { ParseLastErrorCode("1#Eabc"); },
        [] { ParseSaleAllowed("1$G"); },
        [] { ParseEReceiptStatus("?e12/x/"); },
        [] { SplitLastReceiptReply("9x9x9x"); },
        [] { SplitLastReceiptReply(WithChecksum("9x9x9x")); },
        // A record whose checksum does not match, and an end marker without one.
        [] { SplitLastReceiptReply("1?l1/Ser\r\r1\rA/22.59/2.94/00"); },
        [] { SplitLastReceiptReply("1?l"); },
        // The kind is unsigned here, though the operations window reads "+5" as 5.
        [] { SplitLastReceiptReply(WithChecksum("+1?l1/")); },
    };
    for (std::size_t i = 0; i < garbled.size(); ++i) {
        EXPECT_EQ(ErrorCodeOf(garbled[i]), kErrBadReply) << i;
    }
}

// Two-digit years below 50 fall in the 2000s and 50 and above in the 1900s, as 49 and 50 show.
// ErrorReportCode accepts only a plain run of digits before #Z. An empty code, a sign, a leading
// space, a letter, a value too large for int, or any reply other than #Z gives nullopt. For sale
// checks, a first field of 0 means allowed and 1 means not allowed.
TEST(ReplyParsers, SmallReplies) {
    EXPECT_EQ(ParseClock("1#C24;05;17;09;30;"), (DateTime{2024, 5, 17, 9, 30}));
    EXPECT_EQ(ParseClock("1#C49;01;01;00;00;").year, 2049);
    EXPECT_EQ(ParseClock("1#C50;01;01;00;00;").year, 1950);
    EXPECT_EQ(ParseDeviceName("1#RTRIVEL ONLINE"), "TRIVEL ONLINE");
    EXPECT_EQ(ParseProgramVersion("1#V4.30/1875/"), "4.30 1875");
    EXPECT_EQ(ParseLastErrorCode("1#E27"), 27);
    EXPECT_EQ(ErrorReportCode("21#Z$l"), 21);
    EXPECT_EQ(ErrorReportCode("0#Z  "), 0);
    EXPECT_EQ(ErrorReportCode("1#X0;1;"), std::nullopt);
    for (const char* notACode : {"#Z$l", "+1#Z$l", " 1#Z$l", "1x#Z$l", "99999999999#Z$l"}) {
        EXPECT_EQ(ErrorReportCode(notACode), std::nullopt) << notACode;
    }
    EXPECT_TRUE(ParseSaleAllowed("1$G0/B/"));
    EXPECT_FALSE(ParseSaleAllowed("1$G1/F/"));
    const EReceiptStatus e = ParseEReceiptStatus("1?e17/2/");
    EXPECT_EQ(e.printoutNumber, "17");
    EXPECT_EQ(e.state, 2);
}

// The printer writes its texts in the Mazovia code page; callers get UTF-8.
TEST(ReplyParsers, TextsArriveInThePrintersCodePage) {
    EXPECT_EQ(ParseDeviceName("1#R\x9C\xA2"
                              "d\xA6 2"),
              "Łódź 2");
    EXPECT_EQ(ParseProgramVersion("1#V4.30\x86/1/"), "4.30ą 1");
    const InfoBlock general = ParseInfoBlock(WithChecksum("0$IDRUKARKA \x9C\r1.0\r"),
                                             *FindInfoBlockKind(info_type::PrnGeneralInfo));
    EXPECT_EQ(general.Value("DeviceName"), "DRUKARKA Ł");

    const auto item =
        SplitLastReceiptReply(WithChecksum("1?l1/M\x86ka wroc\x92"
                                           "awska\r\r1.23\rA/2.13/2.62/"));
    ASSERT_TRUE(item);
    EXPECT_EQ(ParseFields(item->second, LastReceiptFields(1)).Value("Name"), "Mąka wrocławska");
}

// The same field list parses with and without a trailing checksum, but a wrong 00 checksum or an
// empty field list is refused.
TEST(ParseInfoBlock, TakesFieldsWithOrWithoutAChecksum) {
    const InfoBlockKind& printout = *FindInfoBlockKind(info_type::PrintoutInfo);
    const std::string fields = "3$I1.02\r64\r80\r0\r2\r1\r";
    for (const std::string& reply : {fields, WithChecksum(fields)}) {
        const InfoBlock block = ParseInfoBlock(reply, printout);
        EXPECT_EQ(block.Value("LineCharCount"), "64");
        const PrintoutInfoData data = PrintoutInfoFrom(block);
        EXPECT_EQ(data.printingModuleVersion, "1.02");
        EXPECT_EQ(data.paperWidth, 80);
        EXPECT_EQ(data.fontType, 0);
        EXPECT_EQ(data.cutterMode, 1);  // partial cut is a cutter that is on
        EXPECT_EQ(data.paperQuantity, 1);
    }
    EXPECT_EQ(ErrorCodeOf([&] { ParseInfoBlock(fields + "00", printout); }), kErrBadReply);
    EXPECT_EQ(ErrorCodeOf([&] { ParseInfoBlock("0$I\r", printout); }), kErrBadReply);
}

// The seven rate slots become seven ReceiptTotal amounts named by letter from A. So the first
// value, 21.30, lands under A and the third, 3.20, under C.
TEST(ParseFiscalMemorySummary, GivesTheReceiptValuePerRate) {
    AmountList sales;
    const InfoBlock block = ParseFiscalMemorySummary(
        WithChecksum("24#X24;01;15;120;3530;0;21.30/0.00/3.20/0.00/0.00/0.00/0.00/"), sales);
    EXPECT_EQ(block.Value("DailyRecordCount"), "120");
    ASSERT_EQ(sales.Count(), 7u);
    const std::string a = "A", c = "C";
    EXPECT_EQ(sales.Find(amount_type::ReceiptTotal, &a)->value, ToCurrency(21.30));
    EXPECT_EQ(sales.Find(amount_type::ReceiptTotal, &c)->value, ToCurrency(3.20));
}

// Record kind 0 carries the summary body. A 1?l reply with nothing after the tag marks the end and
// yields nullopt rather than an error. The summary parse takes counts of 2 items, 1 deposit and 3
// payment forms from its fields.
TEST(SplitLastReceiptReply, EndsOnAShortBody) {
    auto summary = SplitLastReceiptReply(WithChecksum("0?l2/0/17/2024-05-17 10:00\r"));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->first, 0);
    EXPECT_EQ(summary->second, "2/0/17/2024-05-17 10:00\r");
    EXPECT_EQ(SplitLastReceiptReply(WithChecksum("1?l")), std::nullopt);

    LastReceipt receipt;
    ParseLastReceiptSummary("2/0/17/2024-05-17 10:00\r5/12\r1\rJan\r2/1/3/5.30/", receipt);
    EXPECT_EQ(receipt.itemCount, 2);
    EXPECT_EQ(receipt.depositCount, 1);
    EXPECT_EQ(receipt.paymentFormCount, 3);
    EXPECT_EQ(receipt.summary.Value("Total"), "5.30");
}

// File names are separated by semicolons and ended by a slash, and a lone slash is an empty list.
// The schedule's two-digit years 26 and 27 become 2026 and 2027, and a schedule holding only its
// id yields no value rather than an error. A month of 13, an hour of 24, a flag of 2, a cut-short
// field list and a wrong checksum are all refused.
TEST(ParseAnimations, TheListOfFilesAndASchedule) {
    EXPECT_EQ(ParseAnimationList(WithChecksum("30@Aa.png;VORMENA.PNG/")),
              (std::vector<std::string>{"a.png", "VORMENA.PNG"}));
    EXPECT_TRUE(ParseAnimationList(WithChecksum("30@A/")).empty());

    const std::string schedule = "41@A3/1/VORMENA.PNG\r26/12/13/27/1/2/10/0/0/14/30/5/62/10/1/9/0/";
    const std::optional<AnimationSchedule> s = ParseAnimationSchedule(WithChecksum(schedule));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Id, 3);
    EXPECT_TRUE(s->Active);
    EXPECT_EQ(s->Name, "VORMENA.PNG");
    EXPECT_EQ(s->StartDate, (DateTime{2026, 12, 13}));
    EXPECT_EQ(s->EndDate, (DateTime{2027, 1, 2}));
    EXPECT_EQ(s->StartTime, (DateTime{.hour = 10}));
    EXPECT_EQ(s->EndTime, (DateTime{.hour = 14, .minute = 30, .second = 5}));
    EXPECT_EQ(s->Days, 62);
    EXPECT_EQ(s->Repetitions, 10);
    EXPECT_TRUE(s->IsDefault);
    EXPECT_EQ(s->ClockAlignment, 9);
    EXPECT_FALSE(s->ClockVisible);
    EXPECT_FALSE(ParseAnimationSchedule(WithChecksum("41@A3/")));

    for (const std::string& bad : {WithChecksum("30@Aa;;b/"),   // an empty name
                                   WithChecksum("30@Aa"),       // no end
                                   std::string("30@Aa/00")}) {  // wrong checksum
        EXPECT_EQ(ErrorCodeOf([&] { ParseAnimationList(bad); }), kErrBadReply) << bad;
    }
    const std::string dates = "26/12/13/27/1/2/";
    for (const std::string& bad : {
             WithChecksum("41@A3/2/a\r" + dates),                                     // not a flag
             WithChecksum("41@A3/1/a\r" + dates + "10/0/0/14/30/5/62/"),              // cut short
             WithChecksum("41@A3/1/a\r26/13/13/27/1/2/10/0/0/14/30/5/62/10/1/9/0/"),  // month
             WithChecksum("41@A3/1/a\r" + dates + "24/0/0/14/30/5/62/10/1/9/0/"),     // hour
             std::string("41@A3/1/a\r" + dates + "10/0/0/14/30/5/62/10/1/9/0/00"),    // checksum
         }) {
        EXPECT_EQ(ErrorCodeOf([&] { ParseAnimationSchedule(bad); }), kErrBadReply) << bad;
    }
}

// A piece reply gives the total, offset, length and hex text, while a checksum reply may leave its
// text empty. Bad cases whose tag is 10^F go to ParseBitmapChecksum and the rest to
// ParseBitmapPiece, so each parser is tested on malformed input of its own form.
TEST(ParseBitmapReplies, APieceAndTheChecksum) {
    const fp::gfx::GraphicChunk chunk = ParseBitmapPiece(WithChecksum("11^F0/1368/128/4/00FF\r"));
    EXPECT_EQ(chunk.total, 1368);
    EXPECT_EQ(chunk.offset, 128);
    EXPECT_EQ(chunk.length, 4);
    EXPECT_EQ(chunk.text, "00FF");
    EXPECT_EQ(ParseBitmapChecksum(WithChecksum("10;0;3^f0/0/0/0/6E02975A\r")), "6E02975A");
    EXPECT_EQ(ParseBitmapChecksum(WithChecksum("10^F0/0/0/0/\r")), "");
    for (const std::string& bad :
         {WithChecksum("11^F0/x/0/4/00FF\r"), WithChecksum("11^F0/1368/0/4/00FF"),
          WithChecksum("10^F0/0/0/0/6E0G\r"), WithChecksum("#v"),
          std::string("11^F0/0/0/0/\r00")}) {
        if (bad.find("10^F") != std::string::npos) {
            EXPECT_EQ(ErrorCodeOf([&] { ParseBitmapChecksum(bad); }), kErrBadReply) << bad;
        } else {
            EXPECT_EQ(ErrorCodeOf([&] { ParseBitmapPiece(bad); }), kErrBadReply) << bad;
        }
    }
}

}  // namespace
}  // namespace fplib
