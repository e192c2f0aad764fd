/*
 * Holds the table of information blocks the printer reports and formats a PrnInfo, its status and
 * its blocks as text, each line ended by CR LF. Each InfoBlockKind pairs an info type with a code
 * text (a number and kTextInfo), a title and its field names, each field ended by CR.
 * FindInfoBlockKind and PrnInfo::Text both walk this table, so its order sets the order of the
 * blocks in the text. PartText gives one block, or the whole text when that block is missing.
 */
#include "printerlib/prn_info.h"
#include "core/command_names.h"

namespace fplib {

using namespace fp::names::code;

const std::vector<InfoBlockKind>& InfoBlockKinds() {
    // Built once on first use; the returned reference and pointers into it stay valid. The order
    // is not that of the code numbers: "20" PowerInfo comes before "3", and "2" PowerInfo2 after
    // "4".
    static const std::vector<InfoBlockKind> kinds = {
        {info_type::PrnGeneralInfo,
         std::string("0") + kTextInfo,
         "PrnGeneralInfo",
         {{"DeviceName", '\r'},
          {"ProgramVersion", '\r'},
          {"PrintingModuleVersion", '\r'},
          {"SystemName", '\r'},
          {"SystemVersion", '\r'},
          {"DisplayCount", '\r'},
          {"LineCharCount", '\r'},
          {"ElectronicCopy", '\r'},
          {"FiscalMemorySize", '\r'}}},
        {info_type::PrnFiscalMemoryInfo,
         std::string("1") + kTextInfo,
         "PrnFiscalMemoryInfo",
         {{"FiscalMemorySize", '\r'},
          {"RecordSize", '\r'},
          {"Mode", '\r'},
          {"UniqueNumber", '\r'},
          {"NIP", '\r'},
          {"MaxRecordCount", '\r'},
          {"RecordCount", '\r'},
          {"MaxDailyReportCount", '\r'},
          {"DailyReportCount", '\r'},
          {"MaxRAMResetCount", '\r'},
          {"RAMResetCount", '\r'},
          {"MaxTaxRateChangeCount", '\r'},
          {"TaxRateChangeCount", '\r'},
          {"MaxCurrencyChangeCount", '\r'},
          {"CurrencyChangeCount", '\r'},
          {"FiscalizationDate", '\r'},
          {"FiscalModeCloseDate", '\r'},
          {"CurrencyName", '\r'}}},
        {info_type::PowerInfo,
         std::string("20") + kTextInfo,
         "PowerInfo",
         {{"PowerMode", '\r'},
          {"SupplyVoltage", '\r'},
          {"AccumulatorVoltage", '\r'},
          {"BackupBatteryVoltage", '\r'},
          {"AccumulatorState", '\r'},
          {"BackupBatteryState", '\r'},
          {"AccumulatorChargeLevel", '\r'}}},
        {info_type::PrintoutInfo,
         std::string("3") + kTextInfo,
         "PrintoutInfo",
         {{"PrintingModuleVersion", '\r'},
          {"LineCharCount", '\r'},
          {"PaperWidth", '\r'},
          {"FontType", '\r'},
          {"CutterMode", '\r'},
          {"PaperQuantity", '\r'}}},
        {info_type::DrawerInfo,
         std::string("4") + kTextInfo,
         "DrawerInfo",
         {{"DrawerState", '\r'}}},
        {info_type::PowerInfo2,
         std::string("2") + kTextInfo,
         "PowerInfo2",
         {{"PowerSupplyConnected", '\r'},
          {"SupplyVoltage", '\r'},
          {"AccumulatorVoltage", '\r'},
          {"BatteryVoltage", '\r'}}},
        {info_type::CacheMemoryInfo,
         std::string("5") + kTextInfo,
         "CacheMemoryInfo",
         {{"TotalSizeBytes", '\r'},
          {"TotalSizeLines", '\r'},
          {"CriticalSizeBytes", '\r'},
          {"CriticalSizeLines", '\r'},
          {"UsedSizeBytes", '\r'},
          {"UsedSizeLines", '\r'}}},
        {info_type::ArticlesDatabaseInfo,
         std::string("6") + kTextInfo,
         "ArticlesDatabaseInfo",
         {{"ArticleCount", '\r'}}},
        {info_type::PrnFiscalMemoryInfo3,
         std::string("7") + kTextInfo,
         "PrnFiscalMemoryInfo3",
         {{"GeneralEventCount", '\r'},
          {"MaxGeneralEventCount", '\r'},
          {"FiscalDocumentCount", '\r'},
          {"MaxFiscalDocumentCount", '\r'},
          {"PublicKeyChangeCount", '\r'},
          {"DiscountRateTableChangeCount", '\r'},
          {"DiscountGroupTableChangeCount", '\r'},
          {"ServiceInspectionCount", '\r'},
          {"EventDataSize", '\r'},
          {"MaxEventDataSize", '\r'},
          {"RegistrationNumber", '\r'}}},
        {info_type::PrnFiscalMemoryInfo4,
         std::string("8") + kTextInfo,
         "PrnFiscalMemoryInfo4",
         {{"RecordCount", '\r'},
          {"MaxRecordCount", '\r'},
          {"DiscountRateChangeCount", '\r'},
          {"DiscountGroupChangeCount", '\r'},
          {"ServiceInspectionCount", '\r'},
          {"MaxServiceInspectionCount", '\r'},
          {"StoredDataSize", '\r'},
          {"MaxDataSize", '\r'},
          {"ProducerOptions", '\r'}}},
        {info_type::PrnFiscalMemoryInfo2,
         std::string("10") + kTextInfo,
         "PrnFiscalMemoryInfo2",
         {{"FiscalMemorySize", '\r'},
          {"RecordSize", '\r'},
          {"Mode", '\r'},
          {"UniqueNumber", '\r'},
          {"NIP", '\r'},
          {"MaxRecordCount", '\r'},
          {"RecordCount", '\r'},
          {"MaxDailyReportCount", '\r'},
          {"DailyReportCount", '\r'},
          {"MaxRAMResetCount", '\r'},
          {"RAMResetCount", '\r'},
          {"MaxTaxRateChangeCount", '\r'},
          {"TaxRateChangeCount", '\r'},
          {"MaxCurrencyChangeCount", '\r'},
          {"CurrencyChangeCount", '\r'},
          {"FiscalizationDate", '\r'},
          {"FiscalModeCloseDate", '\r'},
          {"CurrencyName", '\r'},
          {"LastDailyReportDate", '\r'},
          {"LastRecordDate", '\r'}}},
        {info_type::FiscalizationInfo,
         std::string("11") + kTextInfo,
         "FiscalizationInfo",
         {{"Status", '\r'},
          {"FiscalizationDate", '\r'},
          {"NIP", '\r'},
          {"RegistrationNumber", '\r'},
          {"ProtectedMemoryID", '\r'},
          {"DeviceType", '\r'},
          {"ReceiptNumbering", '\r'},
          {"OwnershipType", '\r'}}},
        {info_type::CommunicationPortInfo,
         std::string("50") + kTextInfo,
         "CommunicationPortInfo",
         {{"PortType", '\r'}}},
    };
    return kinds;
}

const InfoBlockKind* FindInfoBlockKind(int infoType) {
    // First kind with that type, or nullptr for a type not in the table.
    for (const InfoBlockKind& kind : InfoBlockKinds()) {
        if (kind.infoType == infoType) return &kind;
    }
    return nullptr;
}

std::string TaxRateText(double rate, char separator) {
    // -2 and -1 are markers, not rates; any other rate gets two decimals, so 23 gives "23.00" when
    // the separator is '.'.
    if (rate == -2) return "tax free";
    if (rate == -1) return "not used";
    return FormatFixed2(rate, separator);
}

std::string PrinterStatus::Text() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    // Every line is indented by three spaces and ended by CR LF.
    std::string out = "   LastError: " + std::to_string(lastError) + "\r\n";
    out += "   Fiscal: " + flag(fiscal) + "\r\n";
    out += "   TransactionOpen: " + flag(transactionOpen) + "\r\n";
    out += "   LastTransactionOK: " + flag(lastTransactionOk) + "\r\n";
    out += "   RAMResets: " + std::to_string(ramResets) + "\r\n";
    // A date that was never set prints as an empty value.
    out += "   LastRecordDate: " + (lastRecordDate.IsSet() ? FormatShortDate(lastRecordDate) : "") +
           "\r\n";
    for (std::size_t i = 0; i < taxRates.size(); ++i) {
        // Rates are lettered by position: the first is A, the second B.
        out += "   TaxRate " + std::string(1, static_cast<char>('A' + i)) + ": " +
               TaxRateText(taxRates[i]) + "\r\n";
    }
    out += "   ReceiptCount: " + std::to_string(receiptCount) + "\r\n";
    for (std::size_t i = 0; i < saleTotals.size(); ++i) {
        out += "   SaleTotal " + std::string(1, static_cast<char>('A' + i)) + ": " +
               FormatCurrency(saleTotals[i]) + "\r\n";
    }
    out += "   Cash: " + FormatCurrency(cash) + "\r\n";
    out += "   UniqueNumber: " + uniqueNumber + "\r\n";
    return out;
}

const InfoBlock* PrnInfo::Block(int infoType) const {
    auto found = blocks.find(infoType);
    // nullptr when no block of that type was read.
    return found == blocks.end() ? nullptr : &found->second;
}

std::string PrnInfo::PartText(int infoType) const {
    if (const InfoBlock* block = Block(infoType)) return block->Text();
    // A missing block gives the whole text instead of an empty one.
    return Text();
}

std::string PrnInfo::Text() const {
    std::string out;
    // Status, receipt info and sale amounts appear only when present, each under a title indented
    // by two spaces.
    if (hasStatus) out += "  Status:\r\n" + status.Text();
    if (!receiptInfo.Empty()) out += "  ReceiptInfo:\r\n" + receiptInfo.Text();
    if (saleAmounts.Count() > 0) out += "  SaleAmounts:\r\n" + saleAmounts.Text();
    // Blocks follow the order of InfoBlockKinds; a block whose type is not in the table is never
    // printed.
    for (const InfoBlockKind& kind : InfoBlockKinds()) {
        if (const InfoBlock* block = Block(kind.infoType))
            out += "  " + std::string(kind.title) + ":\r\n" + block->Text();
    }
    return out;
}

}  // namespace fplib
