// Non-fiscal printouts "$w": a start, lines of arguments, an end; and the non-fiscal part of a
// receipt whose fiscal part is closed.

#include <algorithm>
#include <iterator>

#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// Passing this id to Finish in place of the open printout's id ends whatever non-fiscal printout
// is open.
constexpr long kIndependentFooter = 255;
// In a template printout other than 200, line number 254 prints a rule and ignores any arguments.
constexpr long kSeparatorLine = 254;
// Finish refuses an extra-line count outside 0..3 with BadExtraLines, not BadParameter.
constexpr int kMaxFooterLines = 3;
// Id of the free-form printout, and one of the two ids ReceiptPartLine accepts for a line of a
// receipt's non-fiscal part.
constexpr long kReceiptPart = 200;
// Same value as kSeparatorLine, but used as a printout id. Line accepts it only while printout 200
// is open.
constexpr long kBarCode = 254;
constexpr std::size_t kReceiptPartParams = 7;
constexpr std::size_t kMaxReceiptPartText = 255;
// Size bits fit in six bits, so 0..63.
constexpr long kMaxSize = 63;
constexpr long kMaxHeader = 99;
// All four start option bits set: 1 + 2 + 4 + 8 = 15.
constexpr long kMaxStartOptions = 15;
constexpr long kCopyOnly = 2;
constexpr long kMaxGraphic = 99;
constexpr std::size_t kMaxQrText = 1024;
constexpr std::size_t kMaxBarCode = 40;

// The printout templates the printer holds, by number; the free-form printout 200 among them.
constexpr int kTemplates[] = {2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                              16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,
                              30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,
                              44,  45,  46,  47,  100, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                              111, 112, 120, 121, 122, 123, 170, 180, 190, 195, 200};
constexpr std::size_t kMaxTemplateArguments = 7;

// Linear search over the template table. Id 1 and any id missing from the table are refused by
// Start.
bool KnownTemplate(long id) {
    return std::find(std::begin(kTemplates), std::end(kTemplates), id) != std::end(kTemplates);
}

// Line numbers of printout 200, and the kinds ReceiptPartLine accepts. Underline shares the value
// 254 with kSeparatorLine and kBarCode.
enum LineKind {
    Text = 0,
    QrCode = 249,
    Separator2 = 250,
    Separator1 = 253,
    Underline = 254,
    Empty = 255
};

// "0;{id};{header}[;{options}]$w"; options: 1 margin, 2 copy only, 4 no header, 8 no stripes.
Outcome Start(PrinterState& state, const Command& cmd) {
    // Parameter 0 is the selector 0, 1 the template id, 2 the header, 3 the optional options. A
    // missing id or header becomes -1 and is refused. Example: "0;5;0$w" has three parameters and
    // a known id, so it starts printout 5.
    Require(state, Need::Begin);
    long id = ParamOr(cmd, 1, -1);
    if (cmd.params.size() < 3 || cmd.params.size() > 4 || !KnownTemplate(id)) {
        throw Refusal{err::BadParameter};
    }
    const long header = ParamOr(cmd, 2, -1);
    const long options = ParamOr(cmd, 3, 0);
    if (header < 0 || header > kMaxHeader || options < 0 || options > kMaxStartOptions) {
        throw Refusal{err::BadParameter};
    }
    // The id kept here is what Line and Finish compare their id against.
    state.mode = Mode::NonFiscal;
    state.nonFiscalId = static_cast<int>(id);
    BeginPrintout(state, "WYDRUK NIEFISKALNY");
    // Only bit 2 changes the output here. For example, options 3 (margin + copy only) prints the
    // electronic-copy note.
    if (options & kCopyOnly) Print(state, "(tylko kopia elektroniczna)");
    return {};
}

// The attributes of a line: big, inverse, font (0..2), centred, size bits (0..63).
void CheckAttributes(const Command& cmd) {
    // Parameter i maps to kMax[i - 2], so at most 2 + 5 = 7 parameters are allowed. Example:
    // "5;3;1;0;2$w" passes, because big 1 ≤ 1, inverse 0 ≤ 1 and font 2 ≤ 2.
    static constexpr long kMax[] = {1, 1, 2, 1, kMaxSize};
    if (cmd.params.size() > 2 + std::size(kMax)) throw Refusal{err::BadParameterCount};
    for (std::size_t i = 2; i < cmd.params.size(); ++i) {
        const long value = ParamOr(cmd, i, -1);
        if (value < 0 || value > kMax[i - 2]) throw Refusal{err::BadParameter};
    }
}

