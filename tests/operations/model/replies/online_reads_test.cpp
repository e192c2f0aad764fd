/*
 * Checks decoders for several online-read replies. EReceiptStateText builds a multi-line text from
 * a printout number and a state code. Each Decode function turns one reply into caption lines:
 * missing fields are left empty, and yes/no flags map to one of two texts. DecodeOwnershipType
 * picks a caption from the ownership code and, for a lease, adds a date. The request helpers put
 * their arguments before fixed command suffixes.
 */
#include "operations/model/replies/online_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"
#include "operations/model/replies/ereceipt_state.h"
#include "tests/operations/model/replies/canned_replies.h"

namespace {

using Lines = std::vector<std::string>;
using replies_test::Checked;

TEST(EReceiptState, States) {
    const struct {
        std::string reply;
        const char* text;
    } cases[] = {
        {fp::WrapNative("?e12/1/"), "Numer wydruku: 12\r\ne-paragon został wysłany."},
        {fp::WrapNative("?e12/2/"),
         "Numer wydruku: 12\r\ne-paragon nie został wysłany.\r\nParagon został wydrukowany."},
        {fp::WrapNative("?e13/3/"),
         "Numer wydruku: 13\r\ne-paragon nie został wysłany.\r\nPonawiane będą próby jego "
         "wysłania."},
        {fp::WrapNative("?e14/0/"), "Numer wydruku: 14"},
        {"", "Numer wydruku: "},
    };
    // Lines are joined by CRLF. State 1 adds "sent", while 2 and 3 add "not sent" plus a follow-up
    // line. State 0 adds nothing. An empty reply still gives the caption, with no number.
    for (const auto& c : cases) EXPECT_EQ(fp::ops::EReceiptStateText(c.reply), c.text);
}

TEST(OnlineReads, Requests) {
    // The flag becomes 0 or 1 before the semicolon, and the count follows it.
    EXPECT_EQ(fp::ops::VersionAndCrcRequest(false, 10), "0;10?si");
    EXPECT_EQ(fp::ops::VersionAndCrcRequest(true, 5), "1;5?si");
    // kDefaultDisplaySeconds formats as 10, followed by the unit "s".
    EXPECT_EQ(fp::ops::DisplayTimeCaption(fp::ops::kDefaultDisplaySeconds),
              "Czas wyświetlania informacji na wyświetlaczu: 10 s");
    EXPECT_EQ(fp::ops::EftRequest(0), "0?EFTa");
    EXPECT_EQ(fp::ops::EftRequest(2), "2?EFTa");
}

TEST(OnlineReads, CaptionedValues) {
    EXPECT_EQ(fp::ops::DecodeDeviceId(fp::WrapNative("?DevIDABC-123\r")),
              Lines{"Identyfikator urządzenia: ABC-123"});
    EXPECT_EQ(fp::ops::DecodeKeyDates(Checked("$gsKey2024-01-01\r2025-01-01\r2026-01-01\r")),
              (Lines{"Data dla pierwszego klucza:", "  2024-01-01", "Data dla drugiego klucza:",
                     "  2025-01-01", "Data dla trzeciego klucza:", "  2026-01-01"}));
    EXPECT_EQ(fp::ops::DecodeVersionAndCrc(Checked("$sifpsim\r2.01\rA1B2\r")),
              (Lines{"Nazwa programu:", "  fpsim", "Numer wersji programu:", "  2.01",
                     "Suma kontrolna:", "  A1B2"}));
    // Only one date is present. The other two captions still appear, each with an indented empty
    // value.
    EXPECT_EQ(fp::ops::DecodeKeyDates(Checked("$gsKey2024-01-01\r")),
              (Lines{"Data dla pierwszego klucza:", "  2024-01-01",
                     "Data dla drugiego klucza:", "  ", "Data dla trzeciego klucza:", "  "}));
    EXPECT_EQ(fp::ops::DecodeActualizerVersion(fp::WrapNative("$vu3.4.5/")),
              Lines{"Wersja: 3.4.5"});
}

TEST(OnlineReads, Flags) {
    const struct {
        Lines (*decode)(std::string_view);
        std::string reply;
        const char* line;
    } cases[] = {
        {fp::ops::DecodeRepositoryCommunication, fp::WrapNative("$Cpdc0/"), "Komunikacja poprawna"},
        {fp::ops::DecodeRepositoryCommunication, fp::WrapNative("$Cpdc1/"), "Brak komunikacji"},
        {fp::ops::DecodeRepositoryCommunication, fp::WrapNative("1#E21"), "Brak komunikacji"},
        {fp::ops::DecodeEftResult, fp::WrapNative("$EFTa0/"), "Wykonanie zadania powiodło się"},
        {fp::ops::DecodeEftResult, fp::WrapNative("$EFTa3/"), "Wykonanie zadania nie powiodło się"},
        {fp::ops::DecodeEftResult, "", "Wykonanie zadania nie powiodło się"},
    };
    // Only code 0 counts as success or communication. Any other code, a foreign reply or an empty
    // one gives the failure text.
    for (const auto& c : cases) EXPECT_EQ(c.decode(c.reply), Lines{c.line}) << c.line;
}

TEST(OnlineReads, OwnershipType) {
    const struct {
        std::string body;
        Lines lines;
    } cases[] = {
        {"211#X0/", {"Typ własności: Własna"}},
        {"211#X1/2026/5/7/",
         {"Typ własności: Dzierżawiona", "Data wygaśnięcia dzierżawy: 2026-05-07"}},
        {"211#X1/", {"Typ własności: Dzierżawiona", "Data wygaśnięcia dzierżawy: --"}},
        {"211#X2/", {"Typ własności: Leasing"}},
        {"211#X4/", {"Typ własności: Inny"}},
        {"211#X9/", {"Typ własności:   ???"}},
        {"1#E21", {"Typ własności:   ???"}},
    };
    // For code 1, "2026/5/7/" becomes the date 2026-05-07, so month and day are zero-padded.
    // Without the date fields it shows "--". Unknown codes and foreign replies give the
    // placeholder caption.
    for (const auto& c : cases)
        EXPECT_EQ(fp::ops::DecodeOwnershipType(fp::WrapNative(c.body)), c.lines) << c.body;
}

}  // namespace
