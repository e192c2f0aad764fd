/*
 * Checks how RecordDecoder turns one framed reply into a FiscalRecord: the lines shown for each
 * record kind, the flags that add fields, hexadecimal records, damaged, short and malformed
 * replies, converted text and the CSV row. Replies are built with Record, which frames a body
 * together with its matching checksum, and the expected lines are built with Header, Join, Letters
 * and Fields. A decoder keeps a record number across calls. A fresh decoder starts at 1, and after
 * a hexadecimal record the count goes on from the printer's number. A reply that is not a fiscal
 * record throws fp::Error.
 */
#include "operations/model/fiscal_memory/record_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/model/fiscal_memory/event_names.h"
#include "operations/model/fiscal_memory/record_csv.h"

namespace {

using namespace fp::ops::fm;
using Lines = std::vector<std::string>;

// The header date as the printer sends it, six parts each ended by a semicolon; Header expects it
// shown as 25-3-14 10:22:05.
constexpr const char* kDate = "25;3;14;10;22;05;";

// A record as the printer sends it: framed, with a checksum that matches.
std::string Record(const std::string& body) {
    return fp::WrapNative(body + fp::NativeChecksum(body));
}

// Gives the three lines that every record of a known kind starts with. Every record here carries
// kDate, so the date line is fixed.
Lines Header(int number, const std::string& title) {
    return {"--- Rekord nr " + std::to_string(number) + " ---", "Rodzaj rekordu: " + title,
            "Data i czas zapisu: 25-3-14 10:22:05"};
}

// Takes the first list by value, so the joined result is returned and the caller's list is left as
// it was.
Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lines "pattern" for the letters A..G with the values v1..v7.
Lines Letters(const std::string& pattern, const std::string& prefix = "v") {
    Lines lines;
    for (char letter = 'A'; letter <= 'G'; ++letter) {
        std::string line = pattern;
        line.replace(line.find("%s"), 2, std::string(1, letter));
        line.replace(line.find("%s"), 2, prefix + std::to_string(letter - 'A' + 1));
        lines.push_back(line);
    }
    return lines;
}

// Fields("v", '/') is v1/v2/v3/v4/v5/v6/v7/, the seven rate values that Letters("...", "v")
// expects in the same order.
std::string Fields(const std::string& prefix, char terminator, int count = 7) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += prefix + std::to_string(i) + terminator;
    return out;
}

