/*
 * Turns one captured frame of printer traffic into a DecodedFrame and then into readable text.
 * DecodeFrame picks a decoder by the first byte: SOH leads to power packets or HS frames, DC2 to
 * channel chunks, STX to taxi frames, ESC to native frames and "<" to XML, while a lone byte is
 * read as a status or control byte. The wrapper decoders strip their framing, check their own sums
 * and pass the payload on to DecodePayload or DecodeBody. DecodeBody splits parameters, code and
 * fields and names them from the command tables. ReplyFault reuses the same decoding to report
 * stray bytes or a wrong checksum.
 */
#include "core/traffic_decoder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/command_names.h"
#include "core/error_tables.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/status_byte.h"
#include "core/whole_number.h"

namespace fp::traffic {

namespace {

constexpr char kSub = 0x1A;
constexpr char kCan = 0x18;
constexpr std::string_view kUnknownCommand = "nieznany rozkaz";
constexpr std::string_view kUnknownReply = "nieznana odpowiedź";
constexpr std::string_view kXmlEnd = "</pakiet>";
constexpr int kPowerOffPage = 162;

// Only upper-case digits count here, so a body ending in lower-case letters is never taken for a
// wrong checksum.
bool IsUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The comparison ignores case and checks length: "a1" matches "A1", but digits of different
// lengths never match.
bool SameHex(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

std::string HexByte(char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned char>(c));
    return text;
}

// Empty text gives no parts; otherwise every separator makes a cut, so "2;;" gives "2", "" and "".
// At the last part the npos end reaches substr as a huge count, which substr clamps to the rest of
// the text.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// The fields after the code, each up to its terminator; a rest without one is a field too.
std::vector<std::string_view> FieldTexts(std::string_view text, std::string_view terminators) {
    // Unlike Split, a terminator at the very end opens no empty field: "a/b/" gives "a" and "b",
    // while "a//b" gives "a", "" and "b".
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(terminators);
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string NameOr(std::string_view name, const char* fallback, std::size_t i) {
    if (!name.empty()) return std::string(name);
    // Numbers are 1-based: index 0 with the fallback "pole" gives "pole 1".
    return std::string(fallback) + " " + std::to_string(i + 1);
}

// The single control bytes the program sends or reads; null for any other byte.
const char* OneByteTitle(char c) {
    switch (c) {
        case ctl::ENQ: return "pytanie o status ENQ";
        case ctl::DLE: return "pytanie o status DLE";
        case ctl::BEL: return "sygnał dźwiękowy (BEL)";
        case ctl::ACK: return "potwierdzenie (ACK)";
        case ctl::NAK: return "odrzucenie (NAK)";
        case kCan: return "przerwanie (CAN)";
        case kSub: return "pytanie o status rozszerzony";
        default: return nullptr;
    }
}

const char* LooseBytesTitle(Direction direction) {
    return direction == Direction::ToPrinter ? "bajty poza ramką" : "bajty poza odpowiedzią";
}

void DecodeOneByte(char c, DecodedFrame& out) {
    const auto status = static_cast<std::uint8_t>(c);
    out.known = true;
    // Only bytes from the printer are read as statuses; the same byte sent to the printer falls
    // through to the control-byte titles.
    if (out.direction == Direction::FromPrinter && (IsEnqStatus(status) || IsDleStatus(status))) {
        const bool enq = IsEnqStatus(status);
        out.title = enq ? "status ENQ" : "status DLE";
        out.fields.push_back({"bajt", HexByte(c)});
        const std::size_t bits = enq ? kEnqCaptions.size() : kDleCaptions.size();
        for (std::size_t i = 0; i < bits; ++i) {
            // Bits are read from the highest used one down, in the order of the captions. ENQ 0x6C
            // has the low nibble 1100, so the first two captions read "tak" and the last two
            // "nie".
            const bool set = (status >> (bits - 1 - i)) & 1;
            out.fields.push_back(
                {std::string(enq ? kEnqCaptions[i] : kDleCaptions[i]), set ? "tak" : "nie"});
        }
        return;
    }
    const char* title = OneByteTitle(c);
    out.known = title != nullptr;
    out.title = title ? title : LooseBytesTitle(out.direction);
    out.fields.push_back({"bajt", HexByte(c) + " " + SequenceToText(std::string_view(&c, 1))});
}

// Which replies carry a checksum is fixed per command: these always do (status version 2, the
// fiscal memory summary, the last document, and every fiscal memory record).
bool ReplyCarriesChecksum(std::string_view code, const std::vector<std::string>& params) {
    // Example: a reply with the single parameter "2" before #X carries a sum, while one with "1"
    // does not. Any #X reply with two or more parameters does.
    if (code != "#X" || params.empty()) return false;
    const std::string& version = params.front();
    return params.size() >= 2 || version == "2" || version == "24" || version == "50";
}

// Takes the checksum off the body when there is one and says how it stands.
std::string_view TakeChecksum(std::string_view body, DecodedFrame& out) {
    out.checksum = ChecksumState::Absent;
    if (body.size() < 2) return body;
    const std::string_view digits = body.substr(body.size() - 2);
    const std::string_view rest = body.substr(0, body.size() - 2);
    const std::string expected = NativeChecksum(rest);
    // Digits equal to the sum of everything before them are accepted for any command.
    if (digits == expected) {
        out.checksum = ChecksumState::Right;
        out.checksumFound = out.checksumExpected = expected;
        return rest;
    }
    if (!IsUpperHex(digits[0]) || !IsUpperHex(digits[1])) return body;
    // Hex digits that do not match count as a wrong checksum only where a sum belongs; elsewhere
    // they stay part of the body.
    const std::size_t start = names::CodeStart(body);
    if (out.direction == Direction::FromPrinter) {
        if (start == std::string_view::npos) return body;
        const std::string_view code = names::CodeAt(body.substr(start));
        if (!ReplyCarriesChecksum(code, Split(body.substr(0, start), ';'))) return body;
    } else {
        // A body ends with its code or with a field's terminator, and the checksum follows it;
        // other digits are the code itself ("2@AC") or text without a terminator ("2$dCAFE").
        if (start == std::string_view::npos) return body;
        // True when the code ends exactly where the two digits begin.
        const bool afterCode = start + names::CodeAt(body.substr(start)).size() == rest.size();
        const char last = rest.empty() ? 0 : rest.back();
        // CR, "/" and the byte 0xFF are the terminators that AddFields uses for command fields.
        if (!afterCode && last != '/' && last != ctl::CR && last != '\xFF') return body;
    }
    // The digits are still cut off, so they are reported as a sum and do not appear as the end of
    // the last field.
    out.checksum = ChecksumState::Wrong;
    out.checksumFound = std::string(digits);
    out.checksumExpected = expected;
    return rest;
}

void AddFields(std::string_view text, std::string_view terminators, std::string_view names,
               DecodedFrame& out) {
    // Values are named by index from the given name list. Where NameAt gives an empty name, the
    // value becomes "pole N".
    const std::vector<std::string_view> values = FieldTexts(text, terminators);
    for (std::size_t i = 0; i < values.size(); ++i)
        out.fields.push_back(
            {NameOr(names::NameAt(names, i), "pole", i), SequenceToText(values[i])});
}

// The status reply: its fields by the names the status list gives them.
void DecodeStatusReply(std::string_view fields, const std::string& version, DecodedFrame& out) {
    const std::vector<std::string_view> values = FieldTexts(fields, ";/");
    const long slashes = std::count(fields.begin(), fields.end(), '/');
    // The number of rates comes from the slash count. For example, 14 slashes give 14/2 - 2 = 5
    // rates (PTU A to E) in version "1" and 6 in version "2". Fewer than four slashes give no
    // rates in either version.
    const long rates = std::max(0L, slashes / 2 - 2 + (version == "2" ? 1 : 0));
    std::vector<std::string> names = {"Ostatni błąd",
                                      "Tryb fiskalny",
                                      "Tryb transakcyjny",
                                      "Poprawna transakcja",
                                      "pole 5",
                                      "Ilość zerowań RAM",
                                      "Data ostatniego zapisu: rok",
                                      "Data ostatniego zapisu: miesiąc",
                                      "Data ostatniego zapisu: dzień"};
    for (long i = 0; i < rates; ++i) names.push_back("PTU " + std::string(1, char('A' + i)));
    names.push_back("Ilość paragonów");
    for (long i = 0; i < rates; ++i) names.push_back("Totalizer " + std::string(1, char('A' + i)));
    // Version 2 has no Z totalizer, so every name after it moves up one place.
    if (version != "2") names.push_back("Totalizer Z");
    names.push_back("Gotówka w kasie");
    names.push_back("Numer unikatowy");
    // Nine fixed names come before the rates, so the rate values start at index 9.
    constexpr std::size_t kFirstRate = 9;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string value = SequenceToText(values[i]);
        // The rates' codes for a rate not in use and for the exempt one.
        if (i >= kFirstRate && i < kFirstRate + static_cast<std::size_t>(rates)) {
            const std::string_view rate = values[i];
            if (rate == "100" || rate == "100.00") value += " (Stawka nieużywana)";
            if (rate == "101" || rate == "101.00") value += " (ZW)";
        }
        if (i == 0) {
            // Only a parsable nonzero code gets a description. A code of 0 and text that is not a
            // number are shown as they are.
            if (const auto code = ParseWholeNumber<int>(values[i]); code && *code != 0)
                value += " (" + ErrorDescription(*code) + ")";
        }
        out.fields.push_back({i < names.size() ? names[i] : NameOr({}, "pole", i), value});
    }
}

// Reads a #Z reply: the text before the code is the error code, and the text after it is the
// command it refers to.
void DecodeErrorReport(std::string_view paramText, std::string_view rest, DecodedFrame& out) {
    out.known = true;
    out.title = "raport błędu";
    std::string value = SequenceToText(paramText);
    if (const auto code = ParseWholeNumber<int>(paramText))
        value += *code == 0 ? " (bez błędu)" : " (" + ErrorDescription(*code) + ")";
    out.fields.push_back({"kod błędu", value});
    out.fields.push_back({"rozkaz", SequenceToText(rest)});
}

// A command or reply body: parameters, code, fields.
void DecodeBody(std::string_view body, DecodedFrame& out, bool nativeChecksum) {
    // This flag makes ExplainText print a checksum part, even when no sum is found.
    out.carriesBody = true;
    // The checksum is taken off first, so its digits are taken neither for the code nor for part
    // of the last field.
    if (nativeChecksum) body = TakeChecksum(body, out);
    const bool reply = out.direction == Direction::FromPrinter;
    std::size_t start = names::CodeStart(body);
    // A class character inside a field is text, not a code.
    const std::size_t firstEnd = body.find_first_of("/\r");
    // If CodeStart finds a code after the first "/" or CR, that code lies inside a field, so it is
    // dropped.
    if (firstEnd < start) start = std::string_view::npos;
    if (start == std::string_view::npos) {
        // Rows without a code ("1/title CR mask CR alignment/") start with a number and "/".
        const bool row = firstEnd != std::string_view::npos && firstEnd > 0 &&
                         body[firstEnd] == '/' && body.find_first_not_of("0123456789") == firstEnd;
        if (const names::CommandName* name =
                row ? names::FindCommand({}, {}, body, reply) : nullptr) {
            out.known = true;
            out.title = std::string(name->title);
            out.page = name->page;
            return AddFields(body, "/\r", name->fields, out);
        }
        out.title = reply ? kUnknownReply : kUnknownCommand;
        if (!body.empty()) out.fields.push_back({"dane", SequenceToText(body)});
        return;
    }
    const std::string_view paramText = body.substr(0, start);
    // Parameters are the ';'-separated text before the code; an empty prefix gives none.
    out.parameters = Split(paramText, ';');
    const std::string_view code = names::CodeAt(body.substr(start));
    out.command = std::string(code);
    const std::string_view rest = body.substr(start + code.size());

    // A printer error report skips the table lookup because it has its own layout.
    if (reply && code == "#Z") return DecodeErrorReport(paramText, rest, out);

    const names::CommandName* name = names::FindCommand(code, out.parameters, rest, reply);
    if (name) {
        out.known = true;
        out.title = std::string(name->title);
        out.page = name->page;
    } else {
        out.title = reply ? kUnknownReply : kUnknownCommand;
    }
    for (std::size_t i = 0; i < out.parameters.size(); ++i) {
        // Each parameter is named from the command's parameter list, or "parametr N" when there is
        // no entry or no command.
        out.fields.push_back(
            {NameOr(name ? names::NameAt(name->params, i) : std::string_view(), "parametr", i),
             SequenceToText(out.parameters[i])});
    }
    // The status reply has its version alone in front; a fiscal memory record has its kind
    // and two flags.
    if (reply && code == "#X" &&
        (out.parameters.empty() ||
         (out.parameters.size() == 1 &&
          (out.parameters.front() == "1" || out.parameters.front() == "2")))) {
        // No parameter means the version "", which DecodeStatusReply treats like "1": no extra
        // rate and a Z totalizer.
        const std::string version = out.parameters.empty() ? "" : out.parameters.front();
        return DecodeStatusReply(rest, version, out);
    }
    // Replies end their numbers with ";" too; in a command ";" belongs to the text.
    AddFields(rest, reply ? std::string_view(";/\r") : std::string_view("/\r\xFF"),
              name ? name->fields : std::string_view(), out);
}

void DecodeStray(std::string_view bytes, DecodedFrame& out) {
    out.title = LooseBytesTitle(out.direction);
    out.fields.push_back({"dane", SequenceToText(bytes)});
}

// ESC "P" body [checksum] ESC "\" (or ETX ends it, as in a taxi reply).
void DecodeNative(std::string_view frame, DecodedFrame& out, bool etxEnds) {
    // Anything that starts with ESC but not ESC "P" is shown as stray bytes. Only a lone ESC is
    // marked incomplete.
    if (frame.size() < 2 || frame[1] != 'P') {
        out.complete = frame.size() >= 2;
        return DecodeStray(frame, out);
    }
    std::string_view inner = frame.substr(2);
    std::size_t end = std::string_view::npos;
    // With etxEnds only ETX ends the body, and ESC "\" is content; without it only ESC "\" ends
    // the body. The first match wins, and the bytes after it are dropped.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (etxEnds && inner[i] == ctl::ETX) {
            end = i;
            break;
        }
        if (!etxEnds && inner[i] == ctl::ESC && i + 1 < inner.size() && inner[i + 1] == '\\') {
            end = i;
            break;
        }
    }
    out.complete = end != std::string_view::npos;
    if (out.complete) {
        inner = inner.substr(0, end);
    } else if (!etxEnds && inner.ends_with(ctl::ESC)) {
        inner.remove_suffix(1);  // the first half of the missing ESC "\"
    }
    DecodeBody(inner, out, true);
}

