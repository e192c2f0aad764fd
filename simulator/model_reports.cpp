// Reports: the daily report that writes the fiscal memory, the shift and descriptor
// reports, and the goods database check of the document editors.

#include <cstdio>
#include <optional>
#include <set>
#include <tuple>

#include "core/money.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/event_log.h"
#include "simulator/field_reader.h"
#include "simulator/fiscal_memory.h"
#include "simulator/model_reports.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::Money;

namespace {

// Either limit: the report's record must be written, or the report is not made.
bool RoomForDailyReport(const PrinterState& state) {
    // FillFiscalMemory also uses this as its loop condition, so it stops at whichever limit comes
    // first.
    return state.records.size() < state.dailyReportLimit && !state.fiscalMemory.Full();
}

// The report's record in the daily list and the fiscal memory, and the date the clock may not
// go back before.
void WriteDailyRecord(PrinterState& state, const DailyRecord& record, const DateTime& now) {
    state.records.push_back(record);
    WriteDailyReportRecord(state, record);
    state.lastRecord = record.date;
    // When the record is dated today, this holds minutes since midnight, for example 14:05 gives
    // 845. For any other date it is 0.
    state.lastRecordMinute = record.date.Key() == now.date.Key() ? now.hour * 60 + now.minute : 0;
    state.lastMemoryWrite = record.date;
}

// "1;{yy};{mm};{dd}#r", or "[{p}]#r" confirmed at once on the keyboard; names may follow.
Outcome DailyReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const DateTime now = PrinterNow(state);
    Date date = now.date;
    // A date is taken only from exactly four parameters starting with 1. Its year is 2000 plus yy.
    // Otherwise the printer's clock decides.
    if (cmd.params.size() == 4 && ParamOr(cmd, 0, 0) == 1) {
        date = {2000 + DatePart(cmd, 1), DatePart(cmd, 2), DatePart(cmd, 3)};
        if (!ValidDate(date)) throw Refusal{err::BadDate};
    }
    // A report dated the same day as the last record passes; an earlier one is refused.
    if (date.Key() < state.lastRecord.Key()) throw Refusal{err::BadRecordDate};
    if (!RoomForDailyReport(state)) throw Refusal{err::MemoryFull};

    // The record takes the totals and counters before they are zeroed below.
    const DailyRecord record{date, state.totals, state.receiptCount, state.invoiceCount,
                             state.cancelledCount};
    WriteDailyRecord(state, record, now);
    BeginPrintout(state, "RAPORT DOBOWY FISKALNY");
    // The number is the record count after the push, so the first report is "Raport nr 1".
    Print(state, Row("Raport nr " + std::to_string(state.records.size()), FormatDate(date)));
    PrintTaxSummary(state, record.totals);
    Money total = 0;
    for (Money sum : record.totals) total += sum;
    PrintAmount(state, "SUMA PLN", total);
    Print(state, Row("Liczba paragonów", std::to_string(record.receipts)));
    Print(state, Row("Liczba faktur", std::to_string(record.invoices)));
    Print(state, Row("Paragony anulowane", std::to_string(record.cancelled)));
    PrintAmount(state, "Gotówka w kasie", state.cash);
    EndPrintout(state);

    // The shift offsets absorb the totals being zeroed, so a shift report (offset plus totals)
    // keeps counting across daily reports. For example, offset 0 and totals 100 become offset 100
    // and totals 0, and the shift report still shows 100.
    for (std::size_t r = 0; r < kRateCount; ++r) state.shiftOffset[r] += state.totals[r];
    state.shiftReceiptOffset += state.receiptCount;
    state.shiftCancelledOffset += state.cancelledCount;
    state.totals = {};
    state.receiptCount = 0;
    state.invoiceCount = 0;
    state.cancelledCount = 0;
    LogEvent(state, event::DailyReport, "nr " + std::to_string(state.records.size()));
    return {};
}

// Types 96 to 98 appear in both sets, so they can be asked for by dates or by numbers.
const std::set<long> kReportsByDate = {0, 1, 2, 6, 7, 8, 96, 97, 98};
const std::set<long> kReportsByNumber = {16, 17, 18, 96, 97, 98, 100};
constexpr std::size_t kMaxInspections = 100;
constexpr std::size_t kMaxServicemanId = 20;

