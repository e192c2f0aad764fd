/*
 * Tests the invoice and pharmacy document models and their helpers. They check the packet bodies
 * each send plan builds, store and load round trips of profile files with defaults for missing or
 * bad keys, profile dates written in the user's regional form, the pharmacy fee and tax
 * arithmetic, and the lookup of document types by menu choice or file extension. Regional, Bodies
 * and SampleInvoice build shared inputs; each test then changes only the fields it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "documents/model/document_types.h"
#include "documents/model/invoice.h"
#include "documents/model/pharmacy.h"
#include "documents/model/profile_date.h"
#include "tests/documents/document_fixture.h"

namespace fp::doc {
namespace {

using testing::Context;
using testing::M;

// Only the short date format and separator are set; the rest of RegionalSettings keeps its
// defaults.
RegionalSettings Regional(const char* format, char separator = '-') {
    RegionalSettings regional;
    regional.shortDateFormat = format;
    regional.dateSeparator = separator;
    return regional;
}

// Keeps packet order so a whole plan compares as one vector; other packet fields, such as the line
// flag, are checked on plan.packets directly.
std::vector<std::string> Bodies(const SendPlan& plan) {
    std::vector<std::string> bodies;
    for (const Packet& p : plan.packets) bodies.push_back(p.body);
    return bodies;
}

// Shared date for the invoice and date tests; day numbers count from 1899-12-30 as day 0, as the
// last check in ProfileDate.RejectsWhatIsNoDate shows.
const int kMay17 = DayNumber(2024, 5, 17);

// One line of 1 × 10.00 at rate A, a whole discount of 5 and a copy count that is no number; the
// tests start from this and change single fields.
Invoice SampleInvoice() {
    Invoice inv = NewInvoice(kMay17);
    inv.receipt.lines.SetCell(1, kName, "Chleb");
    inv.receipt.lines.SetCell(1, kQuantity, "1");
    inv.receipt.lines.SetCell(1, kRate, "A");
    inv.receipt.lines.SetCell(1, kPrice, "10");
    inv.receipt.discount = "5";
    inv.number = "FV/1";
    inv.nip = "1234567890";
    inv.copyCount = "x";
    inv.buyer = "Jan";
    inv.seller = "Firma";
    inv.skipDescription = true;
    inv.skipAmounts = true;
    return inv;
}

TEST(InvoiceSend, HeaderLinesAndEndWithoutATransactionCancel) {
    // With no footer lines and skipAmounts set, the plan is three packets (header, one line, end)
    // and asks for the input to be cleared first.
    const SendPlan plan = InvoiceSendPlan(SampleInvoice(), Context(), {});
    EXPECT_TRUE(plan.clearInput);
    EXPECT_EQ(Bodies(plan), (std::vector<std::string>{
                                // No buyer lines: three empty ones are sent.
                                "0;3;1;0;0;0;1;0;0;0$hFV/1\r\r\r\r1234567890\r17-05-2024\r\r\r\r\r",
                                "1$lChleb\r1\rA/10.00/10.00/",
                                "1;5;0;0;0;0;0;1;1;0;0;0;0;0;3$e00A\r\rJan\rFirma\r0/10.00/",
                            }));
}

TEST(InvoiceSend, BuyerLinesCopiesAndOptions) {
    Invoice inv = SampleInvoice();
    inv.receipt.footer = {"Nabywca", "ul. Polna 1"};
    inv.receipt.copies = "2";
    inv.copyCount = "3";
    inv.description = 2;
    inv.margin = true;
    inv.signPlaces = true;
    inv.formType = 5;
    inv.payIn = "20";
    inv.skipAmounts = false;
    // receipt.copies "2" repeats the three-packet send, so 2 × 3 = 6 bodies are expected and the
    // second header equals the first.
    const std::vector<std::string> bodies = Bodies(InvoiceSendPlan(inv, Context(), {}));
    ASSERT_EQ(bodies.size(), 6u);
    // Only the header's option fields up to the first '\r' are compared; the footer lines and NIP
    // are checked separately below.
    EXPECT_EQ(bodies[0].substr(0, bodies[0].find('\r') + 1), "2;2;1;2;1;5;3;0;0;1$hFV/1\r");
    EXPECT_NE(bodies[0].find("\rNabywca\rul. Polna 1\r1234567890\r"), std::string::npos);
    // Unlike the first test, payIn "20" fills the line that was empty there, and the option fields
    // change with the set flags.
    EXPECT_EQ(bodies[2], "1;5;0;0;0;0;1;1;1;0;0;0;0;0;1$e00A\r20\rJan\rFirma\r0/10.00/");
    EXPECT_EQ(bodies[3], bodies[0]);
}

TEST(InvoiceFile, RoundTripAndTheInvoiceKeysAfterTheReceiptOnes) {
    const RegionalSettings regional = Regional("yyyy-MM-dd");
    Invoice inv = SampleInvoice();
    inv.receipt.footer = {"Nabywca"};
    inv.sellerOption = 2;
    inv.formType = 3;  // not kept
    // The stored text keeps the receipt keys first and the invoice keys after them, and writes the
    // paid date in the regional yyyy-MM-dd form.
    const std::string text = StoreInvoice(inv, regional);
    EXPECT_NE(text.find("CloseEx2=0\r\nInvoiceNumberEd=FV/1\r\nInvoiceCopyCountEd=x\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("PaidDateEd=2024-05-17\r\nInvoiceSignChb=0\r\n"), std::string::npos);
    const Invoice loaded = LoadInvoice(text, PrinterVersion::Polish, 0, regional);
    // Storing the loaded invoice over the text it came from reproduces that text byte for byte.
    EXPECT_EQ(StoreInvoice(loaded, regional, text), text);
    EXPECT_EQ(loaded.paidDate, kMay17);
    EXPECT_EQ(loaded.sellerOption, 2);
    // formType is not stored, so the 3 set above comes back as 0.
    EXPECT_EQ(loaded.formType, 0);
    EXPECT_TRUE(loaded.skipAmounts);
    EXPECT_EQ(loaded.receipt.footer, inv.receipt.footer);
    EXPECT_EQ(loaded.number, "FV/1");
}

TEST(InvoiceFile, MissingKeysTakeTheirDefaults) {
    // "32.13.2024" is no date, so paidDate falls back to the day number passed (45000);
    // BuyerOptCB=7 is not kept and loads as 0.
    const Invoice inv = LoadInvoice("[Ending]\r\nPaidDateEd=32.13.2024\r\nBuyerOptCB=7\r\n",
                                    PrinterVersion::Polish, 45000, Regional("dd.MM.yyyy"));
    EXPECT_EQ(inv.paidDate, 45000);
    EXPECT_EQ(inv.buyerOption, 0);
    EXPECT_EQ(inv.sellerOption, 0);
    EXPECT_EQ(inv.copyCount, "");
    EXPECT_FALSE(inv.margin);
    // A file without a cashier key loads the cashier as "00A".
    EXPECT_EQ(inv.receipt.cashier, "00A");
    // An empty file also takes its paid date from the day number passed.
    EXPECT_EQ(LoadInvoice("", PrinterVersion::Polish, 45001, Regional("dd.MM.yyyy")).paidDate,
              45001);
}

struct DateCase {
    const char* format;
    char separator;
    const char* text;
};
class ProfileDateTest : public ::testing::TestWithParam<DateCase> {};
// Each case must format May 17, 2024 to its text and parse that text back to the same day.
TEST_P(ProfileDateTest, WrittenInTheUsersFormAndReadBack) {
    const DateCase& c = GetParam();
    const RegionalSettings regional = Regional(c.format, c.separator);
    EXPECT_EQ(FormatProfileDate(kMay17, regional), c.text);
    EXPECT_EQ(ParseProfileDate(c.text, regional), kMay17);
}
// In the third case the separator '.' replaces the '/' of the format; "M/d/yy" writes month and
// day without leading zeros and a two-digit year.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileDateTest,
                         ::testing::Values(DateCase{"yyyy-MM-dd", '-', "2024-05-17"},
                                           DateCase{"dd.MM.yyyy", '.', "17.05.2024"},
                                           DateCase{"dd/MM/yyyy", '.', "17.05.2024"},
                                           DateCase{"M/d/yy", '/', "5/17/24"}));

TEST(ProfileDate, RejectsWhatIsNoDate) {
    const RegionalSettings regional = Regional("yyyy-MM-dd");
    // Rejected: a day past its month's end, month 13, a three-digit month or day, year 0, too few
    // or too many parts, no digits, and a year too large to read.
    for (const char* bad : {"", "2024-02-30", "2024-13-01", "2024-257-01", "2024-01-257",
                            "0000-1-1", "2024-05", "1-2-3-4", "x", "99999999999-1-1"})
        EXPECT_FALSE(ParseProfileDate(bad, regional)) << bad;
    // Two-digit years below 50 fall in 2000–2049, and 50 and above in 1950–1999.
    EXPECT_EQ(ParseProfileDate("49-1-1", regional), DayNumber(2049, 1, 1));
    EXPECT_EQ(ParseProfileDate("50-1-1", regional), DayNumber(1950, 1, 1));
    EXPECT_EQ(DayNumber(1899, 12, 30), 0);
}

struct PharmacyFixture : ::testing::Test {
    PharmacyReceipt r;
    void Line(int row, const char* name, const char* quantity, const char* rate, const char* price,
              const char* fee, const char* prescription = "R 100%") {
        // Cells follow the pharmacy column order: name, quantity, rate, price, fee, prescription.
        const char* cells[] = {name, quantity, rate, price, fee, prescription};
        for (int c = 0; c < 6; ++c) r.lines.SetCell(row, c, cells[c]);
    }
};

TEST_F(PharmacyFixture, FeesFollowTheSignOfTheQuantity) {
    Line(1, "Apap", "2", "A", "3.50", "1.20");
    Line(2, "Zwrot", "-1", "A", "1", "2.50");
    Line(3, "Ujemna", "1", "A", "1", "-0.30");
    // A fee keeps its size but takes the sign of its quantity: +1.20, −2.50, and +0.30 for the
    // −0.30 fee, which gives −1.00.
    EXPECT_EQ(FeesTotal(r), M("-1.00"));
    // The cash field is set to the fees total and written with the given decimal separator.
    CalculatePharmacy(r, ',');
    EXPECT_EQ(r.cash, "-1,00");
}

TEST_F(PharmacyFixture, TaxCellsMustBeOneExactLetter) {
    Line(1, "A", "1", "A", "1", "0");
    Line(2, "B", "1", "a", "2", "0");
    Line(3, "C", "1", "A ", "4", "0");
    Line(4, "D", "1", "Z", "8", "0");
    Line(5, "E", "1", "H", "16", "0");
    // Only rows whose rate is exactly one accepted capital letter count: A (1) and Z (8) make 9,
    // while "a", "A " and "H" are skipped.
    EXPECT_EQ(PharmacyTotal(r), M("9"));
}

TEST_F(PharmacyFixture, CopiesAreCollectedIntoOneBlock) {
    Line(1, "Apap", "2", "A", "3.50", "1.20");
    r.footer = {"L1", "L2", "L3", "L4"};
    r.copies = "2";
    const SendPlan plan = PharmacySendPlan(r, Context());
    // A pharmacy plan collects its packets into one block, does not clear the input, and carries
    // the question shown when the printer reports an error.
    EXPECT_TRUE(plan.collect);
    EXPECT_FALSE(plan.clearInput);
    EXPECT_EQ(plan.errorQuestion, "Drukarka zgłosiła błąd! Czy zakończyć generację?");
    const std::vector<std::string> bodies = Bodies(plan);
    ASSERT_EQ(bodies.size(), 6u);
    EXPECT_EQ(bodies[0], "0;0$s");
    // The line packet carries name, quantity and prescription, then rate, price 3.50, value 2 ×
    // 3.50 = 7.00 and fee 1.20.
    EXPECT_EQ(bodies[1], "1$aApap\r2\rR 100%\rA/3.50/7.00/1.20/");
    EXPECT_TRUE(plan.packets[1].line);
    // The end packet takes the first three footer lines only; L4 is not sent.
    EXPECT_EQ(bodies[2], "1;0;3$e00A\rL1\rL2\rL3\r0/7.00/1.20/");
    EXPECT_EQ(bodies[3], bodies[0]);
    r.online = false;
    // The first field of the start packet is 0 for an online receipt and 1 for an offline one.
    EXPECT_EQ(Bodies(PharmacySendPlan(r, Context()))[0], "1;0$s");
    r.copies = "";
    // An empty copy count cannot be read and stops the plan with ConversionError.
    EXPECT_THROW(PharmacySendPlan(r, Context()), ConversionError);
}

TEST_F(PharmacyFixture, FileRoundTripAndDefaults) {
    Line(1, "Apap", "2", "A", "3.50", "1.20");
    r.online = false;
    r.footer = {"Stopka"};
    r.cash = "5";
    const std::string text = StorePharmacyReceipt(r);
    // Cell keys are row × 10 + column, so row 1 uses keys 10–15; CopyCount is written as 1 when no
    // copy count was set.
    EXPECT_EQ(text,
              "[Type]\r\nONLINE=0\r\n\r\n[Extra lines]\r\n0=Stopka\r\n\r\n[Receipt lines]\r\n"
              "10=Apap\r\n11=2\r\n12=A\r\n13=3.50\r\n14=1.20\r\n15=R 100%\r\n\r\n"
              "[Ending]\r\nCash=5\r\nCashier=00A\r\nCopyCount=1\r\n");
    const PharmacyReceipt loaded = LoadPharmacyReceipt(text);
    EXPECT_EQ(StorePharmacyReceipt(loaded, text), text);
    // A file holding only lines loads as online with cash "0", and a quantity value that cannot be
    // read loads as an empty cell.
    const PharmacyReceipt empty = LoadPharmacyReceipt("[Receipt lines]\r\n10=X\r\n11=\xA8\r\n");
    EXPECT_TRUE(empty.online);
    EXPECT_EQ(empty.cash, "0");
    EXPECT_EQ(empty.lines.Cell(1, kPharmacyName), "X");
    EXPECT_EQ(empty.lines.Cell(1, kPharmacyQuantity), "");
}

TEST(DocumentTypes, ChoicesAndExtensions) {
    EXPECT_EQ(DocumentTypeOfChoice(0), DocumentType::Receipt);
    EXPECT_EQ(DocumentTypeOfChoice(2), DocumentType::Invoice);
    EXPECT_EQ(DocumentTypeOfChoice(-1), DocumentType::None);
    // Extensions match without regard to case, and only the extension of the last path part
    // counts, so "dir.par/file" has no type.
    EXPECT_EQ(DocumentTypeOfPath("/a/b.PAR"), DocumentType::Receipt);
    EXPECT_EQ(DocumentTypeOfPath("x.apt"), DocumentType::Pharmacy);
    EXPECT_EQ(DocumentTypeOfPath("x.fv"), DocumentType::Invoice);
    EXPECT_EQ(DocumentTypeOfPath("x.pgr"), DocumentType::Generator);
    EXPECT_EQ(DocumentTypeOfPath("dir.par/file"), DocumentType::None);
    EXPECT_EQ(DocumentTypeOfPath("x.txt"), DocumentType::None);
}

}  // namespace
}  // namespace fp::doc
