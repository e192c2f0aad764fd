#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fpdemo {

// A settings file with Windows profile semantics: sections and keys match without regard to
// letter case, values are kept as raw bytes (no quoting, no escaping), lines end with CR LF
// and the order of sections and keys is kept.
class IniFile {
public:
    // A missing or unreadable file gives an empty one; lines that are neither a section nor
    // "key=value" are skipped.
    static IniFile Load(const std::string& path);
    void Parse(std::string_view text);
    std::string Text() const;
    // Writes a temporary file beside the target and renames it over. False with the reason
    // in `error` when that fails.
    bool Save(const std::string& path, std::string& error) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // "TRUE", "YES", "Y" are true and "FALSE", "NO", "N" false, in any case; else the fallback.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    void WriteBool(std::string_view section, std::string_view key, bool value);
    long ReadInteger(std::string_view section, std::string_view key, long fallback) const;
    void WriteInteger(std::string_view section, std::string_view key, long value);

    bool HasKey(std::string_view section, std::string_view key) const;
    void EraseSection(std::string_view section);
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Entry {
        std::string key, value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* Find(std::string_view section) const;
    Section& FindOrAdd(std::string_view section);

    std::vector<Section> sections_;
};

}  // namespace fpdemo
