/*
 * Checks and encodes the cells of the tax-rate change and supplies the texts of its combos.
 * RatesSent and UsesRateCount read the version and the command type to decide how many cells go
 * and which prefix leads the body. RateChangeBody validates those cells with CheckRate, then
 * encodes each one with EncodeRate after the command code and any optional data.
 */
#include "operations/model/config/tax_rates.h"

#include <algorithm>
#include <cctype>

#include "core/command_names.h"
#include "core/errors.h"
#include "core/money.h"
#include "core/text_utils.h"

namespace fp::ops {

using namespace names::code;

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A cell of spaces is exempt while an empty one is not, so "" is the unused rate and " " the
// exempt one.
bool IsExempt(const std::string& cell) {
    const std::string word = Upper(std::string(Trim(cell)));
    return !cell.empty() && (word.empty() || word == "Z" || word == "ZW");
}

std::string Count(const RateChange& change) {
    return std::to_string(change.count);
}

}  // namespace

const char* RateVersionName(RateVersion version) {
    switch (version) {
        case RateVersion::Old: return "1, 2, 3";
        case RateVersion::Four: return "4";
        case RateVersion::Vormena: return "VORMENA";
        case RateVersion::Macedonian: return "Macedońska";
        case RateVersion::Kosovan: return "Kosowska";
    }
    return "";
}

std::vector<std::string> RateCommandTypes(RateVersion version) {
    return {"Stawki podstawowe", "Stawki podstawowe i dodatkowe",
            version == RateVersion::Vormena ? "Siedem stawek" : "Definiowanie do sześciu stawek",
            "Definiowanie do siedmiu stawek"};
}

std::vector<std::string> RateCountItems() {
    return {"0 (4) definiowane stawki", "1 definiowana stawka",  "2 definiowane stawki",
            "3 definiowane stawki",     "4 definiowane stawki",  "5 definiowanych stawek",
            "6 definiowanych stawek",   "7 definiowanych stawek"};
}

// Command type 2 with VORMENA sends all seven cells. A count of 0 means 4, so type 3 with a count
// of 5 sends 5. RateChangeBody cuts a count above seven back to seven.
std::size_t RatesSent(const RateChange& change) {
    switch (change.commandType) {
        case 0: return 4;
        case 1: return 6;
        case 2:
            if (change.version == RateVersion::Vormena) return 7;
            [[fallthrough]];
        default: return change.count == 0 ? 4 : static_cast<std::size_t>(change.count);
    }
}

bool UsesRateCount(const RateChange& change) {
    return change.commandType == 3 ||
           (change.commandType == 2 && change.version != RateVersion::Vormena);
}

bool UsesPrecision(const RateChange& change) {
    return change.commandType == 2 && change.version == RateVersion::Kosovan;
}

void CheckRate(const std::string& cell) {
    if (cell.empty() || IsExempt(cell)) return;
    const std::optional<Money> value = ParseAmount(Trim(cell));
    // The bound is 100 in Money's units, so 99.99 passes and 100 throws.
    if (!value || *value < 0 || *value >= 100 * kUnit)
        throw Error("Nieprawidłowa stawka PTU (" + cell + ")");
}

std::string EncodeRate(const BodyContext& ctx, const std::string& cell, bool versionFour) {
    // Exempt is tested first because IsExempt rejects the empty cell, which then falls to the
    // unused code.
    if (IsExempt(cell)) return versionFour ? "100/" : "98.99/";
    if (cell.empty()) return versionFour ? "101/" : "99.99/";
    return ctx.Amount(std::string(Trim(cell))) + "/";
}

std::string RateChangeBody(const BodyContext& ctx, const RateChange& change) {
    // Every cell in use is checked before anything is built, so one bad cell throws and no body
    // comes out. Example: version Four, type 3, count 2, with cells "23" and "", gives the count
    // 2, the code, the amount for 23 with "/", then "101/".
    const std::size_t sent = std::min(RatesSent(change), kRateCells);
    for (std::size_t i = 0; i < sent; ++i) CheckRate(change.cells[i]);
    std::string body;
    if (change.commandType == 1)
        body = "6";
    else if (change.commandType == 2 && change.version == RateVersion::Vormena)
        body = "7";
    else if (UsesRateCount(change))
        body = Count(change);
    body += kTaxRates;
    if (ctx.OptionalDataSet()) body += ctx.OptionalData();
    const bool four = change.version == RateVersion::Four;
    for (std::size_t i = 0; i < sent; ++i) body += EncodeRate(ctx, change.cells[i], four);
    if (UsesPrecision(change)) body += change.hundredths ? "2/" : "0/";
    return body;
}

}  // namespace fp::ops
