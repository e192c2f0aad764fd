/*
 * Turns each device-information reply into display lines in UTF-8. Each item index has a block of
 * Fields whose order must match the reply's CR-ended fields, because DecodeDeviceInformation takes
 * one field per Field in turn. A field's CP1250 value is shown after its label, or is replaced by
 * a choice text when the field has choices. The index just past the last block is the
 * protected-memory item, which has its own reader because its fields are split by ";" and CR.
 */
#include "operations/model/replies/device_information.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

// A plain field shows label + value; a mapped one the text of its choice, else `other`, else
// label + value.
struct Field {
    // The label is shown before the value, and it is also the fallback when neither a choice nor
    // `other` applies.
    std::string_view label;
    // Value/text pairs. When this list is empty the value is always shown after the label.
    std::vector<Choice> choices = {};
    // Shown for any value that matches no choice. When it is empty, such a value falls back to
    // label + value.
    std::string_view other = {};
};

using Block = std::vector<Field>;

// Nine fields in reply order; only the electronic copy field is mapped.
Block General() {
    return {{"Nazwa urządzenia: "},
            {"Wersja programu: "},
            {"Wersja modułu drukującego: "},
            {"Nazwa systemu: "},
            {"Wersja systemu: "},
            {"Liczba wyświetlaczy: "},
            {"Maksymalna liczba znaków w linii bufora wydruku: "},
            {"Kopia elektroniczna: ",
             {{0, "Kopia elektroniczna: brak"},
              {1, "Kopia elektroniczna: jest"},
              {2, "Rodzaj urządzenia: kasa softwareowa"}}},
            {"Rozmiar pamięci fiskalnej w bajtach: "}};
}

// Versions 1 and 2 differ in the first labels, the mode texts and two closing dates.
Block FiscalMemory(bool version2) {
    // In version 1 only the value 0 is mapped, so any other value reads "fiscal". Version 2 maps 0
    // and 1 and shows any other value as "fiskalny zamknięty".
    Block block;
    if (version2) {
        block = {{"Rozmiar pamięci fiskalnej: "},
                 {"Rozmiar rekordu: "},
                 {"Tryb działania: ",
                  {{0, "Tryb działania: niefiskalny"}, {1, "Tryb działania: fiskalny"}},
                  "Tryb działania: fiskalny zamknięty"}};
    } else {
        block = {
            {"Rozmiar pamięci fiskalnej w bajtach: "},
            {"Rozmiar rekordu w bajtach: "},
            {"Tryb działania: ", {{0, "Tryb działania: niefiskalny"}}, "Tryb działania: fiskalny"}};
    }
    // These fifteen labels come after the first three fields in both versions and keep the reply's
    // order.
    for (std::string_view label :
         {"Numer unikatowy: ", "Numer NIP: ", "Maksymalna liczba rekordów: ", "Liczba rekordów: ",
          "Maksymalna liczba raportów dobowych: ", "Liczba raportów dobowych: ",
          "Maksymalna liczba zerowań RAM: ", "Liczba zerowań RAM: ",
          "Maksymalna liczba zmian stawek PTU: ", "Liczba zmian stawek PTU: ",
          "Maksymalna liczba zmian waluty: ", "Liczba zmian waluty: ", "Data fiskalizacji: ",
          "Data zamknięcia trybu fiskalnego: ", "Nazwa bieżącej waluty: "})
        block.push_back({label});
    // Only version 2 replies carry these last two dates.
    if (version2) {
        block.push_back({"Data ostatniego raportu dobowego: "});
        block.push_back({"Data ostatniego zapisu do pamięci fiskalnej: "});
    }
    return block;
}

// Eleven plain fields, each shown as label + value.
Block FiscalMemory3() {
    return {{"Liczba zdarzeń ogólnych: "},
            {"Maksymalna liczba zdarzeń ogólnych: "},
            {"Liczba dokumentów fiskalnych: "},
            {"Maksymalna liczba dokumentów fiskalnych: "},
            {"Liczba zmian klucza publicznego: "},
            {"Liczba zmian tablicy stawek ulg: "},
            {"Liczba zmian tablicy grup ulg: "},
            {"Liczba przeglądów serwisowych: "},
            {"Rozmiar  danych zdarzeń: "},
            {"Maksymalny rozmiar danych zdarzeń: "},
            {"Nr ewidencyjny: "}};
}

