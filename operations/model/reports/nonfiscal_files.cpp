/*
 * Saves and loads a non-fiscal printout definition as a profile file, and writes its XML form.
 * Three tables pair a section name with a pointer to a NonFiscalPrintout member, so
 * StoreNonFiscalPrintout and ReadNonFiscalPrintout walk the same sections: flags under "Checked",
 * indexes under "ItemIndex", and texts and additional lines under "Text". The grid is kept as one
 * section of "Cells_CC_RR" keys. Reading starts from the given defaults and overwrites only what
 * the file holds. The file wrappers add disk access and turn failures into fp::Error, and the XML
 * path converts Windows-1250 text to UTF-8 and writes atomically.
 */
#include "operations/model/reports/nonfiscal_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "core/atomic_file.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/whole_number.h"

namespace fp::ops {

namespace {

constexpr const char* kGridSection = "NonFiscalReportLineArgumentsSG";

// Pointer-to-member entries let one loop read or write every flag through v.*flag.member, and
// kIndexes and kTexts work the same way.
struct Flag {
    const char* section;
    bool NonFiscalPrintout::*member;
};
constexpr Flag kFlags[] = {
    {"SendHeader", &NonFiscalPrintout::sendStart},
    {"SendLines", &NonFiscalPrintout::sendLines},
    {"SendFooter", &NonFiscalPrintout::sendEnd},
    {"MarginFlag", &NonFiscalPrintout::margin},
    {"SaveToCopyOnlyFlag", &NonFiscalPrintout::copyOnly},
    {"WithoutPrintoutHeaderFlag", &NonFiscalPrintout::noHeader},
    {"WithoutNonfiscalStripesFlag", &NonFiscalPrintout::noStripes},
    {"NonFiscalReportIndependentCB", &NonFiscalPrintout::independentEnd},
};

struct Index {
    const char* section;
    int NonFiscalPrintout::*member;
};
constexpr Index kIndexes[] = {
    {"NonFiscalReportTypeCB", &NonFiscalPrintout::printoutIndex},
    {"NonFiscalReportHeaderIndexCB", &NonFiscalPrintout::headerIndex},
};

struct Text {
    const char* section;
    std::string NonFiscalPrintout::*member;
};
constexpr Text kTexts[] = {
    {"NonFiscalReportTypeIDED", &NonFiscalPrintout::printoutId},
    {"NonFiscalReportHeaderIDED", &NonFiscalPrintout::headerId},
    {"NonFiscalReportSystemNumberED", &NonFiscalPrintout::systemNumber},
};

// Compares after tolower on each byte. The four-iterator std::equal also compares lengths, so
// texts of different length are unequal.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string AdditionalSection(int i) {
    return "NonFiscalReportAdditionalLine" + std::to_string(i + 1) + "ED";
}

// "Cells_" column "_" row, two hex digits each; the grid's title row is row 0.
std::string CellKey(int column, int row) {
    // Columns up to 17 and rows up to 254 fit two hex digits, e.g. column 10, row 2 gives
    // "Cells_0A_02". The 11 characters and the terminator fit the buffer.
    char key[16];
    std::snprintf(key, sizeof key, "Cells_%02X_%02X", column, row);
    return key;
}

}  // namespace

void StoreNonFiscalPrintout(IniFile& file, const NonFiscalPrintout& v) {
    for (const Flag& flag : kFlags) file.WriteBool(flag.section, "Checked", v.*flag.member);
    for (const Index& index : kIndexes)
        file.WriteInteger(index.section, "ItemIndex", v.*index.member);
    for (const Text& text : kTexts) file.WriteString(text.section, "Text", v.*text.member);
    for (int i = 0; i < 3; ++i)
        file.WriteString(AdditionalSection(i), "Text", v.additional[static_cast<std::size_t>(i)]);
    // The section is erased first so that cells emptied since the last save leave no stale keys,
    // because empty cells are never written.
    file.EraseSection(kGridSection);
    // Grid row r is stored as row r+1, since row 0 is the title row. Rows beyond kPrintoutRows are
    // not stored.
    for (std::size_t r = 0; r < v.lines.size() && r < kPrintoutRows; ++r)
        for (int c = 0; c < kPrintoutColumns; ++c)
            if (const std::string& cell = v.lines[r][static_cast<std::size_t>(c)]; !cell.empty())
                file.WriteString(kGridSection, CellKey(c, static_cast<int>(r) + 1), cell);
}

