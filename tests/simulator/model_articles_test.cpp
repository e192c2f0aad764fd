// The numbered article database and the regional printouts: what they keep, what they print,
// and what they refuse.
#include <gtest/gtest.h>

#include "core/money.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"
#include "tests/simulator/sample_receipt.h"

namespace {

class SimArticles : public simtest::ModelTest {
protected:
    SimArticles() {
        model.SetPaper([this](const std::string& printout) { printouts.push_back(printout); });
    }

    // The last printout on paper.
    std::string Paper() { return printouts.empty() ? std::string() : printouts.back(); }

    std::vector<std::string> printouts;
};

TEST_F(SimArticles, ProgramReadDeleteAndCount) {
    EXPECT_EQ(Reply("$kI"), "$kI1000/0/2/");
    Ok({"12$kPChleb\rCHLEB\rrazowy\rA/3.50/", "7$kPMleko\r\r\rB/2.99/", "40$kPSer\r\r\rA/0.00/"});
    EXPECT_EQ(Reply("$kI"), "$kI1000/3/2/");

    // By number, only the range.
    EXPECT_EQ(Reply("1;0;20$kG"), "1$kG7/Mleko\r\r\rB/2.99/");
    EXPECT_EQ(Reply("2$kG"), "1$kG12/Chleb\rCHLEB\rrazowy\rA/3.50/");
    EXPECT_EQ(Reply("2$kG"), "0$kG");
    EXPECT_EQ(Reply("2$kG"), "0$kG");
    EXPECT_EQ(Reply("1;13;39$kG"), "0$kG");

    // The same number programmed again is the same article, changed.
    Ok({"12$kPChleb\r\r\rB/4.00/"});
    EXPECT_EQ(Reply("1;12;12$kG"), "1$kG12/Chleb\r\r\rB/4.00/");
    EXPECT_EQ(Reply("$kI"), "$kI1000/3/2/");

    Ok({"0;12$kD"});
    EXPECT_EQ(Reply("$kI"), "$kI1000/1/2/");
    EXPECT_EQ(Reply("1;0;99999$kG"), "1$kG40/Ser\r\r\rA/0.00/");
}

TEST_F(SimArticles, PrintsTheRange) {
    Ok({"12$kPChleb\rCHLEB\r\rA/3.50/", "200$kPMleko\r\r\rB/2.99/"});
    Ok({"0;100$kR"});
    const std::string paper = Paper();
    EXPECT_NE(paper.find("RAPORT BAZY TOWARÓW"), std::string::npos) << paper;
    EXPECT_NE(paper.find("12 Chleb"), std::string::npos) << paper;
    EXPECT_NE(paper.find("3.50 A"), std::string::npos) << paper;
    EXPECT_EQ(paper.find("Mleko"), std::string::npos) << paper;
    EXPECT_NE(paper.find("Liczba towarów"), std::string::npos) << paper;
}

TEST_F(SimArticles, Refusals) {
    const struct {
        std::string command;
        int error;
    } cases[] = {
        {"$kPChleb\r\r\rA/3.50/", 3},        // no number
        {"100000$kPChleb\r\r\rA/3.50/", 4},  // number out of range
        {"1$kPChleb\r\rA/3.50/", 3},         // a text missing
        {"1$kP\r\r\rA/3.50/", 16},           // no name
        {"1$kPChleb\r\r\rX/3.50/", 39},      // no such rate
        {"1$kPChleb\r\r\rE/3.50/", 18},      // a rate not in use
        {"1$kPChleb\r\r\rA/3.505/", 19},     // a price below the cent
        {"1$kPChleb\r\r\rA/-1/", 19},        // a negative price
        {"1$kPChleb\r\r\rA/3.50/9/", 3},     // one field too many
        {"5;4$kD", 4},                       // a range that ends before it starts
        {"5$kD", 3},                         // half a range
        {"1;0$kG", 3},                       // a read without its range
        {"3$kG", 4},                         // neither start nor next
        {"9;0$kR", 4},                       // a print range the wrong way round
        {"1$kI", 3},                         // the info takes nothing
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.command), c.error) << c.command;
    EXPECT_EQ(Reply("$kI"), "$kI1000/0/2/");

