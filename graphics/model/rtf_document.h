#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/model/printer_text.h"

// Header documents (".vhd"): rich text limited to what the editor produces: paragraphs with
// their alignment, runs that are bold or not at a font size, Windows-1250 text.
namespace fp::gfx {

struct RtfRun {
    std::string text;
    bool bold = false;
    int halfPoints = 20;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    TextAlignment alignment = TextAlignment::Left;
    std::vector<RtfRun> runs;
    // The style of the paragraph's end mark, which an empty line keeps.
    bool bold = false;
    int halfPoints = 20;
    bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    bool operator==(const RtfDocument&) const = default;
};

// "Pliki nagłówków (*.vhd)|*.vhd|Wszystkie pliki (*.*)|*.*"
extern const char* const kHeaderDocumentFilter;
inline constexpr const char* kHeaderDocumentExtension = "vhd";

// Reads a document: paragraphs (\par), alignment (\ql \qc \qr, \pard), bold (\b, \plain), size
// (\fs), "\'hh" bytes, \u characters and escaped braces; tables, pictures and other
// destinations are skipped. Throws fp::Error for a text that is not RTF or nests too deeply.
RtfDocument ParseRtf(std::string_view bytes);
std::string WriteRtf(const RtfDocument& document);

// The printer lines of a document: a line is bold when its first character is.
std::vector<PrinterTextLine> LinesOf(const RtfDocument& document);
// A document of printer lines at the ruler's size; bold lines take `boldFactor` times it.
RtfDocument DocumentOf(std::span<const PrinterTextLine> lines, int halfPoints, int boldFactor);

// Files: written in one step; errors carry the user's message.
void SaveRtfFile(const std::string& path, const RtfDocument& document);
RtfDocument OpenRtfFile(const std::string& path);

}  // namespace fp::gfx
