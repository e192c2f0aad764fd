/*
 * Keeps the fiscal memory as a growing vector of numbered records and renders them, one per call,
 * as reply bodies in the asked record format. Append numbers each record and carries the running
 * tax and sales totals forward; the typed Append* wrappers only fill in their kind's fields.
 * StartFromDate or StartFromNumber opens a read by storing a format and a next index.
 * NextRecordBody walks that index and closes the read past the end. Body assembles the text from
 * helpers that put ';' after counts and '/' after amounts.
 */
#include "simulator/fiscal_memory.h"

#include <algorithm>

#include "core/crc32.h"
#include "core/text_utils.h"
#include "simulator/clock.h"

namespace fpsim {

using fp::FormatMoney;
using fp::Money;

namespace {

std::string S(long value) {
    return std::to_string(value) + ';';
}

std::string M(Money amount) {
    return FormatMoney(amount) + '/';
}

// Writes the first `count` of year, month, day, hour, minute and second as two digits each, with
// the separator after every one; count 5 stops before the seconds.
std::string Parts(const MemoryStamp& at, char separator, int count) {
    const int parts[] = {at.date.year, at.date.month, at.date.day, at.hour, at.minute, at.second};
    std::string out;
    for (int i = 0; i < count; ++i) out += TwoDigits(parts[i]) + separator;
    return out;
}

// Kind 10 with both flags false gives "10;0;0#X" followed by the six stamp parts, each ended by
// ';'.
std::string Header(int kind, bool a, bool b, const MemoryStamp& at) {
    return std::to_string(kind) + ';' + (a ? '1' : '0') + ';' + (b ? '1' : '0') + "#X" +
           Parts(at, ';', 6);
}

// As the rates are programmed with "$p": the exempt and unused codes.
std::string RateText(const MemoryRate& rate) {
    switch (rate.kind) {
        // The hundredths are scaled by fp::kCent so that FormatMoney prints them as the percentage
        // with two decimals.
        case MemoryRate::Kind::Percent: return FormatMoney(Money{rate.hundredths} * fp::kCent);
        case MemoryRate::Kind::Exempt: return "98.99";
        case MemoryRate::Kind::Unused: break;
    }
    return "99.99";
}

std::string Rates(const MemoryRates& rates) {
    std::string out;
    for (const MemoryRate& rate : rates) out += RateText(rate) + '/';
    return out;
}

std::string Amounts(const MemoryAmounts& amounts) {
    std::string out;
    for (Money amount : amounts) out += M(amount);
    return out;
}

Money Sum(const MemoryAmounts& amounts) {
    Money total = 0;
    for (Money amount : amounts) total += amount;
    return total;
}

int DailyKind(RecordFormat format) {
    switch (format) {
        case RecordFormat::Basic: return 10;
        case RecordFormat::Invoices: return 20;
        case RecordFormat::ECopy: return 32;
        case RecordFormat::Universal: return 34;
        case RecordFormat::UniversalExt: return 37;
        case RecordFormat::Tickets: return 39;
        case RecordFormat::Hexadecimal: break;
    }
    return 40;
}

int EventKind(const FiscalMemoryRecord& record) {
    switch (record.type) {
        case FiscalMemoryRecord::Type::DailyReport: return 1;
        case FiscalMemoryRecord::Type::RamReset: return 2;
        case FiscalMemoryRecord::Type::RateChange: return 4;
        case FiscalMemoryRecord::Type::ServiceEvent: break;
    }
    // A service event is kind 27 when its reason is a clock change and 29 for any other reason.
    return record.reason == reason::ClockChange ? 27 : 29;
}

}  // namespace

long FiscalMemory::Append(FiscalMemoryRecord record) {
    // 0 can serve as the full-memory answer because numbering starts at 1.
    if (Full()) return 0;
    // Record n sits at index n-1, which StartFromNumber relies on.
    record.number = static_cast<long>(records_.size()) + 1;
    // Kept as the records are written, so that a read need not add up all earlier ones.
    if (!records_.empty()) {
        record.taxSoFar = records_.back().taxSoFar;
        record.salesSoFar = records_.back().salesSoFar;
    }
    // Only daily reports add to the totals; any other kind repeats the previous record's totals,
    // so a rate change written after reports with 500 in sales still holds 500.
    if (record.type == FiscalMemoryRecord::Type::DailyReport) {
        for (std::size_t i = 0; i < kMemoryRates; ++i) record.taxSoFar[i] += record.daily.tax[i];
        record.salesSoFar += Sum(record.daily.sales);
    }
    records_.push_back(std::move(record));
    return records_.back().number;
}

long FiscalMemory::AppendDailyReport(const MemoryStamp& at, const DailyReportData& data) {
    FiscalMemoryRecord record;
    record.type = FiscalMemoryRecord::Type::DailyReport;
    record.at = at;
    record.daily = data;
    return Append(std::move(record));
}

long FiscalMemory::AppendRateChange(const MemoryStamp& at, const MemoryRates& rates) {
    FiscalMemoryRecord record;
    record.type = FiscalMemoryRecord::Type::RateChange;
    record.at = at;
    record.rates = rates;
    return Append(std::move(record));
}

long FiscalMemory::AppendRamReset(const MemoryStamp& at, int why) {
    FiscalMemoryRecord record;
    record.type = FiscalMemoryRecord::Type::RamReset;
    record.at = at;
    record.reason = why;
    // Counts the RAM resets already written, so the first gets 1 and the third gets 3.
    record.resetNumber = 1 + static_cast<int>(std::count_if(
                                 records_.begin(), records_.end(), [](const FiscalMemoryRecord& r) {
                                     return r.type == FiscalMemoryRecord::Type::RamReset;
                                 }));
    return Append(std::move(record));
}

long FiscalMemory::AppendServiceEvent(const MemoryStamp& at, int why) {
    FiscalMemoryRecord record;
    record.type = FiscalMemoryRecord::Type::ServiceEvent;
    record.at = at;
    record.reason = why;
    return Append(std::move(record));
}

std::optional<RecordFormat> FiscalMemory::FormatOfStart(int code) {
    switch (code) {
        case 25:
        case 26: return RecordFormat::Basic;
        case 52:
        case 62: return RecordFormat::Invoices;
        case 53:
        case 63: return RecordFormat::ECopy;
        case 54:
        case 64: return RecordFormat::Universal;
        case 55:
        case 65: return RecordFormat::UniversalExt;
        case 56:
        case 66: return RecordFormat::Tickets;
        default: return std::nullopt;
    }
}

void FiscalMemory::StartFromDate(RecordFormat format, const MemoryStamp& from) {
    // Compares Key values. When no record is that late, the index equals the size and the first
    // NextRecordBody gives the end-of-data record.
    auto first = std::find_if(records_.begin(), records_.end(), [&](const FiscalMemoryRecord& r) {
        return r.at.Key() >= from.Key();
    });
    read_ = Read{format, static_cast<std::size_t>(first - records_.begin())};
}

void FiscalMemory::StartFromNumber(RecordFormat format, long from) {
    // A number below 1 opens at the first record; 5 opens at index 4. An index past the end ends
    // the read on the first next call.
    read_ = Read{format, static_cast<std::size_t>(std::max(from, 1L) - 1)};
}

std::string FiscalMemory::NextRecordBody(std::optional<RecordFormat> asked,
                                         const MemoryStamp& now) {
    // A format named by the next-record command wins over the read's; with no read open, Basic is
    // used.
    const RecordFormat format = asked ? *asked : read_ ? read_->format : RecordFormat::Basic;
    // Clearing the read makes Reading false, and the end-of-data record carries the present time
    // rather than any record's.
    if (!read_ || read_->next >= records_.size()) {
        read_.reset();
        if (format == RecordFormat::Hexadecimal) return "40#X0/0/0/\r";
        return Header(25, false, false, now);
    }
    return Body(records_[read_->next++], format);
}

std::string FiscalMemory::Body(const FiscalMemoryRecord& record, RecordFormat format) const {
    using Type = FiscalMemoryRecord::Type;
    if (format == RecordFormat::Hexadecimal) {
        // The data is the record as the basic format carries it, less its header.
        std::string basic = Body(record, RecordFormat::Basic);
        // Drops everything through "#X", so only the fields remain; their length and hex text
        // follow the record number and event kind.
        basic.erase(0, basic.find("#X") + 2);
        return "40#X" + std::to_string(record.number) + '/' + std::to_string(EventKind(record)) +
               '/' + std::to_string(basic.size()) + '/' + fp::BytesToHex(basic) + '\r';
    }
    const bool basic = format == RecordFormat::Basic;
    const bool invoices = format == RecordFormat::Invoices;
    switch (record.type) {
        case Type::RateChange:
            return Header(basic ? 11 : 21, false, false, record.at) + S(record.number) + S(0) +
                   S(0) + M(0) + Rates(record.rates);
        case Type::RamReset:
            // Basic and invoice reads get the short reset record (12 or 22); the electronic-copy
            // formats get kind 36 with two more fields.
            if (basic || invoices) {
                return Header(basic ? 12 : 22, false, false, record.at) + S(record.reason) +
                       S(record.resetNumber);
            }
            return Header(36, false, false, record.at) + S(record.reason) + S(record.resetNumber) +
                   S(135) + S(0);
        case Type::ServiceEvent:
            return Header(15, false, false, record.at) + Parts(record.at, '/', 5) +
                   S(record.reason) + S(0);
        case Type::DailyReport: break;
    }

    const DailyReportData& d = record.daily;
    const Money sales = Sum(d.sales);
    const Money tax = Sum(d.tax);
    if (basic) {
        return Header(10, false, false, record.at) + S(d.receipts) + S(d.cancelled) + S(0) +
               M(d.cancelledValue) + Amounts(d.sales);
    }
    if (invoices) {
        return Header(20, true, false, record.at) + S(d.receipts) + S(d.cancelled) + S(0) +
               S(d.reportNumber) + M(sales) + M(tax) + S(d.printouts) + S(0) + S(d.lastReceipt) +
               S(d.printouts) + S(0) + M(d.cancelledValue) + Amounts(d.sales) +
               Amounts(MemoryAmounts{}) + std::to_string(d.invoices) + '/';
    }

    const int kind = DailyKind(format);
    // Every electronic-copy kind but 32 carries the extra zero count and amount, the CRC line and
    // a set first header flag.
    const bool later = kind != 32;
    std::string body = S(d.receipts) + S(d.cancelled) + S(0) + S(d.reportNumber) + M(sales) +
                       M(tax) + S(d.printouts) + S(d.ramResets) + S(d.lastReceipt) + S(d.printouts);
    if (later) body += S(0);
    body += M(d.cancelledValue);
    if (later) body += M(0);
    body += Amounts(d.sales) + Amounts(record.taxSoFar) + M(Sum(record.taxSoFar)) +
            M(record.salesSoFar);
    body += Amounts(MemoryAmounts{}) + Amounts(MemoryAmounts{}) + M(0) + M(0);
    body += S(d.invoices) + S(0) + M(0) + M(0) + Rates(d.rates) + "PLN\r";
    // The CRC32 covers the body built so far, from the receipts count through "PLN\r" and the zero
    // before it, but not the header or anything after.
    if (later) body += S(0) + fp::Crc32Text(fp::Crc32(body)) + '\r';
    if (kind == 37 || kind == 39) {
        // Kinds 37 and 39 add midnight of the record's date as the day's start, then the record's
        // own stamp.
        MemoryStamp opened = record.at;
        opened.hour = opened.minute = opened.second = 0;
        body += Parts(opened, ';', 6) + Parts(record.at, ';', 6);
    }
    if (kind == 39) body += M(0) + M(0) + M(0) + M(0) + M(0);
    return Header(kind, later, false, record.at) + body;
}

}  // namespace fpsim
