// Reports: the daily report that writes the fiscal memory, the shift and descriptor
// reports, and the goods database check of the document editors.

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/event_log.h"
#include "simulator/field_reader.h"
#include "simulator/fiscal_memory.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::Money;

namespace {

// "1;{yy};{mm};{dd}#r", or "[{p}]#r" confirmed at once on the keyboard; names may follow.
Outcome DailyReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    Date date = PrinterNow(state).date;
    if (cmd.params.size() == 4 && ParamOr(cmd, 0, 0) == 1) {
        date = {2000 + DatePart(cmd, 1), DatePart(cmd, 2), DatePart(cmd, 3)};
        if (!ValidDate(date)) throw Refusal{err::BadDate};
    }
    if (date.Key() < state.lastRecord.Key()) throw Refusal{err::BadRecordDate};
    if (state.records.size() >= kFiscalMemoryRecords) throw Refusal{err::MemoryFull};

    DailyRecord record{date, state.totals, state.receiptCount, state.invoiceCount,
                       state.cancelledCount};
    state.records.push_back(record);
    WriteDailyReportRecord(state, record);
    BeginPrintout(state, "RAPORT DOBOWY FISKALNY");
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

    state.totals = {};
    state.receiptCount = 0;
    state.invoiceCount = 0;
    state.cancelledCount = 0;
    state.lastRecord = date;
    state.lastMemoryWrite = date;
    LogEvent(state, event::DailyReport, "nr " + std::to_string(state.records.size()));
    return {};
}

Outcome PlainReport(PrinterState& state, std::string_view title,
                    const std::vector<std::string>& lines) {
    BeginPrintout(state, title);
    for (const std::string& line : lines) Print(state, Shown(state, line));
    EndPrintout(state);
    return {};
}

// "#j", followed by "1@d".
Outcome DescriptorReport(PrinterState& state, const Command&) {
    Require(state, Need::Idle);
    return PlainReport(state, "RAPORT DESKRYPTORÓW", {});
}

Outcome DescriptorReportEnd(PrinterState& state, const Command&) {
    Require(state, Need::Idle);
    return {};
}

// "{a};{b};{c}#f" and "{0|23}#k": shift reports, headed by their first two texts.
Outcome ShiftReport(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string shift = reader.Text();
    std::string cashier = reader.Text();
    return PlainReport(state, "RAPORT ZMIANOWY", {"Zmiana " + shift, "Kasjer " + cashier});
}

// "0#b" starts the check, "1#b" name CR rate "/" checks one entry, "2#b" ends it.
Outcome DatabaseTest(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    switch (ParamOr(cmd, 0, -1)) {
        case 0: state.databaseTest = true; return {};
        case 1: {
            if (!state.databaseTest) throw Refusal{err::NotNowForbidden};
            FieldReader reader(cmd.fields);
            std::string name = reader.Text();
            CheckName(name);
            RememberGoods(state, name, RateIndex(state, reader.Number()));
            return {};
        }
        case 2:
            if (!state.databaseTest) throw Refusal{err::NotNowForbidden};
            state.databaseTest = false;
            return {};
        case 4: return {};
        default: throw Refusal{err::BadParameter};
    }
}

}  // namespace

void RegisterReports(PrinterModel& model) {
    model.Register("#r", DailyReport);
    model.Register("#j", DescriptorReport);
    model.Register("@d", DescriptorReportEnd);
    model.Register("#f", ShiftReport);
    model.Register("#k", ShiftReport);
    model.Register("#b", DatabaseTest);
}

}  // namespace fpsim
