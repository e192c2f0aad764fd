/*
 * Builds and sends the printer's programming commands: options, tax number, headers, clock, tax
 * rates, currency change, e-receipt, server and USB settings, and the discount method. Each public
 * method checks its arguments inside Call and throws LibraryError before anything is sent. It then
 * joins fields with ";", "/" and "\r" around a command name from fp::names::code and passes the
 * body to Command or Query. Free text goes through Printer, and replies are parsed by the
 * reply_parsers helpers. SetBarCodeHeight is the one method that reuses another, WriteOption.
 */
#include <cstdio>

#include "core/command_names.h"
#include "core/framing.h"
#include "core/whole_number.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Option numbers 0 to 331 inclusive are accepted by CheckOptionNumber.
constexpr int kLastOption = 331;

void CheckOptionNumber(int number) {
    if (number < 0 || number > kLastOption)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: no printer option " + std::to_string(number));
}

// Every user text sent by this file passes through FieldText and then AnsiToMazovia.
std::string Printer(const std::string& utf8) {
    return AnsiToMazovia(FieldText(utf8));
}

// "{count}^c" then number CR value CR for each.
std::string OptionsBody(const std::vector<PrinterOption>& options) {
    // With options {5,"1"} and {7,"x"}, the body is "2" + kPrinterOption + "5\r1\r7\rx\r". An
    // empty vector gives just "0" + kPrinterOption, which WriteOptions refuses before calling
    // this.
    std::string body = std::to_string(options.size()) + kPrinterOption;
    for (const PrinterOption& option : options) {
        // Each number is checked while the body is built, so one bad option fails the whole write
        // before Command runs.
        CheckOptionNumber(option.number);
        body += std::to_string(option.number) + "\r" + Printer(option.value) + "\r";
    }
    return body;
}

}  // namespace

// Asks for the range n to n; for example, number 12 sends "0;1" + kPrinterOption + "12/12/". The
// reply pairs are scanned for the matching id. If none matches, the method throws kErrBadReply and
// leaves option unchanged.
bool TAXOFiscalPrinter::ReadOption(int number, PrinterOption& option) {
    return Call([&] {
        CheckOptionNumber(number);
        const std::string n = std::to_string(number);
        for (const auto& [id, value] : ParseOptionValues(
                 Query(std::string("0;1") + kPrinterOption + n + "/" + n + "/", kFramedChecked))) {
            if (id == number) {
                option.number = number;
                option.value = value;
                return;
            }
        }
        throw LibraryError(kErrBadReply, "The printer sent no value of option " + n);
    });
}

// A single option is sent as a one-element list, so its body starts with a count of "1".
bool TAXOFiscalPrinter::WriteOption(const PrinterOption& option) {
    return Call([&] { Command(OptionsBody({option})); });
}

bool TAXOFiscalPrinter::ReadOptions(PrinterOptions& options) {
    return Call([&] {
        // The options are read into a local list and moved into the caller's list only after
        // parsing succeeds, so a failed query leaves the caller's options unchanged.
        PrinterOptions read;
        for (auto& [id, value] : ParseOptionValues(Query(kPrinterOption, kFramedChecked)))
            read.Add(id, std::move(value));
        options = std::move(read);
    });
}

// An empty list is rejected here rather than sent with a count of zero.
bool TAXOFiscalPrinter::WriteOptions(const PrinterOptions& options) {
    return Call([&] {
        if (options.Count() == 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no options to write");
        Command(OptionsBody(options.Items()));
    });
}

}  // namespace fplib

