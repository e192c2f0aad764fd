#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

// The free non-fiscal printouts ("$w") built from the printer's printout templates: the list
// of templates, the line grid with its attribute cells, and the packets of a printout.
namespace fp::ops {

struct NonFiscalTemplate {
    int id;
    const char* name;  // UTF-8
    // The printed titles the printout offers as its headers (UTF-8); none given: its name.
    std::vector<const char*> headers;
};
std::span<const NonFiscalTemplate> NonFiscalTemplates();

// The grid: column 0 the line number, 1..7 the arguments, 8..17 the attribute cells.
inline constexpr int kPrintoutColumns = 18;
inline constexpr int kPrintoutRows = 254;
inline constexpr int kFirstAttributeColumn = 8;
enum PrintoutAttribute {
    Big = 8,
    HeaderFont = 9,
    Font2 = 10,
    Centred = 11,
    DoubleHeight = 12,
    DoubleWidth = 13,
    Inverse = 14,
    QuadHeight = 15,
    QuadWidth = 16,
    Small = 17,
};
// The cell texts of a ticked and an unticked attribute: the glyphs of a symbol font.
inline const std::string kTickedCell = "\xFE";
inline const std::string kUntickedCell = "\xA8";
bool IsTicked(const std::string& cell);

using PrintoutRow = std::array<std::string, kPrintoutColumns>;  // Windows-1250

struct NonFiscalPrintout {
    bool sendStart = true, sendLines = true, sendEnd = true;
    int printoutIndex = 0, headerIndex = 0;  // positions in the two lists
    std::string printoutId = "2", headerId = "0";
    bool margin = false, copyOnly = false, noHeader = false, noStripes = false;
    std::vector<PrintoutRow> lines = std::vector<PrintoutRow>(kPrintoutRows);
    std::string systemNumber;
    std::array<std::string, 3> additional;
    bool independentEnd = false;
};

// The line's attribute parameters, each with its leading ";", as the printer reads them:
// big, inverse, font, centred, size bits; a part is left out while all after it are empty.
std::string LineAttributes(const PrintoutRow& row);
// Empty for a row without a line number.
std::string LineBody(const BodyContext& ctx, const std::string& printoutId, const PrintoutRow& row);
std::vector<std::string> NonFiscalPackets(const BodyContext& ctx, const NonFiscalPrintout& v);

}  // namespace fp::ops