// Each body is the kind, flag A and flag B, then #X, the record date and the kind's own fields;
// last marks the record that ends the read.
TEST(FiscalMemoryRecords, KindsAndFieldTables) {
    const struct {
        const char* name;
        std::string body;
        Lines lines;
        bool last;
    } cases[] = {
        {"end of data after its header", std::string("25;0;0#X") + kDate,
         Header(1, "Koniec rekordów w pamięci fiskalnej"), true},
        {"daily report, basic", std::string("10;0;0#X") + kDate + "12;1;0;3.50/" + Fields("v", '/'),
         Join(Join(Header(1, "Dane raportu dobowego"),
                   {"Ilość paragonów: 12", "Ilość anulowanych paragonów: 1",
                    "Ilość zmian w bazie towarowej: 0", "Wartość anulowanych paragonów: 3.50"}),
              Letters("Wartość sprzedaży w stawce %s: %s")),
         false},
        {"rate change: four fields read and not shown",
         std::string("11;0;0#X") + kDate + "1;2;3;4/" + Fields("v", '/'),
         Join(Header(1, "Dane zmiany stawek VAT"), Letters("Wartość stawki %s: %s")), false},
        {"RAM reset, invoices", std::string("22;0;0#X") + kDate + "7;2;",
         Join(Header(1, "Dane rekordu zerowania pamięci RAM dla urządzeń drukujących faktury VAT"),
              {"Przyczyna zerowania: 7", "Numer zerowania: 2"}),
         false},
        {"sale after a reset: header only", std::string("13;0;0#X") + kDate,
         Header(1, "Dane rozpoczęcia sprzedaży po zerowaniu pamięci RAM"), false},
        {"service intervention, a known reason",
         std::string("15;0;0#X") + kDate + "25/3/14/10/22/4;1;",
         Join(Header(1, "Dane interwencji serwisowej"),
              {"Data i czas: 25-3-14 10:22", "Przyczyna: Zmiana czasu", "Atrybuty: 1"}),
         false},
        {"service intervention, reason 7 as received",
         std::string("15;0;0#X") + kDate + "25/3/14/10/22/7;0;",
         Join(Header(1, "Dane interwencji serwisowej"),
              {"Data i czas: 25-3-14 10:22", "Przyczyna: 7", "Atrybuty: 0"}),
         false},
        {"service intervention, reason not a number",
         std::string("15;0;0#X") + kDate + "25/3/14/10/22/x1;0;",
         Join(Header(1, "Dane interwencji serwisowej"),
              {"Data i czas: 25-3-14 10:22", "Przyczyna: x1", "Atrybuty: 0"}),
         false},
        {"currency", std::string("30;0;0#X") + kDate + "1;2;3;EUR\r25/3/14/10/22/4.3000/",
         Join(Header(1, "Dane rekordu ustawienia zmiany waluty"),
              {"Nazwa waluty: EUR", "Data i czas: 25-3-14 10:22", "Kurs wymiany: 4.3000"}),
         false},
        {"reset, extended: kind 100 has no line, \"0\" is Nie",
         std::string("36;0;0#X") + kDate + "1;3;100;0;",
         Join(Header(1, "Dane rekordu zerowania pamięci RAM (wersja rozszerzona)"),
              {"Przyczyna zerowania: 1", "Numer zerowania: 3", "Sprzedaż po zerowaniu: Nie"}),
         false},
        {"reset, extended: a known kind, anything but \"0\" is Tak",
         std::string("36;0;0#X") + kDate + "1;3;26367;00;",
         Join(Header(1, "Dane rekordu zerowania pamięci RAM (wersja rozszerzona)"),
              {"Przyczyna zerowania: 1", "Numer zerowania: 3",
               "Rodzaj zerowania: Zerowanie pamięci podręcznej", "Sprzedaż po zerowaniu: Tak"}),
         false},
        {"card closure, short form", std::string("33;0;0#X") + kDate + "1;2;3;77/25/3/14/10/22/",
         Join(Header(1, "Dane rekordu zamknięcia karty kopii elektronicznej"),
              {"Numer karty: 77", "Data i czas: 25-3-14 10:22"}),
         false},
        {"unknown kind: nothing written", std::string("14;0;0#X") + kDate + "1;2;3;", {}, false},
    };
    // A fresh decoder for each case, so every record is number 1.
    for (const auto& c : cases) {
        RecordDecoder decoder;
        const FiscalRecord record = decoder.Decode(Record(c.body));
        EXPECT_EQ(record.lines, c.lines) << c.name;
        EXPECT_EQ(record.last, c.last) << c.name;
        EXPECT_TRUE(record.checksumOk) << c.name;
        EXPECT_EQ(record.number, 1) << c.name;
    }
}

// Kind 20: "Ilość wycen" is in the record only with flag A.
TEST(FiscalMemoryRecords, DailyReportForInvoicesFollowsFlagA) {
    // Shared by both bodies. With flag A set, the one extra field goes between these and the tail,
    // so the same tail follows either way.
    const std::string common = "5;1;0;9;100.00/23.00/40;0;120;40;";
    const std::string tail = "2.00/" + Fields("p", '/') + Fields("f", '/') + "3/";
    const Lines before = {"Ilość paragonów: 5",
                          "Ilość anulowanych paragonów: 1",
                          "Ilość zmian w bazie towarowej: 0",
                          "Numer raportu dobowego: 9",
                          "Wartość sprzedaży: 100.00",
                          "Wartość podatku: 23.00",
                          "Ilość wydruków: 40",
                          "Flaga zerowania: 0",
                          "Numer ostatniego paragonu: 120",
                          "Numer ostatniego wydruku: 40"};
    Lines after = {"Wartość anulowanych paragonów: 2.00"};
    after = Join(after, Letters("Wartość sprzedaży na paragony w stawce %s: %s", "p"));
    after = Join(after, Letters("Wartość sprzedaży na faktury w stawce %s: %s", "f"));
    after.push_back("Ilość faktur: 3");
    const std::string title = "Dane rekordu raportu dobowego z dodatkowymi danymi dla faktur VAT";

    RecordDecoder off;
    // Flag A off: the body has no "6;" field, and the decoder must not show "Ilość wycen".
    EXPECT_EQ(off.Decode(Record("20;0;0#X" + std::string(kDate) + common + tail)).lines,
              Join(Join(Header(1, title), before), after));
    RecordDecoder on;
    // Flag A on: the extra field is read right after the common fields, and its line comes before
    // the cancelled-receipts value.
    EXPECT_EQ(on.Decode(Record("20;1;0#X" + std::string(kDate) + common + "6;" + tail)).lines,
              Join(Join(Join(Header(1, title), before), {"Ilość wycen: 6"}), after));
}

