// "*k": the order of a compounded drug, printed once per copy asked for.
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kMostCopies = 9;

// "YY;MM;DD;YY;MM;DD;{r};{copies}*k" order CR, staff CR, patient CR, doctor CR, receipt "/";
// r 0 prints the receipt line.
Outcome DrugOrder(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 8) throw Refusal{err::BadParameterCount};
    // Two-digit years are taken as 2000 onwards, and the collection date may not precede the
    // acceptance date.
    const Date accepted{2000 + DatePart(cmd, 0), DatePart(cmd, 1), DatePart(cmd, 2)};
    const Date collected{2000 + DatePart(cmd, 3), DatePart(cmd, 4), DatePart(cmd, 5)};
    if (!ValidDate(accepted) || !ValidDate(collected) || collected.Key() < accepted.Key())
        throw Refusal{err::BadDate};
    // Parameter 6 is 0 to print the receipt field as a line and 1 to leave it out.
    const long noReceipt = ParamOr(cmd, 6, -1);
    const long copies = ParamOr(cmd, 7, -1);
    if ((noReceipt != 0 && noReceipt != 1) || copies < 1 || copies > kMostCopies)
        throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string order = reader.Text();
    const std::string staff = reader.Text();
    const std::string patient = reader.Text();
    const std::string doctor = reader.Text();
    const std::string receipt = reader.Number();
    // All dates, parameters and fields are checked before anything is printed, so a refused order
    // prints nothing.
    if (order.empty()) throw Refusal{err::BadName};
    // Each copy is a printout of its own, opened and closed in turn, with the same content each
    // time.
    for (long copy = 0; copy < copies; ++copy) {
        BeginPrintout(state, "ZAMÓWIENIE NA LEK RECEPTUROWY");
        Print(state, "Nr zamówienia: " + Shown(state, order));
        Print(state, "Przyjęcie: " + FormatDate(accepted));
        Print(state, "Odbiór: " + FormatDate(collected));
        if (!patient.empty()) Print(state, "Pacjent: " + Shown(state, patient));
        if (!doctor.empty()) Print(state, "Lekarz: " + Shown(state, doctor));
        if (!staff.empty()) Print(state, "Obsługa: " + Shown(state, staff));
        // The receipt field is printed as read, even when it is empty.
        if (noReceipt == 0) Print(state, Shown(state, receipt));
        EndPrintout(state);
    }
    return {};
}

}  // namespace

void RegisterDrugOrder(PrinterModel& model) {
    model.Register("*k", DrugOrder);
}

}  // namespace fpsim
