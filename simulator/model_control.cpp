// The customer display ("$d" numbers of the display, "!d"), the printer's menu "$m", paper
// feed "#l" and the test printout of the non-fiscal printouts "^d".
#include "simulator/model_control.h"

#include "core/text_utils.h"
#include "simulator/base64.h"
#include "simulator/field_reader.h"
#include "simulator/printout.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

using Shows = CustomerDisplay::Mode;

constexpr char kFormFeed = '\f';
constexpr long kMaxFeedLines = 255;

// Line commands of "$d" are numbered from 101: 101 is the first display line and 100 +
// kDisplayLines the last.
bool IsLineNumber(long n) {
    return n >= 101 && n <= 100 + static_cast<long>(kDisplayLines);
}

// The text after the form feed that clears the display first.
std::string AfterFormFeed(const Command& cmd) {
    // With no fields the text is empty. Otherwise the fields must start with a form feed, which is
    // dropped from what is returned.
    if (cmd.fields.empty()) return {};
    if (cmd.fields.front() != kFormFeed) throw Refusal{err::BadParameter};
    return cmd.fields.substr(1);
}

// The picture's bytes and the CR that ends them.
std::string PictureText(const Command& cmd) {
    // The hex or Base64 picture must end with a CR, which is cut off before decoding.
    if (cmd.fields.empty() || cmd.fields.back() != '\r') throw Refusal{err::BadParameter};
    return cmd.fields.substr(0, cmd.fields.size() - 1);
}

void ShowPicture(PrinterState& state, const std::string& bytes) {
    // Either encoding must decode to exactly kDisplayPictureBytes bytes, or the picture is refused
    // and the display keeps what it showed.
    if (bytes.size() != kDisplayPictureBytes) throw Refusal{err::BadGraphic};
    CustomerDisplay& display = state.control.display;
    display.picture.assign(bytes.begin(), bytes.end());
    display.mode = Shows::Picture;
}

// "2;mask$d" and four lines, each ended by CR.
Outcome DisplayTextLines(PrinterState& state, const Command& cmd) {
    const long mask = ParamOr(cmd, 1, -1);
    // The mask holds one bit per line of the four lines, so it runs 0 to 15; it is kept as the
    // display's negative lines.
    if (mask < 0 || mask > 15) throw Refusal{err::BadParameter};
    const std::vector<std::string> lines = cmd.TextFields();
    std::size_t used = 0;
    for (const std::string& line : lines) used += line.size() + 1;
    // Each line plus its CR must account for every byte of the fields. For example, "ab\rc\r\r\r"
    // gives 3 + 2 + 1 + 1 = 7 bytes, matching its length.
    if (lines.size() != 4 || used != cmd.fields.size()) throw Refusal{err::BadParameter};
    CustomerDisplay& display = state.control.display;
    display.lines = {};
    for (std::size_t i = 0; i < lines.size(); ++i) display.lines[i] = lines[i];
    display.negative = static_cast<unsigned>(mask);
    display.mode = Shows::Text;
    return {};
}

// "0!d" lines each ended by CR on the customer display; "1!d" switches it off.
Outcome CustomerDisplayLines(PrinterState& state, const Command& cmd) {
    CustomerDisplay& display = state.control.display;
    const long what = ParamOr(cmd, 0, -1);
    // Switching off takes no fields; "1!d" with text falls through to the refusal below.
    if (what == 1 && cmd.fields.empty()) {
        display.mode = Shows::Off;
        return {};
    }
    if (what != 0) throw Refusal{err::BadParameter};
    const std::vector<std::string> lines = cmd.TextFields();
    std::size_t used = 0;
    for (const std::string& line : lines) used += line.size() + 1;
    // Up to kDisplayLines lines are taken, the rest of the display stays blank, and no line is
    // shown negative.
    if (lines.size() > kDisplayLines || used != cmd.fields.size()) throw Refusal{err::BadParameter};
    display.lines = {};
    for (std::size_t i = 0; i < lines.size(); ++i) display.lines[i] = lines[i];
    display.negative = 0;
    display.mode = Shows::Text;
    return {};
}

Outcome Menu(PrinterState& state, const Command& cmd) {
    // The menu takes no parameters or fields, and only an idle printer shows it; menuShown counts
    // how often it was shown.
    if (!cmd.paramText.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameter};
    Require(state, Need::Idle);
    ++state.control.menuShown;
    return {};
}