// Kinds 34 to 39 always carry the flag A fields; the flag only decides whether they show.
TEST(FiscalMemoryRecords, UniversalDailyReportReadsFlaggedFieldsEitherWay) {
    std::string body = "5;1;0;9;100.00/23.00/40;1;120;40;";
    body += "6;";     // Ilość wycen
    body += "2.00/";  // anulowane
    body += "0.50/";  // Opłata
    body += Fields("p", '/') + Fields("t", '/') + "30.00/130.00/";
    body += Fields("f", '/') + Fields("g", '/') + "1.00/2.00/";
    body += "3;17;4.00/5.00/" + Fields("r", '/') + "PLN\r";
    body += "1;";        // anulowane wyceny
    body += "ABCDEF\r";  // skrót
    const std::string title =
        "Dane uniwersalnego rekordu raportu dobowego (format dla kopii elektronicznej i faktur "
        "VAT)";

    // The same body is decoded once with flag A off and once with it on; only the display of the
    // flagged fields differs.
    RecordDecoder off;
    const FiscalRecord hidden = off.Decode(Record("34;0;0#X" + std::string(kDate) + body));
    RecordDecoder on;
    const FiscalRecord shown = on.Decode(Record("34;1;0#X" + std::string(kDate) + body));
    // True when the record holds this exact line anywhere.
    auto has = [](const FiscalRecord& record, const std::string& line) {
        return std::find(record.lines.begin(), record.lines.end(), line) != record.lines.end();
    };
    for (const char* flagged : {"Ilość wycen: 6", "Opłata: 0.50", "Ilość anulowanych wycen: 1"}) {
        EXPECT_FALSE(has(hidden, flagged)) << flagged;
        EXPECT_TRUE(has(shown, flagged)) << flagged;
    }
    // The fields after the flagged ones decode the same in both records, which holds only if the
    // flagged fields are read whatever the flag says.
    for (const FiscalRecord* record : {&hidden, &shown}) {
        EXPECT_EQ(record->lines[1], "Rodzaj rekordu: " + title);
        EXPECT_TRUE(has(*record, "Wartość anulowanych paragonów: 2.00"));
        EXPECT_TRUE(has(*record,
                        "Wartość podatku ze sprzedaży na paragony narastająco w "
                        "stawce G: t7"));
        EXPECT_TRUE(has(*record, "Numer ostatniej faktury: 17"));
        EXPECT_TRUE(has(*record, "Wartość stawki C: r3"));
        EXPECT_TRUE(has(*record, "Nazwa waluty: PLN"));
        EXPECT_EQ(record->lines.back(), "Skrót kryptograficzny: ABCDEF");
    }
    // Exactly the three flagged lines are added when flag A is on.
    EXPECT_EQ(shown.lines.size(), hidden.lines.size() + 3);
}

