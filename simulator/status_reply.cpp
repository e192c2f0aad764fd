#include "status_reply.h"

#include <cstdio>
#include <ctime>

namespace fpsim {

namespace {

std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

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

}  // namespace

bool StatusHasChecksum(StatusForm form) {
    return form == StatusForm::Long || form == StatusForm::Long7;
}

std::string FormatMoney(Money amount) {
    // Round half away from zero to hundredths.
    bool negative = amount < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::uint64_t cents = (magnitude + 50) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", negative && cents ? "-" : "",
                  static_cast<unsigned long long>(cents / 100),
                  static_cast<unsigned long long>(cents % 100));
    return text;
}

std::string StatusReplyBody(const PrinterState& state, StatusForm form) {
    bool versionTwo = StatusHasChecksum(form);
    std::size_t rateCount = form == StatusForm::Long7 ? kRateCount : kRateCount - 1;

    std::string out = versionTwo ? "2" : "1";
    out += "#X";
    out += std::to_string(state.lastError) + ';';
    out += std::string(state.fiscal ? "1" : "0") + ';';
    out += std::string(state.transactionOpen ? "1" : "0") + ';';
    out += std::string(state.lastTransactionOk ? "1" : "0") + ';';
    out += "0;";
    out += std::to_string(state.ramResets) + ';';
    out += Two(state.lastRecord.year) + ';' + Two(state.lastRecord.month) + ';' +
           Two(state.lastRecord.day) + '/';
    for (std::size_t i = 0; i < rateCount; ++i) out += RateText(state.rates[i], form) + '/';
    out += std::to_string(state.receiptCount) + '/';
    for (std::size_t i = 0; i < rateCount; ++i) out += FormatMoney(state.totals[i]) + '/';
    if (!versionTwo) out += FormatMoney(state.zTotal) + '/';
    out += FormatMoney(state.cash) + '/';
    out += state.uniqueNumber;
    return out;
}

std::string ClockReplyBody(const PrinterState& state, std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now + state.clockOffset);
    std::tm local{};
    localtime_r(&seconds, &local);
    return "1#C" + Two(local.tm_year) + ';' + Two(local.tm_mon + 1) + ';' + Two(local.tm_mday) +
           ';' + Two(local.tm_hour) + ';' + Two(local.tm_min) + ';';
}

}  // namespace fpsim