const char* PeriodicalTitle(long type) {
    switch (type) {
        case 6:
        case 7:
        case 8: return "RAPORT MIESIĘCZNY";
        case 96:
        case 97:
        case 98: return "RAPORT ROZLICZENIOWY";
        case 100: return "ODCZYT PAMIĘCI FISKALNEJ";
        default: return "RAPORT OKRESOWY";
    }
}

// The summary types print only the sums; the fiscal ones are fiscal printouts.
bool SummaryOnly(long type) {
    return type == 1 || type == 2 || type == 7 || type == 8 || type == 97 || type == 98 ||
           type == 17 || type == 18;
}

// A non-fiscal report is headed "WYDRUK NIEFISKALNY" with its own title centred below, and ends
// with "NIEFISKALNY". Type 100 is non-fiscal but still prints each record.
bool NonFiscalReport(long type) {
    return type == 1 || type == 7 || type == 97 || type == 17 || type == 100;
}

// The daily records `first` to `last` (from 1; none when `first` > `last`) as the report
// `type` of "#o" prints them.
void PrintPeriodical(PrinterState& state, long type, std::size_t first, std::size_t last,
                     const std::string& range) {
    BeginPrintout(state, NonFiscalReport(type) ? "WYDRUK NIEFISKALNY" : PeriodicalTitle(type));
    if (NonFiscalReport(type)) Print(state, Centred(PeriodicalTitle(type)));
    Print(state, Centred(range));
    RateTotals sums{};
    int receipts = 0, records = 0;
    // The n >= 1 guard keeps a first of 0 from indexing before the list. When first exceeds last,
    // nothing is printed per record. The caller keeps last within the record count.
    for (std::size_t n = first; n <= last && n >= 1; ++n) {
        const DailyRecord& record = state.records[n - 1];
        ++records;
        for (std::size_t r = 0; r < kRateCount; ++r) sums[r] += record.totals[r];
        receipts += record.receipts;
        if (!SummaryOnly(type)) {
            Print(state, Row("Raport nr " + std::to_string(n), FormatDate(record.date)));
            PrintTaxSummary(state, record.totals);
        }
    }
    Print(state, Rule());
    // An empty range still prints the count and the zero summary after this line.
    if (records == 0) Print(state, "Brak raportów dobowych w okresie");
    Print(state, Row("Liczba raportów dobowych", std::to_string(records)));
    PrintTaxSummary(state, sums);
    Print(state, Row("Liczba paragonów", std::to_string(receipts)));
    if (NonFiscalReport(type)) Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
}

// The daily records dated `from` to `to`: first and last by number (from 1), first past
// the last record when there are none.
std::pair<std::size_t, std::size_t> RecordsDated(const PrinterState& state, const Date& from,
                                                 const Date& to) {
    // With no match, first stays one past the end and last stays 0, so first > last. For example,
    // 3 records with none in range give {4, 0}. Otherwise first is the lowest matching position
    // and last the highest.
    std::size_t first = state.records.size() + 1, last = 0;
    for (std::size_t i = 0; i < state.records.size(); ++i) {
        const int key = state.records[i].date.Key();
        if (key < from.Key() || key > to.Key()) continue;
        first = std::min(first, i + 1);
        last = i + 1;
    }
    return {first, last};
}

