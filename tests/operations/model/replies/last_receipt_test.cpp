/*
 * Checks the last-receipt model. LastReceiptRequest builds "kind;index?l" requests.
 * DecodeLastReceiptRecord turns a checked "?l" reply into caption lines chosen by the kind number
 * before "?l". EndsLastReceiptLoop tells the reading loop when to stop. Summary builds summary
 * records of three versions from one field list, so the version tests can compare line counts and
 * how the later fields line up. Unframed replies throw EInvalidPacketFrame, whose message shows
 * control bytes in angle-bracket notation.
 */
#include "operations/model/replies/last_receipt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frameio/packet_checks.h"
#include "tests/operations/model/replies/canned_replies.h"

namespace {

using fp::ops::LastReceiptKind;
using Lines = std::vector<std::string>;
using replies_test::Checked;
using replies_test::Fields;

// The summary record of version 0, 1 or 2 (kind 0, 4 or 6).
std::string Summary(int version) {
    // The version picks the kind digit from this array, so only 0, 1 and 2 are valid arguments.
    static const char* kKinds[] = {"0", "4", "6"};
    std::string body = std::string(kKinds[version]) + "?l";
    body += Fields({"2", "0", "17"}, '/') + Fields({"2024-05-06 12:30"}, '\r') +
            Fields({"105"}, '/') + Fields({"SYS-9", "K1", "Anna \x9C"}, '\r') +
            Fields({"3", "1", "2", "12.50", "3", "1.00"}, '/') + Fields({"Promocja"}, '\r') +
            Fields({"11.50", "0", "0.50", "0.00", "12.00", "10.00", "2.00", "0.00", "0.01", "0.02",
                    "0.03", "0.04", "0.05", "0.06"},
                   '/');
    // Version 1 adds one amount after the fourteen base amounts; the decoder shows it as
    // "Mobilne".
    if (version >= 1) body += Fields({"0.07"}, '/');
    body += Fields({"Visa", "Czek1", "Bon1", "Inna1", "Kredyt1", "Konto1", "Przelew1"}, '\r');
    // Version 1 also adds a mobile payment name after the seven other first-payment names.
    if (version >= 1) body += Fields({"BLIK"}, '\r');
    body += Fields({"4.3000", "0.00", "0.01"}, '/');
    // Version 2 adds the buyer's tax number, which becomes the last line, "NIP nabywcy".
    if (version >= 2) body += Fields({"5260250274"}, '\r');
    return Checked(body);
}

// True if any line begins with start. Optional lines can then be checked without fixing their
// position.
bool HasLineStartingWith(const Lines& lines, std::string_view start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

TEST(LastReceipt, Requests) {
    // The kind's value becomes the number before the semicolon and the second argument the number
    // after it: Summary gives 0, SummaryV2 6, LineWithSubtotals 5, Cashback 8.
    EXPECT_EQ(fp::ops::LastReceiptRequest(LastReceiptKind::Summary, 0), "0;0?l");
    EXPECT_EQ(fp::ops::LastReceiptRequest(LastReceiptKind::SummaryV2, 0), "6;0?l");
    EXPECT_EQ(fp::ops::LastReceiptRequest(LastReceiptKind::LineWithSubtotals, 12), "5;12?l");
    EXPECT_EQ(fp::ops::LastReceiptRequest(LastReceiptKind::Cashback, 0), "8;0?l");
}

TEST(LastReceipt, SummaryVersionTwo) {
    const Lines expected = {"Stan paragonu: 2 - zamknięty",
                            "Typ paragonu: 0 - normalny",
                            "Numer paragonu: 17",
                            "Data i czas paragonu: 2024-05-06 12:30",
                            "Numer wydruku: 105",
                            "Numer systemowy transakcji: SYS-9",
                            "Numer kasy: K1",
                            "Kasjer: Anna ś",
                            "Ilość pozycji: 3",
                            "Ilość kaucji: 1",
                            "Ilość form płatności: 2",
                            "Razem: 12.50",
                            "Typ rabatu: 3 - rabat kwotowy",
                            "Rabat: 1.00",
                            "Nazwa rabatu: Promocja",
                            "Razem po rabacie: 11.50",
                            "Metoda rozliczania rabatów: 0",
                            "Kaucje przyjęte: 0.50",
                            "Kaucje wydane: 0.00",
                            "Do zapłaty: 12.00",
                            "Gotówka: 10.00",
                            "Karty: 2.00",
                            "Czeki: 0.00",
                            "Bony: 0.01",
                            "Inne formy płatności: 0.02",
                            "Kredyty: 0.03",
                            "Konta klienta: 0.04",
                            "Gotówka €: 0.05",
                            "Przelewy: 0.06",
                            "Mobilne: 0.07",
                            "Nazwa pierwszej karty: Visa",
                            "Nazwa pierwszego czeku: Czek1",
                            "Nazwa pierwszego bonu: Bon1",
                            "Nazwa pierwszej innej formy płatności: Inna1",
                            "Nazwa pierwszego kredytu: Kredyt1",
                            "Nazwa pierwszego konta klienta: Konto1",
                            "Nazwa pierwszego przelewu: Przelew1",
                            "Nazwa pierwszej płatnosci mobilnej: BLIK",
                            "Kurs €: 4.3000",
                            "Reszta zł: 0.00",
                            "Reszta €: 0.01",
                            "NIP nabywcy: 5260250274"};
    // Compares the whole output of a kind 6 record, which fixes the order and caption of every
    // field. The non-ASCII byte in the cashier's name appears converted in its line.
    EXPECT_EQ(fp::ops::DecodeLastReceiptRecord(Summary(2)), expected);
}

TEST(LastReceipt, SummaryVersionsDifferInMobileAndBuyer) {
    const struct {
        int version;
        std::size_t lines;
        bool mobile, buyer;
    } cases[] = {{0, 39, false, false}, {1, 41, true, false}, {2, 42, true, true}};
    for (const auto& c : cases) {
        const Lines lines = fp::ops::DecodeLastReceiptRecord(Summary(c.version));
        ASSERT_EQ(lines.size(), c.lines) << c.version;
        EXPECT_EQ(HasLineStartingWith(lines, "Mobilne: "), c.mobile) << c.version;
        EXPECT_EQ(HasLineStartingWith(lines, "Nazwa pierwszej płatnosci mobilnej: "), c.mobile);
        EXPECT_EQ(HasLineStartingWith(lines, "NIP nabywcy: "), c.buyer) << c.version;
        // The fields after the optional ones still line up.
        EXPECT_EQ(lines[c.mobile ? 36 : 35], "Nazwa pierwszego przelewu: Przelew1") << c.version;
        // "Reszta €" is the last line, or the second to last when the buyer line follows it.
        EXPECT_EQ(lines[c.lines - (c.buyer ? 2 : 1)], "Reszta €: 0.01") << c.version;
    }
}

TEST(LastReceipt, LineDepositPaymentAndTransactionRecords) {
    const std::string lineFields = Fields({"1"}, '/') + Fields({"Chleb", "590123", "2"}, '\r') +
                                   Fields({"A", "3.50", "7.00", "1", "4", "0.70"}, '/') +
                                   Fields({"Rabat 10%"}, '\r') + Fields({"10.00", "6.30"}, '/');
    const Lines line = {"--- Numer pozycji: 1 ---",
                        "Nazwa: Chleb",
                        "Kod towaru: 590123",
                        "Ilość: 2",
                        "PTU: A",
                        "Cena: 3.50",
                        "Brutto: 7.00",
                        "Rodzaj rabatu: 1 - rabat procentowy",
                        "Numer opisu rabatu: 4",
                        "Rabat: 0.70",
                        "Nazwa rabatu: Rabat 10%",
                        "Sumaryczny rabat procentowy: 10.00",
                        "Wartość po sumarycznych rabatach: 6.30"};
    // A kind 5 record is a line record with one more trailing field, which is decoded as an extra
    // "Typ pozycji" line.
    Lines subtotal = line;
    subtotal.push_back("Typ pozycji: 1 - podsuma");

    const struct {
        std::string body;
        Lines lines;
    } cases[] = {
        {"1?l" + lineFields, line},
        {"5?l" + lineFields + "1/", subtotal},
        {"2?l1/" + Fields({"BUT-05", "3"}, '\r') + Fields({"0.50", "1.50"}, '/'),
         {"Kod opakowania zwrotnego: BUT-05", "Ilość: 3", "Cena: 0.50", "Wartość brutto: 1.50"}},
        {"3?l2/9/12.00/P\xB3"
         "atno\x9C\xE6 BLIK\r",
         {"Rodzaj formy płatności: 9 - Płatność mobilna", "Kwota: 12.00", "Nazwa: Płatność BLIK"}},
        {"3?l1/12/5.00/X\r", {"Rodzaj formy płatności: 12", "Kwota: 5.00", "Nazwa: X"}},
        {"7?l" + Fields({"EP-1", "TOK", "AG", "T-9", "TX-7"}, '\r'),
         {"Identyfikator transakcji e-Paragon: EP-1", "Token karty płatniczej: TOK", "Agent: AG",
          "Identyfikator terminala EFT: T-9", "Identyfikator transakcji: TX-7"}},
        {"8?l20.00/", {"Kwota cashback: 20.00"}},
        {"9?l1/2/", {}},
    };
    // Kinds 1, 2, 3, 5, 7 and 8 each have their own captions, and kind 9 decodes to no lines.
    // Payment type 9 gets a named caption, but type 12 is shown as a bare number.
    for (const auto& c : cases)
        EXPECT_EQ(fp::ops::DecodeLastReceiptRecord(Checked(c.body)), c.lines) << c.body;
}

TEST(LastReceipt, ShortRecordLeavesFieldsEmpty) {
    // A summary that has only its first field still yields all 39 lines, with the missing values
    // left empty.
    const Lines lines = fp::ops::DecodeLastReceiptRecord(Checked("0?l7/"));
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[0], "Stan paragonu: 7");
    EXPECT_EQ(lines[1], "Typ paragonu: ");
    EXPECT_EQ(lines.back(), "Reszta €: ");
}

TEST(LastReceipt, LoopEnds) {
    const struct {
        const char* name;
        std::string reply;
        LastReceiptKind expected;
        bool ends;
    } cases[] = {
        {"record", Checked("1?l" + Fields({"1"}, '/')), LastReceiptKind::Line, false},
        {"past the last", Checked("1?l"), LastReceiptKind::Line, true},
        {"past the last, no checksum", fp::WrapNative("3?l"), LastReceiptKind::PaymentForm, true},
        {"another kind", Checked("2?l1/X\r"), LastReceiptKind::Line, true},
        {"no ?l", Checked("1#E21"), LastReceiptKind::Deposit, true},
    };
    // A reply ends the loop when it has no fields after "?l", is of another kind than the one
    // expected, or lacks "?l". Whether a checksum is present makes no difference.
    for (const auto& c : cases)
        EXPECT_EQ(fp::ops::EndsLastReceiptLoop(c.reply, c.expected), c.ends) << c.name;
    // LastReceiptReplyKind returns the number before "?l", or -1 when there is no "?l" or no
    // number before it.
    EXPECT_EQ(fp::ops::LastReceiptReplyKind(Checked("5?l1/")), 5);
    EXPECT_EQ(fp::ops::LastReceiptReplyKind(Checked("x")), -1);
    // Signs are read here, though the library rejects a "+" kind as a bad reply.
    EXPECT_EQ(fp::ops::LastReceiptReplyKind(Checked("+5?l1/")), 5);
    EXPECT_EQ(fp::ops::LastReceiptReplyKind(Checked("?l1/")), -1);
}

TEST(LastReceipt, UnframedReplyIsRejected) {
    // None of these has a well-formed frame: no frame, no terminator, extra bytes after the
    // terminator, or nothing. Both functions must throw rather than decode.
    const std::string unframed[] = {"1?l", "\x1bP1?l", "\x1bP1?l\x1b\\00\x1b\\", ""};
    for (const std::string& reply : unframed) {
        EXPECT_THROW(fp::ops::EndsLastReceiptLoop(reply, LastReceiptKind::Line),
                     fp::ops::EInvalidPacketFrame);
        EXPECT_THROW(fp::ops::DecodeLastReceiptRecord(reply), fp::ops::EInvalidPacketFrame);
    }
    try {
        fp::ops::DecodeLastReceiptRecord("\x1bP1?l");
        ADD_FAILURE();
    } catch (const fp::ops::EInvalidPacketFrame& e) {
        // The message shows the escape byte as "<ESC>" instead of the raw byte.
        EXPECT_STREQ(e.what(), "Odebrany pakiet <ESC>P1?l ma nieprawidłową ramkę.");
    }
}

// Every control byte has its name, also those the engine's table lacks (NUL, VT, SUB).
TEST(PacketMessages, ShowTheReplyInFrameNotation) {
    // The length 11 is given explicitly because the literal holds a NUL byte, which would
    // otherwise end the string early.
    const std::string reply("\x1bP\x00\x0b\x1a\r\xB3z{\x1b\\", 11);
    // Named control bytes print as their names. Other bytes, including "{" here, print as "<#$"
    // followed by two hex digits.
    EXPECT_STREQ(fp::ops::EInvalidPacketFrame(reply).what(),
                 "Odebrany pakiet <ESC>P<NUL><VT><SUB><CR><#$B3>z<#$7B><ESC>\\ ma nieprawidłową "
                 "ramkę.");
    EXPECT_STREQ(fp::ops::EInvalidPacketCRC("1?l\r").what(),
                 "Odebrany pakiet 1?l<CR> ma nieprawidłową sumę kontrolną.");
}

}  // namespace
