// What the printer puts on paper: readable UTF-8 whatever character set the texts came in.

#include <gtest/gtest.h>

#include <sstream>

#include "core/charset.h"
#include "core/cp1250.h"
#include "simulator/printer_model.h"
#include "simulator/printer_text.h"
#include "tests/simulator/model_fixture.h"

namespace {

// Every Polish letter with a diacritic appears here in both cases, so each character set has
// letters to encode differently from ASCII.
const std::string kPolish = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";

// Builds the bytes a host using that character set would send: the UTF-8 text goes first to CP1250
// and then from CP1250 into the printer charset numbered `charset`. The int is cast straight to
// fp::PrinterCharset, so it must name a valid one.
std::string InCharset(const std::string& utf8, int charset) {
    return fp::ToPrinterCharset(fp::Utf8ToCp1250(utf8), static_cast<fp::PrinterCharset>(charset));
}

TEST(SimPaperText, EachCharacterSetGivesBackThePolishLetters) {
    for (int charset = 0; charset < fpsim::kCharsetCount; ++charset) {
        SCOPED_TRACE(charset);
        std::string received = InCharset(kPolish, charset);
        // Only charset 0 is allowed to send the same bytes as CP1250. Every other charset must
        // differ, so a decoder that ignored the charset would fail the round trip below.
        if (charset != 0) {
            EXPECT_NE(received, fp::Utf8ToCp1250(kPolish));
        }
        EXPECT_EQ(fpsim::PrinterTextToUtf8(received, charset), kPolish);
    }
    // In charset 3 the tab and the control byte 0x01 each come out as one space: "a\tb\x01" gives
    // "a b ".
    EXPECT_EQ(fpsim::PrinterTextToUtf8("a\tb\x01", 3), "a b ");
}

// Splits on '\n' only. A printout ends with "\n\n" (see the check at the end of the receipt test),
// so getline yields one empty last line, and only that one is dropped.
std::vector<std::string> Lines(const std::string& printout) {
    std::vector<std::string> lines;
    std::istringstream in(printout);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the gap after a printout
    return lines;
}

// `wanted` appear in `lines` in this order, each as a whole line.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    // Each search starts just after the previous match, so the wanted lines must keep their order
    // and a repeated wanted line needs a later occurrence of its own. Other lines may lie in
    // between. On failure, ASSERT_NE returns from this helper only.
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing or out of order: \"" << line << "\"";
        ++at;
    }
}

class SimPaper : public simtest::ModelTest {};

TEST_F(SimPaper, AReceiptComesOutWhenItIsClosed) {
    model.Execute("0$h");
    // The item name is sent in charset 3 and must come back on paper as the UTF-8 "Żółty ser".
    model.Execute("1$l" + InCharset("Żółty ser", 3) + "\r2\rA/3.50/7.00/");
    model.Execute("2$lWoda\r1\rG/1.20/1.20/");
    // The expected printout shows this line as "Woda  STORNO" at -1.20, cancelling the Woda line
    // above. That is why the total is 7.00 and not 8.20.
    model.Execute("0$lWoda\r1\rG/1.20/1.20/");
    model.Execute("#r");  // refused, prints nothing
    // Lines of an open receipt do not reach the paper; the printout appears only once the receipt
    // is closed.
    EXPECT_TRUE(printouts.empty());
    // Pays 10.00 against the 7.00 total, so the expected printout has "Reszta 3.00". The closing
    // text "Dziękujemy" is also sent in charset 3.
    model.Execute("1;0;1;0$e00A\r" + InCharset("Dziękujemy", 3) + "\r10.00/7.00/");
    ASSERT_EQ(printouts.size(), 1u);
    std::vector<std::string> lines = Lines(printouts[0]);
    // The tax is taken out of the gross amount: 7.00 × 23 / 123 = 1.309, printed as "PTU A 23.00%
    // 1.31".
    ExpectInOrder(lines, {
                             "             SKLEP TESTOWY",
                             "            PARAGON FISKALNY",
                             "Żółty ser",
                             "  2 x 3.50                        7.00 A",
                             "Woda",
                             "  1 x 1.20                        1.20 G",
                             "Woda  STORNO",
                             "  1 x 1.20                       -1.20 G",
                             "Sprzedaż opodatkowana A             7.00",
                             "PTU A 23.00%                        1.31",
                             "Suma PTU                            1.31",
                             "SUMA PLN                            7.00",
                             "Gotówka                            10.00",
                             "Reszta                              3.00",
                             "Dziękujemy",
                             "Paragon nr 1                  Kasjer 00A",
                         });
    EXPECT_TRUE(lines.back().ends_with("VTA12345678")) << lines.back();
    EXPECT_TRUE(printouts[0].ends_with("\n\n"));
}

// Euro comes out of the euro till only; taking more than it holds empties it and says so.
TEST_F(SimPaper, AWithdrawalInEuroTakesFromTheEuroTill) {
    model.Execute("99#i10.00/");
    model.Execute("99#d4.00/");
    EXPECT_EQ(model.State().lastError, 0);
    // 10.00 paid into the euro till less 4.00 taken out leaves 6 units.
    EXPECT_EQ(model.State().cashEuro, 6 * fp::kUnit);
    model.Execute("99#d7.00/");
    EXPECT_EQ(model.State().lastError, 32);  // cash below zero
    EXPECT_EQ(model.State().cashEuro, 0);
    // The PLN till keeps 100.00 throughout, so the refused euro withdrawal took nothing from it.
    EXPECT_EQ(model.State().cash, 100 * fp::kUnit);
    // All three commands print, and the refused one also prints, showing the emptied euro till at
    // 0.00.
    ASSERT_EQ(printouts.size(), 3u);
    ExpectInOrder(Lines(printouts[1]),
                  {"           WYPŁATA Z KASY EUR", "Kwota EUR                           4.00",
                   "Stan kasy EUR                       6.00"});
    ExpectInOrder(Lines(printouts[2]), {"Stan kasy EUR                       0.00"});
}

