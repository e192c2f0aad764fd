/*
 * Reads the fiscal memory, the event log, protected memory, JPK records and copies on the SD card,
 * and prints copies of stored documents. Each command body is text: a numeric prefix, a
 * command-name constant, then fields ended by "/", ";" or CR, with the checks done before anything
 * is sent. Fiscal memory is read one record at a time: SetFirstFiscalMemoryRecordByNo,
 * SetFirstFiscalMemoryRecordByDate or FMReadFirst sets the start, then each ReadFiscalMemoryRecord
 * or FMReadNext fetches the next record and updates fmEndOfData_. The event log and the SD copy
 * follow the same order: SetReadFMEventRange before ReadFMEvent, and SDReadFirst before
 * SDReadNext, which track sdPacketIndex_ and sdEndOfData_.
 */
#include <cmath>
#include <cstdio>

#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/jpk_read.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Gives the last two digits, zero-padded: 2024 gives "24" and 7 gives "07".
std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// A whole number given as any variant: an integer, a floating-point value (its whole part)
// or a text of digits.
long long WholeOf(const Variant& value, const char* what) {
    // A double is floored, not truncated, so -0.5 gives -1.
    if (const long long* n = std::get_if<long long>(&value)) return *n;
    if (const double* d = std::get_if<double>(&value))
        return static_cast<long long>(std::floor(*d));
    if (const std::string* s = std::get_if<std::string>(&value)) {
        // Only a text of plain digits with no sign and under 12 characters is taken, which keeps
        // stoll from overflowing. An empty text, and any other variant, throws with the given
        // name.
        if (!s->empty() && s->find_first_not_of("0123456789") == std::string::npos &&
            s->size() < 12)
            return std::stoll(*s);
    }
    throw LibraryError(kErrInvalidArgument, std::string("Invalid argument: ") + what);
}

std::string DateStart(const DateTime& d) {
    // Every field is two digits. For example, 2024-03-05 14:07:09 gives "25;24;03;05;14;07;09"
    // followed by kStatus.
    return "25;" + Two(d.year) + ";" + Two(d.month) + ";" + Two(d.day) + ";" + Two(d.hour) + ";" +
           Two(d.minute) + ";" + Two(d.second) + kStatus;
}

void CheckContentType(int contentType) {
    // Only the record and printout content types are accepted.
    if (contentType != jpk_content::Record && contentType != jpk_content::Printout)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown content type " + std::to_string(contentType));
}

// "dd-mm-yyyy hh:nn" of a day number, at the day's first or last minute.
std::string DayTime(long long dayNumber, bool end) {
    const DateTime d = FromDayNumber(static_cast<int>(dayNumber));
    char text[24];
    // For example, a day that falls on 5 March 2024 gives "05-03-2024 00:00", or "05-03-2024
    // 23:59" when end is set.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %s", d.day, d.month, d.year,
                  end ? "23:59" : "00:00");
    return text;
}

// Day numbers up to 9999-12-31.
constexpr long long kLastDayNumber = 2958465;

// "[mode]@PMR" range "/" types "/" from CR to CR; the library's range types 1 printout numbers,
// 2 day numbers, 3 JPK identifiers are the printer's 0, 1 and 2.
std::string CopyBody(int mode, int rangeType, int types, const Variant& from, const Variant& to) {
    if (rangeType < 1 || rangeType > 3)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown range type " + std::to_string(rangeType));
    if (types < 1 || types > document_type::All)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown document types " + std::to_string(types));
    const long long a = WholeOf(from, "the range start");
    const long long b = WholeOf(to, "the range end");
    // A range of one item (a == b) is allowed, and negative starts are rejected.
    if (a < 0 || b < a)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: the range ends before it starts");
    // As an example, mode 0, range type 1, types 3, from 10 to 12 gives "0" +
    // kProtectedDocumentPrint + "0/3/10\r12\r".
    std::string range = std::to_string(a) + "\r" + std::to_string(b) + "\r";
    if (rangeType == 2) {
        // Only the end needs a limit here, since the start is at least 0 and no greater than the
        // end.
        if (b > kLastDayNumber)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: day number " + std::to_string(b));
        // For day numbers, the plain numbers are replaced by the first minute of the first day and
        // the last minute of the last day.
        range = DayTime(a, false) + "\r" + DayTime(b, true) + "\r";
    }
    return std::to_string(mode) + kProtectedDocumentPrint + std::to_string(rangeType - 1) + "/" +
           std::to_string(types) + "/" + range;
}

