#pragma once

#include <array>
#include <optional>
#include <string>

#include "operations/model/transactions/body_context.h"

namespace fp::ops {

// Two digits at least, "07".
std::string TwoDigits(int value);

struct ClockValue {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// "YY;MM;DD;HH;NN;SS$c" [till CR cashier CR].
std::string ClockBody(const BodyContext& ctx, const ClockValue& at);
// "&c" currency CR rate "/".
std::string ExchangeRateBody(const BodyContext& ctx, const std::string& currency,
                             const std::string& rate);
// The first method (from the net value) "1$r", the second "0$r".
std::string DiscountMethodBody(int methodIndex);
// "^p" serial number CR.
std::string SerialNumberBody(const BodyContext& ctx, const std::string& serial);
// "^z" the four values, each with "/".
std::string ContrastBody(const std::array<int, 4>& values);

// A rate that is not a number raises "Błędna wartość kursu \"%s\"." (with the text).
void CheckExchangeRate(const std::string& rate);
// "1^b" "YY-MM-DD-HH-NN-" currency CR rate "/".
std::string CurrencyChangeBody(const BodyContext& ctx, const ClockValue& at,
                               const std::string& currency, const std::string& rate);
// "0;{mode}^b" five flags "/" currency CR rate "/"; a bad rate raises "Błędna wartość kursu".
std::string CurrencyPrintModeBody(const BodyContext& ctx, int mode,
                                  const std::array<bool, 5>& flags, const std::string& currency,
                                  const std::string& rate);

// "0;0;{language};{fiscal}$f" header text 0xFF; no language chosen (-1) goes as the first.
std::string TextHeaderBody(const BodyContext& ctx, int language, bool fiscal,
                           const std::string& text);
// "^u" when no language is chosen, else "{language};{fiscal}^u".
std::string TextHeaderRequest(int language, bool fiscal);
// The header text of a checked reply to "^u" (frame and checksum already off): what follows
// "#U". Nothing when the reply has no "#U".
std::optional<std::string> DecodeTextHeader(const std::string& body);

}  // namespace fp::ops
