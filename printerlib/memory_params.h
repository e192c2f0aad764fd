#pragma once

#include <string>
#include <vector>

namespace fplib {

// Record types of CreateFiscalMemoryRecord: what the printer's record kinds come to.
namespace fm_record_type {
inline constexpr int Other = 0;
inline constexpr int DailyReport = 1;
inline constexpr int RateChange = 2;
inline constexpr int MemoryReset = 3;
inline constexpr int ServiceEvent = 4;
inline constexpr int EndOfData = 5;
inline constexpr int Currency = 6;
inline constexpr int CardClosure = 7;
}  // namespace fm_record_type

// CreateFiscalMemoryRecord: one record of the fiscal memory.
struct FiscalMemoryRecord {
    int type = fm_record_type::Other;
    int kind = 0;  // the printer's own record kind
    std::vector<std::string> fields;

    std::string Text() const;
};

// CreateFMEvent: one event of the printer's event log; present is 0 when none is left.
struct FMEvent {
    int present = 0;
    long number = 0;
    int type = 0;
    std::string data;

    std::string Text() const;
};

}  // namespace fplib
