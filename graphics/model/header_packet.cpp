/*
 * Converts a printout header to and from the "#a" packet the printer takes and returns, and to and
 * from one-line header files. BuildHeaderPacket checks the header, then writes the counts followed
 * by each line's alignment, attributes, field kinds and texts. ParseHeaderReply reads that layout
 * back from a framed reply into a copy, and assigns the copy to the caller's header only at the
 * end, so a throw leaves the header as it was. The file functions wrap the packet with its
 * checksum in printable notation and add disk reads and writes with messages for the user.
 */
#include "graphics/model/header_packet.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "core/atomic_file.h"
#include "core/file_bytes.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/whole_number.h"
#include "graphics/model/header_errors.h"

namespace fp::gfx {

const char* const kHeaderFileFilter = "Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*";

namespace {

const char* const kCutShort = "Niekompletny nagłówek wydruku.";

// Parses `piece` with blanks trimmed and accepts it only within low..high inclusive; either
// failure throws EInvalidHeaderData naming `what`. For example, "9" as a line count with high 8
// gives "...: 9, dozwolone od 0 do 8.".
int NumberIn(std::string_view piece, int low, int high, const char* what) {
    const std::optional<long> value = ParseWholeNumber<long>(piece, {.trimBlanks = true});
    if (!value)
        throw EInvalidHeaderData("Nieprawidłowa wartość w nagłówku wydruku (" + std::string(what) +
                                 "): \"" + SequenceToText(piece) + "\".");
    if (*value < low || *value > high)
        throw EInvalidHeaderData("Nieprawidłowa wartość w nagłówku wydruku (" + std::string(what) +
                                 "): " + std::to_string(*value) + ", dozwolone od " +
                                 std::to_string(low) + " do " + std::to_string(high) + ".");
    // The range check has already kept the value between two ints, so the cast cannot change it.
    return static_cast<int>(*value);
}

// Reads the body piece by piece; every piece must end with its delimiter.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : rest_(body) {}

    // Returns the text before the next `delimiter` and consumes the delimiter as well; a missing
    // delimiter means the body ended early. For example, rest "1/0/..." with "/" returns "1" and
    // leaves "0/...".
    std::string_view Until(std::string_view delimiter) {
        const std::size_t at = rest_.find(delimiter);
        if (at == std::string_view::npos) throw EInvalidHeaderData(kCutShort);
        std::string_view piece = rest_.substr(0, at);
        rest_.remove_prefix(at + delimiter.size());
        return piece;
    }

    int Number(std::string_view delimiter, int low, int high, const char* what) {
        return NumberIn(Until(delimiter), low, high, what);
    }

private:
    std::string_view rest_;
};

// Requiring at least four bytes keeps the opening ESC "P" and the closing ESC "\" from
// overlapping; the body between them may be empty.
bool IsFramed(std::string_view text) {
    return text.size() >= 4 && text.substr(0, 2) == "\x1bP" &&
           text.substr(text.size() - 2) == "\x1b\\";
}

}  // namespace

std::string BuildHeaderPacket(const TPrintoutHeader& header, PrinterCharset set) {
    header.Check(set);
    // The packet starts with this count, then one field count per line, all separated by ';'. The
    // example reply's counts are "5;2;1;1;3;2".
    const int last = header.LastUsedLine();
    std::string packet = std::to_string(last);
    for (int i = 0; i < last; ++i) packet += ';' + std::to_string(header.Line(i).fields.size());
    packet += "#a";
    for (int i = 0; i < last; ++i) {
        const TPrintoutHeaderLine& line = header.Line(i);
        // Attributes are sent halved and the parser doubles them back, so bit 0 of `attributes`
        // never reaches the printer.
        packet += std::to_string(static_cast<int>(line.alignment)) + '/' +
                  std::to_string(line.attributes / 2) + '/';
        // All of a line's kind numbers come first, each followed by '/', then all its texts, each
        // ended by CR. The parser reads them in this order.
        for (const TPrintoutHeaderLineField& field : line.fields)
            packet += std::to_string(static_cast<int>(field.Kind())) + '/';
        for (const TPrintoutHeaderLineField& field : line.fields)
            packet += ToPrinterCharset(field.Text(), set) + '\r';
    }
    return packet;
}

