// The protected memory keeps every finished printout: JPK records read in packets, the
// repository's shipping state, and copies printed from what it really holds.

#include <gtest/gtest.h>

#include "core/text_utils.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

constexpr int kNoData = 1046;

class SimProtectedMemory : public simtest::ModelTest {
protected:
    // The whole text of a JPK read, and how many packets it took.
    std::string Jpk(const std::string& start, int* packets = nullptr) {
        std::string text;
        std::string body = Reply(start);
        // Capped at 100 packets, so a read that never sends its last packet fails instead of
        // looping.
        for (int n = 0; n < 100; ++n) {
            const std::string head = "@PMD";
            if (!body.starts_with(head) || !body.ends_with('\r')) {
                ADD_FAILURE() << "not a JPK packet: " << body;
                return text;
            }
            std::size_t at = head.size();
            std::vector<std::string> numbers;
            // Four slash-ended fields follow "@PMD": the third is the packet index from 0, and the
            // fourth is 1 on the last packet; the hex payload runs up to the final "\r".
            for (int i = 0; i < 4; ++i) {
                const std::size_t slash = body.find('/', at);
                numbers.push_back(body.substr(at, slash - at));
                at = slash + 1;
            }
            EXPECT_EQ(numbers[2], std::to_string(n));
            text += fp::HexToBytes(body.substr(at, body.size() - at - 1));
            if (numbers[3] == "1") {
                if (packets) *packets = n + 1;
                return text;
            }
            // Further packets come from "2@PMI" while the read is under way.
            body = Reply("2@PMI");
        }
        ADD_FAILURE() << "the read never ended";
        return text;
    }
};

TEST_F(SimProtectedMemory, JpkRecordOfAReceiptComesInPacketsByIdentifierOrByItsNumber) {
    Ok(simtest::kSampleReceipt);
    int packets = 0;
    const std::string jpk = Jpk("0;0@PMI1/1/", &packets);
    EXPECT_GT(packets, 1);
    EXPECT_TRUE(jpk.starts_with("<?xml")) << jpk;
    for (const char* part : {"JPKID=\"1\"", "<NrParagonu>1</NrParagonu>", "<Nazwa>Chleb</Nazwa>",
                             "<Nazwa>Mleko</Nazwa>", "<Stawka>B</Stawka>", "</JPK>\n"}) {
        EXPECT_NE(jpk.find(part), std::string::npos) << part << "\n" << jpk;
    }
    // Prefix 1 selects by report and receipt number: receipt 1 of report 0 yields the same record
    // as JPK id 1. A second prefix of 1 returns the printed text instead of XML.
    EXPECT_EQ(Jpk("1;0@PMI0/1/"), jpk);
    EXPECT_NE(Jpk("0;1@PMI1/1/").find("PARAGON FISKALNY"), std::string::npos);

    // After the daily report the next day's first receipt is receipt 1 of report 1.
    Ok({"#r"});
    Ok(simtest::kSampleReceipt);
    EXPECT_NE(Jpk("1;0@PMI1/1/").find("JPKID=\"2\""), std::string::npos);
    // After the daily report, id range 1 to 2 spans both days' receipts.
    const std::string both = Jpk("0;0@PMI1/2/");
    EXPECT_NE(both.find("JPKID=\"1\""), std::string::npos);
    EXPECT_NE(both.find("JPKID=\"2\""), std::string::npos);
}

