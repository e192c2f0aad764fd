// What a receipt takes besides its lines: payment forms, advances, a transaction id, deposit
// lists in its closing, footer lines and a non-fiscal part after its fiscal part.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/charset.h"
#include "core/cp1250.h"
#include "core/money.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fp::Money;
using fpsim::Mode;

Money Zl(double amount) {
    return static_cast<Money>(amount * 100 + (amount < 0 ? -0.5 : 0.5)) * 100;
}

std::string Mazovia(const std::string& utf8) {
    return fp::ToPrinterCharset(fp::Utf8ToCp1250(utf8), fp::PrinterCharset::Mazovia);
}

struct Deposit {
    std::string number;
    std::string amount;
};

// A "$y" closing without payment forms: its end type, total, cash (none: not sent) and the
// deposit lists, as the library sends them.
std::string EndY(int endType, const std::string& total, const std::string& cash = {},
                 const std::vector<Deposit>& in = {}, const std::vector<Deposit>& out = {}) {
    std::string body = "0;" + std::to_string(endType) + ";0;0;0;" + std::to_string(in.size()) +
                       ";" + std::to_string(out.size()) + ";1;0;0;" + (cash.empty() ? "0" : "1") +
                       ";0$yKasa 1\rJ.Demo\rFaktura 1\r";
    for (const auto* list : {&in, &out}) {
        for (const Deposit& d : *list) body += d.number + "\r";
        for (std::size_t i = 0; i < list->size(); ++i) body += "1\r";
    }
    body += total + "/" + total + "/0.00/" + (cash.empty() ? "0.00" : cash) + "/0.00/";
    for (const Deposit& d : in) body += d.amount + "/";
    for (const Deposit& d : out) body += d.amount + "/";
    return body;
}