TEST_F(SimPaper, ReportsCashAndNonFiscalPrintoutsHaveTheirOwnPages) {
    model.Execute("1#d12.50/");
    model.Execute("0$h");
    model.Execute("0$e");
    model.Execute("0;200;1$w");
    // The two texts end up on one printed line joined by a space, "POTWIERDZENIE PRZEGLĄDU", and
    // the second is decoded from charset 3.
    model.Execute("200;1$wPOTWIERDZENIE\r" + InCharset("PRZEGLĄDU", 3) + "\r");
    model.Execute("200;254$w");
    model.Execute("1;200;1;1$w123\rKoniec\r");
    model.Execute("1;25;3;14#r");
    // Commands 107 to 110 together make the single non-fiscal printout, so four printouts come out
    // of seven commands.
    ASSERT_EQ(printouts.size(), 4u);
    ExpectInOrder(Lines(printouts[0]),
                  {"             WYPŁATA Z KASY", "Kwota                              12.50",
                   "Stan kasy                          87.50"});
    ExpectInOrder(Lines(printouts[1]),
                  {"            PARAGON FISKALNY", "               ANULOWANY"});
    ExpectInOrder(Lines(printouts[2]),
                  {"           WYDRUK NIEFISKALNY", "POTWIERDZENIE PRZEGLĄDU", std::string(40, '-'),
                   "Koniec", "Nr systemowy: 123", "              NIEFISKALNY"});
    ExpectInOrder(
        Lines(printouts[3]),
        {"         RAPORT DOBOWY FISKALNY", "Raport nr 1                   2025-03-14",
         "SUMA PLN                            0.00", "Paragony anulowane                     1"});
}

}  // namespace

namespace {

// What the host sends to go on paper gets there: the closing's system number (a QR code when
// it starts with "@"), a drug's valuation under its line, and the header's empty lines.
class SimPaperKeepsWhatItIsSent : public simtest::ModelTest {};

TEST_F(SimPaperKeepsWhatItIsSent, TheClosingsSystemNumberOrQrCode) {
    const std::string end =
        "0;0;0;0;0;0;0;1;0;0;1;0$yKasa 1\rJ.Demo\r{number}\r3.50/3.50/0.00/3.50/0.00/";
    for (const auto& [number, line] :
         {std::pair<std::string, std::string>{"Faktura 1", "Nr systemowy: Faktura 1"},
          {"@ABC123", "[kod QR: ABC123]"}}) {
        std::string body = end;
        // The 8 is the length of "{number}", so the placeholder is replaced exactly.
        body.replace(body.find("{number}"), 8, number);
        // Both cases run on one model without a restart, so the second receipt opens after the
        // first one has been closed.
        ASSERT_EQ(Run({"0$h", "1$lChleb\r1\rA/3.50/3.50/", body}), 0) << number;
        EXPECT_NE(LastPrintout().find(line + "\n"), std::string::npos) << LastPrintout();
        // For "@ABC123" the '@' must not reach the paper: only the QR line carries the code.
        EXPECT_EQ(LastPrintout().find("@ABC"), std::string::npos) << LastPrintout();
    }
}

TEST_F(SimPaperKeepsWhatItIsSent, ADrugsValuationUnderItsLine) {
    ASSERT_EQ(Run("1;0;0;0;0;0;0;0;0*yMasc\rRp 1\rt3\rt4\rt5\rt6\rWazelina\r50 g\r1.00/"
                  "1.00/2.00/3.00/4.00/5.00/a\rb\rc\rd\r"),
              0);
    ASSERT_EQ(Run({"0;0$s", "1$aMasc\r1\rRp1\rA/10.00/10.00/5.00/", "1$e00A\r5.00/10.00/"}), 0);
    const std::vector<std::string> lines = Lines(LastPrintout());
    // The valuation's texts from the first Run must follow the receipt line "Masc", indented under
    // "  Wycena:".
    ExpectInOrder(lines, {"Masc", "  Wycena:", "    Rp 1", "    Wazelina", "    50 g"});
}

TEST_F(SimPaperKeepsWhatItIsSent, TheHeadersEmptyLines) {
    ASSERT_EQ(Run("4;1;0;1;1#a1/0/1/SKLEP\r1/0/1/0/2/ul. Polna\r1/0/3/NIP 1\r"), 0);
    ASSERT_EQ(Run({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1$e00A\r3.50/3.50/"}), 0);
    const std::vector<std::string> lines = Lines(LastPrintout());
    // Takes the first line that contains SKLEP, because header lines can be padded with spaces for
    // centring.
    const auto shop = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("SKLEP") != std::string::npos;
    });
    ASSERT_NE(shop, lines.end()) << LastPrintout();
    ASSERT_NE(shop + 1, lines.end());
    // find_first_not_of returns npos for a line that is empty or all spaces, so either one counts
    // as the header's empty line.
    EXPECT_EQ((shop + 1)->find_first_not_of(' '), std::string::npos) << LastPrintout();
    EXPECT_NE((shop + 2)->find("ul. Polna"), std::string::npos) << LastPrintout();
}

}  // namespace