void ParseHeaderReply(std::string_view reply, PrinterCharset textSet, TPrintoutHeader& header) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    // Drops the two-byte frame at each end.
    const std::string_view body = reply.substr(2, reply.size() - 4);

    // The counts: L, then L field counts, the last one ended by "#a".
    const std::size_t code = body.find("#a");
    if (code == std::string_view::npos) throw EInvalidHeaderData(kCutShort);
    std::vector<std::string_view> counts;
    // The loop pushes at least one piece before it can stop, so counts[0] exists even when nothing
    // comes before "#a".
    for (std::string_view rest = body.substr(0, code);;) {
        const std::size_t at = rest.find(';');
        counts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    const int lines = NumberIn(counts[0], 0, kHeaderLines, "liczba linii");
    // The number of field counts must equal the line count. For example, "2;1;3;4" declares 2
    // lines but gives 3 counts, so it is rejected.
    if (counts.size() != static_cast<std::size_t>(lines) + 1)
        throw EInvalidHeaderData("Liczba linii nagłówka wydruku (" + std::to_string(lines) +
                                 ") nie zgadza się z liczbą podanych linii (" +
                                 std::to_string(counts.size() - 1) + ").");
    std::array<int, kHeaderLines> fieldCounts{};
    for (int i = 0; i < lines; ++i)
        fieldCounts[static_cast<std::size_t>(i)] =
            NumberIn(counts[static_cast<std::size_t>(i) + 1], 0,
                     static_cast<int>(kMaxFieldsPerLine), "liczba pól");

    // Lines are filled into a cleared copy of `header`, which is assigned back only after every
    // line has been read.
    TPrintoutHeader parsed = header;
    parsed.Clear();
    BodyReader reader(body.substr(code + 2));
    for (int i = 0; i < lines; ++i) {
        TPrintoutHeaderLine& line = parsed.Line(i);
        // Any int is accepted here: 1 means centred, 2 right-aligned, and every other value
        // left-aligned.
        const int alignment = reader.Number("/", std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), "wyrównanie");
        line.alignment = alignment == 1   ? LineAlignment::Center
                         : alignment == 2 ? LineAlignment::Right
                                          : LineAlignment::Left;
        // The wire value 0..127 is doubled back into the stored attribute byte, reversing the
        // halving in BuildHeaderPacket; for example, 127 gives 254.
        line.attributes = static_cast<std::uint8_t>(reader.Number("/", 0, 127, "atrybuty") * 2);
        const int count = fieldCounts[static_cast<std::size_t>(i)];
        // Fields are created from the declared count, so a kind or text missing for any of them
        // runs into the end of the body and throws.
        line.fields.assign(static_cast<std::size_t>(count), TPrintoutHeaderLineField());
        for (TPrintoutHeaderLineField& field : line.fields)
            field.SetKind(
                static_cast<FieldKind>(reader.Number("/", 1, kFieldKindCount, "rodzaj pola")));
        for (TPrintoutHeaderLineField& field : line.fields)
            field.SetText(FromPrinterCharset(reader.Until("\r"), textSet));
    }
    // Editing is switched off on every line of the copy, including lines the reply left empty.
    for (TPrintoutHeaderLine& line : parsed.Lines()) line.editing = false;
    header = std::move(parsed);
}

std::string HeaderFileText(const TPrintoutHeader& header, PrinterCharset set) {
    const std::string packet = BuildHeaderPacket(header, set);
    // The file line has the same framing and checksum as a printer reply, written in printable
    // notation and ended by CR LF, so ParseHeaderFile can pass it on to ParseHeaderReply.
    return SequenceToText(WrapNative(packet + NativeChecksum(packet))) + "\r\n";
}

void ParseHeaderFile(std::string_view fileBytes, PrinterCharset set, TPrintoutHeader& header) {
    // Only the first line counts. With no line break, find_first_of yields npos and substr takes
    // the whole file.
    const std::size_t end = fileBytes.find_first_of("\r\n");
    ParseHeaderReply(TextToSequence(fileBytes.substr(0, end)), set, header);
}

void SaveHeaderFile(const std::string& path, const TPrintoutHeader& header, PrinterCharset set) {
    const std::string text = HeaderFileText(header, set);
    // WriteFileAtomically returns an errno-style code, 0 on success, which strerror turns into
    // text.
    if (const int error = WriteFileAtomically(path, text); error != 0)
        throw Error("Nie można zapisać pliku " + path + ": " + std::strerror(error));
}

void OpenHeaderFile(const std::string& path, PrinterCharset set, TPrintoutHeader& header) {
    // Reading is capped at kMaxTextFileBytes; on failure, errno and the cap are passed to
    // ReadFailureReason for the message.
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxTextFileBytes);
    if (!bytes)
        throw Error("Nie można odczytać pliku " + path + ": " +
                    ReadFailureReason(errno, kMaxTextFileBytes) + ".");
    ParseHeaderFile(*bytes, set, header);
}

}  // namespace fp::gfx
