/*
 * Builds the one-line "config:" text the control channel reports. It draws on the serial number,
 * contrast levels, discount method, tax rates, exchange rates, planned currency and rate changes,
 * the fiscal and read-only flags, and both tax numbers. Rate and Visible format single values so
 * the whole summary stays on one line.
 */
#include "core/money.h"
#include "simulator/model_config.h"

namespace fpsim {

namespace {

std::string Rate(const TaxRate& rate) {
    // An unused rate shows "-" and an exempt one "zw". Any other kind prints its hundredths as
    // money, so 2300 hundredths become 2300 cents.
    if (rate.kind == TaxRate::Kind::Unused) return "-";
    if (rate.kind == TaxRate::Kind::Exempt) return "zw";
    return fp::FormatMoney(rate.hundredths * fp::kCent);
}

std::string Visible(std::string text) {
    for (char& c : text)
        if (c == '\r') c = '|';
    return text;
}

}  // namespace

std::string ConfigSummary(const PrinterState& state) {
    std::string rates;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        rates += std::string(i == 0 ? "" : ",") + char('A' + i) + '=' + Rate(state.rates[i]);
    }
    std::string exchange;
    for (const auto& [currency, rate] : state.exchangeRates) {
        exchange += (exchange.empty() ? "" : ",") + currency + '=' + fp::FormatMoney(rate);
    }
    std::string contrast;
    // Each level is followed by a slash, so four levels read "a/b/c/d/", the same form "^z" takes
    // them in.
    for (int value : state.contrast) contrast += std::to_string(value) + '/';
    return "config: serial=" + state.serialNumber + " contrast=" + contrast +
           " discount=" + std::to_string(state.planned.discountMethod) + " rates=" + rates +
           " exchange=" + exchange + " currency-change=" + Visible(state.planned.currencyChange) +
           " print-mode=" + std::to_string(state.planned.currencyPrintMode) +
           " planned=" + state.planned.plannedRatesAt + '|' + state.planned.plannedRates +
           " fiscal=" + (state.fiscal ? "1" : "0") + " read-only=" + (state.readOnly ? "1" : "0") +
           " nip=" + state.device.nip + " training-nip=" + state.planned.trainingNip;
}

}  // namespace fpsim
