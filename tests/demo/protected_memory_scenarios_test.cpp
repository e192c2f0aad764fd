// The protected memory and memory card handlers pass on what their first reads gave, and stop
// when those fail.
#include <gtest/gtest.h>

#include <tuple>

#include "demo/scenarios.h"
#include "tests/printerlib/recording_printer.h"

namespace fpdemo {
namespace {

// A printer double that answers the protected memory, printer info and card reads with set values
// and records each JPK request. Its public fields let a test steer a reply or make a read fail.
class JpkPrinter : public fplib::RecordingFiscalPrinter {
public:
    std::string lastJpkId = "12345678901";
    bool infoFails = false;
    std::string dailyReports = "4";
    int receiptCount = 7;
    // -1 matches no info type, so by default no read fails.
    int printerInfoFailsAt = -1;  // the read of this info type fails
    std::vector<long long> jpkReads;
    std::vector<std::tuple<int, int, int>> receiptReads;
    std::vector<int> infoTypes;

    // When infoFails is false, only Number and LastJPKID are filled. The handler reads the file
    // identifier from LastJPKID.
    bool ReadProtectedMemoryInfo(fplib::InfoBlock& info) override {
        ClearLastError();
        if (infoFails)
            return Fail(fplib::LibraryError(fplib::kErrBadReply, "a reply not understood"));
        info = {};
        info.Add("Number", "1");
        info.Add("LastJPKID", lastJpkId);
        return true;
    }
    // Each read adds its part to the object, as the library does.
    bool ReadPrinterInfo(fplib::PrnInfo& info, int infoType) override {
        ClearLastError();
        // The type is recorded before the failure check, so infoTypes also lists a read that
        // failed.
        infoTypes.push_back(infoType);
        if (infoType == printerInfoFailsAt)
            return Fail(fplib::LibraryError(fplib::kErrBadReply, "a reply not understood"));
        if (infoType == fplib::info_type::PrnFiscalMemoryInfo) {
            // dailyReports ("4") and receiptCount (7) become the first two arguments of the
            // receipt JPK read, giving {4, 7, 0}.
            info.blocks[infoType].Add("DailyReportCount", dailyReports);
        } else if (infoType == fplib::info_type::PrnInfo) {
            info.hasStatus = true;
            info.status.receiptCount = receiptCount;
        }
        return true;
    }
    bool ReadJPK(long long jpkId, int contentType, std::string& text) override {
        ClearLastError();
        jpkReads.push_back(jpkId);
        // Fails the test when the handler asks for any content type other than 0.
        EXPECT_EQ(contentType, 0);
        // The trailing line break puts the ": OK" suffix on a line of its own in the output.
        text = "<JPK/>\n";
        return true;
    }
    bool ReadReceiptJPK(int report, int receipt, int contentType, std::string& text) override {
        ClearLastError();
        receiptReads.emplace_back(report, receipt, contentType);
        text = "<JPK/>";
        return true;
    }
    // A card with one daily report and one receipt on it, still open.
    bool SDReadIDFile(fplib::SDIDFile& id) override {
        ClearLastError();
        // Resetting first leaves every field not set below at its default, which the listing shows
        // as empty or 0.
        id = {};
        id.FileName = "id.txt";
        id.PrintoutLineCharCount = 48;
        id.FileCreationTime = {2025, 1, 2, 9, 5};
        id.StorageMediumOpenTime = {2025, 1, 2, 9, 6};
        id.FirstReportDate = id.LastReportDate = {2025, 3, 4};
        id.FirstReportNumber = id.LastReportNumber = 1;
        id.FirstReceiptDate = id.LastReceiptDate = {2025, 3, 4};
        id.FirstReceiptNumber = id.LastReceiptNumber = 7;
        // 12.3 is listed as 12.30 under its name.
        id.Amounts.Add(0, "Sprzedaż A", fplib::ToCurrency(12.3));
        id.FileHeaderSize = 512;
        return true;
    }
};

class ProtectedMemoryScenarios : public ::testing::Test {
protected:
    // Builds a fresh DemoScenarios over the same double and output on each call. Output is not
    // cleared here, so a test that runs twice must clear it in between.
    std::string Run(const std::string& name) {
        DemoScenarios scenarios(fp, output);
        EXPECT_TRUE(scenarios.Run(name));
        return output.Text();
    }

