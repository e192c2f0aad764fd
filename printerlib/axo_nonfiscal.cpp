#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/nonfiscal_bodies.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

namespace {

constexpr int kAnyPrintout = 255;
constexpr int kMaxCopies = 9;

std::vector<std::string> Texts(const VariantList& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.Count(); ++i) texts.push_back(VariantText(list.Item(i)));
    return texts;
}

void CheckNumber(int number) {
    if (number < 2 || number > kFreePrintout)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: no printout number " + std::to_string(number));
}

}  // namespace

bool TAXOFiscalPrinter::Feed(int lines) {
    return FeedEx(lines, false);
}

bool TAXOFiscalPrinter::FeedEx(int lines, bool cut) {
    return Call([&] {
        if (lines < 0 || lines > 255)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: cannot feed " + std::to_string(lines) + " lines");
        Command(bodies::PaperFeed(lines, cut));
    });
}

bool TAXOFiscalPrinter::OpenNonFiscalPrintout(int number, int header) {
    return OpenNonFiscalPrintoutEx(number, header, false);
}

bool TAXOFiscalPrinter::OpenNonFiscalPrintoutEx(int number, int header, bool useLeftMargin) {
    return Call([&] {
        CheckNumber(number);
        Command(bodies::NonFiscalStart(number, header, useLeftMargin ? 1 : 0));
    });
}

bool TAXOFiscalPrinter::NonFiscalPrintoutItem(int number, int item, const VariantList& arguments) {
    return NonFiscalPrintoutItemEx(number, item, arguments, 0);
}

bool TAXOFiscalPrinter::NonFiscalPrintoutItemEx(int number, int item, const VariantList& arguments,
                                                unsigned flags) {
    return Call([&] { Command(bodies::NonFiscalLine(number, item, arguments, flags)); });
}

bool TAXOFiscalPrinter::CloseNonFiscalPrintout(int number, const std::string& systemNumber,
                                               const VariantList& footerLines) {
    return Call([&] {
        CheckNumber(number);
        Command(bodies::NonFiscalEnd(number, systemNumber, Texts(footerLines)));
    });
}

void TAXOFiscalPrinter::CancelOpenPrintout() {
    // The end that ends any printout is refused when none is open: that is the answer.
    try {
        Command(bodies::NonFiscalEnd(kAnyPrintout, {}, {}));
    } catch (const LibraryError& e) {
        if (e.Code() != kErrPrinter) throw;
    }
}

void TAXOFiscalPrinter::EndNonFiscal(int number, const NonFiscalCloseParameters& close) {
    for (const std::string& line :
         {close.checkoutName.empty() ? std::string() : "Kasa: " + close.checkoutName,
          close.cashierName.empty() ? std::string() : "Kasjer: " + close.cashierName}) {
        if (line.empty()) continue;
        VariantList text;
        text.AddText(line);
        Command(bodies::NonFiscalLine(number, 0, text, 0));
    }
    Command(bodies::NonFiscalEnd(number, close.systemNumber, Texts(close.footerLines)));
}

void TAXOFiscalPrinter::PrintFreeForm(const NonFiscalOpenParameters& open, const VariantList& list,
                                      const NonFiscalCloseParameters& close) {
    const std::vector<bodies::FreeLine> lines = bodies::FreeLines(list);
    const std::string end = bodies::NonFiscalEnd(kFreePrintout, close.systemNumber,
                                                 Texts(close.footerLines));  // checked first
    (void)end;
    if (open.cancelPrevious) CancelOpenPrintout();
    NonFiscalOpenParameters start = open;
    if (!lines.empty() && (lines.front().flags & line_flag::LeftMargin)) start.leftMargin = true;
    Command(bodies::NonFiscalStart(kFreePrintout, 0, start.Options()));
    std::optional<LibraryError> skipped;
    for (const bodies::FreeLine& line : lines) {
        const auto [number, item] = FreeLineTarget(line.flags);
        VariantList arguments;
        if (item == 0 || !line.text.empty()) arguments.AddText(line.text);
        try {
            Command(bodies::NonFiscalLine(number, item, arguments, line.flags));
        } catch (const LibraryError& e) {
            if (e.Code() == kErrPrinter && start.skipLineResultChecking) {
                if (!skipped) skipped = e;
                continue;
            }
            // The printout is not left open behind the failure.
            try {
                Command(bodies::NonFiscalEnd(kAnyPrintout, {}, {}));
            } catch (const LibraryError&) {
            }
            throw;
        }
    }
    EndNonFiscal(kFreePrintout, close);
    if (skipped) throw *skipped;
}

