/*
 * Drives the AXO printer's displays, its single cash drawer and its menu, each operation wrapped
 * in Call. DisplayTextEx picks a command by display number: the operator display, or the customer
 * and external displays with line numbers 1 to 8, written either directly or scrolled. The drawer
 * methods accept only drawer 0. They open the drawer, read its state from an info block, and read
 * or reset its open counter.
 */
#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// These are the display numbers DisplayTextEx accepts, plus the number of customer display lines.
constexpr int kOperatorDisplay = 1;
constexpr int kCustomerDisplay = 2;
constexpr int kExternalDisplay = 4;
constexpr int kCustomerLines = 8;

void CheckDrawerNumber(int drawer) {
    if (drawer != 0)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: the printer has one drawer, number 0");
}

}  // namespace

bool TAXOFiscalPrinter::DisplayTextEx(int display, const std::string& text, int line, bool scroll) {
    return Call([&] {
        // Text is passed through FieldText and converted with AnsiToMazovia before it reaches any
        // display.
        const std::string shown = AnsiToMazovia(FieldText(text));
        if (display == kOperatorDisplay) {
            Command(std::string("5") + kDeposit + "\x0C" + shown);
        } else if (display == kCustomerDisplay || display == kExternalDisplay) {
            // The line is checked even when scrolling, although a scrolled line does not use it.
            if (line < 1 || line > kCustomerLines)
                throw LibraryError(kErrInvalidArgument,
                                   "Invalid argument: no display line " + std::to_string(line));
            // The external display hangs on the customer display's port; a scrolled line
            // goes through the display's memo mode.
            if (scroll) {
                Command(std::string("0") + kDisplayLine + shown + "\r");
            } else {
                Command(std::to_string(100 + line) + kDeposit + shown);
            }
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no display " + std::to_string(display));
        }
    });
}

bool TAXOFiscalPrinter::OpenDrawer(int drawer) {
    return Call([&] {
        CheckDrawerNumber(drawer);
        Command(std::string("1") + kDeposit + " ");
    });
}

bool TAXOFiscalPrinter::CheckDrawer(int drawer, int& status) {
    return Call([&] {
        CheckDrawerNumber(drawer);
        const InfoBlockKind* kind = FindInfoBlockKind(info_type::DrawerInfo);
        const InfoBlock block = ParseInfoBlock(Query(kind->request, kFramedChecked), *kind);
        const std::string state = block.Value("DrawerState");
        // "0" maps to 0 and "1" maps to 1; any other value, an empty one included, maps to 2.
        status = state == "0" ? 0 : state == "1" ? 1 : 2;
    });
}

bool TAXOFiscalPrinter::ReadDrawerOpenCounter(int drawer, int& counter) {
    return Call([&] {
        CheckDrawerNumber(drawer);
        const long long value =
            ParseNumberAfter(Query(kDrawerCounter, kFramed), kDrawerCounterReply);
        // The counter is limited to 0–1,000,000,000 so that it fits in an int before the cast.
        if (value < 0 || value > 1'000'000'000)
            throw LibraryError(kErrBadReply,
                               "The printer's reply could not be understood: "
                               "drawer counter " +
                                   std::to_string(value));
        counter = static_cast<int>(value);
    });
}

bool TAXOFiscalPrinter::ResetDrawerOpenCounter(int drawer) {
    return Call([&] {
        CheckDrawerNumber(drawer);
        Command(kDrawerCounterReset);
    });
}

bool TAXOFiscalPrinter::OpenMenu() {
    return Call([&] { Command(kMenu); });
}

}  // namespace fplib