// How a line with attributes prints: header font, inverse, font (1 thin, 2 small), centred,
// size bits.
LineStyle AttributeStyle(const Command& cmd) {
    // Reads the same positions 2..6 that CheckAttributes limits. ReceiptPartLine reuses it for its
    // own positions 2..6.
    LineStyle style;
    style.headerFont = ParamOr(cmd, 2, 0) == 1;
    style.inverse = ParamOr(cmd, 3, 0) == 1;
    style.thin = ParamOr(cmd, 4, 0) == 1;
    // Font 0 sets neither thin nor small; 1 sets thin; 2 sets small.
    style.small = ParamOr(cmd, 4, 0) == 2;
    if (ParamOr(cmd, 5, 0) == 1) style.align = LineStyle::Align::Centre;
    return WithSizeBits(style, ParamOr(cmd, 6, 0));
}

// The printed text is a placeholder. The style carries the kind and the full code so the printout
// can render it as a code.
LineStyle CodeStyle(LineStyle::Kind kind, std::string code) {
    LineStyle style = Centre();
    style.kind = kind;
    style.code = std::move(code);
    return style;
}

// A line of the free-form printout 200 by its line number.
void FreeFormLine(PrinterState& state, const Command& cmd, long line) {
    const std::vector<std::string> arguments = cmd.TextFields();
    // Only the first argument is used by the QR case. The default case joins all arguments itself.
    const std::string text = arguments.empty() ? std::string() : Shown(state, arguments.front());
    switch (line) {
        case Empty: Print(state, ""); return;
        case Underline: Print(state, Rule()); return;
        case Separator1:
        case Separator2:
            if (line == Separator2 && !arguments.empty()) {
                const auto number = fp::ParseWholeNumberIn<long>(arguments.front(), 0, kMaxGraphic);
                if (!number) throw Refusal{err::BadParameter};
                Print(state, Centred("[grafika " + std::to_string(*number) + "]"));
                return;
            }
            Print(state, Rule());
            return;
        case QrCode:
            // The 1024 limit is checked on the raw argument, not on the shown text. The
            // placeholder shows at most 24 characters, but the style keeps the whole text.
            if (text.empty() || arguments.front().size() > kMaxQrText) {
                throw Refusal{err::BadParameter};
            }
            PrintStyled(state, Centred("[kod QR: " + text.substr(0, 24) + "...]"),
                        CodeStyle(LineStyle::Kind::QrCode, text));
            return;
        // Every other line number (0..248, 251, 252) joins all arguments with single spaces and
        // applies the attributes.
        default: {
            std::string joined;
            for (const std::string& argument : arguments) {
                if (!joined.empty()) joined += ' ';
                joined += Shown(state, argument);
            }
            PrintStyled(state, ParamOr(cmd, 5, 0) == 1 ? Centred(joined) : joined,
                        AttributeStyle(cmd));
        }
    }
}

// "{id};{line}[;attributes]$w" then its arguments, each with CR. In the free-form printout a
// bar code comes as printout 254, line 0.
Outcome Line(PrinterState& state, const Command& cmd) {
    // Parameters are 0 the printout id, 1 the line number, then up to five attributes.
    Require(state, Need::NonFiscalLine);
    const long id = ParamOr(cmd, 0, -1);
    // Id 254 while another printout is open is not a bar code, and the check below refuses it.
    const bool barCode = id == kBarCode && state.nonFiscalId == kReceiptPart;
    if ((id != state.nonFiscalId && !barCode) || cmd.params.size() < 2) {
        throw Refusal{err::BadParameter};
    }
    // Attributes are validated before RequireRoom, so a malformed line is refused regardless of
    // room.
    CheckAttributes(cmd);
    RequireRoom(state);
    const long line = ParamOr(cmd, 1, -1);
    // Line numbers run 0..255 (Empty).
    if (line < 0 || line > Empty) throw Refusal{err::BadParameter};
    if (barCode) {
        const std::vector<std::string> arguments = cmd.TextFields();
        if (line != 0 || arguments.size() != 1 || arguments.front().empty() ||
            arguments.front().size() > kMaxBarCode) {
            throw Refusal{err::BadParameter};
        }
        const std::string code = Shown(state, arguments.front());
        PrintStyled(state, Centred("[kod kreskowy: " + code + "]"),
                    CodeStyle(LineStyle::Kind::BarCode, code));
        return {};
    }
    if (id == kReceiptPart) {
        FreeFormLine(state, cmd, line);
        return {};
    }
    if (line == kSeparatorLine) {
        Print(state, Rule());
        return {};
    }
    // A template line has at most seven places for arguments.
    const std::vector<std::string> arguments = cmd.TextFields();
    // More than seven arguments is a count error, not a parameter error.
    if (arguments.size() > kMaxTemplateArguments) throw Refusal{err::BadParameterCount};
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        text += Shown(state, argument);
    }
    PrintStyled(state, text, AttributeStyle(cmd));
    return {};
}

