// The library against fpsim where the outcome is on the printer's paper and in its till.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/printerlib/library_on_paper.h"

namespace fplib {
namespace {

const fptest::TempHome kHome;

class PaperAndTill : public LibraryOnPaper {
protected:
    // Reads the paper file afresh on each call, so a result always shows everything printed so
    // far.
    std::vector<std::string> PaperLines() const {
        std::istringstream in(Paper());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The first paper line holding `part`; empty when none does.
    std::string LineWith(const std::string& part) const {
        for (const std::string& line : PaperLines()) {
            if (line.find(part) != std::string::npos) return line;
        }
        return {};
    }

    int LinesWith(const std::string& part) const {
        int count = 0;
        // Each matching line adds 1 through the bool's conversion, so a line holding the part
        // twice still counts once.
        for (const std::string& line : PaperLines()) count += line.find(part) != std::string::npos;
        return count;
    }

    // The till as fpsim's state line gives it: "cash=12.34", in cents.
    long Till() const {
        // Takes the number that follows " cash=" in the state line. "cash=12.34" gives 12.34 *
        // 100, which lround makes 1234 even when the double falls just below it.
        const std::string state = sim.Control("state");
        const std::size_t at = state.find(" cash=");
        return std::lround(std::stod(state.substr(at + 6)) * 100);
    }
};

TEST_F(PaperAndTill, ADepositRowIsWorthTheAmountGiven) {
    auto report = fp.CreateCashierReport();
    report->shift = "1";
    report->cashier = "Jan";
    report->cashDesk = "2";
    report->amounts.Add(amount_type::Cash, "", ToCurrency(100.00));
    // The paper line for this row must end with the 30.00 given, not with a product of the row's
    // other numbers.
    report->deposits.Add(0, ToCurrency(30.00), 100, "1");
    report->deposits.Add(1, ToCurrency(3.50), 10, "2");
    ASSERT_TRUE(fp.CashierShiftReportEx(*report)) << Describe();
    EXPECT_TRUE(LineWith("Kaucja pobrana 1 x 100").ends_with(" 30.00"))
        << LineWith("Kaucja pobrana");
    EXPECT_TRUE(LineWith("Kaucja zwrócona 2 x 10").ends_with(" 3.50"))
        << LineWith("Kaucja zwrócona");
}

// The invoice's end takes the cash only: the other forms go before it as payment forms. The
// closing text is its system number; a line its three additional lines have no room for is
// refused, named, before anything is sent.
TEST_F(PaperAndTill, AnInvoicePaidInSeveralFormsTakesOnlyItsCashIntoTheTill) {
    auto open = fp.CreateInvoiceOpenParameters();
    open->number = "F 13/9001/12";
    open->buyerLines.AddText("PRZYKŁADOWA FIRMA");
    open->buyerNIP = "876-543-21-09";
    ASSERT_TRUE(fp.InvoiceOpen(*open)) << Describe();
    auto item = fp.CreateInvoiceItem();
    item->name = "Towar";
    item->quantity = 1;
    item->unit = "szt";
    item->taxRate = "A";
    item->price = item->value = ToCurrency(100.00);
    ASSERT_TRUE(fp.InvoicePrintItem(*item)) << Describe();
    // Taken after the item and before the close, so the difference below counts only the close.
    const long tillBefore = Till();

    auto summary = fp.CreateInvoiceSummary();
    // The total of 100.00 is split as 40 cash + 30 card + 20 other + 10 credit.
    summary->amounts.Add(amount_type::ReceiptTotal, "", ToCurrency(100.00));
    summary->amounts.Add(amount_type::Cash, "", ToCurrency(40.00));
    summary->amounts.Add(amount_type::Card, "VISA", ToCurrency(30.00));
    summary->amounts.Add(amount_type::Other, "Refundacja", ToCurrency(20.00));
    summary->amounts.Add(amount_type::Credit, "", ToCurrency(10.00));
    summary->closingText = "#F 13/9001/12";
    // KeepOpen leaves the invoice open after the close, so footer lines can still be added before
    // InvoiceFinalize.
    summary->closingMode = closing_mode::KeepOpen;
    fp.CashierTxtSections[0] = "Kasjer 1";
    fp.FooterTxtSections[0] = "Stopka";
    ASSERT_TRUE(fp.InvoiceCloseEx(*summary)) << Describe();
    EXPECT_TRUE(fp.FooterTextItem(32, "Bank")) << Describe();
    EXPECT_TRUE(fp.FooterTextItem(32, "Konto")) << Describe();
    // The third extra footer line is refused with its text quoted in the message, and it never
    // reaches the paper.
    EXPECT_FALSE(fp.FooterTextItem(32, "Bez miejsca"));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_NE(fp.LastErrorMessage().find("\"Bez miejsca\""), std::string::npos)
        << fp.LastErrorMessage();
    ASSERT_TRUE(fp.InvoiceFinalize(0)) << Describe();

    // Of the four forms only the 40.00 in cash moves the till: 4000 cents.
    EXPECT_EQ(Till() - tillBefore, 4000);
    EXPECT_TRUE(LineWith("Gotówka").ends_with(" 40.00")) << LineWith("Gotówka");
    EXPECT_TRUE(LineWith("Karta VISA").ends_with(" 30.00")) << LineWith("Karta");
    EXPECT_TRUE(LineWith("Inna Refundacja").ends_with(" 20.00")) << LineWith("Inna");
    EXPECT_TRUE(LineWith("Kredyt").ends_with(" 10.00")) << LineWith("Kredyt");
    // The closing text appears on the paper exactly once, as the system number.
    EXPECT_EQ(LinesWith("Nr systemowy: #F 13/9001/12"), 1);
    EXPECT_EQ(LinesWith("Stopka"), 1);
    EXPECT_EQ(LinesWith("Bank"), 1);
    EXPECT_EQ(LinesWith("Konto"), 1);
    EXPECT_EQ(LinesWith("Bez miejsca"), 0);
}

// Every text of an invoice's start reaches the printer in its code page once, and its paper
// reads the letters given.
TEST_F(PaperAndTill, AnInvoiceStartsPolishLettersAreConvertedOnce) {
    const std::string letters = "ÓŁĄŃ óąłń";
    // This is how the journal shows the same letters in the printer's code page, one byte each.
    const std::string mazovia = "<#$A3><#$9C><#$8F><#$A5> <#$A2><#$86><#$92><#$A4>";
    auto open = fp.CreateInvoiceOpenParameters();
    open->number = "FV " + letters;
    open->buyerName = "Firma " + letters;
    open->buyerLines.AddText("Ulica " + letters);
    open->buyerNIP = "123-456-78-90";
    open->paymentForm = "Forma " + letters;
    open->receiver = "Odbiorca " + letters;
    open->issuer = "Wystawca " + letters;
    open->systemNumber = "Nr " + letters;
    ASSERT_TRUE(fp.InvoiceOpen(*open)) << Describe();
    // Cancelling ends the invoice, so the journal gets the "0$e" line that the wait below looks
    // for.
    ASSERT_TRUE(fp.InvoiceCancel()) << Describe();

    const std::vector<std::string> journal = sim.JournalWhen([](const auto& lines) {
        return !lines.empty() && lines.back().find("0$e") != std::string::npos;
    });
    // The invoice start is the journal line whose number field begins "$hFV ".
    const auto start = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find("$hFV ") != std::string::npos;
    });
    ASSERT_NE(start, journal.end());
    for (const char* field : {"$hFV ", "<CR>Firma ", "<CR>Ulica ", "<CR>Forma ", "<CR>Odbiorca ",
                              "<CR>Wystawca ", "<CR>Nr "}) {
        // Each field must hold the letters in exactly this byte form, followed by its CR.
        EXPECT_NE(start->find(field + mazovia + "<CR>"), std::string::npos)
            << field << " in " << *start;
    }