std::string Iso(const DateTime& d) {
    char text[16];
    // Zero-padded year, month and day separated by hyphens, as the event report takes them.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace

bool TAXOFiscalPrinter::SetFirstFiscalMemoryRecordByNo(int number) {
    return Call([&] {
        if (number < 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: record number below 0");
        // The flag is cleared before the command, so it is cleared even if the printer refuses the
        // new start.
        fmEndOfData_ = false;
        Command(std::string("26") + kStatus + std::to_string(number) + "/");
    });
}

bool TAXOFiscalPrinter::SetFirstFiscalMemoryRecordByDate(const DateTime& date) {
    return Call([&] {
        if (!date.IsSet()) throw LibraryError(kErrInvalidArgument, "Invalid argument: no date");
        fmEndOfData_ = false;
        Command(DateStart(date));
    });
}

bool TAXOFiscalPrinter::ReadFiscalMemoryRecord(FiscalMemoryRecord& record) {
    return Call([&] {
        record = ParseFiscalMemoryRecord(Query(std::string("27") + kStatus, kFramedChecked));
        // Only an end-of-data record sets the flag, and each read sets it anew.
        fmEndOfData_ = record.type == fm_record_type::EndOfData;
    });
}

bool TAXOFiscalPrinter::FMReadFirst(FiscalMemoryRecord& record, int rangeType,
                                    const Variant& start) {
    return Call([&] {
        const long long value = WholeOf(start, "the range start");
        // Range type 2 treats the start as a day number and positions by its date. Types 1 and 3
        // both send the same positioning-by-number command.
        if (rangeType == 2) {
            DateTime from = FromDayNumber(static_cast<int>(value));
            Command(DateStart(from));
        } else if (rangeType == 1 || rangeType == 3) {
            if (value < 0)
                throw LibraryError(kErrInvalidArgument, "Invalid argument: record number below 0");
            Command(std::string("26") + kStatus + std::to_string(value) + "/");
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown range type " + std::to_string(rangeType));
        }
        // Cleared only after the start has been set, so a failed positioning leaves the flag as it
        // was.
        fmEndOfData_ = false;
        record = ParseFiscalMemoryRecord(Query(std::string("27") + kStatus, kFramedChecked));
        fmEndOfData_ = record.type == fm_record_type::EndOfData;
    });
}

bool TAXOFiscalPrinter::FMReadNext(FiscalMemoryRecord& record) {
    // Does not look at fmEndOfData_: whether to stop after an end-of-data record is left to the
    // caller.
    return ReadFiscalMemoryRecord(record);
}

bool TAXOFiscalPrinter::SetReadFMEventRange(int type, const Variant& from, const Variant& to) {
    return Call([&] {
        const long long a = WholeOf(from, "the range start");
        const long long b = WholeOf(to, "the range end");
        // The range is checked before the type, so a bad range is reported even for an unknown
        // type.
        if (b < a || a < 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the range ends before it "
                               "starts");
        if (type == 0) {
            // Type 0 takes day numbers and sends them as ISO dates ended by CR, while type 1 sends
            // the two numbers as they are, ended by "/".
            Command(std::string("10") + kEventReport + Iso(FromDayNumber(static_cast<int>(a))) +
                    "\r" + Iso(FromDayNumber(static_cast<int>(b))) + "\r");
        } else if (type == 1) {
            Command(std::string("11") + kEventReport + std::to_string(a) + "/" + std::to_string(b) +
                    "/");
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown range type " + std::to_string(type));
        }
    });
}

bool TAXOFiscalPrinter::ReadFMEvent(FMEvent& event) {
    // Reads one event of the range that SetReadFMEventRange set.
    return Call([&] { event = ParseEvent(Query(std::string("12") + kEventReport, kFramed)); });
}

bool TAXOFiscalPrinter::ReadProtectedMemoryInfo(InfoBlock& info) {
    return Call([&] {
        info = ParseProtectedMemoryInfo(Query(std::string("210") + kStatus, kFramedChecked));
    });
}

bool TAXOFiscalPrinter::ReadJPK(long long jpkId, int contentType, std::string& text) {
    return Call([&] {
        CheckContentType(contentType);
        if (jpkId < 1)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: JPK identifier " + std::to_string(jpkId));
        const std::string id = std::to_string(jpkId);
        // The range starts and ends at the same identifier, so exactly one JPK is asked for.
        // ReadJpkText is handed a function that sends each body it builds with plain framing.
        text = ReadJpkText([&](const std::string& body) { return Query(body, kFramed); },
                           "0;" + std::to_string(contentType) + kJpkRead + id + "/" + id + "/");
    });
}

bool TAXOFiscalPrinter::ReadReceiptJPK(int dailyReportNumber, int receiptNumber, int contentType,
                                       std::string& text) {
    return Call([&] {
        CheckContentType(contentType);
        // Daily report 0 is accepted, but receipt numbers start at 1.
        if (dailyReportNumber < 0 || receiptNumber < 1)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: daily report " +
                                                        std::to_string(dailyReportNumber) +
                                                        ", receipt " +
                                                        std::to_string(receiptNumber));
        text = ReadJpkText([&](const std::string& body) { return Query(body, kFramed); },
                           "1;" + std::to_string(contentType) + kJpkRead +
                               std::to_string(dailyReportNumber) + "/" +
                               std::to_string(receiptNumber) + "/");
    });
}

bool TAXOFiscalPrinter::ReadRepositoryDataTransferInfo(RepositoryDataTransferInfo& info) {
    return Call([&] { info = ParseRepositoryTransfers(Query(kRepositoryTransfers, kFramed)); });
}

bool TAXOFiscalPrinter::PrintCopyOfDocumentsFromGroup(int rangeType, const Variant& from,
                                                      const Variant& to, int dataType,
                                                      int printingMode) {
    return Call([&] {
        if (printingMode != 0 && printingMode != 1)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: unknown printing mode " +
                                                        std::to_string(printingMode));
        Command(CopyBody(printingMode, rangeType, dataType, from, to));
    });
}

