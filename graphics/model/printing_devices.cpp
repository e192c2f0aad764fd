/*
 * Turns what a printer reports about itself into a position in one of the width lists.
 * DetectPrinterType first maps the upper-cased device name to a mechanism code; the header and the
 * editor apply the shared substring rules in different orders. When the name gives the unknown
 * code it falls back to the version text, and for code 10 it reads parameter set 3 to tell the 64-
 * and 44-character settings apart. The code is then mapped to an index into the online or classic
 * array, so the index functions must follow the arrays' entry order.
 */
#include "graphics/model/printing_devices.h"

#include <string>

#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp::gfx {

namespace {

// Order matters: OnlineIndexForMechanism returns 0, 1 and 2 for these entries, so reordering them
// needs the same change there.
constexpr PrinterTypeEntry kOnline[] = {
    {"64 znaki (TRIVEL ONLINE, TRIVEL II ONLINE)", 64, 10},
    {"44 znaki (TRIVEL ONLINE, TRIVEL II ONLINE)", 44, 10},
    {"42 znaki (MIRTEL ONLINE, SAVEK ONLINE, DARVEN ONLINE, SOLVAN)", 42, 11},
};

// Indexed through ClassicIndexForMechanism. Most codes map to the entry carrying that mechanism,
// while codes 7 and 9 share the entries of codes 6 and 8.
constexpr PrinterTypeEntry kClassic[] = {
    {"18 znaków (DP 630)", 18, 1},
    {"22 znaki (LT482 - TALMOR)", 22, 4},
    {"33 znaki (FTP634 - KASPIR)", 33, 5},
    {"40 znaków (DP 614)", 40, 0},
    {"48 znaków (LT286 - LUDRIC)", 48, 2},
    {"22 znaki (MLT288 - PELMAR MOBIL)", 22, 3},
    {"44 znaki (LT483 - FOLMIR, ORVELL, ORVELL E)", 44, 6},
    {"48 znaków (MIRTEL E, SAVEK E)", 48, 8},
    {"64 znaki (TRIVELE)", 64, 10},
    {"44 znaki (TRIVELE)", 44, 10},
    {"42 znaki (MIRTEL E 4.00, SAVEK E 4.00, DARVEN)", 42, 11},
};

bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

struct NameRule {
    std::string_view part;
    int code;
};

// The rules both detectors share after their own first checks.
constexpr NameRule kCommonRules[] = {
    {"LUDRIC", 2},         {"PELMAR MOBIL", 3}, {"TALMOR", 4},  {"KASPIR", 5},
    {"POSNET THERMAL", 0}, {"FOLMIR", 6},       {"TRIVEL", 10},
};

// The table is tried first, in order, and the first matching part wins. Only then do the two "/4"
// rules run, giving 11 for a name containing "/4" and otherwise 8 or 9. Nothing is returned when
// no rule matches.
std::optional<int> CommonRules(const std::string& name) {
    for (const NameRule& rule : kCommonRules)
        if (Has(name, rule.part)) return rule.code;
    if (Has(name, "MIRTEL")) return Has(name, "/4") ? 11 : 8;
    if (Has(name, "SAVEK")) return Has(name, "/4") ? 11 : 9;
    return std::nullopt;
}

}  // namespace

std::span<const PrinterTypeEntry> OnlinePrinterTypes() {
    return kOnline;
}
std::span<const PrinterTypeEntry> ClassicPrinterTypes() {
    return kClassic;
}

// True for exactly one entry in each list: online index 1 and classic index 9.
bool IsSmallFont(const PrinterTypeEntry& entry) {
    return entry.mechanism == 10 && entry.charsPerLine == 44;
}