    JpkPrinter fp;
    TextOutput output;
};

TEST_F(ProtectedMemoryScenarios, ReadJpkReadsTheLastIdentifierTheMemoryNames) {
    EXPECT_EQ(Run("ReadJPK"), "ReadJPK:\n<JPK/>\n: OK\n");
    // 12345678901 is above the 32-bit range, so the identifier goes through as a long long
    // unchanged.
    EXPECT_EQ(fp.jpkReads, (std::vector<long long>{12345678901LL}));
}

TEST_F(ProtectedMemoryScenarios, ReadJpkStopsWithoutAnIdentifier) {
    fp.infoFails = true;
    EXPECT_EQ(
        Run("ReadJPK"),
        "ReadProtectedMemoryInfo: ErrorMessage occured\n   LastError: a reply not understood\n");
    fp.infoFails = false;
    // "12x" is not a number, so the handler stops with a message and never calls ReadJPK.
    fp.lastJpkId = "12x";
    output.Clear();
    EXPECT_EQ(Run("ReadJPK"), "The protected memory names no JPK file: \"12x\"\n");
    EXPECT_TRUE(fp.jpkReads.empty());
}

TEST_F(ProtectedMemoryScenarios, ReadReceiptJpkTakesTheReportCountAndTheDaysReceipt) {
    EXPECT_EQ(Run("ReadReceiptJPK"), "ReadReceiptJPK:\n<JPK/>\n: OK\n");
    // The handler reads info type 8 and then type 0. Each read adds its part, so both values end
    // up in the same info.
    EXPECT_EQ(fp.infoTypes, (std::vector<int>{8, 0}));
    EXPECT_EQ(fp.receiptReads, (std::vector<std::tuple<int, int, int>>{{4, 7, 0}}));
}

TEST_F(ProtectedMemoryScenarios, ReadReceiptJpkStopsWhenThePrinterInformationFails) {
    // A failure at either read stops the handler before the receipt read; receiptReads is checked
    // once after both cases.
    for (int failing : {8, 0}) {
        fp.printerInfoFailsAt = failing;
        output.Clear();
        EXPECT_EQ(Run("ReadReceiptJPK"),
                  "ReadPrinterInfo: ErrorMessage occured\n   LastError: a reply not understood\n");
    }
    EXPECT_TRUE(fp.receiptReads.empty());
}

// Every field of the card's identification file in its order: dates as YYYY-MM-DD, times with
// HH:NN, what the card holds none of empty, each amount under its name.
TEST_F(ProtectedMemoryScenarios, ReadSDIDFileShowsEveryField) {
    // FirstPrintoutNumber and the other counters the double leaves at zero print as 0, and unset
    // dates print as nothing.
    EXPECT_EQ(Run("ReadSDIDFile"),
              "FileName: id.txt\nFileContents: \nFileVersion: \nDeviceType: \n"
              "PrintoutLineCharCount: 48\nDeviceVersion: \nDeviceUniqueID: \nECopyVersion: \n"
              "ECopyStorageMedium: \nFileCreationTime: 2025-01-02 09:05\nCardLabel: \n"
              "StorageMediumOpenTime: 2025-01-02 09:06\nFirstReportDate: 2025-03-04\n"
              "LastReportDate: 2025-03-04\nFirstReportNumber: 1\nLastReportNumber: 1\n"
              "FirstPrintoutDate: \nLastPrintoutDate: \nFirstPrintoutNumber: 0\n"
              "LastPrintoutNumber: 0\nFirstReceiptDate: 2025-03-04\nLastReceiptDate: 2025-03-04\n"
              "FirstReceiptNumber: 7\nLastReceiptNumber: 7\nFirstInvoiceDate: \n"
              "LastInvoiceDate: \nFirstInvoiceNumber: 0\nLastInvoiceNumber: 0\n"
              "Sprzedaż A: 12.30\nStorageMediumCloseTime: \nFileHeaderSize: 512\n");
}

}  // namespace
}  // namespace fpdemo