// "{yy};{mm};{dd};{yy};{mm};{dd};{type}#o" over the daily reports of a period, or
// "{type}#o" from "/" to "/" over their numbers; the names of the till and cashier may follow.
Outcome PeriodicalReport(PrinterState& state, const Command& cmd) {
    // TicketReport gets the command first, before the idle check.
    if (auto report = TicketReport(state, cmd)) return *report;
    Require(state, Need::Idle);
    long type = -1;
    std::size_t first = 0, last = 0;  // record numbers, from 1
    std::string range;
    if (cmd.params.size() == 7) {
        type = ParamOr(cmd, 6, -1);
        if (!kReportsByDate.count(type)) throw Refusal{err::BadParameter};
        Date from{2000 + DatePart(cmd, 0), DatePart(cmd, 1), DatePart(cmd, 2)};
        Date to{2000 + DatePart(cmd, 3), DatePart(cmd, 4), DatePart(cmd, 5)};
        // Equal dates are allowed; a reversed period is refused.
        if (!ValidDate(from) || !ValidDate(to) || to.Key() < from.Key()) {
            throw Refusal{err::BadDate};
        }
        std::tie(first, last) = RecordsDated(state, from, to);
        range = FormatDate(from) + " - " + FormatDate(to);
    } else if (cmd.params.size() == 1) {
        type = ParamOr(cmd, 0, -1);
        if (!kReportsByNumber.count(type)) throw Refusal{err::BadParameter};
        FieldReader reader(cmd.fields);
        const long from = reader.Integer(err::BadParameter);
        const long to = reader.Integer(err::BadParameter);
        if (from < 0 || to < from) throw Refusal{err::BadParameter};
        // A "from" of 0 is read as 1, and "to" is cut to the record count. For example, "0/10/"
        // with 3 records prints records 1 to 3. A "from" past the last record leaves first > last
        // and prints an empty report.
        first = static_cast<std::size_t>(std::max(from, 1L));
        last = std::min(static_cast<std::size_t>(to), state.records.size());
        range = "nr " + std::to_string(from) + " - " + std::to_string(to);
    } else {
        throw Refusal{err::BadParameterCount};
    }

    PrintPeriodical(state, type, first, last, range);
    return {};
}

// "{yy};{mm}@y": the full monthly report of the older protocol.
Outcome MonthlyReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 2) throw Refusal{err::BadParameterCount};
    const Date from{2000 + DatePart(cmd, 0), DatePart(cmd, 1), 1};
    if (!ValidDate(from)) throw Refusal{err::BadDate};
    // Day 31 is lowered until it is valid, for example to 28 for month 2 of a year that is not a
    // leap year.
    Date to{from.year, from.month, 31};
    while (!ValidDate(to)) --to.day;
    const auto [first, last] = RecordsDated(state, from, to);
    char month[8];
    // Month 2 of year 2023 prints as "02.2023".
    std::snprintf(month, sizeof month, "%02d.%04d", from.month, from.year);
    // Printed as type 6, the full monthly report, with each record listed.
    PrintPeriodical(state, 6, first, last, month);
    return {};
}

// "{yy};{mm};{dd};{yy};{mm};{dd}@b": the full settlement report of the older protocol.
Outcome SettlementReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 6) throw Refusal{err::BadParameterCount};
    const Date from{2000 + DatePart(cmd, 0), DatePart(cmd, 1), DatePart(cmd, 2)};
    const Date to{2000 + DatePart(cmd, 3), DatePart(cmd, 4), DatePart(cmd, 5)};
    if (!ValidDate(from) || !ValidDate(to) || to.Key() < from.Key()) throw Refusal{err::BadDate};
    const auto [first, last] = RecordsDated(state, from, to);
    // Printed as type 96, the full settlement report.
    PrintPeriodical(state, 96, first, last, FormatDate(from) + " - " + FormatDate(to));
    return {};
}

