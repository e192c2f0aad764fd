/*
 * Tests ParseSDIDFile, which reads a reply made of "$sdid" and label=value records, each ended by
 * a carriage return, into an SDIDFile whose members are chosen by label. Members are text,
 * integer, date, date-time or amount lists. A value that does not fit its member's kind must raise
 * a LibraryError whose code is kErrBadReply, and ErrorCodeOf reads that code from the throwing
 * call.
 */
#include "printerlib/sd_id_file.h"

#include <gtest/gtest.h>

#include "printerlib/lib_error.h"
#include "tests/printerlib/reply_test_support.h"

namespace fplib {
namespace {

using test::ErrorCodeOf;

// Every label appears once except Amount, which appears twice. The reply also holds a label no
// member takes (NewerLabel) and empty invoice dates, and the parse is still expected to succeed.
TEST(ParseSDIDFile, ReadsEachMemberByItsLabel) {
    const SDIDFile id = ParseSDIDFile(
        "$sdidFileName=id.txt\rFileContents=Plik\rFileVersion=1.0\rDeviceType=TRIVEL\r"
        "PrintoutLineCharCount=40\rDeviceVersion=4.30 1875\rDeviceUniqueID=VTA1\r"
        "ECopyVersion=2.0\rECopyStorageMedium=SD\rFileCreationTime=2025-01-02 10:05\r"
        "CardLabel=EK-VTA1\rStorageMediumOpenTime=2025-01-02 10:06\rFirstReportDate=2025-02-01\r"
        "LastReportDate=2025-02-28\rFirstReportNumber=1\rLastReportNumber=28\r"
        "FirstPrintoutDate=2025-01-03\rLastPrintoutDate=2025-03-01\rFirstPrintoutNumber=1\r"
        "LastPrintoutNumber=900\rFirstReceiptDate=2025-01-04\rLastReceiptDate=2025-02-27\r"
        "FirstReceiptNumber=2\rLastReceiptNumber=17\rFirstInvoiceDate=\rLastInvoiceDate=\r"
        "FirstInvoiceNumber=0\rLastInvoiceNumber=0\rAmount=Sprzeda\xA7 A/12.30\r"
        "Amount=Suma 1/2/0.05\rNewerLabel=x\rStorageMediumCloseTime=\rFileHeaderSize=512\r");
    EXPECT_EQ(id.FileName, "id.txt");
    EXPECT_EQ(id.FileContents, "Plik");
    EXPECT_EQ(id.FileVersion, "1.0");
    EXPECT_EQ(id.DeviceType, "TRIVEL");
    EXPECT_EQ(id.PrintoutLineCharCount, 40);
    EXPECT_EQ(id.DeviceVersion, "4.30 1875");
    EXPECT_EQ(id.DeviceUniqueID, "VTA1");
    EXPECT_EQ(id.ECopyVersion, "2.0");
    EXPECT_EQ(id.ECopyStorageMedium, "SD");
    // A "yyyy-MM-dd HH:mm" value fills the hour and minute of the DateTime, while a date-only
    // value compares equal to a three-field DateTime.
    EXPECT_EQ(id.FileCreationTime, (DateTime{2025, 1, 2, 10, 5}));
    EXPECT_EQ(id.CardLabel, "EK-VTA1");
    EXPECT_EQ(id.StorageMediumOpenTime, (DateTime{2025, 1, 2, 10, 6}));
    EXPECT_EQ(id.FirstReportDate, (DateTime{2025, 2, 1}));
    EXPECT_EQ(id.LastReportDate, (DateTime{2025, 2, 28}));
    EXPECT_EQ(id.FirstReportNumber, 1);
    EXPECT_EQ(id.LastReportNumber, 28);
    EXPECT_EQ(id.FirstPrintoutDate, (DateTime{2025, 1, 3}));
    EXPECT_EQ(id.LastPrintoutDate, (DateTime{2025, 3, 1}));
    EXPECT_EQ(id.FirstPrintoutNumber, 1);
    EXPECT_EQ(id.LastPrintoutNumber, 900);
    EXPECT_EQ(id.FirstReceiptDate, (DateTime{2025, 1, 4}));
    EXPECT_EQ(id.LastReceiptDate, (DateTime{2025, 2, 27}));
    EXPECT_EQ(id.FirstReceiptNumber, 2);
    EXPECT_EQ(id.LastReceiptNumber, 17);
    // An empty date value leaves the member unset instead of failing, unlike an empty number,
    // which the next test counts as a bad reply.
    EXPECT_FALSE(id.FirstInvoiceDate.IsSet());
    EXPECT_FALSE(id.LastInvoiceDate.IsSet());
    EXPECT_EQ(id.LastInvoiceNumber, 0);
    // Amount records add up in reply order rather than replacing each other. The name and value
    // are split at the last '/', so "Suma 1/2/0.05" gives the name "Suma 1/2" and the value 0.05.
    // The name's non-ASCII byte is converted to the text shown here.
    ASSERT_EQ(id.Amounts.Count(), 2u);
    EXPECT_EQ(id.Amounts.Item(0).name, "Sprzedaż A");
    EXPECT_EQ(id.Amounts.Item(0).value, ToCurrency(12.30));
    EXPECT_EQ(id.Amounts.Item(1).name, "Suma 1/2");
    EXPECT_EQ(id.Amounts.Item(1).value, ToCurrency(0.05));
    EXPECT_FALSE(id.StorageMediumCloseTime.IsSet());
    EXPECT_EQ(id.FileHeaderSize, 512);
}

// Each line is a whole one-record reply. The failing lines cover: a word for a number, an empty
// number, 30 February, a month without its leading zero, a time on a date member, a date alone on
// a date-time member, hour 24, a 'T' separator, an amount without '/', an amount that is not a
// number, and a label with no '='.
TEST(ParseSDIDFile, AValueThatIsNotItsMembersKindIsABadReply) {
    for (const char* line :
         {"PrintoutLineCharCount=forty", "LastReportNumber=", "FirstReportDate=2025-02-30",
          "FirstReportDate=2025-1-2", "FirstReportDate=2025-01-02 10:00",
          "FileCreationTime=2025-01-02", "FileCreationTime=2025-01-02 24:00",
          "StorageMediumOpenTime=2025-01-02T10:00", "Amount=Suma A", "Amount=Suma A/x",
          "FileName"}) {
        // The "$sdid" prefix and the trailing "\r" make the reply well formed apart from the value
        // under test, so only that value can cause the error. Streaming the line names the failing
        // case.
        EXPECT_EQ(ErrorCodeOf([&] { ParseSDIDFile(std::string("$sdid") + line + "\r"); }),
                  kErrBadReply)
            << line;
    }
}

}  // namespace
}  // namespace fplib
