// The fiscal memory: what daily reports, rate changes and service events write into it, and
// its record-by-record read. The start commands get no reply: the reader reads none, and one
// would shift every later record.

#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/fiscal_memory.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

// Keeps only the date and the time of day of the printer's clock, the parts a memory record
// stamps.
MemoryStamp Now(const PrinterState& state) {
    const DateTime now = PrinterNow(state);
    return {now.date, now.hour, now.minute, now.second};
}

// Copies each rate's hundredths and maps its kind, so that any kind other than Percent or Exempt
// is written as Unused.
MemoryRates RatesOf(const PrinterState& state) {
    MemoryRates rates{};
    for (std::size_t i = 0; i < kRateCount; ++i) {
        const TaxRate& rate = state.rates[i];
        rates[i].hundredths = rate.hundredths;
        rates[i].kind = rate.kind == TaxRate::Kind::Percent  ? MemoryRate::Kind::Percent
                        : rate.kind == TaxRate::Kind::Exempt ? MemoryRate::Kind::Exempt
                                                             : MemoryRate::Kind::Unused;
    }
    return rates;
}

// code;yy;mm;dd;hh;mm;ss#s: the parts each of two digits at most.
MemoryStamp StartDate(const Command& cmd) {
    // Exactly seven parameters: the code and six date and time parts. Any field text refuses.
    if (cmd.params.size() != 7 || !cmd.fields.empty()) throw Refusal{err::BadDate};
    // The year part is added to 2000, so "53;24;3;1;9;5;0" starts from 2024-03-01 09:05:00.
    MemoryStamp from{{2000 + DatePart(cmd, 1), DatePart(cmd, 2), DatePart(cmd, 3)},
                     DatePart(cmd, 4),
                     DatePart(cmd, 5),
                     DatePart(cmd, 6)};
    if (!ValidDate(from.date) || from.hour > 23 || from.minute > 59 || from.second > 59)
        throw Refusal{err::BadDate};
    return from;
}

// Codes 25 and 52 to 56 start from a date. Every other start code that FormatOfStart knows starts
// from a record number.
bool IsDateStart(long code) {
    return code == 25 || (code >= 52 && code <= 56);
}

}  // namespace

// Returning no outcome hands the command back to the caller as some other "#s" command. A Refusal
// thrown here answers it as this family's.
std::optional<Outcome> FiscalMemoryRead(PrinterState& state, const Command& cmd) {
    // Only the codes below are this family's; any other "#s" is the status one.
    if (cmd.params.empty() || cmd.params[0].empty() || cmd.params[0].size() > 2 ||
        cmd.params[0].find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // At most two digits have passed the check above, so stol cannot fail or overflow here.
    const long code = std::stol(cmd.params[0]);
    FiscalMemory& memory = state.fiscalMemory;
    // These four codes read the next record. Code 40 asks for hexadecimal and 28 for basic. Codes
    // 27 and 37 leave the format unset, so NextRecordBody decides it.
    if (code == 27 || code == 37 || code == 28 || code == 40) {
        if (cmd.params.size() != 1 || !cmd.fields.empty()) throw Refusal{err::BadParameter};
        std::optional<RecordFormat> asked;
        if (code == 40) asked = RecordFormat::Hexadecimal;
        if (code == 28) asked = RecordFormat::Basic;
        return Answer(memory.NextRecordBody(asked, Now(state)), true);
    }
    const auto format = FiscalMemory::FormatOfStart(static_cast<int>(code));
    if (!format) return std::nullopt;
    if (IsDateStart(code)) {
        // StartDate throws before the memory is touched, so a refused date leaves the reading
        // position as it was.
        memory.StartFromDate(*format, StartDate(cmd));
        return Outcome{};
    }
    if (cmd.params.size() != 1) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    // The record number is the only field. A negative number or anything after it refuses.
    const long from = reader.Integer(err::BadParameter);
    if (from < 0 || !reader.Empty()) throw Refusal{err::BadParameter};
    memory.StartFromNumber(*format, from);
    return Outcome{};
}

void WriteDailyReportRecord(PrinterState& state, const DailyRecord& record) {
    DailyReportData data;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        data.sales[i] = record.totals[i];
        const TaxRate& rate = state.rates[i];
        // Tax is worked out only for percent rates. Exempt and unused rates leave data.tax at its
        // default.
        if (rate.kind == TaxRate::Kind::Percent)
            data.tax[i] = fp::TaxIn(record.totals[i], rate.hundredths);
    }
    // The number is the count of state.records when this runs. Whether the caller has already
    // added this day's record therefore decides it.
    data.reportNumber = static_cast<int>(state.records.size());
    data.receipts = record.receipts;
    data.cancelled = record.cancelled;
    data.invoices = record.invoices;
    data.printouts = state.printoutCount;
    data.lastReceipt = state.lastReceiptNumber;
    data.ramResets = state.ramResets;
    data.rates = RatesOf(state);
    MemoryStamp at = Now(state);
    // A report dated by its command keeps that date.
    at.date = record.date;
    state.fiscalMemory.AppendDailyReport(at, data);
}

void WriteRateChangeRecord(PrinterState& state) {
    state.fiscalMemory.AppendRateChange(Now(state), RatesOf(state));
}

void WriteServiceEventRecord(PrinterState& state, int why) {
    state.fiscalMemory.AppendServiceEvent(Now(state), why);
}

}  // namespace fpsim
