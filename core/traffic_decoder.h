#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framing.h"

// Reading traffic for a technician: one frame of any protocol kind, taken apart and named.
namespace fp::traffic {

enum class Direction { ToPrinter, FromPrinter };

enum class ChecksumState { Absent, Right, Wrong };

struct DecodedField {
    std::string name;
    std::string value;  // printable notation
};

struct DecodedFrame {
    ProtocolKind kind = ProtocolKind::Native;
    Direction direction = Direction::ToPrinter;
    std::string framing;   // how the bytes are framed, in words
    bool complete = true;  // false: the frame ends before its end marker
    ChecksumState checksum = ChecksumState::Absent;
    std::string checksumFound;
    std::string checksumExpected;
    std::vector<std::string> parameters;
    std::string command;  // "#k", "$h", ...; empty for a control byte
    std::string title;    // the catalogue's title, or "nieznany rozkaz"
    std::vector<DecodedField> fields;

    int page = 0;              // the catalogue page that sends the command; 0: none or unknown
    bool known = false;        // the command (or reply) is in the name table
    bool carriesBody = false;  // a command or reply body, where a checksum may stand
    // Kind 1: the HS frame's own sum over header and payload.
    ChecksumState hsSum = ChecksumState::Absent;
    std::string hsSumFound;
    std::string hsSumExpected;
};

// One frame as the cutter gives it, or as a view shows it. Its first byte tells the framing
// (ESC native, SOH an HS frame or a power packet, STX taxi, DC2 channel chunks, "<" XML, a
// single byte a request or a status answer); `kind` stands where nothing tells. Replies
// (FromPrinter) are read as replies: status bytes, "#Z" error reports, "#X" records.
DecodedFrame DecodeFrame(std::string_view frame, Direction direction,
                         ProtocolKind kind = ProtocolKind::Native);

// The decoding as lines of text (no trailing newline), for views and the command line: a
// header line ("->" to the printer or "<-" from it, [framing], command, title, "(strona N)",
// checksum state, "ramka niepełna" when unfinished), then one line "  name: value" per
// parameter and field. UTF-8; values in the printable notation.
std::string ExplainText(const DecodedFrame& frame);
// The same lines, each after `indent` and each ended by a line break: how the decoding sits
// under the frame it explains.
std::string ExplainIndented(const DecodedFrame& frame, std::string_view indent);

// What is wrong with a reply of the given kind, in the engine's words: bytes before its frame
// ("Drukarka odesłała bajty spoza odpowiedzi: …") or a checksum that does not match ("Błędna
// suma kontrolna (jest XX a powinno być YY)."); empty for a sound reply.
std::string ReplyFault(std::string_view reply, ProtocolKind kind);

}  // namespace fp::traffic
