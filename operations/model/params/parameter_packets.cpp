/*
 * Builds the bodies that read and send printer parameters, and parses a read's reply into
 * number/value pairs. A reply is checked in order: frame, then checksum, then the checksum is
 * stripped, then the parameter code is found. Only after that are the CR-separated pairs read.
 * Error messages show the reply with secret fields masked and control characters made visible.
 */
#include "operations/model/params/parameter_packets.h"

#include "core/command_names.h"
#include "core/notation.h"
#include "core/secret_fields.h"
#include "core/whole_number.h"
#include "frameio/packet_checks.h"

namespace fp::ops::params {

using namespace names::code;

namespace {

constexpr std::string_view kCode = kPrinterOption;

// Messages show the reply with its passwords and PINs masked, also a reply without its frame.
std::string Masked(std::string_view reply) {
    // HideSecretFields is given a framed text. An unframed reply gets "\x1bP" added for masking,
    // and substr(2) then removes it again.
    if (reply.starts_with("\x1bP")) return HideSecretFields(reply, kMaskedSecret);
    return HideSecretFields("\x1bP" + std::string(reply), kMaskedSecret).substr(2);
}

}  // namespace

std::string ReadParametersBody(bool all, int from, int to) {
    if (all) return std::string(kCode);
    // A range is sent as "0;1" with the code, then the first and last numbers each ended by "/".
    return "0;1" + std::string(kCode) + std::to_string(from) + "/" + std::to_string(to) + "/";
}

ENothingToSend::ENothingToSend() : Error("Nie zaznaczono żadnych parametrów do wysłania.") {}

std::string SendParametersBody(std::span<const ParameterValue> values) {
    if (values.empty()) throw ENothingToSend();
    // The count is the number of values given, so three values start the body with "3".
    std::string body = std::to_string(values.size()) + std::string(kCode);
    for (const ParameterValue& v : values) body += std::to_string(v.number) + '\r' + v.value + '\r';
    return body;
}

EInvalidParametersReply::EInvalidParametersReply(std::string_view reply)
    : Error("Nieprawidłowa odpowiedź drukarki na odczyt parametrów: " +
            ControlCharsToText(Masked(reply))) {}

std::vector<ParameterValue> ParseParametersReply(std::string_view reply) {
    // The frame is checked before Unframe is used, and the checksum is verified on the unframed
    // text before it is stripped.
    if (!IsFramed(reply)) throw EInvalidPacketFrame(Masked(reply));
    if (!VerifyChecksum(Unframe(reply))) throw EInvalidPacketCRC(Unframe(Masked(reply)));
    const std::string body = StripChecksum(Unframe(reply));
    // Lines are read after the first occurrence of the code in the body.
    const std::size_t code = body.find(kCode);
    if (code == std::string::npos) throw EInvalidParametersReply(reply);
    std::vector<ParameterValue> values;
    std::string_view rest = std::string_view(body).substr(code + kCode.size());
    // Each pass takes a number and a value, each ended by CR. A missing second CR or a number that
    // does not parse throws, so a truncated last pair is never returned.
    while (!rest.empty()) {
        const std::size_t numberEnd = rest.find('\r');
        const std::size_t valueEnd =
            numberEnd == std::string_view::npos ? numberEnd : rest.find('\r', numberEnd + 1);
        if (valueEnd == std::string_view::npos) throw EInvalidParametersReply(reply);
        const std::optional<int> number = ParseWholeNumber<int>(rest.substr(0, numberEnd));
        if (!number) throw EInvalidParametersReply(reply);
        values.push_back(
            {*number, std::string(rest.substr(numberEnd + 1, valueEnd - numberEnd - 1))});
        // Drops the pair just read, including its second CR, so the loop ends exactly when the
        // text is used up.
        rest.remove_prefix(valueEnd + 1);
    }
    return values;
}

}  // namespace fp::ops::params
