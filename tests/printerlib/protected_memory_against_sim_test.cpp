// The protected memory through the real library against fpsim: JPK records of a receipt, and
// copies that come out on fpsim's paper.
#include <gtest/gtest.h>

#include "tests/printerlib/library_on_paper.h"

namespace fplib {
namespace {

// Whatever fpsim and the library keep lands in a folder of this test's own.
const fptest::TempHome kHome;

class ProtectedMemoryAgainstSim : public LibraryOnPaper {
protected:
    void PrintReceipt() {
        ASSERT_TRUE(fp.OpenReceipt()) << Describe();
        ASSERT_TRUE(
            fp.ReceiptItem("Ser żółty", "A", ToCurrency(22.59), 0.13, "kg", ToCurrency(2.94)))
            << Describe();
        ASSERT_TRUE(fp.CloseReceipt(ToCurrency(2.94), ToCurrency(5.00), 0, 0)) << Describe();
    }
};

TEST_F(ProtectedMemoryAgainstSim, ReadsTheJpkRecordOfAReceiptByIdentifierAndByNumber) {
    PrintReceipt();
    std::string record, printout, byNumber;
    // Identifier 1 is the record of the first receipt printed in this test.
    ASSERT_TRUE(fp.ReadJPK(1, jpk_content::Record, record)) << Describe();
    EXPECT_NE(record.find("<Nazwa>Ser żółty</Nazwa>"), std::string::npos) << record;
    EXPECT_NE(record.find("<Suma>2.94</Suma>"), std::string::npos) << record;
    // Reading the receipt by number, with 0 and 1 as the first two arguments, must give the same
    // record as reading it by identifier.
    ASSERT_TRUE(fp.ReadReceiptJPK(0, 1, jpk_content::Record, byNumber)) << Describe();
    EXPECT_EQ(byNumber, record);
    ASSERT_TRUE(fp.ReadJPK(1, jpk_content::Printout, printout)) << Describe();
    EXPECT_NE(printout.find("PARAGON FISKALNY"), std::string::npos) << printout;

    // Identifier 2 does not exist yet, so the printer refuses with native code 1046.
    EXPECT_FALSE(fp.ReadJPK(2, jpk_content::Record, record));
    EXPECT_EQ(fp.LastNativeError(), 1046);
    RepositoryDataTransferInfo info;
    ASSERT_TRUE(fp.ReadRepositoryDataTransferInfo(info)) << Describe();
    EXPECT_EQ(info.JPKToShipCount, 1);
    EXPECT_EQ(info.LastShippingDate, "");
}

TEST_F(ProtectedMemoryAgainstSim, PrintsCopiesByDayAndFromTheElectronicCopy) {
    PrintReceipt();
    // Today is passed as a day number held in a Variant, used as both ends of the range.
    const Variant today(static_cast<long long>(DayNumber(Now())));
    ASSERT_TRUE(fp.PrintCopyOfDocumentsFromGroup(2, today, today, document_type::Receipt, 0))
        << Describe();
    std::string paper = Paper();
    EXPECT_NE(paper.find("KOPIA WYDRUKU"), std::string::npos) << paper;
    EXPECT_NE(paper.find("KOPIA wydruku nr 1"), std::string::npos) << paper;

    ASSERT_TRUE(fp.PrintDocumentsFromECopy(3, 1, 0, "", "")) << Describe();
    paper = Paper();
    EXPECT_NE(paper.find("WYDRUK Z KOPII ELEKTRONICZNEJ"), std::string::npos) << paper;

    // Arguments the printer would not understand never leave the library.
    const int sent = sim.JournalCount("@PMR", 1, 10);
    const Variant one(1LL);
    // The bad arguments are group 4, a document type of 0, a last flag of 2, a range running
    // backwards from 2 to 1, a number that is too large, a second ECopy flag set, identifier 0,
    // and an unknown content kind 2.
    EXPECT_FALSE(fp.PrintCopyOfDocumentsFromGroup(4, one, one, document_type::Receipt, 0));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.PrintCopyOfDocumentsFromGroup(1, one, one, 0, 0));
    EXPECT_FALSE(fp.PrintCopyOfDocumentsFromGroup(1, one, one, document_type::Receipt, 2));
    EXPECT_FALSE(fp.PrintCopyOfDocumentsByType(1, document_type::Receipt, Variant(2LL), one));
    EXPECT_FALSE(
        fp.PrintCopyOfDocumentsByType(2, document_type::Receipt, one, Variant(99999999LL)));
    EXPECT_FALSE(fp.PrintDocumentsFromECopy(3, 1, 1, "", ""));
    EXPECT_FALSE(fp.ReadJPK(0, jpk_content::Record, paper));
    EXPECT_FALSE(fp.ReadJPK(1, 2, paper));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_EQ(sim.JournalCount("@PMR", 1, 10), sent);
}

}  // namespace
}  // namespace fplib
