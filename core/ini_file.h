#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "core/settings_store.h"

namespace fp {

// A profile file as Windows reads and writes it: "[Section]" headers and "key=value" lines.
// Sections and keys compare without regard to letter case (ASCII and the Windows-1250
// letters); values are raw bytes, trimmed of blanks at both ends, never quoted or escaped.
// Lines that are neither (comments, junk) are kept in place. Saving writes CR LF lines and
// replaces the file in one step.
class IniFile {
public:
    IniFile() = default;
    // Reads the file when it exists (Load); a missing file is simply empty. `mode` is who may
    // read the file when saving creates it.
    explicit IniFile(std::string path, NewFileMode mode = NewFileMode::Shared);

    // Throws fp::Error when the file exists but cannot be read.
    void Load();
    void Parse(std::string_view text);
    std::string Text() const;
    // Creates missing folders; throws fp::Error when the file cannot be written.
    void Save() const;
    void SaveAs(const std::string& path);
    const std::string& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal with an optional sign, or hexadecimal as "$1F" or "0x1F"; anything else, and
    // values outside 32 bits, give the fallback.
    long ReadInteger(std::string_view section, std::string_view key, long fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    // A line break cannot live in a profile line: the value ends before it.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, long value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::pair<std::string, std::string>> Values(std::string_view section) const;
    // Each key and value of the section in file order, without copying them.
    void VisitValues(
        std::string_view section,
        const std::function<void(const std::string& key, const std::string& value)>& visit) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

private:
    struct Line {
        bool entry = false;
        std::string key;    // entry: the key as first written
        std::string value;  // entry: the value; otherwise the whole line as read
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    const Section* Find(std::string_view section) const;
    Section* Find(std::string_view section);
    static const Line* FindKey(const Section& section, std::string_view key);

    std::string path_;
    NewFileMode mode_ = NewFileMode::Shared;
    std::vector<std::string> preamble_;  // lines before the first section
    std::vector<Section> sections_;
};

// One section of an INI file as the engine's settings.
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(IniFile& file, std::string section)
        : file_(file), section_(std::move(section)) {}
    std::string ReadString(const std::string& key, const std::string& fallback) const override {
        return file_.ReadString(section_, key, fallback);
    }
    long ReadInteger(const std::string& key, long fallback) const override {
        return file_.ReadInteger(section_, key, fallback);
    }
    void WriteString(const std::string& key, const std::string& value) override {
        file_.WriteString(section_, key, value);
    }

private:
    IniFile& file_;
    std::string section_;
};

// Case folding of a Windows-1250 byte, as profile names compare.
unsigned char FoldCp1250(unsigned char c);
bool SameIniName(std::string_view a, std::string_view b);

}  // namespace fp
