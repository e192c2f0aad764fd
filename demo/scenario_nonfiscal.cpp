/*
 * Runs the printer library's non-fiscal printout calls as demo scenarios and sends each call's
 * success flag to the owning DemoScenarios. Each run builds a fresh NonFiscalScenarios that holds
 * only references to the demo and the printer. Each method either fills VariantLists item by item
 * between an open call and a close call for the same printout number, or builds one flags/text
 * list and passes it to a single NonFiscalPrintout200 or NonFiscalPrintout call. RegisterNonFiscal
 * binds most methods to scenario names, and two DemoScenarios members forward to the block/line
 * variant and the receipt printout.
 */
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_files.h"
#include "demo/long_call.h"
#include "demo/sample_texts.h"
#include "demo/scenarios.h"
#include "printerlib/text_codec.h"

namespace fpdemo {

namespace {

using fplib::VariantList;
namespace flag = fplib::line_flag;

// Footer lines shared by the scenarios: Footer() adds a third line naming the operation, and
// NonFiscalPrintout adds the same three lines by hand.
constexpr const char* kFooter1 = "Test drukowania wydruku niefiskalnego";
constexpr const char* kFooter2 = "o dowolnej treści za pomocą dedykowanej";
constexpr const char* kCashier = "Jan Demowski";
constexpr const char* kCheckout = "Kasa 1";
// Passed as the system number, together with kCashier and kCheckout, to NonFiscalPrintout200 and
// NonFiscalPrintout.
constexpr const char* kSystemNumber = "123456789#32";

// The printouts of the catalogue and how many header variants each is printed with.
struct Predefined {
    // The printout number sent to the open, item and close calls.
    int number;
    int headers;  // printed once per header 0..headers; 0: once
};

// Lists 2..40, then 100, then 102..112, in that order, so 1 and 101 are never printed. A number
// missing from the switch gets 0 headers, which means one pass. Example: 104 maps to 10, so
// NonFiscalPrintouts opens it 11 times, once for each header 0..10.
std::vector<Predefined> PredefinedPrintouts() {
    auto headers = [](int n) {
        switch (n) {
            case 2:
            case 23:
            case 25:
            case 28:
            case 29:
            case 103:
            case 111: return 2;
            case 105: return 3;
            case 4:
            case 20:
            case 102:
            case 108:
            case 109: return 4;
            case 22: return 6;
            case 27: return 7;
            case 110: return 8;
            case 104: return 10;
            default: return 0;
        }
    };
    std::vector<Predefined> out;
    for (int n = 2; n <= 40; ++n) out.push_back({n, headers(n)});
    out.push_back({100, 0});
    for (int n = 102; n <= 112; ++n) out.push_back({n, headers(n)});
    return out;
}

// "0 1 2 3 ..." cut to the field's width.
std::string Digits(std::size_t width) {
    std::string text;
    for (int i = 0; text.size() < width; ++i) text += std::to_string(i % 10) + " ";
    return text.substr(0, width);
}

// "a 1 c 2 e 3 ..." cut to the field's width.
std::string LettersAndDigits(std::size_t width) {
    // Even j adds a letter 'a'+j%26, so only every second letter appears ('a', 'c', 'e' ... 'y',
    // then 'a' again). Odd j adds ((j+1)/2)%10. Example: j=0..4 gives "a 1 c 2 e ", so width 5
    // returns "a 1 c".
    std::string text;
    for (int j = 0; text.size() < width; ++j) {
        text += j % 2 == 0 ? std::string(1, static_cast<char>('a' + j % 26))
                           : std::to_string(((j + 1) / 2) % 10);
        text += ' ';
    }
    return text.substr(0, width);
}

// The test arguments of every item of a printout, in item order.
std::vector<std::vector<std::string>> PrintoutItems(int number) {
    // Printouts 2 and 3 have fixed items. Printout 3 has a single item with two arguments.
    if (number == 2) return {{LettersAndDigits(42)}, {Digits(24)}, {Digits(24)}};
    if (number == 3) return {{Digits(4), LettersAndDigits(26)}};
    // Example: printout 5 gets 1+35%40=36 items and printout 40 gets 1+0=1. The four overrides
    // below replace the formula for 100, 4, 28 and 22.
    int count = 1 + (number * 7) % 40;
    if (number == 100) count = 117;
    if (number == 4) count = 78;
    if (number == 28) count = 77;
    if (number == 22) count = 70;
    std::vector<std::vector<std::string>> items;
    for (int i = 0; i < count; ++i) {
        // Widths cycle 8,12,16,20,24,28 and return to 8 at i=6. Even items are digits and odd
        // items alternate letters and digits, one argument each.
        const std::size_t width = 8 + static_cast<std::size_t>(i * 4) % 24;
        items.push_back({i % 2 == 0 ? Digits(width) : LettersAndDigits(width)});
    }
    return items;
}

// The name of a font combination, as the sample prints it.
std::string FontName(unsigned f) {
    // Joins the names of the set bits with "+" in the fixed order below. Example: HeaderFont with
    // Centred gives "Big+Center". Bits not checked here are ignored, and when none of the checked
    // bits is set the result is "Normal".
    std::string name;
    auto add = [&](unsigned bit, const char* part) {
        if (f & bit) name += (name.empty() ? "" : "+") + std::string(part);
    };
    add(flag::HeaderFont, "Big");
    add(flag::DoubleHeight, "High");
    add(flag::DoubleWidth, "Wide");
    add(flag::ThinFont, "Font2");
    add(flag::Inverse, "Negative");
    add(flag::Centred, "Center");
    return name.empty() ? "Normal" : name;
}

// Holds no state beyond the two references, so the demo and the printer must outlive every
// instance.
class NonFiscalScenarios {
public:
    NonFiscalScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void NonFiscalPrintouts();
    void NonFiscalPrintout200_1();
    void NonFiscalPrintout200_2();
    void NonFiscalPrintout200_3(bool leftMargin, bool separatedLines);
    void NonFiscalPrintout();
    void OpenNonFiscalPrintoutEx();
    void CardReceipt();
    void ReceiptPrintouts();

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // A flag-only line adds one integer. A text line adds the integer followed by the text. An
    // empty text therefore adds nothing after the flags.
    void Line(VariantList& list, unsigned flags, const std::string& text = {}) {
        list.AddInteger(flags);
        if (!text.empty()) list.AddText(text);
    }
    // Returns a new list owned by the caller. The third line wraps the operation name in double
    // quotes.
    std::unique_ptr<VariantList> Footer(const char* operation) {
        auto footer = FP.CreateVariantList();
        footer->AddText(kFooter1);
        footer->AddText(kFooter2);
        footer->AddText(std::string("funkcji \"") + operation + "\"");
        return footer;
    }
    int LineWidth();
    // The stored graphics the printout shows, written where the printer's differ from the
    // files next to the program; nothing of it is reported.
    void UploadGraphics();

