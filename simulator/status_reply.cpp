/*
 * Builds the bodies of the printer's status-type replies from PrinterState: the general status in
 * five forms, fiscal memory, last document, extended status and clock. StatusForm decides the
 * version digit, how many rates are listed, the codes for unused and exempt rates, whether the
 * exempt Z total is added and which till is shown. StatusHasChecksum tells the caller which forms
 * take checksum digits; none of these functions add them.
 */
#include "simulator/status_reply.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/money.h"
#include "simulator/clock.h"

namespace fpsim {

using fp::FormatMoney;
using fp::Money;

namespace {

// Percent rates are stored in hundredths: 2300 gives "23.00" and 550 gives "5.50". Unused and
// exempt rates get code words instead: 98.99 and 99.99 in the Legacy form, 100 and 101 in every
// other form.
std::string RateText(const TaxRate& rate, StatusForm form) {
    bool legacy = form == StatusForm::Legacy;
    switch (rate.kind) {
        case TaxRate::Kind::Unused: return legacy ? "98.99" : "100";
        case TaxRate::Kind::Exempt: return legacy ? "99.99" : "101";
        case TaxRate::Kind::Percent: break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", rate.hundredths / 100, rate.hundredths % 100);
    return text;
}

// The Z totalizer of the six-rate form: sales free of tax.
Money ExemptTotal(const PrinterState& state) {
    // Sums the totals of every rate marked exempt across all kRateCount rates, including the last
    // rate, which the six-rate forms do not list.
    Money total = 0;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        if (state.rates[i].kind == TaxRate::Kind::Exempt) total += state.totals[i];
    }
    return total;
}

std::string DateFields(const Date& date) {
    return TwoDigits(date.year) + ';' + TwoDigits(date.month) + ';' + TwoDigits(date.day);
}

}  // namespace

bool StatusHasChecksum(StatusForm form) {
    return form == StatusForm::Long || form == StatusForm::Long7;
}

std::string StatusReplyBody(const PrinterState& state, StatusForm form) {
    bool versionTwo = StatusHasChecksum(form);
    // Long7 lists every rate; each other form lists one fewer.
    std::size_t rateCount = form == StatusForm::Long7 ? kRateCount : kRateCount - 1;

    std::string out = versionTwo ? "2" : "1";
    out += "#X";
    out += std::to_string(state.lastError) + ';';
    out += std::string(state.fiscal ? "1" : "0") + ';';
    out += std::string(state.InTransaction() ? "1" : "0") + ';';
    out += std::string(state.lastTransactionOk ? "1" : "0") + ';';
    out += "0;";
    out += std::to_string(state.ramResets) + ';';
    out += DateFields(state.lastRecord) + '/';
    for (std::size_t i = 0; i < rateCount; ++i) out += RateText(state.rates[i], form) + '/';
    out += std::to_string(state.receiptCount) + '/';
    for (std::size_t i = 0; i < rateCount; ++i) out += FormatMoney(state.totals[i]) + '/';
    // Only the version-1 forms (Plain, Legacy and Euro) carry the exempt total.
    if (!versionTwo) out += FormatMoney(ExemptTotal(state)) + '/';
    out += FormatMoney(form == StatusForm::Euro ? state.cashEuro : state.cash) + '/';
    out += state.uniqueNumber;
    return out;
}

std::string FiscalMemoryReplyBody(const PrinterState& state) {
    std::size_t records = state.records.size();
    std::string out = "24#X" + DateFields(state.fiscalized) + ';';
    // The free-records field never goes below zero: with a limit of 10 and 12 records written, it
    // reads 0.
    out += std::to_string(records) + ';' +
           std::to_string(state.dailyReportLimit - std::min(records, state.dailyReportLimit)) +
           ";0;";
    for (std::size_t i = 0; i < kRateCount; ++i) {
        // The open receipt's sums are shown only during a transaction; otherwise every rate reads
        // 0.
        out += FormatMoney(state.InTransaction() ? state.document.sums[i] : 0) + '/';
    }
    return out;
}

std::string LastDocumentReplyBody(const PrinterState& state) {
    bool zero = true;
    // The flag is "1" only when every rate total is zero.
    for (Money total : state.totals) zero = zero && total == 0;
    return "50#X" + std::to_string(state.printoutCount) + '/' + (zero ? "1" : "0") + '/' +
           std::to_string(state.invoiceCount) + '/';
}

std::string ExtendedStatusReplyBody(const PrinterState& state) {
    std::uint32_t bits = 0;
    if (state.paperOut) bits |= 0x04;
    if (state.mechanismError) bits |= 0x02;
    if (state.coverOpen) bits |= 0x01;
    if (state.lastError != 0) bits |= 0x8000;
    if (state.InTransaction()) bits |= 0x800000;
    char hex[16];
    // Example: paper out with a transaction open gives 0x800004, written as "800004".
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(bits));
    return "@s" + std::to_string(state.lastError) + ';' + std::to_string(state.printoutCount) +
           ';' + std::to_string(state.lastReceiptNumber) + ';' + hex + ';';
}

std::string ClockReplyBody(const PrinterState& state, std::chrono::system_clock::time_point now) {
    DateTime at = PrinterTime(state, now);
    return "1#C" + TwoDigits(at.date.year) + ';' + TwoDigits(at.date.month) + ';' +
           TwoDigits(at.date.day) + ';' + TwoDigits(at.hour) + ';' + TwoDigits(at.minute) + ';';
}

}  // namespace fpsim
