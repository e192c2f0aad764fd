#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/money.h"
#include "simulator/device_state.h"

// The printer's fiscal memory: the records that daily reports, rate changes, RAM resets and
// service events leave, and the record-by-record read of them in the formats the readers ask
// for.
namespace fpsim {

inline constexpr std::size_t kMemoryRates = 7;  // A..G

struct MemoryStamp {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    long long Key() const {
        return (static_cast<long long>(date.Key()) * 100 + hour) * 10000 + minute * 100 + second;
    }
};

// A tax rate as a record keeps it.
struct MemoryRate {
    enum class Kind { Percent, Exempt, Unused };
    Kind kind = Kind::Unused;
    int hundredths = 0;  // 2300 = 23.00 %
};
using MemoryRates = std::array<MemoryRate, kMemoryRates>;
using MemoryAmounts = std::array<fp::Money, kMemoryRates>;

struct DailyReportData {
    int reportNumber = 0;
    MemoryAmounts sales{};  // gross, per rate
    MemoryAmounts tax{};    // the tax inside them
    int receipts = 0;
    int cancelled = 0;
    int invoices = 0;
    int printouts = 0;
    int lastReceipt = 0;
    int ramResets = 0;
    fp::Money cancelledValue = 0;
    MemoryRates rates{};
};

// Why a service event was written (the reasons of a service intervention record).
namespace reason {
inline constexpr int ServiceLock = 1;
inline constexpr int ClockChange = 4;
inline constexpr int Reset = 255;
}  // namespace reason

struct FiscalMemoryRecord {
    enum class Type { DailyReport, RateChange, RamReset, ServiceEvent };
    Type type = Type::DailyReport;
    long number = 0;  // from 1
    MemoryStamp at;
    DailyReportData daily;  // DailyReport
    MemoryRates rates{};    // RateChange
    int reason = 0;         // RamReset, ServiceEvent
    int resetNumber = 0;    // RamReset
    // The daily reports' totals from the first record up to and including this one.
    MemoryAmounts taxSoFar{};
    fp::Money salesSoFar = 0;
};

// The record kinds a read answers with; chosen by the start command, or by a next-record
// command that names its own.
enum class RecordFormat {
    Basic,         // 10, 11, 12, 15
    Invoices,      // 20, 21, 22, 15
    ECopy,         // 32, 21, 36, 15
    Universal,     // 34
    UniversalExt,  // 37
    Tickets,       // 39
    Hexadecimal,   // 40
};

class FiscalMemory {
public:
    static constexpr std::size_t kCapacity = 8000;

    // A tester sets another size to fill it sooner or to read a long one.
    void SetCapacity(std::size_t records) { capacity_ = records; }
    std::size_t Capacity() const { return capacity_; }
    bool Full() const { return records_.size() >= capacity_; }
    // Each returns the new record's number, or 0 when the memory is full.
    long AppendDailyReport(const MemoryStamp& at, const DailyReportData& data);
    long AppendRateChange(const MemoryStamp& at, const MemoryRates& rates);
    long AppendRamReset(const MemoryStamp& at, int reason);
    long AppendServiceEvent(const MemoryStamp& at, int reason);
    const std::vector<FiscalMemoryRecord>& Records() const { return records_; }

    // The format a start code opens: 25/26 basic, 52/62 invoices, 53..56/63..66 the
    // electronic-copy ones; nothing for another code.
    static std::optional<RecordFormat> FormatOfStart(int code);

    // Opens a read of the records written at or after `from`, or numbered `from` or more; a
    // read still open is dropped.
    void StartFromDate(RecordFormat format, const MemoryStamp& from);
    void StartFromNumber(RecordFormat format, long from);

    // The reply body of the next record of the open read ("kind;A;B#X" and its fields), in
    // `asked` where the next-record command names a format, else in the start's. When the
    // read has nothing more, or none is open, the end-of-data record, and the read closes.
    std::string NextRecordBody(std::optional<RecordFormat> asked, const MemoryStamp& now);

    bool Reading() const { return read_.has_value(); }

private:
    struct Read {
        RecordFormat format = RecordFormat::Basic;
        std::size_t next = 0;
    };

    long Append(FiscalMemoryRecord record);
    std::string Body(const FiscalMemoryRecord& record, RecordFormat format) const;

    std::vector<FiscalMemoryRecord> records_;
    std::optional<Read> read_;
    std::size_t capacity_ = kCapacity;
};

struct PrinterState;
struct DailyRecord;

// What the printer's own commands write, dated by its clock.
void WriteDailyReportRecord(PrinterState& state, const DailyRecord& record);
void WriteRateChangeRecord(PrinterState& state);
void WriteServiceEventRecord(PrinterState& state, int reason);

}  // namespace fpsim
