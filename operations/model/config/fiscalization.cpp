/*
 * Builds the fiscalization and end-of-fiscal-mode command bodies and handles tax-office lists. An
 * office item is a name followed by " [NNNN]", made by TaxOfficeItem and split by ChosenTaxOffice.
 * ParseTaxOffices reads an office file line by line with that same splitter, so file lines and
 * combo items share one form. FilterTaxOffices matches a filter against whole items in
 * Windows-1250 upper case. The Polish, Macedonian and Kosovan versions send a short '/'-separated
 * body, and both online versions send the longer ';' and CR body.
 */
#include "operations/model/config/fiscalization.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/command_names.h"
#include "core/text_utils.h"

namespace fp::ops {

using namespace names::code;

namespace {

// Shared by IsCodeSuffix and ChosenTaxOffice, which both cut the item at this length from its end.
constexpr std::size_t kCodeSuffix = 7;  // " [1234]"
constexpr int kOtherUse = 3;            // "Inny", sent as 4

bool IsCodeSuffix(const std::string& item) {
    // Needs more than seven characters, so at least one name character precedes the suffix.
    // "Office [1234]" passes, while "[1234]" and "Office [12a4]" fail.
    if (item.size() <= kCodeSuffix) return false;
    const std::string tail = item.substr(item.size() - kCodeSuffix);
    return tail[0] == ' ' && tail[1] == '[' && tail[6] == ']' &&
           std::all_of(tail.begin() + 2, tail.begin() + 6,
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Windows-1250 upper case: ASCII, and the Polish letters by their code points.
char Upper(char c) {
    // toupper is given the unsigned byte, so bytes above 0x7F never reach it as negative values.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
        case 0xB9: return '\xA5';  // ą
        case 0xE6: return '\xC6';  // ć
        case 0xEA: return '\xCA';  // ę
        case 0xB3: return '\xA3';  // ł
        case 0xF1: return '\xD1';  // ń
        case 0xF3: return '\xD3';  // ó
        case 0x9C: return '\x8C';  // ś
        case 0x9F: return '\x8F';  // ź
        case 0xBF: return '\xAF';  // ż
        // Bytes from 0x80 up that are not listed above come back unchanged.
        default: return byte < 0x80 ? static_cast<char>(std::toupper(byte)) : c;
    }
}

std::string Upper(std::string text) {
    for (char& c : text) c = Upper(c);
    return text;
}

}  // namespace

std::string FiscalizationBody(const BodyContext& ctx, const Fiscalization& f) {
    const std::string mode = std::to_string(f.mode);
    switch (f.version) {
        case FiscalVersion::Polish: return mode + kFiscalization + f.nip + "/";
        case FiscalVersion::Macedonian:
            return mode + kFiscalization + f.nip + "/" + f.secondNip + "/";
        case FiscalVersion::Kosovan:
            return mode + kFiscalization + f.nip + "/" + f.companyNumber + "/" +
                   std::to_string(f.pricePrecision) + "/";
        case FiscalVersion::OnlineFirst:
        case FiscalVersion::OnlineAfterExchange: break;
    }
    // Every other use-type index goes out as it is, so 3 itself is never sent.
    const int use = f.useType == kOtherUse ? 4 : f.useType;
    std::string serviceman = f.servicemanName;
    // Name and surname are joined by one space only when both are present: "A" and "B" give "A B",
    // and a surname alone gives "B".
    if (!f.servicemanSurname.empty()) {
        if (!serviceman.empty()) serviceman += " ";
        serviceman += f.servicemanSurname;
    }
    // For OnlineFirst the file number field is empty, but its CR separator is still sent.
    const std::string fileNumber =
        f.version == FiscalVersion::OnlineAfterExchange ? f.fileNumber : std::string();
    // NIP, office code and service point NIP go in raw; only the free-text fields pass through
    // ctx.Text.
    return mode + ";" + std::to_string(f.category) + ";" + std::to_string(use) + ";" +
           std::to_string(f.ownership) + ";" + std::to_string(f.numbering) + kFiscalizationV2 +
           f.nip + "\r" + f.officeCode + "\r" + ctx.Text(f.officeText) + "\r" +
           ctx.Text(f.servicePointText) + "\r" + ctx.Text(serviceman) + "\r" +
           ctx.Text(f.servicemanId) + "\r" + ctx.Text(fileNumber) + "\r" + f.servicePointNip + "\r";
}

std::string EndFiscalModeBody(bool withReport, const DayValue& from, const DayValue& to,
                              int reportType) {
    // Without a report, only "1" and the code are sent, and the dates and report type are ignored.
    if (!withReport) return std::string("1") + kFiscalModeEnd;
    auto day = [](const DayValue& d) {
        char text[32];
        // Four-digit year, two-digit month and day, each zero-padded and separated by '-'.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
        return std::string(text);
    };
    return std::string("2") + kFiscalModeEnd + day(from) + "\r" + day(to) + "\r" +
           std::to_string(reportType) + "/";
}

std::vector<TaxOffice> ParseTaxOffices(const std::string& text, std::vector<int>* bad) {
    std::vector<TaxOffice> offices;
    std::size_t start = 0;
    int number = 0;
    // The "<=" bound also handles the text after the last newline, even when it is empty. Each
    // line counts toward number, blank and '#' lines included, so bad receives 1-based line
    // positions in the text.
    while (start <= text.size()) {
        // When no newline remains, find returns npos and min turns it into the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = std::string(
            fp::Trim(std::string_view(text).substr(start, end - start), fp::kBlanksAndBreaks));
        ++number;
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // A line is kept only if it ends in a code suffix and its name is not blank once trimmed.
        // Any other non-comment line is reported in bad when bad is not null.
        if (const auto office = ChosenTaxOffice(line); office && !fp::Trim(office->name).empty())
            offices.push_back(*office);
        else if (bad)
            bad->push_back(number);
    }
    return offices;
}

std::string TaxOfficeItem(const TaxOffice& office) {
    return office.name + " [" + office.code + "]";
}

std::optional<TaxOffice> ChosenTaxOffice(const std::string& item) {
    if (!IsCodeSuffix(item)) return std::nullopt;
    // The name is everything before the suffix, kept untrimmed; the code is the four digits after
    // " [".
    return TaxOffice{item.substr(0, item.size() - kCodeSuffix),
                     item.substr(item.size() - kCodeSuffix + 2, 4)};
}

std::vector<TaxOffice> FilterTaxOffices(const std::vector<TaxOffice>& offices,
                                        const std::string& filter) {
    // A blank filter trims to an empty string, which find locates at 0, so every office matches.
    const std::string wanted = Upper(std::string(fp::Trim(filter)));
    std::vector<TaxOffice> found;
    // The whole item is matched, so the filter may also be part of the code digits.
    for (const TaxOffice& office : offices)
        if (Upper(TaxOfficeItem(office)).find(wanted) != std::string::npos) found.push_back(office);
    return found;
}

}  // namespace fp::ops
