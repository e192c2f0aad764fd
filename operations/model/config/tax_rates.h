#pragma once

#include <array>
#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

namespace fp::ops {

// The protocol versions of the rate change, in the order of the frame's combo.
enum class RateVersion { Old = 0, Four = 1, Vormena = 2, Macedonian = 3, Kosovan = 4 };
inline constexpr int kRateVersionCount = 5;
inline constexpr std::size_t kRateCells = 7;  // A..G

const char* RateVersionName(RateVersion version);
// The command types a version offers, in the order of the frame's combo (UTF-8).
std::vector<std::string> RateCommandTypes(RateVersion version);
// "0 (4) definiowane stawki", "1 definiowana stawka" .. "7 definiowanych stawek".
std::vector<std::string> RateCountItems();

// What the rate change sends, as the frame's controls hold it.
struct RateChange {
    RateVersion version = RateVersion::Old;
    int commandType = 0;
    int count = 0;                              // 0 stands for 4
    bool hundredths = false;                    // the Kosovan price precision "2. 0.01"
    std::array<std::string, kRateCells> cells;  // as typed, Windows-1250
};

// Which cells the command sends (the others are not looked at).
std::size_t RatesSent(const RateChange& change);
// Whether the command type takes the count, and the Kosovan precision.
bool UsesRateCount(const RateChange& change);
bool UsesPrecision(const RateChange& change);

// A rate in use that is neither blank, " ", "Z", "ZW" nor a number from 0 up to below 100
// ("." and "," alike) raises "Nieprawidłowa stawka PTU (%s)" with the cell's text.
void CheckRate(const std::string& cell);
// " ", "Z" or "ZW" the exempt code, an empty cell the unused one, otherwise the trimmed
// number as documents send amounts; each with its "/".
std::string EncodeRate(const BodyContext& ctx, const std::string& cell, bool versionFour);

// The "$p" body; the cells in use are checked first.
std::string RateChangeBody(const BodyContext& ctx, const RateChange& change);

}  // namespace fp::ops
