#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

namespace {

constexpr unsigned kFramedChecked = fp::opt::Checksum | fp::opt::Wrap;
constexpr int kLastOption = 331;

void CheckOptionNumber(int number) {
    if (number < 0 || number > kLastOption)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: no printer option " + std::to_string(number));
}

std::string Printer(const std::string& utf8) {
    return AnsiToMazovia(Utf8ToAnsi(utf8));
}

// "{count}^c" then number CR value CR for each.
std::string OptionsBody(const std::vector<PrinterOption>& options) {
    std::string body = std::to_string(options.size()) + "^c";
    for (const PrinterOption& option : options) {
        CheckOptionNumber(option.number);
        body += std::to_string(option.number) + "\r" + Printer(option.value) + "\r";
    }
    return body;
}

}  // namespace

bool TAXOFiscalPrinter::ReadOption(int number, PrinterOption& option) {
    return Call([&] {
        CheckOptionNumber(number);
        const std::string n = std::to_string(number);
        for (const auto& [id, value] :
             ParseOptionValues(Query("0;1^c" + n + "/" + n + "/", kFramedChecked))) {
            if (id == number) {
                option.number = number;
                option.value = value;
                return;
            }
        }
        throw LibraryError(kErrBadReply, "The printer sent no value of option " + n);
    });
}

bool TAXOFiscalPrinter::WriteOption(const PrinterOption& option) {
    return Call([&] { Command(OptionsBody({option})); });
}

bool TAXOFiscalPrinter::ReadOptions(PrinterOptions& options) {
    return Call([&] {
        PrinterOptions read;
        for (auto& [id, value] : ParseOptionValues(Query("^c", kFramedChecked)))
            read.Add(id, std::move(value));
        options = std::move(read);
    });
}

bool TAXOFiscalPrinter::WriteOptions(const PrinterOptions& options) {
    return Call([&] {
        if (options.Count() == 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no options to write");
        Command(OptionsBody(options.Items()));
    });
}

}  // namespace fplib
