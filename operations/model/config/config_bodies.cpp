/*
 * Builds the configuration command bodies as text: clock, exchange rate, discount method, serial
 * number, display contrast, currency change, currency print mode and text header. It also extracts
 * the header text from a reply. Fields are joined with ';', '-', CR and '/' around command codes
 * from command_names. Free text and amounts pass through the BodyContext's Text and Amount, while
 * numbers are formatted here.
 */
#include "operations/model/config/config_bodies.h"

#include <cstdio>

#include "core/command_names.h"
#include "core/errors.h"
#include "core/money.h"

namespace fp::ops {

using namespace names::code;

namespace {

// A rate must parse as an amount and be above zero, so "0", "-1" and "abc" all fail.
bool IsRate(const std::string& rate) {
    const std::optional<Money> value = ParseAmount(rate);
    return value && *value > 0;
}

}  // namespace

std::string TwoDigits(int value) {
    char text[16];
    // %02d pads but never truncates: 7 gives "07", 123 gives "123" and -5 gives "-5". Sixteen
    // bytes hold any int.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string ClockBody(const BodyContext& ctx, const ClockValue& at) {
    // Only the last two digits of the year are sent, so 2024 goes as "24".
    std::string body = TwoDigits(at.year % 100) + ";" + TwoDigits(at.month) + ";" +
                       TwoDigits(at.day) + ";" + TwoDigits(at.hour) + ";" + TwoDigits(at.minute) +
                       ";" + TwoDigits(at.second) + kClockSet;
    // The optional data is appended only when the context has it set.
    if (ctx.OptionalDataSet()) body += ctx.OptionalData();
    return body;
}

std::string ExchangeRateBody(const BodyContext& ctx, const std::string& currency,
                             const std::string& rate) {
    return kExchangeRate + ctx.Text(currency) + "\r" + ctx.Amount(rate) + "/";
}

std::string DiscountMethodBody(int methodIndex) {
    // Index 0 sends "1"; every other index sends "0".
    return methodIndex == 0 ? std::string("1") + kDiscountMethod
                            : std::string("0") + kDiscountMethod;
}

std::string SerialNumberBody(const BodyContext& ctx, const std::string& serial) {
    return kSerialNumber + ctx.Text(serial) + "\r";
}

std::string ContrastBody(const std::array<int, 4>& values) {
    std::string body = kDisplaySettings;
    for (int value : values) body += std::to_string(value) + "/";
    return body;
}

void CheckExchangeRate(const std::string& rate) {
    if (!IsRate(rate)) throw Error("Błędna wartość kursu \"" + rate + "\".");
}

std::string CurrencyChangeBody(const BodyContext& ctx, const ClockValue& at,
                               const std::string& currency, const std::string& rate) {
    CheckExchangeRate(rate);
    // The rate is checked before any text is built, so a bad rate throws. This body uses '-'
    // separators and has no seconds.
    return std::string("1") + kCurrencyChange + TwoDigits(at.year % 100) + "-" +
           TwoDigits(at.month) + "-" + TwoDigits(at.day) + "-" + TwoDigits(at.hour) + "-" +
           TwoDigits(at.minute) + "-" + ctx.Text(currency) + "\r" + ctx.Amount(rate) + "/";
}

std::string CurrencyPrintModeBody(const BodyContext& ctx, int mode,
                                  const std::array<bool, 5>& flags, const std::string& currency,
                                  const std::string& rate) {
    if (!IsRate(rate)) throw Error("Błędna wartość kursu");
    std::string body = "0;" + std::to_string(mode) + kCurrencyChange;
    // Always five fields, each "1/" or "0/".
    for (bool flag : flags) body += flag ? "1/" : "0/";
    return body + ctx.Text(currency) + "\r" + ctx.Amount(rate) + "/";
}

std::string TextHeaderBody(const BodyContext& ctx, int language, bool fiscal,
                           const std::string& text) {
    // A negative language is sent as 0, and the header text ends with byte 0xFF.
    return "0;0;" + std::to_string(language < 0 ? 0 : language) + ";" + (fiscal ? "1" : "0") +
           kHeader + ctx.Text(text) + "\xFF";
}

std::string TextHeaderRequest(int language, bool fiscal) {
    // With no language chosen, only the bare code is sent and the fiscal flag is ignored.
    if (language < 0) return kHeaderV2;
    return std::to_string(language) + ";" + (fiscal ? "1" : "0") + kHeaderV2;
}

std::optional<std::string> DecodeTextHeader(const std::string& body) {
    const std::size_t code = body.find(kHeaderReply);
    if (code == std::string::npos) return std::nullopt;
    // Skips the two-character reply code; everything after it, to the end of the body, is the
    // header text.
    return body.substr(code + 2);
}

}  // namespace fp::ops
