#pragma once

#include <string>
#include <vector>

namespace fplib {

// Record types of CreateFiscalMemoryRecord: what the printer's record kinds come to.
namespace fm_record_type {
inline constexpr int Other = 0;
inline constexpr int DailyReport = 1;
inline constexpr int RateChange = 2;
inline constexpr int MemoryReset = 3;
inline constexpr int ServiceEvent = 4;
inline constexpr int EndOfData = 5;
inline constexpr int Currency = 6;
inline constexpr int CardClosure = 7;
}  // namespace fm_record_type

// CreateFiscalMemoryRecord: one record of the fiscal memory.
struct FiscalMemoryRecord {
    int type = fm_record_type::Other;
    int kind = 0;  // the printer's own record kind
    std::vector<std::string> fields;

    std::string Text() const;
};

// CreateFMEvent: one event of the printer's event log; present is 0 when none is left.
struct FMEvent {
    int present = 0;
    long number = 0;
    int type = 0;
    std::string data;

    std::string Text() const;
};

// CreateRepositoryDataTransferInfo: what the printer has shipped to the repository. The dates
// are "YYYY-MM-DD HH:NN", empty when nothing has been shipped yet.
struct RepositoryDataTransferInfo {
    std::string LastShippingDate;
    std::string LastCorrectShippingDate;
    long long JPKToShipCount = 0;
    long long LastShippedJPK = 0;
};

// Content types of ReadJPK and ReadReceiptJPK.
namespace jpk_content {
inline constexpr int Record = 0;    // the JPK record (XML)
inline constexpr int Printout = 1;  // the document as printed
}  // namespace jpk_content

// Document types of PrintCopyOfDocumentsFromGroup and PrintCopyOfDocumentsByType: bits.
namespace document_type {
inline constexpr int FiscalReport = 1;
inline constexpr int Receipt = 2;
inline constexpr int ReceiptCancelled = 4;
inline constexpr int Invoice = 8;
inline constexpr int InvoiceCancelled = 16;
inline constexpr int DailyReport = 32;
inline constexpr int NonFiscal = 64;
inline constexpr int Event = 128;
inline constexpr int Information = 256;
inline constexpr int PrintoutCopy = 512;
inline constexpr int Metadata = 1024;
inline constexpr int All = 2047;
}  // namespace document_type

}  // namespace fplib
