#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo/demo_output.h"
#include "printerlib/fiscal_printer.h"

namespace fpdemo {

// A sample article of the receipts: name, tax rate, price x quantity unit -> value.
struct Article {
    const char* name;
    const char* rate;
    double price;
    double quantity;
    const char* unit;
    double value;
};

// The handlers of the command catalogue: each drives the library with fixed sample data and
// reports every call through ShowTestResult.
class DemoScenarios {
public:
    DemoScenarios(fplib::IAXOFiscalPrinter& fp, DemoOutput& output);

    // True when the catalogue name has a handler.
    bool Has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Runs the handler; false for an unknown name. A report with the raise flag that fails
    // throws ScenarioAbort; a call that timed out throws ScenarioStopped. A handler that
    // reported a failure and left a document open has it cancelled, so the next one starts
    // clean.
    bool Run(const std::string& name);
    std::vector<std::string> Names() const;

    // Text + ": OK", or the failure text with the library's error lines.
    void ShowTestResult(bool result, const std::string& text, bool raise = false);

    // The routines other handlers call with an argument.
    void ReadPrinterInfo(int infoType);
    void NonFiscalPrintout200_3(bool leftMargin, bool separatedLines);
    void Invoice2();
    void ReadSDCard(int rangeType);
    void ClearOutput();
    // A line of its own in the output pane, not a call's report.
    void AddLine(const std::string& text);

    // The form's amount rounding: 1e-8 away from zero, to cents.
    static fplib::Currency RoundAmount(double value);

private:
    void Register(const std::string& name, std::function<void()> handler);
    void CancelOpenDocument();
    void RegisterReceipts();
    void RegisterDeviceInfo();
    void RegisterNonFiscal();
    void RegisterInvoices();
    void RegisterReports();
    void RegisterPharmacy();
    void RegisterProgramming();
    void RegisterDevice();
    void RegisterMemories();
    void RegisterAnimations();
    void RegisterGraphics();
    void RegisterRegional();
    void ReceiptNonFiscalPrintouts();
    void TestAll();

    // ---- receipts
    void Item(const Article& a);
    void AddAmount(fplib::ReceiptSummary& s, int type, const std::string& name, double value,
                   const std::string& description = {});
    void CloseEx(const fplib::ReceiptSummary& s, const char* text = "CloseReceiptEx");
    void Receipt1();
    void Receipt2Body();
    void Receipt2();
    void Receipt3();
    void Receipt4();
    void Receipt5();
    void Receipt6();
    void Receipt7();
    void Receipt8();
    void Receipt9();
    void Receipt10();
    void Receipt11();
    void Receipt12();
    void Receipt13();
    void Receipt14();
    void Receipt15(bool descriptions);
    void Receipt17();
    void Receipt18();
    void Receipt19Items();
    void Receipt19Close();
    void Receipt19();
    void Receipt20();
    void ReceiptWithNonFiscalPart();
    void Receipt255();
    void EReceipt();
    void ReadEReceiptStatus();
    void Advance();
    void AbortedReceipt();
    void AdditionalLines();
    void ReadLastReceipt1();
    void ReadLastReceipt2();
    void CheckSalePossibility();
    void CheckDatabase();
    void ReceiptAndNonFiscalPrintout();
    void PrintReceipt15Items(bool descriptions);

    // ---- device information
    void Refresh();
    void ReadDeviceStatus();
    void ReadDLEStatus();
    void ReadDLEStatusV();
    void ReadDLEStatusS();
    void ReadLastError();
    void RefreshPrinterInfo();
    void ReadClock();
    void ReadVersion();
    void ReadVersionEx();
    void ReadPrintoutInfo();
    void ReadEReceiptConfiguration();
    void ReadServerInfo();
    void ReadUSBSettings();

    fplib::IAXOFiscalPrinter& FP;
    DemoOutput& output_;
    std::map<std::string, std::function<void()>> handlers_;
    bool failed_ = false;  // a report of the handler running now failed
};

}  // namespace fpdemo
