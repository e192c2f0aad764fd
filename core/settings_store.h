#pragma once

#include <map>
#include <string>

namespace fp {

// The keys the engine keeps in the program's settings file (section "Configuration").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string ReadString(const std::string& key, const std::string& fallback) const = 0;
    virtual long ReadInteger(const std::string& key, long fallback) const;
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
    void WriteInteger(const std::string& key, long value) {
        WriteString(key, std::to_string(value));
    }
};

// Settings kept in memory only (fpcli, tests).
class MemorySettings : public SettingsStore {
public:
    std::string ReadString(const std::string& key, const std::string& fallback) const override;
    void WriteString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace fp
