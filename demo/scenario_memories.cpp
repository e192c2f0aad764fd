#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

// A read that the printer never ends is cut off here: the fiscal memory holds some two
// thousand records, the event log fifty thousand events.
constexpr int kMaxRecords = 5000;
constexpr int kMaxEvents = 60000;

int Today() {
    return fplib::DayNumber(fplib::Now());
}

class MemoryScenarios {
public:
    MemoryScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void SequentialRead(bool fromDate);
    void RangeRead();
    void Events();
    void ProtectedMemoryInfo();

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // One record read and shown; false when the read failed.
    bool Shown(bool ok, const char* operation, const fplib::FiscalMemoryRecord& record) {
        if (ok) {
            Report(true, std::string(operation) + "\r\n" + record.Text());
        } else {
            Report(false, operation);
        }
        return ok;
    }
    void TooMany(int count, const char* what) {
        demo_.AddLine("Stopped after " + std::to_string(count) + " " + what +
                      ": the printer did not end the read");
    }

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

void MemoryScenarios::SequentialRead(bool fromDate) {
    if (fromDate) {
        fplib::DateTime today = fplib::Now();
        today.hour = today.minute = today.second = 0;
        Report(FP.SetFirstFiscalMemoryRecordByDate(today), "SetFirstFiscalMemoryRecordByDate");
    } else {
        Report(FP.SetFirstFiscalMemoryRecordByNo(0), "SetFirstFiscalMemoryRecordByNo");
    }
    if (FP.LastError() != 0) return;
    auto record = FP.CreateFiscalMemoryRecord();
    for (int i = 0;; ++i) {
        if (i == kMaxRecords) {
            TooMany(i, "records");
            return;
        }
        // Stops on a failed read as well as on any error the printer reports.
        if (!Shown(FP.ReadFiscalMemoryRecord(*record), "ReadFiscalMemoryRecord", *record)) return;
        if (FP.LastError() != 0) return;
        if (record->type == fplib::fm_record_type::EndOfData) return;
    }
}

void MemoryScenarios::RangeRead() {
    auto record = FP.CreateFiscalMemoryRecord();
    struct Range {
        int type;
        long long start;
    };
    for (const Range& range : {Range{2, Today() - 10}, Range{3, 0}}) {
        bool ok = Shown(FP.FMReadFirst(*record, range.type, fplib::Variant(range.start)),
                        "FMReadFirst", *record);
        for (int i = 0; ok && !FP.FMEndOfData(); ++i) {
            if (i == kMaxRecords) {
                TooMany(i, "records");
                break;
            }
            ok = Shown(FP.FMReadNext(*record), "FMReadNext", *record);
        }
    }
}

void MemoryScenarios::Events() {
    auto event = FP.CreateFMEvent();
    Report(FP.SetReadFMEventRange(0, fplib::Variant(static_cast<long long>(Today() - 10)),
                                  fplib::Variant(static_cast<long long>(Today()))),
           "SetReadFMEventRange");
    for (int i = 0;; ++i) {
        if (i == kMaxEvents) {
            TooMany(i, "events");
            return;
        }
        if (!FP.ReadFMEvent(*event)) {
            Report(false, "ReadFMEvent");
            return;
        }
        if (event->present == 0) {
            Report(true, "ReadFMEvent\r\nEnd of data\r\n");
            return;
        }
        Report(true, "ReadFMEvent\r\n" + event->Text() + "\r\n");
    }
}

void MemoryScenarios::ProtectedMemoryInfo() {
    auto info = FP.CreateProtectedMemoryInfo();
    if (FP.ReadProtectedMemoryInfo(*info)) {
        Report(true, "ReadProtectedMemoryInfo:\r\n" + info->Text());
    } else {
        Report(false, "ReadProtectedMemoryInfo");
    }
}

}  // namespace

void DemoScenarios::RegisterMemories() {
    Register("ReadFiscalMemoryRecordsFromRecord0",
             [this] { MemoryScenarios(*this, FP).SequentialRead(false); });
    Register("ReadFiscalMemoryRecordsFromCurrentDate",
             [this] { MemoryScenarios(*this, FP).SequentialRead(true); });
    Register("ReadFiscalMemoryRecords", [this] { MemoryScenarios(*this, FP).RangeRead(); });
    Register("ReadFiscalMemoryEvents", [this] { MemoryScenarios(*this, FP).Events(); });
    Register("ReadProtectedMemoryInfo",
             [this] { MemoryScenarios(*this, FP).ProtectedMemoryInfo(); });
}

}  // namespace fpdemo