TEST(FiscalMemoryRecords, TicketFieldsShowWithFlagB) {
    std::string body = "1;0;0;1;1.00/0.23/1;0;1;1;0;0.00/0.00/";
    body += Fields("p", '/') + Fields("t", '/') + "0/0/" + Fields("f", '/') + Fields("g", '/');
    body += "0/0/0;0;0/0/" + Fields("r", '/') + "PLN\r0;HASH\r";
    // The start and end of sales, six date parts each; the end is shown with its seconds, as
    // 25-3-14 20:00:00.
    body += "25;3;14;08;00;00;25;3;14;20;00;00;";
    // Five counts read only when flag B is set, the third flag in the body's prefix.
    body += "11/12/13/14/15/";
    RecordDecoder decoder;
    const Lines lines = decoder.Decode(Record("39;0;1#X" + std::string(kDate) + body)).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Wartość podatku ze sprzedaży narastająco w stawce A: t1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Data i czas zakończenia sprzedaży: 25-3-14 20:00:00"),
              lines.end());
    // The five ticket lines are the last lines of the record.
    const Lines tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (Lines{"Ilość biletów normalnych: 11", "Ilość biletów ulgowych z dopłatami: 12",
                           "Ilość biletów ulgowych bez dopłat: 13",
                           "Ilość biletów zagranicznych: 14", "Sprzedaż niepodlegająca PTU: 15"}));
    RecordDecoder withoutB;
    const Lines plain = withoutB.Decode(Record("39;0;0#X" + std::string(kDate) + body)).lines;
    // Without flag B the same body yields exactly five fewer lines: the trailing counts are
    // neither read nor shown.
    EXPECT_EQ(plain.size(), lines.size() - 5);
}

TEST(FiscalMemoryRecords, HexadecimalRecordsFollowThePrintersNumbers) {
    RecordDecoder decoder;
    // A hexadecimal body is number/event/size/data followed by CR. Event 9 has no name, so it
    // shows with its id.
    const FiscalRecord unknown = decoder.Decode(Record("40#X57/9/3/0A0B0C\r"));
    EXPECT_EQ(unknown.lines, (Lines{"--- Rekord nr 57 ---", "Rodzaj rekordu: Heksadecymalny",
                                    "Rodzaj rekordu: Nieznany typ rekordu (Id = 9)",
                                    "Całkowity rozmiar danych: 3", "Dane: 0A0B0C"}));
    EXPECT_FALSE(unknown.last);
    // The printer's number replaces the decoder's own count.
    EXPECT_EQ(decoder.RecordNumber(), 57);

    // Event 1 is named Raport dobowy, so after number 58 the next native record becomes 59.
    const FiscalRecord daily = decoder.Decode(Record("40#X58/1/2/FFFF\r"));
    EXPECT_EQ(daily.lines[2], "Rodzaj rekordu: Raport dobowy");
    // A record of the other formats counts on from the printer's number.
    EXPECT_EQ(decoder.Decode(Record("13;0;0#X" + std::string(kDate))).number, 59);

    // Number 0 with event 0 ends the read.
    const FiscalRecord end = decoder.Decode(Record("40#X0/0/0/\r"));
    EXPECT_TRUE(end.last);
    EXPECT_EQ(end.lines[2], "Rodzaj rekordu: Koniec odczytu");
}

TEST(FiscalMemoryRecords, EventKindNames) {
    const struct {
        int kind;
        const char* name;
    } cases[] = {
        {0, "Koniec odczytu"},
        {4, "Stawki VAT"},
        {5, "Nieznany typ rekordu (Id = 5)"},
        {27, "Zmiana daty/czasu"},
        {40, "Przegląd serwisowy"},
        {41, "Nieznany typ rekordu (Id = 41)"},
        {-3, "Nieznany typ rekordu (Id = -3)"},
    };
    // Ids without a name, negatives included, get the "Nieznany typ rekordu (Id = n)" line.
    for (const auto& c : cases) EXPECT_EQ(EventKindName(c.kind), c.name);
}

TEST(FiscalMemoryRecords, DamagedRecordIsShownAndMarked) {
    std::string reply = Record(std::string("12;0;0#X") + kDate + "3;2;");
    // Spoil the checksum's first digit.
    char& digit = reply[reply.size() - 4];
    // Switching between 0 and 1 always changes the digit, so the checksum can never still match.
    digit = digit == '0' ? '1' : '0';
    RecordDecoder decoder;
    // A bad checksum does not stop decoding. The kDamagedRecordLine warning goes right after the
    // header, and the fields still follow.
    const FiscalRecord record = decoder.Decode(reply);
    EXPECT_FALSE(record.checksumOk);
    EXPECT_EQ(record.lines,
              Join(Join(Header(1, "Dane zerowania pamięci RAM"), {std::string(kDamagedRecordLine)}),
                   {"Przyczyna zerowania: 3", "Numer zerowania: 2"}));
}

