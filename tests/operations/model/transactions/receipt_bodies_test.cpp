/*
 * Checks the receipt and invoice body builders against the exact text expected for each printer
 * version: opening a receipt, sale and pharmacy lines, deposits, payment forms, cancelling,
 * transaction ends, additional lines, invoice opening and options, advances, transaction ids and
 * single-line receipts. The ReceiptBodies fixture gives each test one OptionsEngine and a
 * BodyContext built over it, so changing an engine field in a test changes every later call in
 * that test. Each test starts from a fresh fixture with conversion off, which is why amounts such
 * as "1,34" keep their comma unless a test switches documentDot on.
 */
#include "operations/model/transactions/receipt_bodies.h"

#include <gtest/gtest.h>

#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

// ctx is declared after engine, so member order guarantees the engine is built before the context
// that refers to it.
class ReceiptBodies : public ::testing::Test {
protected:
    optest::OptionsEngine engine;
    BodyContext ctx{engine};
};

TEST_F(ReceiptBodies, ReceiptOpenByVersion) {
    using V = ReceiptOpenVersion;
    struct Case {
        const char* what;
        ReceiptOpen v;
        std::string body;
    };
    // Builds a ReceiptOpen with a fixed line count of 4 and a fixed customer id; version, receipt
    // type, header lines, id type and the PL flag vary per case.
    auto open = [](V version, int type, std::vector<std::string> lines, int idType, bool pl) {
        ReceiptOpen v;
        v.version = version;
        v.receiptType = type;
        v.linesCount = "4";
        v.lines = std::move(lines);
        v.customerIdType = idType;
        v.customerId = "1234563218";
        v.plInNip = pl;
        return v;
    };
    // Two lines more than the 1-2-3 layout sends, so the case shows that only the first ten are
    // kept.
    const std::vector<std::string> twelve(12, "x");
    const Case cases[] = {
        {"5, on-line, nothing more", open(V::V5, 0, {}, 0, false), "0;0$h"},
        {"5 with a NIP", open(V::V5, 0, {}, 1, false), "0;0;0;1;0$h1234563218\r"},
        {"5 with PL alone", open(V::V5, 0, {}, 0, true), "0;0;0;0;1$h"},
        {"5 off-line sends its line count", open(V::V5, 1, {"a"}, 0, false), "4;1$ha\r"},
        {"1, 2, 3: ten lines at most", open(V::V123, 0, twelve, 1, true),
         "0;10$h" + std::string(20, 'x').replace(1, 19, "\rx\rx\rx\rx\rx\rx\rx\rx\rx\r")},
        {"4: the count alone", open(V::V4, 3, {"a"}, 1, true), "4$h"},
        {"pharmacy: three lines and the customer",
         open(V::Pharmacy, 0, {"a", "b", "c", "d"}, 3, false), "0;3;3;0$sa\rb\rc\r1234563218\r"},
        {"pharmacy plain", open(V::Pharmacy, 0, {}, 0, false), "0;0$s"},
        {"Macedonian return", open(V::Macedonian, 2, {"a"}, 1, true), "0;0;1$h"},
        {"Macedonian off-line sale", open(V::Macedonian, 1, {}, 0, false), "4;0;0$h"},
    };
    // For V5, id type 1 adds the id text and widens the header to five numbers, off-line type 1
    // puts the line count 4 first, and V4 sends only that count; pharmacy keeps three of four
    // lines.
    for (const auto& c : cases) EXPECT_EQ(ReceiptOpenBody(ctx, c.v), c.body) << c.what;
}

