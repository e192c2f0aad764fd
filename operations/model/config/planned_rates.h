#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/command_names.h"
#include "operations/model/config/config_bodies.h"
#include "operations/model/config/tax_rates.h"

namespace fp::ops {

// A rate change the printer makes by itself at a set time.
struct PlannedRateChange {
    bool on = false;      // "Włącz automatyczną zmianę stawek PTU"
    bool posnet = false;  // the "PosNet" codes 100/101 rather than VORMENA's 98.99/99.99
    ClockValue at;
    int confirmation = 0;                       // 0 confirmed on the keyboard, 1 fully automatic
    std::array<std::string, kRateCells> cells;  // as typed, Windows-1250
};

inline const std::string kPlannedRatesRequest = fp::names::code::kPlannedRatesRead;

// Off: "0$P". On: "1;YY;MM;DD;HH;NN;SS;{confirmation}$P" and the seven rates, each with "/"
// ("ZW" the exempt code, an empty cell the unused one).
std::string PlannedRatesBody(const BodyContext& ctx, const PlannedRateChange& change);

// The reply to "$R" (frame removed): the action and date-time numbers before "$P", the
// rates after it. Both pairs of codes come back as "ZW" and an empty cell. Nothing when
// the reply has no "$P".
std::optional<PlannedRateChange> DecodePlannedRates(const std::string& body);

}  // namespace fp::ops
