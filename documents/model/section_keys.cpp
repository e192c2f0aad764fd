/*
 * Reads one section's keys into a map indexed by their FoldCp1250-folded form, so lookups ignore
 * whatever the folding makes equal. emplace keeps the first of two keys that fold alike, and Find
 * returns nullopt when a key is absent.
 */
#include "documents/model/section_keys.h"

namespace fp::doc {

SectionKeys::SectionKeys(const IniFile& file, std::string_view section) {
    file.VisitValues(section, [this](const std::string& key, const std::string& value) {
        values_.emplace(Fold(key), value);
    });
}

std::optional<std::string> SectionKeys::Find(std::string_view key) const {
    const auto it = values_.find(Fold(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string SectionKeys::Fold(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(FoldCp1250(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace fp::doc
