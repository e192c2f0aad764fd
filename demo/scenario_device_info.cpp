/*
 * Registers named device-status actions and implements each as one printer query whose result goes
 * to ShowTestResult: true with the formatted values when the call succeeds, false with only the
 * operation name when it fails. Each action is a lambda capturing this, so it uses this instance's
 * printer object FP whenever it is run later. The info-part reads are registered in bulk from a
 * table, one action per part, and all of them end in ReadPrinterInfo.
 */
#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

// Formats each flag shown in this file as the words True or False.
std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Rates and totals: two decimals, -2 "tax free", -1 "not used".
std::string RateOrTotal(double value) {
    // Uses the separator the system reports rather than a fixed '.', so output follows the
    // machine's settings; RefreshPrinterInfo passes both tax rates and sale totals (as doubles)
    // through here.
    return fplib::TaxRateText(value, fplib::SystemDecimalSeparator());
}

}  // namespace

// Each Register call pairs a name with a closure capturing this, so the action runs against this
// DemoScenarios' FP whenever it is invoked.
void DemoScenarios::RegisterDeviceInfo() {
    Register("Refresh", [this] { Refresh(); });
    Register("ReadDeviceStatus", [this] { ReadDeviceStatus(); });
    Register("ReadDLEStatus", [this] { ReadDLEStatus(); });
    Register("ReadDLEStatusV", [this] { ReadDLEStatusV(); });
    Register("ReadDLEStatusS", [this] { ReadDLEStatusS(); });
    Register("ReadLastError", [this] { ReadLastError(); });
    Register("RefreshPrinterInfo", [this] { RefreshPrinterInfo(); });
    // One ReadPrinterInfo action per info part: the suffix is appended to ReadPrinterInfo_, so the
    // PowerInfo row becomes the action ReadPrinterInfo_PowerInfo.
    const std::pair<const char*, int> infos[] = {
        {"PrnInfo", fplib::info_type::PrnInfo},
        {"PrnInfoEUR", fplib::info_type::PrnInfoEUR},
        {"ReceiptInfo", fplib::info_type::ReceiptInfo},
        {"PrnGeneralInfo", fplib::info_type::PrnGeneralInfo},
        {"PrnFiscalMemoryInfo", fplib::info_type::PrnFiscalMemoryInfo},
        {"PowerInfo", fplib::info_type::PowerInfo},
        {"PrintoutInfo", fplib::info_type::PrintoutInfo},
        {"DrawerInfo", fplib::info_type::DrawerInfo},
        {"PowerInfo2", fplib::info_type::PowerInfo2},
        {"CacheMemoryInfo", fplib::info_type::CacheMemoryInfo},
        {"ArticlesDatabaseInfo", fplib::info_type::ArticlesDatabaseInfo},
        {"PrnFiscalMemoryInfo3", fplib::info_type::PrnFiscalMemoryInfo3},
        {"PrnFiscalMemoryInfo4", fplib::info_type::PrnFiscalMemoryInfo4},
        {"PrnFiscalMemoryInfo2", fplib::info_type::PrnFiscalMemoryInfo2},
        {"FiscalizationInfo", fplib::info_type::FiscalizationInfo},
        {"CommunicationPortInfo", fplib::info_type::CommunicationPortInfo},
        {"All", fplib::info_type::All},
    };
    for (const auto& [suffix, type] : infos) {
        // Copied into a plain local so the closure owns the value: infos is a local array that is
        // gone once registration returns, and structured bindings cannot be captured before C++20.
        const int infoType = type;
        Register(std::string("ReadPrinterInfo_") + suffix,
                 [this, infoType] { ReadPrinterInfo(infoType); });
    }
    Register("ReadClock", [this] { ReadClock(); });
    Register("ReadVersion", [this] { ReadVersion(); });
    Register("ReadVersionEx", [this] { ReadVersionEx(); });
    Register("ReadPrintoutInfo", [this] { ReadPrintoutInfo(); });
    Register("ReadEReceiptConfiguration", [this] { ReadEReceiptConfiguration(); });
    Register("ReadServerInfo", [this] { ReadServerInfo(); });
    Register("ReadUSBSettings", [this] { ReadUSBSettings(); });
}

// Fills a fresh info object with the requested part and shows only that part's text through
// PartText; the invoice scenarios call this after selecting which totals to read.
void DemoScenarios::ReadPrinterInfo(int infoType) {
    auto info = FP.CreatePrnInfo();
    if (FP.ReadPrinterInfo(*info, infoType)) {
        ShowTestResult(true, "ReadPrinterInfo:\r\n" + info->PartText(infoType) + "\r\n");
    } else {
        ShowTestResult(false, "ReadPrinterInfo");
    }
}

