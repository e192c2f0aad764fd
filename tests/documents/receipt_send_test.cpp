/*
 * Checks how ReceiptSendPlan turns a Receipt into a SendPlan of Packets. A plan sends a cancel
 * "0$e" without an error check, then a "$h" begin, then a packet for each line ("$l", or "$d" for
 * deposits), then a closing whose command depends on the close mode. Copies repeat everything from
 * the begin to the closing. DatabaseCheckPlan builds the separate "#b" sequence from the line grid
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "documents/model/receipt_send.h"
#include "tests/documents/document_fixture.h"

namespace fp::doc {
namespace {

using testing::Context;

// The system separator is a comma, as on a Polish desktop: amounts must still leave with ".".
struct ReceiptFixture : ::testing::Test {
    // Filled in by each test before Bodies or ReceiptSendPlan is called. Both start from their
    // default values.
    Receipt r;
    DocumentSettings settings;

    // Fills the five cells of one 1-based model row. The discount cell stays empty unless one is
    // given.
    void Line(int row, const char* name, const char* quantity, const char* rate, const char* price,
              const char* discount = "") {
        r.lines.SetCell(row, kName, name);
        r.lines.SetCell(row, kQuantity, quantity);
        r.lines.SetCell(row, kRate, rate);
        r.lines.SetCell(row, kPrice, price);
        r.lines.SetCell(row, kDiscount, discount);
    }
    // Keeps only the packet bodies, for tests that do not look at the flags.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const Packet& p : ReceiptSendPlan(r, Context(), settings).packets)
            bodies.push_back(p.body);
        return bodies;
    }
};

// An empty receipt still needs three packets. Only the closing is checked for a printer error, and
// it is not a line packet. It carries the default cashier 00A and zero totals.
TEST_F(ReceiptFixture, AnEmptyReceiptStillCancelsBeginsAndCloses) {
    const SendPlan plan = ReceiptSendPlan(r, Context(), settings);
    ASSERT_EQ(plan.packets.size(), 3u);
    EXPECT_TRUE(plan.clearInput);
    EXPECT_EQ(plan.errorQuestion, "Drukarka zgłosiła błąd! Czy przerwać transmisję?");
    EXPECT_EQ(plan.packets[0].body, "0$e");
    EXPECT_FALSE(plan.packets[0].checkError);
    EXPECT_EQ(plan.packets[1].body, "0$h");
    EXPECT_EQ(plan.packets[2].body, "1;0;0;0;0;1$e00A\r0/0.00/0.00/");
    EXPECT_TRUE(plan.packets[2].checkError);
    EXPECT_FALSE(plan.packets[2].line);
}

// "2 szt" goes out as typed, yet its total of 3.00 is 2 × 1.50. "3,50" leaves as 3.50, giving 2 ×
// 3.50 = 7.00. The "10%" discount goes out as the bare number 10.
TEST_F(ReceiptFixture, LinesCarryTheirCellsAndAmountsWithAPoint) {
    Line(1, "Chleb", "2 szt", "A", "1.50");
    Line(2, "Mleko", "-2", "B", "3,50", "10%");
    const SendPlan plan = ReceiptSendPlan(r, Context(), settings);
    ASSERT_EQ(plan.packets.size(), 5u);
    EXPECT_EQ(plan.packets[2].body, "1$lChleb\r2 szt\rA/1.50/3.00/");
    EXPECT_TRUE(plan.packets[2].line);
    EXPECT_EQ(plan.packets[3].body, "0;2$lMleko\r2\rB/3.50/7.00/10/");
}

// "#-7" becomes a deposit numbered 7, with an amount of 1.00 (2 × 0.50) and a quantity of 2.
// "(kaucja)" with a quantity of −1 goes out with quantity 1 and a different leading number. With
// depositQuantityOne set, the quantity sent becomes 1 while the amount stays 1.00.
TEST_F(ReceiptFixture, DepositsByKindAndTheirNumbers) {
    Line(1, "#-7", "2", "A", "0.50");
    Line(2, "#abc", "1", "A", "9");
    Line(3, "(kaucja)", "-1", "A", "0.30");
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(bodies[2], "10$d1.00/7\r2\r");
    EXPECT_EQ(bodies[3], "7$d0.30/\r1\r");
    settings.depositQuantityOne = true;
    EXPECT_EQ(Bodies()[2], "10$d1.00/7\r1\r");
}

// On an offline receipt (type 1), the begin counts the lines before the first deposit, one here.
// An online receipt (type 0) sends 0.
TEST_F(ReceiptFixture, OfflineBeginCountsLinesUpToTheFirstDeposit) {
    r.type = 1;
    Line(1, "A", "1", "A", "1");
    Line(2, "(kaucja)", "1", "A", "1");
    Line(3, "B", "1", "A", "1");
    EXPECT_EQ(Bodies()[1], "1$h");
    r.type = 0;
    EXPECT_EQ(Bodies()[1], "0$h");
}

TEST_F(ReceiptFixture, MacedonianReturnAndBuyerNumber) {
    r.version = PrinterVersion::Macedonian;
    r.type = 3;
    r.printBuyerNip = true;
    const std::vector<std::string> bodies = Bodies();
    EXPECT_EQ(bodies[1], "0;0;1$h");
    EXPECT_EQ(bodies[2], "100;1$z123-456-78-90\r");
}

// Three copies make 1 + 3 × 3 = 10 packets: one cancel, then a begin, a line and a closing for
// each copy. A copy count that is not a number throws ConversionError rather than sending
// anything.
TEST_F(ReceiptFixture, CopiesCancelOnceThenSendWholeReceipts) {
    Line(1, "A", "1", "A", "1");
    r.copies = "3";
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u + 3u * 3u);
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "0$e"), 1);
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "0$h"), 3);
    r.copies = "x";
    EXPECT_THROW(Bodies(), ConversionError);
}

// One closing case: the receipt discount, ShortEnd, the footer, the end type, and the closing body
// expected when there is one 10.00 line and cash of 12.
struct ClosingCase {
    const char* name;
    const char* discount;
    bool shortEnd;
    std::vector<std::string> footer;
    int endType;
    const char* expected;
};
class PolishCloseModeZero : public ReceiptFixture,
                            public ::testing::WithParamInterface<ClosingCase> {};
TEST_P(PolishCloseModeZero, ShortOrLongForm) {
    const ClosingCase& c = GetParam();
    Line(1, "A", "1", "A", "10");
    r.discount = c.discount;
    r.shortEnd = c.shortEnd;
    r.footer = c.footer;
    r.endType = c.endType;
    r.payments[kCash].amount = "12";
    EXPECT_EQ(Bodies().back(), c.expected);
}
// A whole-number discount with no footer and end type 0 gives the short two-field form. A decimal
// discount ("5,5", sent as 5.50) gives the long form. So does a negative one, which goes out as
// markup 5.00 with a different mode field. A footer or a non-zero end type adds its own fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolishCloseModeZero,
    ::testing::Values(
        ClosingCase{"short", "5", false, {}, 0, "1;5$e00A\r12/10.00/"},
        ClosingCase{"decimals", "5,5", false, {}, 0, "1;0;0;0;1;0$e00A\r12/10.00/5.50/"},
        ClosingCase{"markup", "-5", true, {}, 0, "1;0;0;0;2;1$e00A\r12/10.00/5.00/"},
        ClosingCase{"footer", "0", false, {"Stopka"}, 0, "1;0.00;1;0$e00A\rStopka\r12/10.00/"},
        ClosingCase{"endType", "0", false, {}, 2, "1;0.00;0;2$e00A\r12/10.00/"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the Macedonian printer, the other currency's cash of 3 travels in the closing after the
// domestic cash of 12.
TEST_F(ReceiptFixture, MacedonianCloseModeZeroCarriesTheOtherCurrency) {
    r.version = PrinterVersion::Macedonian;
    Line(1, "A", "1", "A", "10.30");
    r.payments[kCash].amount = "12";
    r.payments[kOther].amount = "3";
    r.shortEnd = false;
    EXPECT_EQ(Bodies().back(), "1;0;0;0;0;$e00A\r12/10.50/0/3/");
}

TEST_F(ReceiptFixture, CloseModeOneListsPaymentsDepositsAndChange) {
    r.closeMode = CloseMode::Payments1;
    Line(1, "A1", "1", "A", "10");
    Line(2, "(kaucja)", "1", "A", "0.50");
    r.payments[kCash].amount = "20";
    r.payments[kCard] = {"5", "VISA", ""};
    r.footer = {"Stopka"};
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_EQ(bodies[3], "6$d0.50/\r1\r");
    EXPECT_EQ(bodies[4],
              "5;0;1;0;1;1;0;0;1;0;1$x00A\rStopka\r\r\r\r\rVISA\r\r\r"
              "10.00/0.00/20/5/0/0/0.50/0.00/14.50/");
}

// In close mode 2 the deposit rows send nothing of their own, so there are only four packets.
// Their numbers and quantities (3 and 2, then 4 and 1) ride in the closing. The 5% discount takes
// 10.00 to the 9.50 that is due, and the cheque's "6,00" leaves as 6.00.
TEST_F(ReceiptFixture, CloseModeTwoCarriesDepositsAndPaymentFormsInItsClosing) {
    r.closeMode = CloseMode::Payments2;
    r.discount = "5";
    r.shortEnd = false;
    r.endType = 1;
    Line(1, "A1", "1", "A", "10");
    Line(2, "#+3", "2", "A", "0.50");
    Line(3, "#-4", "-1", "A", "0.20");
    r.payments[kCash].amount = "5";
    r.payments[kCheque] = {"6,00", "Czek1", ""};
    // Due 9.50 + 1.00 taken + 0.20 of a returned deposit's storno; paid 11.00.
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 4u);  // no deposit commands of their own
    EXPECT_EQ(bodies[3],
              "0;1;0;0;1;1;1;1;1;1;1;2;0$y00\rA\r123456\rCzek1\r3\r2\r4\r1\r"
              "10.00/0.00/5.00/5/6.00/0.30/1.00/0.20/");
}

// Row 2 has a name but no tax letter, so the check stops there. Only row 1 is sent between the
// "0#b" begin and the "2#b" end, and the complete row 3 after it is never sent.
TEST(DatabaseCheck, StopsAtTheFirstRowMissingNameOrRate) {
    Receipt r;
    r.lines.SetCell(1, kName, "Chleb");
    r.lines.SetCell(1, kRate, "A");
    r.lines.SetCell(2, kName, "Mleko");
    r.lines.SetCell(3, kName, "Ser");
    r.lines.SetCell(3, kRate, "B");
    const SendPlan plan = DatabaseCheckPlan(r.lines, kRate, Context());
    ASSERT_EQ(plan.packets.size(), 3u);
    EXPECT_EQ(plan.packets[0].body, "0#b");
    EXPECT_EQ(plan.packets[1].body, "1#bChleb\rA/");
    EXPECT_EQ(plan.packets[2].body, "2#b");
}

}  // namespace
}  // namespace fp::doc
