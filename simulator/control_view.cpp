/*
 * Answers the control verbs that look at or change the printer's visible parts: the printed roll,
 * the customer display, the cover and the paper. ViewAnswer dispatches on the first word and
 * returns nothing for verbs it does not handle, so the caller can pass them to other handlers.
 * DisplayAnswer packs the display state into one line, turning stored text into percent-encoded
 * UTF-8 through the printer's charset and the picture into hex.
 */
#include "simulator/control_view.h"

#include <limits>

#include "core/text_utils.h"
#include "core/whole_number.h"
#include "simulator/printed_roll.h"
#include "simulator/printer_text.h"
#include "simulator/printout.h"

namespace fpsim {

namespace {

// Every enumerator has its own case, so the empty string after the switch is reached only by a
// value outside the enumeration.
const char* DisplayModeName(CustomerDisplay::Mode mode) {
    using Mode = CustomerDisplay::Mode;
    switch (mode) {
        case Mode::Cash: return "cash";
        case Mode::Clock: return "clock";
        case Mode::PriceNameSubtotal: return "price-name-subtotal";
        case Mode::NameSubtotal: return "name-subtotal";
        case Mode::Text: return "text";
        case Mode::Picture: return "picture";
        case Mode::Off: return "off";
    }
    return "";
}

// The first line is found by address, not by index, so a comma goes before every line but the
// first: eight empty lines come out as seven commas.
std::string DisplayAnswer(const PrinterState& state) {
    const CustomerDisplay& display = state.control.display;
    auto shown = [&](const std::string& text) {
        return PercentEncoded(PrinterTextToUtf8(text, state.charset));
    };
    std::string lines;
    for (const std::string& line : display.lines) {
        if (&line != &display.lines.front()) lines += ',';
        lines += shown(line);
    }
    const std::string picture = fp::BytesToHex(std::string_view(
        reinterpret_cast<const char*>(display.picture.data()), display.picture.size()));
    // An empty picture is sent as "-" rather than as nothing, so every field after its "=" has
    // some text.
    return std::string("display: mode=") + DisplayModeName(display.mode) +
           " negative=" + std::to_string(display.negative) +
           " operator=" + shown(display.operatorText) + " lines=" + lines +
           " picture=" + (picture.empty() ? "-" : picture);
}

}  // namespace

// words.at(0) throws on an empty vector, so callers must pass at least one word.
std::optional<std::string> ViewAnswer(const std::vector<std::string>& words, PrinterState& state) {
    const std::string& verb = words.at(0);
    if (verb == "roll") {
        // A number past the end is a reader of an earlier run: the answer's end tells it so.
        const std::optional<long> from =
            words.size() == 2
                ? fp::ParseWholeNumberIn<long>(words[1], 0, std::numeric_limits<long>::max())
                : std::nullopt;
        // FROM is required and must be the only argument, a whole number from 0 to the long
        // maximum; any other word count or an unparsable number gives the usage error.
        if (!from) return "error: usage: roll FROM";
        return RollAnswer(state.printed, *from);
    }
    if (verb == "display") {
        if (words.size() != 1) return "error: usage: display";
        return DisplayAnswer(state);
    }
    if (verb == "cover") {
        // With the cover up the paper sensor sees no paper: nothing prints.
        if (words.size() == 2 && (words[1] == "open" || words[1] == "close")) {
            // A bare "cover" only reports the state, "open" or "close" sets the flag first, and
            // any other second word, or more words, is a usage error.
            state.coverOpen = words[1] == "open";
        } else if (words.size() != 1) {
            return "error: usage: cover [open|close]";
        }
        return state.coverOpen ? "cover: open" : "cover: closed";
    }
    // The reply reads paperOut after the change, so it reports whatever EndOfPaper or LoadPaper
    // left in the state.
    if (verb == "paper") {
        if (words.size() == 2 && words[1] == "end") {
            EndOfPaper(state);
        } else if (words.size() == 2 && words[1] == "load") {
            LoadPaper(state);
        } else if (words.size() != 1) {
            return "error: usage: paper [end|load]";
        }
        return state.paperOut ? "paper: out" : "paper: in";
    }
    // nullopt, not an error, tells the caller that this verb is not one of these.
    return std::nullopt;
}

}  // namespace fpsim
