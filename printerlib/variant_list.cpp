/*
 * Turns the library's variant values into text and truth values, and implements VariantList's
 * bounds-checked item access and its line-joined text.
 */
#include "printerlib/variant_list.h"

#include "printerlib/currency.h"
#include "printerlib/lib_error.h"

namespace fplib {

std::string VariantText(const Variant& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(long long n) const { return std::to_string(n); }
        // FormatQuantity is used instead of std::to_string, which would always print six decimals
        // (2.5 as "2.500000").
        std::string operator()(double d) const { return FormatQuantity(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

bool VariantIsTrue(const Variant& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const long long* n = std::get_if<long long>(&value)) return *n != 0;
    if (const double* d = std::get_if<double>(&value)) return *d != 0.0;
    // Empty and text values are never true, even the text "True".
    return false;
}

const Variant& VariantList::Item(std::size_t index) const {
    // An unsigned index cannot be negative, so this one check covers every bad index; an empty
    // list rejects index 0.
    if (index >= items_.size())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: list index " +
                                                    std::to_string(index) +
                                                    " is past the end of the list");
    return items_[index];
}

std::string VariantList::Text() const {
    std::string out;
    // Every item, the last included, gets CR LF. An empty list gives an empty string, and a
    // monostate item gives an empty line.
    for (const Variant& item : items_) out += VariantText(item) + "\r\n";
    return out;
}

}  // namespace fplib
