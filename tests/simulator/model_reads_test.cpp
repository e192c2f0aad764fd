// The status and device information reads answer from what earlier commands did.

#include <gtest/gtest.h>

#include <regex>

#include "simulator/clock.h"
#include "simulator/printer_model.h"
#include "simulator/wire_decoder.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

// Runs model commands and unpacks their replies. Both helpers report trouble through gtest
// expectations instead of stopping, so one bad read does not hide the checks after it.
class SimReads : public simtest::ModelTest {
protected:
    // The body of the command's own reply, which always carries a checksum.
    std::string Read(const std::string& command) {
        // Execute gives an empty optional when the command has no reply of its own. The failure is
        // then recorded and an empty body returned, so the caller's comparison fails as well.
        std::optional<fpsim::Reply> reply = model.Execute(command);
        if (!reply) {
            ADD_FAILURE() << "no reply to " << command;
            return {};
        }
        // Every read here must come back with the checksum flag set. A missing checksum is
        // reported against the command, but the body is still returned.
        EXPECT_TRUE(reply->checksum) << command;
        return reply->body;
    }

    // The CR-ended fields after the prefix.
    std::vector<std::string> Fields(const std::string& command, const std::string& prefix) {
        std::string body = Read(command);
        EXPECT_TRUE(body.starts_with(prefix)) << body;
        // A block with no fields may be the prefix alone. Anything longer must end in CR, because
        // text after the last CR is never collected. For example, body "0$I1\r2\r" with prefix
        // "0$I" yields {"1", "2"}.
        EXPECT_TRUE(body.ends_with('\r') || body == prefix) << body;
        std::vector<std::string> fields;
        for (std::size_t at = prefix.size(), end; (end = body.find('\r', at)) != std::string::npos;
             at = end + 1) {
            fields.push_back(body.substr(at, end - at));
        }
        return fields;
    }
};

// Dates and times of the printer clock stand as "<when>".
std::string Timeless(const std::string& text) {
    // Builds the pattern again on each call. Only the minute-precision form yyyy-mm-dd hh:mm is
    // replaced, so a date with no time stays in the text.
    return std::regex_replace(text, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})"), "<when>");
}

// Each request is "<block>;<index>?l" and each reply starts "<block>?l". An index past the block's
// records answers the prefix alone: 1;2 does, because the sample receipt has two lines. The blocks
// 9 and x answer the same way.
TEST_F(SimReads, LastReceiptRecordsShowTheLinesDepositsAndPaymentsAsTheyWent) {
    Ok(simtest::kSampleReceipt);
    // The shared opening of blocks 0, 4 and 6. They differ only in an extra 0.00/ after the
    // amounts and in their trailing CRs.
    const std::string head =
        "2/0/1/<when>\r1/123456\r01\rJan\r2/1/2/9.70/0/0.00/\r9.70/0/0.50/0.00/10.20/";
    const std::string amounts = "5.00/5.20/0.00/0.00/0.00/0.00/0.00/0.00/0.00/";
    const std::string names = "Visa\r\r\r\r\r\r\r";
    const struct {
        const char* request;
        std::string reply;
    } cases[] = {
        {"0;0?l", "0?l" + head + amounts + names + "0/0.00/0.00/"},
        {"4;0?l", "4?l" + head + amounts + "0.00/" + names + "\r0/0.00/0.00/"},
        {"6;0?l", "6?l" + head + amounts + "0.00/" + names + "\r0/0.00/0.00/\r"},
        {"0;1?l", "0?l"},
        {"1;0?l", "1?l1/Chleb\r\r2\rA/3.50/7.00/0/0/0.00/\r0.00/7.00/"},
        {"1;1?l", "1?l2/Mleko\r\r1\rB/3.00/3.00/1/0/10.00/\r0.00/2.70/"},
        {"1;2?l", "1?l"},
        {"5;1?l", "5?l2/Mleko\r\r1\rB/3.00/3.00/1/0/10.00/\r0.00/2.70/0/"},
        {"5;2?l", "5?l"},
        {"2;0?l", "2?l1/B12\r1\r0.50/0.50/"},
        {"2;1?l", "2?l"},
        {"3;0?l", "3?l1/0/5.00/\r"},
        {"3;1?l", "3?l2/1/5.20/Visa\r"},
        {"3;2?l", "3?l"},
        {"7;0?l", "7?l\r\r\rT0000042\r000001\r"},
        {"8;0?l", "8?l0.00/"},
        {"9;0?l", "9?l"},
        {"x;0?l", "x?l"},
    };
    // Replies pass through Timeless first, because head carries <when> where the printer clock's
    // time would be.
    for (const auto& c : cases) {
        EXPECT_EQ(Timeless(Read(c.request)), c.reply) << c.request;
    }
}