void DecodeXml(std::string_view frame, DecodedFrame& out) {
    out.framing = "XML";
    out.known = true;
    out.title = "pakiet XML";
    // The frame is complete only when the text ends with the closing tag. The whole text becomes
    // one field.
    out.complete = frame.ends_with(kXmlEnd);
    out.fields.push_back({"tekst", SequenceToText(frame)});
}

// What an HS frame or a channel carries: a single byte, a native frame, XML or stray bytes.
void DecodePayload(std::string_view payload, DecodedFrame& out) {
    // A single byte is read as a status or control byte, even when it is ESC or "<".
    if (payload.size() == 1) return DecodeOneByte(payload[0], out);
    if (!payload.empty() && payload[0] == ctl::ESC) return DecodeNative(payload, out, false);
    if (payload.starts_with("<")) {
        // DecodeXml sets its own framing label, so the wrapper's label (HS or channel) is saved
        // here and restored after.
        const std::string framing = out.framing;
        DecodeXml(payload, out);
        out.framing = framing;
        return;
    }
    DecodeStray(payload, out);
}

// The power channel's binary packets: SOH, the command byte, its data and a sum.
void DecodeBinary(std::string_view frame, DecodedFrame& out) {
    out.framing = "pakiet binarny";
    const char command = frame.size() > 1 ? frame[1] : 0;
    if (command == 0x11 || command == 0x32) {
        out.known = true;
        out.page = kPowerOffPage;
        out.title = "Autowyłączanie";
    } else {
        out.title = out.direction == Direction::ToPrinter ? kUnknownCommand : kUnknownReply;
    }
    out.fields.push_back({"rozkaz", HexByte(command)});
    out.fields.push_back({"dane", SequenceToText(frame)});
}

