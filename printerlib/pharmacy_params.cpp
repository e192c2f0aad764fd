/*
 * Implements the ingredient list, the valuation with its numbered properties and the
 * prescription's drug list, with bounds and kind checks that throw LibraryError. A valuation keeps
 * amounts and texts in two arrays indexed directly by property number. KindOf decides which array
 * and form a property uses, and Check guards every setter and AmountAt, so a value never lands in
 * the wrong array. Numbers and dates are stored as text, so TextAt reads them back the same way as
 * texts.
 */
#include "printerlib/pharmacy_params.h"

#include <cstdio>

#include "printerlib/lib_error.h"

namespace fplib {

namespace {

// Every out-of-range index of these lists ends here, and it never returns.
[[noreturn]] void BadIndex(std::size_t index) {
    throw LibraryError(
        kErrInvalidArgument,
        "Invalid argument: list index " + std::to_string(index) + " is past the end of the list");
}

}  // namespace

MedicineIngredient& MedicineIngredients::Item(std::size_t index) {
    if (index >= items_.size()) BadIndex(index);
    return items_[index];
}

const MedicineIngredient& MedicineIngredients::Item(std::size_t index) const {
    if (index >= items_.size()) BadIndex(index);
    return items_[index];
}

// Returns the new ingredient's index, which is the count before the call.
std::size_t MedicineIngredients::Add(std::string name, Currency quantity, std::string unit,
                                     Currency price) {
    MedicineIngredient item;
    item.name = std::move(name);
    item.quantity = quantity;
    item.unit = std::move(unit);
    item.price = price;
    items_.push_back(std::move(item));
    return items_.size() - 1;
}

// Property 7 is a number, 20 a date, and 8, 14 to 17, 19 and 21 are texts. Every other position is
// an amount, including out-of-range ones, which Check rejects before asking.
Valuation::Kind Valuation::KindOf(int position) {
    switch (position) {
        case 7: return Kind::Number;
        case 8:
        case 14:
        case 15:
        case 16:
        case 17:
        case 19:
        case 21: return Kind::Text;
        case 20: return Kind::Date;
        default: return Kind::Amount;
    }
}

void Valuation::Check(int position, Kind kind) const {
    // The range is checked before the kind, so property 0 or 22 reports a missing property rather
    // than a wrong kind.
    if (position < 1 || position > 21)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the valuation has no property " +
                                                    std::to_string(position));
    if (KindOf(position) != kind)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: property " + std::to_string(position) +
                               " of the valuation takes another kind of value");
}

void Valuation::SetAmount(int position, Currency value) {
    Check(position, Kind::Amount);
    // The property number is the index itself, so slot 0 is never written.
    amounts_[static_cast<std::size_t>(position)] = value;
}

void Valuation::SetNumber(int position, long value) {
    Check(position, Kind::Number);
    // A number is kept in the texts array as its decimal text, e.g. 42 as "42".
    texts_[static_cast<std::size_t>(position)] = std::to_string(value);
}

void Valuation::SetText(int position, const std::string& value) {
    Check(position, Kind::Text);
    texts_[static_cast<std::size_t>(position)] = value;
}

void Valuation::SetDate(int position, const DateTime& value) {
    Check(position, Kind::Date);
    char text[16];
    // Zero-padded year-month-day: year 5, month 3, day 7 give "0005-03-07".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", value.year, value.month, value.day);
    texts_[static_cast<std::size_t>(position)] = text;
}

Currency Valuation::AmountAt(int position) const {
    Check(position, Kind::Amount);
    return amounts_[static_cast<std::size_t>(position)];
}

std::string Valuation::TextAt(int position) const {
    // Any kind other than an amount may be read here, so numbers and dates come back as their
    // stored text.
    if (position < 1 || position > 21 || KindOf(position) == Kind::Amount)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: property " +
                                                    std::to_string(position) +
                                                    " of the valuation is no text");
    return texts_[static_cast<std::size_t>(position)];
}

Medicine& Prescription::Drug(std::size_t index) {
    if (index >= drugs_.size()) BadIndex(index);
    return drugs_[index];
}

const Medicine& Prescription::Drug(std::size_t index) const {
    if (index >= drugs_.size()) BadIndex(index);
    return drugs_[index];
}

// The fields are moved into a new drug, and the returned index is the count before the call.
std::size_t Prescription::AddDrug(std::string mark, std::string name, std::string text,
                                  std::string package, Currency quantity, std::string unit,
                                  Currency price, Currency retailPrice, Currency limitPrice,
                                  Currency refund, Currency surcharge, std::string paymentLevel,
                                  Currency patientPays, Currency value) {
    Medicine drug;
    drug.prescriptionMark = std::move(mark);
    drug.name = std::move(name);
    drug.text = std::move(text);
    drug.package = std::move(package);
    drug.quantity = quantity;
    drug.unit = std::move(unit);
    drug.price = price;
    drug.retailPrice = retailPrice;
    drug.limitPrice = limitPrice;
    drug.refund = refund;
    drug.surcharge = surcharge;
    drug.paymentLevel = std::move(paymentLevel);
    drug.patientPays = patientPays;
    drug.value = value;
    drugs_.push_back(std::move(drug));
    return drugs_.size() - 1;
}

}  // namespace fplib
