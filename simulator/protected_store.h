#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace fpsim {

// Kinds of the documents kept in the protected memory, as the bits of a document-type mask.
namespace stored_type {
inline constexpr int FiscalReport = 1;
inline constexpr int Receipt = 2;
inline constexpr int ReceiptCancelled = 4;
inline constexpr int Invoice = 8;
inline constexpr int InvoiceCancelled = 16;
inline constexpr int DailyReport = 32;
inline constexpr int NonFiscal = 64;
inline constexpr int Event = 128;
inline constexpr int Information = 256;
inline constexpr int Copy = 512;
inline constexpr int Metadata = 1024;
inline constexpr int All = 2047;
}  // namespace stored_type

// One finished printout as the protected memory keeps it.
struct StoredDocument {
    long number = 0;  // printout number
    int type = stored_type::Information;
    std::string title;     // UTF-8
    std::string dateTime;  // "2025-03-14 10:22"
    int dateKey = 0;       // yyyymmdd
    int minuteOfDay = 0;
    long jpkId = 0;    // fiscal documents only
    int report = 0;    // daily reports made before it
    int receipt = 0;   // receipt number within its day
    std::string text;  // the printout, lines ended by "\n" (UTF-8)
    std::string jpk;   // the JPK record of a fiscal document (UTF-8 XML)
};

// A JPK read in progress: the records of the range, each sent in packets.
struct JpkRead {
    std::deque<long> records;  // printout numbers of the records still to send
    int contentType = 0;
    std::size_t offset = 0;  // into the first record's content
    long packet = 0;
    bool open = false;
};

struct ProtectedStore {
    std::deque<StoredDocument> documents;  // the oldest go when it is full
    std::size_t bytes = 0;                 // of their texts and JPK records
    long lastJpkId = 0;
    JpkRead jpkRead;
    long lastShippedJpk = 0;
    std::string lastShipping;         // "2025-03-14 10:22"; empty: never
    std::string lastCorrectShipping;  // of the last shipping the repository confirmed
};

}  // namespace fpsim