TEST_F(SimProtectedMemory, JpkReadsOfNothingOrOutOfTurnAreRefused) {
    EXPECT_EQ(Run("0;0@PMI1/1/"), kNoData);
    Ok(simtest::kSampleReceipt);
    // Refused: a continuation with no read under way, id 0, a reversed range, second prefix 2, a
    // missing field and mode 7; an id or receipt that is not held gives kNoData.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2@PMI", 4},
        {"0;0@PMI0/0/", 4},
        {"0;0@PMI2/1/", 4},
        {"0;2@PMI1/1/", 4},
        {"0;0@PMI1/", 3},
        {"7;0@PMI1/1/", 4},
        {"0;0@PMI2/2/", kNoData},
        {"1;0@PMI0/2/", kNoData},
        {"1;0@PMI1/1/", kNoData},
    };
    for (const auto& [command, code] : cases) EXPECT_EQ(Run(command), code) << command;
    // A read that ended takes no further packets.
    Jpk("0;0@PMI1/1/");
    EXPECT_EQ(Run("2@PMI"), 4);
}

// A cancelled receipt is kept as one, without a JPK record of its own.
TEST_F(SimProtectedMemory, CancelledReceiptsAreKeptWithoutAJpkRecord) {
    Ok(simtest::kSampleReceipt);
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "0$e"});
    // The cancelled receipt leaves the count of JPK records at 1.
    EXPECT_EQ(Reply("?PROC"), "?PROC\r\r1/0/");
    EXPECT_EQ(Run("0;0@PMI2/2/"), kNoData);
    // Kind 2 does not find printout 2, while kind 4 prints it marked as cancelled.
    EXPECT_EQ(Run("@PMR0/2/2\r2\r"), kNoData);
    printouts.clear();
    Ok({"@PMR0/4/2\r2\r"});
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_NE(printouts[0].find("ANULOWANY"), std::string::npos) << printouts[0];
}

TEST_F(SimProtectedMemory, RepositoryShippingCountsTheJpkRecordsKept) {
    // The first number counts the JPK records kept, across the daily report.
    EXPECT_EQ(Reply("?PROC"), "?PROC\r\r0/0/");
    Ok(simtest::kSampleReceipt);
    Ok({"#r"});
    Ok(simtest::kSampleReceipt);
    EXPECT_EQ(Reply("?PROC"), "?PROC\r\r2/0/");
}

TEST_F(SimProtectedMemory, CopiesOfKeptDocumentsArePrintedMarkedAsCopies) {
    Ok(simtest::kSampleReceipt);
    ASSERT_EQ(printouts.size(), 1u);
    const std::string receipt = printouts[0];

    // Kind 2, printout range 1 to 1: the copy carries the copy header and the sold items, and is
    // marked non-fiscal.
    Ok({"@PMR0/2/1\r1\r"});
    ASSERT_EQ(printouts.size(), 2u);
    const std::string copy = printouts[1];
    EXPECT_NE(copy.find("KOPIA WYDRUKU"), std::string::npos) << copy;
    EXPECT_NE(copy.find("KOPIA wydruku nr 1"), std::string::npos) << copy;
    EXPECT_NE(copy.find("Chleb"), std::string::npos) << copy;
    EXPECT_NE(copy.find("NIEFISKALNY"), std::string::npos) << copy;

    // The list form names the document only; a copy is not copied by a receipt range.
    Ok({"1@PMR0/2/1\r9\r"});
    ASSERT_EQ(printouts.size(), 3u);
    EXPECT_NE(printouts[2].find("KOPIA wydruku nr 1"), std::string::npos) << printouts[2];
    EXPECT_EQ(printouts[2].find("Chleb"), std::string::npos) << printouts[2];
    EXPECT_EQ(printouts[2].find("nr 2"), std::string::npos) << printouts[2];

    // The date form and mode 2 each print one copy, which gives five printouts.
    Ok({"@PMR1/2/01-01-2000 00:00\r31-12-2099 23:59\r", "@PMR2/2/1\r1\r"});
    EXPECT_EQ(printouts.size(), 5u);

    // Nothing is held of kind 64; refused cases are a reversed range, kinds 0 and 4096, mode 5,
    // prefix 2, an invalid date and a missing end, and none of them print.
    const std::vector<std::pair<std::string, int>> cases = {
        {"@PMR0/64/1\r9\r", kNoData},
        {"@PMR0/2/2\r1\r", 4},
        {"@PMR0/0/1\r1\r", 4},
        {"@PMR0/4096/1\r1\r", 4},
        {"@PMR5/2/1\r1\r", 4},
        {"2@PMR0/2/1\r1\r", 4},
        {"@PMR1/2/32-01-2025 00:00\r01-02-2025 00:00\r", 7},
        {"@PMR0/2/1\r", 3},
    };
    for (const auto& [command, code] : cases) EXPECT_EQ(Run(command), code) << command;
    EXPECT_EQ(printouts.size(), 5u);
}

