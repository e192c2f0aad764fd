#pragma once

#include <string>
#include <vector>

#include "printerlib/currency.h"
#include "printerlib/date_time.h"

namespace fplib {

// Segment types of a printout header line.
namespace header_segment {
inline constexpr int FreeText = 1;
inline constexpr int PostalCode = 2;
inline constexpr int Town = 3;
inline constexpr int HouseNumber = 4;
inline constexpr int Street = 7;
}  // namespace header_segment

// CreatePrintoutHeader: lines of typed text segments; attribute 1 the alignment (0 left,
// 1 centred, 2 right), attribute 2 the font attributes.
struct PrintoutHeader {
    struct Segment {
        int type = header_segment::FreeText;
        std::string text;
    };
    struct Line {
        std::vector<Segment> segments;
        int attribute1 = 0;
        int attribute2 = 0;
    };
    std::vector<Line> lines;

    Line& AddLine() { return lines.emplace_back(); }
};

// CreatePreparedTaxRates: rates A to D (percent; -1 unused, -2 tax free) and when they apply.
struct PreparedTaxRates {
    DateTime effectiveDate;
    bool confirmationNeeded = false;
    std::vector<double> rates;
};

// The currency change object: when, to which currency, at which rate.
struct CurrencyChange {
    DateTime when;
    std::string currency;
    double rate = 0;
};

}  // namespace fplib
