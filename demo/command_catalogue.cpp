/*
 * Builds the demo's command tree as a flat list of TCommand objects, each pointing to its parent.
 * A data string "method|caption" splits at its first bar; a string without a bar serves as both
 * method and caption. A group header such as "|Basic" gets an empty method, so FindMethod never
 * returns it. CatalogueBuilder keeps a stack of open groups. TopLevel replaces the current group,
 * Nested opens a child of it for its own items only, and Continue adds more items under the
 * current group. BuildCommandCatalogue calls the builder once per group, in menu order.
 */
#include "demo/command_catalogue.h"

namespace fpdemo {

// E.g. "ReadPrinterInfo_PrnInfo|ReadPrinterInfo(ofpitPrnInfo)" gives method
// "ReadPrinterInfo_PrnInfo" and caption "ReadPrinterInfo(ofpitPrnInfo)"; any later bar stays in
// the caption.
TCommand::TCommand(const std::string& data, const TCommand* parent) : parent_(parent) {
    const std::size_t bar = data.find('|');
    if (bar == std::string::npos) {
        method_ = caption_ = data;
    } else {
        method_ = data.substr(0, bar);
        caption_ = data.substr(bar + 1);
    }
}

const TCommand& TCommands::Add(const std::string& data, const TCommand* parent) {
    // Each command has its own heap allocation, so the returned reference and the parent pointers
    // stored from it stay valid as items_ grows.
    items_.push_back(std::make_unique<TCommand>(data, parent));
    return *items_.back();
}

const TCommand* TCommands::FindMethod(const std::string& method) const {
    for (const auto& command : items_) {
        // The empty-method test keeps group headers out; with duplicate methods the first one
        // added wins.
        if (!command->Method().empty() && command->Method() == method) return command.get();
    }
    return nullptr;
}

void CatalogueBuilder::AddCommandGroup(const std::string& group, GroupMode mode,
                                       const std::vector<std::string>& items) {
    switch (mode) {
        // A top-level group has no parent. It replaces the stack's last entry rather than pushing,
        // so the stack holds at most one top-level group.
        case GroupMode::TopLevel: {
            const TCommand& node = commands_.Add(group, nullptr);
            if (stack_.empty()) {
                stack_.push_back(&node);
            } else {
                stack_.back() = &node;
            }
            break;
        }
        // The new group is a child of the current one. It is popped again at the end of the call,
        // so the next Continue adds to the outer group.
        case GroupMode::Nested:
            stack_.push_back(&commands_.Add(group, stack_.empty() ? nullptr : stack_.back()));
            break;
        // No node is made: `group` is not used here, and the items join whatever group the stack
        // ends with.
        case GroupMode::Continue: break;
    }
    // With an empty stack the items become roots.
    const TCommand* parent = stack_.empty() ? nullptr : stack_.back();
    for (const std::string& item : items) commands_.Add(item, parent);
    if (mode == GroupMode::Nested) stack_.pop_back();
}

void BuildCommandCatalogue(TCommands& commands) {
    CatalogueBuilder b(commands);
    b.AddCommandGroup("|Basic", GroupMode::TopLevel,
                      {"Send", "SendAndRead", "Beep", "Feed", "FeedEx", "DisplayText"});
    b.AddCommandGroup(
        "|Programming", GroupMode::TopLevel,
        {"ProgramIDNo", "ProgramHeader", "ProgramPrintoutHeader|ProgramHeader (online)",
         "ProgramClock", "SyncClocks", "ProgramTaxRates", "PrepareTaxRatesProgramming",
         "PrepareCurrencyChange", "SelectCurrencyRecountPrintMode", "WriteEReceiptConfiguration",
         "DiscountCalculationMethods", "SetBarCodeHeight", "ConfirmServiceInspection",
         "WriteOptions", "ReadOptions", "ReadOption", "WriteOption", "WriteUSBSettings"});
    b.AddCommandGroup("|Device informations", GroupMode::TopLevel,
                      {"Refresh", "ReadDeviceStatus", "ReadDLEStatus", "ReadDLEStatusV",
                       "ReadDLEStatusS", "ReadLastError", "RefreshPrinterInfo"});
    // Sixteen suffixes each give "ReadPrinterInfo_X|ReadPrinterInfo(ofpitX)", and "All" makes
    // seventeen entries under the nested group.
    std::vector<std::string> infoItems;
    for (const char* suffix :
         {"PrnInfo", "PrnInfoEUR", "ReceiptInfo", "PrnGeneralInfo", "PrnFiscalMemoryInfo",
          "PowerInfo", "PrintoutInfo", "DrawerInfo", "PowerInfo2", "CacheMemoryInfo",
          "ArticlesDatabaseInfo", "PrnFiscalMemoryInfo3", "PrnFiscalMemoryInfo4",
          "PrnFiscalMemoryInfo2", "FiscalizationInfo", "CommunicationPortInfo"}) {
        infoItems.push_back(std::string("ReadPrinterInfo_") + suffix + "|ReadPrinterInfo(ofpit" +
                            suffix + ")");
    }
    infoItems.push_back("ReadPrinterInfo_All|ReadPrinterInfo(<All>)");
    b.AddCommandGroup("|ReadPrinterInfo", GroupMode::Nested, infoItems);
    // Continue puts these items back under "Device informations", after the ReadPrinterInfo
    // subgroup; the header string passed here adds no node.
    b.AddCommandGroup(
        "|Device informations", GroupMode::Continue,
        {"ReadClock", "ReadVersion", "ReadVersionEx", "ReadPrintoutInfo", "ReadDocumentInfo",
         "ReadDocumentInfoEx", "ReadTransactionInfo", "ReadEReceiptConfiguration", "ReadServerInfo",
         "ReadUSBSettings", "SelectTotalsToRead"});
    std::vector<std::string> receipts;
    // Receipt1 to Receipt20, then nine named items: twenty-nine entries in all.
    for (int i = 1; i <= 20; ++i) receipts.push_back("Receipt" + std::to_string(i));
    for (const char* name :
         {"ReceiptWithNonFiscalPart", "Receipt255", "EReceipt", "ReadEReceiptStatus", "Advance",
          "AbortedReceipt", "AdditionalLines", "ReadLastReceipt1", "ReadLastReceipt2"}) {
        receipts.push_back(name);
    }
    b.AddCommandGroup("|Receipts", GroupMode::TopLevel, receipts);
    b.AddCommandGroup("|Invoices", GroupMode::TopLevel,
                      {"Invoice1", "Invoice2", "ReadInvoicesCount", "ReadInvoicesTotals",
                       "ReadInvoiceItemInfo", "CanPrintInvoices", "GetInvoicesFunctionality"});
    b.AddCommandGroup("|Cash and cashier operations", GroupMode::TopLevel,
                      {"CashOperations", "CashierOperations"});
    b.AddCommandGroup("|Database", GroupMode::TopLevel, {"CheckSalePossibility", "CheckDatabase"});
    b.AddCommandGroup("|Non fiscal printouts", GroupMode::TopLevel,
                      {"NonFiscalPrintouts", "NonFiscalPrintout200_1", "NonFiscalPrintout200_2",
                       "NonFiscalPrintout200_AsBlock", "NonFiscalPrintout200_AsSeparatedLines",
                       "NonFiscalPrintout", "OpenNonFiscalPrintoutEx", "CardReceipt"});
    b.AddCommandGroup("|Reports", GroupMode::TopLevel,
                      {"DailyReport", "DailyReportEx", "PeriodicalReport", "PeriodicalReportByNo",
                       "PrintPeriodicalReport", "PrintPeriodicalReportByNo", "MonthlyReport",
                       "CashierShiftReport", "CashierShiftReportEx", "PrintServiceInspectionReport",
                       "PrintFMEventsReport"});
    b.AddCommandGroup("|Graphics", GroupMode::TopLevel,
                      {"WriteBitmap", "ReadBitmap", "ReadBitmapCRC", "CalculateBitmapCRC",
                       "DeleteBitmap", "BitmapOperations"});
    b.AddCommandGroup("|Animations", GroupMode::TopLevel,
                      {"WriteAnimationFile", "ReadAnimationFileCRC", "DeleteAnimationFile",
                       "SetActiveAnimation", "DeleteAllAnimationFiles", "ReadAnimationFilesList",
                       "WriteAnimationSchedule", "ReadAnimationSchedule"});
    b.AddCommandGroup(
        "|Fiscal memory", GroupMode::TopLevel,
        {"ReadFiscalMemoryRecordsFromRecord0", "ReadFiscalMemoryRecordsFromCurrentDate",
         "ReadFiscalMemoryRecords", "ReadFiscalMemoryEvents"});
    b.AddCommandGroup(
        "|Protected memory", GroupMode::TopLevel,
        {"ReadProtectedMemoryInfo", "ReadJPK", "ReadReceiptJPK", "ReadRepositoryDataTransferInfo",
         "PrintCopyOfDocumentsFromGroup", "PrintCopyOfDocumentsByType"});
    b.AddCommandGroup("|Electronic copy", GroupMode::TopLevel,
                      {"ReadSDFile", "ReadSDIDFile", "ReadSDCardUsingNumbers",
                       "ReadSDCardUsingDates", "PrintDocumentsFromECopy"});
    b.AddCommandGroup(
        "|Drawer", GroupMode::TopLevel,
        {"OpenDrawer", "CheckDrawer", "ResetDrawerOpenCounter", "ReadDrawerOpenCounter"});
    b.AddCommandGroup(
        "|Pharmacy", GroupMode::TopLevel,
        {"MedicineValuation", "RecipeMedicineValuationVORMENA", "PrescriptionValuation"});
    b.AddCommandGroup("|Other", GroupMode::TopLevel,
                      {"OpenMenu", "ReceiptAndNonFiscalPrintout", "PC2ToECRPC", "ECRPCToPC2",
                       "PC2ToECRPCAndECRPCToPC2", "TestAll", "About"});
    b.AddCommandGroup("|Kosovo", GroupMode::TopLevel,
                      {"SQPrintReceipt1", "SQPrintReceipt2", "SQPrintReceipt3",
                       "SQPrintLastReceiptCopy", "SQPLUInsert", "SQPLUDelete", "SQPLURead",
                       "SQPLUPrint", "SQNFPrintout", "SQPrintDailyReportX", "SQReadPLUDBInfo",
                       "SQChangeLanguage", "SQReadFiscalMemoryRecords"});
}

}  // namespace fpdemo