namespace fplib {

namespace {

// The number of rate slots, A to G, that Rates always fills.
constexpr std::size_t kPrinterRates = 7;
// These two option numbers double as the kind argument of SetBarCodeHeight, which writes the
// height as that option's value.
constexpr int kReceiptItemBarCode = 32;
constexpr int kSystemNumberBarCode = 33;

// Keeps the last two digits, zero-padded: 123 gives "23" and 5 gives "05".
std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// A rate as "$p" and "$P" take it: "98.99" tax free, "99.99" unused.
std::string RateText(double rate) {
    if (rate == -2) return "98.99";
    if (rate == -1) return "99.99";
    if (rate < 0 || rate >= 100)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: tax rate " + FormatFixed2(rate) + " is out of range");
    return FormatFixed2(rate);
}

// Always produces seven "/"-terminated fields, padding missing rates with -1 ("99.99"). For {23,
// 8}, the first two fields hold the formatted rates and the next five are "99.99/". Entries past
// the seventh are allowed only if they are -1.
std::string Rates(const std::vector<double>& rates) {
    std::string out;
    for (std::size_t i = 0; i < kPrinterRates; ++i)
        out += RateText(i < rates.size() ? rates[i] : -1) + "/";
    for (std::size_t i = kPrinterRates; i < rates.size(); ++i) {
        if (rates[i] != -1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the printer has seven tax rates, A to G");
    }
    return out;
}

// Each field is two digits by way of Two, so the year is sent modulo 100. An unset date throws
// instead of sending zeros.
std::string ClockBody(const DateTime& t) {
    if (!t.IsSet()) throw LibraryError(kErrInvalidArgument, "Invalid argument: no date");
    return Two(t.year) + ";" + Two(t.month) + ";" + Two(t.day) + ";" + Two(t.hour) + ";" +
           Two(t.minute) + ";" + Two(t.second) + kClockSet;
}

// !(rate > 0) also rejects NaN. The upper bound keeps the "%.4f" text short: 1e6 gives
// "1000000.0000", which fits the buffer. A rate of 4.3215 gives "4.3215".
std::string RateValue(double rate) {
    if (!(rate > 0) || rate > 1e6)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: exchange rate " +
                                                    FormatFixed2(rate) + " is out of range");
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", rate);
    return text;
}

// The value of a member, which must be a whole number within [low, high].
long Member(const InfoBlock& block, const char* label, long low, long high) {
    const std::string text = block.Value(label);
    const std::optional<long> value = fp::ParseWholeNumber<long>(text);
    if (!value || *value < low || *value > high)
        throw LibraryError(kErrInvalidArgument, std::string("Invalid argument: ") + label + " \"" +
                                                    text + "\" is out of range");
    return *value;
}

}  // namespace

// Only the single form the printer takes is allowed: index 0, options 0 or 1, and empty text.
// Options becomes the leading field and the tax number is followed by "/".
bool TAXOFiscalPrinter::ProgramIDNo(const std::string& nip, int index, int options,
                                    const std::string& text) {
    return Call([&] {
        if (index != 0 || (options != 0 && options != 1) || !text.empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the printer takes one tax number, index 0");
        Command(std::to_string(options) + kFiscalization + Printer(nip) + "/");
    });
}

// Options is only range-checked; the parameter fields "0;0;0;1" are the same for every call, and
// the text is terminated by the byte 0xFF.
bool TAXOFiscalPrinter::ProgramHeader(const std::string& text, int index, int options) {
    return Call([&] {
        if (index != 0 || options < 0 || options > 1)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: header index " +
                                                        std::to_string(index) + ", options " +
                                                        std::to_string(options));
        Command(std::string("0;0;0;1") + kHeader + Printer(text) + "\xFF");
    });
}

bool TAXOFiscalPrinter::ProgramPrintoutHeader(const PrintoutHeader& header) {
    // "L;F1;..;FL#a" then per line: alignment "/" attributes "/" each segment's type "/",
    // each segment's text CR.
    return Call([&] {
        // Besides these counts, attribute1 must be 0 to 2 and attribute2 must be 0 to 63.
        constexpr std::size_t kMaxLines = 8, kMaxSegments = 7;
        if (header.lines.empty() || header.lines.size() > kMaxLines)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: a header has 1 to 8 lines");
        // For two lines with 3 and 1 segments, params becomes "2;3;1". A line with no segments
        // adds ";0" to params and only its two attributes to fields.
        std::string params = std::to_string(header.lines.size());
        std::string fields;
        for (const PrintoutHeader::Line& line : header.lines) {
            if (line.segments.size() > kMaxSegments || line.attribute1 < 0 || line.attribute1 > 2 ||
                line.attribute2 < 0 || line.attribute2 > 63)
                throw LibraryError(kErrInvalidArgument,
                                   "Invalid argument: a header line's segments or attributes");
            params += ";" + std::to_string(line.segments.size());
            fields += std::to_string(line.attribute1) + "/" + std::to_string(line.attribute2) + "/";
            // All segment types of a line come before all of its texts, so the two loops cannot be
            // merged.
            for (const PrintoutHeader::Segment& segment : line.segments)
                fields += std::to_string(segment.type) + "/";
            for (const PrintoutHeader::Segment& segment : line.segments)
                fields += Printer(segment.text) + "\r";
        }
        Command(params + kNonFiscalOptions + fields);
    });
}

bool TAXOFiscalPrinter::ProgramClock(const DateTime& clock) {
    return Call([&] { Command(ClockBody(clock)); });
}

bool TAXOFiscalPrinter::SyncClocks() {
    // Same body as ProgramClock, using the time returned by Now().
    return Call([&] { Command(ClockBody(Now())); });
}

bool TAXOFiscalPrinter::ProgramTaxRates(const std::vector<double>& rates) {
    // The count is fixed at "7" because Rates always emits exactly seven fields.
    return Call([&] { Command(std::string("7") + kTaxRates + Rates(rates)); });
}

bool TAXOFiscalPrinter::PrepareTaxRatesProgramming(const PreparedTaxRates& rates, int action) {
    return Call([&] {
        // Action 0 sends no date or rates, so the rates argument is ignored.
        if (action == 0) {
            Command(std::string("0") + kPlannedRates);
            return;
        }
        if (action != 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown action " + std::to_string(action));
        const DateTime& t = rates.effectiveDate;
        if (!t.IsSet()) throw LibraryError(kErrInvalidArgument, "Invalid argument: no date");
        // Unlike ClockBody, these fields are not zero-padded, and the year is sent minus 2000.
        // When confirmationNeeded is true the flag is "0", and when it is false the flag is "1".
        Command("1;" + std::to_string(t.year - 2000) + ";" + std::to_string(t.month) + ";" +
                std::to_string(t.day) + ";" + std::to_string(t.hour) + ";" +
                std::to_string(t.minute) + ";" + std::to_string(t.second) + ";" +
                (rates.confirmationNeeded ? "0" : "1") + kPlannedRates + Rates(rates.rates));
    });
}

bool TAXOFiscalPrinter::PrepareCurrencyChange(const CurrencyChange& change) {
    return Call([&] {
        const DateTime& t = change.when;
        if (!t.IsSet() || change.currency.empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the change needs a date and a currency");
        // Date fields are joined with "-" and stop at the minute. They are followed by the
        // currency text, CR, and the rate checked by RateValue.
        Command(std::string("1") + kCurrencyChange + Two(t.year) + "-" + Two(t.month) + "-" +
                Two(t.day) + "-" + Two(t.hour) + "-" + Two(t.minute) + "-" +
                Printer(change.currency) + "\r" + RateValue(change.rate) + "/");
    });
}

bool TAXOFiscalPrinter::SelectCurrencyRecountPrintMode(int mode, const CurrencyChange& change) {
    return Call([&] {
        if (mode < 0 || mode > 3)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown print mode " + std::to_string(mode));
        // The printouts that show the other currency: receipts, invoices, reports, cash.
        std::string flags;
        // There are five flags. The first four are "1" when mode is non-zero and the fifth is
        // always "0". Mode 2 gives "1/1/1/1/0/" and mode 0 gives "0/0/0/0/0/".
        for (int i = 0; i < 5; ++i) flags += std::string(i < 4 && mode != 0 ? "1" : "0") + "/";
        // change.when is not used here; only the currency and rate are sent.
        Command("0;" + std::to_string(mode) + kCurrencyChange + flags + Printer(change.currency) +
                "\r" + RateValue(change.rate) + "/");
    });
}

bool TAXOFiscalPrinter::ReadEReceiptConfiguration(int type, InfoBlock& configuration) {
    return Call([&] {
        if (type != 0 && type != 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown configuration " + std::to_string(type));
        // Type 1 adds a "1" prefix to the request, and the parser is told which form to expect.
        configuration = ParseEReceiptSettings(
            Query(type == 1 ? std::string("1") + kEReceiptSettingsRead : kEReceiptSettingsRead,
                  kFramed),
            type == 1);
    });
}

bool TAXOFiscalPrinter::WriteEReceiptConfiguration(int type, const InfoBlock& c) {
    return Call([&] {
        if (type != 0 && type != 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown configuration " + std::to_string(type));
        // ServerKind must be present and equal to 0, but it is not sent.
        Member(c, "ServerKind", 0, 0);
        // The encryption, format, protocol and key fields are shared by both types. A missing or
        // out-of-range member throws before any command is sent.
        const std::string common = std::to_string(Member(c, "Encryption", 0, 1)) + "/" +
                                   std::to_string(Member(c, "DataFormat", 1, 2)) + "/" +
                                   std::to_string(Member(c, "Protocol", 0, 1)) + "/" +
                                   Printer(c.Value("Key")) + "\r";
        if (type == 0) {
            // Type 0 puts the server text before the shared fields and has no leading digit.
            Command(kEReceiptSettings + Printer(c.Value("Server")) + "\r" + common);
            return;
        }
        // Type 1 sends a "2" prefix, an empty server field, the shared fields, and four more
        // numbers. The timeouts are limited to 600000.
        Command(std::string("2") + kEReceiptSettings + "\r" + common +
                std::to_string(Member(c, "Mode", 0, 2)) + "/" +
                std::to_string(Member(c, "ConfirmationTimeout", 0, 600000)) + "/" +
                std::to_string(Member(c, "MessageDisplayTime", 0, 600000)) + "/" +
                std::to_string(Member(c, "InternetChecking", 0, 1)) + "/");
    });
}

bool TAXOFiscalPrinter::ReadServerInfo(int type, InfoBlock& info) {
    return Call([&] {
        // The public server types 1 to 5 map to request numbers 0 to 4, so type 3 sends "2/".
        if (type < 1 || type > 5)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown server " + std::to_string(type));
        info =
            ParseServerAddress(Query(kServerAddressRead + std::to_string(type - 1) + "/", kFramed));
    });
}

bool TAXOFiscalPrinter::ReadUSBSettings(InfoBlock& modem, InfoBlock& other) {
    // One reply fills both blocks.
    return Call([&] { ParseUsbSettings(Query(kUsbSettingsRead, kFramed), modem, other); });
}

bool TAXOFiscalPrinter::WriteUSBSettings(const InfoBlock& modem, const InfoBlock& other) {
    return Call([&] {
        // Bit 0 is the modem's Enabled and bit 1 is the other device's, so both enabled gives 3
        // and only the other gives 2.
        const long flags = Member(modem, "Enabled", 0, 1) + 2 * Member(other, "Enabled", 0, 1);
        Command(kUsbSettings + Printer(modem.Value("APN")) + "\r" + Printer(modem.Value("PIN")) +
                "\r" + Printer(other.Value("Device")) + "\r" + Printer(other.Value("Mode")) + "\r" +
                std::to_string(flags) + "/");
    });
}

bool TAXOFiscalPrinter::SetDiscountCalculationMethod(int method) {
    return Call([&] {
        if (method != 0 && method != 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown method " + std::to_string(method));
        Command(std::to_string(method) + kDiscountMethod);
    });
}

bool TAXOFiscalPrinter::SetBarCodeHeight(int kind, int height) {
    // This check runs outside Call, so it clears the last error itself and reports through Fail.
    if (kind != kReceiptItemBarCode && kind != kSystemNumberBarCode) {
        ClearLastError();
        return Fail(LibraryError(kErrInvalidArgument,
                                 "Invalid argument: unknown bar code " + std::to_string(kind)));
    }
    PrinterOption option;
    option.number = kind;
    // The height is not range-checked here; it goes as the option value. WriteOption checks kind
    // again as an option number, and both accepted kinds lie within 0 to 331.
    option.value = std::to_string(height);
    return WriteOption(option);
}

}  // namespace fplib