void DemoScenarios::Refresh() {
    // On failure nothing else is read; the four flags are taken from FP only after Refresh
    // succeeds.
    if (!FP.Refresh()) {
        ShowTestResult(false, "Refresh");
        return;
    }
    ShowTestResult(true,
                   "Refresh:\r\n"
                   "   LastCmdOK:       " +
                       Bool(FP.LastCmdOK()) + "\r\n" +
                       "   PrinterIsFiscal: " + Bool(FP.PrinterIsFiscal()) + "\r\n" +
                       "   ReceiptIsOpen:   " + Bool(FP.ReceiptIsOpen()) + "\r\n" +
                       "   LastReceiptOK:   " + Bool(FP.LastReceiptOK()) + "\r\n");
}

void DemoScenarios::ReadDeviceStatus() {
    auto status = FP.CreateDeviceStatus();
    if (FP.ReadDeviceStatus(*status)) {
        ShowTestResult(true, "ReadDeviceStatus:\r\n\r\n" + status->Text());
    } else {
        ShowTestResult(false, "ReadDeviceStatus");
    }
}

void DemoScenarios::ReadDLEStatus() {
    // The outputs start false and are shown only when the call succeeds, so a failed read never
    // reports uninitialised flags.
    bool onLine = false, paperOut = false, error = false;
    if (!FP.ReadDLEStatus(onLine, paperOut, error)) {
        ShowTestResult(false, "ReadDLEStatus");
        return;
    }
    ShowTestResult(true, "ReadDLEStatus:\r\n   OnLine:   " + Bool(onLine) + "\r\n" +
                             "   PaperOut: " + Bool(paperOut) + "\r\n" +
                             "   Error:    " + Bool(error) + "\r\n");
}

void DemoScenarios::ReadDLEStatusV() {
    fplib::Variant onLine, paperOut, error;
    // Same three flags as ReadDLEStatus, returned as Variants; VariantIsTrue turns each into a
    // bool before formatting.
    if (!FP.ReadDLEStatusV(onLine, paperOut, error)) {
        ShowTestResult(false, "ReadDLEStatusV");
        return;
    }
    ShowTestResult(true, "ReadDLEStatusV:\r\n   OnLine:   " + Bool(fplib::VariantIsTrue(onLine)) +
                             "\r\n" + "   PaperOut: " + Bool(fplib::VariantIsTrue(paperOut)) +
                             "\r\n" + "   Error:    " + Bool(fplib::VariantIsTrue(error)) + "\r\n");
}

void DemoScenarios::ReadDLEStatusS() {
    const std::string status = FP.ReadDLEStatusS();
    // This form has no success flag, so an empty string is taken as failure; a non-empty result is
    // shown as it is, in the order named in the caption.
    if (status.empty()) {
        ShowTestResult(false, "ReadDLEStatusS");
        return;
    }
    ShowTestResult(true,
                   "ReadDLEStatusS:\r\n   Status (OnLine, PaperOut, Error): " + status + "\r\n");
}

void DemoScenarios::ReadLastError() {
    // The code is shown in decimal only on success; the starting 0 is never displayed.
    int code = 0;
    if (FP.ReadLastError(code)) {
        ShowTestResult(true,
                       "ReadLastError:\r\n  LastErrorCode = " + std::to_string(code) + "\r\n");
    } else {
        ShowTestResult(false, "ReadLastError");
    }
}

void DemoScenarios::RefreshPrinterInfo() {
    // Every value below is taken from FP only after RefreshPrinterInfo succeeds; on failure the
    // report carries just the operation name.
    if (!FP.RefreshPrinterInfo()) {
        ShowTestResult(false, "RefreshPrinterInfo");
        return;
    }
    std::string text = "RefreshPrinterInfo:\r\n";
    text += "   LastNativeError        : " + std::to_string(FP.LastNativeError()) + "\r\n";
    text += "   PrinterIsFiscal        : " + Bool(FP.PrinterIsFiscal()) + "\r\n";
    text += "   ReceiptIsOpen          : " + Bool(FP.ReceiptIsOpen()) + "\r\n";
    text += "   LastReceiptOK          : " + Bool(FP.LastReceiptOK()) + "\r\n";
    text += "   LastRecordDate         : " + fplib::FormatShortDate(FP.LastRecordDate()) + "\r\n";
    // Both loops run to IRPrnTaxRatesUsed, so one sale total is listed per used rate; with 3 rates
    // used, each list shows indexes 0 to 2.
    for (int i = 0; i < FP.IRPrnTaxRatesUsed(); ++i) {
        text += "   IRPRNTaxRates [" + std::to_string(i) +
                "]      : " + RateOrTotal(FP.IRPrnTaxRates(i)) + "\r\n";
    }
    text += "   ReceiptCount           : " + std::to_string(FP.ReceiptCount()) + "\r\n";
    // Sale totals are currency values, converted to double so RateOrTotal can format them like the
    // rates.
    for (int i = 0; i < FP.IRPrnTaxRatesUsed(); ++i) {
        text += "   IRPRNSaleTotals [" + std::to_string(i) +
                "]    : " + RateOrTotal(fplib::CurrencyToDouble(FP.IRPrnSaleTotals(i))) + "\r\n";
    }
    // The cash total is formatted straight from currency with two decimals and the system
    // separator, not through RateOrTotal.
    text +=
        "   PrnSaleTotals.TotalCash: " +
        fplib::FormatCurrency(FP.PrnSaleTotals().TotalCash, 2, fplib::SystemDecimalSeparator()) +
        "\r\n";
    text += "   PrinterIDNo            : " + FP.PrinterIDNo() + "\r\n";
    ShowTestResult(true, text);
}