void DecodeHs(std::string_view frame, DecodedFrame& out) {
    out.kind = ProtocolKind::Hs;
    out.framing = "HS";
    // The header is checked field by field: identity at bytes 1 to 18, STX at 19, FS at 20 and
    // "00T" at 21 to 23. A bad header only changes the label, and decoding goes on.
    const bool header = frame.size() >= kHsHeaderSize && frame.substr(1, 18) == kHsIdentity &&
                        frame[19] == ctl::STX && frame[20] == ctl::FS &&
                        frame.substr(21, 3) == "00T";
    if (!header) out.framing = "HS, uszkodzony nagłówek";
    // With nothing past the header there is no payload to decode, so the raw bytes are shown and
    // the frame is marked incomplete.
    if (frame.size() <= kHsHeaderSize) {
        out.complete = false;
        out.fields.push_back({"dane", SequenceToText(frame)});
        return;
    }
    std::string_view payload = frame.substr(kHsHeaderSize);
    const std::size_t etx = payload.find(ctl::ETX);
    bool closed = false;
    if (etx != std::string_view::npos) {
        const std::size_t at = kHsHeaderSize + etx;  // the ETX in the frame
        payload = payload.substr(0, etx);
        // The trailer is ETX, four sum characters and EOT, so it needs six bytes counting from the
        // ETX. The sum covers the frame from byte 1 up to and including the ETX: with ETX at 30,
        // substr(1, 30) spans bytes 1 to 30.
        if (frame.size() >= at + 6 && frame[at + 5] == ctl::EOT) {
            closed = true;
            out.hsSumFound = std::string(frame.substr(at + 1, 4));
            out.hsSumExpected = HsSum(frame.substr(1, at));
            out.hsSum = SameHex(out.hsSumFound, out.hsSumExpected) ? ChecksumState::Right
                                                                   : ChecksumState::Wrong;
        }
    }
    DecodePayload(payload, out);
    // The frame is complete only when it has its trailer and the payload decoder left its own flag
    // set.
    out.complete = closed && out.complete;
}

