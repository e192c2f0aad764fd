/*
 * Turns a drug or prescription, a valuation and the staff into the bodies of the pharmacy
 * valuation commands, handing the fields to the fp::cmd builders with the body context. Each body
 * first rejects input its command cannot carry: a missing name, drug or ingredient list, or a
 * non-zero amount with no field, through Unsent. Texts pass through FieldText in Ansi, amounts
 * through Money, and the staff's names are joined once by StaffNames.
 */
#include "printerlib/pharmacy_bodies.h"

#include "core/cp1250.h"
#include "core/service_builders.h"
#include "printerlib/body_context.h"
#include "printerlib/lib_error.h"
#include "printerlib/text_codec.h"

namespace fplib::bodies {

namespace {

// The print flags as n parameters of 0 or 1, bit 0 first.
std::string Flags(int printFlags, int count) {
    // printFlags must fit in count bits: Flags(5, 5) gives "1;0;1;0;0", while 32 with a count of 5
    // throws.
    if (printFlags < 0 || printFlags >= (1 << count))
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: print flags " + std::to_string(printFlags));
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(i ? ";" : "") + ((printFlags >> i) & 1 ? "1" : "0");
    return out;
}

std::string Quantity(const Medicine& drug) {
    std::string text = FormatCurrency(drug.quantity, 2);
    // The quantity with two decimals, followed by a space and the unit when there is one.
    return drug.unit.empty() ? text : text + " " + drug.unit;
}

std::string StaffNames(const Staff& staff) {
    std::string names;
    for (const std::string* name : {&staff.name1, &staff.name2, &staff.name3}) {
        // Empty names are skipped, and so is a name already found anywhere in the joined text,
        // even inside a longer name. The rest are joined with ", ".
        if (name->empty() || names.find(*name) != std::string::npos) continue;
        names += (names.empty() ? "" : ", ") + *name;
    }
    return names;
}

// Values the command has no field for must be unset.
void Unsent(std::initializer_list<Currency> values, const char* what) {
    for (Currency value : values) {
        // The first non-zero value throws, and what is added to the message.
        if (value != 0)
            throw LibraryError(kErrInvalidArgument,
                               std::string("Invalid argument: the printer's valuation has no place "
                                           "for ") +
                                   what);
    }
}

// Takes the vector by value and returns the converted copy.
std::vector<std::string> Ansi(std::vector<std::string> texts) {
    for (std::string& text : texts) text = FieldText(text);
    return texts;
}

}  // namespace

std::string MedicineValuation(const Medicine& drug, const Valuation& v, const Staff& staff,
                              int printFlags, bool cut) {
    if (drug.name.empty())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the drug has no name");
    // Together with the five valuation amounts sent below, this covers every amount position of
    // the valuation, so a set amount is either sent or refused.
    Unsent({drug.limitPrice, drug.surcharge, drug.patientPays, drug.value, v.AmountAt(1),
            v.AmountAt(2), v.AmountAt(4), v.AmountAt(9), v.AmountAt(11), v.AmountAt(12),
            v.AmountAt(18)},
           "some amounts of this valuation");
    // printFlags goes out here as one number. The other valuations split it into bits with Flags.
    const std::vector<std::string> params = {
        "0", std::to_string(printFlags), cut ? "1" : "0", "0", "0", "0"};
    // Sixteen texts in a fixed order, with the staff code and the joined names last.
    const std::vector<std::string> lines = Ansi(
        {drug.name, drug.prescriptionMark, drug.text, drug.package, drug.unit, drug.paymentLevel,
         v.TextAt(8), v.TextAt(14), v.TextAt(15), v.TextAt(16), v.TextAt(17), v.TextAt(19),
         v.TextAt(20), v.TextAt(21), staff.code, StaffNames(staff)});
    const std::vector<std::string> amounts = {
        Money(drug.quantity), Money(drug.price),     Money(drug.retailPrice),
        Money(drug.refund),   Money(v.AmountAt(3)),  Money(v.AmountAt(5)),
        Money(v.AmountAt(6)), Money(v.AmountAt(10)), Money(v.AmountAt(13))};
    return fp::cmd::DrugValuation(Context(), params, lines, amounts);
}

std::string RecipeValuation(const Medicine& drug, const Valuation& v, const Staff& staff,
                            int printFlags) {
    if (drug.name.empty() || drug.ingredients.Count() == 0)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: a compounded drug needs a name and ingredients");
    // Unlike MedicineValuation, price and refund must also be zero. The only prices sent are the
    // ingredients' own.
    Unsent({drug.price, drug.limitPrice, drug.refund, drug.surcharge, drug.patientPays, drug.value,
            v.AmountAt(1), v.AmountAt(2), v.AmountAt(4), v.AmountAt(5), v.AmountAt(6),
            v.AmountAt(9), v.AmountAt(11), v.AmountAt(13)},
           "some amounts of this valuation");
    std::vector<fp::cmd::ValuationItem> items;
    for (std::size_t i = 0; i < drug.ingredients.Count(); ++i) {
        const MedicineIngredient& in = drug.ingredients.Item(i);
        // Each ingredient becomes two texts, its name and its quantity with unit, and one amount,
        // its price.
        items.push_back(
            {Ansi({in.name, FormatCurrency(in.quantity, 2) + " " + in.unit}), {Money(in.price)}});
    }
    const std::vector<std::string> head = Ansi({drug.name, drug.prescriptionMark, Quantity(drug),
                                                v.TextAt(8), staff.code, StaffNames(staff)});
    using F = fp::cmd::Field;
    // Amounts come first, then texts 17, 16 and 15 in this reversed order before 21.
    const std::vector<F> tail = {
        {F::Amount, Money(drug.retailPrice)}, {F::Amount, Money(v.AmountAt(10))},
        {F::Amount, Money(v.AmountAt(12))},   {F::Amount, Money(v.AmountAt(3))},
        {F::Amount, Money(v.AmountAt(18))},   {F::Text, Ansi(v.TextAt(17))},
        {F::Text, Ansi(v.TextAt(16))},        {F::Text, Ansi(v.TextAt(15))},
        {F::Text, Ansi(v.TextAt(21))}};
    // Eight 0/1 parameters, so printFlags must be below 256.
    return fp::cmd::CompoundDrugValuation(Context(), 1, Flags(printFlags, 8), head, items, tail);
}

std::string PrescriptionValuation(const Prescription& p, const Valuation& v, const Staff& staff,
                                  int printFlags) {
    if (p.DrugCount() == 0)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the prescription has no drugs");
    std::vector<fp::cmd::ValuationItem> items;
    for (std::size_t i = 0; i < p.DrugCount(); ++i) {
        const Medicine& d = p.Drug(i);
        // Each drug gives five texts, the last joining quantity, unit and payment level, and seven
        // amounts.
        items.push_back(
            {Ansi({d.prescriptionMark, d.name, d.text, d.package,
                   Quantity(d) + " " + d.paymentLevel}),
             {Money(d.price), Money(d.retailPrice), Money(d.limitPrice), Money(d.refund),
              Money(d.surcharge), Money(d.patientPays), Money(d.value)}});
    }
    // This command has no field for amount positions 5, 9, 10 and 11, so they must be zero.
    Unsent({v.AmountAt(5), v.AmountAt(9), v.AmountAt(10), v.AmountAt(11)},
           "some amounts of this valuation");
    fp::cmd::PrescriptionTail tail;
    tail.amount = Money(v.AmountAt(1));
    tail.lines2 = Ansi({staff.code, StaffNames(staff)});
    tail.amounts5 = {Money(v.AmountAt(2)), Money(v.AmountAt(3)), Money(v.AmountAt(4)),
                     Money(v.AmountAt(13)), Money(v.AmountAt(18))};
    tail.lines4 = Ansi({v.TextAt(15), v.TextAt(16), v.TextAt(17), v.TextAt(21)});
    tail.slashTexts2 = {Money(v.AmountAt(6)), Money(v.AmountAt(12))};
    // Five flag parameters limit printFlags to 0 to 31.
    return fp::cmd::PrescriptionValuation(Context(), Flags(printFlags, 5), Ansi(p.heading),
                                          Ansi(p.code), items, tail);
}

std::string PrintedLines(const std::string& name, const VariantList& lines) {
    // An empty list yields an empty body, so no "*t" command is built.
    if (lines.Count() == 0) return {};
    std::string text;
    for (std::size_t i = 0; i < lines.Count(); ++i)
        text += (i ? "\r" : "") + FieldText(VariantText(lines.Item(i)));
    return fp::cmd::DrugDescription(Context(), Ansi(name), text);
}

}  // namespace fplib::bodies