// Only the manufacturer-options field is mapped. A value outside 0-2 has no `other` text, so it is
// shown as label + value.
Block FiscalMemory4() {
    return {{"Liczba zapisów: "},
            {"Maksymalna liczba zapisów: "},
            {"Liczba zmian stawek ulg: "},
            {"Liczba zmian grup ulg: "},
            {"Liczba przeglądów serwisowych: "},
            {"Maksymalna liczba przeglądów serwisowych: "},
            {"Rozmiar  zapisanych danych: "},
            {"Maksymalny rozmiar do zapisu: "},
            {"Opcje producenta: ",
             {{0, "Opcje producenta: Obsługa funkcji aptecznych"},
              {1, "Opcje producenta: Obsługa funkcji bileterki"},
              {2, "Opcje producenta: Standardowa drukarka fiskalna"}}}};
}

// The power mode maps only 0 (accumulator), so any other value reads as the power supply. An
// accumulator state outside 0-4 reads "uszkodzony".
Block PowerState() {
    return {{"Tryb zasilania: ",
             {{0, "Tryb zasilania: praca na akumulatorze"}},
             "Tryb zasilania: praca na zasilaczu"},
            {"Napięcie zasilacza [mV]: "},
            {"Napięcie akumulatora [mV]: "},
            {"Napięcie baterii do podtrzymania RAM/zegara [mV]: "},
            {"Stan akumulatora: ",
             {{0, "Stan akumulatora: całkiem rozładowany"},
              {1, "Stan akumulatora: niski poziom naładowania"},
              {2, "Stan akumulatora: naładowany i działa poprawnie"},
              {3, "Stan akumulatora: ładowanie akumulatora"},
              {4, "Stan akumulatora: napięcie akumulatora poza zakresem"}},
             "Stan akumulatora: akumulator uszkodzony"},
            {"Status baterii podtrzymującej RAM / zegar: ",
             {{0, "Status baterii podtrzymującej RAM / zegar: rozładowana / uszkodzona"},
              {1, "Status baterii podtrzymującej RAM / zegar: kwalifikuje się do naładowania"}},
             "Status baterii podtrzymującej RAM / zegar: stan baterii dobry"},
            {"Poziom naładowania akumulatora [%]: "}};
}

// Four plain fields with no mapping.
Block PowerDetails() {
    return {{"Podłączony zasilacz: "},
            {"Napięcie zasilacza: "},
            {"Napięcie akumulatora: "},
            {"Napięcie bateryjki: "}};
}

// The font maps only 0 and the paper amount only 0, so any other value shows their `other` texts.
// The cutter maps 1 and 2, so 0 or anything else reads "wyłączony".
Block PrintState() {
    return {{"Wersja modułu drukującego: "},
            {"Maksymalna liczba znaków w linii: "},
            {"Szerokość wydruku w [mm]: "},
            {"Czcionka: ", {{0, "Czcionka: normalna"}}, "Czcionka: powiększona"},
            {"Obcinacz papieru: ",
             {{1, "Obcinacz papieru: pełne obcięcie"}, {2, "Obcinacz papieru: częściowe obcięcie"}},
             "Obcinacz papieru: wyłączony"},
            {"Ilość papieru: ",
             {{0, "Ilość papieru: poniżej poziomu krytycznego"}},
             "Ilość papieru: powyżej poziomu krytycznego"}};
}

// A drawer value matching neither 0 nor 1 reads "nie obsługiwane".
Block Drawer() {
    return {{"Stan szuflady: ",
             {{0, "Stan szuflady: otwarta"}, {1, "Stan szuflady: zamknięta"}},
             "Stan szuflady: nie obsługiwane"}};
}

// Six plain size fields in the reply's order.
Block Cache() {
    return {{"Rozmiar całkowity w bajtach: "}, {"Rozmiar całkowity w liniach wydruku: "},
            {"Rozmiar krytyczny w bajtach: "}, {"Rozmiar krytyczny w liniach wydruku: "},
            {"Rozmiar zajęty w bajtach: "},    {"Rozmiar zajęty w liniach wydruku: "}};
}