// "{forms};{taken};{returned};{cash}[;{kind}...]#m" shift CR desk CR cashier CR begin CR end
// CR, the forms' names, the deposit rows' texts, then income, cash, paid in, outcome, paid
// out, each form's amount, the taken deposits' total and rows, the returned ones', the cash in
// the drawer, each with "/", and three counters with CR. A deposit total must be its rows'.
Outcome ShiftReportWithForms(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    constexpr long kMaxRows = 222;
    constexpr long kLastKind = 9;
    const long forms = ParamOr(cmd, 0, -1), taken = ParamOr(cmd, 1, -1),
               returned = ParamOr(cmd, 2, -1), cash = ParamOr(cmd, 3, -1);
    for (long n : {forms, taken, returned}) {
        if (n < 0 || n > kMaxRows) throw Refusal{err::BadParameter};
    }
    if (cash != 0 && cash != 1) throw Refusal{err::BadParameter};
    // Each payment form needs its own kind parameter after the four counts. For example, 3 forms
    // need exactly 7 parameters.
    if (cmd.params.size() != static_cast<std::size_t>(4 + forms)) {
        throw Refusal{err::BadParameterCount};
    }
    for (long i = 0; i < forms; ++i) {
        const long kind = ParamOr(cmd, static_cast<std::size_t>(4 + i), -1);
        if (kind < 0 || kind > kLastKind) throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    std::vector<std::string> head;
    for (int i = 0; i < 5; ++i) head.push_back(reader.Text());
    std::vector<std::string> names, rows;
    for (long i = 0; i < forms; ++i) names.push_back(reader.Text());
    // The taken deposits' texts come first, then the returned ones', in the same order as their
    // amounts below.
    for (long i = 0; i < taken + returned; ++i) rows.push_back(reader.Text());
    std::vector<Money> sums;
    for (int i = 0; i < 5; ++i) sums.push_back(reader.Amount(err::BadAmount));
    std::vector<Money> formAmounts;
    for (long i = 0; i < forms; ++i) formAmounts.push_back(reader.Amount(err::BadAmount));
    std::vector<Money> rowAmounts;
    // Each group gives its total and then its rows. For example, a total equal to rows of 2.00 and
    // 3.00 passes, while any other total is refused.
    for (long count : {taken, returned}) {
        const Money total = reader.Amount(err::BadAmount);
        Money sum = 0;
        for (long i = 0; i < count; ++i) {
            rowAmounts.push_back(reader.Amount(err::BadAmount));
            sum += rowAmounts.back();
        }
        if (sum != total) throw Refusal{err::BadAmount};
    }
    const Money drawer = reader.Amount(err::BadAmount);
    std::vector<std::string> counters;
    for (int i = 0; i < 3; ++i) {
        counters.push_back(reader.Text());
        // Each counter must be a whole number from 0 to 9999999, and it is printed as the text
        // given.
        if (!fp::ParseWholeNumberIn<long>(counters.back(), 0, 9999999)) {
            throw Refusal{err::BadParameter};
        }
    }

    // Every field was read and checked above, so a refused command prints nothing.
    BeginPrintout(state, "RAPORT ZMIANY");
    Print(state, Row("Zmiana", Shown(state, head[0])));
    Print(state, Row("Kasa", Shown(state, head[1])));
    Print(state, Row("Kasjer", Shown(state, head[2])));
    Print(state, Row("Początek", Shown(state, head[3])));
    Print(state, Row("Koniec", Shown(state, head[4])));
    static const char* const kSums[] = {"Przychód", "Gotówka", "Wpłaty", "Rozchód", "Wypłaty"};
    for (int i = 0; i < 5; ++i) {
        // The cash line (index 1) is printed only when the cash flag is 1.
        if (i != 1 || cash == 1) PrintAmount(state, kSums[i], sums[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        PrintAmount(state, Shown(state, names[i]), formAmounts[i]);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PrintAmount(state,
                    (i < static_cast<std::size_t>(taken) ? "Kaucja pobrana " : "Kaucja zwrócona ") +
                        Shown(state, rows[i]),
                    rowAmounts[i]);
    }
    PrintAmount(state, "Stan kasy", drawer);
    Print(state, Row("Paragony", counters[0]));
    Print(state, Row("Anulowane", counters[1]));
    Print(state, Row("Pozycje STORNO", counters[2]));
    EndPrintout(state);
    return {};
}

Outcome PlainReport(PrinterState& state, std::string_view title,
                    const std::vector<std::string>& lines) {
    BeginPrintout(state, title);
    for (const std::string& line : lines) Print(state, Shown(state, line));
    EndPrintout(state);
    return {};
}

// "[0|23]#k" shift CR cashier CR [till CR]: the shift's sales; 0 zeroes the shift after.
Outcome ShiftReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    // Without a parameter the report zeroes, as 0 does.
    const long type = ParamOr(cmd, 0, 0);
    // More than one parameter, or a type other than 0 or 23, is refused.
    if (cmd.params.size() > 1 || (type != 0 && type != 23)) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string shift = reader.Text();
    const std::string cashier = reader.Text();
    // Shift and cashier are required; a third text, the till, is optional.
    if (shift.empty() || cashier.empty()) throw Refusal{err::BadParameter};
    const std::string till = reader.Empty() ? std::string() : reader.Text();
    const bool zeroing = type == 0;

    RateTotals sums{};
    fp::Money total = 0;
    for (std::size_t r = 0; r < kRateCount; ++r) {
        // The shift's sums are the offset plus the sales since the last daily report.
        sums[r] = state.shiftOffset[r] + state.totals[r];
        total += sums[r];
    }
    BeginPrintout(state, "RAPORT ZMIANOWY");
    Print(state, Centred(zeroing ? "ZERUJĄCY" : "NIEZERUJĄCY"));
    Print(state, Row("Zmiana", Shown(state, shift)));
    Print(state, Row("Kasjer", Shown(state, cashier)));
    if (!till.empty()) Print(state, Row("Kasa", Shown(state, till)));
    PrintTaxSummary(state, sums);
    PrintAmount(state, "SUMA PLN", total);
    Print(state,
          Row("Liczba paragonów", std::to_string(state.shiftReceiptOffset + state.receiptCount)));
    Print(state, Row("Paragony anulowane",
                     std::to_string(state.shiftCancelledOffset + state.cancelledCount)));
    EndPrintout(state);
    if (zeroing) {
        // Zeroing sets each offset to minus the current totals, so the shift sums restart from 0.
        // For example, totals of 100 give an offset of -100. After 30 more sales the totals are
        // 130 and the shift shows 30. A daily report then leaves an offset of 30 and totals of 0,
        // so the shift still shows 30.
        for (std::size_t r = 0; r < kRateCount; ++r) state.shiftOffset[r] = -state.totals[r];
        state.shiftReceiptOffset = -state.receiptCount;
        state.shiftCancelledOffset = -state.cancelledCount;
    }
    return {};
}

// "#j", followed by "1@d".
Outcome DescriptorReport(PrinterState& state, const Command&) {
    Require(state, Need::Idle);
    // Only the titled printout, with no lines.
    return PlainReport(state, "RAPORT DESKRYPTORÓW", {});
}

Outcome DescriptorReportEnd(PrinterState& state, const Command&) {
    Require(state, Need::Idle);
    // Closes the descriptor report with no printout; it needs only the idle state.
    return {};
}

// "{a};{b};{c}#f": the shift report of the older printers, headed by its first two texts.
Outcome OlderShiftReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string shift = reader.Text();
    std::string cashier = reader.Text();
    // The parameters are not read; each heading line is passed through Shown as a whole.
    return PlainReport(state, "RAPORT ZMIANOWY", {"Zmiana " + shift, "Kasjer " + cashier});
}

// "0#b" starts the check ("4#b" one that prints only blocked goods), "1#b" name CR rate "/"
// checks one entry against the goods base, "2#b" ends it and prints what was found. A check
// reads the base: the rates it holds stay as they are.
Outcome DatabaseTest(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    switch (const long kind = ParamOr(cmd, 0, -1); kind) {
        case 0:
        case 4:
            // Starting again drops whatever was checked before. Kind 4 makes the ending print only
            // blocked goods.
            state.databaseTest = true;
            state.databaseChecked.clear();
            state.databaseBlockedOnly = kind == 4;
            return {};
        case 1: {
            // Entries are refused until a check has been started with 0 or 4.
            if (!state.databaseTest) throw Refusal{err::NotNowForbidden};
            FieldReader reader(cmd.fields);
            std::string name = reader.Text();
            CheckName(name);
            const std::size_t rate = RateIndex(state, reader.Number());
            // A good the base lacks is taken into it; one it holds keeps its rate.
            const auto known = state.goods.find(name);
            // A name new to the base is stored with the given rate and counts as not blocked. A
            // later entry for it with another rate is blocked.
            if (known == state.goods.end()) RememberGoods(state, name, rate);
            state.databaseChecked.emplace_back(std::move(name),
                                               known != state.goods.end() && known->second != rate);
            return {};
        }
        case 2: {
            if (!state.databaseTest) throw Refusal{err::NotNowForbidden};
            state.databaseTest = false;
            BeginPrintout(state, "KONTROLA BAZY TOWAROWEJ");
            for (const auto& [name, blocked] : state.databaseChecked) {
                // Every checked entry is printed, unless the check was started with 4; then only
                // blocked ones are.
                if (blocked || !state.databaseBlockedOnly)
                    Print(state, Row(Shown(state, name), blocked ? "ZABLOKOWANY" : "OK"));
            }
            EndPrintout(state);
            // The list is cleared and the check ended, so another "1#b" needs a new start.
            state.databaseChecked.clear();
            return {};
        }
        default: throw Refusal{err::BadParameter};
    }
}

// The options of the online tills' events reports, a mask: receipts, invoices, daily
// reports, rate changes, reliefs (none of which this printer records). No bit: every event.
bool OnlineEventChosen(long mask, int type) {
    // A mask of 0 selects every event. For example, mask 0x05 selects receipts with their
    // cancellations and daily reports. Event types not listed match no nonzero mask.
    if (mask == 0) return true;
    switch (type) {
        case event::Receipt:
        case event::ReceiptCancel: return mask & 0x01;
        case event::Invoice:
        case event::InvoiceCancel: return mask & 0x02;
        case event::DailyReport: return mask & 0x04;
        case event::VatRates: return mask & 0x08;
        default: return false;
    }
}

// The software till's event kinds by the option's index; 0 is every event, -1 a kind this
// printer never records.
constexpr int kSoftwareTillEvents[] = {
    0, event::VatRates, -1, -1, -1, event::ClockChange, -1, -1, -1, -1, -1, -1, -1, -1, -1};

bool SoftwareTillEventChosen(long option, int type) {
    // The option's range is checked by EventReports before this indexes the table.
    const int kind = kSoftwareTillEvents[option];
    return kind == 0 || kind == type;
}

}  // namespace