// The two online names are checked before the shared rules, which would otherwise catch them with
// the "/4"-less rule and give 8 or 9 instead of 11. Because the name is upper-cased first, a
// lower-case report matches too. The two names checked last also give 11 and are the only ones
// flagged for the Windows code page. An unmatched name yields the default, the unknown code.
MechanismGuess HeaderMechanismFromName(std::string_view deviceName) {
    const std::string name = Upper(deviceName);
    if (Has(name, "MIRTEL ONLINE") || Has(name, "SAVEK ONLINE")) return {11, false};
    if (const std::optional<int> code = CommonRules(name)) return {*code, false};
    if (Has(name, "DARVEN") || Has(name, "SOLVAN")) return {11, true};
    return {};
}

// Unlike the header detector, this checks all four names that give 11 before the shared rules, and
// it reports no code page.
int EditorMechanismFromName(std::string_view deviceName) {
    const std::string name = Upper(deviceName);
    for (std::string_view part : {"DARVEN", "SOLVAN", "MIRTEL ONLINE", "SAVEK ONLINE"})
        if (Has(name, part)) return 11;
    return CommonRules(name).value_or(kUnknownMechanism);
}

// Used only when the name gave nothing. The first matching part in table order wins, so a text
// containing several model numbers takes the earliest listed one.
int MechanismFromVersion(std::string_view versionText) {
    static constexpr NameRule kRules[] = {
        {"DP614", 0},  {"DP630", 1}, {"LT286", 2}, {"MLT288", 3}, {"LT482", 4},
        {"FTP634", 5}, {"LT483", 6}, {"LT281", 7}, {"CITIZ", 10},
    };
    const std::string text = Upper(versionText);
    for (const NameRule& rule : kRules)
        if (Has(text, rule.part)) return rule.code;
    return kUnknownMechanism;
}

// Only codes 10 and 11 have online entries; for example, code 10 with fortyFour gives index 1, the
// 44-character entry.
std::optional<int> OnlineIndexForMechanism(int code, bool fortyFour) {
    if (code == 10) return fortyFour ? 1 : 0;
    if (code == 11) return 2;
    return std::nullopt;
}

std::optional<int> ClassicIndexForMechanism(int code, bool fortyFour) {
    switch (code) {
        case 0: return 3;
        case 1: return 0;
        case 2: return 4;
        case 3: return 5;
        case 4: return 1;
        case 5: return 2;
        case 6:
        case 7: return 6;
        case 8:
        case 9: return 7;
        case 10: return fortyFour ? 9 : 8;
        case 11: return 10;
        default: return std::nullopt;
    }
}

// The second value runs from the first CR to the next CR or to the end. For example, "64\r44\r0"
// yields "44" and true. With no CR at all there is no second value, so the answer is false.
bool SecondValueIs44(std::string_view values) {
    const std::size_t first = values.find('\r');
    if (first == std::string_view::npos) return false;
    std::string_view second = values.substr(first + 1);
    second = second.substr(0, second.find('\r'));
    return ParseWholeNumber<int>(second, {.trimBlanks = true}) == 44;
}

// The DeviceAnswers callbacks are called only as needed: the name always, the version only when
// the name gave the unknown code, and parameter set 3 only for code 10. The editor list uses the
// classic mapping and never sets the code-page flag. An unknown code leaves index empty.
DetectedType DetectPrinterType(TypeList list, const DeviceAnswers& ask) {
    DetectedType detected;
    int code = kUnknownMechanism;
    if (list == TypeList::Editor) {
        code = EditorMechanismFromName(ask.name());
    } else {
        const MechanismGuess guess = HeaderMechanismFromName(ask.name());
        code = guess.code;
        detected.windowsCodePage = guess.windowsCodePage;
    }
    if (code == kUnknownMechanism) code = MechanismFromVersion(ask.version());
    const bool fortyFour = code == 10 && SecondValueIs44(ask.parameters3());
    detected.index = list == TypeList::Online ? OnlineIndexForMechanism(code, fortyFour)
                                              : ClassicIndexForMechanism(code, fortyFour);
    return detected;
}

const char* const kUnknownMechanismMessage =
    "Nieznany typ mechanizmu drukującego!\r\nProszę wprowadzić samodzielnie!";

}  // namespace fp::gfx
