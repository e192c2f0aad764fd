/*
 * Runs the printer-programming demo scenarios. Each public method of ProgrammingScenarios sends
 * one sequence of programming calls to the printer and passes every boolean result, with a label,
 * to DemoScenarios::ShowTestResult. RegisterProgramming registers each method under its own name.
 * Every run builds a fresh ProgrammingScenarios, so no state is kept between runs except what the
 * printer itself stores. Several scenarios follow a setting change with printouts so its effect
 * can be seen: discount methods with receipts, bar code heights with Invoice2, option writes with
 * sample receipts, and option 3 writes with cash balance reports.
 */
#include <string>

#include "demo/long_call.h"
#include "demo/scenarios.h"

namespace fpdemo {

namespace {

using fplib::ToCurrency;

class ProgrammingScenarios {
public:
    // Holds references only, so the DemoScenarios and printer must outlive the object;
    // RegisterProgramming creates it on the stack for a single call.
    ProgrammingScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void ProgramIDNo() { Report(FP.ProgramIDNo("123-456-78-90", 0, 0, ""), "ProgramIDNo"); }
    void ProgramHeader() {
        Report(FP.ProgramHeader("           Testowa drukarka fiskalna", 0, 0), "ProgramHeader");
    }
    void ProgramPrintoutHeader();
    void ProgramClock() {
        fplib::DateTime clock;
        // The value just read is written straight back, so the clock is programmed with the
        // printer's own time. ProgramClock runs even when ReadClock reports failure.
        Report(FP.ReadClock(clock), "ReadClock");
        Report(FP.ProgramClock(clock), "ProgramClock");
    }
    void SyncClocks() { Report(FP.SyncClocks(), "SyncClocks"); }
    void ProgramTaxRates() {
        // The guard stays alive until the method returns, so it spans the whole ProgramTaxRates
        // call.
        LongCall longCall(FP);
        Report(FP.ProgramTaxRates({23.0, 8.0, 0.0, 5.0, 3.0, -1.0, -2.0, -1.0, -1.0, -1.0}),
               "ProgramTaxRates");
    }
    void PrepareTaxRatesProgramming();
    void PrepareCurrencyChange() {
        LongCall longCall(FP);
        // EuroChange returns a new object each time; the dereferenced temporary lives until the
        // end of this full expression, which covers the call.
        Report(FP.PrepareCurrencyChange(*EuroChange()), "PrepareCurrencyChange");
    }
    void SelectCurrencyRecountPrintMode() {
        // Builds a second, separate EUR change with its own fresh timestamp, passed with mode
        // argument 3.
        Report(FP.SelectCurrencyRecountPrintMode(3, *EuroChange()),
               "SelectCurrencyRecountPrintMode");
    }
    void WriteEReceiptConfiguration();
    void DiscountCalculationMethods();
    void SetBarCodeHeight();
    void ConfirmServiceInspection() {
        Report(FP.ConfirmServiceInspection("TEC123"), "ConfirmServiceInspection");
    }
    void WriteOptions();
    void ReadOptions();
    void ReadOption();
    void WriteOption();
    void WriteUSBSettings();

private:
    // Routes every result to the owning DemoScenarios, so all scenarios report the same way.
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // Builds a EUR change at rate 4.49, timestamped at the moment of the call; the caller owns the
    // returned object.
    std::unique_ptr<fplib::CurrencyChange> EuroChange() {
        auto change = FP.CreateCurrencyChange();
        change->when = fplib::Now();
        change->currency = "EUR";
        change->rate = 4.49;
        return change;
    }
    void SampleReceipt();
    // Writes option 39 and reports it as the option sequence does.
    void WriteOption39(fplib::PrinterOption& option, const std::string& value);

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

void ProgrammingScenarios::ProgramPrintoutHeader() {
    using Segment = fplib::PrintoutHeader::Segment;
    namespace seg = fplib::header_segment;
    auto header = FP.CreatePrintoutHeader();
    // Appends one header line in call order; an empty segment list gives a line with no text, and
    // attribute2 defaults to 0.
    auto line = [&](std::vector<Segment> segments, int a1, int a2 = 0) {
        fplib::PrintoutHeader::Line& l = header->AddLine();
        l.segments = std::move(segments);
        l.attribute1 = a1;
        l.attribute2 = a2;
    };
    line({{seg::FreeText, "VORMENA SA, ul. Przykładowa 12, Warszawa"}}, 1);
    // Blank spacer line between the first text line and the branch name.
    line({}, 0);
    line({{seg::FreeText, "Oddział Szczecin"}}, 1, 2);
    line({{seg::FreeText, "VORMENA SA"}}, 1);
    line({}, 0);
    // Street and house number share one line as two typed segments; the next line does the same
    // for postal code and town.
    line({{seg::Street, "ul. Chłopickiego"}, {seg::HouseNumber, "101"}}, 1);
    line({{seg::PostalCode, "72-026"}, {seg::Town, "Szczecinek"}}, 1);
    Report(FP.ProgramPrintoutHeader(*header), "ProgramPrintoutHeader");
}

void ProgrammingScenarios::PrepareTaxRatesProgramming() {
    LongCall longCall(FP);
    auto rates = FP.CreatePreparedTaxRates();
    // Effective time is today at 23:59:00, the last minute of the current day.
    rates->effectiveDate = fplib::Now();
    rates->effectiveDate.hour = 23;
    rates->effectiveDate.minute = 59;
    rates->effectiveDate.second = 0;
    rates->confirmationNeeded = false;
    rates->rates = {23.0, 8.0, 0.0, 5.0};
    Report(FP.PrepareTaxRatesProgramming(*rates, 0), "PrepareTaxRatesProgramming");
    // The same prepared rates are sent a second time with the second argument set to 1 instead of
    // 0.
    Report(FP.PrepareTaxRatesProgramming(*rates, 1), "PrepareTaxRatesProgramming");
}

void ProgrammingScenarios::WriteEReceiptConfiguration() {
    auto configuration = FP.CreateEReceiptConfiguration();
    // Names and values are paired by index. The loop bound comes from values, so both arrays must
    // keep the same length (nine).
    const char* members[] = {
        "Encryption",          "Protocol",           "DataFormat",      "Key", "ServerKind", "Mode",
        "ConfirmationTimeout", "MessageDisplayTime", "InternetChecking"};
    const int values[] = {0, 0, 1, 0, 0, 2, 1000, 2000, 0};
    for (std::size_t i = 0; i < std::size(values); ++i)
        configuration->Add(members[i], std::to_string(values[i]));
    Report(FP.WriteEReceiptConfiguration(1, *configuration), "WriteEReceiptConfiguration");
}

void ProgrammingScenarios::DiscountCalculationMethods() {
    // Method 1 runs first, then 0, and each is followed by the same receipt so the two printouts
    // can be compared. The item is 2.26 × 5 = 11.30, paid with 20.00.
    for (int method : {1, 0}) {
        Report(FP.SetDiscountCalculationMethod(method), "SetDiscountCalculationMethod");
        Report(FP.OpenReceipt(), "OpenReceipt");
        Report(FP.ReceiptItem("Mąka wrocławska", "A", ToCurrency(2.26), 5, "kg", ToCurrency(11.30)),
               "ReceiptItem");
        Report(FP.CloseReceipt(ToCurrency(11.30), ToCurrency(20.00), 5, 0), "CloseReceipt");
    }
}

void ProgrammingScenarios::SetBarCodeHeight() {
    // Each height is set for both bar code kinds, then Invoice2 prints with it: first 50, then
    // 100.
    for (int height : {50, 100}) {
        const std::string h = std::to_string(height);
        Report(FP.SetBarCodeHeight(33, height), "SetBarCodeHeight(ofpbcSystemNumber, " + h + ")");
        Report(FP.SetBarCodeHeight(32, height), "SetBarCodeHeight(ofpbcReceiptItem, " + h + ")");
        demo_.Invoice2();
    }
}

void ProgrammingScenarios::WriteOptions() {
    auto options = FP.CreateOptions();
    for (const char* value : {"2", "0"}) {
        // Clearing first means each write carries only option 3, set to "2" and then "0". A cash
        // balance report follows each write.
        options->Clear();
        options->Add(3, value);
        Report(FP.WriteOptions(*options), "WriteOptions");
        Report(FP.CashBalanceReport(), "CashBalanceReport");
    }
}

void ProgrammingScenarios::ReadOptions() {
    auto options = FP.CreateOptions();
    if (FP.ReadOptions(*options)) {
        // On success the label carries the text of every option read, after a CRLF.
        Report(true, "ReadOptions\r\n" + options->Text());
    } else {
        Report(false, "ReadOptions");
    }
}

void ProgrammingScenarios::ReadOption() {
    auto option = FP.CreateOption();
    if (FP.ReadOption(39, *option)) {
        Report(true, "ReadOption 39\r\n" + option->Text());
    } else {
        Report(false, "ReadOption 39");
    }
}

// Receipt2 without the cashier lines, its QR code in place of the system number.
void ProgrammingScenarios::SampleReceipt() {
    Report(FP.OpenReceipt(), "OpenReceipt");
    Report(FP.ReceiptItem("Mąka wrocławska", "A", ToCurrency(2.13), 1.23, "kg", ToCurrency(2.62)),
           "ReceiptItem");
    Report(FP.ReceiptItem("Mąka poznańska", "A", ToCurrency(2.11), 1.27, "kg", ToCurrency(2.68)),
           "ReceiptItem");
    auto summary = FP.CreateReceiptSummary();
    summary->amounts.Add(7, "Razem", ToCurrency(5.30), "Wartość paragonu");
    summary->amounts.Add(0, "Wpłata", ToCurrency(10.00), "Wpłata gotówkowa");
    summary->closingText = "@Przykładowy kod QR drukowany jako numer systemowy pod paragonem";
    Report(FP.CloseReceiptEx2(*summary), "CloseReceiptEx");
}

// Changes the caller's object, so number 39 and the new value stay set in it after the call.
void ProgrammingScenarios::WriteOption39(fplib::PrinterOption& option, const std::string& value) {
    option.number = 39;
    option.value = value;
    if (FP.WriteOption(option)) {
        Report(true, "WriteOption 39\r\n" + option.Text());
    } else {
        Report(false, "WriteOption 39");
    }
}

void ProgrammingScenarios::WriteOption() {
    auto option = FP.CreateOption();
    // The old value goes back only when it could be read.
    std::optional<std::string> kept;
    if (FP.ReadOption(39, *option)) {
        Report(true, "ReadOption 39\r\n" + option->Text());
        kept = option->value;
    } else {
        Report(false, "ReadOption 39");
    }
    // Option 39 is set to "3" and then "6", with a sample receipt after each, before the kept
    // value goes back.
    WriteOption39(*option, "3");
    SampleReceipt();
    WriteOption39(*option, "6");
    SampleReceipt();
    if (kept) WriteOption39(*option, *kept);
}

void ProgrammingScenarios::WriteUSBSettings() {
    // Two settings objects are filled by one read and written back unchanged; when the read fails,
    // the write is skipped and the read is reported as failed.
    auto modem = FP.CreateUSBSettings();
    auto other = FP.CreateUSBSettings();
    if (FP.ReadUSBSettings(*modem, *other)) {
        Report(FP.WriteUSBSettings(*modem, *other), "WriteUSBSettings");
    } else {
        Report(false, "ReadUSBSettings");
    }
}

}  // namespace

void DemoScenarios::RegisterProgramming() {
    // Turns a member pointer into a no-argument callable. Each call builds a new
    // ProgrammingScenarios on *this and FP, so this object must outlive every registered callable.
    auto with = [this](void (ProgrammingScenarios::*member)()) {
        return [this, member] {
            ProgrammingScenarios scenarios(*this, FP);
            (scenarios.*member)();
        };
    };
    using P = ProgrammingScenarios;
    Register("ProgramIDNo", with(&P::ProgramIDNo));
    Register("ProgramHeader", with(&P::ProgramHeader));
    Register("ProgramPrintoutHeader", with(&P::ProgramPrintoutHeader));
    Register("ProgramClock", with(&P::ProgramClock));
    Register("SyncClocks", with(&P::SyncClocks));
    Register("ProgramTaxRates", with(&P::ProgramTaxRates));
    Register("PrepareTaxRatesProgramming", with(&P::PrepareTaxRatesProgramming));
    Register("PrepareCurrencyChange", with(&P::PrepareCurrencyChange));
    Register("SelectCurrencyRecountPrintMode", with(&P::SelectCurrencyRecountPrintMode));
    Register("WriteEReceiptConfiguration", with(&P::WriteEReceiptConfiguration));
    Register("DiscountCalculationMethods", with(&P::DiscountCalculationMethods));
    Register("SetBarCodeHeight", with(&P::SetBarCodeHeight));
    Register("ConfirmServiceInspection", with(&P::ConfirmServiceInspection));
    Register("WriteOptions", with(&P::WriteOptions));
    Register("ReadOptions", with(&P::ReadOptions));
    Register("ReadOption", with(&P::ReadOption));
    Register("WriteOption", with(&P::WriteOption));
    Register("WriteUSBSettings", with(&P::WriteUSBSettings));
}

}  // namespace fpdemo
