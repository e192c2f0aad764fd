#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framing.h"

namespace fp::ops::control {

// One question to the printer: the body, how it goes out and how long its reply may be.
struct Query {
    std::string body;
    unsigned options = 0;
    std::size_t limit = 256;
    // In the status error modes pending input is kept (it may hold what those modes read).
    bool statusAware = false;
};

Query ClockQuery(std::string_view ignoredParameter);
// "yyyy-mm-dd hh:mm"; a year below 50 is in this century. Throws ConversionError on a field
// that is not a number.
std::string DecodeClock(std::string_view reply, ProtocolKind kind);

Query VersionQuery(bool shortForm);
std::string DecodeVersion(std::string_view reply, ProtocolKind kind, bool shortForm);

// "Typ i wersja": the returned text split into the page's labels.
struct VersionLabels {
    std::string printerType, second, application;  // second: fiscal module or program version
};
VersionLabels SplitVersion(const std::string& text, bool shortForm);

// `name` already in the printer's character set.
Query SaleAllowedQuery(std::string_view name, std::string_view rate);
// "Towar zablokowany: " Nie/Tak/"Brak odpowiedzi" ", stawka PTU = " rate.
std::string DecodeSaleAllowed(std::string_view reply, ProtocolKind kind);

Query ExchangeRateQuery(std::string_view currency);
std::string DecodeExchangeRate(std::string_view reply, ProtocolKind kind);

Query CurrentReceiptValueQuery();
std::string DecodeCurrentReceiptValue(std::string_view reply, ProtocolKind kind);

Query AuthorizationStateQuery();
struct AuthorizationState {
    std::string state, error;
    std::vector<std::string> lines;
};
AuthorizationState DecodeAuthorizationState(std::string_view reply, ProtocolKind kind);
// The description of a state code; nothing for a code without one (a non-number is -1).
std::optional<std::string> AuthorizationDescription(std::string_view state);

Query PrinterTestQuery(int number);
// "OK", "Błąd" or "Nie testowany".
std::string DecodePrinterTest(std::string_view reply, ProtocolKind kind);

Query PaperLengthQuery();
// Millimetres; 0 when the reply holds no number.
long DecodePaperLength(std::string_view reply, ProtocolKind kind);

}  // namespace fp::ops::control
