#pragma once

#include <array>
#include <string>
#include <vector>

#include "printerlib/currency.h"
#include "printerlib/date_time.h"
#include "printerlib/variant_list.h"

namespace fplib {

// One ingredient of a compounded drug, with lines printed under it.
struct MedicineIngredient {
    std::string name;
    Currency quantity = 0;
    std::string unit;
    Currency price = 0;
    VariantList lines;
};

// IAXOFPMedicineIngredients.
class MedicineIngredients {
public:
    // Throws LibraryError for an index past the end.
    MedicineIngredient& Item(std::size_t index);
    const MedicineIngredient& Item(std::size_t index) const;
    std::size_t Count() const { return items_.size(); }
    std::size_t Add(std::string name, Currency quantity, std::string unit, Currency price);

private:
    std::vector<MedicineIngredient> items_;
};

// IAXOFPMedicine: a drug; its fourteen properties in the interface's order.
struct Medicine {
    std::string prescriptionMark;  // 1
    std::string name;              // 2
    std::string text;              // 3
    std::string package;           // 4
    Currency quantity = 0;         // 5
    std::string unit;              // 6
    Currency price = 0;            // 7
    Currency retailPrice = 0;      // 8
    Currency limitPrice = 0;       // 9
    Currency refund = 0;           // 10
    Currency surcharge = 0;        // 11
    MedicineIngredients ingredients;
    std::string paymentLevel;  // 12
    Currency patientPays = 0;  // 13
    Currency value = 0;        // 14
    VariantList lines;
};

// IAXOFPValuation: twenty-one properties addressed by their position (1..21), each of its
// kind; a value of the wrong kind is refused.
class Valuation {
public:
    enum class Kind { Amount, Number, Text, Date };
    static Kind KindOf(int position);

    // Throws LibraryError for a position out of range or of another kind.
    void SetAmount(int position, Currency value);
    void SetNumber(int position, long value);
    void SetText(int position, const std::string& value);
    void SetDate(int position, const DateTime& value);
    Currency AmountAt(int position) const;
    std::string TextAt(int position) const;  // texts; numbers and dates as text too

    VariantList lines;

private:
    void Check(int position, Kind kind) const;
    std::array<Currency, 22> amounts_{};
    std::array<std::string, 22> texts_{};
};

// IAXOFPStaff: position 1 the staff code, 3..5 names.
struct Staff {
    std::string code;   // 1
    std::string extra;  // 2
    std::string name1;  // 3
    std::string name2;  // 4
    std::string name3;  // 5
};

// IAXOFPPrescription.
class Prescription {
public:
    std::string heading;
    std::string code;

    Medicine& Drug(std::size_t index);
    const Medicine& Drug(std::size_t index) const;
    std::size_t DrugCount() const { return drugs_.size(); }
    // The fourteen values in the order of the drug's properties; returns the new index.
    std::size_t AddDrug(std::string mark, std::string name, std::string text, std::string package,
                        Currency quantity, std::string unit, Currency price, Currency retailPrice,
                        Currency limitPrice, Currency refund, Currency surcharge,
                        std::string paymentLevel, Currency patientPays, Currency value);

private:
    std::vector<Medicine> drugs_;
};

// Actions of MedicineValuation and PrescriptionValuation.
namespace valuation_action {
inline constexpr int MedicineValuation = 0;
inline constexpr int RecipeMedicineValuation = 1;
inline constexpr int PrescriptionValuation = 5;
}  // namespace valuation_action

}  // namespace fplib