TEST_F(ReceiptBodies, ReceiptLineByVersion) {
    using V = LinesVersion;
    struct Case {
        const char* what;
        V version;
        LineCells cells;
        bool ticket;
        std::string body;
    };
    // The first five cells are the ones every version sends; the cases set later cells by index
    // for version-specific fields.
    const LineCells bread = {"Chleb", "2", "A", "1.50", "3.00"};
    // Copies bread and overwrites the cells given as index and text pairs.
    auto with = [bread](std::initializer_list<std::pair<int, const char*>> changes) {
        LineCells c = bread;
        for (auto [i, text] : changes) c[static_cast<std::size_t>(i)] = text;
        return c;
    };
    // The discount cell picks the code after the leading number: empty gives 0, " 5 " gives 1 with
    // spaces trimmed, "10%" 2, "-5" 3 and "-10%" 4, and the amount is sent without its sign or
    // percent mark.
    const Case cases[] = {
        {"1", V::V1, bread, false, "5$lChleb\r2\rA/1.50/3.00/"},
        {"1 storno", V::V1, with({{1, "-2"}}), false, "0$lChleb\r2\rA/1.50/3.00/"},
        {"1 to the ticket printer", V::V1, bread, true, "5@L1Chleb\r2\rA/1.50/3.00/"},
        {"2, 3, 4 without discount", V::V234, bread, false, "5;0$lChleb\r2\rA/1.50/3.00//"},
        {"2, 3, 4 amount", V::V234, with({{5, " 5 "}}), false, "5;1$lChleb\r2\rA/1.50/3.00/5/"},
        {"2, 3, 4 percent", V::V234, with({{5, "10%"}}), false, "5;2$lChleb\r2\rA/1.50/3.00/10/"},
        {"2, 3, 4 minus amount", V::V234, with({{5, "-5"}}), false,
         "5;3$lChleb\r2\rA/1.50/3.00/5/"},
        {"2, 3, 4 minus percent", V::V234, with({{5, "-10%"}}), false,
         "5;4$lChleb\r2\rA/1.50/3.00/10/"},
        {"2004 plain", V::V2004, bread, false, "5;0;0;0$lChleb\r2\rA/1.50/3.00/"},
        {"2004 discount with its default name number and a description", V::V2004,
         with({{5, "10%"}, {7, "Promocja"}, {8, "Razowy"}}), false,
         "5;2;16;1$lChleb\r2\rA/1.50/3.00/10/Promocja\rRazowy\r"},
        {"2004 discount name number given", V::V2004, with({{5, "1"}, {6, "3"}}), false,
         "5;1;3;0$lChleb\r2\rA/1.50/3.00/1/\r"},
        {"2005", V::V2005, with({{5, "1"}, {6, "3"}, {7, "R"}, {8, "O"}}), false,
         "5;1;3^lChleb\rO\r2\rA/1.50/3.00/1/R\r"},
        {"2005 ticket", V::V2005, bread, true, "5;0;@L2Chleb\r\r2\rA/1.50/3.00//\r"},
        {"Kosovo", V::Kosovo, with({{6, "I1"}, {7, "N2"}, {8, "N3"}}), false,
         "5;0$lI1\rChleb\rN2\rN3\r2\rA/1.50/3.00/"},
        {"Kosovo with a discount", V::Kosovo, with({{5, "2"}}), false,
         "5;1$l\rChleb\r\r\r2\rA/1.50/3.00/2/"},
        {"Macedonian", V::Macedonian, with({{5, "-1"}, {6, "2"}, {7, "R"}, {8, "O"}}), false,
         "5;3;2^lChleb\rO\r2\rA/1.50/3.00/1/R\r"},
        {"a returned deposit in any version", V::V234, with({{2, "P10"}}), false,
         "10$lChleb\r2\rP/1.50/3.00/"},
        {"a deposit without its number is a taken one", V::V1, with({{2, "P"}}), false,
         "6$lChleb\r2\rP/1.50/3.00/"},
        {"a deposit in 2005 keeps its text", V::V2005, with({{2, "P7"}, {8, "Butelka"}}), false,
         "7^lChleb\rButelka\r2\rP/1.50/3.00/"},
    };
    // The third argument is 5 in every case and leads the body unless the quantity is negative,
    // which gives 0, or the rate starts with P: a bare P gives 6, P10 gives 10 and P7 gives 7, and
    // the rate is sent as P alone.
    for (const auto& c : cases)
        EXPECT_EQ(ReceiptLineBody(ctx, c.version, 5, c.cells, c.ticket), c.body) << c.what;
}

TEST_F(ReceiptBodies, TextsAndAmountsAreConverted) {
    // With both settings on, name and quantity come back bracketed, and price, value and discount
    // get dots.
    engine.markTexts = true;
    engine.documentDot = true;
    const LineCells cells = {"Chleb", "2", "A", "1,50", "3,00", "0,5"};
    // The rate is a letter of the printer's table: it goes unconverted.
    EXPECT_EQ(ReceiptLineBody(ctx, LinesVersion::V234, 1, cells, false),
              "1;1$l[Chleb]\r[2]\rA/1.50/3.00/0.5/");
}

