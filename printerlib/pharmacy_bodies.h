#pragma once

#include <string>
#include <vector>

#include "printerlib/pharmacy_params.h"

// Command bodies of the pharmacy valuations. Texts come in UTF-8.
namespace fplib::bodies {

// "*w": the valuation of a ready-made drug. Throws LibraryError for a value the printer's
// valuation has no place for.
std::string MedicineValuation(const Medicine& drug, const Valuation& valuation, const Staff& staff,
                              int printFlags, bool cut);
// "*y": the valuation of a drug compounded from its ingredients.
std::string RecipeValuation(const Medicine& drug, const Valuation& valuation, const Staff& staff,
                            int printFlags);
// "@r": the valuation of a whole prescription.
std::string PrescriptionValuation(const Prescription& prescription, const Valuation& valuation,
                                  const Staff& staff, int printFlags);
// "*t": lines printed with a drug (or an ingredient, or the valuation) under its name;
// nothing for no lines.
std::string PrintedLines(const std::string& name, const VariantList& lines);

}  // namespace fplib::bodies
