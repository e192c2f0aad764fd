/*
 * Produces a canned header reply for the example window, plus the note that explains it. The reply
 * body is a fixed Windows-1250 text. It is kept as it is when the printer uses that code page and
 * is converted to Mazovia otherwise. The checksum of the resulting body is then appended and the
 * whole is framed, so ParseHeaderReply can read it like a real reply.
 */
#include "graphics/model/header_example.h"

#include "core/charset.h"
#include "core/framing.h"

namespace fp::gfx {

namespace {

// Windows-1250 texts: Ł 0xA3, ó 0xF3, ż 0xBF, ś 0x9C, ę 0xEA, ń 0xF1, ą 0xB9, Ś 0x8C.
constexpr const char* kBody =
    "5;2;1;1;3;2#a"
    "1/0/1/8/Hurtownia Zorza Sp. z o.o.\rul. R\xF3\xBF"
    "ana 5, 90-001 \xA3\xF3"
    "d\x9F\r"
    "1/1/8/Oddzia\xB3 Pomorski\r"
    "1/0/1/Sklep nr 12\r"
    "1/0/8/7/4/Punkt sprzeda\xBFy:\rul. \x8Cwi\xEAtoja\xF1ska\r21\r"
    "1/0/2/3/81-372\rGdynia\r";

}  // namespace

std::string ExampleHeaderReply(bool windowsCodePage) {
    // The checksum is taken over the converted bytes, so it matches the body in whichever set is
    // sent.
    const std::string body =
        windowsCodePage ? std::string(kBody) : ToPrinterCharset(kBody, PrinterCharset::Mazovia);
    // The counts at the front of the body, "5;2;1;1;3;2", declare five lines holding 2, 1, 1, 3
    // and 2 fields.
    return WrapNative(body + NativeChecksum(body));
}

const char* const kExampleNoteCaption = " Informacja";
const char* const kExampleNote =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
    "\\f0\\fs20 Przyk\\'b3adowy nag\\'b3\\'f3wek zawiera pola:\\par"
    "\\b Hurtownia Zorza Sp. z o.o.\\b0  - nazwa podatnika,\\par"
    "\\b ul. R\\'f3\\'bfana 5, 90-001 \\'a3\\'f3d\\'9f\\b0  - inna informacja (adres "
    "siedziby),\\par"
    "\\b Oddzia\\'b3 Pomorski\\b0  - inna informacja (czcionka nag\\'b3\\'f3wkowa),\\par"
    "\\b Sklep nr 12\\b0  - nazwa podatnika (ci\\'b9g dalszy),\\par"
    "\\b Punkt sprzeda\\'bfy:\\b0  - inna informacja, \\b ul. \\'8cwi\\'eatoja\\'f1ska\\b0  - "
    "nazwa ulicy, \\b 21\\b0  - numer budynku,\\par"
    "\\b 81-372\\b0  - kod pocztowy, \\b Gdynia\\b0  - miejscowo\\'9c\\'e6.\\par\\par"
    "W jednej linii mo\\'bfna zaprogramowa\\'e6 kilka rodzaj\\'f3w p\\'f3l; s\\'b9 one "
    "automatycznie oddzielane spacjami, pod warunkiem \\'bfe tekst mie\\'9cci si\\'ea w "
    "liczbie znak\\'f3w linii dla danego urz\\'b9dzenia.\\par}";

}  // namespace fp::gfx
