#pragma once

#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

// The taxi receipt: its opening, its lines, its closing and its cancelling.
namespace fp::ops {

inline constexpr int kMostTaxiLines = 3;

struct TaxiOpen {
    bool offline = false;
    std::string linesCount;          // "Ilość linii", sent for an off-line receipt
    std::vector<std::string> lines;  // additional lines; the first three go
    int customerIdType = 0;          // "Brak", NIP, REGON, PESEL
    std::string customerId;
    bool plPrefix = false;
    std::string registration, taxiNumber;
};
std::string TaxiOpenBody(const BodyContext& ctx, const TaxiOpen& v);

// `serviceIndex` is the position in the service list, whose first item is empty.
std::string TaxiLineBody(const BodyContext& ctx, int serviceIndex, const std::string& rate,
                         const std::string& price);

struct TaxiClose {
    int discountType = 0;  // "Brak", "Rabat %", "Doplata %", "Rabat zl", "Doplata zl"
    std::string cashier, cashDesk, systemNumber;
    std::vector<std::string> lines;
    std::string paid, total, discount;
    std::string tripStart, tripEnd;  // "YYYY-MM-DD HH:NN"
    std::string distance;
};
std::string TaxiCloseBody(const BodyContext& ctx, const TaxiClose& v);

std::string TaxiCancelBody(const BodyContext& ctx, const std::string& cashier,
                           const std::string& cashDesk, const std::string& systemNumber,
                           const std::string& tripSeconds, const std::string& distance);

}  // namespace fp::ops