bool TAXOFiscalPrinter::PrintCopyOfDocumentsByType(int rangeType, int documentTypes,
                                                   const Variant& from, const Variant& to) {
    return Call([&] { Command(CopyBody(0, rangeType, documentTypes, from, to)); });
}

bool TAXOFiscalPrinter::PrintDocumentsFromECopy(int rangeType, int documentType, int dataSource,
                                                const std::string& from, const std::string& to) {
    return Call([&] {
        // Unlike CopyBody, the range type is sent as given, without shifting it to the printer's
        // numbering.
        if (rangeType < 1 || rangeType > 3 || documentType < 0 || documentType > 4 ||
            dataSource != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: range type " + std::to_string(rangeType) +
                                   ", document type " + std::to_string(documentType) +
                                   ", data source " + std::to_string(dataSource));
        // CR ends each range field, so a CR or an ESC inside the texts is refused rather than
        // sent.
        if ((from + to).find_first_of("\r\x1b") != std::string::npos)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: the range holds a CR");
        Command(std::to_string(rangeType) + ";" + std::to_string(documentType) + ";" +
                std::to_string(dataSource) + kElectronicCopyPrint + from + "\r" + to + "\r");
    });
}

bool TAXOFiscalPrinter::SDReadIDFile(SDIDFile& idFile) {
    return Call([&] { idFile = ParseSDIDFile(Query(kSdCardId, kFramed)); });
}

bool TAXOFiscalPrinter::SDReadFile(const std::string& name, VariantList& lines) {
    return Call([&] {
        // An empty name, or one holding CR or "/", is refused before the query.
        if (name.empty() || name.find_first_of("\r/") != std::string::npos)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: file name \"" + name + "\"");
        const InfoBlock file =
            ParseLabelledLines(Query(kSdCardFile + name + "\r", kFramed), kSdCardFileReply);
        VariantList read;
        // Each labelled field of the reply becomes one "label=value" text, and lines is replaced
        // only once the whole reply has been parsed.
        for (const auto& [label, value] : file.fields) read.AddText(label + "=" + value);
        lines = std::move(read);
    });
}

bool TAXOFiscalPrinter::SDReadFirst(std::string& buffer, int rangeType, const std::string& folder,
                                    const std::string& from, const std::string& to) {
    return Call([&] {
        // Only the card's own folder can be read, so any folder name is refused.
        if (!folder.empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the copy is read from the card's own folder");
        const CopyPacket packet =
            ParseCopyPacket(Query("1;" + std::to_string(rangeType) + kSdCardRead + FieldText(from) +
                                      "\r" + FieldText(to) + "\r",
                                  kFramed));
        // The name is derived from the range type alone; for example, range type 2 gives
        // "ecopy-2.txt".
        sdFileName_ = "ecopy-" + std::to_string(rangeType) + ".txt";
        sdPacketIndex_ = packet.index;
        sdEndOfData_ = packet.end;
        buffer = packet.bytes;
    });
}

bool TAXOFiscalPrinter::SDReadNext(std::string& buffer) {
    return Call([&] {
        // Does not look at sdEndOfData_: each call asks the printer for the next packet.
        const CopyPacket packet = ParseCopyPacket(Query(std::string("2") + kSdCardRead, kFramed));
        sdPacketIndex_ = packet.index;
        sdEndOfData_ = packet.end;
        buffer = packet.bytes;
    });
}

}  // namespace fplib
