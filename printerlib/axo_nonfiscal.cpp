/*
 * Drives non-fiscal printouts, paper feed, card slips and the paper-length counter on
 * TAXOFiscalPrinter. Numbered printouts go open, then lines, then close through separate calls. A
 * free-form printout is done in one call by PrintFreeForm, which builds every command body first,
 * may end a printout left open, then starts the printout, sends the lines and ends it. The SQ
 * methods print a free printout step by step instead. A failure after a printout has started is
 * passed to CancelAfter, and a failure whose outcome is unknown carries a note saying how far the
 * printer got.
 */
#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/nonfiscal_bodies.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// The printout number used when ending whatever printout is open.
constexpr int kAnyPrintout = 255;
// The most card-slip copies CardReceipt accepts.
constexpr int kMaxCopies = 9;

std::vector<std::string> Texts(const VariantList& list) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.Count(); ++i) texts.push_back(VariantText(list.Item(i)));
    return texts;
}

void CheckNumber(int number) {
    // Numbers 2 up to the free printout's number, inclusive, are accepted.
    if (number < 2 || number > kFreePrintout)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: no printout number " + std::to_string(number));
}

VariantList OneText(const std::string& text) {
    VariantList list;
    list.AddText(text);
    return list;
}

// The checkout's and the cashier's lines, then the end.
std::vector<std::string> EndBodies(int number, const NonFiscalCloseParameters& close) {
    std::vector<std::string> out;
    // An empty checkout or cashier name adds no line, so the end body is always last and sometimes
    // the only one. For example, checkout "1" with no cashier gives the line "Kasa: 1" and then
    // the end.
    if (!close.checkoutName.empty())
        out.push_back(bodies::NonFiscalLine(number, 0, OneText("Kasa: " + close.checkoutName), 0));
    if (!close.cashierName.empty())
        out.push_back(bodies::NonFiscalLine(number, 0, OneText("Kasjer: " + close.cashierName), 0));
    out.push_back(bodies::NonFiscalEnd(number, close.systemNumber, Texts(close.footerLines)));
    return out;
}

}  // namespace

bool TAXOFiscalPrinter::Feed(int lines) {
    return FeedEx(lines, false);
}

bool TAXOFiscalPrinter::FeedEx(int lines, bool cut) {
    return Call([&] {
        // The line count must fit 0 to 255.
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
        // The left-margin choice becomes the option value 1, or 0 without it.
        Command(bodies::NonFiscalStart(number, header, useLeftMargin ? 1 : 0));
    });
}

bool TAXOFiscalPrinter::NonFiscalPrintoutItem(int number, int item, const VariantList& arguments) {
    return NonFiscalPrintoutItemEx(number, item, arguments, 0);
}

bool TAXOFiscalPrinter::NonFiscalPrintoutItemEx(int number, int item, const VariantList& arguments,
                                                unsigned flags) {
    // The printout number is not checked here, unlike at open and close.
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
        // Only a refusal is taken as "nothing open"; a timeout or any other failure passes on.
        if (e.Code() != kErrPrinter) throw;
    }
}

void TAXOFiscalPrinter::StartPrintout(const std::string& body) {
    try {
        Command(body);
    } catch (const LibraryError& e) {
        // Without its answer the start may have happened: it is not cancelled blindly, since
        // a cancel would end whatever else is open.
        if (e.Code() == kErrTimeout || e.Code() == kErrBadReply || e.Code() == kErrCommunication)
            throw WithNote(e, "the printout may have been started and left open on the printer");
        // A refusal and any other failure pass on unchanged.
        throw;
    }
}