// Also reached from "$o" codes other than 10 to 12. Codes 2 and 3 record and list service
// inspections; the others print event reports.
Outcome EventReports(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long code = ParamOr(cmd, 0, -1);
    FieldReader reader(cmd.fields);
    std::vector<std::string>& inspections = state.services.inspections;
    if (code == 2) {
        const std::string id = reader.Text();
        // The serviceman's id must be 1 to 20 characters long, and at most 100 inspections are
        // kept.
        if (id.empty() || id.size() > kMaxServicemanId) throw Refusal{err::BadParameter};
        if (inspections.size() >= kMaxInspections) throw Refusal{err::MemoryFull};
        inspections.push_back(id);
        BeginPrintout(state, "POTWIERDZENIE PRZEGLĄDU");
        Print(state, Row("Serwisant", Shown(state, id)));
        Print(state, Row("Data przeglądu", FormatDate(PrinterNow(state).date)));
        EndPrintout(state);
        return {};
    }
    if (code == 3) {
        BeginPrintout(state, "RAPORT Z PRZEGLĄDÓW SERWISOWYCH");
        if (inspections.empty()) Print(state, "Brak przeglądów");
        for (std::size_t i = 0; i < inspections.size(); ++i) {
            Print(state, Row("Przegląd " + std::to_string(i + 1), Shown(state, inspections[i])));
        }
        EndPrintout(state);
        return {};
    }
    // Codes 4, 5 and 16 select by event number; codes 6, 7, 15 and 17 select by date. Any other
    // code is refused.
    const bool byNumber = code == 4 || code == 5 || code == 16;
    long from = 0, to = 0;  // event numbers, or date keys
    std::string range;
    if (byNumber) {
        from = reader.Integer(err::BadParameter);
        to = reader.Integer(err::BadParameter);
        range = std::to_string(from) + " - " + std::to_string(to);
    } else if (code == 6 || code == 7 || code == 15 || code == 17) {
        // "YYYY-MM-DD" or "YYYY-MM-DD HH:NN:SS": the day decides.
        auto day = [](const std::string& text) -> std::optional<Date> {
            // The time part of a 19-character text is checked only by its length; the day alone is
            // compared.
            if (text.size() != 10 && text.size() != 19) return std::nullopt;
            auto part = [&](std::size_t at, std::size_t n) {
                return fp::ParseWholeNumber<int>(std::string_view(text).substr(at, n)).value_or(-1);
            };
            if (text[4] != '-' || text[7] != '-') return std::nullopt;
            const Date date{part(0, 4), part(5, 2), part(8, 2)};
            if (!ValidDate(date)) return std::nullopt;
            return date;
        };
        const std::string fromText = reader.Text(), toText = reader.Text();
        const std::optional<Date> a = day(fromText), b = day(toText);
        if (!a || !b) throw Refusal{err::BadDate};
        from = a->Key();
        to = b->Key();
        range = fromText + " - " + toText;
    } else {
        throw Refusal{err::BadParameter};
    }
    if (to < from) throw Refusal{err::BadParameter};
    // The online reports take a mask in two hex digits, the software till's the number of
    // one event kind.
    const bool software = code == 15 || code == 16 || code == 17;
    long options = 0;
    // Code 17 takes no option. For the others a missing option stays 0, which selects every event
    // in both kinds of report.
    if (code != 17 && !reader.Empty()) {
        const std::string text = reader.Number();
        // The software till's option is decimal, from 0 to 14, while the online mask is hex, from
        // 00 to FF.
        const auto value = software
                               ? fp::ParseWholeNumberIn<long>(
                                     text, 0, static_cast<long>(std::size(kSoftwareTillEvents)) - 1)
                               : fp::ParseWholeNumberIn<long>(text, 0, 0xFF, {.base = 16});
        if (!value) throw Refusal{err::BadParameter};
        options = *value;
    }
    // Codes 5 and 7 only count the events; the others also print one line per event.
    const bool summary = code == 5 || code == 7;
    BeginPrintout(state, summary ? "PODSUMOWANIE ZDARZEŃ" : "RAPORT ZDARZEŃ");
    Print(state, Centred(range));
    std::size_t count = 0;
    for (const Event& event : state.events.records) {
        const long at = byNumber ? event.number : event.date.Key();
        if (at < from || at > to) continue;
        if (!(software ? SoftwareTillEventChosen(options, event.type)
                       : OnlineEventChosen(options, event.type)))
            continue;
        ++count;
        if (!summary)
            Print(state, Row("Zdarzenie " + std::to_string(event.type), FormatDate(event.date)));
    }
    Print(state, Row("Liczba zdarzeń", std::to_string(count)));
    EndPrintout(state);
    return {};
}