// "{lines}#l", "{lines};1#l" cuts the paper after the feed.
Outcome PaperFeed(PrinterState& state, const Command& cmd) {
    const long lines = ParamOr(cmd, 0, -1);
    // The line count is required, since a missing one reads as -1 and is refused; the cut flag
    // defaults to 0.
    const long cut = ParamOr(cmd, 1, 0);
    if (lines < 0 || lines > kMaxFeedLines || (cut != 0 && cut != 1) || cmd.params.size() > 2 ||
        !cmd.fields.empty())
        throw Refusal{err::BadParameter};
    state.paper.lines += lines;
    ++state.control.feeds;
    // Feeding three lines with a cut ("3;1#l") yields three newlines followed by the cut marker
    // line.
    std::string fed(static_cast<std::size_t>(lines), '\n');
    if (cut == 1) {
        ++state.control.cuts;
        fed += "-------- (obcięcie papieru) --------\n";
    }
    // "0#l" adds nothing to the paper. The printed record gets the text without its final newline,
    // while the finished paper keeps it.
    if (!fed.empty()) {
        state.printed.Add(std::string_view(fed).substr(0, fed.size() - 1), {});
        state.paper.finished.push_back(std::move(fed));
    }
    return {};
}

// "^d0/0/": the test printout of the non-fiscal printouts.
Outcome TestPrintout(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    const long first = reader.Integer(err::BadParameter);
    const long second = reader.Integer(err::BadParameter);
    // The fields must be exactly two zero integers, with no parameters. They are checked before
    // the idle state, so a malformed command is refused as a bad parameter in any state.
    if (first != 0 || second != 0 || !reader.Empty() || !cmd.paramText.empty())
        throw Refusal{err::BadParameter};
    Require(state, Need::Idle);
    BeginPrintout(state, "WYDRUK TESTOWY");
    Print(state, Centred("WYDRUKI NIEFISKALNE"));
    Print(state, Centred("TEST"));
    EndPrintout(state);
    return {};
}

}  // namespace

bool IsDisplayCommand(const Command& cmd) {
    if (cmd.code != "$d") return false;
    // With two parameters, only a first one spelled "2" counts. With one parameter, only the
    // listed numbers and the line numbers count, leaving other "$d" forms to other handlers.
    if (cmd.params.size() == 2) return cmd.params[0] == "2";
    if (cmd.params.size() != 1) return false;
    const long n = cmd.Param(0, -1);
    return n == 2 || n == 3 || n == 4 || n == 5 || n == 8 || n == 9 || n == 98 || n == 99 ||
           IsLineNumber(n);
}

Outcome DisplayCommand(PrinterState& state, const Command& cmd) {
    // Expects a command IsDisplayCommand accepted. Two parameters mean the "2;mask" text form, and
    // the default branch below then receives only line numbers.
    if (cmd.params.size() == 2) return DisplayTextLines(state, cmd);
    CustomerDisplay& display = state.control.display;
    const long n = cmd.Param(0, -1);
    auto plainMode = [&](Shows mode) {
        if (!cmd.fields.empty()) throw Refusal{err::BadParameter};
        display.mode = mode;
        return Outcome{};
    };
    switch (n) {
        case 2: {
            // Mode 2 shows the text on the first line alone and also keeps it as the operator
            // text.
            const std::string text = AfterFormFeed(cmd);
            display.lines = {};
            display.lines[0] = text;
            display.operatorText = text;
            display.negative = 0;
            display.mode = Shows::Text;
            return {};
        }
        case 3: return plainMode(Shows::Clock);
        case 4: return plainMode(Shows::Cash);
        case 8: return plainMode(Shows::PriceNameSubtotal);
        case 9: return plainMode(Shows::NameSubtotal);
        case 5: display.operatorText = AfterFormFeed(cmd); return {};
        case 99: {
            std::string bytes;
            try {
                bytes = fp::HexToBytes(PictureText(cmd));
            } catch (const std::exception&) {
                throw Refusal{err::BadGraphic};
            }
            ShowPicture(state, bytes);
            return {};
        }
        case 98: {
            const std::optional<std::string> bytes = DecodeBase64(PictureText(cmd));
            if (!bytes) throw Refusal{err::BadGraphic};
            ShowPicture(state, *bytes);
            return {};
        }
        default:
            // Line commands map n to index n - 101, so 103 sets the third line. The fields are
            // stored as sent, and the other lines keep their text.
            display.lines[static_cast<std::size_t>(n - 101)] = cmd.fields;
            display.mode = Shows::Text;
            return {};
    }
}

void RegisterControl(PrinterModel& model) {
    model.Register("!d", CustomerDisplayLines);
    model.Register("$m", Menu);
    model.Register("#l", PaperFeed);
    model.Register("^d", TestPrintout);
}

}  // namespace fpsim
