#pragma once

#include <map>
#include <string>
#include <vector>

#include "printerlib/currency.h"
#include "printerlib/date_time.h"
#include "printerlib/info_block.h"
#include "printerlib/receipt_params.h"

namespace fplib {

// Info types of ReadPrinterInfo. Types from 4 up are bits and may be combined.
namespace info_type {
inline constexpr int PrnInfo = 0;
inline constexpr int PrnInfoEUR = 1;
inline constexpr int ReceiptInfo = 2;
inline constexpr int PrnGeneralInfo = 4;
inline constexpr int PrnFiscalMemoryInfo = 8;
inline constexpr int PowerInfo = 16;
inline constexpr int PrintoutInfo = 32;
inline constexpr int DrawerInfo = 64;
inline constexpr int PowerInfo2 = 128;
inline constexpr int CacheMemoryInfo = 256;
inline constexpr int ArticlesDatabaseInfo = 512;
inline constexpr int PrnFiscalMemoryInfo3 = 1024;
inline constexpr int PrnFiscalMemoryInfo4 = 2048;
inline constexpr int PrnFiscalMemoryInfo2 = 4096;
inline constexpr int FiscalizationInfo = 8192;
inline constexpr int CommunicationPortInfo = 16384;
inline constexpr int All = 32764;
}  // namespace info_type

// One device information block the printer answers to "n$i".
struct InfoBlockKind {
    int infoType;
    std::string request;  // "3$i"
    const char* title;    // "PrintoutInfo"
    std::vector<FieldLayout> fields;
};
const std::vector<InfoBlockKind>& InfoBlockKinds();
const InfoBlockKind* FindInfoBlockKind(int infoType);

// The printer's state from its full status.
struct PrinterStatus {
    int lastError = 0;
    bool fiscal = false;
    bool transactionOpen = false;
    bool lastTransactionOk = false;
    int ramResets = 0;
    DateTime lastRecordDate;
    std::vector<double> taxRates;  // percent; -1 not used, -2 tax free
    int receiptCount = 0;
    std::vector<Currency> saleTotals;  // one per rate
    Currency cash = 0;
    std::string uniqueNumber;

    std::string Text() const;
};

// Typed members of the printout block.
struct PrintoutInfoData {
    std::string printingModuleVersion;
    int lineCharCount = 0;
    int paperWidth = 0;
    int fontType = -1;       // 0 regular, 1 enlarged
    int cutterMode = -1;     // 0 off, 1 on
    int paperQuantity = -1;  // 0 insufficient, 1 sufficient
};

// CreatePrnInfo: what ReadPrinterInfo fills. It keeps every part read so far.
class PrnInfo {
public:
    bool hasStatus = false;
    PrinterStatus status;
    // Sales by tax rate (type 7, named by the rate letter) and, after type 0, the cash
    // (type 0).
    AmountList saleAmounts;
    // Fiscal memory summary of type 2.
    InfoBlock receiptInfo;
    std::map<int, InfoBlock> blocks;  // by info type
    PrintoutInfoData printoutInfo;

    const InfoBlock* Block(int infoType) const;
    // The part the demo shows for an info type: the whole object for 0, 1, 2 and combined
    // types, else the one block.
    std::string PartText(int infoType) const;
    std::string Text() const;
};

// "tax free", "not used", or the rate with two decimals.
std::string TaxRateText(double rate, char separator = '.');

}  // namespace fplib
