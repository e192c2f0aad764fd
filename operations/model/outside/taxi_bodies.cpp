/*
 * Builds the taxi receipt's open, line, close and cancel bodies. Additional lines are capped at
 * three by LineCount, which is used for both the count field and the lines actually written, so
 * the two always agree. Texts go through BodyContext::Text, and line prices go through
 * BodyContext::Amount.
 */
#include "operations/model/outside/taxi_bodies.h"

#include <algorithm>

namespace fp::ops {

namespace {

// Five lines given count as 3, and only the first three are written.
std::size_t LineCount(const std::vector<std::string>& lines) {
    return std::min<std::size_t>(lines.size(), kMostTaxiLines);
}

std::string Lines(const BodyContext& ctx, const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < LineCount(lines); ++i) out += ctx.Text(lines[i]) + "\r";
    return out;
}

}  // namespace

std::string TaxiOpenBody(const BodyContext& ctx, const TaxiOpen& v) {
    // An on-line receipt sends "0" instead of the typed line count. The customer id type and the
    // PL-prefix flag come before the "xh" code.
    return (v.offline ? v.linesCount : std::string("0")) + ";" +
           std::to_string(LineCount(v.lines)) + ";1;" + std::to_string(v.customerIdType) + ";" +
           (v.plPrefix ? "1" : "0") + "xh" + Lines(ctx, v.lines) + ctx.Text(v.customerId) + "\r" +
           ctx.Text(v.registration) + "\r" + ctx.Text(v.taxiNumber) + "\r";
}

std::string TaxiLineBody(const BodyContext& ctx, int serviceIndex, const std::string& rate,
                         const std::string& price) {
    // The service list starts with an empty item, so list position 1 is sent as service 0.
    return std::to_string(serviceIndex - 1) + "xl" + rate + "/" + ctx.Amount(price) + "/";
}

std::string TaxiCloseBody(const BodyContext& ctx, const TaxiClose& v) {
    // A close starts with "1;" and writes the discount type before "xe". A cancel sends "0xe" with
    // no line count, lines or amounts.
    return "1;" + std::to_string(LineCount(v.lines)) + ";1;" + std::to_string(v.discountType) +
           "xe" + ctx.Text(v.cashier) + "\r" + ctx.Text(v.cashDesk) + "\r" + v.systemNumber + "\r" +
           Lines(ctx, v.lines) + v.paid + "/" + v.total + "/" + v.discount + "/" + v.tripStart +
           "\r" + v.tripEnd + "\r" + v.distance + "/";
}

std::string TaxiCancelBody(const BodyContext& ctx, const std::string& cashier,
                           const std::string& cashDesk, const std::string& systemNumber,
                           const std::string& tripSeconds, const std::string& distance) {
    return "0xe" + ctx.Text(cashier) + "\r" + ctx.Text(cashDesk) + "\r" + systemNumber + "\r" +
           tripSeconds + "/" + distance + "/";
}

}  // namespace fp::ops
