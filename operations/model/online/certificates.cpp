/*
 * Builds the certificate packets for an online printer and reads the replies. SetCertificateBody
 * sends a whole certificate text, while CertificateHex and CertificateChunks turn a file's bytes
 * into hexadecimal digits and split them into numbered packets. DecodeCertificate and
 * DecodePublicKeys take the text that follows the reply's code.
 */
#include "operations/model/online/certificates.h"

#include <cctype>
#include <cstdio>

#include "core/command_names.h"
#include "core/errors.h"
#include "core/text_utils.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string SetCertificateBody(std::string_view text, const std::optional<ValidFrom>& from) {
    std::string body;
    if (from) {
        char params[64];
        // Only the last two digits of the year are sent, and every part is padded to two digits,
        // so a month of 3 gives "03".
        std::snprintf(params, sizeof params, "%02d;%02d;%02d;%02d;%02d;%02d", from->year % 100,
                      from->month, from->day, from->hour, from->minute, from->second);
        body = std::string(params) + kCertificateExtended;
    } else {
        body = kCertificate;
    }
    return body + std::string(text) + '\r';
}

std::string CertificateHex(std::string_view bytes) {
    return BytesToHex(bytes);
}

std::vector<std::string> CertificateChunks(int typeIndex, std::string_view hex) {
    std::string digits;
    for (const char c : hex) {
        // Blanks and line breaks are dropped before the hex check, so a hex dump split over
        // several lines is sent as one run of digits.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw Error("Dane certyfikatu muszą być zapisane szesnastkowo (0-9, A-F).");
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (digits.empty()) throw Error("Brak danych certyfikatu do wysłania.");
    if (digits.size() % 2 != 0)
        throw Error("Dane certyfikatu mają nieparzystą liczbę cyfr szesnastkowych.");
    const std::string head = kCertificateFile + std::to_string(typeIndex + 1) + '/' +
                             std::to_string(digits.size() / 2) + '/';
    std::vector<std::string> chunks;
    // Each packet's offset counts the hex characters sent before it, not bytes. For example, 3000
    // digits give packets at 0, 1024 and 2048, and the last one holds 952 digits.
    for (std::size_t at = 0; at < digits.size(); at += kCertificateChunk)
        chunks.push_back(head + std::to_string(at) + '/' + digits.substr(at, kCertificateChunk) +
                         '\r');
    return chunks;
}

std::string CertificateReadRequest(int typeIndex) {
    return kCertificateRead + std::to_string(typeIndex) + '/';
}

std::string DecodeCertificate(std::string_view reply) {
    if (!IsFramed(reply)) throw EInvalidPacketFrame(reply);
    FieldReader fields(reply);
    fields.Skip(kCertificateRead);
    return fields.Next("\r");
}

std::string DecodePublicKeys(std::string_view reply) {
    std::string clean;
    for (const char c : reply)
        if (c != '\x18' && c != '\0') clean += c;
    if (!IsFramed(clean)) throw EInvalidPacketFrame(reply);
    FieldReader fields(clean);
    fields.Skip(kPublicKeys);
    return fields.Next("\r");
}

}  // namespace fp::ops::online