std::vector<std::string> Lines(const std::string& printout) {
    std::vector<std::string> lines;
    std::istringstream in(printout);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SimReceiptExtras : public simtest::ModelTest {};

const char* const kFlour = "1$lMaka\r10\rA/2.13/21.30/";
const char* const kFlour2 = "2$lMaka 2\r10\rA/2.11/21.10/";

TEST_F(SimReceiptExtras, PaymentFormsReportedBeforeTheClosingPayTheReceipt) {
    ASSERT_EQ(
        Run({"0$h", kFlour, kFlour2, "1;0$b10.00/\r", "1;1$b15.00/VISA\r", "1;2$b20.00/123-456\r"}),
        0);
    EXPECT_EQ(Run({kFlour}), 91);               // no goods once a payment form has come
    EXPECT_EQ(Run({"2;1$b14.00/VISA\r"}), 93);  // nothing of that amount to cancel
    EXPECT_EQ(Run({"1;11$b1.00/\r"}), 30);
    EXPECT_EQ(Run({"1;1$b0.00/VISA\r"}), 26);
    EXPECT_EQ(Run({"2;2$b20.00/123-456\r", "1;2$b20.00/123-456\r"}), 0);
    const Money till = state.cash;
    ASSERT_EQ(Run({EndY(0, "42.40")}), 0);
    EXPECT_EQ(state.mode, Mode::Idle);
    EXPECT_EQ(state.cash, till + Zl(10.00) - Zl(2.60));  // change comes out of the drawer
    ASSERT_EQ(state.lastReceipt.payments.size(), 3u);
    EXPECT_EQ(state.lastReceipt.payments[1].name, "VISA");
    EXPECT_EQ(state.lastReceipt.change, Zl(2.60));
    EXPECT_TRUE(Printed("Karta VISA                         15.00"));
    EXPECT_TRUE(Printed("Reszta                              2.60"));

    EXPECT_EQ(Run({"1;1$b1.00/VISA\r"}), 21);  // no receipt open
}

// Cash reported as a form and the cash the closing gives are the same money: one cash line,
// the change worked out from the closing's amount.
TEST_F(SimReceiptExtras, CashReportedBeforeTheClosingIsPartOfItsCash) {
    ASSERT_EQ(Run({"0$h", kFlour, "1;0$b10.00/\r"}), 0);
    EXPECT_EQ(Run({"1$e00A\r5.00/21.30/"}), 26);  // less than the cash already reported
    const Money till = state.cash;
    ASSERT_EQ(Run({"1$e00A\r50.00/21.30/"}), 0);
    EXPECT_EQ(state.cash, till + Zl(21.30));
    EXPECT_EQ(state.lastReceipt.change, Zl(28.70));
    ASSERT_EQ(state.lastReceipt.payments.size(), 1u);
    EXPECT_TRUE(Printed("Gotówka                            50.00")) << LastPrintout();
    EXPECT_TRUE(Printed("Reszta                             28.70")) << LastPrintout();
    const std::string paper = Paper();
    EXPECT_EQ(paper.find("Gotówka"), paper.rfind("Gotówka")) << paper;
}

// "$r" decides how an amount off the whole receipt is shared out between rates: by their net
// values (the default) or by their gross sums.
TEST_F(SimReceiptExtras, TheDiscountMethodSharesAnAmountOffByNetOrGross) {
    const struct {
        const char* method;
        double a, d;  // what the rates A (23%) and D (0%) keep of 123.00 and 100.00
    } cases[] = {{"1$r", 111.85, 88.85}, {"0$r", 110.70, 90.00}};
    for (const auto& c : cases) {
        Restart();
        ASSERT_EQ(
            Run({c.method, "0$h", "1$lTelewizor\r1\rA/123.00/123.00/",
                 "2$lKsiazka\r1\rD/100.00/100.00/", "1;0;0;0;3;0$e00A\r200.70/223.00/22.30/"}),
            0)
            << c.method;
        EXPECT_EQ(state.totals[0], Zl(c.a)) << c.method;
        EXPECT_EQ(state.totals[3], Zl(c.d)) << c.method;
    }
}

// A check of the goods base reads it: the stored rate stays, and a good held at another rate
// is reported blocked.
TEST_F(SimReceiptExtras, TheGoodsCheckReadsTheBaseWithoutChangingIt) {
    ASSERT_EQ(Run({"0$h", kFlour, "1$e00A\r21.30/21.30/"}), 0);
    ASSERT_EQ(Run({"0#b", "1#bMaka\rB/", "1#bChleb\rA/", "2#b"}), 0);
    EXPECT_EQ(state.goods.at("Maka"), 0u);
    EXPECT_TRUE(Printed("Maka                         ZABLOKOWANY")) << LastPrintout();
    EXPECT_TRUE(Printed("Chleb                                 OK")) << LastPrintout();
    ASSERT_EQ(Run({"4#b", "1#bMaka\rB/", "1#bChleb\rA/", "2#b"}), 0);
    EXPECT_EQ(LastPrintout().find("Chleb"), std::string::npos) << LastPrintout();
    // The good still sells at its rate.
    EXPECT_EQ(Run({"0$h", kFlour, "1$e00A\r21.30/21.30/"}), 0);
}

TEST_F(SimReceiptExtras, AdvancesAreTakenAndSettledInTheirRate) {
    ASSERT_EQ(Run({"0$h", "1$lTelewizor\r1\rA/1760.50/1760.50/"}), 0);
    EXPECT_EQ(Run({"1@zTelewizor\rA\r1760.51/0.00/"}), 51);  // more than was sold
    EXPECT_EQ(Run({"3@zTelewizor\rA\r100.00/0.00/"}), 22);   // nothing to take back
    EXPECT_EQ(Run({"1@zTelewizor\rZ\r100.00/0.00/"}), 39);
    EXPECT_EQ(Run({"4@zTelewizor\rA\r100.00/0.00/"}), 4);
    EXPECT_EQ(state.document.sums[0], Zl(1760.50));

    ASSERT_EQ(Run({"1@zTelewizor\rA\r999.50/0.00/"}), 0);
    EXPECT_EQ(state.document.sums[0], Zl(761.00));
    ASSERT_EQ(Run({"3@zTelewizor\rA\r999.50/0.00/", "1@zTelewizor\rA\r999.50/0.00/"}), 0);
    ASSERT_EQ(Run({"0@zPralka\rB\r200.00/800.00/"}), 0);  // an advance taken is a sale
    EXPECT_EQ(state.document.sums[1], Zl(200.00));
    EXPECT_EQ(Run({"2@zPralka\rB\r200.00/800.00/", "2@zPralka\rB\r200.00/800.00/"}), 22);
    EXPECT_EQ(state.document.sums[1], 0);

    EXPECT_EQ(Run({EndY(0, "1760.50")}), 27);  // the settlement is off the sum
    ASSERT_EQ(Run({EndY(0, "761.00")}), 0);
    EXPECT_EQ(state.totals[0], Zl(761.00));
    EXPECT_TRUE(Printed("Rozliczenie zaliczki Telewizor"));
    EXPECT_TRUE(Printed("  dopłata                         800.00")) << printouts.back();
}

TEST_F(SimReceiptExtras, DepositListsInTheClosingSettleTheDepositLinesOnce) {
    const std::string begin = "0$h";
    const std::string beer = "1$lPiwo\r3\rA/2.59/7.77/";
    const std::string cheese = "2$lSer\r0.13 kg\rA/22.59/2.94/";
    const std::string lines[] = {"6$d2.10/2\r3\r", "10$d0.60/1\r1\r"};

    // Lists that disagree with the lines are refused, and the receipt stays as it was.
    ASSERT_EQ(Run({begin, beer, cheese, lines[0], lines[1]}), 0);
    EXPECT_EQ(Run({EndY(0, "10.71", "", {{"2", "2.10"}}, {{"1", "1.20"}})}), 83);
    EXPECT_EQ(state.mode, Mode::Receipt);
    ASSERT_EQ(Run({EndY(3, "10.71", "", {{"2", "2.10"}}, {{"1", "0.60"}}), "28;0$z"}), 0);
    EXPECT_EQ(state.lastReceipt.deposits.size(), 2u);
    EXPECT_EQ(state.lastReceipt.depositsTaken, Zl(2.10));
    EXPECT_EQ(state.lastReceipt.depositsReturned, Zl(0.60));
    EXPECT_EQ(state.lastReceipt.toPay, Zl(12.21));
    EXPECT_TRUE(Printed("Kaucje pobrane                      2.10"));

    // Without deposit lines the lists are the receipt's deposits.
    ASSERT_EQ(Run({begin, beer, EndY(0, "7.77", "", {{"2", "2.10"}})}), 0);
    EXPECT_EQ(state.lastReceipt.deposits.size(), 1u);
    EXPECT_EQ(state.lastReceipt.toPay, Zl(9.87));
}

TEST_F(SimReceiptExtras, SaleQueriesAnswerFromTheGoodsSeen) {
    auto ask = [&](const std::string& body) {
        const std::optional<fpsim::Reply> reply = model.Execute(body);
        return reply ? reply->body : "refused " + std::to_string(state.lastError);
    };
    EXPECT_EQ(ask("$gMaka\rB/"), "1$G0/B/");
    EXPECT_EQ(ask("$gMaka\rF/"), "1$G1/F/");  // F is not programmed
    EXPECT_EQ(ask("$gMaka\rZ/"), "refused 39");
    EXPECT_EQ(ask("$g\rA/"), "refused 16");
    ASSERT_EQ(Run({"0$h", kFlour, "0$e"}), 0);
    EXPECT_EQ(ask("$gMaka\rA/"), "1$G0/A/");
    EXPECT_EQ(ask("$gMaka\rB/"), "1$G1/A/");  // sold in A: blocked in another rate
}

TEST_F(SimReceiptExtras, AfterItsFiscalPartAReceiptTakesFooterAndNonFiscalLinesUntilItsEnd) {
    const std::string discounted =
        "1;2;16;1$lMydlo\r1\rA/3.23/3.23/1.00/" + Mazovia("na życzenie szefa") + "\r" +
        Mazovia("Opis towaru może mieścić się nawet w trzech liniach") + "\r";
    ASSERT_EQ(Run({"0$h", "@e882404500000247\r", discounted,
                   "2;4;3;0$lWino\r1\rA/13.23/13.23/4.00/\r", "20;140$z987-654-32-10\r"}),
              0);
    EXPECT_EQ(Run({"20;50$zbez klucza\r"}), 4);  // no keyword of that id
    ASSERT_EQ(Run({EndY(3, "16.96")}), 0);
    EXPECT_EQ(state.mode, Mode::ReceiptClosing);
    EXPECT_TRUE(printouts.empty());
    EXPECT_EQ(state.receiptCount, 1);  // the fiscal part is booked

    EXPECT_EQ(Run({"0$e"}), 82);
    EXPECT_EQ(Run({kFlour}), 91);
    EXPECT_EQ(Run({"201;0;0;0;0;0;0$wTekst\r"}), 4);
    ASSERT_EQ(
        Run({"20;5$zstalego klienta\r", "200;0;0;0;0;1;0$wPRZYKLAD\r", "200;255;0;1;0;0;8$w\r",
             "254;0;0;0;0;0;0$w123456789012\r", "200;249;0;0;0;0;0$wwww.example\r", "28;0$z"}),
        0);
    EXPECT_EQ(state.mode, Mode::Idle);
    ASSERT_EQ(printouts.size(), 1u);
    const std::vector<std::string> lines = Lines(printouts[0]);
    const std::vector<std::string> wanted = {
        "Mydlo",
        "  na życzenie szefa                -0.03",
        "  Opis towaru może mieścić się nawet w t",
        "  rzech liniach",
        "  narzut                            0.53",
        "SUMA PLN                           16.96",
        "Nr transakcji: 882404500000247",
        "NIP: 987-654-32-10",
        "Karta: stalego klienta",
        "                PRZYKLAD",
        "      [kod kreskowy: 123456789012]",
        "         [kod QR: www.example]",
        "Kasa                              Kasa 1",
        "Paragon nr 1               Kasjer J.Demo",
    };
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing or out of order: \"" << line << "\"\n"
                                   << printouts[0];
    }
    EXPECT_EQ(Run({"28;0$z"}), 29);
}

}  // namespace