TEST(FiscalMemoryRecords, ShortRecordShowsMissingFieldsEmptyAndNeverTheChecksum) {
    // The record stops after the first rate value; its checksum follows at once.
    RecordDecoder decoder;
    // The body stops inside the rate values; the decoder must not read the checksum that follows
    // as field text.
    const FiscalRecord record =
        decoder.Decode(Record(std::string("10;0;0#X") + kDate + "12;1;0;3.50/v1"));
    EXPECT_TRUE(record.checksumOk);
    const Lines tail(record.lines.end() - 7, record.lines.end());
    EXPECT_EQ(tail[0], "Wartość sprzedaży w stawce A: v1");
    // The six missing rates still get their lines, each with an empty value.
    for (std::size_t i = 1; i < tail.size(); ++i)
        EXPECT_EQ(tail[i], "Wartość sprzedaży w stawce " + std::string(1, char('A' + i)) + ": ");
    // Cut inside the header: the missing date parts are empty.
    RecordDecoder cut;
    // Only the year and month are present, so the day, hour, minute and second show empty.
    EXPECT_EQ(cut.Decode(Record("12;0;0#X25;3")).lines[2], "Data i czas zapisu: 25-3- ::");
}

TEST(FiscalMemoryRecords, RepliesOfAnotherForm) {
    const struct {
        const char* name;
        std::string reply;
        const char* message;
    } cases[] = {
        {"no frame", "12;0;0#X", "Odebrany pakiet 12;0;0#X ma nieprawidłową ramkę."},
        {"second end marker", Record("12#X") + "\x1b\\", "ma nieprawidłową ramkę."},
        {"no #X", Record("1#E21"), "nie jest rekordem pamięci fiskalnej."},
        {"kind not a number", Record("x;0;0#X1;2;"), "nie jest rekordem pamięci fiskalnej."},
        {"hex number not a number", Record("40#Xa/1/0/\r"), "nie jest rekordem pamięci fiskalnej."},
    };
    // Each reply must throw fp::Error whose text holds the expected part; a normal return counts
    // as a failure.
    for (const auto& c : cases) {
        RecordDecoder decoder;
        try {
            decoder.Decode(c.reply);
            ADD_FAILURE() << c.name;
        } catch (const fp::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(FiscalMemoryRecords, TextsConvertedFromThePrintersCharacterSet) {
    // Mazovia 0xA7 stands for "ó" here; the converter stands in for the engine's.
    RecordDecoder decoder([](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (static_cast<unsigned char>(c) == 0xA7) c = '\xF3';
        return out;
    });
    const FiscalRecord record =
        decoder.Decode(Record(std::string("31;0;0#X") + kDate + "1;2;3;Z\xA7\r25/3/14/10/22/1/"));
    // Kind 31 shows the currency name first, after the three header lines, in its converted form.
    EXPECT_EQ(record.lines[3], "Nazwa waluty: Zó");
}

TEST(FiscalMemoryRecords, CsvRows) {
    RecordDecoder decoder;
    const FiscalRecord reset = decoder.Decode(Record(std::string("12;0;0#X") + kDate + "3;2;"));
    // One row is the record number, the kind title, the date and each field line, separated by
    // commas and ended by CRLF.
    EXPECT_EQ(CsvRow(reset),
              "1,Dane zerowania pamięci RAM,25-3-14 10:22:05,Przyczyna zerowania: 3,Numer "
              "zerowania: 2\r\n");
    const FiscalRecord currency =
        decoder.Decode(Record(std::string("30;0;0#X") + kDate + "1;2;3;A,\"B\"\r25/3/14/10/22/1/"));
    // A field holding a comma or a quote is quoted, with each inner quote doubled.
    EXPECT_NE(CsvRow(currency).find(",\"Nazwa waluty: A,\"\"B\"\"\","), std::string::npos);
    // An unknown kind has no lines, so CsvRow returns an empty string instead of a row.
    EXPECT_EQ(CsvRow(decoder.Decode(Record("14;0;0#X"))), "");
    const FiscalRecord hex = decoder.Decode(Record("40#X9/1/2/ABCD\r"));
    // A hexadecimal record has no date, so that column is empty, and the event line follows as a
    // field.
    EXPECT_EQ(CsvRow(hex),
              "9,Heksadecymalny,,Rodzaj rekordu: Raport dobowy,Całkowity rozmiar danych: 2,Dane: "
              "ABCD\r\n");
}

}  // namespace
