#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

// One fiscal memory record as the reader writes it: labelled lines.
namespace fp::ops::fm {

// A framed reply that is no fiscal memory record: no "#X", or a kind or hexadecimal record
// number that is no whole number.
class EInvalidFiscalRecord : public Error {
public:
    explicit EInvalidFiscalRecord(std::string_view received);
};

// The record kind of the hexadecimal format, which has no common header and no field table.
enum class RecordKind { Hexadecimal = 40 };
// The event kind of a hexadecimal record that ends the read.
inline constexpr int kEndOfReadEvent = 0;

struct FiscalRecord {
    int number = 0;  // the reader's record number: counted, or the printer's in hexadecimal
    int kind = 0;
    std::string kindName;            // UTF-8; empty for a kind the reader does not know
    std::string writtenAt;           // the header's six date parts, "yy-mm-dd hh:mm:ss" as received
    std::vector<std::string> lines;  // UTF-8, every line written for the record
    std::size_t headerLines = 0;     // the leading lines naming number, kind and date
    bool checksumOk = true;
    bool last = false;  // the end-of-data record

    bool Hexadecimal() const { return kind == static_cast<int>(RecordKind::Hexadecimal); }
};

// The line that marks a record whose checksum does not match: it is shown all the same, since
// a technician reading a damaged memory wants to see what is there.
inline constexpr std::string_view kDamagedRecordLine =
    "Uwaga: suma kontrolna rekordu nie zgadza się, rekord może być uszkodzony.";

// Decodes the records of one read in order, keeping the record number between them.
class RecordDecoder {
public:
    // Converts the printer's character set to Windows-1250; none: the bytes as they come.
    using ToWindows = std::function<std::string(std::string_view)>;

    explicit RecordDecoder(ToWindows toWindows = {}) : toWindows_(std::move(toWindows)) {}

    // `reply`: the framed reply as read. Throws EInvalidPacketFrame without the native frame
    // and EInvalidFiscalRecord for a reply of another form.
    FiscalRecord Decode(std::string_view reply);

    int RecordNumber() const { return recordNumber_; }
    void Restart() { recordNumber_ = 0; }

private:
    ToWindows toWindows_;
    int recordNumber_ = 0;
};

}  // namespace fp::ops::fm
