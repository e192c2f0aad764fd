#include "core/secret_fields.h"

#include <array>
#include <optional>

#include "core/framing.h"
#include "core/printer_parameters.h"
#include "core/whole_number.h"

namespace fp {

namespace {

// A command with secrets: its parameters before the mnemonic ("*" for any), the mnemonic,
// and its fields after it: CR or '/' is a field passed over up to that byte, 'S' a secret up
// to the next CR. Replies repeat the layout of the command that sets the values.
struct SecretLayout {
    std::string_view params;
    std::string_view mnemonic;
    std::string_view fields;
};
constexpr std::array<SecretLayout, 14> kLayouts{{
    {"6", "#p", "\r\rS"},      // cashier CR till CR password CR: log in with a password
    {"5", "#p", "SS"},         // old CR new CR: password change
    {"2", "#p", "\rS"},        // cashier CR password CR: cashier added
    {"*", "@usb", "\rS"},      // APN CR PIN CR ...
    {"*", "?usb", "\rS"},      // the reply: the same texts
    {"", "@EPAR", "\r///S"},   // server CR encryption/format/protocol/ key CR
    {"2", "@EPAR", "\r///S"},  // CR encryption/format/protocol/ key CR mode/...
    {"*", "?EPAR", "\r///S"},  // the reply: the same fields
    {"0", "@EPAR", "\r///S"},
    {"*", "@SCERX", "S"},    // the certificate text, with its date before the mnemonic
    {"*", "@SCER", "S"},     // the certificate text
    {"*", "@CERT", "///S"},  // type/size/offset/ chunk of a certificate or key file CR
    {"*", "?CERT", "S"},     // the reply: the certificate read back
    {"*", "@GKEY", "S"},     // the reply: the keys made
}};

constexpr char kEsc = 0x1B;

bool IsHexUpper(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// "^c" sends and replies: number CR value CR pairs, the values of passwords and PINs secret.
std::string FillParameters(std::string_view body, std::size_t at, std::string_view fill,
                           bool& changed) {
    std::string out(body.substr(0, at));
    std::size_t pos = at;
    for (;;) {
        const std::size_t numberEnd = body.find('\r', pos);
        if (numberEnd == std::string_view::npos) break;
        const std::size_t valueEnd = body.find('\r', numberEnd + 1);
        if (valueEnd == std::string_view::npos) break;
        const std::optional<long> number =
            ParseWholeNumber<long>(body.substr(pos, numberEnd - pos));
        out += body.substr(pos, numberEnd + 1 - pos);
        const std::string_view value = body.substr(numberEnd + 1, valueEnd - numberEnd - 1);
        if (number && IsSecretPrinterParameter(*number)) {
            changed = changed || value != fill;
            out += fill;
        } else {
            out += value;
        }
        out += '\r';
        pos = valueEnd + 1;
    }
    return out + std::string(body.substr(pos));
}

// The body with its secret fields filled, or nothing when it holds none.
std::string FillBody(std::string_view body, std::string_view fill, bool& changed) {
    std::size_t at = 0;
    while (at < body.size() && ((body[at] >= '0' && body[at] <= '9') || body[at] == ';')) ++at;
    const std::string_view params = body.substr(0, at);
    if (body.substr(at).starts_with("^c")) return FillParameters(body, at + 2, fill, changed);
    for (const SecretLayout& layout : kLayouts) {
        if ((layout.params != "*" && layout.params != params) ||
            !body.substr(at).starts_with(layout.mnemonic))
            continue;
        std::string out(body.substr(0, at + layout.mnemonic.size()));
        std::size_t pos = at + layout.mnemonic.size();
        for (const char field : layout.fields) {
            const std::size_t stop = body.find(field == 'S' ? '\r' : field, pos);
            if (stop == std::string_view::npos) break;
            if (field == 'S') {
                changed = changed || body.substr(pos, stop - pos) != fill;
                out += fill;
                out += '\r';
            } else {
                out += body.substr(pos, stop + 1 - pos);
            }
            pos = stop + 1;
        }
        return out + std::string(body.substr(pos));
    }
    return std::string(body);
}

// The taxi kind's frames: STX [CR] body checksum ETX.
std::string HideTaxiSecretFields(std::string_view bytes, std::string_view fill) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t done = 0;
    for (std::size_t start = bytes.find(ctl::STX); start != std::string_view::npos;
         start = bytes.find(ctl::STX, done)) {
        std::size_t bodyAt = start + 1;
        if (bodyAt < bytes.size() && bytes[bodyAt] == ctl::CR) ++bodyAt;
        const std::size_t end = bytes.find(ctl::ETX, bodyAt);
        const std::size_t bodyEnd = end == std::string_view::npos ? bytes.size() : end;
        std::string_view body = bytes.substr(bodyAt, bodyEnd - bodyAt);
        const bool checked =
            end != std::string_view::npos && body.size() >= 2 &&
            IsHexUpper(body[body.size() - 2]) && IsHexUpper(body.back()) &&
            TaxiChecksum(bytes.substr(start, bodyEnd - 2 - start)) == body.substr(body.size() - 2);
        if (checked) body.remove_suffix(2);
        bool changed = false;
        std::string filled = FillBody(body, fill, changed);
        out.append(bytes.substr(done, bodyAt - done));
        if (checked) {
            const std::string head(bytes.substr(start, bodyAt - start));
            filled +=
                changed ? TaxiChecksum(head + filled) : std::string(bytes.substr(bodyEnd - 2, 2));
        }
        out += filled;
        done = bodyEnd;
        if (end == std::string_view::npos) break;
    }
    out.append(bytes.substr(done));
    return out;
}

}  // namespace

std::string HideSecretFields(std::string_view bytes, std::string_view fill) {
    if (bytes.find("\x1bP") == std::string_view::npos && bytes.find(ctl::STX) != bytes.npos)
        return HideTaxiSecretFields(bytes, fill);
    std::string out;
    out.reserve(bytes.size());
    std::size_t done = 0;
    for (std::size_t start = bytes.find("\x1bP"); start != std::string_view::npos;
         start = bytes.find("\x1bP", done)) {
        const std::size_t bodyAt = start + 2;
        const std::size_t end = bytes.find(kEsc, bodyAt);
        const std::size_t bodyEnd = end == std::string_view::npos ? bytes.size() : end;
        std::string_view body = bytes.substr(bodyAt, bodyEnd - bodyAt);
        // A frame that ends with its own checksum keeps a right one.
        const bool checked =
            end != std::string_view::npos && body.size() >= 2 &&
            IsHexUpper(body[body.size() - 2]) && IsHexUpper(body.back()) &&
            NativeChecksum(body.substr(0, body.size() - 2)) == body.substr(body.size() - 2);
        if (checked) body.remove_suffix(2);
        bool changed = false;
        std::string filled = FillBody(body, fill, changed);
        if (checked)
            filled += changed ? NativeChecksum(filled) : std::string(bytes.substr(bodyEnd - 2, 2));
        out.append(bytes.substr(done, bodyAt - done));
        out += filled;
        done = bodyEnd;
        if (end == std::string_view::npos) break;
    }
    out.append(bytes.substr(done));
    return out;
}

}  // namespace fp
