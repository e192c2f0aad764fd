#include <cmath>
#include <cstdio>

#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

namespace {

constexpr unsigned kFramedChecked = fp::opt::Checksum | fp::opt::Wrap;
constexpr unsigned kFramed = fp::opt::Wrap;

std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// A whole number given as any variant: an integer, a floating-point value (its whole part)
// or a text of digits.
long long WholeOf(const Variant& value, const char* what) {
    if (const long long* n = std::get_if<long long>(&value)) return *n;
    if (const double* d = std::get_if<double>(&value))
        return static_cast<long long>(std::floor(*d));
    if (const std::string* s = std::get_if<std::string>(&value)) {
        if (!s->empty() && s->find_first_not_of("0123456789") == std::string::npos &&
            s->size() < 12)
            return std::stoll(*s);
    }
    throw LibraryError(kErrInvalidArgument, std::string("Invalid argument: ") + what);
}

std::string DateStart(const DateTime& d) {
    return "25;" + Two(d.year) + ";" + Two(d.month) + ";" + Two(d.day) + ";" + Two(d.hour) + ";" +
           Two(d.minute) + ";" + Two(d.second) + "#s";
}

std::string Iso(const DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace

bool TAXOFiscalPrinter::SetFirstFiscalMemoryRecordByNo(int number) {
    return Call([&] {
        if (number < 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: record number below 0");
        fmEndOfData_ = false;
        Command("26#s" + std::to_string(number) + "/");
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
        record = ParseFiscalMemoryRecord(Query("27#s", kFramedChecked));
        fmEndOfData_ = record.type == fm_record_type::EndOfData;
    });
}

bool TAXOFiscalPrinter::FMReadFirst(FiscalMemoryRecord& record, int rangeType,
                                    const Variant& start) {
    return Call([&] {
        const long long value = WholeOf(start, "the range start");
        if (rangeType == 2) {
            DateTime from = FromDayNumber(static_cast<int>(value));
            Command(DateStart(from));
        } else if (rangeType == 1 || rangeType == 3) {
            if (value < 0)
                throw LibraryError(kErrInvalidArgument, "Invalid argument: record number below 0");
            Command("26#s" + std::to_string(value) + "/");
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown range type " + std::to_string(rangeType));
        }
        fmEndOfData_ = false;
        record = ParseFiscalMemoryRecord(Query("27#s", kFramedChecked));
        fmEndOfData_ = record.type == fm_record_type::EndOfData;
    });
}

bool TAXOFiscalPrinter::FMReadNext(FiscalMemoryRecord& record) {
    return ReadFiscalMemoryRecord(record);
}

bool TAXOFiscalPrinter::SetReadFMEventRange(int type, const Variant& from, const Variant& to) {
    return Call([&] {
        const long long a = WholeOf(from, "the range start");
        const long long b = WholeOf(to, "the range end");
        if (b < a || a < 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the range ends before it "
                               "starts");
        if (type == 0) {
            Command("10$o" + Iso(FromDayNumber(static_cast<int>(a))) + "\r" +
                    Iso(FromDayNumber(static_cast<int>(b))) + "\r");
        } else if (type == 1) {
            Command("11$o" + std::to_string(a) + "/" + std::to_string(b) + "/");
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown range type " + std::to_string(type));
        }
    });
}

bool TAXOFiscalPrinter::ReadFMEvent(FMEvent& event) {
    return Call([&] { event = ParseEvent(Query("12$o", kFramed)); });
}

bool TAXOFiscalPrinter::ReadProtectedMemoryInfo(InfoBlock& info) {
    return Call([&] { info = ParseProtectedMemoryInfo(Query("210#s", kFramedChecked)); });
}

bool TAXOFiscalPrinter::SDReadIDFile(InfoBlock& idFile) {
    return Call([&] { idFile = ParseLabelledLines(Query("?sdid", kFramed), "$sdid"); });
}

bool TAXOFiscalPrinter::SDReadFile(const std::string& name, VariantList& lines) {
    return Call([&] {
        if (name.empty() || name.find_first_of("\r/") != std::string::npos)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: file name \"" + name + "\"");
        const InfoBlock file = ParseLabelledLines(Query("?sdf" + name + "\r", kFramed), "$sdf");
        VariantList read;
        for (const auto& [label, value] : file.fields) read.AddText(label + "=" + value);
        lines = std::move(read);
    });
}

bool TAXOFiscalPrinter::SDReadFirst(std::string& buffer, int rangeType, const std::string& folder,
                                    const std::string& from, const std::string& to) {
    return Call([&] {
        if (!folder.empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the copy is read from the card's own folder");
        const CopyPacket packet = ParseCopyPacket(
            Query("1;" + std::to_string(rangeType) + "?sdr" + from + "\r" + to + "\r", kFramed));
        sdFileName_ = "ecopy-" + std::to_string(rangeType) + ".txt";
        sdPacketIndex_ = packet.index;
        sdEndOfData_ = packet.end;
        buffer = packet.bytes;
    });
}

bool TAXOFiscalPrinter::SDReadNext(std::string& buffer) {
    return Call([&] {
        const CopyPacket packet = ParseCopyPacket(Query("2?sdr", kFramed));
        sdPacketIndex_ = packet.index;
        sdEndOfData_ = packet.end;
        buffer = packet.bytes;
    });
}

}  // namespace fplib