void DecodeChunks(std::string_view frame, DecodedFrame& out) {
    out.kind = ProtocolKind::Channel;
    std::string payload;
    // Each chunk is DC2, a channel byte, a length byte and that many data bytes. For example, DC2
    // 05 03 "abc" adds "abc" to the payload and moves at forward by 6.
    std::size_t at = 0, chunks = 0;
    bool whole = true;
    std::string channel;
    while (at < frame.size()) {
        // A byte other than DC2, or fewer than three bytes left, ends the walk. The remaining
        // bytes join the payload as they are, and the frame counts as broken.
        if (frame[at] != ctl::DC2 || at + 3 > frame.size()) {
            whole = false;
            payload += frame.substr(at);
            break;
        }
        if (channel.empty()) channel = HexByte(frame[at + 1]);
        const std::size_t length = static_cast<unsigned char>(frame[at + 2]);
        const std::string_view piece = frame.substr(at + 3, length);
        if (piece.size() < length) whole = false;
        payload += piece;
        at += 3 + piece.size();
        ++chunks;
    }
    out.framing = "kanał " + (channel.empty() ? std::string("?") : channel) + ", " +
                  std::to_string(chunks) + (chunks == 1 ? " kawałek" : " kawałki");
    // The flag is set before decoding, so a payload decoder that never touches it, such as the
    // single-byte or stray one, leaves it true. The chunk result is then combined with it.
    out.complete = true;
    DecodePayload(payload, out);
    out.complete = whole && out.complete;
}