TEST_F(SimReads, TheLastReceiptFollowsItsStageAndTheReceiptDiscount) {
    // With no receipt yet the block reads zeros. The message streams a second read, so the command
    // runs twice.
    EXPECT_TRUE(Read("0;0?l").starts_with("0?l0/0/0/\r0/")) << Read("0;0?l");
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "6$d0.50/"});
    // Mid-receipt the first field reads 1 and the 7.00 line already counts, before any closing.
    EXPECT_TRUE(Timeless(Read("0;0?l")).starts_with("0?l1/0/1/<when>\r1/\r\r\r1/1/0/7.00/"));
    Ok({"0$e"});
    // Closing with 0$e moves the first field from 1 to 3.
    EXPECT_TRUE(Read("0;0?l").starts_with("0?l3/0/1/"));
    EXPECT_EQ(Read("2;0?l"), "2?l1/\r1\r0.50/0.50/");
    EXPECT_EQ(Read("7;0?l"), "7?l");  // no card payment

    // 10 % off the whole receipt; then one of deposits only, a settlement of packages.
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "1;10$e00A\r0/7.00/"});
    EXPECT_TRUE(Read("0;0?l").starts_with("0?l2/0/1/"));  // the cancelled one got no number
    // Taking 10 % off 7.00 leaves 6.30 as the line's last field, and the payment record in block 3
    // carries the same 6.30.
    EXPECT_EQ(Read("1;0?l"), "1?l1/Chleb\r\r2\rA/3.50/7.00/0/0/0.00/\r10.00/6.30/");
    EXPECT_EQ(Read("3;0?l"), "3?l1/0/6.30/\r");
    // This receipt has no sale line, only a 10$d deposit line before its $y closing. Block 2 then
    // shows the deposit with a negative amount.
    Ok({"0$h", "10$d0.50/B7\r2\r", "0;0;0;0;0;0;0;0;0;0;1;0$y\r\r\r0/0/0/0/0/"});
    EXPECT_EQ(Read("2;0?l"), "2?l1/B7\r2\r0.25/-0.50/");
    EXPECT_TRUE(Read("0;0?l").starts_with("0?l2/1/2/")) << Read("0;0?l");
}

TEST_F(SimReads, ExtendedStatusCarriesTheCountersAndTheStateBits) {
    // Before any command the four fields are zero, and the reply still carries a checksum.
    EXPECT_EQ(model.ExtendedStatus().body, "@s0;0;0;0;");
    EXPECT_TRUE(model.ExtendedStatus().checksum);
    Ok(simtest::kSampleReceipt);
    Ok({"0$h"});
    // With a receipt open the last field reads 800000. The refused #r below sets the first field
    // to 95 and changes the last field to 808000.
    EXPECT_EQ(model.ExtendedStatus().body, "@s0;2;1;800000;");
    model.Execute("#r");  // refused in a transaction
    EXPECT_EQ(model.ExtendedStatus().body, "@s95;2;1;808000;");
    Ok({"0$e", "#r"});
    // paperOut is set on the state directly, with no command, and the last field then reads 4.
    state.paperOut = true;
    EXPECT_EQ(model.ExtendedStatus().body, "@s0;3;1;4;");
}