    // Not while a receipt is open.
    Ok({"0$h"});
    EXPECT_EQ(Run("1$kPChleb\r\r\rA/3.50/"), 95) << "program";
    EXPECT_NE(Run("0;9$kD"), 0) << "delete";
    EXPECT_NE(Run("0;9$kR"), 0) << "print";
}

TEST_F(SimArticles, FullDatabaseTakesNoNewNumber) {
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Run(std::to_string(i) + "$kPA" + std::to_string(i) + "\r\r\rA/1.00/"), 0) << i;
    EXPECT_EQ(Run("1000$kPNowy\r\r\rA/1.00/"), 92);
    EXPECT_EQ(Run("999$kPZmieniony\r\r\rA/2.00/"), 0);  // an article held is still changed
    EXPECT_EQ(Reply("$kI"), "$kI1000/1000/2/");
}

TEST_F(SimArticles, ReportXLeavesTheTotals) {
    Ok(simtest::kSampleReceipt);
    const fpsim::RateTotals totals = state.totals;
    const std::size_t records = state.records.size();
    Ok({"$kX"});
    EXPECT_EQ(state.totals, totals);
    EXPECT_EQ(state.receiptCount, 1);
    EXPECT_EQ(state.records.size(), records);
    const std::string paper = Paper();
    EXPECT_NE(paper.find("RAPORT DOBOWY NIEZERUJĄCY"), std::string::npos) << paper;
    EXPECT_NE(paper.find("9.70"), std::string::npos) << paper;  // the sum of the day
    EXPECT_NE(paper.find("NIEFISKALNY"), std::string::npos) << paper;
    EXPECT_EQ(Run("1$kX"), 3);
    Ok({"0$h"});
    EXPECT_NE(Run("$kX"), 0);
}

TEST_F(SimArticles, CopyOfTheLastReceiptPrinted) {
    EXPECT_EQ(Run("$kC"), 82);  // none printed yet
    Ok(simtest::kSampleReceipt);
    const std::string receipt = Paper();
    ASSERT_NE(receipt.find("Chleb"), std::string::npos) << receipt;
    const int receipts = state.receiptCount;
    Ok({"$kC"});
    const std::string copy = Paper();
    EXPECT_NE(copy.find("KOPIA PARAGONU"), std::string::npos) << copy;
    EXPECT_NE(copy.find("Chleb"), std::string::npos) << copy;
    EXPECT_NE(copy.find("Mleko"), std::string::npos) << copy;
    EXPECT_NE(copy.find("KOPIA - NIEFISKALNY"), std::string::npos) << copy;
    const std::string shop = state.header.front();
    EXPECT_EQ(copy.find(shop, copy.find(shop) + 1), std::string::npos) << "one header: " << copy;
    EXPECT_EQ(state.receiptCount, receipts);  // a copy is no sale

    // A receipt cancelled is the last one begun: nothing to copy.
    Ok({"0$h", "1$lChleb\r2\rA/3.50/7.00/", "0$e"});
    EXPECT_EQ(Run("$kC"), 82);
}

TEST_F(SimArticles, LanguagesTheModelHas) {
    Ok({"0$kL"});
    EXPECT_EQ(state.language, 0);
    EXPECT_NE(Paper().find("Język wydruków"), std::string::npos) << Paper();
    for (const char* refused : {"1$kL", "2$kL", "-1$kL", "x$kL"})
        EXPECT_EQ(Run(refused), 4) << refused;
    EXPECT_EQ(Run("$kL"), 3);
    EXPECT_EQ(state.language, 0);
}

}  // namespace
