/*
 * Checks the frame and checksum of printer packets of the form ESC "P", body, checksum, ESC "\",
 * and raises error types whose messages show the received bytes in printable form. CheckReply runs
 * IsFramed and then VerifyChecksum on the unframed inner text. StripChecksum and RebuildChecksum
 * remove or replace the two checksum characters.
 */
#include "frameio/packet_checks.h"

#include <algorithm>
#include <cctype>

#include "core/framing.h"
#include "core/notation.h"
#include "core/text_utils.h"

namespace fp::ops {

namespace {

constexpr std::string_view kOpen = "\x1bP";
constexpr std::string_view kClose = "\x1b\\";

std::string Shown(std::string_view bytes) {
    return ControlCharsToText(bytes);
}

}  // namespace

ECommunicationObjectNotAssigned::ECommunicationObjectNotAssigned()
    : Error("Obiekt komunikacyjny nie został przypisany.") {}

EInvalidPacketFrame::EInvalidPacketFrame(std::string_view received)
    : Error("Odebrany pakiet " + Shown(received) + " ma nieprawidłową ramkę.") {}

EInvalidPacketCRC::EInvalidPacketCRC(std::string_view received)
    : Error("Odebrany pakiet " + Shown(received) + " ma nieprawidłową sumę kontrolną.") {}

EReplyTooLong::EReplyTooLong(std::size_t limit)
    : Error("Odpowiedź drukarki przekroczyła " + std::to_string(limit) +
            " bajtów i nie ma znacznika końca (ESC \\).") {}

bool IsFramed(std::string_view text) {
    if (!text.starts_with(kOpen)) return false;
    const auto end = text.find(kClose);
    // An ESC "\" inside the body makes the text unframed, because the first one found must end
    // exactly at the last byte.
    return end != std::string_view::npos && end + kClose.size() == text.size();
}

std::string Unframe(std::string_view text) {
    if (!IsFramed(text)) return std::string(text);
    return std::string(text.substr(2, text.size() - 4));
}

std::string ChecksumText(std::string_view body) {
    return NativeChecksum(body);
}

bool VerifyChecksum(std::string_view text) {
    std::string_view inner = text;
    if (IsFramed(text)) inner = text.substr(2, text.size() - 4);
    // A text shorter than two characters cannot hold a checksum. Example: inner "ab3F" gives body
    // "ab", and "3F" is compared with the checksum of "ab".
    if (inner.size() < 2) return false;
    const auto body = inner.substr(0, inner.size() - 2);
    return Upper(inner.substr(inner.size() - 2)) == ChecksumText(body);
}

std::string StripChecksum(std::string_view text) {
    if (IsFramed(text)) {
        // A framed text of 4 or 5 bytes has no room for a checksum, so the empty frame comes back.
        if (text.size() < 6) return std::string(kOpen) + std::string(kClose);
        return std::string(text.substr(0, text.size() - 4)) + std::string(kClose);
    }
    return std::string(text.substr(0, text.size() - std::min<std::size_t>(2, text.size())));
}

void CheckReply(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    const std::string inner = Unframe(reply);
    if (!VerifyChecksum(inner)) throw EInvalidPacketCRC(inner);
}

}  // namespace fp::ops

namespace fp::ops {

std::string RebuildChecksum(std::string_view bytes) {
    std::string_view body = bytes;
    if (body.starts_with(kOpen)) body.remove_prefix(kOpen.size());
    if (body.ends_with(kClose)) body.remove_suffix(kClose.size());
    // A body of fewer than two bytes is dropped whole, so the fresh checksum covers an empty body.
    body.remove_suffix(std::min<std::size_t>(2, body.size()));
    return std::string(kOpen) + std::string(body) + ChecksumText(body) + std::string(kClose);
}

}  // namespace fp::ops
