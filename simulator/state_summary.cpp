/*
 * Formats the printer state into one-line control answers: the overall counters and flags, the
 * fiscal day records, and the stored graphics and files. Each answer is built by concatenation,
 * with Totals adding the per-rate money and Joined giving either the shared "title: none" form or
 * items separated by "; ".
 */
#include "simulator/state_summary.h"

#include "core/crc32.h"
#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/printer_text.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;

namespace {

// Letters each rate from 'A' by its index, so rate 2 is "C"; each pair starts with a space, e.g. "
// A=3.50 B=0.00".
std::string Totals(const RateTotals& totals) {
    std::string out;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        out += ' ';
        out += static_cast<char>('A' + i);
        out += '=' + FormatMoney(totals[i]);
    }
    return out;
}

// An empty list gives "title: none"; otherwise the first item follows a space and each later one
// follows "; ".
std::string Joined(const std::vector<std::string>& items, const char* title) {
    std::string out = std::string(title) + ":";
    if (items.empty()) return out + " none";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? " " : "; ") + items[i];
    return out;
}

}  // namespace

std::string StateSummary(const PrinterState& state) {
    return std::string("state: mode=") + ModeName(state.mode) +
           " error=" + std::to_string(state.lastError) +
           " receipts=" + std::to_string(state.receiptCount) +
           " invoices=" + std::to_string(state.invoiceCount) +
           " cancelled=" + std::to_string(state.cancelledCount) +
           " cash=" + FormatMoney(state.cash) + Totals(state.totals) +
           " records=" + std::to_string(state.records.size()) +
           " last-record=" + FormatDate(state.lastRecord) +
           " printouts=" + std::to_string(state.printoutCount) +
           " drawer=" + std::to_string(state.drawerOpens) + " beeps=" + std::to_string(state.beeps) +
           " error-mode=" + std::to_string(state.errorMode) +
           " paper=" + (state.paperOut ? "out" : "in") +
           " cover=" + (state.coverOpen ? "open" : "closed");
}

// Records are numbered by their position in state.records, starting at 1.
std::string RecordsSummary(const PrinterState& state) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < state.records.size(); ++i) {
        const DailyRecord& record = state.records[i];
        items.push_back(std::to_string(i + 1) + ' ' + FormatDate(record.date) +
                        " receipts=" + std::to_string(record.receipts) +
                        " invoices=" + std::to_string(record.invoices) +
                        " cancelled=" + std::to_string(record.cancelled) + Totals(record.totals));
    }
    return Joined(items, "records");
}

// Graphics come before files, each in its container's iteration order; file names are converted
// from printer text to UTF-8.
std::string SlotsSummary(const PrinterState& state) {
    std::vector<std::string> items;
    for (const auto& [number, graphic] : state.services.graphics) {
        items.push_back("graphic " + std::to_string(number) + ' ' + std::to_string(graphic.width) +
                        'x' + std::to_string(graphic.height) +
                        " crc=" + fp::Crc32Text(graphic.crc));
    }
    for (const auto& [name, file] : state.services.files) {
        items.push_back("file " + PrinterTextToUtf8(name, 0) + ' ' + std::to_string(file.size) +
                        " crc=" + fp::Crc32Text(file.crc));
    }
    return Joined(items, "slots");
}

}  // namespace fpsim
