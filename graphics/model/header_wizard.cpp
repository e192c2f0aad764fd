/*
 * Keeps the wizard's seven address values in the settings file and lays them out as header fields.
 * LayOutHeader builds groups: the name; the street with building, plus "/" and flat when a flat is
 * given; postal code with city; and optional additional text. One Placer puts each group in turn
 * from a fresh line, splitting values at spaces into fields so that no line exceeds its MaxLength.
 * Every filled line is then centred.
 */
#include "graphics/model/header_wizard.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace fp::gfx {

namespace {

// Quotes become this byte on write and turn back on read, so a value that already holds this byte
// reads back with a quote in its place.
constexpr char kStoredQuote = '\x94';

std::string ToStored(std::string text) {
    std::replace(text.begin(), text.end(), '"', kStoredQuote);
    return text;
}

std::string FromStored(std::string text) {
    std::replace(text.begin(), text.end(), kStoredQuote, '"');
    return text;
}

// Pairs a settings key with the member it fills, so loading and storing walk the same table.
struct Key {
    const char* name;
    std::string HeaderWizardValues::*member;
};

constexpr Key kKeys[] = {
    {"TaxPayerName", &HeaderWizardValues::taxPayerName}, {"Street", &HeaderWizardValues::street},
    {"Building", &HeaderWizardValues::building},         {"Flat", &HeaderWizardValues::flat},
    {"PostalCode", &HeaderWizardValues::postalCode},     {"City", &HeaderWizardValues::city},
    {"Additional", &HeaderWizardValues::additional},
};

// Splits at spaces only and drops empty runs: "  a  b " gives {"a", "b"}, while tabs stay inside
// words.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

struct Value {
    FieldKind kind;
    std::string text;
};

class Placer {
public:
    explicit Placer(TPrintoutHeader& header) : header_(header) {}

    void Group(const std::vector<Value>& values) {
        NewLine();
        for (const Value& value : values) Place(value);
    }

private:
    TPrintoutHeaderLine& Current() { return header_.Line(line_); }

    int Width() { return Current().MaxLength(); }

    int Used() { return static_cast<int>(Current().Text().size()); }

    // An empty line offers its whole width; otherwise the used text and one separating blank are
    // subtracted. For example, width 40 with 30 used leaves 9.
    int Room() {
        const int used = Used();
        return Current().fields.empty() ? Width() : Width() - used - 1;
    }

    void NewLine() {
        if (line_ >= 0 && Current().fields.empty()) return;
        if (++line_ >= kHeaderLines)
            throw Error("Dane nie mieszczą się w ośmiu liniach nagłówka wydruku.");
    }

    // The words that fill one field of at most `width` characters; a lone longer word is cut.
    std::string Take(std::vector<std::string>& words, std::size_t& next, int width) {
        std::string field;
        while (next < words.size()) {
            const std::string& word = words[next];
            const std::size_t length = field.empty() ? word.size() : field.size() + 1 + word.size();
            if (length <= static_cast<std::size_t>(width)) {
                if (!field.empty()) field += ' ';
                field += word;
                ++next;
            } else {
                // A word is split only when it fits nowhere: its first `width` characters form the
                // field and the rest stays as the next word. For example, width 5 turns
                // "Hurtownia" into "Hurto" and leaves "wnia".
                if (field.empty()) {
                    field = word.substr(0, static_cast<std::size_t>(width));
                    words[next] = word.substr(static_cast<std::size_t>(width));
                }
                break;
            }
        }
        return field;
    }

    void Place(const Value& value) {
        std::vector<std::string> words = Words(value.text);
        std::size_t next = 0;
        bool first = true;
        while (next < words.size()) {
            // A dry run on a copy measures the field this value would make on a full-width line
            // without consuming any words.
            std::size_t probe = next;
            std::vector<std::string> copy = words;
            const std::string whole = Take(copy, probe, Width());
            // A value's first field stays on the current line only when that full-width piece fits
            // in the room left; every later piece of the same value starts a new line.
            if (!first || static_cast<int>(whole.size()) > Room()) NewLine();
            // A line that cannot take another field also forces a new line.
            if (!Current().CanAddField()) NewLine();
            // The real take is limited to the room left, so the placed field never exceeds it.
            const std::string field = Take(words, next, Room());
            Current().fields.emplace_back(value.kind, field);
            first = false;
        }
    }

    TPrintoutHeader& header_;
    int line_ = -1;
};

}  // namespace

HeaderWizardValues LoadWizardValues(const IniFile& settings) {
    HeaderWizardValues values;
    for (const Key& key : kKeys)
        values.*key.member = FromStored(settings.ReadString(kWizardSection, key.name, ""));
    return values;
}

void StoreWizardValues(IniFile& settings, const HeaderWizardValues& values) {
    for (const Key& key : kKeys)
        settings.WriteString(kWizardSection, key.name, ToStored(values.*key.member));
}

TPrintoutHeader LayOutHeader(const HeaderWizardValues& values, const TPrintoutHeader& header) {
    TPrintoutHeader result = header;
    result.Clear();
    std::vector<Value> street = {{FieldKind::Street, values.street},
                                 {FieldKind::Building, values.building}};
    // The "/" separator and the flat are added only when the flat holds a non-blank word.
    if (!Words(values.flat).empty()) {
        street.push_back({FieldKind::Other, "/"});
        street.push_back({FieldKind::Flat, values.flat});
    }
    std::vector<std::vector<Value>> groups = {
        {{FieldKind::TaxPayerName, values.taxPayerName}},
        street,
        {{FieldKind::PostalCode, values.postalCode}, {FieldKind::City, values.city}},
    };
    if (!Words(values.additional).empty())
        groups.push_back({{FieldKind::Other, values.additional}});

    // Groups share one Placer, so its line position carries over and each group starts on the line
    // after the previous group's last.
    Placer placer(result);
    for (const std::vector<Value>& group : groups) placer.Group(group);
    // Only filled lines are centred; empty lines keep the alignment copied from `header`.
    for (TPrintoutHeaderLine& line : result.Lines())
        if (!line.fields.empty()) line.alignment = LineAlignment::Center;
    return result;
}

}  // namespace fp::gfx