void RegisterReports(PrinterModel& model) {
    model.Register("#o", PeriodicalReport);
    model.Register("@y", MonthlyReport);
    model.Register("@b", SettlementReport);
    model.Register("#m", ShiftReportWithForms);
    model.Register("#r", DailyReport);
    model.Register("#j", DescriptorReport);
    model.Register("@d", DescriptorReportEnd);
    model.Register("#f", OlderShiftReport);
    model.Register("#k", ShiftReport);
    model.Register("#b", DatabaseTest);
}

// Writes records with empty totals, dated today, until count is reached or either limit stops it,
// and returns how many were written. Nothing is printed, and the shift offsets do not change.
std::size_t FillFiscalMemory(PrinterState& state, std::size_t count) {
    Require(state, Need::Idle);
    const DateTime now = PrinterNow(state);
    if (now.date.Key() < state.lastRecord.Key()) throw Refusal{err::BadRecordDate};
    // Refused while any sales or documents are waiting for a daily report.
    if (state.totals != RateTotals{} || state.receiptCount != 0 || state.invoiceCount != 0)
        throw Refusal{err::SalesNotZero};
    std::size_t written = 0;
    for (; written < count && RoomForDailyReport(state); ++written)
        WriteDailyRecord(state, {now.date, {}, 0, 0, 0}, now);
    return written;
}

}  // namespace fpsim