void DemoScenarios::ReadClock() {
    fplib::DateTime clock;
    if (FP.ReadClock(clock)) {
        ShowTestResult(true, "ReadClock:\r\n   " + fplib::FormatShortDateTime(clock) + "\r\n");
    } else {
        ShowTestResult(false, "ReadClock");
    }
}

void DemoScenarios::ReadVersion() {
    std::string device, version;
    if (FP.ReadVersion(device, version)) {
        ShowTestResult(true, "ReadVersion:\r\n   " + device + "\r\n   " + version + "\r\n");
    } else {
        ShowTestResult(false, "ReadVersion");
    }
}

void DemoScenarios::ReadVersionEx() {
    // Two version kinds are queried in turn; the number is what the printer gets, and the text is
    // only the report caption.
    const std::pair<int, const char*> types[] = {{1, "ReadVersionEx(ofpvtGenuine)"},
                                                 {2, "ReadVersionEx(ofpvtSetByUser)"}};
    for (const auto& [type, name] : types) {
        // Declared inside the loop so the second query starts from empty strings instead of the
        // first query's results.
        std::string device, version;
        if (FP.ReadVersionEx(type, device, version)) {
            ShowTestResult(true,
                           std::string(name) + ":\r\n   " + device + "\r\n   " + version + "\r\n");
        } else {
            ShowTestResult(false, name);
        }
    }
}

void DemoScenarios::ReadPrintoutInfo() {
    auto info = FP.CreatePrnInfo();
    // Reads only the PrintoutInfo part and formats its fields here instead of using PartText; a
    // failure is reported under the ReadPrinterInfo name.
    if (!FP.ReadPrinterInfo(*info, fplib::info_type::PrintoutInfo)) {
        ShowTestResult(false, "ReadPrinterInfo");
        return;
    }
    const fplib::PrintoutInfoData& p = info->printoutInfo;
    std::string text = "ReadPrintoutInfo:\r\n";
    text += "   PrintingModuleVersion: " + p.printingModuleVersion + "\r\n";
    text += "   LineCharCount: " + std::to_string(p.lineCharCount) + "\r\n";
    text += "   PaperWidth: " + std::to_string(p.paperWidth) + "\r\n";
    // Only codes 0 and 1 of each setting get a line; any other value leaves that setting out of
    // the report.
    if (p.fontType == 0) text += "   FontType: Regular\r\n";
    if (p.fontType == 1) text += "   FontType: Enlarged\r\n";
    if (p.cutterMode == 0) text += "   CutterMode: Off\r\n";
    if (p.cutterMode == 1) text += "   CutterMode: On\r\n";
    if (p.paperQuantity == 0) text += "   PaperQuantity: Insufficient\r\n";
    if (p.paperQuantity == 1) text += "   PaperQuantity: Sufficient\r\n";
    ShowTestResult(true, text);
}

void DemoScenarios::ReadEReceiptConfiguration() {
    auto configuration = FP.CreateEReceiptConfiguration();
    // The first argument is fixed at 1; the object is filled by the call, and its Text is shown
    // only on success.
    if (FP.ReadEReceiptConfiguration(1, *configuration)) {
        ShowTestResult(true, "ReadEReceiptConfiguration:\r\n\r\n" + configuration->Text());
    } else {
        ShowTestResult(false, "ReadEReceiptConfiguration");
    }
}

void DemoScenarios::ReadServerInfo() {
    // Types 1 to 5 are each read into a new object and reported separately, so a failure at one
    // type does not stop the rest; the caption carries the type, e.g. ReadServerInfo(3).
    for (int type = 1; type <= 5; ++type) {
        auto info = FP.CreateServerInfo();
        const std::string name = "ReadServerInfo(" + std::to_string(type) + ")";
        if (FP.ReadServerInfo(type, *info)) {
            ShowTestResult(true, name + ":\r\nServerInfo:\r\n" + info->Text());
        } else {
            ShowTestResult(false, name);
        }
    }
}

void DemoScenarios::ReadUSBSettings() {
    auto modem = FP.CreateUSBSettings();
    auto other = FP.CreateUSBSettings();
    // One call fills both objects; their texts are shown under the USBModem and USBEx captions, in
    // that order.
    if (FP.ReadUSBSettings(*modem, *other)) {
        ShowTestResult(true, "ReadUSBSettings:\r\nUSBModem:\r\n" + modem->Text() + "USBEx:\r\n" +
                                 other->Text() + "\r\n");
    } else {
        ShowTestResult(false, "ReadUSBSettings");
    }
}

}  // namespace fpdemo
