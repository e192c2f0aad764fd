// The demo's fiscal memory and event reads end on a failed read and at their maximum, also
// with a printer that never says the read is over.
#include <gtest/gtest.h>

#include "demo/scenarios.h"
#include "tests/printerlib/recording_printer.h"

namespace fpdemo {
namespace {

// Every read succeeds and nothing ever ends, or the read fails from a given call on.
class EndlessPrinter : public fplib::RecordingFiscalPrinter {
public:
    int reads = 0;
    int failFrom = -1;

    bool SetFirstFiscalMemoryRecordByNo(int) override { return Ok(); }
    bool ReadFiscalMemoryRecord(fplib::FiscalMemoryRecord& record) override {
        record.type = fplib::fm_record_type::DailyReport;
        return Next();
    }
    bool FMReadFirst(fplib::FiscalMemoryRecord& record, int, const fplib::Variant&) override {
        return ReadFiscalMemoryRecord(record);
    }
    bool FMReadNext(fplib::FiscalMemoryRecord& record) override {
        return ReadFiscalMemoryRecord(record);
    }
    bool SetReadFMEventRange(int, const fplib::Variant&, const fplib::Variant&) override {
        return Ok();
    }
    bool ReadFMEvent(fplib::FMEvent& event) override {
        event.present = 1;
        return Next();
    }
    bool PLUReadFirst(int, int, fplib::PLU&) override { return Next(); }
    bool PLUReadNext(fplib::PLU&) override { return Next(); }

private:
    bool Ok() {
        ClearLastError();
        return true;
    }
    bool Next() {
        ++reads;
        if (failFrom >= 0 && reads > failFrom)
            return Fail(fplib::LibraryError(fplib::kErrBadReply, "a reply not understood"));
        return Ok();
    }
};

struct Case {
    const char* handler;
    int failFrom;
    int reads;    // made before the handler gave up
    bool cutOff;  // the output says the read was stopped
};

class MemoryReads : public ::testing::TestWithParam<Case> {};

TEST_P(MemoryReads, EndOnAFailureOrAtTheirMaximum) {
    const Case& c = GetParam();
    EndlessPrinter fp;
    fp.failFrom = c.failFrom;
    TextOutput output;
    DemoScenarios scenarios(fp, output);
    ASSERT_TRUE(scenarios.Run(c.handler));
    EXPECT_EQ(fp.reads, c.reads);
    EXPECT_EQ(output.Text().find("the printer did not end the read") != std::string::npos,
              c.cutOff);
}

INSTANTIATE_TEST_SUITE_P(Reads, MemoryReads,
                         ::testing::Values(Case{"ReadFiscalMemoryRecordsFromRecord0", -1, 5000,
                                                true},
                                           Case{"ReadFiscalMemoryRecordsFromRecord0", 3, 4, false},
                                           // Two ranges, each ended by its failure.
                                           Case{"ReadFiscalMemoryRecords", 2, 4, false},
                                           Case{"ReadFiscalMemoryEvents", -1, 60000, true},
                                           Case{"ReadFiscalMemoryEvents", 0, 1, false}));
INSTANTIATE_TEST_SUITE_P(ArticleReads, MemoryReads,
                         ::testing::Values(Case{"SQPLURead", -1, 5001, true},
                                           Case{"SQPLURead", 3, 4, false}));

}  // namespace
}  // namespace fpdemo