TEST_F(SimReads, TheEventLogKeepsWhatTheCommandsDidAndIsReadToItsEnd) {
    // The invoice header, sent twice in the run below.
    const std::string invoice = "0;3;1;0;0;0;1;0;0;0$hFV 7/2031\r\r\r\r5252525252\r";
    Ok({"31;5;6;10;0;0$c",  // the clock to 2031-05-06 10:00
        "0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/", "0$h", "0$e", invoice,
        "1$lUsługa\r1\rA/10.00/10.00/", "1;0$e00A\r0/10.00/", invoice, "0$e", "#r",
        "$p23.00/8.00/5.00/7.00/"});
    // Opens a read of records 1 to 100. After this, each 12$o hands out one record.
    EXPECT_EQ(model.Execute("11$o1/100/"), std::nullopt);  // opens the read, no reply

    // The groups are the record number, the event type, the declared text length, and the text.
    // The text must start with the time set by 31;5;6;10;0;0$c.
    const std::regex record(R"(40#X(\d+)/(\d+)/(\d+)/(2031-05-06 10:00;[^\r]*)\r)");
    std::vector<std::string> types;
    // Capped at 20 reads, so a log that never reports its end cannot loop forever. Seven records
    // are expected.
    for (int i = 0; i < 20; ++i) {
        std::string body = Read("12$o");
        std::smatch match;
        // The zero record with an empty text marks the end of the read.
        if (body == "40#X0/0/0/\r") break;
        ASSERT_TRUE(std::regex_match(body, match, record)) << body;
        EXPECT_EQ(match[1], std::to_string(i + 1));
        // The declared length must match the text. "2031-05-06 10:00;nr 1" is 16 + 5 = 21
        // characters, as record 6 shows below.
        EXPECT_EQ(std::stoul(match[3]), match[4].length());
        types.push_back(match[2]);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"27", "20", "21", "22", "23", "1", "4"}));
    EXPECT_EQ(Read("12$o"), "40#X0/0/0/\r");  // stays at the end

    // Narrows the read to records 6 and 7. Each run of reads again ends with the zero record.
    model.Execute("11$o6/7/");
    EXPECT_EQ(Read("12$o"), "40#X6/1/21/2031-05-06 10:00;nr 1\r");
    EXPECT_TRUE(Read("12$o").starts_with("40#X7/4/"));
    EXPECT_EQ(Read("12$o"), "40#X0/0/0/\r");
    // Every record carries 2031-05-06, so a one-day range on that date starts at record 1, type
    // 27. A range from the next day onward holds none.
    model.Execute("10$o2031-05-06\r2031-05-06\r");
    EXPECT_TRUE(Read("12$o").starts_with("40#X1/27/"));
    model.Execute("10$o2031-05-07\r2031-12-31\r");
    EXPECT_EQ(Read("12$o"), "40#X0/0/0/\r");
    // A range starting on a day that does not exist is refused with BadDate.
    model.Execute("10$o2031-02-30\r2031-12-31\r");
    EXPECT_EQ(state.lastError, fpsim::err::BadDate);

    // Without a reply of their own they follow the error mode.
    Ok({"2#e"});
    // In this error mode an accepted open answers "0#Z  " and a malformed one answers "4#Z$o".
    // Reading afterwards still starts at record 1.
    EXPECT_EQ(model.Execute("11$o1/2/")->body, "0#Z  ");
    EXPECT_EQ(model.Execute("11$o1/x/")->body, "4#Z$o");
    EXPECT_EQ(Read("12$o").substr(0, 8), "40#X1/27");
}

TEST_F(SimReads, DeviceInformationBlocksHaveTheirFieldsAndFollowTheState) {
    const struct {
        const char* request;
        std::size_t fields;
    } blocks[] = {{"0$i", 9},  {"1$i", 18}, {"10$i", 20}, {"7$i", 11}, {"8$i", 9},
                  {"20$i", 7}, {"2$i", 4},  {"3$i", 6},   {"4$i", 1},  {"5$i", 6},
                  {"6$i", 1},  {"50$i", 1}, {"11$i", 8}};
    for (const auto& block : blocks) {
        std::string request = block.request;
        // The answer's prefix is the request with its final i changed to I, so "10$i" gives
        // "10$I".
        std::string prefix = request.substr(0, request.size() - 1) + "I";
        EXPECT_EQ(Fields(request, prefix).size(), block.fields) << request;
    }
    // An unknown block answers its prefix with no fields.
    EXPECT_EQ(Read("99$i"), "99$I");

    Ok(simtest::kSampleReceipt);
    // Adds a goods check naming Ser, a daily report (#r) and new rates ($p) to the sample receipt.
    // The counters below count these.
    Ok({"1$d ", "0#b", "1#bSer\rB/", "2#b", "#r", "$p23.00/8.00/5.00/7.00/"});
    std::vector<std::string> memory = Fields("10$i", "10$I");
    EXPECT_EQ(memory[2], "1");                                   // fiscal
    EXPECT_EQ(memory[6], "4");                                   // records
    EXPECT_EQ(memory[8], "1");                                   // daily reports
    EXPECT_EQ(memory[12], "1");                                  // rate changes
    EXPECT_EQ(memory[18], fpsim::FormatDate(state.lastRecord));  // the daily report
    EXPECT_EQ(memory[19], memory[18]);
    std::vector<std::string> events = Fields("7$i", "7$I");
    EXPECT_EQ(events[0], "3");                // receipt, daily report, rates
    EXPECT_EQ(events[2], "1");                // fiscal documents
    EXPECT_EQ(Fields("4$i", "4$I")[0], "0");  // open
    EXPECT_EQ(Fields("6$i", "6$I")[0], "3");  // Chleb, Mleko, Ser
    EXPECT_EQ(Fields("3$i", "3$I")[5], "1");
    EXPECT_EQ(Fields("5$i", "5$I")[5], "0");  // nothing being printed
    EXPECT_EQ(Fields("50$i", "50$I")[0], "RS232");

    // Opening a receipt turns block 4 to 1 and moves field 5 of block 5 away from 0. Setting
    // paperOut then clears field 5 of block 3.
    Ok({"0$h"});
    EXPECT_EQ(Fields("4$i", "4$I")[0], "1");  // shut for the next customer
    EXPECT_NE(Fields("5$i", "5$I")[5], "0");  // the receipt's head
    state.paperOut = true;
    EXPECT_EQ(Fields("3$i", "3$I")[5], "0");

    // The regex fixes every field except the last two numbers. Those only need to rise, the first
    // below the second.
    std::string protectedMemory = Read("210#s");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(protectedMemory, match,
                                 std::regex("210#X;1;PM-VTA12345678-0001\r1\r1\r(\\d+)\r(\\d+)\r")))
        << protectedMemory;
    EXPECT_LT(std::stoull(match[1]), std::stoull(match[2]));
    EXPECT_EQ(Read("211#s"), "211#X0/");
    // 211#s answers 0/ until ownership is set on the state directly. After that it answers the
    // fields 1/2030/12/31/.
    state.device.ownership = 1;
    EXPECT_EQ(Read("211#s"), "211#X1/2030/12/31/");
}

