#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fplib {

// Labelled values of one printer reply, in the printer's order.
struct InfoBlock {
    std::vector<std::pair<std::string, std::string>> fields;

    void Add(std::string label, std::string value) {
        fields.emplace_back(std::move(label), std::move(value));
    }
    bool Empty() const { return fields.empty(); }
    // The value of the first field with this label, or "".
    std::string Value(std::string_view label) const;
    // "   Label: value" lines, CR LF after each.
    std::string Text(std::string_view indent = "   ") const;
};

// How one reply field ends: "/" after numbers and flags, CR after texts.
struct FieldLayout {
    const char* label;
    char end;
};

// Takes the fields in order from `text`; fields past the end of the text come out empty.
InfoBlock ParseFields(std::string_view text, const std::vector<FieldLayout>& layout);

}  // namespace fplib
