#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Formatted printer text: lines separated by LF, each starting with ESC "+" (bold), ESC "|"
// (centred) or ESC ">" (right-aligned); texts are Windows-1250 bytes.
namespace fp::gfx {

enum class TextAlignment { Left, Center, Right };

struct PrinterTextLine {
    std::string text;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Left;
    bool operator==(const PrinterTextLine&) const = default;
};

// The editor's lines from a printer text. Codes are read while a line starts with ESC; an ESC
// followed by anything else stays in the text and ends the codes; the last alignment wins.
std::vector<PrinterTextLine> ParsePrinterText(std::string_view text);
// Codes in the order bold, centred, right; LF between lines, none after the last.
std::string PrinterTextOf(std::span<const PrinterTextLine> lines);

// The printer widths the editor offers.
struct EditorPrinterType {
    const char* caption;  // UTF-8
    int charsPerLine;
    int boldFactor;
    bool boldEnabled;
};
std::span<const EditorPrinterType> EditorPrinterTypes();
inline constexpr int kEditorDefaultType = 8;
inline constexpr int kEditorRecordedType = 7;
// The editor holds at most this many characters.
inline constexpr int kEditorMaxText = 450;

// What a typed or chosen text of the printer-type box means. A caption (any letter case) is
// its entry; anything else is a custom width from all its digits, 18 to 85, 40 without digits;
// above 85 the text's first digits are replaced by 85 (`correctedText`).
struct ResolvedPrinterType {
    int index = -1;  // -1: custom width
    int charsPerLine = 40;
    int boldFactor = 2;
    bool boldEnabled = true;
    std::optional<std::string> correctedText;
};
ResolvedPrinterType ResolvePrinterType(std::string_view typedUtf8);

// The ruler: four middle dots and a bullet (Windows-1250) repeated to `width` characters.
std::string RulerText(int width);

}  // namespace fp::gfx
