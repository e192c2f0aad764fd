#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp {

// What the receiver of an HS reply has to do next.
enum class HsAnswer {
    None,  // handshake reply (ACK/NAK) or no EOT: nothing to send
    Ack,   // data reply with a good sum: answer with an ACK frame
    Nak,   // data reply with a wrong sum: answer with a NAK frame and read again
};

struct HsReplyCheck {
    std::string text;       // the reply with the bytes before the first SOH dropped
    bool complete = false;  // an EOT was seen
    bool sumOk = true;
    std::string receivedSum;
    std::string computedSum;
    HsAnswer answer = HsAnswer::None;
};

HsReplyCheck CheckHsReply(std::string_view reply);

// "Drukarka odesłała złą sumę CRC = ..." for a failed check.
std::string HsSumErrorMessage(const HsReplyCheck& check);

// The 25th byte of an HS frame (the first payload byte), if there is one.
std::optional<char> HsPayloadFirstByte(std::string_view frame);

struct ReplyChecksumCheck {
    bool ok = true;
    std::string received;
    std::string expected;
    std::string body;  // the reply body without the two checksum digits
};

// A reply body whose last two characters are the native checksum of the rest.
ReplyChecksumCheck CheckReplyChecksum(std::string_view bodyWithChecksum);

// "Błędna suma kontrolna (jest XX a powinno być YY)."
std::string ReplyChecksumErrorMessage(const ReplyChecksumCheck& check);

// The body of a native (or taxi) reply: after the first ESC "P", before ESC "\" (ETX for taxi).
std::string NativeReplyBody(std::string_view reply, bool taxi = false);

// The code of a "#Z" error report ("0#Z  ", "82#Z#c"), or none for any other reply.
std::optional<int> ErrorReportCode(std::string_view reply, bool taxi = false);

}  // namespace fp
