#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace fp {

// One of the printer's working parameters ("Parametry pracy drukarki"), as both the service
// program and the virtual printer know it. The printer documents only numbers and names, so
// the kinds are what the names tell: a switch where the name says on or off, a number where
// the range is plain (ports, percentages, an hour, the protocol), a secret for passwords and
// PINs, and free text for everything else.
struct PrinterParameter {
    enum class Kind { Text, Switch, Number, Secret };

    int number = 0;
    std::string_view name;  // UTF-8; a few parameters have none
    Kind kind = Kind::Text;
    long low = 0;  // the range of a Number; a Switch is 0 or 1
    long high = 0;
};

// The 323 parameters, by number.
std::span<const PrinterParameter> PrinterParameters();
// Null for a number the printer does not have.
const PrinterParameter* FindPrinterParameter(long number);
// Passwords and PINs: masked on screen, never kept in a file in clear.
bool IsSecretPrinterParameter(long number);
// The number a Switch or Number value stands for, when it is one within its range; nothing for
// the value of another kind.
std::optional<long> ParameterNumber(const PrinterParameter& parameter, std::string_view value);
// Whether the value is one the parameter can take (text of any kind passes).
bool ParameterValueInRange(const PrinterParameter& parameter, std::string_view value);

// The parameters are numbered 0 to this.
inline constexpr int kLastPrinterParameter = 331;

}  // namespace fp
