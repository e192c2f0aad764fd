#pragma once

#include <string>
#include <variant>
#include <vector>

namespace fplib {

// A value handed across the interface where the library takes "any" value.
using Variant = std::variant<std::monostate, bool, long long, double, std::string>;

std::string VariantText(const Variant& value);
// True for a true boolean and for a non-zero number.
bool VariantIsTrue(const Variant& value);

// IAXOFPVariantList: the ordered list of texts and numbers used for printout lines and
// arguments.
class VariantList {
public:
    void Clear() { items_.clear(); }
    void AddText(std::string text) { items_.emplace_back(std::move(text)); }
    void AddInteger(long long value) { items_.emplace_back(value); }
    void AddNumber(double value) { items_.emplace_back(value); }
    void Add(Variant value) { items_.push_back(std::move(value)); }

    std::size_t Count() const { return items_.size(); }
    // Throws LibraryError (invalid argument) for an index past the end.
    const Variant& Item(std::size_t index) const;

    // One item per line, CR LF after each.
    std::string Text() const;

private:
    std::vector<Variant> items_;
};

}  // namespace fplib