void TAXOFiscalPrinter::PrintFreeForm(const NonFiscalOpenParameters& open, const VariantList& list,
                                      const NonFiscalCloseParameters& close) {
    const std::vector<bodies::FreeLine> lines = bodies::FreeLines(list);
    NonFiscalOpenParameters start = open;
    // The left-margin flag of the first line decides the margin for the whole printout.
    if (!lines.empty() && (lines.front().flags & line_flag::LeftMargin)) start.leftMargin = true;
    // Every command is made before the first goes out: a text the printer cannot take stops
    // the call before the printout starts.
    const std::string begin = bodies::NonFiscalStart(kFreePrintout, 0, start.Options());
    std::vector<std::string> lineBodies;
    for (const bodies::FreeLine& line : lines) {
        const auto [number, item] = FreeLineTarget(line.flags);
        VariantList arguments;
        // A line with an empty text is sent without an argument unless it targets item 0.
        if (item == 0 || !line.text.empty()) arguments.AddText(line.text);
        lineBodies.push_back(bodies::NonFiscalLine(number, item, arguments, line.flags));
    }
    const std::vector<std::string> endBodies = EndBodies(kFreePrintout, close);

    // The cancel comes after every body is built, so a text that cannot be built never ends a
    // printout that is already open.
    if (open.cancelPrevious) CancelOpenPrintout();
    StartPrintout(begin);
    std::optional<LibraryError> skipped;
    int skippedCount = 0;
    for (const std::string& body : lineBodies) {
        try {
            Command(body);
        } catch (const LibraryError& e) {
            // A refused line is counted and passed over only when skipLineResultChecking is set.
            // Any other failure, or a refusal without that flag, goes to CancelAfter.
            if (e.Code() != kErrPrinter || !start.skipLineResultChecking)
                CancelAfter(e, "printout");
            if (!skipped) skipped = e;
            ++skippedCount;
        }
    }
    for (std::size_t i = 0; i < endBodies.size(); ++i) {
        try {
            Command(endBodies[i]);
        } catch (const LibraryError& e) {
            // The last argument marks a failure on the final end body.
            CancelAfter(e, "printout", i + 1 == endBodies.size());
        }
    }
    // The skipped lines are reported only after the printout has been ended, with the first
    // refusal and the count; two refused lines give "(2)".
    if (skipped) {
        throw WithNote(*skipped,
                       "the printout was printed without the lines the printer refused (" +
                           std::to_string(skippedCount) + ")");
    }
}

bool TAXOFiscalPrinter::NonFiscalPrintout200(const VariantList& lines, bool skipLineResultChecking,
                                             bool cancelPrevious, const std::string& cashier,
                                             const std::string& checkout,
                                             const std::string& systemNumber,
                                             const VariantList& footerLines) {
    return Call([&] {
        // Any open or close setting not given here keeps its default value.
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
        for (const std::string& body : EndBodies(number, close)) Command(body);
    });
}

bool TAXOFiscalPrinter::ReadPrintedPaperLength(int& millimetres) {
    return Call([&] {
        const long long value =
            ParseNumberAfter(Query(bodies::PaperLengthQuery(), kFramed), kPaperLength);
        // The range check keeps the cast to int from overflowing.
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
        // Between 1 and kMaxCopies copies are accepted.
        if (copies < 1 || copies > kMaxCopies)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: " + std::to_string(copies) + " copies");
        std::vector<std::string> slips;
        // Every slip after the first is marked as a copy, and each slip gets its number, starting
        // at 1.
        for (int i = 1; i <= copies; ++i) slips.push_back(bodies::CardSlip(transaction, i > 1, i));
        for (std::size_t i = 0; i < slips.size(); ++i) {
            try {
                Command(slips[i]);
            } catch (const LibraryError& e) {
                if (i == 0) throw;
                // For example, a failure on the third of 3 copies reports that 2 had been printed.
                throw WithNote(e, std::to_string(i) + " of the " + std::to_string(copies) +
                                      " copies had been printed");
            }
        }
    });
}

bool TAXOFiscalPrinter::SQOpenNFPrintout(const std::string& title, unsigned flags) {
    return Call([&] {
        // The title line is built before the start, so a title that cannot be built stops the call
        // before any printout is opened.
        const std::string titleLine =
            bodies::NonFiscalLine(kFreePrintout, 0, OneText(title), flags);
        // The free printout starts with no header and option value 0.
        StartPrintout(bodies::NonFiscalStart(kFreePrintout, 0, 0));
        try {
            Command(titleLine);
        } catch (const LibraryError& e) {
            CancelAfter(e, "printout");
        }
    });
}

bool TAXOFiscalPrinter::SQPrintNFPrintoutLine(const std::string& text, unsigned flags) {
    // Each line goes to the free printout's number, and nothing checks that one is open.
    return Call([&] { Command(bodies::NonFiscalLine(kFreePrintout, 0, OneText(text), flags)); });
}

bool TAXOFiscalPrinter::SQCloseNFPrintout() {
    // Ends the free printout with no system number and no footer lines.
    return Call([&] { Command(bodies::NonFiscalEnd(kFreePrintout, {}, {})); });
}

}  // namespace fplib
