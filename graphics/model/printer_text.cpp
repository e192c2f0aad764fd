/*
 * Converts between the editor's formatted printer text and its line list, and holds the printer
 * widths the editor offers. It also works out what a text typed into the printer-type box means: a
 * caption matched without regard to letter case, or else a custom width read from the text's
 * digits.
 */
#include "graphics/model/printer_text.h"

#include <algorithm>

#include "graphics/model/polish_case.h"

namespace fp::gfx {

namespace {

constexpr char kEsc = '\x1b';

// The array order gives the indices used by kEditorDefaultType (8) and kEditorRecordedType (7) and
// returned by ResolvePrinterType.
constexpr EditorPrinterType kTypes[] = {
    {"18 znaków (DP 630)", 18, 2, true},
    {"22 znaki (LT482 - TALMOR)", 22, 1, true},
    {"33 znaki (FTP634 - KASPIR)", 33, 1, false},
    {"40 znaków (DP 614)", 40, 2, true},
    {"48 znaków (LT286 - LUDRIC)", 48, 1, false},
    {"22 znaki (MLT288 - PELMAR MOBIL)", 22, 1, false},
    {"44 znaki (LT483 - FOLMIR, ORVELL, ORVELL E)", 44, 2, true},
    {"48 znaków (MIRTEL E, SAVEK E)", 48, 2, true},
    {"64 znaki (TRIVELE, TRIVEL ONLINE, TRIVEL II ONLINE)", 64, 2, true},
    {"44 znaki (TRIVELE, TRIVEL ONLINE, TRIVEL II ONLINE)", 44, 2, true},
    {"42 znaki (MIRTEL LAN E, SAVEK LAN E, MIRTEL ONLINE, SAVEK ONLINE, DARVEN, SOLVAN)", 42, 2,
     true},
};

constexpr int kMinWidth = 18;
constexpr int kMaxWidth = 85;
constexpr int kNoDigitsWidth = 40;

// Each recognised two-byte code is stripped. A lone trailing ESC or an unknown code stops the loop
// and stays in the text.
PrinterTextLine ParseLine(std::string_view line) {
    PrinterTextLine parsed;
    while (line.size() >= 2 && line[0] == kEsc) {
        const char code = line[1];
        if (code == '+')
            parsed.bold = true;
        else if (code == '|')
            parsed.alignment = TextAlignment::Center;
        else if (code == '>')
            parsed.alignment = TextAlignment::Right;
        else
            break;
        line.remove_prefix(2);
    }
    parsed.text = std::string(line);
    return parsed;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::vector<PrinterTextLine> ParsePrinterText(std::string_view text) {
    // Every LF becomes CR LF, and the text is split as a line list splits it: at CR LF, a lone
    // CR or a lone LF, with no empty line after a final break.
    std::string work;
    for (char c : text) {
        if (c == '\n') work += '\r';
        work += c;
    }
    std::vector<PrinterTextLine> lines;
    std::size_t at = 0;
    while (at < work.size()) {
        std::size_t end = work.find_first_of("\r\n", at);
        if (end == std::string::npos) end = work.size();
        lines.push_back(ParseLine(std::string_view(work).substr(at, end - at)));
        at = end;
        if (at < work.size() && work[at] == '\r') ++at;
        if (at < work.size() && work[at] == '\n') ++at;
    }
    return lines;
}

std::string PrinterTextOf(std::span<const PrinterTextLine> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        if (lines[i].bold) text += "\x1b+";
        if (lines[i].alignment == TextAlignment::Center) text += "\x1b|";
        if (lines[i].alignment == TextAlignment::Right) text += "\x1b>";
        text += lines[i].text;
    }
    return text;
}

std::span<const EditorPrinterType> EditorPrinterTypes() {
    return kTypes;
}

ResolvedPrinterType ResolvePrinterType(std::string_view typedUtf8) {
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        // Caption matching ignores letter case, including Polish capitals, and returns that
        // entry's index and settings.
        if (SameUtf8IgnoringCase(typedUtf8, kTypes[i].caption))
            return {static_cast<int>(i), kTypes[i].charsPerLine, kTypes[i].boldFactor,
                    kTypes[i].boldEnabled, std::nullopt};
    }
    ResolvedPrinterType custom;
    bool anyDigit = false;
    long number = 0;
    // Digits are gathered from anywhere in the text, so "Drukarka 3 x 2" reads as 32.
    for (char c : typedUtf8) {
        if (!IsDigit(c)) continue;
        anyDigit = true;
        // Saturates: a long run of digits is simply "too many".
        number = std::min<long>(number * 10 + (c - '0'), 1000);
    }
    // Text without any digit falls back to width 40 with the struct's default bold settings.
    if (!anyDigit) {
        custom.charsPerLine = kNoDigitsWidth;
        return custom;
    }
    // For example, "10" gives 18 and "120" gives 85.
    custom.charsPerLine = static_cast<int>(std::clamp<long>(number, kMinWidth, kMaxWidth));
    // Only the first run of digits is replaced, so "1 20" reads as 120 and becomes "85 20".
    if (number > kMaxWidth) {
        std::string corrected(typedUtf8);
        const std::size_t first = corrected.find_first_of("0123456789");
        std::size_t last = first;
        while (last < corrected.size() && IsDigit(corrected[last])) ++last;
        corrected.replace(first, last - first, std::to_string(kMaxWidth));
        custom.correctedText = corrected;
    }
    return custom;
}

std::string RulerText(int width) {
    static constexpr char kPattern[] = "\xB7\xB7\xB7\xB7\x95";
    std::string ruler;
    // i % 5 indexes only the pattern's five characters, never its terminator, so the ruler repeats
    // every five columns.
    for (int i = 0; i < width; ++i) ruler += kPattern[i % 5];
    return ruler;
}

}  // namespace fp::gfx
