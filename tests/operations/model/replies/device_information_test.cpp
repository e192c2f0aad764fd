/*
 * Covers DecodeDeviceInformation, which turns the reply to one entry of kDeviceInformationItems
 * into labelled lines, one per field. InfoReply builds a framed reply with numbered placeholder
 * fields, so each block's labels and field count can be checked and one field swapped for a coded
 * value. Also covered: coded values mapped to words or shown raw, short replies padded with empty
 * values, another command's reply, an empty reply, and an index past the table.
 */
#include "operations/model/replies/device_information.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/operations/model/replies/canned_replies.h"

namespace {

using Lines = std::vector<std::string>;
using replies_test::Checked;

// Positions in kDeviceInformationItems of the blocks tested by name; items 3, 6, 9, 10 and 11
// appear only by number.
constexpr std::size_t kGeneral = 0, kFiscal1 = 1, kFiscal2 = 2, kFiscal4 = 4, kPower = 5,
                      kPrint = 7, kDrawer = 8, kFiscalization = 12, kProtected = 13;

// n + "$I" + `count` fields "f1".."fN" with CR, field `at` (1-based) replaced by `value`.
std::string InfoReply(std::size_t item, std::size_t count, std::size_t at = 0,
                      std::string_view value = {}) {
    // Dropping the request's last two characters and adding "$I" gives the prefix the decoder
    // expects for that item, so "0$I" for item 0.
    const std::string_view request = fp::ops::kDeviceInformationItems[item].request;
    std::string body = std::string(request.substr(0, request.size() - 2)) + "$I";
    // The default at of 0 never equals i, which starts at 1, so every field keeps its placeholder.
    for (std::size_t i = 1; i <= count; ++i)
        body += (i == at ? std::string(value) : "f" + std::to_string(i)) + "\r";
    return Checked(body);
}

TEST(DeviceInformation, GeneralBlock) {
    // The byte 0xB3 in the name must come out as the letter shown, so the decoder converts the
    // printer's characters. The eighth field "1" reads as "jest".
    const std::string reply =
        Checked("0$IDrukarka \xB3\r2.01\r1.00\rfpsim\r42\r1\r40\r1\r2097152\r");
    const Lines expected = {"Nazwa urządzenia: Drukarka ł",
                            "Wersja programu: 2.01",
                            "Wersja modułu drukującego: 1.00",
                            "Nazwa systemu: fpsim",
                            "Wersja systemu: 42",
                            "Liczba wyświetlaczy: 1",
                            "Maksymalna liczba znaków w linii bufora wydruku: 40",
                            "Kopia elektroniczna: jest",
                            "Rozmiar pamięci fiskalnej w bajtach: 2097152"};
    EXPECT_EQ(fp::ops::DecodeDeviceInformation(kGeneral, reply), expected);
}

TEST(DeviceInformation, FiscalMemoryVersionTwoHasItsLabelsAndTwoMoreDates) {
    // Swapping field 3 for "1" reads as "fiskalny". Version two has 20 fields, and its last two
    // are dates.
    const Lines lines = fp::ops::DecodeDeviceInformation(kFiscal2, InfoReply(kFiscal2, 20, 3, "1"));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Rozmiar pamięci fiskalnej: f1");
    EXPECT_EQ(lines[1], "Rozmiar rekordu: f2");
    EXPECT_EQ(lines[2], "Tryb działania: fiskalny");
    EXPECT_EQ(lines[17], "Nazwa bieżącej waluty: f18");
    EXPECT_EQ(lines[18], "Data ostatniego raportu dobowego: f19");
    EXPECT_EQ(lines[19], "Data ostatniego zapisu do pamięci fiskalnej: f20");
}

TEST(DeviceInformation, ProtectedMemory) {
    // The number and label come first, separated by semicolons, before the CR fields.
    const std::string reply = Checked("210#X;7;ETYKIETA\rJPK-12\r2024-01-02\r1000\r4096\r");
    const Lines expected = {"Numer pamięci chronionej: 7",
                            "Etykieta pamięci chronionej: ETYKIETA",
                            "Ostatni JPKID: JPK-12",
                            "Pierwszy raport dobowy w pamięci chronionej: 2024-01-02",
                            "Ilość wolnego miejsca w pamięci: 1000",
                            "Pojemność pamięci: 4096"};
    EXPECT_EQ(fp::ops::DecodeDeviceInformation(kProtected, reply), expected);
}

// Each block takes the printer's field count: the last field lands on the last line.
TEST(DeviceInformation, EveryBlockTakesItsFieldCount) {
    // The table covers every item but the last, protected memory, whose reply is checked
    // separately. Placeholders that match no code fall into each block's default text, as with
    // paper, drawer and ownership.
    const struct {
        std::size_t count;
        const char* last;
    } blocks[] = {
        {9, "Rozmiar pamięci fiskalnej w bajtach: f9"},
        {18, "Nazwa bieżącej waluty: f18"},
        {20, "Data ostatniego zapisu do pamięci fiskalnej: f20"},
        {11, "Nr ewidencyjny: f11"},
        {9, "Opcje producenta: f9"},
        {7, "Poziom naładowania akumulatora [%]: f7"},
        {4, "Napięcie bateryjki: f4"},
        {6, "Ilość papieru: powyżej poziomu krytycznego"},
        {1, "Stan szuflady: nie obsługiwane"},
        {6, "Rozmiar zajęty w liniach wydruku: f6"},
        {1, "Ilość towarów w bazie: f1"},
        {1, "Rodzaj portu: f1"},
        {8, "Typ własności: Nieznany"},
    };
    ASSERT_EQ(std::size(blocks) + 1, fp::ops::kDeviceInformationItems.size());
    for (std::size_t item = 0; item < std::size(blocks); ++item) {
        const Lines lines =
            fp::ops::DecodeDeviceInformation(item, InfoReply(item, blocks[item].count));
        ASSERT_EQ(lines.size(), blocks[item].count) << item;
        EXPECT_EQ(lines.back(), blocks[item].last) << item;
    }
    // Two blanks, as the printer's makers wrote it.
    EXPECT_EQ(fp::ops::DecodeDeviceInformation(3, InfoReply(3, 11))[8],
              "Rozmiar  danych zdarzeń: f9");
}

TEST(DeviceInformation, MappedFields) {
    // Field 8 of the general block set to "2" changes the label itself to the device kind. Unknown
    // codes are shown raw in some blocks (5, 17). In others they fall back to a fixed text: "x"
    // reads as closed fiscal, "9" and "" as a damaged battery, "3" and "-1" as unknown.
    const struct {
        std::size_t item, count, at;
        const char* value;
        const char* line;
    } cases[] = {
        {kGeneral, 9, 8, "0", "Kopia elektroniczna: brak"},
        {kGeneral, 9, 8, "2", "Rodzaj urządzenia: kasa softwareowa"},
        {kGeneral, 9, 8, "5", "Kopia elektroniczna: 5"},
        {kFiscal1, 18, 3, "0", "Tryb działania: niefiskalny"},
        {kFiscal1, 18, 3, "2", "Tryb działania: fiskalny"},
        {kFiscal2, 20, 3, "0", "Tryb działania: niefiskalny"},
        {kFiscal2, 20, 3, "2", "Tryb działania: fiskalny zamknięty"},
        {kFiscal2, 20, 3, "x", "Tryb działania: fiskalny zamknięty"},
        {kFiscal4, 9, 9, "2", "Opcje producenta: Standardowa drukarka fiskalna"},
        {kFiscal4, 9, 9, "17", "Opcje producenta: 17"},
        {kPower, 7, 1, "0", "Tryb zasilania: praca na akumulatorze"},
        {kPower, 7, 1, "1", "Tryb zasilania: praca na zasilaczu"},
        {kPower, 7, 5, "3", "Stan akumulatora: ładowanie akumulatora"},
        {kPower, 7, 5, "9", "Stan akumulatora: akumulator uszkodzony"},
        {kPower, 7, 5, "", "Stan akumulatora: akumulator uszkodzony"},
        {kPower, 7, 6, "1",
         "Status baterii podtrzymującej RAM / zegar: kwalifikuje się do naładowania"},
        {kPower, 7, 6, "2", "Status baterii podtrzymującej RAM / zegar: stan baterii dobry"},
        {kPrint, 6, 4, "1", "Czcionka: powiększona"},
        {kPrint, 6, 5, "2", "Obcinacz papieru: częściowe obcięcie"},
        {kPrint, 6, 5, "0", "Obcinacz papieru: wyłączony"},
        {kPrint, 6, 6, "0", "Ilość papieru: poniżej poziomu krytycznego"},
        {kDrawer, 1, 1, "1", "Stan szuflady: zamknięta"},
        {kDrawer, 1, 1, "2", "Stan szuflady: nie obsługiwane"},
        {kFiscalization, 8, 1, "2", "Status: Tryb \"tylko odczyt\""},
        {kFiscalization, 8, 1, "3", "Status: Nieznany"},
        {kFiscalization, 8, 6, "6", "Typ urządzenia: Wolnocłowe"},
        {kFiscalization, 8, 6, "-1", "Typ urządzenia: Nieznany"},
        {kFiscalization, 8, 7, "1", "Typ numeracji paragonów: Dobowy"},
        {kFiscalization, 8, 8, "3", "Typ własności: Wynajem"},
        {kFiscalization, 8, 8, "5", "Typ własności: Nieznany"},
    };
    for (const auto& c : cases) {
        const Lines lines =
            fp::ops::DecodeDeviceInformation(c.item, InfoReply(c.item, c.count, c.at, c.value));
        ASSERT_EQ(lines.size(), c.count);
        EXPECT_EQ(lines[c.at - 1], c.line) << c.item << " field " << c.at << " = " << c.value;
    }
}

TEST(DeviceInformation, ShortForeignOrUnknown) {
    // Item 9 given one field still yields its six lines, and the missing values are left empty.
    const Lines cut = fp::ops::DecodeDeviceInformation(kDrawer + 1, Checked("5$I100\r"));
    ASSERT_EQ(cut.size(), 6u);
    EXPECT_EQ(cut[0], "Rozmiar całkowity w bajtach: 100");
    EXPECT_EQ(cut[1], "Rozmiar całkowity w liniach wydruku: ");

    // A reply to another command leaves the drawer line at "nie obsługiwane".
    const Lines foreign = fp::ops::DecodeDeviceInformation(kDrawer, Checked("1#E21"));
    EXPECT_EQ(foreign, Lines{"Stan szuflady: nie obsługiwane"});

    // An empty reply still gives all six labelled lines.
    const Lines noMemory = fp::ops::DecodeDeviceInformation(kProtected, "");
    ASSERT_EQ(noMemory.size(), 6u);
    EXPECT_EQ(noMemory[0], "Numer pamięci chronionej: ");

    // Index 14 lies past the table, so nothing is decoded.
    EXPECT_TRUE(fp::ops::DecodeDeviceInformation(14, InfoReply(kGeneral, 9)).empty());
}

}  // namespace
