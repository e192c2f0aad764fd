/*
 * Checks the control page's queries and the decoding of their replies. Framed wraps a body between
 * ESC P and ESC backslash, as a native-protocol reply arrives. CashInformationQuery maps a list
 * item to a query body, option bits and the CashInfoReply kind, and that kind later selects how
 * DecodeCashInformation reads the reply. The other decoders take a reply and a ProtocolKind and
 * return shown text or values. Unreadable or empty replies give fallbacks such as 0 or "Brak
 * odpowiedzi", while DecodeClock throws ConversionError.
 */
#include "operations/model/control/control_queries.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "operations/model/control/cash_information.h"

namespace {

using fp::ProtocolKind;
namespace control = fp::ops::control;

std::string Framed(const std::string& body) {
    return "\x1bP" + body + "\x1b\\";
}

TEST(CashInformation, EachItemAsksItsCommand) {
    const struct {
        int item;
        std::string body;
        unsigned options;
        control::CashInfoReply reply;
    } cases[] = {
        {0, "7;#u", 2, control::CashInfoReply::StatusU},
        // The #u variant wins: the seven-rate AXO form can never be asked for.
        {1, "7;#u", 2, control::CashInfoReply::StatusU},
        {2, "7;#s", 2, control::CashInfoReply::Status},
        {3, "23#s", 2, control::CashInfoReply::Status},
        {4, "7;#s", 2, control::CashInfoReply::StatusMacedonian},
        {5, "24#s", 2, control::CashInfoReply::FiscalMemory},
        {6, "22#s", 2, control::CashInfoReply::Status},
        {7, "99#s", 2, control::CashInfoReply::Status},
        {8, "50#s", 3, control::CashInfoReply::LastDocument},
    };
    for (const auto& c : cases) {
        // The "7;" prefix passed in lands before #u or #s only for items 0, 1, 2 and 4; the other
        // items send fixed numbers of their own.
        const control::CashInfoQuery q = control::CashInformationQuery(c.item, "7;");
        EXPECT_EQ(q.query.body, c.body) << c.item;
        EXPECT_EQ(q.query.options, c.options) << c.item;
        EXPECT_EQ(q.reply, c.reply) << c.item;
    }
}

TEST(CashInformation, LastDocumentAndFiscalMemory) {
    // "17/0/" shows document number 17, and a totals flag of 0 shows as "Niezerowe"; the 1 below
    // shows as "Zerowe".
    const auto last = control::DecodeCashInformation(control::CashInfoReply::LastDocument,
                                                     Framed("1#X17/0/"), ProtocolKind::Native, '-');
    EXPECT_EQ(last.lines, (std::vector<std::string>{"Numer ostatniego dokumentu = 17",
                                                    "Stan totalizerów: Niezerowe"}));
    EXPECT_FALSE(last.badChecksum);
    // A reply that says it carries a checksum and carries a wrong one is reported.
    const auto bad = control::DecodeCashInformation(
        control::CashInfoReply::LastDocument, Framed("50#X17/1/00"), ProtocolKind::Native, '-');
    EXPECT_EQ(bad.lines[1], "Stan totalizerów: Zerowe");
    EXPECT_TRUE(bad.badChecksum);
    // The first three fields form the date line and the next three give a line each. The seven
    // slash-ended values are one line per rate, A to G, making 1 + 3 + 7 = 11 lines.
    const auto memory = control::DecodeCashInformation(control::CashInfoReply::FiscalMemory,
                                                       Framed("1#X24;1;5;3;2000;0;1/2/3/4/5/6/7/"),
                                                       ProtocolKind::Native, '-');
    ASSERT_EQ(memory.lines.size(), 11u);
    EXPECT_EQ(memory.lines[0], "Data fiskalizacji: 24-1-5");
    EXPECT_EQ(memory.lines[10], "Aktualna wartość paragonu w stawce G: 7");
}

TEST(ControlQueries, Clock) {
    EXPECT_EQ(control::ClockQuery("").body, "#c");
    // Fields are zero-padded to two digits, so 7 and 5 show as 07:05. Two-digit years 0 to 49 read
    // as 20xx and 50 to 99 as 19xx: 49 gives 2049 and 50 gives 1950.
    EXPECT_EQ(control::DecodeClock(Framed("1#C24;2;29;7;5;0"), ProtocolKind::Native),
              "2024-02-29 07:05");
    EXPECT_EQ(control::DecodeClock(Framed("1#C49;1;1;0;0"), ProtocolKind::Native).substr(0, 4),
              "2049");
    EXPECT_EQ(control::DecodeClock(Framed("1#C50;1;1;0;0"), ProtocolKind::Native).substr(0, 4),
              "1950");
    // A non-numeric field or an empty reply throws instead of yielding a partial date.
    EXPECT_THROW(control::DecodeClock(Framed("1#Cxx;1;1;0;0"), ProtocolKind::Native),
                 fp::ConversionError);
    EXPECT_THROW(control::DecodeClock("", ProtocolKind::Native), fp::ConversionError);
}

TEST(ControlQueries, VersionSplitsIntoTheLabels) {
    EXPECT_EQ(control::VersionQuery(true).options, 2u);
    EXPECT_EQ(control::VersionQuery(false).body, "1$v");
    const std::string shortText =
        control::DecodeVersion(Framed("1#RTHERMAL/1.02"), ProtocolKind::Native, true);
    const auto posnet = control::SplitVersion(shortText, true);
    EXPECT_EQ(posnet.printerType, "THERMAL");
    EXPECT_EQ(posnet.second, "1.02");
    const auto vormena = control::SplitVersion(
        control::DecodeVersion(Framed("1#V3.01/2.00/MECH"), ProtocolKind::Native, false), false);
    EXPECT_EQ(vormena.second, "3.01");
    EXPECT_EQ(vormena.application, "2.00");
    EXPECT_EQ(vormena.printerType, "MECH");
}

TEST(ControlQueries, SaleAllowed) {
    EXPECT_EQ(control::SaleAllowedQuery("Chleb", "A").body, "$gChleb\rA/");
    const struct {
        std::string reply;
        std::string shown;
    } cases[] = {
        {Framed("1$G1/A/"), "Towar zablokowany: Tak, stawka PTU = A"},
        {Framed("1$G0/B/"), "Towar zablokowany: Nie, stawka PTU = B"},
        {"", "Towar zablokowany: Brak odpowiedzi, stawka PTU = "},
        {Framed("1$G7/C/"), "Towar zablokowany: Brak odpowiedzi, stawka PTU = C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control::DecodeSaleAllowed(c.reply, ProtocolKind::Native), c.shown) << c.reply;
}

TEST(ControlQueries, ShortReads) {
    EXPECT_EQ(control::ExchangeRateQuery("EUR").body, "&mEUR\r");
    EXPECT_EQ(control::DecodeExchangeRate(Framed("1#M4.3210/"), ProtocolKind::Native), "4.3210");
    EXPECT_EQ(control::DecodeCurrentReceiptValue(Framed("1#R12.50/"), ProtocolKind::Native),
              "12.50");
    // Under the Taxi protocol the same frame arrives between STX and ETX.
    EXPECT_EQ(control::DecodeCurrentReceiptValue("\x02\x1bP1#R3.00/\x03", ProtocolKind::Taxi),
              "3.00");
    EXPECT_EQ(control::DecodePaperLength(Framed("1@p120/"), ProtocolKind::Native), 120);
    // An unreadable length or an empty reply gives 0.
    EXPECT_EQ(control::DecodePaperLength(Framed("1@pabc/"), ProtocolKind::Native), 0);
    EXPECT_EQ(control::DecodePaperLength("", ProtocolKind::Native), 0);
}

TEST(ControlQueries, PrinterTestResults) {
    EXPECT_EQ(control::PrinterTestQuery(37).body, "37$t");
    // "1" shows OK, "0" shows Błąd, and a missing result shows "Nie testowany".
    EXPECT_EQ(control::DecodePrinterTest(Framed("5#T1"), ProtocolKind::Native), "OK");
    EXPECT_EQ(control::DecodePrinterTest(Framed("5#T0"), ProtocolKind::Native), "Błąd");
    EXPECT_EQ(control::DecodePrinterTest(Framed("5#T"), ProtocolKind::Native), "Nie testowany");
}

TEST(ControlQueries, AuthorizationState) {
    // State and error come as slash-ended fields, followed by CR-ended text lines.
    const auto state = control::DecodeAuthorizationState(Framed("1#A45/3/Linia 1\rLinia 2\r"),
                                                         ProtocolKind::Native);
    EXPECT_EQ(state.state, "45");
    EXPECT_EQ(state.error, "3");
    EXPECT_EQ(state.lines, (std::vector<std::string>{"Linia 1", "Linia 2"}));
    EXPECT_EQ(control::AuthorizationDescription("45"), "Próba połączenia z Centrum Rozliczeniowym");
    EXPECT_EQ(control::AuthorizationDescription("0"),
              "Transakcja niezainicjowana (stan spoczynku)");
    EXPECT_EQ(control::AuthorizationDescription("100"), "Transakcja zakończona");
    // A numeric code with no description, or a non-numeric code, gives no value.
    EXPECT_FALSE(control::AuthorizationDescription("3"));
    EXPECT_FALSE(control::AuthorizationDescription("x"));
}

}  // namespace