TEST_F(SimProtectedMemory, ElectronicCopyPrintsTheLatestDocumentOfAType) {
    // The first prefix selects the form: 3 prints the latest document of the kind given second,
    // and 2 prints a number range into one printout.
    EXPECT_EQ(Run("3;1;0@ER\r\r"), kNoData);
    Ok(simtest::kSampleReceipt);
    Ok({"#r"});
    Ok({"3;1;0@ER\r\r"});
    ASSERT_EQ(printouts.size(), 3u);
    EXPECT_NE(printouts[2].find("WYDRUK Z KOPII ELEKTRONICZNEJ"), std::string::npos)
        << printouts[2];
    EXPECT_NE(printouts[2].find("KOPIA wydruku nr 1"), std::string::npos) << printouts[2];
    Ok({"3;3;0@ER\r\r", "2;0;0@ER1\r2\r"});
    EXPECT_NE(printouts[3].find("KOPIA wydruku nr 2"), std::string::npos) << printouts[3];
    EXPECT_NE(printouts[4].find("KOPIA wydruku nr 1"), std::string::npos) << printouts[4];
    EXPECT_NE(printouts[4].find("KOPIA wydruku nr 2"), std::string::npos) << printouts[4];

    const std::vector<std::pair<std::string, int>> cases = {
        {"3;4;0@ER\r\r", kNoData}, {"3;1;1@ER\r\r", 4}, {"3;5;0@ER\r\r", 4},
        {"3;1;0@ER1\r\r", 4},      {"4;1;0@ER\r\r", 4}, {"1;1;0@ER31022025\r01032025\r", 7},
        {"3;1@ER\r\r", 4},
    };
    for (const auto& [command, code] : cases) EXPECT_EQ(Run(command), code) << command;
    // Nothing is printed while a receipt is open.
    Ok({"0$h"});
    // The open receipt makes the copy refused, and the printout count stays 5.
    EXPECT_NE(Run("3;1;0@ER\r\r"), 0);
    EXPECT_EQ(printouts.size(), 5u);
}

// The oldest documents go when the memory is full; the rest stay found by their numbers.
TEST_F(SimProtectedMemory, KeepsTheLatestDocumentsWhenFull) {
    Ok(simtest::kSampleReceipt);
    // 5000 non-fiscal printouts after the sale make 5001; the sale's printout 1, its JPK record
    // and its copy are gone.
    for (int i = 0; i < 5000; ++i) model.Execute("^d0/0/");
    ASSERT_EQ(state.printoutCount, 5001);
    EXPECT_EQ(Run("0;0@PMI1/1/"), kNoData);
    EXPECT_EQ(Run("@PMR0/2/1\r1\r"), kNoData);
    printouts.clear();
    // Kind 256 finds printouts 2 and 5001, but not printout 1.
    Ok({"@PMR0/256/1\r2\r", "@PMR0/256/5001\r5001\r"});
    ASSERT_EQ(printouts.size(), 2u);
    EXPECT_NE(printouts[0].find("KOPIA wydruku nr 2"), std::string::npos) << printouts[0];
    EXPECT_EQ(printouts[0].find("KOPIA wydruku nr 1"), std::string::npos) << printouts[0];
    EXPECT_NE(printouts[1].find("KOPIA wydruku nr 5001"), std::string::npos) << printouts[1];
}

}  // namespace
