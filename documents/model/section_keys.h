#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ini_file.h"

namespace fp::doc {

// One section's keys looked up at once: line tables read hundreds of keys, and a damaged file
// may hold many thousands. The first of two equal keys wins, as profile files read them.
class SectionKeys {
public:
    SectionKeys(const IniFile& file, std::string_view section);
    std::optional<std::string> Find(std::string_view key) const;
    std::string Value(std::string_view key) const { return Find(key).value_or(std::string()); }
    // Every key (folded) with its value, in no order.
    const std::unordered_map<std::string, std::string>& All() const { return values_; }

private:
    static std::string Fold(std::string_view text);
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace fp::doc
