// The limits a tester sets: a fiscal memory that fills, a long one read to its end, and a
// paper roll that runs out.

#include <gtest/gtest.h>

#include "core/framing.h"
#include "operations/model/fiscal_memory/record_decoder.h"
#include "simulator/model_reports.h"
#include "simulator/printout.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

namespace err = fpsim::err;

class SimCapacity : public simtest::ModelTest {};

// Each case sets one limit to 2 and the other to 10, so the third "#r" is refused with MemoryFull
// whichever limit binds; both `state.records` and the fiscal memory staying at 2 shows the refused
// report wrote nothing.
TEST_F(SimCapacity, EitherLimitRefusesTheDailyReportItHasNoRoomFor) {
    const struct {
        const char* name;
        std::size_t records;
        std::size_t reports;
    } cases[] = {{"memory records", 2, 10}, {"daily reports", 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model per case, so the two reports of the previous case and its limits do not
        // carry over.
        Restart();
        state.fiscalMemory.SetCapacity(c.records);
        state.dailyReportLimit = c.reports;
        Ok({"#r", "#r"});
        EXPECT_EQ(Run("#r"), err::MemoryFull);
        EXPECT_EQ(state.records.size(), 2u);
        EXPECT_EQ(state.fiscalMemory.Records().size(), 2u);
    }
}

TEST_F(SimCapacity, AFilledMemoryStopsAtItsLimitAndRefusesWithSalesOpen) {
    state.fiscalMemory.SetCapacity(50);
    // Asked for 80 records with room for 50, the fill stops at the limit and returns the count it
    // wrote, 50, after which a daily report has no room.
    EXPECT_EQ(fpsim::FillFiscalMemory(state, 80), 50u);
    EXPECT_EQ(Run("#r"), err::MemoryFull);
    Restart();
    // After a restart the sample receipt leaves sales open, and the fill then throws
    // `fpsim::Refusal` instead of writing.
    Ok(simtest::kSampleReceipt);
    EXPECT_THROW(fpsim::FillFiscalMemory(state, 1), fpsim::Refusal);
    EXPECT_TRUE(state.records.empty());
}

TEST_F(SimCapacity, AHundredThousandRecordsReadOneByOneToTheEnd) {
    constexpr std::size_t kRecords = 100'000;
    // Both limits are twice the fill, so neither stops the 100 000 records or refuses the read.
    state.fiscalMemory.SetCapacity(2 * kRecords);
    state.dailyReportLimit = 2 * kRecords;
    ASSERT_EQ(fpsim::FillFiscalMemory(state, kRecords), kRecords);
    // The start of a read by date gets no reply, only the next-record commands do.
    EXPECT_FALSE(model.Execute("25;00;01;01;00;00;00#s"));
    std::size_t read = 0;
    std::optional<fpsim::Reply> reply;
    for (;;) {
        reply = model.Execute("27#s");
        ASSERT_TRUE(reply);
        // The `read > kRecords` guard ends the loop if the end record never comes, so the count
        // check fails instead of the test hanging.
        if (reply->body.starts_with("25;") || read > kRecords) break;  // the end record
        ++read;
    }
    fp::ops::fm::RecordDecoder decoder;
    // The decoder takes a whole native frame, so the reply body gets its native checksum appended
    // and is wrapped before decoding.
    const auto last = decoder.Decode(fp::WrapNative(reply->body + fp::NativeChecksum(reply->body)));
    EXPECT_TRUE(last.last);
    EXPECT_EQ(read, kRecords);
}

TEST_F(SimCapacity, ARollRunsOutMidReceiptAndANewOneLetsItBeFinished) {
    // Twelve lines of roll so the sample receipt runs out of paper part way through.
    state.paper.rollLines = 12;
    const std::vector<std::string>& receipt = simtest::kSampleReceipt;
    std::size_t refused = 0;
    while (refused < receipt.size() && Run(receipt[refused]) == 0) ++refused;
    // Guards the index below: `refused` is the position of the first command not taken.
    ASSERT_LT(refused, receipt.size()) << "the roll outlasted the receipt";
    EXPECT_EQ(state.lastError, err::PaperOut) << receipt[refused];
    EXPECT_TRUE(state.paperOut);
    // Bit 0x02 of the DLE status is set while the paper is out and clears once paper is loaded.
    EXPECT_EQ(model.DleStatus() & 0x02, 0x02);
    // A zero refusal for an item in the current mode means the receipt is still open after the
    // refusal.
    EXPECT_EQ(fpsim::RefusalFor(state.mode, fpsim::Need::Item) == 0, true) << "still open";

    fpsim::LoadPaper(state);
    EXPECT_EQ(model.DleStatus() & 0x02, 0);
    // Resumes at the refused command itself, so it is sent again rather than skipped.
    Ok({receipt.begin() + static_cast<std::ptrdiff_t>(refused), receipt.end()});
    EXPECT_EQ(state.mode, fpsim::Mode::Idle);
    // The interrupted receipt and its finish count as one receipt.
    EXPECT_EQ(state.receiptCount, 1);
}

}  // namespace