void DecodeTaxi(std::string_view frame, DecodedFrame& out) {
    out.kind = ProtocolKind::Taxi;
    out.framing = "STX … ETX";
    // STX ESC "P" is a native frame that ends with ETX instead of ESC "\".
    if (frame.size() >= 3 && frame[1] == ctl::ESC && frame[2] == 'P')
        return DecodeNative(frame.substr(1), out, true);
    const std::size_t etx = frame.find(ctl::ETX);
    out.complete = etx != std::string_view::npos;
    std::string_view content = frame.substr(1, out.complete ? etx - 1 : std::string_view::npos);
    if (out.complete && content.size() >= 2) {
        out.checksumFound = std::string(content.substr(content.size() - 2));
        // Worked case: STX CR "abc" "XY" ETX has its ETX at 7. The found sum is "XY", and the
        // expected sum covers frame bytes 0 to 4, from STX through "c".
        out.checksumExpected = TaxiChecksum(frame.substr(0, etx - 2));
        out.checksum = SameHex(out.checksumFound, out.checksumExpected) ? ChecksumState::Right
                                                                        : ChecksumState::Wrong;
        content.remove_suffix(2);
    }
    if (content.starts_with(ctl::CR)) {
        content.remove_prefix(1);
    } else {
        out.framing += ", bez CR";
    }
    // The taxi sum has already been handled, so TakeChecksum is skipped.
    DecodeBody(content, out, false);
}

}  // namespace

