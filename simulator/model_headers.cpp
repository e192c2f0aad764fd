// The printout header: "#a" programs it line by line with each field's kind, "^h" reads it
// back in the same form; "$f" programs it as formatted text, "^u" reads that text back.

#include <algorithm>

#include "core/charset.h"
#include "core/cp1250.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printer_text.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kMaxLines = 8;
constexpr long kMaxFields = 7;
constexpr long kMaxAttributes = 63;
constexpr std::size_t kMaxLineChars = 64;

fp::PrinterCharset ReceivedSet(const PrinterState& state) {
    return static_cast<fp::PrinterCharset>(state.charset);
}

// Most printers answer in Mazovia; these two speak Windows-1250 throughout.
fp::PrinterCharset ReplySet(const PrinterState& state) {
    const bool windows = state.deviceName.find("DARVEN") != std::string::npos ||
                         state.deviceName.find("SOLVAN") != std::string::npos;
    return windows ? fp::PrinterCharset::Windows : fp::PrinterCharset::Mazovia;
}

std::string LineText(const HeaderLine& line) {
    std::string text;
    for (const HeaderField& field : line.fields) {
        if (!text.empty()) text += ' ';
        text += field.text;
    }
    return text;
}

bool HasKind(const std::vector<HeaderLine>& lines, int kind) {
    for (const HeaderLine& line : lines) {
        for (const HeaderField& field : line.fields) {
            if (field.kind == kind && field.text.find_first_not_of(' ') != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// "L;F1;..;FL#a" then per line: alignment "/" attributes "/" each kind "/", each text CR.
Outcome ProgramHeader(PrinterState& state, const Command& cmd) {
    if (auto option = NonFiscalPrintoutOption(state, cmd)) return *option;
    Require(state, Need::Idle);
    const long count = ParamOr(cmd, 0, -1);
    if (count < 1 || count > kMaxLines || cmd.params.size() != std::size_t(count) + 1) {
        throw Refusal{err::BadParameterCount};
    }
    std::vector<HeaderLine> lines(static_cast<std::size_t>(count));
    std::vector<long> fieldCounts;
    for (long i = 1; i <= count; ++i) {
        const long fields = ParamOr(cmd, std::size_t(i), -1);
        if (fields < 0 || fields > kMaxFields) throw Refusal{err::BadParameter};
        fieldCounts.push_back(fields);
    }
    FieldReader reader(cmd.fields);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        HeaderLine& line = lines[i];
        line.alignment = static_cast<int>(reader.Integer(err::BadParameter));
        line.attributes = static_cast<int>(reader.Integer(err::BadParameter));
        if (line.alignment < 0 || line.alignment > 2 || line.attributes < 0 ||
            line.attributes > kMaxAttributes) {
            throw Refusal{err::BadParameter};
        }
        line.fields.resize(static_cast<std::size_t>(fieldCounts[i]));
        for (HeaderField& field : line.fields) {
            field.kind = static_cast<int>(reader.Integer(err::BadParameter));
            if (field.kind < 1 || field.kind > 8) throw Refusal{err::BadParameter};
        }
        for (HeaderField& field : line.fields) {
            field.text = fp::FromPrinterCharset(reader.Text(), ReceivedSet(state));
        }
        if (LineText(line).size() > kMaxLineChars) throw Refusal{err::BadHeader};
    }
    if (!HasKind(lines, 1) || !HasKind(lines, 2) || !HasKind(lines, 3)) {
        throw Refusal{err::BadHeader};
    }

    state.programmedHeader = std::move(lines);
    state.header.clear();
    // A line without fields is an empty line on paper, as programmed.
    for (const HeaderLine& line : state.programmedHeader)
        state.header.push_back(PrinterTextToUtf8(LineText(line), 0));
    state.headerStyles.clear();
    for (const HeaderLine& line : state.programmedHeader)
        state.headerStyles.push_back(WithSizeBits(Centre(), line.attributes));
    // The printer shows what it will put on top of every document from now on.
    BeginPrintout(state, "NAGŁÓWEK WYDRUKU");
    EndPrintout(state);
    return {};
}

Outcome ReadHeader(PrinterState& state, const Command&) {
    const std::vector<HeaderLine>& lines = state.programmedHeader;
    std::string body = std::to_string(lines.size());
    for (const HeaderLine& line : lines) body += ';' + std::to_string(line.fields.size());
    body += "#a";
    for (const HeaderLine& line : lines) {
        body += std::to_string(line.alignment) + '/' + std::to_string(line.attributes) + '/';
        for (const HeaderField& field : line.fields) body += std::to_string(field.kind) + '/';
        for (const HeaderField& field : line.fields) {
            body += fp::ToPrinterCharset(field.text, ReplySet(state)) + '\r';
        }
    }
    return Answer(std::move(body), true);
}

constexpr long kLanguages = 10;
constexpr char kEnd = '\xFF';
constexpr char kEsc = '\x1B';

// One line of formatted header text: its style codes and what it prints.
struct StyledLine {
    bool bold = false;
    std::string text;
};

// A line of printer text notation: ESC "+" bold, ESC "|" centred, ESC ">" right-aligned at its
// start, then the text, which holds no control byte.
StyledLine ReadStyledLine(std::string_view line) {
    StyledLine styled;
    bool aligned = false;
    while (line.size() >= 2 && line[0] == kEsc) {
        const char code = line[1];
        if (code == '+' && !styled.bold) {
            styled.bold = true;
        } else if ((code == '|' || code == '>') && !aligned) {
            aligned = true;
        } else {
            throw Refusal{err::BadHeader};
        }
        line.remove_prefix(2);
    }
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{err::BadHeader};
    }
    styled.text = line;
    return styled;
}

// The printed lines of a header text, refused when it cannot be a header.
std::vector<std::string> PrintedLines(std::string_view text) {
    std::vector<std::string> lines;
    bool anyText = false;
    for (;;) {
        const std::size_t lf = text.find('\n');
        StyledLine line = ReadStyledLine(text.substr(0, lf));
        const std::size_t room = line.bold ? kMaxLineChars / 2 : kMaxLineChars;
        if (line.text.size() > room) throw Refusal{err::BadHeader};
        anyText = anyText || line.text.find_first_not_of(' ') != std::string::npos;
        lines.push_back(PrinterTextToUtf8(line.text, 0));
        if (static_cast<long>(lines.size()) > kMaxLines) throw Refusal{err::BadHeader};
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    if (!anyText) throw Refusal{err::BadHeader};
    return lines;
}

// How the lines of a header text that PrintedLines took print: bold in the header font.
std::vector<LineStyle> PrintedStyles(std::string_view text) {
    std::vector<LineStyle> styles;
    for (;;) {
        const std::size_t lf = text.find('\n');
        LineStyle style = Centre();
        style.headerFont = ReadStyledLine(text.substr(0, lf)).bold;
        styles.push_back(style);
        if (lf == std::string_view::npos) return styles;
        text.remove_prefix(lf + 1);
    }
}

// "{language};{fiscal}" of the text header commands.
std::pair<long, long> HeaderKey(const Command& cmd, std::size_t first) {
    const long language = ParamOr(cmd, first, -1);
    const long fiscal = ParamOr(cmd, first + 1, -1);
    if (language < 0 || language >= kLanguages || (fiscal != 0 && fiscal != 1)) {
        throw Refusal{err::BadParameter};
    }
    return {language, fiscal};
}

// "0;0;{language};{fiscal}$f" text 0xFF: the header as formatted text, lines split by LF.
// The text of language 0 for the printer's own mode goes on every printout from now on.
Outcome ProgramTextHeader(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 4) throw Refusal{err::BadParameterCount};
    if (ParamOr(cmd, 0, -1) != 0 || ParamOr(cmd, 1, -1) != 0) throw Refusal{err::BadParameter};
    const std::pair<long, long> key = HeaderKey(cmd, 2);
    const std::size_t end = cmd.fields.find(kEnd);
    if (end == std::string::npos || end + 1 != cmd.fields.size()) {
        throw Refusal{err::BadParameterCount};
    }
    const std::string text = fp::FromPrinterCharset(cmd.fields.substr(0, end), ReceivedSet(state));
    std::vector<std::string> printed = PrintedLines(text);

    state.textHeaders[key] = text;
    if (key.first == 0 && key.second == (state.fiscal ? 1 : 0)) {
        state.header = std::move(printed);
        state.headerStyles = PrintedStyles(text);
        BeginPrintout(state, "NAGŁÓWEK WYDRUKU");
        EndPrintout(state);
    }
    return {};
}

// The printed header as text notation: each line centred, as it prints.
std::string TextOfPrintedHeader(const PrinterState& state) {
    std::string text;
    for (const std::string& line : state.header) {
        if (!text.empty()) text += '\n';
        text += std::string{kEsc, '|'} + fp::Utf8ToCp1250(line);
    }
    return text;
}

// "^u" or "{language};{fiscal}^u": "1#U" and the header text. The printer's own header is the
// one it prints, also when "#a" changed it after the text was programmed.
Outcome ReadTextHeader(PrinterState& state, const Command& cmd) {
    const std::pair<long, long> own{0, state.fiscal ? 1 : 0};
    const std::pair<long, long> key = cmd.params.empty() ? own : HeaderKey(cmd, 0);
    if (cmd.params.size() > 2) throw Refusal{err::BadParameterCount};
    std::string text;
    const auto found = state.textHeaders.find(key);
    if (found != state.textHeaders.end()) text = found->second;
    if (key == own && (found == state.textHeaders.end() || PrintedLines(text) != state.header)) {
        text = TextOfPrintedHeader(state);
    }
    return Answer("1#U" + fp::ToPrinterCharset(text, ReplySet(state)), true);
}

}  // namespace

std::vector<HeaderLine> DefaultProgrammedHeader() {
    return {
        {1, 0, {{1, "SKLEP TESTOWY"}}},
        {1, 0, {{7, "ul. Testowa"}, {4, "1,"}, {2, "00-001"}, {3, "Warszawa"}}},
        {1, 0, {{8, "NIP 123-456-32-18"}}},
    };
}

void RegisterHeaders(PrinterModel& model) {
    model.Register("#a", ProgramHeader);
    model.Register("^h", ReadHeader);
    model.Register("$f", ProgramTextHeader);
    model.Register("^u", ReadTextHeader);
}

}  // namespace fpsim
