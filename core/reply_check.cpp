/*
 * Checks printer replies in two framings. In the HS framing, the text runs from the first SOH to
 * EOT and ends with ETX, four sum digits and EOT. CheckHsReply compares the sums and decides
 * whether an ACK or NAK frame is owed. In the native framing, the last two body characters are a
 * checksum, and CheckReplyChecksum splits them off and compares them. NativeReplyBody cuts a
 * native or taxi body out of a reply, and ErrorReportCode reads the number in front of "#Z" in
 * that body.
 */
#include "core/reply_check.h"

#include "core/framing.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp {

std::optional<char> HsPayloadFirstByte(std::string_view frame) {
    // A frame of exactly kHsHeaderSize bytes has no payload, so it also yields nothing.
    if (frame.size() <= kHsHeaderSize) return std::nullopt;
    return frame[kHsHeaderSize];
}

HsReplyCheck CheckHsReply(std::string_view reply) {
    HsReplyCheck check;
    std::size_t soh = reply.find(ctl::SOH);
    check.text = soh == std::string_view::npos ? std::string() : std::string(reply.substr(soh));
    const std::string& text = check.text;
    check.complete = text.find(ctl::EOT) != std::string::npos;
    if (!check.complete) return check;
    // Layout of the tail: ETX, four sum digits, EOT.
    if (text.size() >= 6) {
        // This assumes EOT is the last byte. For a 10-byte text, ETX is at 4, the digits at 5..8
        // and EOT at 9, so the sum covers bytes 1..4 (after SOH, through ETX).
        check.computedSum = HsSum(std::string_view(text).substr(1, text.size() - 6));
        check.receivedSum = text.substr(text.size() - 5, 4);
    } else {
        // A complete text shorter than the 6-byte tail has nothing to sum, and everything but its
        // last byte is taken as the received sum.
        check.computedSum = HsSum({});
        check.receivedSum = text.substr(0, text.size() - 1);
    }
    // Both sides are upper-cased, so hex digits match in either case.
    check.sumOk = Upper(check.receivedSum) == Upper(check.computedSum);
    std::optional<char> first = HsPayloadFirstByte(text);
    // Replies whose payload starts with ACK or NAK keep the answer None. A frame too short to have
    // a payload byte is treated as data.
    bool handshake = first && (*first == ctl::ACK || *first == ctl::NAK);
    if (!handshake) check.answer = check.sumOk ? HsAnswer::Ack : HsAnswer::Nak;
    return check;
}

std::string HsSumErrorMessage(const HsReplyCheck& check) {
    return "Drukarka odesłała złą sumę CRC = " + check.receivedSum +
           "!\r\nObliczona suma CRC = " + check.computedSum;
}

ReplyChecksumCheck CheckReplyChecksum(std::string_view bodyWithChecksum) {
    ReplyChecksumCheck check;
    // With fewer than two characters there is no checksum to split off, so the whole input counts
    // as received and body stays empty.
    if (bodyWithChecksum.size() < 2) {
        check.ok = false;
        check.received = std::string(bodyWithChecksum);
        check.expected = NativeChecksum({});
        return check;
    }
    std::string_view body = bodyWithChecksum.substr(0, bodyWithChecksum.size() - 2);
    check.body = std::string(body);
    check.received = std::string(bodyWithChecksum.substr(body.size()));
    check.expected = NativeChecksum(body);
    // Only the received digits are upper-cased; expected is compared exactly as NativeChecksum
    // returns it.
    check.ok = Upper(check.received) == check.expected;
    return check;
}

std::string ReplyChecksumErrorMessage(const ReplyChecksumCheck& check) {
    return "Błędna suma kontrolna (jest " + check.received + " a powinno być " + check.expected +
           ").";
}

std::string NativeReplyBody(std::string_view reply, bool taxi) {
    static constexpr char kOpen[] = {ctl::ESC, 'P'};
    static constexpr char kClose[] = {ctl::ESC, '\\'};
    std::size_t open = reply.find(std::string_view(kOpen, 2));
    // With no ESC "P", the reply is used from its start.
    if (open != std::string_view::npos) reply.remove_prefix(open + 2);
    std::size_t close = taxi ? reply.find(ctl::ETX) : reply.find(std::string_view(kClose, 2));
    // When no terminator is found, close is npos and the body runs to the end.
    return std::string(reply.substr(0, close));
}

std::optional<int> ErrorReportCode(std::string_view reply, bool taxi) {
    const std::string body = NativeReplyBody(reply, taxi);
    const std::size_t z = body.find("#Z");
    if (z == std::string::npos) return std::nullopt;
    // The number is the text before "#Z", e.g. "82#Z#c" gives 82.
    return ParseWholeNumber<int>(std::string_view(body).substr(0, z));
}

}  // namespace fp
