/*
 * Sends pharmacy valuations to the printer. Each public method checks its action code and builds
 * the valuation body. It then collects one description body per drug or ingredient and hands both
 * to SendValuation. SendValuation sends the descriptions first and the valuation last, all inside
 * a single Call.
 */
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/pharmacy_bodies.h"

namespace fplib {

// Sends each description with Command, skipping empty strings, and then the valuation. The
// valuation is sent only after every description has gone through, so a description that fails to
// send stops the valuation.
void TAXOFiscalPrinter::SendValuation(const std::vector<std::string>& descriptions,
                                      const std::string& valuation) {
    for (const std::string& body : descriptions) {
        if (!body.empty()) Command(body);
    }
    Command(valuation);
}

bool TAXOFiscalPrinter::MedicineValuation(int action, const Medicine& drug,
                                          const Valuation& valuation, const Staff& staff,
                                          int printFlags, bool cut) {
    return Call([&] {
        std::string body;
        // The body is built before any description is collected, so an unknown action throws
        // before any command reaches the printer.
        if (action == valuation_action::MedicineValuation) {
            body = bodies::MedicineValuation(drug, valuation, staff, printFlags, cut);
        } else if (action == valuation_action::RecipeMedicineValuation) {
            body = bodies::RecipeValuation(drug, valuation, staff, printFlags);
        } else {
            throw LibraryError(kErrInvalidArgument, "Invalid argument: unknown drug valuation " +
                                                        std::to_string(action));
        }
        // The order of descriptions is each ingredient's lines, then the drug's own lines, then
        // the valuation's lines under the drug name with the " (wycena)" suffix.
        std::vector<std::string> descriptions;
        for (std::size_t i = 0; i < drug.ingredients.Count(); ++i) {
            descriptions.push_back(bodies::PrintedLines(drug.ingredients.Item(i).name,
                                                        drug.ingredients.Item(i).lines));
        }
        descriptions.push_back(bodies::PrintedLines(drug.name, drug.lines));
        descriptions.push_back(bodies::PrintedLines(drug.name + " (wycena)", valuation.lines));
        SendValuation(descriptions, body);
    });
}

bool TAXOFiscalPrinter::PrescriptionValuation(int action, const Prescription& prescription,
                                              const Valuation& valuation, const Staff& staff,
                                              int printFlags) {
    return Call([&] {
        // Only one action value is accepted here; any other throws before a body is built.
        if (action != valuation_action::PrescriptionValuation)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown prescription "
                               "valuation " +
                                   std::to_string(action));
        const std::string body =
            bodies::PrescriptionValuation(prescription, valuation, staff, printFlags);
        std::vector<std::string> descriptions;
        for (std::size_t i = 0; i < prescription.DrugCount(); ++i) {
            descriptions.push_back(
                bodies::PrintedLines(prescription.Drug(i).name, prescription.Drug(i).lines));
        }
        // The valuation's lines are titled with the prescription code rather than a drug name.
        descriptions.push_back(bodies::PrintedLines(prescription.code, valuation.lines));
        SendValuation(descriptions, body);
    });
}

}  // namespace fplib
