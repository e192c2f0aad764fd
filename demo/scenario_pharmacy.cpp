/*
 * Runs the printer library's pharmacy valuation calls as demo scenarios. Each PharmacyScenarios
 * method, built fresh for each run, creates a medicine or prescription object, a valuation and a
 * staff record through the printer. It fills them with fixed sample values and passes them to one
 * MedicineValuation or PrescriptionValuation call, whose result goes to the demo's result display.
 * Valuation entries are keyed by number and set as text, date, number or amount. CommonValuation
 * fills the four text keys that all three methods share. RegisterPharmacy binds each method to a
 * scenario name.
 */
#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

using fplib::ToCurrency;

// The valuation values the three handlers share.
void CommonValuation(fplib::Valuation& v) {
    // Called by all three methods. None of them sets keys 15, 16, 17 or 21 itself, so these values
    // reach every call unchanged.
    v.SetText(15, "1,NrR:05216738492016573840");
    v.SetText(16, "6020413, Śwd: 305718264");
    v.SetText(17, "85030512345");
    v.SetText(21, "12, Data w.: 2012.02.17");
}

// Holds only references to the demo and the printer, which must outlive it.
class PharmacyScenarios {
public:
    PharmacyScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void MedicineValuation();
    void RecipeMedicineValuation();
    void PrescriptionValuation();

private:
    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// A single ready-made drug with quantity 1. Money and quantities go through ToCurrency, while the
// zero amounts are passed as plain 0.
void PharmacyScenarios::MedicineValuation() {
    auto drug = FP.CreateMedicine();
    auto valuation = FP.CreateValuation();
    auto staff = FP.CreateStaff();
    drug->name = "Ins. Humalog 1759";
    drug->text = "rozt.do wstrz.insuli";
    drug->package = "5 wkł.a 3ml";
    drug->quantity = ToCurrency(1.0);
    drug->unit = "";
    drug->prescriptionMark = "Rp.";
    drug->retailPrice = ToCurrency(136.20);
    drug->price = ToCurrency(136.20);
    drug->refund = ToCurrency(99.42);
    drug->lines.AddText("Data realizacji:            2012-02-21 12:00");

    valuation->SetText(8, "A");
    valuation->SetText(19, "Gotówka");
    valuation->SetText(14, "0001");
    valuation->SetDate(20, {2012, 2, 18});
    valuation->SetNumber(7, 0);
    CommonValuation(*valuation);
    valuation->SetAmount(10, ToCurrency(10.08));
    valuation->SetAmount(3, ToCurrency(40.84));
    valuation->SetAmount(11, 0);
    valuation->SetAmount(6, 0);
    valuation->SetAmount(5, 0);
    valuation->SetAmount(13, ToCurrency(95.42));

    staff->name1 = "Jan Demowski";
    staff->code = "001";
    // The result is shown under the label given here, with the action, 5 and false passed as they
    // stand.
    demo_.ShowTestResult(FP.MedicineValuation(fplib::valuation_action::MedicineValuation, *drug,
                                              *valuation, *staff, 5, false),
                         "MedicineValuation(ofaMedicineValuation, ...)");
}

// A compounded drug of 100 g built from three ingredients, valued with its own action and the
// value 32.
void PharmacyScenarios::RecipeMedicineValuation() {
    auto drug = FP.CreateMedicine();
    auto valuation = FP.CreateValuation();
    auto staff = FP.CreateStaff();
    drug->name = "Lek robiony";
    drug->prescriptionMark = "Rp. R 0003";
    drug->quantity = ToCurrency(100.0);
    drug->unit = "g";
    struct Ingredient {
        const char* name;
        double quantity;
        double price;
        int lines;
    };
    for (const Ingredient& in :
         {Ingredient{"Składnik 1", 1.0, 10.13, 3}, Ingredient{"Składnik 2", 2.0, 30.13, 2},
          Ingredient{"Składnik 3", 1.0, 11.13, 5}}) {
        drug->ingredients.Add(in.name, ToCurrency(in.quantity), "mg", ToCurrency(in.price));
        fplib::MedicineIngredient& last = drug->ingredients.Item(drug->ingredients.Count() - 1);
        for (int i = 1; i <= in.lines; ++i)
            last.lines.AddText("Dodatkowa linia nr " + std::to_string(i));
    }
    staff->name2 = "Jan Demowski";
    staff->name3 = "Jan Demowski";
    staff->name1 = "Jan Demowski";
    valuation->SetText(8, "B");
    drug->retailPrice = ToCurrency(100.0);
    valuation->SetAmount(10, ToCurrency(8.00));
    valuation->SetAmount(12, ToCurrency(12.00));
    valuation->SetAmount(3, ToCurrency(40.00));
    CommonValuation(*valuation);
    valuation->SetAmount(18, ToCurrency(5.00));
    // Three extra lines attached to the drug itself, separate from the ingredient lines.
    for (int i = 1; i <= 3; ++i) drug->lines.AddText("Dodatkowa linia nr " + std::to_string(i));
    demo_.ShowTestResult(FP.MedicineValuation(fplib::valuation_action::RecipeMedicineValuation,
                                              *drug, *valuation, *staff, 32, false),
                         "MedicineValuation(ofaRecipeMedicineValuationVORMENA, ...)");
}

// One prescription with two drugs. Extra lines go on each drug and on the valuation.
void PharmacyScenarios::PrescriptionValuation() {
    auto prescription = FP.CreatePrescription();
    auto valuation = FP.CreateValuation();
    auto staff = FP.CreateStaff();
    prescription->heading = "Rp. 2012.02.16 10:21/1-1";
    prescription->code = "0003 R1 S1";
    struct Drug {
        const char* name;
        const char* text;
        double price;
        double patientPays, value;
        const char* form;
    };
    for (const Drug& d : {Drug{"Inc Actrapid Penfill 1755", "100 j.m./ml", 110.13, 8.16, 14.71,
                               "Postać: zaw.do wstrz.insulin"},
                          Drug{"Ins Humalog 1759", "100 j.m./ml", 136.26, 10.09, 40.84,
                               "Postać: rozt.do wstrz.insulin"}}) {
        prescription->AddDrug("Rp. R 0003", d.name, d.text, "5 wkł.a 3ml", ToCurrency(1.0), "",
                              ToCurrency(d.price), ToCurrency(d.price), ToCurrency(95.42),
                              ToCurrency(99.42), ToCurrency(99.42), "B", ToCurrency(d.patientPays),
                              ToCurrency(d.value));
        // DrugCount()-1 is the drug AddDrug just appended, so each form line lands under its own
        // drug.
        prescription->Drug(prescription->DrugCount() - 1).lines.AddText(d.form);
    }
    valuation->SetAmount(1, ToCurrency(246.39));
    staff->code = "001";
    staff->name1 = "Jan Demowski";
    valuation->SetAmount(13, ToCurrency(190.84));
    valuation->SetAmount(6, 0);
    valuation->SetAmount(3, ToCurrency(55.55));
    valuation->SetAmount(18, 0);
    valuation->SetAmount(12, 0);
    CommonValuation(*valuation);
    valuation->SetAmount(2, ToCurrency(198.84));
    valuation->SetAmount(4, ToCurrency(8.00));
    // These lines attach to the valuation, not to a drug.
    for (int i = 1; i <= 3; ++i)
        valuation->lines.AddText("Dodatkowa linia nr " + std::to_string(i));
    demo_.ShowTestResult(FP.PrescriptionValuation(fplib::valuation_action::PrescriptionValuation,
                                                  *prescription, *valuation, *staff, 5),
                         "PrescriptionValuation(ofaPrescriptionValuationVORMENA, ...)");
}

}  // namespace

// Each run builds a fresh PharmacyScenarios on the demo's printer.
void DemoScenarios::RegisterPharmacy() {
    Register("MedicineValuation", [this] { PharmacyScenarios(*this, FP).MedicineValuation(); });
    Register("RecipeMedicineValuationVORMENA",
             [this] { PharmacyScenarios(*this, FP).RecipeMedicineValuation(); });
    Register("PrescriptionValuation",
             [this] { PharmacyScenarios(*this, FP).PrescriptionValuation(); });
}

}  // namespace fpdemo