// "1;{id}[;{numbered};{n}]$w" [system number CR] [n lines CR]; the id 255 ends whatever
// printout is open.
Outcome Finish(PrinterState& state, const Command& cmd) {
    // Parameters are 0 the selector 1, 1 the id, 2 the numbered flag (1 = yes), 3 the count of
    // extra lines.
    Require(state, Need::NonFiscalLine);
    long id = ParamOr(cmd, 1, -1);
    if (id != state.nonFiscalId && id != kIndependentFooter) throw Refusal{err::BadParameter};
    bool numbered = ParamOr(cmd, 2, 0) == 1;
    long count = ParamOr(cmd, 3, 0);
    if (count < 0 || count > kMaxFooterLines) throw Refusal{err::BadExtraLines};
    FieldReader reader(cmd.fields);
    // Fields are read in order: the system number first when numbered, then `count` lines.
    // Everything is read before anything prints.
    std::string number = numbered ? reader.Text() : std::string();
    std::vector<std::string> lines;
    for (long i = 0; i < count; ++i) lines.push_back(reader.Text());

    // Order on paper: the extra lines, a rule, the system number, then the centred NIEFISKALNY.
    for (const std::string& line : lines) Print(state, Shown(state, line));
    Print(state, Rule());
    if (numbered) Print(state, "Nr systemowy: " + Shown(state, number));
    Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
    state.mode = Mode::Idle;
    // Id 0 is not a template, so no later Line or Finish can match it except through id 255.
    state.nonFiscalId = 0;
    return {};
}

// "{200|254};{kind};{header};{thin};{thin2};{centred};{size}$w" text CR: one line of the
// non-fiscal part of a receipt; 254 prints the text as a bar code, kind 249 as a QR code.
Outcome ReceiptPartLine(PrinterState& state, const Command& cmd) {
    Require(state, Need::NonFiscalLine);
    // Exactly seven parameters: id, kind, then header, thin, thin2, centred flags and size.
    if (cmd.params.size() != kReceiptPartParams) throw Refusal{err::BadParameterCount};
    const long id = ParamOr(cmd, 0, -1);
    const long kind = ParamOr(cmd, 1, -1);
    if (id != kReceiptPart && id != kBarCode) throw Refusal{err::BadParameter};
    if (kind != Text && kind != QrCode && kind != Separator2 && kind != Separator1 &&
        kind != Underline && kind != Empty) {
        throw Refusal{err::BadParameter};
    }
    // Positions 2..5 are flags; only 0 or 1 is accepted.
    for (std::size_t i = 2; i < 6; ++i) {
        const long flag = ParamOr(cmd, i, 0);
        if (flag != 0 && flag != 1) throw Refusal{err::BadParameter};
    }
    const long size = ParamOr(cmd, 6, 0);
    if (size < 0 || size > kMaxSize) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string text = reader.Text();
    if (text.size() > kMaxReceiptPartText) throw Refusal{err::BadParameter};
    // Control characters below 0x20, such as CR, LF or tab, are refused.
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{err::BadParameter};
    }
    // Room is checked only after every field has passed validation.
    RequireRoom(state);

    const std::string shown = Shown(state, text);
    // Id 254 prints a bar code whatever the kind. Unlike Line's bar code, the text may be up to
    // 255 characters.
    if (id == kBarCode) {
        PrintStyled(state, Centred("[kod kreskowy: " + shown + "]"),
                    CodeStyle(LineStyle::Kind::BarCode, shown));
    } else if (kind == QrCode) {
        PrintStyled(state, Centred("[kod QR: " + shown + "]"),
                    CodeStyle(LineStyle::Kind::QrCode, shown));
    } else if (kind == Empty) {
        Print(state, "");
    } else if (kind != Text) {
        Print(state, Rule());
    } else {
        PrintStyled(state, ParamOr(cmd, 5, 0) == 1 ? Centred(shown) : shown, AttributeStyle(cmd));
    }
    return {};
}

Outcome NonFiscal(PrinterState& state, const Command& cmd) {
    // While a receipt is closing, any first parameter other than 0 goes to ReceiptPartLine,
    // including 1, so Finish is not reached in that mode.
    if (state.mode == Mode::ReceiptClosing && ParamOr(cmd, 0, -1) != 0) {
        return ReceiptPartLine(state, cmd);
    }
    // Template ids start at 2, so selectors 0 and 1 never clash with a printout id.
    switch (ParamOr(cmd, 0, -1)) {
        case 0: return Start(state, cmd);
        case 1: return Finish(state, cmd);
        default: return Line(state, cmd);
    }
}

}  // namespace

void RegisterNonFiscal(PrinterModel& model) {
    model.Register("$w", NonFiscal);
}

}  // namespace fpsim