NonFiscalPrintout ReadNonFiscalPrintout(const IniFile& file, const NonFiscalPrintout& defaults) {
    NonFiscalPrintout v = defaults;
    for (const Flag& flag : kFlags)
        v.*flag.member = file.ReadBool(flag.section, "Checked", v.*flag.member);
    for (const Index& index : kIndexes) {
        const long value = file.ReadInteger(index.section, "ItemIndex", v.*index.member);
        // A stored index outside 0..999 keeps the default instead of being narrowed to int.
        if (value >= 0 && value < 1000) v.*index.member = static_cast<int>(value);
    }
    for (const Text& text : kTexts)
        v.*text.member = file.ReadString(text.section, "Text", v.*text.member);
    for (int i = 0; i < 3; ++i) {
        std::string& line = v.additional[static_cast<std::size_t>(i)];
        line = file.ReadString(AdditionalSection(i), "Text", line);
    }
    // A file holds the grid whole: cells it does not name are empty.
    if (file.SectionExists(kGridSection)) {
        // When the section exists, the whole grid is reset to kPrintoutRows empty rows, even if
        // the defaults held lines.
        v.lines.assign(kPrintoutRows, PrintoutRow{});
        file.VisitValues(kGridSection, [&](std::string_view key, std::string_view value) {
            // Only keys of exactly 11 characters, starting with "Cells_" in any case and with '_'
            // at position 8, are considered. Any other key is ignored.
            if (key.size() != 11 || !EqualNoCase(key.substr(0, 6), "cells_") || key[8] != '_')
                return;
            // The column must parse as hex 00..11 and the row as 01..FE, so title-row keys are
            // dropped. For example, "Cells_0A_02" sets lines[1][10].
            const auto column =
                ParseWholeNumberIn<int>(key.substr(6, 2), 0, kPrintoutColumns - 1, {.base = 16});
            const auto row =
                ParseWholeNumberIn<int>(key.substr(9, 2), 1, kPrintoutRows, {.base = 16});
            if (column && row)
                v.lines[static_cast<std::size_t>(*row - 1)][static_cast<std::size_t>(*column)] =
                    value;
        });
    }
    return v;
}

void SaveNonFiscalPrintoutFile(const std::string& path, const NonFiscalPrintout& v) {
    IniFile file;
    StoreNonFiscalPrintout(file, v);
    file.SaveAs(path);
}

NonFiscalPrintout LoadNonFiscalPrintoutFile(const std::string& path,
                                            const NonFiscalPrintout& defaults) {
    // errno is read right after the failed read, so that ReadFailureReason can describe the cause
    // together with the size limit.
    const std::optional<std::string> text = ReadWholeFile(path, kMaxProfileFileBytes);
    if (!text)
        throw Error("Nie można odczytać pliku \"" + path +
                    "\": " + ReadFailureReason(errno, kMaxProfileFileBytes));
    IniFile file;
    file.Parse(*text);
    return ReadNonFiscalPrintout(file, defaults);
}

std::string NonFiscalPrintoutXml(const NonFiscalPrintout& v) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("Printout");
    // Ids and cell texts are held as Windows-1250 and converted for the UTF-8 document.
    root.append_attribute("ID") = Cp1250ToUtf8(v.printoutId).c_str();
    root.append_attribute("HeaderID") = Cp1250ToUtf8(v.headerId).c_str();
    root.append_child("SystemNo").append_attribute("value") = Cp1250ToUtf8(v.systemNumber).c_str();
    for (const PrintoutRow& row : v.lines) {
        // Only rows whose column 0 parses as a whole number from 0 to 2^30 become LINE elements,
        // and the cell text is kept as their "no".
        if (!ParseWholeNumberIn<long>(row[0], 0, 1L << 30)) continue;
        pugi::xml_node line = root.append_child("LINE");
        line.append_attribute("no") = row[0].c_str();
        for (std::size_t c = 1; c < kPrintoutColumns; ++c) {
            const std::string& cell = row[c];
            const std::size_t start = cell.find_first_not_of(" \t");
            // Blank cells and cells whose first non-blank byte is the unticked glyph are skipped.
            // Every other cell in columns 1..17 becomes a param, attribute cells included.
            if (start == std::string::npos || cell[start] == kUntickedCell.front()) continue;
            line.append_child("param").text() = Cp1250ToUtf8(cell).c_str();
        }
    }
    // All three AdditionLines elements are written, numbered 1..3, and a line without text stays
    // empty.
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node line = root.append_child("AdditionLines");
        line.append_attribute("no") = i + 1;
        if (const std::string& text = v.additional[static_cast<std::size_t>(i)]; !text.empty())
            line.text() = Cp1250ToUtf8(text).c_str();
    }
    std::ostringstream out;
    // Written with two-space indents and UTF-8 encoding, matching the declaration added above.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void SaveNonFiscalPrintoutXml(const std::string& path, const NonFiscalPrintout& v) {
    // WriteFileAtomically returns 0 on success, or an error code that strerror turns into the
    // message.
    if (const int error = WriteFileAtomically(path, NonFiscalPrintoutXml(v)); error != 0)
        throw Error("Nie można zapisać pliku \"" + path + "\": " + std::strerror(error));
}

}  // namespace fp::ops