TEST_F(ReceiptBodies, PharmacyLinesAndDeposits) {
    const PharmacyCells drug = {"Lek", "-1", "A", "5", "5", "Rp1", "2", "K7", "Opis"};
    // The negative quantity loses its sign and puts 0 in place of the 3 passed in, as a storno
    // does for sale lines.
    EXPECT_EQ(PharmacyLineBody(ctx, false, 3, drug), "0$aLek\r1\rRp1\rA/5/5/2/");
    // The true flag switches to the other layout, which also carries the K7 and Opis cells before
    // the amounts.
    EXPECT_EQ(PharmacyLineBody(ctx, true, 3, drug), "0^aLek\r1\rRp1\rK7\rOpis\rA/5/5/2/");
    EXPECT_EQ(DepositBody(ctx, true, "1.00", "", ""), "6$d1.00/");
    EXPECT_EQ(DepositBody(ctx, true, "-1.00", "7", ""), "7$d1.00/7\r");
    EXPECT_EQ(DepositBody(ctx, false, "2", "", "3"), "10$d2/\r3\r");
    // The first flag picks 6 or 10 as the lead and a minus in the amount, even after a space,
    // raises it by one while being dropped from the amount.
    EXPECT_EQ(DepositBody(ctx, false, " -2", "N", "3"), "11$d2/N\r3\r");
}

TEST_F(ReceiptBodies, PaymentForms) {
    PaymentFormRow cash{1, "10.00", "", "EUR", "", "", false, false};
    // The sent kind is one less than the row's form: 1 gives 0, 2 gives 1, 11 gives 10, and 8
    // gives 7 below.
    EXPECT_EQ(PaymentFormBody(ctx, false, false, cash), "1;0$b10.00/\r");
    // Both flags on raise the lead from 1 to 2 and add the currency name after the amount.
    EXPECT_EQ(PaymentFormBody(ctx, true, true, cash), "2;0$b10.00/\rEUR\r");
    PaymentFormRow card{2, "5", "VISA", "", "", "", false, false};
    EXPECT_EQ(PaymentFormBody(ctx, false, false, card), "1;1$b5/VISA\r");
    PaymentFormRow voucher{11, "5", "V", "", "", "", false, false};
    EXPECT_EQ(PaymentFormBody(ctx, false, false, voucher), "1;10$b5/V\r");
    PaymentFormRow currency{8, "44.67", "", "EUR", "10", "44671", true, true};
    // The two trailing true fields, change and precision, give the 1 and 8 at the end of the
    // header; clearing them gives 0 and 0.
    EXPECT_EQ(PaymentFormBody(ctx, false, false, currency), "1;7;0;0;1;8$b44.67/EUR\r44671\r10/");
    currency.change = currency.precision = false;
    EXPECT_EQ(PaymentFormBody(ctx, false, true, currency), "2;7;0;0;0;0$b44.67/EUR\r44671\r10/");
    // A default row yields an empty body.
    EXPECT_EQ(PaymentFormBody(ctx, false, false, PaymentFormRow{}), "");

    AuthorizedPayment a;
    a.form = 1;
    a.terminal = 1;
    a.amount = "57.23", a.currencyName = "EUR", a.rate = "44671", a.currencyAmount = "12,81";
    a.cashback = "100.00";
    engine.documentDot = true;
    // documentDot was switched on just above, so "12,81" reaches the body as 12.81.
    EXPECT_EQ(AuthorizedPaymentBody(ctx, a), "0;1;0;0;0;4;1$b57.23/EUR\r44671\r12.81/100.00/");
    a.cancel = true;
    a.valueType = 1;
    // Cancelling and valueType 1 change the first header number from 0 to 2 and the fifth from 0
    // to 1.
    EXPECT_EQ(AuthorizedPaymentBody(ctx, a).substr(0, 14), "2;1;0;0;1;4;1$");
}

TEST_F(ReceiptBodies, Cancel) {
    struct Case {
        ReceiptCancel v;
        std::string cashName;
        std::string body;
    };
    const Case cases[] = {
        {{}, "", "0$e"},
        {{true, 2, false, "9"}, "", "0;2$e"},
        {{false, 2, true, "9"}, "", "0;0;1$e9\r"},
        {{true, 1, true, "9"}, "K1", "0;1;1$eK1\r\r9\r"},
        {{}, "K1", "0$eK1\r\r"},
    };
    // The till name is set in every pass, so the empty cases also clear it; a till name adds
    // itself and an empty field before any number text.
    for (const auto& c : cases) {
        engine.cashName = c.cashName;
        EXPECT_EQ(ReceiptCancelBody(ctx, c.v), c.body);
    }
}

