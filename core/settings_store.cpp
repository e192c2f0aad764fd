#include "core/settings_store.h"

#include <charconv>

namespace fp {

long SettingsStore::ReadInteger(const std::string& key, long fallback) const {
    std::string text = ReadString(key, {});
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

std::string MemorySettings::ReadString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace fp
