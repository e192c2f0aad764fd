/*
 * Builds the fixed queries of the control page and reads their replies. Each Query carries the
 * body, the send options and the reply limit. Most Decode functions strip the reply to its native
 * body, skip past the reply's command code with AfterCode, and read "/"-separated fields from
 * there.
 */
#include "operations/model/control/control_queries.h"

#include "core/command_names.h"
#include "core/errors.h"
#include "core/reply_check.h"
#include "core/service_builders.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "engine/clock_reply.h"

namespace fp::ops::control {

using namespace names::code;

namespace {

// The reply body from just after its command code on.
Tokenizer AfterCode(std::string_view reply, ProtocolKind kind, std::string_view code) {
    Tokenizer t(NativeReplyBody(reply, kind == ProtocolKind::Taxi));
    t.Next(code);
    return t;
}

}  // namespace

// The caller's parameter goes in front of the clock code.
Query ClockQuery(std::string_view ignoredParameter) {
    return {std::string(ignoredParameter) + kClock, opt::Wrap, 256, false};
}

std::string DecodeClock(std::string_view reply, ProtocolKind kind) {
    return DecodeClockReply(reply, kind == ProtocolKind::Taxi);
}

Query VersionQuery(bool shortForm) {
    // The short form sends the bare code with plain wrapping. The long form prefixes "1" and adds
    // a checksum, and its reply is read after a different code.
    if (shortForm) return {kVersion, opt::Wrap, 256, false};
    return {std::string("1") + kVersionLong, opt::ChecksumAndWrap, 256, false};
}

std::string DecodeVersion(std::string_view reply, ProtocolKind kind, bool shortForm) {
    return AfterCode(reply, kind, shortForm ? kDeviceNameReply : kVersionReply).Rest();
}

VersionLabels SplitVersion(const std::string& text, bool shortForm) {
    Tokenizer t(text);
    VersionLabels labels;
    // The short text is the printer type, then the rest. The long text is the second label, then
    // the application, then the rest as the printer type.
    if (shortForm) {
        labels.printerType = t.Next("/");
        labels.second = t.Rest();
    } else {
        labels.second = t.Next("/");
        labels.application = t.Next("/");
        labels.printerType = t.Rest();
    }
    return labels;
}

Query SaleAllowedQuery(std::string_view name, std::string_view rate) {
    // The name comes converted: the builder is told to leave it as it is.
    return {cmd::SaleAllowedQuery({}, name, rate), opt::ChecksumAndWrap, 256, false};
}

std::string DecodeSaleAllowed(std::string_view reply, ProtocolKind kind) {
    Tokenizer t(AfterCode(reply, kind, kSaleAllowedReply).Rest());
    const std::string blocked = t.Next("/");
    const std::string rate = t.Next("/");
    std::string answer = "Brak odpowiedzi";
    // Any first field other than "0" or "1" keeps "Brak odpowiedzi".
    if (blocked == "0") answer = "Nie";
    if (blocked == "1") answer = "Tak";
    return "Towar zablokowany: " + answer + ", stawka PTU = " + rate;
}

Query ExchangeRateQuery(std::string_view currency) {
    return {cmd::ReadExchangeRate({}, currency), opt::ChecksumAndWrap, 256, false};
}

std::string DecodeExchangeRate(std::string_view reply, ProtocolKind kind) {
    return AfterCode(reply, kind, kExchangeRateReply).Next("/");
}

Query CurrentReceiptValueQuery() {
    return {kCurrentReceiptValue, opt::Wrap, 256, false};
}

std::string DecodeCurrentReceiptValue(std::string_view reply, ProtocolKind kind) {
    return AfterCode(reply, kind, kReceiptValueReply).Next("/");
}

Query AuthorizationStateQuery() {
    return {kAuthorizationState, opt::Wrap, 256, false};
}

AuthorizationState DecodeAuthorizationState(std::string_view reply, ProtocolKind kind) {
    Tokenizer t = AfterCode(reply, kind, kAuthorizationStateReply);
    AuthorizationState result;
    // State and error are the first two fields. The rest then splits into lines at each CR until
    // the tokenizer is empty.
    result.state = t.Next("/");
    result.error = t.Next("/");
    while (!t.Empty()) result.lines.push_back(t.Next("\r"));
    return result;
}

std::optional<std::string> AuthorizationDescription(std::string_view state) {
    // A non-number becomes -1, which has no description. The range 40 to 49 is tested before the
    // switch, so 45 gives the connection attempt.
    const int code = ParseWholeNumber<int>(state).value_or(-1);
    if (code >= 40 && code <= 49) return "Próba połączenia z Centrum Rozliczeniowym";
    switch (code) {
        case 0: return "Transakcja niezainicjowana (stan spoczynku)";
        case 1: return "Transakcja zainicjowana";
        case 2: return "Transakcja przesłana do terminala";
        case 10: return "Karta odczytana";
        case 20: return "Zaakceptowano kwotę";
        case 30: return "Wprowadzono PIN";
        case 50: return "Dane przesłane do centrum rozliczeniowego";
        case 60: return "Autoryzacja głosowa";
        case 70: return "Weryfikacja podpisu";
        case 99: return "Błąd";
        case 100: return "Transakcja zakończona";
        default: return std::nullopt;
    }
}

Query PrinterTestQuery(int number) {
    return {cmd::PrinterTest(number), opt::ChecksumAndWrap, 256, false};
}

std::string DecodePrinterTest(std::string_view reply, ProtocolKind kind) {
    // The field runs up to the next occurrence of the reply code. An empty field means not tested,
    // a leading '0' means an error, and any other first character means OK.
    const std::string result = AfterCode(reply, kind, kPrinterTestReply).Next(kPrinterTestReply);
    if (result.empty()) return "Nie testowany";
    return result.front() == '0' ? "Błąd" : "OK";
}

Query PaperLengthQuery() {
    return {cmd::ReadPaperLength(), opt::ChecksumAndWrap, 256, false};
}

long DecodePaperLength(std::string_view reply, ProtocolKind kind) {
    // The first field before "/" is read as a whole number, so "420/" gives 420; anything else
    // gives 0.
    return ParseWholeNumber<long>(AfterCode(reply, kind, kPaperLength).Next("/")).value_or(0);
}

}  // namespace fp::ops::control