TEST_F(ReceiptBodies, TransactionEnd1ByVersion) {
    using V = End1Version;
    // Discount 5, cash 20 and total 10 show up as 1;5 in the header and 20/10/ in the body.
    auto end = [](V version) {
        TransactionEnd1 v;
        v.version = version;
        v.discount = "5";
        v.cash = "20";
        v.total = "10";
        return v;
    };
    struct Case {
        const char* what;
        TransactionEnd1 v;
        std::string body;
    };
    // Applies one change to a fresh base of the given version.
    auto with = [&end](V version, auto change) {
        TransactionEnd1 v = end(version);
        change(v);
        return v;
    };
    const Case cases[] = {
        {"base", end(V::Base), "1;5$e00A\r20/10/"},
        {"base, discount off", with(V::Base, [](auto& v) { v.discountEnabled = false; }),
         "1;0$e00A\r20/10/"},
        {"base with lines",
         with(V::Base,
              [](auto& v) {
                  v.footerLines = {"a", "b"};
              }),
         "1;5;2;0$e00A\ra\rb\r20/10/"},
        {"base with an end type", with(V::Base, [](auto& v) { v.endType = 2; }),
         "1;5;0;2$e00A\r20/10/"},
        {"2, 3, 4 without discount falls back", end(V::V234), "1;5$e00A\r20/10/"},
        {"2, 3, 4 with a discount type",
         with(V::V234, [](auto& v) { v.discountType = 3, v.endType = 1, v.footerLines = {"a"}; }),
         "1;0;1;1;3;0$e00A\ra\r20/10/5/"},
        {"2, 3, 4 with the first option", with(V::V234, [](auto& v) { v.options[0] = true; }),
         "1;0;0;0;0;1$e00A\r20/10/5/"},
        {"pharmacy", with(V::Pharmacy, [](auto& v) { v.charge = "2"; }), "1$e00A\r20/10/2/"},
        {"pharmacy with lines, three at most",
         with(V::Pharmacy,
              [](auto& v) {
                  // Four lines are given but three are sent, and the header carries 3.
                  v.footerLines = {"a", "b", "c", "d"};
              }),
         "1;0;3;$e00A\ra\rb\rc\r20/10/"},
        {"Macedonian falls back", end(V::Macedonian), "1;5$e00A\r20/10/"},
        {"Macedonian with a second cash", with(V::Macedonian, [](auto& v) { v.cash2 = "3"; }),
         "1;0;0;0;0$e00A\r20/10/5/3/"},
        {"invoice",
         with(V::Invoice,
              [](auto& v) {
                  // These texts follow the footer line in the order payIn, buyer, seller; in the
                  // plain invoice they are empty but their fields are still sent.
                  v.payIn = "P", v.buyer = "B", v.seller = "S", v.footerLines = {"a"};
                  v.options[1] = v.options[2] = v.options[4] = v.options[5] = true;
              }),
         "1;5;1;0;0;0;1;1;0;0;0;0;0;0;3$e00A\ra\rP\rB\rS\r20/10/"},
        {"invoice plain", end(V::Invoice), "1;5;0;0;0;0;0;2;2;0;0;0;0;0;0$e00A\r\r\r\r20/10/"},
    };
    // Versions 2-3-4 and Macedonian fall back to the base layout when none of their own fields are
    // set.
    for (const auto& c : cases) EXPECT_EQ(TransactionEnd1Body(ctx, c.v), c.body) << c.what;
}

TEST_F(ReceiptBodies, TransactionEnd3) {
    TransactionEnd3 v;
    v.cashDesk = "01", v.cashier = "Jan", v.total = "10", v.displayed = "-10";
    v.useCash = true, v.cash = "20", v.useChange = true, v.change = "10";
    v.discountType = 1, v.discount = "0";
    v.useDiscountDescription = true, v.discountDescription = "Opis";
    v.systemNumber = "123", v.endType = 3, v.shortEnd = true, v.footerLines = {"L"};
    v.payments = {{1, "5", "VISA"}, {7, "6", "EUR"}};
    v.taken = {{"1", "N1", "Q1"}, {"2", "N2", "Q2"}};
    v.returned = {{"3", "N3", "Q3"}};
    // After the desk, cashier, system number and footer line come the payment names, the taken
    // names then quantities, the returned pair and the description; the amounts run total,
    // displayed, discount, cash, two payments, change, then the taken and returned values.
    EXPECT_EQ(TransactionEnd3Body(ctx, v),
              "1;3;1;1;1;2;1;1;2;1;1;1;7;1$y01\rJan\r123\rL\rVISA\rEUR\rN1\rN2\rQ1\rQ2\rN3\rQ3\r"
              "Opis\r10/-10/0/20/5/6/10/1/2/3/");
    TransactionEnd3 bare;
    // With nothing set, twelve zero header numbers, three empty texts and five empty amount
    // fields.
    EXPECT_EQ(TransactionEnd3Body(ctx, bare), "0;0;0;0;0;0;0;0;0;0;0;0$y\r\r\r/////");
}