    for (const char* line : {"FAKTURA VAT nr FV ", "Firma ", "Ulica ", "Forma płatności: Forma ",
                             "Odbiorca: Odbiorca ", "Wystawił: Wystawca ", "Nr systemowy: Nr "}) {
        // The paper must show the original letters, each expected line exactly once.
        EXPECT_EQ(LinesWith(line + letters), 1) << line << "\n" << Paper();
    }
}

// The receipt number is a text ended by CR: "/" in it is part of it.
TEST_F(PaperAndTill, ACashPaymentsTextsMayHoldASlash) {
    for (const char* number : {"1500/100/900", "1500", "15/A"}) {
        CashPaidData data;
        data.cashDesk = "1";
        data.cashier = "Jan";
        data.documentNumber = number;
        // "15/A" also covers a payment with no person.
        data.person = number == std::string("15/A") ? "" : "Anna";
        data.amount = ToCurrency(12.50);
        const long before = Till();
        ASSERT_TRUE(fp.CashPaidEx(cash_type::PaidIn, data)) << number << ": " << Describe();
        EXPECT_EQ(Till() - before, 1250) << number;
        const std::vector<std::string> paper = PaperLines();
        // Exactly one whole paper line must equal the receipt line with the full number, so a
        // slash cannot split the number.
        EXPECT_EQ(std::count(paper.begin(), paper.end(), std::string("Pokwitowanie nr ") + number),
                  1)
            << number;
    }
}

}  // namespace
}  // namespace fplib
