#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/command_builders.h"
#include "core/money.h"
#include "documents/model/line_grid.h"
#include "documents/model/send_plan.h"

// The pharmacy receipt: every line carries a patient fee and a prescription mark.
namespace fp::doc {

inline constexpr int kPharmacyRows = 299;

enum PharmacyColumn {
    kPharmacyName = 0,
    kPharmacyQuantity = 1,
    kPharmacyRate = 2,
    kPharmacyPrice = 3,
    kPharmacyFee = 4,
    kPharmacyPrescription = 5,
};

struct PharmacyReceipt {
    bool online = true;  // "Paragon ON-LINE"
    LineGrid lines{kPharmacyRows, 6};
    std::vector<std::string> footer;  // at most 3 are sent
    std::string cashier = "00A";
    std::string cash = "0";  // "Wpłata [zł] :"
    std::string copies = "1";
};

extern const char* const kPharmacyFileFilter;
extern const char* const kNewPharmacyName;  // "Nowy paragon apteczny"

// "Nazwa Towaru", "Ilość", "PTU", "Cena", "Opłata", "Recepta" in Windows-1250.
std::vector<std::string> PharmacyColumnNames();

// |fee| of each line, added for a quantity above 0 and taken off otherwise.
Money FeesTotal(const PharmacyReceipt& receipt);
// Tax groups "ABCDEFGZ" by the whole tax cell: "a" or "A " count nowhere.
Money PharmacyTotal(const PharmacyReceipt& receipt);
// "Podlicz": the amount paid becomes the fees total.
void CalculatePharmacy(PharmacyReceipt& receipt, char decimalSeparator);

// Collected and written in one piece: per copy the begin, the lines, the end.
SendPlan PharmacySendPlan(const PharmacyReceipt& receipt, cmd::BuildContext ctx);

PharmacyReceipt LoadPharmacyReceipt(std::string_view bytes);
std::string StorePharmacyReceipt(const PharmacyReceipt& receipt, std::string_view existing = {});

}  // namespace fp::doc
