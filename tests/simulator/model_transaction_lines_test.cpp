// The later protocols' sale and pharmacy lines, invoice options and the additional lines.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimTransactionLines : public simtest::ModelTest {};

// Worked: 2 × 1.50 = 3.00 with discount 10 gives 2.70 in A, and water gives 1.00 in B. The deposit
// line in P adds to neither sum.
TEST_F(SimTransactionLines, DescribedLinesAndDepositsBookAndPrint) {
    ASSERT_EQ(Run({"0$h", "1;2;16^lChleb\rRazowy\r2\rA/1.50/3.00/10/Promocja\r",
                   "6^lButelka\rzwrotna\r1\rP/0.50/0.50/", "2;0;0^lWoda\r\r1\rB/1.00/1.00//\r"}),
              0);
    EXPECT_EQ(model.State().document.sums[0], 2.70 * fp::kUnit);
    EXPECT_EQ(model.State().document.sums[1], 1 * fp::kUnit);
    struct Case {
        const char* what;
        std::string line;
        int error;
    };
    const Case refused[] = {
        {"a wrong value", "3;0;0^lSer\r\r1\rA/2.00/3.00//\r", 20},
        {"a bad discount type", "3;9;0^lSer\r\r1\rA/2.00/2.00//\r", 4},
        {"parameters of another layout", "3;0^lSer\r\r1\rA/2.00/2.00//\r", 3},
        {"no discount name field", "3;0;0^lSer\r\r1\rA/2.00/2.00//", 3},
    };
    // Refusals run inside the still open receipt, so they must not end it for the closing below.
    for (const auto& c : refused) EXPECT_EQ(Run({c.line}), c.error) << c.what;
    // The total 3.70 is 2.70 + 1.00, with the deposit left out.
    ASSERT_EQ(Run({"1;0$e00A\r10/3.70/"}), 0);
    EXPECT_NE(Paper().find("Razowy"), std::string::npos) << Paper();
    EXPECT_NE(Paper().find("Promocja"), std::string::npos) << Paper();
}

