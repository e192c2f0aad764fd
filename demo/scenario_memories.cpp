/*
 * Runs reads of the printer's fiscal memory, event log, protected memory, JPK data and SD card,
 * plus document copy printing, writing to the DemoScenarios output. The read loops follow a
 * first/next pattern: a positioning call, then repeated reads until the printer signals end of
 * data, a read fails or a fixed cap is reached, which writes a Stopped after line instead. A
 * helper class holding references to the DemoScenarios and its printer is built anew for each
 * registered action.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

// A read that the printer never ends is cut off here: the fiscal memory holds some two
// thousand records, the event log fifty thousand events.
constexpr int kMaxRecords = 5000;
constexpr int kMaxEvents = 60000;
// Packets of 256 bytes: a card's copy of a few days is far below this.
constexpr int kMaxPackets = 100000;

// Day number of the current date, the unit of the ranges below; Today() - 10 is ten days back.
int Today() {
    return fplib::DayNumber(fplib::Now());
}

// "YYYY-MM-DD", empty when unset.
std::string Iso(const fplib::DateTime& d) {
    if (!d.IsSet()) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// "YYYY-MM-DD HH:NN", empty when unset.
std::string IsoWithTime(const fplib::DateTime& d) {
    if (!d.IsSet()) return {};
    // Holds the space, HH:MM and the terminator, seven bytes in all; the time is appended to the
    // date from Iso.
    char text[8];
    std::snprintf(text, sizeof text, " %02d:%02d", d.hour, d.minute);
    return Iso(d) + text;
}

class MemoryScenarios {
public:
    MemoryScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void SequentialRead(bool fromDate);
    void RangeRead();
    void Events();
    void ProtectedMemoryInfo();
    void ReadJPK();
    void ReadReceiptJPK();
    void RepositoryDataTransferInfo();
    void PrintCopyOfDocumentsFromGroup();
    void PrintCopyOfDocumentsByType();
    void PrintDocumentsFromECopy();
    void ReadSDFile();
    void ReadSDIDFile();
    void ReadSDCard(int rangeType);

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // One record read and shown; false when the read failed.
    bool Shown(bool ok, const char* operation, const fplib::FiscalMemoryRecord& record) {
        if (ok) {
            Report(true, std::string(operation) + "\r\n" + record.Text());
        } else {
            Report(false, operation);
        }
        return ok;
    }
    // Written as a plain line, not a failed result, when a cap is hit, e.g. Stopped after 5000
    // records: the printer did not end the read.
    void TooMany(int count, const char* what) {
        demo_.AddLine("Stopped after " + std::to_string(count) + " " + what +
                      ": the printer did not end the read");
    }

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// Positions at the first record, either by today's date or by record number 0, then reads and
// shows records one by one.
void MemoryScenarios::SequentialRead(bool fromDate) {
    if (fromDate) {
        fplib::DateTime today = fplib::Now();
        // The time is cleared so the search starts at the beginning of today.
        today.hour = today.minute = today.second = 0;
        Report(FP.SetFirstFiscalMemoryRecordByDate(today), "SetFirstFiscalMemoryRecordByDate");
    } else {
        Report(FP.SetFirstFiscalMemoryRecordByNo(0), "SetFirstFiscalMemoryRecordByNo");
    }
    // A positioning error stops here, after its result has already been reported.
    if (FP.LastError() != 0) return;
    auto record = FP.CreateFiscalMemoryRecord();
    for (int i = 0;; ++i) {
        if (i == kMaxRecords) {
            TooMany(i, "records");
            return;
        }
        // Stops on a failed read as well as on any error the printer reports.
        if (!Shown(FP.ReadFiscalMemoryRecord(*record), "ReadFiscalMemoryRecord", *record)) return;
        if (FP.LastError() != 0) return;
        // The end-of-data record has already been shown by Shown before the loop stops on it.
        if (record->type == fplib::fm_record_type::EndOfData) return;
    }
}

void MemoryScenarios::RangeRead() {
    auto record = FP.CreateFiscalMemoryRecord();
    struct Range {
        int type;
        long long start;
    };
    // Two range reads in turn: type 2 starting ten days back by day number, and type 3 starting at
    // 0. Each gets its own first/next loop and cap, and a failed read ends only its own range.
    for (const Range& range : {Range{2, Today() - 10}, Range{3, 0}}) {
        bool ok = Shown(FP.FMReadFirst(*record, range.type, fplib::Variant(range.start)),
                        "FMReadFirst", *record);
        // FMEndOfData is checked before every next read, so a range that ends right after
        // FMReadFirst reads nothing more.
        for (int i = 0; ok && !FP.FMEndOfData(); ++i) {
            if (i == kMaxRecords) {
                TooMany(i, "records");
                break;
            }
            ok = Shown(FP.FMReadNext(*record), "FMReadNext", *record);
        }
    }
}

void MemoryScenarios::Events() {
    auto event = FP.CreateFMEvent();
    // The range runs from ten days back to today; its result is reported, but reading goes on even
    // if it failed.
    Report(FP.SetReadFMEventRange(0, fplib::Variant(static_cast<long long>(Today() - 10)),
                                  fplib::Variant(static_cast<long long>(Today()))),
           "SetReadFMEventRange");
    for (int i = 0;; ++i) {
        if (i == kMaxEvents) {
            TooMany(i, "events");
            return;
        }
        if (!FP.ReadFMEvent(*event)) {
            Report(false, "ReadFMEvent");
            return;
        }
        // An event with present 0 marks the end and is reported as a success.
        if (event->present == 0) {
            Report(true, "ReadFMEvent\r\nEnd of data\r\n");
            return;
        }
        Report(true, "ReadFMEvent\r\n" + event->Text() + "\r\n");
    }
}

void MemoryScenarios::ProtectedMemoryInfo() {
    auto info = FP.CreateProtectedMemoryInfo();
    if (FP.ReadProtectedMemoryInfo(*info)) {
        Report(true, "ReadProtectedMemoryInfo:\r\n" + info->Text());
    } else {
        Report(false, "ReadProtectedMemoryInfo");
    }
}

// The JPK text shown below its caption, on lines of its own.
std::string Captioned(const std::string& caption, const std::string& text) {
    std::string out = caption + "\r\n" + text;
    // A line end is added only if the text lacks one: abc gives the caption, CRLF, abc, CRLF,
    // while an empty text ends with the caption's own CRLF and gets nothing more.
    if (!out.ends_with('\n')) out += "\r\n";
    return out;
}

void MemoryScenarios::ReadJPK() {
    auto info = FP.CreateProtectedMemoryInfo();
    if (!FP.ReadProtectedMemoryInfo(*info)) {
        Report(false, "ReadProtectedMemoryInfo");
        return;
    }
    // The id is kept as text in the protected memory info and must parse as a base-10 integer.
    const std::string id = info->Value("LastJPKID");
    char* end = nullptr;
    const long long jpkId = std::strtoll(id.c_str(), &end, 10);
    // strtoll on an empty string leaves end at its terminator, so the empty check is needed;
    // trailing characters, as in 12a, leave end short of the terminator and are rejected too.
    if (id.empty() || *end != '\0') {
        demo_.AddLine("The protected memory names no JPK file: \"" + id + "\"");
        return;
    }
    std::string text;
    if (FP.ReadJPK(jpkId, fplib::jpk_content::Record, text)) {
        Report(true, Captioned("ReadJPK:", text));
    } else {
        Report(false, "ReadJPK");
    }
}

void MemoryScenarios::ReadReceiptJPK() {
    // The fiscal memory part gives the daily report count; the receipt number of the day is
    // in the general part, which that read leaves out, so the same object reads it too.
    auto info = FP.CreatePrnInfo();
    // If the fiscal memory read did not fill the status, a second read of PrnInfo into the same
    // object supplies it; a failure of either read stops the scenario.
    if (!FP.ReadPrinterInfo(*info, fplib::info_type::PrnFiscalMemoryInfo) ||
        (!info->hasStatus && !FP.ReadPrinterInfo(*info, fplib::info_type::PrnInfo))) {
        Report(false, "ReadPrinterInfo");
        return;
    }
    const fplib::InfoBlock* memory = info->Block(fplib::info_type::PrnFiscalMemoryInfo);
    // A missing block or value gives an empty string, which strtol turns into report 0.
    const std::string reports = memory ? memory->Value("DailyReportCount") : std::string();
    const int report = static_cast<int>(std::strtol(reports.c_str(), nullptr, 10));
    const int receipt = info->status.receiptCount;
    std::string text;
    if (FP.ReadReceiptJPK(report, receipt, fplib::jpk_content::Record, text)) {
        Report(true, Captioned("ReadReceiptJPK:", text));
    } else {
        Report(false, "ReadReceiptJPK");
    }
}

void MemoryScenarios::RepositoryDataTransferInfo() {
    auto info = FP.CreateRepositoryDataTransferInfo();
    if (!FP.ReadRepositoryDataTransferInfo(*info)) {
        Report(false, "ReadRepositoryDataTransferInfo");
        return;
    }
    demo_.AddLine("LastShippingDate:        " + info->LastShippingDate);
    demo_.AddLine("LastCorrectShippingDate: " + info->LastCorrectShippingDate);
    demo_.AddLine("JPKToShipCount:          " + std::to_string(info->JPKToShipCount));
    demo_.AddLine("LastShippedJPK:          " + std::to_string(info->LastShippedJPK));
}

// Prints the non-fiscal printout 200 and returns the printer's number of it.
int PrintSampleDocument(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) {
    // Runs another registered scenario by name to print the document, then asks for the document
    // number; if that read fails, 0 is returned.
    demo.Run("NonFiscalPrintout200_1");
    int number = 0;
    bool zeroTotals = false;
    demo.ShowTestResult(fp.ReadDocumentInfo(number, zeroTotals), "ReadDocumentInfo");
    return number;
}

void MemoryScenarios::PrintCopyOfDocumentsFromGroup() {
    // The same number is both ends of the range, so one document, the one just printed, is copied,
    // once in each of modes 0 and 1.
    const fplib::Variant number(static_cast<long long>(PrintSampleDocument(demo_, FP)));
    for (int mode : {0, 1}) {
        Report(FP.PrintCopyOfDocumentsFromGroup(1, number, number, fplib::document_type::NonFiscal,
                                                mode),
               "PrintCopyOfDocumentsFromGroup");
    }
}

void MemoryScenarios::PrintCopyOfDocumentsByType() {
    const fplib::Variant number(static_cast<long long>(PrintSampleDocument(demo_, FP)));
    // Also a one-document range, with from and to both the sample's number.
    Report(FP.PrintCopyOfDocumentsByType(1, fplib::document_type::NonFiscal, number, number),
           "PrintCopyOfDocumentsByType");
}

void MemoryScenarios::PrintDocumentsFromECopy() {
    Report(FP.PrintDocumentsFromECopy(3, 1, 0, "", ""), "PrintDocumentsFromECopy");
}

void MemoryScenarios::ReadSDFile() {
    demo_.AddLine("Reading...");
    auto lines = FP.CreateVariantList();
    // The Reading line is cleared once the read returns, whatever its outcome, so only the file
    // lines or the failure remain.
    const bool ok = FP.SDReadFile("id.txt", *lines);
    demo_.ClearOutput();
    if (!ok) {
        Report(false, "SDReadFile");
        return;
    }
    // Each list item is one line of the file, converted from Variant to text.
    for (std::size_t i = 0; i < lines->Count(); ++i)
        demo_.AddLine(fplib::VariantText(lines->Item(i)));
}

void MemoryScenarios::ReadSDIDFile() {
    demo_.AddLine("Reading...");
    auto id = FP.CreateSDIDFile();
    const bool ok = FP.SDReadIDFile(*id);
    demo_.ClearOutput();
    if (!ok) {
        Report(false, "SDReadIDFile");
        return;
    }
    // Small formatters so each field is written as label: value; unset dates come out blank
    // through Iso and IsoWithTime.
    auto add = [&](const std::string& label, const std::string& value) {
        demo_.AddLine(label + ": " + value);
    };
    auto number = [&](const char* label, int value) { add(label, std::to_string(value)); };
    auto date = [&](const char* label, const fplib::DateTime& value) { add(label, Iso(value)); };
    auto time = [&](const char* label, const fplib::DateTime& value) {
        add(label, IsoWithTime(value));
    };
    add("FileName", id->FileName);
    add("FileContents", id->FileContents);
    add("FileVersion", id->FileVersion);
    add("DeviceType", id->DeviceType);
    number("PrintoutLineCharCount", id->PrintoutLineCharCount);
    add("DeviceVersion", id->DeviceVersion);
    add("DeviceUniqueID", id->DeviceUniqueID);
    add("ECopyVersion", id->ECopyVersion);
    add("ECopyStorageMedium", id->ECopyStorageMedium);
    time("FileCreationTime", id->FileCreationTime);
    add("CardLabel", id->CardLabel);
    time("StorageMediumOpenTime", id->StorageMediumOpenTime);
    date("FirstReportDate", id->FirstReportDate);
    date("LastReportDate", id->LastReportDate);
    number("FirstReportNumber", id->FirstReportNumber);
    number("LastReportNumber", id->LastReportNumber);
    date("FirstPrintoutDate", id->FirstPrintoutDate);
    date("LastPrintoutDate", id->LastPrintoutDate);
    number("FirstPrintoutNumber", id->FirstPrintoutNumber);
    number("LastPrintoutNumber", id->LastPrintoutNumber);
    date("FirstReceiptDate", id->FirstReceiptDate);
    date("LastReceiptDate", id->LastReceiptDate);
    number("FirstReceiptNumber", id->FirstReceiptNumber);
    number("LastReceiptNumber", id->LastReceiptNumber);
    date("FirstInvoiceDate", id->FirstInvoiceDate);
    date("LastInvoiceDate", id->LastInvoiceDate);
    number("FirstInvoiceNumber", id->FirstInvoiceNumber);
    number("LastInvoiceNumber", id->LastInvoiceNumber);
    // Amounts are listed under their own names with two decimals each, between the invoice numbers
    // and the close time.
    for (const fplib::Amount& amount : id->Amounts.Items())
        add(amount.name, fplib::FormatCurrency(amount.value, 2));
    time("StorageMediumCloseTime", id->StorageMediumCloseTime);
    number("FileHeaderSize", id->FileHeaderSize);
}

// Reads the ID file first, builds the from and to bounds for the chosen range type, then reads the
// card packet by packet, showing progress after each packet and the joined text at the end.
void MemoryScenarios::ReadSDCard(int rangeType) {
    demo_.AddLine("Reading SDIDFile...");
    auto id = FP.CreateSDIDFile();
    const bool read = FP.SDReadIDFile(*id);
    demo_.ClearOutput();
    if (!read) {
        Report(false, "SDReadIDFile");
        return;
    }
    // Days moved, as "ddmmyyyy".
    auto ddmmyyyy = [](const fplib::DateTime& d) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d%02d%04d", d.day, d.month, d.year);
        return std::string(text);
    };
    std::string from, to;
    // Types 1, 2, 129 and 130 set bounds; 5 and 133 leave both empty; any other type returns
    // without reading.
    switch (rangeType) {
        case 1: {
            const fplib::DateTime& last = id->LastReportDate;
            if (!last.IsSet()) {
                demo_.AddLine("The card holds no daily report yet");
                return;
            }
            // Three days ending at the last report: for a last report on day number N, from is day
            // N - 2, and both ends are written as ddmmyyyy.
            from = ddmmyyyy(fplib::FromDayNumber(fplib::DayNumber(last) - 2));
            to = ddmmyyyy(last);
            break;
        }
        case 2: {
            const int last = id->LastReportNumber;
            // Clamped at 0, so a last report number of 1 gives 0 to 1 rather than -1 to 1; with 10
            // it gives 8 to 10.
            from = std::to_string(std::max(0, last - 2));
            to = std::to_string(last);
            break;
        }
        case 129: {
            const fplib::DateTime today = fplib::Now();
            // The same three-day window as type 1, but ending today instead of at the last report.
            from = ddmmyyyy(fplib::FromDayNumber(fplib::DayNumber(today) - 2));
            to = ddmmyyyy(today);
            break;
        }
        case 130:
            from = "0";
            to = "100";
            break;
        case 5:
        case 133: break;
        default: return;
    }
    std::string collected, buffer;
    // Replaces the screen with the current file name, packet index and end flag after each packet,
    // so only the latest state is shown.
    auto progress = [&] {
        demo_.ClearOutput();
        demo_.AddLine("SDFileName:    " + FP.SDFileName() +
                      "\r\nSDPacketIndex: " + std::to_string(FP.SDPacketIndex()) +
                      "\r\nSDEndOfData:   " + (FP.SDEndOfData() ? "True" : "False"));
    };
    // The third argument is always empty here; the bounds are the strings chosen above.
    bool ok = FP.SDReadFirst(buffer, rangeType, "", from, to);
    if (!ok) {
        Report(false, "SDReadFirst");
    } else {
        collected += buffer;
        progress();
    }
    // Packets are appended in order until the printer reports end of data; a failed packet stops
    // the loop and leaves the collected text unshown.
    for (int i = 0; ok && !FP.SDEndOfData(); ++i) {
        // Hitting the cap returns without showing the partial text.
        if (i == kMaxPackets) {
            TooMany(i, "packets");
            return;
        }
        ok = FP.SDReadNext(buffer);
        if (!ok) {
            Report(false, "SDReadNext");
            break;
        }
        collected += buffer;
        progress();
    }
    // Only a fully successful read replaces the progress lines with the joined text.
    if (ok) {
        demo_.ClearOutput();
        demo_.AddLine(collected);
    }
}

}  // namespace

void DemoScenarios::ReadSDCard(int rangeType) {
    // Lets the registered SD card actions below, and any other caller, run the read with a chosen
    // range type.
    MemoryScenarios(*this, FP).ReadSDCard(rangeType);
}

void DemoScenarios::ClearOutput() {
    output_.Clear();
}

void DemoScenarios::RegisterMemories() {
    // Each action builds a new helper; the two SD card actions go through ReadSDCard, with range
    // type 2 for numbers and 1 for dates.
    Register("ReadFiscalMemoryRecordsFromRecord0",
             [this] { MemoryScenarios(*this, FP).SequentialRead(false); });
    Register("ReadFiscalMemoryRecordsFromCurrentDate",
             [this] { MemoryScenarios(*this, FP).SequentialRead(true); });
    Register("ReadFiscalMemoryRecords", [this] { MemoryScenarios(*this, FP).RangeRead(); });
    Register("ReadFiscalMemoryEvents", [this] { MemoryScenarios(*this, FP).Events(); });
    Register("ReadSDFile", [this] { MemoryScenarios(*this, FP).ReadSDFile(); });
    Register("ReadSDIDFile", [this] { MemoryScenarios(*this, FP).ReadSDIDFile(); });
    Register("ReadSDCardUsingNumbers", [this] { ReadSDCard(2); });
    Register("ReadSDCardUsingDates", [this] { ReadSDCard(1); });
    Register("ReadProtectedMemoryInfo",
             [this] { MemoryScenarios(*this, FP).ProtectedMemoryInfo(); });
    Register("ReadJPK", [this] { MemoryScenarios(*this, FP).ReadJPK(); });
    Register("ReadReceiptJPK", [this] { MemoryScenarios(*this, FP).ReadReceiptJPK(); });
    Register("ReadRepositoryDataTransferInfo",
             [this] { MemoryScenarios(*this, FP).RepositoryDataTransferInfo(); });
    Register("PrintCopyOfDocumentsFromGroup",
             [this] { MemoryScenarios(*this, FP).PrintCopyOfDocumentsFromGroup(); });
    Register("PrintCopyOfDocumentsByType",
             [this] { MemoryScenarios(*this, FP).PrintCopyOfDocumentsByType(); });
    Register("PrintDocumentsFromECopy",
             [this] { MemoryScenarios(*this, FP).PrintDocumentsFromECopy(); });
}

}  // namespace fpdemo
