// Certificates and keys of an online printer: the certificate text with or without the date
// it is valid from ("@SCER", "@SCERX"), certificates from files in hexadecimal chunks
// ("@CERT", "?CERT") and the generation of new keys ("@GKEY").

#include <cctype>

#include "core/text_utils.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kCertificateTypes = 3;
constexpr long kMaxCertificateBytes = 16384;
constexpr std::size_t kMaxChunk = 1024;
constexpr std::size_t kMaxCertificateText = 8192;

bool IsHexText(std::string_view text) {
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return text.size() % 2 == 0;
}

// "YY;MM;DD;HH;NN;SS@SCERX" text CR, or "@SCER" text CR.
Outcome SetCertificate(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    const bool dated = cmd.code == "@SCERX";
    std::string date;
    if (dated) {
        if (cmd.params.size() != 6) throw Refusal{err::BadParameterCount};
        long v[6];
        for (int i = 0; i < 6; ++i) v[i] = ParamOr(cmd, static_cast<std::size_t>(i), -1);
        if (!ValidDate(Date{2000 + static_cast<int>(v[0]), static_cast<int>(v[1]),
                            static_cast<int>(v[2])}) ||
            v[3] < 0 || v[3] > 23 || v[4] < 0 || v[4] > 59 || v[5] < 0 || v[5] > 59)
            throw Refusal{err::BadDate};
        for (int i = 0; i < 6; ++i) date += (i ? ";" : "") + std::to_string(v[i]);
    } else if (!cmd.params.empty()) {
        throw Refusal{err::BadParameterCount};
    }
    FieldReader reader(cmd.fields);
    const std::string text = reader.Text();
    if (text.empty() || text.size() > kMaxCertificateText) throw Refusal{err::BadParameter};
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.onlineSettings.certificateText = text;
    state.onlineSettings.certificateDate = date;
    return {};
}

// "@CERT" type "/" whole size in bytes "/" hexadecimal characters sent before "/" chunk CR.
// Chunks come in order; an offset of 0 starts the type afresh, the last chunk stores it.
Outcome WriteCertificateChunk(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    OnlineSettings& s = state.onlineSettings;
    FieldReader reader(cmd.fields);
    const long type = reader.Integer(err::BadParameter);
    const long size = reader.Integer(err::BadParameter);
    const long offset = reader.Integer(err::BadParameter);
    const std::string chunk = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (type < 1 || type > kCertificateTypes || size < 1 || size > kMaxCertificateBytes)
        throw Refusal{err::BadParameter};
    if (chunk.empty() || chunk.size() > kMaxChunk || !IsHexText(chunk))
        throw Refusal{err::BadParameter};
    if (offset == 0) {
        s.certificateType = type;
        s.certificateSize = size;
        s.certificateHex.clear();
    } else if (type != s.certificateType || size != s.certificateSize ||
               offset != static_cast<long>(s.certificateHex.size())) {
        throw Refusal{err::BadParameter};
    }
    if (s.certificateHex.size() + chunk.size() > static_cast<std::size_t>(size) * 2)
        throw Refusal{err::BadParameter};
    s.certificateHex += chunk;
    if (s.certificateHex.size() == static_cast<std::size_t>(size) * 2) {
        s.certificates[type] = fp::HexToBytes(s.certificateHex);
        s.certificateHex.clear();
        s.certificateType = 0;
    }
    return {};
}

// "?CERT" type index "/" -> "?CERT" the stored certificate in hexadecimal CR.
Outcome ReadCertificate(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    FieldReader reader(cmd.fields);
    const long index = reader.Integer(err::BadParameter);
    if (index < 0 || index >= kCertificateTypes) throw Refusal{err::BadParameter};
    const auto found = state.onlineSettings.certificates.find(index + 1);
    if (found == state.onlineSettings.certificates.end()) throw Refusal{err::NoData};
    return Answer("?CERT" + fp::BytesToHex(found->second) + '\r', false);
}

// "@GKEY": new keys, after the time the printer needs for them -> "@GKEY" key text CR.
Outcome GenerateKeys(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    OnlineSettings& s = state.onlineSettings;
    ++s.keysMade;
    s.publicKeys = "-----BEGIN PUBLIC KEY-----" + state.uniqueNumber + "/" +
                   std::to_string(s.keysMade) + "-----END PUBLIC KEY-----";
    s.replyDelayMs = s.keygenDelayMs;
    return Answer("@GKEY" + s.publicKeys + '\r', false);
}

}  // namespace

void RegisterOnlineCertificates(PrinterModel& model) {
    model.Register("@SCER", SetCertificate);
    model.Register("@SCERX", SetCertificate);
    model.Register("@CERT", WriteCertificateChunk);
    model.Register("?CERT", ReadCertificate);
    model.Register("@GKEY", GenerateKeys);
}

}  // namespace fpsim
