/*
 * Converts the QR window's service record to and from a fixed one-line JSON text, and draws the
 * code's module matrix as a bitmap. Building writes the four keys in order, with each value
 * encoded so it can sit inside quotes. Parsing uses no JSON parser: it splits the body into
 * alternating key and value lines at the quote-colon-quote and quote-comma-quote separators, which
 * values built here cannot contain because their quotes are encoded.
 */
#include "graphics/model/qr_service_data.h"

#include <algorithm>

#include "core/notation.h"

namespace fp::gfx {

const char* const kIdentifierChars = "ABCDEFGHIJKL\xA3MNOPQRSTUVWXYZ0123456789-/";

namespace {

constexpr std::string_view kOpening = "{\"QRCodeData\":{";

constexpr std::string_view kKeys[] = {"Text", "ServiceManName", "ServiceManIDNumber",
                                      "ServiceTaxPayerID"};

// The value is first put into printable notation, and only then are the two characters that would
// break a JSON string replaced. Parsing applies TextToSequence to each value it reads.
std::string Encode(std::string_view value) {
    std::string text = SequenceToText(value);
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "<#$22>";
        else if (c == '\\')
            out += "<#$5C>";
        else
            out += c;
    }
    return out;
}

// Searching resumes after the inserted text, so a replacement that contains the searched text is
// not matched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Splits at CRLF only. The text after the last separator is always added, so an empty text gives
// one empty line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", at);
        lines.emplace_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 2;
    }
    return lines;
}

// Removes at most one quote from each end.
std::string Unquote(std::string value) {
    if (!value.empty() && value.front() == '"') value.erase(0, 1);
    if (!value.empty() && value.back() == '"') value.pop_back();
    return value;
}

}  // namespace

// An empty identifier passes, since no character gets tested.
bool IsValidIdentifier(std::string_view identifier) {
    const std::string_view allowed = kIdentifierChars;
    return std::all_of(identifier.begin(), identifier.end(),
                       [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

ServiceData DefaultServiceData() {
    return {.text = "",
            .name = "Jan",
            .surname = "Nowak",
            .identifier = "TEC/975",
            .taxPayerId = "123-456-78-90"};
}

// Name and surname are joined by one blank into a single value, which ParseServiceJson splits at
// the first blank. For example, name "A B" with surname "C" reads back as name "A" and surname "B
// C".
std::string BuildServiceJson(const ServiceData& data) {
    const std::string values[] = {data.text, data.name + " " + data.surname, data.identifier,
                                  data.taxPayerId};
    std::string json(kOpening);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (i > 0) json += ',';
        json += '"' + std::string(kKeys[i]) + "\":\"" + Encode(values[i]) + '"';
    }
    json += "}}";
    return json;
}

// Trace for {"QRCodeData":{"Text":"a","ServiceManName":"A B"}}: the body after the opening, minus
// its last two characters, has both separators turned into quote-CRLF-quote. That gives the lines
// "Text", "a", "ServiceManName" and "A B", each still quoted.
std::optional<ServiceData> ParseServiceJson(std::string_view text) {
    const std::size_t opening = text.find(kOpening);
    if (opening == std::string_view::npos) return std::nullopt;
    std::string body(text.substr(opening + kOpening.size()));
    // Drops the two closing braces without checking them; a body shorter than that is cleared.
    body.erase(body.size() >= 2 ? body.size() - 2 : 0);
    body = ReplaceAll(std::move(body), "\":\"", "\"\r\n\"");
    body = ReplaceAll(std::move(body), "\",\"", "\"\r\n\"");
    const std::vector<std::string> lines = Lines(body);

    // Keys and values alternate (a quote inside a value is escaped), so a value that reads
    // like a key is never taken for one.
    std::string values[std::size(kKeys)];
    bool found[std::size(kKeys)] = {};
    // Lines are read in pairs, key then value. An odd last line is ignored, and found makes the
    // first occurrence of a key win.
    for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
        for (std::size_t k = 0; k < std::size(kKeys); ++k) {
            if (found[k] || lines[line] != '"' + std::string(kKeys[k]) + '"') continue;
            values[k] = TextToSequence(Unquote(lines[line + 1]));
            found[k] = true;
        }
    }
    ServiceData data;
    data.text = values[0];
    const std::size_t blank = values[1].find(' ');
    data.name = values[1].substr(0, blank);
    if (blank != std::string::npos) data.surname = values[1].substr(blank + 1);
    data.identifier = values[2];
    data.taxPayerId = values[3];
    return data;
}

bool JsonComplete(std::string_view text) {
    return text.find("}}") != std::string_view::npos;
}

// For example, width 100 with 29 modules per row gives 3, while width 50 gives 1.
int QrModuleSize(int imageWidth, int modulesPerRow) {
    if (modulesPerRow <= 0) return 1;
    return std::max(1, std::min(3, imageWidth / modulesPerRow));
}

MonoBitmap QrBitmap(const std::vector<std::vector<bool>>& modules, int imageWidth) {
    // count includes the quiet zone on both sides. For example, 21 modules give 29 per row and, at
    // size 3, an 87 by 87 bitmap.
    const int count = static_cast<int>(modules.size()) + 2 * kQrQuietZone;
    const int size = QrModuleSize(imageWidth, count);
    MonoBitmap bitmap(count * size, count * size);
    for (int y = 0; y < count * size; ++y)
        for (int x = 0; x < count * size; ++x) {
            const int row = y / size - kQrQuietZone;
            const int column = x / size - kQrQuietZone;
            // Pixels map back to modules by integer division; anything in the quiet zone or beyond
            // the end of a short row stays light.
            const bool dark =
                row >= 0 && column >= 0 && row < static_cast<int>(modules.size()) &&
                column < static_cast<int>(modules[static_cast<std::size_t>(row)].size()) &&
                modules[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            bitmap.SetBlack(x, y, dark);
        }
    return bitmap;
}

}  // namespace fp::gfx
