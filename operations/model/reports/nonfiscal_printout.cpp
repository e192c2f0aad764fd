/*
 * Builds the packets of a free non-fiscal printout and holds the list of printout templates.
 * NonFiscalPackets emits up to three kinds of packet in order: a start packet with the printout
 * id, header id and option bits, one packet per numbered grid row made by LineBody, and an end
 * packet with the system number and additional lines. LineBody uses LineAttributes to turn a row's
 * ticked attribute cells into semicolon parameters, and passes each argument through
 * BodyContext::Text.
 */
#include "operations/model/reports/nonfiscal_printout.h"

#include "core/command_names.h"
#include "core/whole_number.h"

namespace fp::ops {

using namespace names::code;

namespace {

using H = std::vector<const char*>;

// Each entry pairs a template id with its name and printed titles, and NonFiscalTemplates returns
// them in this order.
const NonFiscalTemplate kTemplates[] = {
    {2, "Transakcje odłożone.", H{"TRANSAKCJE ODŁOŻONE"}},
    {3, "Raport funkcji operatora.", H{"RAPORT FUNKCJI OPERATORA"}},
    {4, "Raport kasjera.", H{"RAPORT KASJERA X", "RAPORT KASJERA Z"}},
    {5, "Raport środków płatności.", H{"RAPORT ŚRODKÓW PŁATNOŚCI X", "RAPORT ŚRODKÓW PŁATNOŚCI Z"}},
    {6, "Sprzedaż zarejestrowana w kasie.", H{}},
    {7, "Pokwitowanie.", H{"POKWITOWANIE"}},
    {8, "Przedpłata.", H{"PRZEDPŁATA", "ZWROT PRZEDPŁATY"}},
    {9, "Bon upominkowy.", H{}},
    {10, "Nota kredytowa.", H{}},
    {11, "Nota kredytowa – zwrot.", H{}},
    {12, "Kupon rabatowy", H{}},
    {13, "Płatność za probraniem", H{}},
    {14, "Przelew bankowy", H{}},
    {15, "Bon upominkowy", H{}},
    {16, "Rabat dla pracownika.", H{}},
    {17, "Wymiana środków płatności.", H{}},
    {18, "Operacje kasowe.", H{"WPŁATA DO KASY", "WYPŁATA Z KASY"}},
    {19, "Błędy kasy.", H{}},
    {20, "Cennik.", H{}},
    {21, "Wydanie bonu upominkowego", H{}},
    {22, "Potwierdzenie transakcji", H{}},
    {23, "Potwierdzenie doładowania", H{}},
    {24, "Skup walut", H{}},
    {25, "Bon rabatowy", H{}},
    {26, "Raport zmianowy", H{}},
    {27, "Rozliczenie Konta", H{}},
    {28, "Raport kasy/kasjera", H{}},
    {29, "Wpłata/wypłata", H{"WPŁATA", "WYPŁATA"}},
    {30, "Stany liczników", H{}},
    {31, "Raport tankowania", H{}},
    {32, "Potwierdzenie zapłaty kartą", H{}},
    {33, "Waluta w sejfie", H{}},
    {34, "Raport alarmu paliwa", H{}},
    {35, "Bilet do myjni", H{}},
    {36, "Raport stanu paliw", H{}},
    {37, "Raport dostawy paliw", H{}},
    {38, "Raport zmiany BP partnerclub", H{}},
    {39, "Potwierdzenie podarunku", H{}},
    {40, "Potwierdzenie wydania podarunku", H{}},
    {41, "Potwierdzenie płatności kartą kredytową", H{}},
    {42, "Potwierdzenie doładowania numeru GSM", H{}},
    {43, "Potwierdzenie doładowania", H{}},
    {44, "Potwierdzenie zapłaty", H{}},
    {45, "Kupon rabatowy", H{}},
    {46, "Potwierdzenie transakcji", H{}},
    {47, "Transaction", H{}},
    {100, "Transakcja elektroniczna.", H{"TRANSAKCJA ELEKTRONICZNA", "ZWROT"}},
    {102, "Potwierdzenie sprzedaży prepaid.", H{}},
    {103, "Potwierdzenie płatności za rachunek.", H{}},
    {104, "Transakcja lojalnościowa.", H{}},
    {105, "Parametry schematu lojalności / karty klienta.", H{}},
    {106, "Wydanie nagrody.", H{}},
    {107, "Raport opłat notarialnych", H{}},
    {108, "Pokwitowanie zapłaty kartą", H{}},
    {109, "Pokwitowanie DCC", H{}},
    {110, "Operacje zamknięcia otwarcia szuflady", H{}},
    {111, "Zapłata rachunku", H{}},
    {112, "Kupon rabatowy", H{}},
    {120, "Przyznanie punktów", H{}},
    {121, "Program flota", H{}},
    {122, "Raport wysyłki", H{}},
    {123, "Przekazanie utargu wypłata z kasy", H{}},
    {170, "Pokwitowanie zwrotu", H{}},
    {180, "Potwierdzenie wydania karty podarunkowej", H{}},
    {190, "Leśnik", H{}},
    {195, "R*E*K*L*A*M*A", H{}},
    {200, "WYDRUK NIEFISKALNY", H{"WYDRUK NIEFISKALNY"}},
};

// A cell holding only spaces and tabs counts as empty here, unlike the plain empty() test that
// LineBody uses for arguments.
bool Filled(const std::string& cell) {
    return cell.find_first_not_of(" \t") != std::string::npos;
}

}  // namespace

std::span<const NonFiscalTemplate> NonFiscalTemplates() {
    return kTemplates;
}

bool IsTicked(const std::string& cell) {
    // Only the first byte is compared, so a cell that starts with the ticked glyph counts as
    // ticked whatever follows it.
    return !cell.empty() && cell.front() == kTickedCell.front();
}

std::string LineAttributes(const PrintoutRow& row) {
    auto on = [&](int column) { return IsTicked(row[static_cast<std::size_t>(column)]); };
    // Size bits are header font 1, double height 2, double width 4, inverse 8, quad height 16 and
    // quad width 32, e.g. double height with quad width gives ";34".
    const int bits = (on(HeaderFont) ? 1 : 0) | (on(DoubleHeight) ? 2 : 0) |
                     (on(DoubleWidth) ? 4 : 0) | (on(Inverse) ? 8 : 0) | (on(QuadHeight) ? 16 : 0) |
                     (on(QuadWidth) ? 32 : 0);
    // Built from the right: each part is prepended, a plain one only when something follows.
    std::string out = bits != 0 ? ";" + std::to_string(bits) : std::string();
    // A ticked part adds ";1". An unticked part adds ";0" only when a later part is already
    // present, so trailing zeros are never sent.
    auto prepend = [&](bool ticked, const char* value) {
        if (ticked)
            out = std::string(";") + value + out;
        else if (!out.empty())
            out = ";0" + out;
    };
    prepend(on(Centred), "1");
    // Small takes the font slot with value 2 and overrides Font2. Unlike prepend, it is added even
    // when nothing follows it.
    if (on(Small))
        out = ";2" + out;
    else
        prepend(on(Font2), "1");
    prepend(on(Inverse), "1");
    prepend(on(Big), "1");
    // Only Centred ticked: Centred gives ";1", then font ";0;1", inverse ";0;0;1", big ";0;0;0;1".
    // A row with nothing ticked gives "".
    return out;
}

std::string LineBody(const BodyContext& ctx, const std::string& printoutId,
                     const PrintoutRow& row) {
    // A row whose number cell is blank yields no packet.
    if (!Filled(row[0])) return {};
    std::size_t last = 0;
    // Arguments are sent up to the last non-empty one in columns 1..7, so empty arguments in
    // between keep their place and trailing ones are dropped. Last stays 0 when there are none.
    for (std::size_t c = 1; c < kFirstAttributeColumn; ++c)
        if (!row[c].empty()) last = c;
    // The body is printout id, ";", line number, attribute parameters and command code, then each
    // argument followed by CR.
    std::string body = printoutId + ";" + row[0] + LineAttributes(row) + kNonFiscalPrintout;
    for (std::size_t c = 1; c <= last; ++c) body += ctx.Text(row[c]) + "\r";
    return body;
}

std::vector<std::string> NonFiscalPackets(const BodyContext& ctx, const NonFiscalPrintout& v) {
    std::vector<std::string> packets;
    // The start packet is left out when the end is independent. Its option bits are margin 1, copy
    // only 2, no header 4 and no stripes 8, e.g. copy only with no stripes appends ";10", and a
    // zero value is omitted.
    if (v.sendStart && !v.independentEnd) {
        const int options = (v.margin ? 1 : 0) | (v.copyOnly ? 2 : 0) | (v.noHeader ? 4 : 0) |
                            (v.noStripes ? 8 : 0);
        std::string body = "0;" + v.printoutId + ";" + v.headerId;
        if (options != 0) body += ";" + std::to_string(options);
        packets.push_back(body + kNonFiscalPrintout);
    }
    if (v.sendLines && !v.independentEnd)
        for (const PrintoutRow& row : v.lines)
            if (std::string body = LineBody(ctx, v.printoutId, row); !body.empty())
                packets.push_back(std::move(body));
    if (v.sendEnd) {
        int count = 0;
        for (int i = 3; i >= 1 && count == 0; --i)
            if (!v.additional[static_cast<std::size_t>(i - 1)].empty()) count = i;
        const bool numbered = !v.systemNumber.empty();
        // An independent end sends the fixed id 255 in place of the printout id.
        std::string body = v.independentEnd ? std::string("1;255;") : "1;" + v.printoutId + ";";
        // Next comes "1" when a system number follows or "0" when none does, then the count of
        // additional lines.
        body +=
            std::string(numbered ? "1" : "0") + ";" + std::to_string(count) + kNonFiscalPrintout;
        if (numbered) body += ctx.Text(v.systemNumber) + "\r";
        for (int i = 0; i < count; ++i)
            body += ctx.Text(v.additional[static_cast<std::size_t>(i)]) + "\r";
        packets.push_back(body);
    }
    return packets;
}

}  // namespace fp::ops