bool TAXOFiscalPrinter::NonFiscalPrintout200(const VariantList& lines, bool skipLineResultChecking,
                                             bool cancelPrevious, const std::string& cashier,
                                             const std::string& checkout,
                                             const std::string& systemNumber,
                                             const VariantList& footerLines) {
    return Call([&] {
        NonFiscalOpenParameters open;
        open.skipLineResultChecking = skipLineResultChecking;
        open.cancelPrevious = cancelPrevious;
        NonFiscalCloseParameters close;
        close.cashierName = cashier;
        close.checkoutName = checkout;
        close.systemNumber = systemNumber;
        close.footerLines = footerLines;
        PrintFreeForm(open, lines, close);
    });
}

bool TAXOFiscalPrinter::NonFiscalPrintout(const NonFiscalOpenParameters& open,
                                          const VariantList& lines,
                                          const NonFiscalCloseParameters& close) {
    return Call([&] { PrintFreeForm(open, lines, close); });
}

bool TAXOFiscalPrinter::NonFiscalPrintoutOpen(int number, int header,
                                              const NonFiscalOpenParameters& open) {
    return Call([&] {
        CheckNumber(number);
        if (open.cancelPrevious) CancelOpenPrintout();
        Command(bodies::NonFiscalStart(number, header, open.Options()));
    });
}

bool TAXOFiscalPrinter::NonFiscalPrintoutClose(int number, const NonFiscalCloseParameters& close) {
    return Call([&] {
        CheckNumber(number);
        EndNonFiscal(number, close);
    });
}

bool TAXOFiscalPrinter::ReadPrintedPaperLength(int& millimetres) {
    return Call([&] {
        const long long value = ParseNumberAfter(Query(bodies::PaperLengthQuery(), kFramed), "@p");
        if (value < 0 || value > 1'000'000'000)
            throw LibraryError(kErrBadReply,
                               "The printer's reply could not be understood: "
                               "paper length " +
                                   std::to_string(value));
        millimetres = static_cast<int>(value);
    });
}

bool TAXOFiscalPrinter::CardReceipt(const CardTransaction& transaction, int copies,
                                    bool promptOnCopy) {
    // The library has no window to ask in: every copy is printed.
    (void)promptOnCopy;
    return Call([&] {
        if (copies < 1 || copies > kMaxCopies)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: " + std::to_string(copies) + " copies");
        for (int i = 1; i <= copies; ++i) Command(bodies::CardSlip(transaction, i > 1, i));
    });
}

bool TAXOFiscalPrinter::SQOpenNFPrintout(const std::string& title, unsigned flags) {
    return Call([&] {
        Command(bodies::NonFiscalStart(kFreePrintout, 0, 0));
        VariantList text;
        text.AddText(title);
        Command(bodies::NonFiscalLine(kFreePrintout, 0, text, flags));
    });
}

bool TAXOFiscalPrinter::SQPrintNFPrintoutLine(const std::string& text, unsigned flags) {
    return Call([&] {
        VariantList line;
        line.AddText(text);
        Command(bodies::NonFiscalLine(kFreePrintout, 0, line, flags));
    });
}

bool TAXOFiscalPrinter::SQCloseNFPrintout() {
    return Call([&] { Command(bodies::NonFiscalEnd(kFreePrintout, {}, {})); });
}

}  // namespace fplib