DecodedFrame DecodeFrame(std::string_view frame, Direction direction, ProtocolKind kind) {
    DecodedFrame out;
    // The given kind is only a default; the HS, channel and taxi decoders replace it with their
    // own.
    out.kind = kind;
    out.direction = direction;
    if (frame.empty()) {
        out.complete = false;
        out.title = "pusta ramka";
        return out;
    }
    switch (frame[0]) {
        case ctl::SOH:
            // An HS frame names itself right after its SOH; a power packet does not.
            if (frame.size() > 1 && frame[1] != kHsIdentity[0]) {
                DecodeBinary(frame, out);
            } else {
                DecodeHs(frame, out);
            }
            break;
        case ctl::DC2: DecodeChunks(frame, out); break;
        case ctl::STX:
            // STX followed by FS is not read as a taxi frame; it is shown as loose bytes.
            if (frame.size() == 1 || frame[1] != ctl::FS) {
                DecodeTaxi(frame, out);
                break;
            }
            DecodeStray(frame, out);
            break;
        case ctl::ESC:
            out.framing = "ESC P … ESC \\";
            DecodeNative(frame, out, false);
            break;
        case '<': DecodeXml(frame, out); break;
        default:
            // Any other single byte is a status or control byte, and longer text without a known
            // start byte is stray.
            if (frame.size() == 1) {
                DecodeOneByte(frame[0], out);
            } else {
                DecodeStray(frame, out);
            }
            break;
    }
    return out;
}

namespace {

std::string ChecksumText(const char* name, const char* absent, ChecksumState state,
                         const std::string& found, const std::string& expected) {
    switch (state) {
        case ChecksumState::Absent: return absent;
        case ChecksumState::Right: return std::string(name) + " " + found + " poprawna";
        case ChecksumState::Wrong:
            return std::string(name) + " " + found + " błędna, powinno być " + expected;
    }
    return {};
}

}  // namespace

std::string ExplainText(const DecodedFrame& frame) {
    std::string text = frame.direction == Direction::ToPrinter ? "->" : "<-";
    if (!frame.framing.empty()) text += " [" + frame.framing + "]";
    if (!frame.command.empty()) text += " " + frame.command;
    text += " " + frame.title;
    if (frame.page != 0) text += " (strona " + std::to_string(frame.page) + ")";
    // A frame with a body always gets a checksum part, "bez sumy kontrolnej" when no sum was
    // found.
    if (frame.carriesBody)
        text += "; " + ChecksumText("suma kontrolna", "bez sumy kontrolnej", frame.checksum,
                                    frame.checksumFound, frame.checksumExpected);
    if (frame.hsSum != ChecksumState::Absent)
        text +=
            "; " + ChecksumText("suma HS", "", frame.hsSum, frame.hsSumFound, frame.hsSumExpected);
    if (!frame.complete) text += "; ramka niepełna";
    for (const DecodedField& field : frame.fields) text += "\n  " + field.name + ": " + field.value;
    return text;
}

std::string ExplainIndented(const DecodedFrame& frame, std::string_view indent) {
    const std::string text = ExplainText(frame);
    std::string out;
    // The "<=" lets the last line through even when it is empty. Every line, the last one
    // included, gets the indent and a closing newline.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.append(indent).append(text, start, end - start) += '\n';
        start = end + 1;
    }
    return out;
}

std::string ReplyFault(std::string_view reply, ProtocolKind kind) {
    const char start = kind == ProtocolKind::Taxi ? ctl::STX : ctl::ESC;
    // For every kind but HS, bytes before the expected start byte are reported on their own: up to
    // the first start byte, or the whole reply when there is none.
    if (kind != ProtocolKind::Hs && !reply.empty() && reply[0] != start) {
        return "Drukarka odesłała bajty spoza odpowiedzi: " +
               SequenceToText(reply.substr(0, reply.find(start)));
    }
    const DecodedFrame frame = DecodeFrame(reply, Direction::FromPrinter, kind);
    // Only a wrong checksum counts as a fault here, and an empty string means none was found.
    if (frame.checksum != ChecksumState::Wrong) return {};
    ReplyChecksumCheck check;
    check.ok = false;
    check.received = frame.checksumFound;
    check.expected = frame.checksumExpected;
    return ReplyChecksumErrorMessage(check);
}

}  // namespace fp::traffic
