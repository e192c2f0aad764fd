/*
 * Holds the catalogue of named demo handlers and runs them. The constructor fills the
 * name-to-handler map through the group registration methods. Run looks a name up and calls its
 * handler, and ShowTestResult writes each report to the output and turns failures into the failed_
 * flag or exceptions. Run reads the flag afterwards to cancel a document left open, then merges it
 * back so nested runs pass failures outward.
 */
#include "demo/scenarios.h"

#include <cmath>

#include "demo/test_result.h"

namespace fpdemo {

DemoScenarios::DemoScenarios(fplib::IAXOFiscalPrinter& fp, DemoOutput& output)
    : FP(fp), output_(output) {
    // Register overwrites, so for a name given twice the later group wins. TestAll and About,
    // registered last, replace any entry with the same name.
    RegisterReceipts();
    RegisterDeviceInfo();
    RegisterNonFiscal();
    RegisterInvoices();
    RegisterReports();
    RegisterPharmacy();
    RegisterProgramming();
    RegisterDevice();
    RegisterMemories();
    RegisterAnimations();
    RegisterGraphics();
    RegisterRegional();
    Register("TestAll", [this] { TestAll(); });
    Register("About", [this] { FP.About(); });
}

void DemoScenarios::Register(const std::string& name, std::function<void()> handler) {
    handlers_[name] = std::move(handler);
}

bool DemoScenarios::Run(const std::string& name) {
    auto found = handlers_.find(name);
    if (found == handlers_.end()) return false;
    // Each run starts with a clear flag, and the saved value is OR-ed back at the end. A nested
    // Run, such as Receipt2 inside CashierOperations, thereby hands its failure to the outer
    // handler.
    const bool outerFailed = failed_;
    failed_ = false;
    try {
        found->second();
    } catch (const ScenarioAbort&) {
        CancelOpenDocument();
        throw;
    }
    if (failed_) CancelOpenDocument();
    failed_ = outerFailed || failed_;
    return true;
}

void DemoScenarios::CancelOpenDocument() {
    // Nothing is sent when the printer is inactive, Refresh fails or no receipt is open; the
    // abort's own result is reported without raise.
    if (!FP.Active() || !FP.Refresh() || !FP.ReceiptIsOpen()) return;
    ShowTestResult(FP.AbortReceipt(), "AbortReceipt");
}

std::vector<std::string> DemoScenarios::Names() const {
    std::vector<std::string> names;
    // std::map iterates in key order, so the names come out sorted.
    for (const auto& [name, handler] : handlers_) names.push_back(name);
    return names;
}

void DemoScenarios::ShowTestResult(bool result, const std::string& text, bool raise) {
    const std::string report = TestResultText(result, text, FP.LastError(), FP.LastErrorMessage(),
                                              FP.LastNativeError(), FP.LastNativeErrorMessage());
    // The report is output before the result is checked, so a failure shows even when it throws. A
    // timeout throws ScenarioStopped whatever raise is.
    output_.Add(report);
    output_.Repaint();
    if (result) return;
    failed_ = true;
    if (FP.LastError() == fplib::kErrTimeout)
        throw ScenarioStopped("The printer did not answer in time: the command was stopped.");
    if (raise) throw ScenarioAbort(report);
}

fplib::Currency DemoScenarios::RoundAmount(double value) {
    // The nudge makes halves that doubles store just below .5 cents round away from zero. 1.005 is
    // stored as 1.00499999…, so ×100 gives 100.4999… and would round to 1.00; 1.00500001 × 100 =
    // 100.500001 rounds to 1.01. Below zero, -1.005 likewise gives -1.01.
    const double nudged = value + (value < 0 ? -1e-8 : 1e-8);
    return fplib::ToCurrency(std::round(nudged * 100) / 100);
}

void DemoScenarios::TestAll() {
    // run ignores Run's result, so a name missing from the catalogue is skipped silently. An
    // exception from any step leaves TestAll, and the rest of the list is not run.
    auto run = [this](const char* name) { Run(name); };
    for (const char* name : {"SendAndRead", "DailyReportEx", "Refresh", "ReadDLEStatus",
                             "ReadDLEStatusV", "ReadDLEStatusS", "RefreshPrinterInfo"}) {
        run(name);
    }
    for (int type : {0, 1, 2, 12}) ReadPrinterInfo(type);
    for (const char* name : {"ReadClock",
                             "ReadVersion",
                             "ReadVersionEx",
                             "ReadFiscalMemoryRecordsFromRecord0",
                             "ReadFiscalMemoryRecordsFromCurrentDate",
                             "ReadFiscalMemoryRecords",
                             "ProgramIDNo",
                             "ProgramHeader",
                             "ProgramClock",
                             "SyncClocks",
                             "ProgramTaxRates",
                             "DiscountCalculationMethods",
                             "Beep",
                             "OpenDrawer",
                             "CheckDrawer",
                             "ReadDrawerOpenCounter",
                             "ResetDrawerOpenCounter",
                             "DisplayText",
                             "Feed",
                             "PeriodicalReport",
                             "PeriodicalReportByNo",
                             "MonthlyReport",
                             "CashierShiftReport",
                             "CashierShiftReportEx",
                             "CashOperations",
                             "CashierOperations"}) {
        run(name);
    }
    for (int i = 1; i <= 19; ++i) Run("Receipt" + std::to_string(i));
    for (const char* name : {"AbortedReceipt", "AdditionalLines", "NonFiscalPrintout200_1",
                             "NonFiscalPrintout200_2", "OpenNonFiscalPrintoutEx", "CardReceipt",
                             "WriteOptions", "ReadOptions", "ReadSDFile", "ReadSDIDFile"}) {
        run(name);
    }
    ReadSDCard(2);
    ReadSDCard(1);
    for (const char* name : {"Invoice1",
                             "Invoice2",
                             "ReadInvoicesCount",
                             "ReadInvoicesTotals",
                             "ReadDocumentInfo",
                             "ReadDocumentInfoEx",
                             "ReadTransactionInfo",
                             "ReadInvoiceItemInfo",
                             "CanPrintInvoices",
                             "GetInvoicesFunctionality",
                             "SelectTotalsToRead",
                             "SetBarCodeHeight",
                             "DailyReport",
                             "WriteBitmap",
                             "ReadBitmap",
                             "ReadBitmapCRC",
                             "CalculateBitmapCRC",
                             "DeleteBitmap",
                             "BitmapOperations",
                             "WriteAnimationFile",
                             "ReadAnimationFileCRC",
                             "DeleteAnimationFile",
                             "SetActiveAnimation",
                             "ReadAnimationFilesList",
                             "WriteAnimationSchedule",
                             "ReadAnimationSchedule",
                             "DeleteAllAnimationFiles",
                             "About"}) {
        run(name);
    }
}

}  // namespace fpdemo