// Every mapped field here has an "Nieznany" `other`, so an unexpected value never shows as label +
// value.
Block Fiscalization() {
    return {{"Status: ",
             {{0, "Status: Niefiskalna"},
              {1, "Status: Fiskalna"},
              {2, "Status: Tryb \"tylko odczyt\""}},
             "Status: Nieznany"},
            {"Data fiskalizacji: "},
            {"Numer NIP: "},
            {"Numer ewidencyjny: "},
            {"Identyfikator pamięci chronionej: "},
            {"Typ urządzenia: ",
             {{0, "Typ urządzenia: Ogólne"},
              {1, "Typ urządzenia: Taksówkowe"},
              {2, "Typ urządzenia: Apteczne"},
              {3, "Typ urządzenia: Biletowe"},
              {4, "Typ urządzenia: Gastronomiczne"},
              {5, "Typ urządzenia: Do automatów"},
              {6, "Typ urządzenia: Wolnocłowe"}},
             "Typ urządzenia: Nieznany"},
            {"Typ numeracji paragonów: ",
             {{0, "Typ numeracji paragonów: Globalny"}, {1, "Typ numeracji paragonów: Dobowy"}},
             "Typ numeracji paragonów: Nieznany"},
            {"Typ własności: ",
             {{0, "Typ własności: Własna"},
              {1, "Typ własności: Dzierżawiona"},
              {2, "Typ własności: Leasing"},
              {3, "Typ własności: Wynajem"},
              {4, "Typ własności: Inny"}},
             "Typ własności: Nieznany"}};
}

// In the order of kDeviceInformationItems, without the protected-memory item.
const std::vector<Block>& Blocks() {
    // Built once on the first call. The position in this list is the item index, and the
    // protected-memory item takes the index right after the last entry.
    static const std::vector<Block> blocks = {General(),
                                              FiscalMemory(false),
                                              FiscalMemory(true),
                                              FiscalMemory3(),
                                              FiscalMemory4(),
                                              PowerState(),
                                              PowerDetails(),
                                              PrintState(),
                                              Drawer(),
                                              Cache(),
                                              {{"Ilość towarów w bazie: "}},
                                              {{"Rodzaj portu: "}},
                                              Fiscalization()};
    return blocks;
}

// A mapped field whose value finds no choice and that has no `other` text falls through to label +
// value, like a plain field.
std::string FieldLine(const Field& field, const std::string& value) {
    if (!field.choices.empty()) {
        if (const std::string_view* text = FindChoice(field.choices, value))
            return std::string(*text);
        if (!field.other.empty()) return std::string(field.other);
    }
    return std::string(field.label) + Cp1250ToUtf8(value);
}

// After the status code, the first ";" field is read and discarded. The next ";" field is the
// memory number, and then five CR-ended fields follow.
std::vector<std::string> ProtectedMemory(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kStatusReply);
    fields.Next(";");
    std::vector<std::string> lines;
    lines.push_back("Numer pamięci chronionej: " + Cp1250ToUtf8(fields.Next(";")));
    for (std::string_view label : {"Etykieta pamięci chronionej: ", "Ostatni JPKID: ",
                                   "Pierwszy raport dobowy w pamięci chronionej: ",
                                   "Ilość wolnego miejsca w pamięci: ", "Pojemność pamięci: "})
        lines.push_back(std::string(label) + Cp1250ToUtf8(fields.Next("\r")));
    return lines;
}

}  // namespace

std::vector<std::string> DecodeDeviceInformation(std::size_t itemIndex, std::string_view reply) {
    const std::vector<Block>& blocks = Blocks();
    // With the thirteen blocks above, index 13 is the protected-memory item, and any higher index
    // gives no lines.
    if (itemIndex == blocks.size()) return ProtectedMemory(reply);
    if (itemIndex > blocks.size()) return {};
    FieldReader fields(reply);
    fields.Skip(kTextInfoReply);
    std::vector<std::string> lines;
    // Exactly one line is made per Field, even when the reply has fewer fields than the block.
    for (const Field& field : blocks[itemIndex])
        lines.push_back(FieldLine(field, fields.Next("\r")));
    return lines;
}

}  // namespace fp::ops
