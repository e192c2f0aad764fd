#pragma once

#include <string>
#include <string_view>

#include "printerlib/date_time.h"
#include "printerlib/receipt_params.h"

namespace fplib {

// CreateSDIDFile: the identification file of the memory card that holds the electronic copy.
// A date or time stays unset where the card holds nothing of that kind yet, and the close time
// while the card is in use.
struct SDIDFile {
    std::string FileName;
    std::string FileContents;
    std::string FileVersion;
    std::string DeviceType;
    int PrintoutLineCharCount = 0;
    std::string DeviceVersion;
    std::string DeviceUniqueID;
    std::string ECopyVersion;
    std::string ECopyStorageMedium;
    DateTime FileCreationTime;
    std::string CardLabel;
    DateTime StorageMediumOpenTime;
    DateTime FirstReportDate;
    DateTime LastReportDate;
    int FirstReportNumber = 0;
    int LastReportNumber = 0;
    DateTime FirstPrintoutDate;
    DateTime LastPrintoutDate;
    int FirstPrintoutNumber = 0;
    int LastPrintoutNumber = 0;
    DateTime FirstReceiptDate;
    DateTime LastReceiptDate;
    int FirstReceiptNumber = 0;
    int LastReceiptNumber = 0;
    DateTime FirstInvoiceDate;
    DateTime LastInvoiceDate;
    int FirstInvoiceNumber = 0;
    int LastInvoiceNumber = 0;
    AmountList Amounts;  // name and value of each
    DateTime StorageMediumCloseTime;
    int FileHeaderSize = 0;
};

// "$sdid" then "Label=value" lines each ended by CR, labelled as the members above; each
// amount is a line "Amount=" name "/" value. Dates are "YYYY-MM-DD", the times of the file and
// the card "YYYY-MM-DD HH:NN", empty when unset. Labels it does not know are skipped; a value
// that does not read as its member is a bad reply.
SDIDFile ParseSDIDFile(std::string_view body);

}  // namespace fplib