    // Neither reference is owned. Report writes through demo_, and every call goes through FP.
    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// First prints printout 22 with header 2, sending the four fixed lines each as item 14. It then
// walks the whole catalogue.
void NonFiscalScenarios::NonFiscalPrintouts() {
    auto list = FP.CreateVariantList();
    Report(FP.OpenNonFiscalPrintout(22, 2), "OpenNonFiscalPrintout");
    for (const char* line :
         {"Litwo, Ojczyzno moja, Ty jesteś", "jak zdrowie, ile Cię trzeba ce-",
          "nić, ten tylko sie dowie, kto  ", "Cię stracił...                 "}) {
        // The list is cleared before each item, so every item call carries exactly one text.
        list->Clear();
        list->AddText(line);
        Report(FP.NonFiscalPrintoutItem(22, 14, *list), "NonFiscalPrintoutItem");
    }
    list->Clear();
    Report(FP.CloseNonFiscalPrintout(22, "", *list), "CloseNonFiscalPrintout");

    for (const Predefined& printout : PredefinedPrintouts()) {
        // The bound is inclusive: headers 0 gives one pass, and headers 4 gives passes 0..4.
        for (int header = 0; header <= printout.headers; ++header) {
            Report(FP.OpenNonFiscalPrintout(printout.number, header), "OpenNonFiscalPrintout");
            // Items are sent only on the header-0 pass. Later passes open and immediately close
            // with an empty list.
            if (header == 0) {
                const auto items = PrintoutItems(printout.number);
                for (std::size_t item = 0; item < items.size(); ++item) {
                    list->Clear();
                    for (const std::string& argument : items[item]) list->AddText(argument);
                    // The item number is the item's position in PrintoutItems.
                    Report(FP.NonFiscalPrintoutItem(printout.number, static_cast<int>(item), *list),
                           "NonFiscalPrintoutItem");
                }
            }
            list->Clear();
            Report(FP.CloseNonFiscalPrintout(printout.number, "", *list), "CloseNonFiscalPrintout");
        }
    }
}

// The whole printout is one flags/text list sent in a single call. Cashier, checkout and system
// number are empty strings, and the footer is an empty list.
void NonFiscalScenarios::NonFiscalPrintout200_1() {
    auto list = FP.CreateVariantList();
    Line(*list, 5, "Promocja Weekendowa!");
    Line(*list, 16);
    Line(*list, 4, "Za zakupy o wartości powyżej 200 zł");
    Line(*list, 4, "otrzymujesz kupon uprawniający do 12%");
    Line(*list, 4, "zniżki na zakupy od 4 do 6 października!");
    Line(*list, 256);
    Line(*list, 4, "Zachowaj kupon!");
    Line(*list, 4, "Okaż podczas zakupów");
    Line(*list, 4, "od 4 do 6 października 2021");
    Line(*list, 256);
    Line(*list, 16);
    Line(*list, 2048, "1174926#85");
    auto footer = FP.CreateVariantList();
    Report(FP.NonFiscalPrintout200(*list, true, true, "", "", "", *footer),
           "NonFiscalPrintout200_1");
}

// Same single-call form as NonFiscalPrintout200_1, but with the sample cashier, checkout and
// system number and a three-line footer.
void NonFiscalScenarios::NonFiscalPrintout200_2() {
    auto list = FP.CreateVariantList();
    Line(*list, 5, "PRZYKŁAD WYDRUKU");
    Line(*list, 0, "1. Wysuw papieru:");
    for (int i = 0; i < 5; ++i) Line(*list, 256);
    Line(*list, 0, "2. Drukowanie linii podkreśleń:");
    for (int i = 0; i < 3; ++i) Line(*list, 16);
    Line(*list, 0, "3. Drukowanie zprogramowanych grafik:");
    for (int i = 0; i <= 4; ++i) Line(*list, 1024, std::to_string(i));
    Line(*list, 0, "4. Przełączanie˙zestawu czcionek˙w locie");
    // Each flag combination is printed as one line whose text is FontName of the same value.
    for (unsigned f : {0u,   1u,   64u,  32u, 128u, 129u, 192u, 160u, 2u,   3u,   66u,  34u,  130u,
                       131u, 194u, 162u, 33u, 161u, 4u,   5u,   68u,  36u,  132u, 133u, 196u, 164u,
                       37u,  165u, 7u,   70u, 38u,  134u, 135u, 198u, 166u, 39u,  167u}) {
        Line(*list, f, FontName(f));
    }
    Line(*list, 2048, "123456789012345678");
    Line(*list, 4096, SampleParagraph());
    Line(*list, 16);
    Report(FP.NonFiscalPrintout200(*list, true, true, kCashier, kCheckout, kSystemNumber,
                                   *Footer("NonFiscalPrintout200")),
           "NonFiscalPrintout200");
}

// Uses "LineCharCount" from the general info block only if it is 1 to 3 decimal digits, which
// keeps stoi from throwing or overflowing. Example: "64" gives 64, while "", "-1" or "1000" fall
// back to FP.LineCharCount(). A failed read or a missing block falls back the same way.
int NonFiscalScenarios::LineWidth() {
    auto info = FP.CreatePrnInfo();
    if (FP.ReadPrinterInfo(*info, fplib::info_type::PrnGeneralInfo)) {
        if (const fplib::InfoBlock* block = info->Block(fplib::info_type::PrnGeneralInfo)) {
            const std::string text = block->Value("LineCharCount");
            if (!text.empty() && text.size() < 4 &&
                text.find_first_not_of("0123456789") == std::string::npos) {
                return std::stoi(text);
            }
        }
    }
    return FP.LineCharCount();
}

void NonFiscalScenarios::NonFiscalPrintout200_3(bool leftMargin, bool separatedLines) {
    int width = LineWidth();
    // Widths under 8 become 40, which keeps each table row at least 4 characters wide.
    if (width < 8) width = 40;

    // The character table: printable ASCII, then the letters of the code page.
    std::string ansi;
    // Printable ASCII, 95 characters. The bytes added next bring the table to 169 characters.
    for (int c = 32; c <= 126; ++c) ansi += static_cast<char>(c);
    for (int c :
         {0x80, 0x81, 0x82, 0x83, 0x84, 0x88, 0x89, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x92, 0x96,
          0x97, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA3, 0xA5, 0xAF, 0xB3, 0xB5, 0xB9, 0xBA, 0xBC,
          0xBF, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE,
          0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD5, 0xD6, 0xD8, 0xD9, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB,
          0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8, 0xF9, 0xFA}) {
        ansi += static_cast<char>(c);
    }
    // Starts with one empty row so back() is valid, and starts a new row once the current one
    // holds width-4 characters. Example: width 40 gives rows of 36,36,36,36,25, and width 64 gives
    // rows of 60,60,49.
    std::vector<std::string> table(1);
    for (char c : ansi) {
        if (static_cast<int>(table.back().size()) == width - 4) table.emplace_back();
        table.back() += c;
    }

    auto list = FP.CreateVariantList();
    auto footer = Footer("NonFiscalPrintout200");
    // In separated mode the free printout is opened here and each line is sent as it is added.
    // Otherwise lines accumulate in list and go out in one call at the end.
    if (separatedLines) {
        Report(FP.OpenNonFiscalPrintoutEx(fplib::kFreePrintout, 0, leftMargin),
               "OpenNonFiscalPrintout");
    }
    auto add = [&](unsigned flags, const std::string& text = {}) {
        if (!separatedLines) {
            Line(*list, flags, text);
            return;
        }
        // The printout number and item for each line come from FreeLineTarget, depending only on
        // the flags.
        const auto [number, item] = fplib::FreeLineTarget(flags);
        list->Clear();
        // Item 0 always receives a text argument, even an empty one. Other items get a text only
        // when there is one.
        if (item == 0 || !text.empty()) list->AddText(text);
        Report(FP.NonFiscalPrintoutItemEx(number, item, *list, flags), "NonFiscalPrintoutItemEx");
    };

    // The first entry's flags depend on leftMargin.
    add(leftMargin ? 0x10100u : 0x100u);
    add(5, "PRZYKŁAD WYDRUKU");
    // Width 64 prints the table once with flags 0 and once with 128. Any other width prints it
    // twice with flags 0. Rows are converted from single-byte text to UTF-8 before sending.
    if (width == 64) {
        add(0, "Drukarka VORMENA TRIVEL ONLINE drukuje na papierze 80 mm");
        add(0, "64 znaki w wierszu czcionką normalną:");
        for (unsigned font : {0u, 128u}) {
            for (const std::string& row : table) add(font, fplib::AnsiToUtf8(row));
        }
    } else {
        add(0, "Drukarka drukuje na papierze 57 mm.");
        add(0, "Tablica znaków:");
        for (int pass = 0; pass < 2; ++pass) {
            for (const std::string& row : table) add(0, fplib::AnsiToUtf8(row));
        }
    }
    add(0, "3. Atrybuty czcionek:");
    for (unsigned f : {1u, 32u, 64u, 2u, 4u, 33u, 65u}) add(f, FontName(f));
    add(0, "4. Zaprogramowane grafiki:");
    for (int i = 0; i <= 4; ++i) add(1024, std::to_string(i));
    add(0, "5. Przełączanie˙zestawu czcionek˙w locie");
    for (unsigned f : {0u, 128u, 129u, 160u}) add(f, FontName(f));
    add(0, "6. Kod kreskowy:");
    add(2048, "123456789012345678");
    add(2048, "DLUGI KOD KRESKOWY");
    // The 4096 entry holding SampleParagraph is left out when leftMargin is set.
    if (!leftMargin) {
        add(0, "7. Kod QR:");
        add(4096, SampleParagraph());
    }

    // Separated mode closes the printout it opened, using the three-line footer. Block mode sends
    // list with the sample cashier, checkout and system number.
    if (separatedLines) {
        Report(FP.CloseNonFiscalPrintout(fplib::kFreePrintout, "", *footer),
               "CloseNonFiscalPrintout");
    } else {
        Report(
            FP.NonFiscalPrintout200(*list, true, true, kCashier, kCheckout, kSystemNumber, *footer),
            "NonFiscalPrintout200");
    }
}

namespace {

// The four-iterator std::equal returns false when the lengths differ. The unsigned char cast keeps
// bytes above 127 valid input for toupper. As a result, CRC strings that differ only in letter
// case count as equal.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Graphic slot i corresponds to file i in kFiles. The results of DeleteBitmap and WriteBitmap are
// ignored.
void NonFiscalScenarios::UploadGraphics() {
    static const char* const kFiles[] = {"00 vormena.bmp",  "01 buty1.bmp",    "02 buty2.bmp",
                                         "03 buty3.bmp",    "04 zdjęcie1.bmp", "05 zdjęcie2.bmp",
                                         "06 zdjęcie3.bmp", "07 singer1.bmp",  "08 singer2.bmp",
                                         "09 singer3.bmp",  "10 singer4.bmp",  "11 prezent.bmp"};
    constexpr int kPrintoutGraphic = 1;
    const std::string folder = fp::FindDataFile("Grafiki") + "/";
    for (int i = 0; i < static_cast<int>(std::size(kFiles)); ++i) {
        const std::string file = folder + kFiles[i];
        std::string device, version;
        // The version is read again for each file. If the read fails, that file is skipped.
        if (!FP.ReadVersion(device, version)) continue;
        std::string fileCrc, storedCrc;
        // Nothing is written when either CRC cannot be obtained or the two match.
        if (!FP.CalculateBitmapCRC(device, file, fileCrc) ||
            !FP.ReadBitmapCRC(kPrintoutGraphic, i, storedCrc) ||
            SameIgnoringCase(fileCrc, storedCrc))
            continue;
        // The old image is deleted first unless the stored CRC reads "0000".
        if (storedCrc != "0000") FP.DeleteBitmap(kPrintoutGraphic, i);
        FP.WriteBitmap(kPrintoutGraphic, i, 0, file);
    }
}

// Runs only when PrinterDriver equals one of the two names below. Otherwise it adds one line to
// the demo output and sends nothing.
void NonFiscalScenarios::NonFiscalPrintout() {
    if (FP.PrinterDriver != "TRIVEL ONLINE PL 1.0" && FP.PrinterDriver != "TRIVEL ONLINE PL 2.0") {
        demo_.AddLine(
            "NonFiscalPrintout skipped: it needs the printer driver TRIVEL ONLINE PL 1.0 "
            "or TRIVEL ONLINE PL 2.0");
        return;
    }
    auto options = FP.CreateOptions();
    // Key 65 is added twice with the same value.
    options->Add(64, "1");
    options->Add(65, "0");
    options->Add(39, "3");
    options->Add(65, "0");
    // If the options cannot be written, the scenario ends without uploading, printing or reporting
    // a result.
    if (!FP.WriteOptions(*options)) return;
    // Runs before the list is built and sent, so the 1024 entries below print whatever images the
    // upload left in the slots.
    UploadGraphics();

    auto open = FP.CreateNonFiscalPrintoutOpenParameters();
    open->cancelPrevious = true;
    open->skipLineResultChecking = true;
    open->leftMargin = false;
    open->printHeader = true;

    // Box-drawing placeholders and the printer's codes for them.
    auto boxes = [](std::string text) {
        static const std::pair<const char*, char> codes[] = {
            {"’", '\x01'}, {"-", '\x19'}, {"•", '\x02'}, {"‘", '\x03'},
            {"»", '\x04'}, {"|", '\x0F'}, {"†", '\x05'}, {"«", '\x06'},
            {"“", '\x07'}, {"·", '\x0B'}, {"”", '\x0E'}};
        for (const auto& [from, to] : codes) {
            for (std::size_t at = text.find(from); at != std::string::npos;
                 at = text.find(from, at + 1)) {
                text.replace(at, std::string(from).size(), std::string(1, to));
            }
        }
        return text;
    };

    auto list = FP.CreateVariantList();
    Line(*list, 262148, "PREZENTACJA MOŻLIWOŚCI DRUKARKI");
    Line(*list, 4, "Wydruk pokazuje możliwości, jakie");
    Line(*list, 4, "daje drukarka fiskalna VORMENA KEMRA.");
    struct Font {
        unsigned flags;
        const char* name;
        int width;
    };
    // Each font prints its name and then characters 33..127 in rows of the font's width, with 127
    // replaced by '~'. Example: width 32 gives rows of 32,32,31, width 64 gives 64,31, and width
    // 82 gives 82,13.
    for (const Font& font :
         {Font{0, "Czcionka normalna", 64}, Font{128, "Czcionka cienka", 64},
          Font{1, "Czcionka nagłówkowa", 32}, Font{129, "Czcionka nagłówkowa cienka", 32},
          Font{262144, "Czcionka trzecia", 32}, Font{262272, "Czcionka trzecia cienka", 32},
          Font{524288, "Czcionka mała", 82}}) {
        Line(*list, 256);
        Line(*list, font.flags, font.name);
        std::string row;
        for (int c = 33; c <= 127; ++c) {
            row += static_cast<char>(c == 127 ? '~' : c);
            if (static_cast<int>(row.size()) == font.width) {
                Line(*list, font.flags, row);
                row.clear();
            }
        }
        // Flushes the partial last row.
        if (!row.empty()) Line(*list, font.flags, row);
    }
    Line(*list, 256);
    for (unsigned f : {33u, 65u, 2u, 6u}) Line(*list, f, FontName(f));
    Line(*list, 311296, " M 1234");
    Line(*list, 311298, " M 1234");
    // The same box table is drawn once with flags 0 and once with 524288.
    for (unsigned font : {0u, 524288u}) {
        Line(*list, font, boxes("’------------------•----------------‘"));
        Line(*list, font, boxes("| Imię i nazwisko  | Stanowisko     |"));
        Line(*list, font, boxes("»------------------†----------------«"));
        Line(*list, font, boxes("| Jan Demowski     | Kasjer         |"));
        Line(*list, font, boxes("“------------------·----------------”"));
    }
    for (int i = 0; i <= 10; ++i) Line(*list, 1024, std::to_string(i));
    Line(*list, 2048, "123456789012345678");
    Line(*list, 2048, "DLUGI KOD KRESKOWY");
    Line(*list, 4096, SampleParagraph());

    // Footer, checkout, cashier and system number go in the close parameters. The open parameters,
    // the list and the close parameters are then passed to one call.
    auto close = FP.CreateNonFiscalPrintoutCloseParameters();
    close->footerLines.AddText(kFooter1);
    close->footerLines.AddText(kFooter2);
    close->footerLines.AddText("funkcji \"NonFiscalPrintout\"");
    close->checkoutName = kCheckout;
    close->cashierName = kCashier;
    close->systemNumber = kSystemNumber;
    Report(FP.NonFiscalPrintout(*open, *list, *close), "NonFiscalPrintout");
}

// Runs twice, first without and then with the left margin. Each pass reports the printed paper
// length read just after opening, as item 0 of the free printout.
void NonFiscalScenarios::OpenNonFiscalPrintoutEx() {
    auto list = FP.CreateVariantList();
    for (bool margin : {false, true}) {
        Report(FP.OpenNonFiscalPrintoutEx(fplib::kFreePrintout, 1, margin),
               "OpenNonFiscalPrintout");
        int millimetres = 0;
        Report(FP.ReadPrintedPaperLength(millimetres), "ReadPrintedPaperLength");
        list->Clear();
        list->AddText("Ilość zadrukowanego papieru [mm]: " + std::to_string(millimetres));
        Report(FP.NonFiscalPrintoutItemEx(fplib::kFreePrintout, 0, *list, 0),
               "NonFiscalPrintoutItemEx");
        list->Clear();
        Report(FP.CloseNonFiscalPrintout(fplib::kFreePrintout, "", *list),
               "CloseNonFiscalPrintout");
    }
}

// The transaction is filled with fixed values. A LongCall built on FP stays alive for the whole
// CardReceipt call.
void NonFiscalScenarios::CardReceipt() {
    fplib::CardTransaction t;
    t.terminalId = "1234-01";
    t.transactionNumber = "12";
    t.cardHolder = "Jan Demo";
    t.cardName = "VISA";
    t.cardNumber = "1234 7890 13 12";
    t.expiryMonth = 9;
    t.expiryYear = 2001;
    t.authorizationCode = "876543";
    t.amount = fplib::ToCurrency(100.00);
    t.credit = 0;
    LongCall longCall(FP);
    Report(FP.CardReceipt(t, 2, true), "CardReceipt");
}

// The second half of ReceiptAndNonFiscalPrintout.
void NonFiscalScenarios::ReceiptPrintouts() {
    // Opens the free printout with header 1 and prints three copies. Each copy has two empty
    // lines, its text as item 1, two more empty lines and an underline. The first two copies are
    // then followed by a feed and a second underline, and the third is not.
    auto open = FP.CreateNonFiscalPrintoutOpenParameters();
    auto list = FP.CreateVariantList();
    auto close = FP.CreateNonFiscalPrintoutCloseParameters();
    open->cancelPrevious = true;
    open->skipLineResultChecking = false;
    open->leftMargin = false;
    open->printHeader = true;
    open->nonFiscalStripes = true;
    open->print = true;
    constexpr int kPrintout = fplib::kFreePrintout;
    Report(FP.NonFiscalPrintoutOpen(kPrintout, 1, *open), "NonFiscalPrintoutOpen(...)");
    const char* texts[] = {"To mogłoby być potwierdzenie transakcji dla klienta",
                           "To mogłoby być potwierdzenie transakcji dla kasjera",
                           "To mógłby być jakiś inny dokuemt niefiskalny"};
    auto empty = [&] {
        list->Clear();
        // Empty lines go out as item 255 and underlines as item 254, each with an empty list and
        // its line flag.
        Report(FP.NonFiscalPrintoutItemEx(kPrintout, 255, *list, flag::EmptyLine),
               "NonFiscalPrintoutItemEx(...)");
    };
    auto underline = [&] {
        list->Clear();
        Report(FP.NonFiscalPrintoutItemEx(kPrintout, 254, *list, flag::UnderlineLine),
               "NonFiscalPrintoutItemEx(...)");
    };
    for (int copy = 0; copy < 3; ++copy) {
        empty();
        empty();
        list->Clear();
        list->AddText(texts[copy]);
        Report(FP.NonFiscalPrintoutItemEx(kPrintout, 1, *list, 0), "NonFiscalPrintoutItemEx(...)");
        empty();
        empty();
        underline();
        if (copy < 2) {
            Report(FP.FeedEx(0, true), "FeedEx(...)");
            underline();
        }
    }
    // The close parameters are passed exactly as created.
    Report(FP.NonFiscalPrintoutClose(kPrintout, *close), "NonFiscalPrintoutClose(...)");
}

}  // namespace

// with wraps a member pointer in a closure that builds a fresh NonFiscalScenarios on each run. The
// two NonFiscalPrintout200_3 variants need arguments, so they use direct lambdas, and both pass
// leftMargin false. ReceiptPrintouts is not registered here.
void DemoScenarios::RegisterNonFiscal() {
    auto with = [this](auto member) {
        return [this, member] {
            NonFiscalScenarios scenarios(*this, FP);
            (scenarios.*member)();
        };
    };
    Register("NonFiscalPrintouts", with(&NonFiscalScenarios::NonFiscalPrintouts));
    Register("NonFiscalPrintout200_1", with(&NonFiscalScenarios::NonFiscalPrintout200_1));
    Register("NonFiscalPrintout200_2", with(&NonFiscalScenarios::NonFiscalPrintout200_2));
    Register("NonFiscalPrintout200_AsBlock",
             [this] { NonFiscalScenarios(*this, FP).NonFiscalPrintout200_3(false, false); });
    Register("NonFiscalPrintout200_AsSeparatedLines",
             [this] { NonFiscalScenarios(*this, FP).NonFiscalPrintout200_3(false, true); });
    Register("NonFiscalPrintout", with(&NonFiscalScenarios::NonFiscalPrintout));
    Register("OpenNonFiscalPrintoutEx", with(&NonFiscalScenarios::OpenNonFiscalPrintoutEx));
    Register("CardReceipt", with(&NonFiscalScenarios::CardReceipt));
}

// Lets other scenarios choose both flags, which the registered entries fix at false/false and
// false/true.
void DemoScenarios::NonFiscalPrintout200_3(bool leftMargin, bool separatedLines) {
    NonFiscalScenarios(*this, FP).NonFiscalPrintout200_3(leftMargin, separatedLines);
}

// The only way ReceiptPrintouts is reached.
void DemoScenarios::ReceiptNonFiscalPrintouts() {
    NonFiscalScenarios(*this, FP).ReceiptPrintouts();
}

}  // namespace fpdemo
