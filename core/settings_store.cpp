/*
 * Integer settings are kept as text: ReadInteger parses whatever ReadString returns, and
 * MemorySettings answers reads from its map or the fallback.
 */
#include "core/settings_store.h"
#include "core/whole_number.h"

namespace fp {

long SettingsStore::ReadInteger(const std::string& key, long fallback) const {
    // The fallback applies both when the key is missing and when its text does not parse as a
    // whole number.
    return ParseWholeNumber<long>(ReadString(key, {})).value_or(fallback);
}

std::string MemorySettings::ReadString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace fp