TEST_F(ReceiptBodies, AdditionalLines) {
    using T = AdditionalLineType;
    AdditionalLine v;
    v.footerId = "140", v.text = "123", v.quantity = "1", v.amount = "1,34";
    v.lines = {"a", "b"};
    v.endType = 1;
    // Deposit types send text, quantity and amount unconverted; settled payments and print end
    // send only the header; the footer sends footerId; info lines and euro send the line count and
    // the lines.
    const std::pair<T, std::string> cases[] = {
        {T::DepositTaken, "4$z123\r1\r1,34/"},
        {T::DepositReturned, "8$z123\r1\r1,34/"},
        {T::PaymentsSettled, "12$z"},
        {T::Footer, "20;140$z123\r"},
        {T::InfoLines, "24;2$za\rb\r"},
        {T::Euro, "99;2$za\rb\r"},
        {T::PrintEnd, "28;1$z"},
    };
    for (const auto& [type, body] : cases) {
        v.type = type;
        EXPECT_EQ(AdditionalLineBody(ctx, v), body);
    }
}

TEST_F(ReceiptBodies, InvoiceOpen) {
    InvoiceOpen v;
    v.invoiceType = 1;
    v.placeForSigns = true;
    v.number = "7";
    EXPECT_EQ(InvoiceOpenBody(ctx, v), "0;3;1;0;0;0;1;0;0;0;0$h7\r\r\r\r\r\r\r\r\r\r\r");
    v.invoiceType = 2;
    v.placeForSigns = false;
    v.margin = v.plInNip = true;
    v.description = 2, v.formType = 3, v.copies = "2";
    // Nine address lines are given, but the body carries eight and the header's second number is
    // 8.
    v.addressLines = std::vector<std::string>(9, "A");
    v.nip = "N", v.usePaymentDate = true, v.paymentDate = "01-02-2026";
    v.paymentType = "P", v.customer = "C", v.seller = "S", v.systemNumber = "Y", v.buyer = "B";
    EXPECT_EQ(InvoiceOpenBody(ctx, v),
              "1;8;2;2;1;3;2;0;0;1;1$h7\rA\rA\rA\rA\rA\rA\rA\rA\rN\r01-02-2026\rP\rC\rS\rY\rB\r");
}

TEST_F(ReceiptBodies, InvoiceOptions) {
    InvoiceOptions v;
    v.saleDate = "26;02;01";
    v.printing[0] = v.printing[5] = true;   // P1 = 1 + 32
    v.printing[6] = v.printing[13] = true;  // P2 = 1 + 128
    v.printing[18] = true;                  // P3 = 16
    v.paid = "tak";
    v.buyerOptions = 1, v.sellerOptions = 2, v.identifierType = 2, v.purchaserLabel = 1;
    v.paymentForm = "Przelew", v.systemNumber = "1500/100/900", v.additionalInfo = "I";
    v.buyer = "B";
    EXPECT_EQ(InvoiceOptionsBody(ctx, v),
              "1;1;2;1;26;02;01;33;129;2;16;1@c\rPrzelew\r\r\rtak\r1500/100/900\rI\rB\r");
    // Turning v2017 off drops the last header number and the additional info and buyer texts; the
    // payment date in use fills the first text slot.
    v.v2017 = false;
    v.usePaymentDate = true, v.paymentDate = "2026-03-01";
    v.paid.clear();
    EXPECT_EQ(InvoiceOptionsBody(ctx, v),
              "1;1;2;0;26;02;01;33;129;2;16@c2026-03-01\rPrzelew\r\r\r\r1500/100/900\r");
}

TEST_F(ReceiptBodies, AdvanceIdAndSingleLineReceipt) {
    EXPECT_EQ(AdvanceBody(ctx, 2, "Telewizor", "A", "100", "900"), "2@zTelewizor\rA\r100/900/");
    // With the flag only the id is sent; without it a leading 2 is sent and the id field is left
    // empty.
    EXPECT_EQ(TransactionIdBody(ctx, true, "T1"), "@eT1\r");
    EXPECT_EQ(TransactionIdBody(ctx, false, "T1"), "2@e\r");
    SingleLineReceipt s{3, "Szynka", "A", "2.73 kg", "17.99", "49.11", "50.00", "D"};
    EXPECT_EQ(SingleLineReceiptBody(ctx, s), "3>fSzynka\r2.73 kg\rA/17.99/49.11/50.00/D\r");
    // The number is read from a framed reply with the >F command; a #F reply gives none.
    EXPECT_EQ(SingleLineReceiptNumber("\x1bP1>F1234/\x1b\\"), "1234");
    EXPECT_FALSE(SingleLineReceiptNumber("\x1bP1#F1234/\x1b\\"));
}

}  // namespace