// 0?if starts the list at its first interface and 1?if moves to the next one. Once past the last,
// 1?if keeps answering 0$if until 0?if starts over.
TEST_F(SimReads, NetworkInterfacesAreListedOnceFromTheStart) {
    const std::string eth0 =
        "1$ifeth0\r00:1A:2B:3C:4D:5E\r192.168.1.50\r255.255.255.0\r192.168.1.1\r0/1/";
    EXPECT_EQ(Read("0?if"), eth0);
    EXPECT_TRUE(Read("1?if").starts_with("1$ifwlan0\r"));
    EXPECT_EQ(Read("1?if"), "0$if");
    EXPECT_EQ(Read("1?if"), "0$if");
    EXPECT_EQ(Read("0?if"), eth0);
}

TEST_F(SimReads, OneShotReadsAnswerAndTheDisplayRequestDoesNot) {
    // The first field of ?e turns from 0 to 1 once a receipt has been printed.
    EXPECT_EQ(Read("?e"), "?e0/2/");
    Ok(simtest::kSampleReceipt);
    EXPECT_EQ(Read("?e"), "?e1/2/");
    EXPECT_EQ(Read("?DevID"), "?DevIDTRV-0001-00042\r");
    EXPECT_EQ(Read("0?gsKey"), "$gsKey2025-01-02\r2027-01-02\r2029-01-02\r");
    // The last field only has to be eight upper-case hex digits; the other fields are fixed.
    EXPECT_TRUE(std::regex_match(Read("0;10?si"),
                                 std::regex("\\$siTRIVEL ONLINE\r4\\.30\\.1875\r[0-9A-F]{8}\r")));
    EXPECT_EQ(Read("?vu"), "$vu1.02/");
    EXPECT_EQ(Read("?Cpdc"), "$Cpdc0/");
    EXPECT_EQ(Read("0?EFTa"), "$EFTa0/");
    EXPECT_EQ(Read("3?EFTa"), "$EFTa1/");
    // 1;10?si has no reply in the default error mode. After 3#e it answers "0#Z  ", and 2;10?si
    // answers "4#Z?si".
    EXPECT_EQ(model.Execute("1;10?si"), std::nullopt);
    Ok({"3#e"});
    EXPECT_EQ(model.Execute("1;10?si")->body, "0#Z  ");
    EXPECT_EQ(model.Execute("2;10?si")->body, "4#Z?si");
}

TEST(SimWireDecoderSub, SubIsAOneByteRequestBetweenFrames) {
    fpsim::WireDecoder decoder;
    std::vector<fpsim::WireEvent> events = decoder.Feed("\x1a\x1bP#s\x1b\\\x1a");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, fpsim::EventType::OneByte);
    EXPECT_EQ(events[0].payload, "\x1a");
    EXPECT_EQ(events[1].payload, "#s");
    EXPECT_EQ(events[2].payload, "\x1a");
}

}  // namespace