TEST_F(SimTransactionLines, PharmacyLinesWithCodeAndDescription) {
    ASSERT_EQ(Run({"0;0$s", "1^aLek\r1\rRp1\rK77\rSyrop 100 ml\rA/5.00/5.00/2.00/"}), 0);
    // paper.current holds the lines of the document still being printed.
    EXPECT_NE(model.State().paper.current.size(), 0u);
    std::string printed;
    for (const auto& line : model.State().paper.current) printed += line + "\n";
    EXPECT_NE(printed.find("Kod: K77"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Syrop 100 ml"), std::string::npos) << printed;
    EXPECT_EQ(Run({"2^aLek\r1\rRp1\rK77\rA/5.00/5.00/2.00/"}), 3);  // a field missing
}

// Options are checked when stored: month 13 gives 7, an out-of-range parameter 4 and missing
// fields 3. The one accepted set is printed on the next invoice and then emptied, so it applies to
// that invoice only.
TEST_F(SimTransactionLines, InvoiceOptionsGoIntoTheNextInvoice) {
    EXPECT_EQ(Run({"1;0;0;1;26;02;31;1;0;0;16;1@c\rPrzelew\r\r\rtak\r1500\rInfo\rKupiec\r"}), 0);
    EXPECT_EQ(Run({"1;0;0;1;26;13;01;1;0;0;16@c\rPrzelew\r\r\rtak\r1500\r"}), 7);
    EXPECT_EQ(Run({"1;0;0;1;26;02;01;64;0;0;16@c\rPrzelew\r\r\rtak\r1500\r"}), 4);
    EXPECT_EQ(Run({"1;0;0;1;26;02;01;1;0;0@c\r\r\r\r\r\r"}), 3);
    ASSERT_EQ(Run({"1;3;1;0;0;0;1;0;0;1;0$hFV1\ra\rb\rc\r123\r\r\r\r\r\r\r"}), 0);
    std::string printed;
    for (const auto& line : model.State().paper.current) printed += line + "\n";
    EXPECT_NE(printed.find("Forma płatności: Przelew"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Nabywca: Kupiec"), std::string::npos) << printed;
    EXPECT_TRUE(model.State().invoiceOptions.empty());
}

TEST_F(SimTransactionLines, AdditionalLinesOfEachKind) {
    ASSERT_EQ(Run({"0$h", "1$lPiwo\r2\rA/3.00/6.00/", "4$zSkrzynka\r1\r5.00/",
                   "8$zButelka\r2\r1.00/", "24;2$zInfo 1\rInfo 2\r", "99;1$zKurs 4.30\r"}),
              0);
    // Deposits are kept apart from the sums: 5.00 taken for the crate, 1.00 returned for the
    // bottles.
    EXPECT_EQ(model.State().document.depositsTaken, 5 * fp::kUnit);
    EXPECT_EQ(model.State().document.depositsReturned, 1 * fp::kUnit);
    EXPECT_EQ(Run({"12$z"}), 30);  // no payment form reported yet
    ASSERT_EQ(Run({"1;1$b10.00/VISA\r", "12$z"}), 0);
    // A zero amount, a count of 3 with two lines, a count of 0 and kind 7 are each refused,
    // leaving the receipt open.
    EXPECT_EQ(Run({"4$zSkrzynka\r1\r0/"}), 83);
    EXPECT_EQ(Run({"24;3$za\rb\r"}), 3);
    EXPECT_EQ(Run({"24;0$z"}), 15);
    EXPECT_EQ(Run({"7$z"}), 4);
    std::string printed;
    for (const auto& line : model.State().paper.current) printed += line + "\n";
    EXPECT_NE(printed.find("Rozliczenie form płatności"), std::string::npos) << printed;
    EXPECT_EQ(model.State().document.footer.size(), 4u);
}

}  // namespace

namespace {

TEST_F(SimTransactionLines, SingleLineReceiptIsAWholeReceiptAnsweredByItsNumber) {
    // One command opens, sells, pays and closes a receipt, and answers with ">F" and the receipt
    // number. Worked: 2.73 × 17.99 = 49.1127, booked as 49.11 in A.
    const auto reply = model.Execute("1>fSzynka surowa\r2.73 kg\rA/17.99/49.11/50.00/VISA\r");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, ">F1/");
    EXPECT_EQ(model.State().mode, fpsim::Mode::Idle);
    EXPECT_EQ(model.State().totals[0], 49.11 * fp::kUnit);
    EXPECT_NE(Paper().find("Szynka surowa"), std::string::npos) << Paper();
    EXPECT_NE(Paper().find("VISA"), std::string::npos) << Paper();
    struct Case {
        const char* what;
        std::string body;
        int error;
    };
    const Case refused[] = {
        {"a value that is not quantity times price", "0>fSer\r1\rA/2.00/3.00/3.00/\r", 20},
        {"paid less than the value", "0>fSer\r1\rA/2.00/2.00/1.00/\r", 26},
        {"a payment form the printer has not", "11>fSer\r1\rA/2.00/2.00/2.00/\r", 30},
        {"a field missing", "0>fSer\r1\rA/2.00/2.00/2.00/", 3},
    };
    // A refused command gives no reply and sets lastError, and the printer stays in Idle, with no
    // half-opened receipt.
    for (const auto& c : refused) {
        EXPECT_FALSE(model.Execute(c.body)) << c.what;
        EXPECT_EQ(model.State().lastError, c.error) << c.what;
        EXPECT_EQ(model.State().mode, fpsim::Mode::Idle) << c.what;
    }
    ASSERT_EQ(Run({"0$h"}), 0);
    // Inside an open receipt it is refused with 1002, the error the other document openings get
    // there.
    EXPECT_FALSE(model.Execute("0>fSer\r1\rA/2.00/2.00/2.00/\r"));
    EXPECT_EQ(model.State().lastError, 1002);
}

}  // namespace
