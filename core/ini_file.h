#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "core/probe_table.h"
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
    // A key written more than once: each of its entries, or only the one look-ups find (the
    // first).
    enum class Repeats { All, FirstOnly };
    // Each key and value of the section in file order, without copying them; the file must not
    // change meanwhile.
    void VisitValues(std::string_view section,
                     const std::function<void(std::string_view key, std::string_view value)>& visit,
                     Repeats repeats = Repeats::All) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view key);

private:
    static constexpr std::uint32_t kNone = ProbeTable<std::uint32_t>::kNone;
    // A file's lines live in one pool and their bytes in one string, so a line costs 16 bytes
    // and its text, whatever its kind. An entry is "key=value" there; a run of other lines
    // (comments, junk, blank lines) is one line of them joined by LF.
    struct Line {
        std::uint32_t start = 0;
        std::uint32_t size = 0;
        std::uint32_t keySize = kNone;  // kNone for a run of other lines
        std::uint32_t next = kNone;     // the section's next line in the pool
        bool Entry() const { return keySize != kNone; }
    };
    // Sections are only ever added: an erased one stays, without lines, until Compact.
    struct Section {
        std::uint32_t nameStart = 0;  // kNone once erased
        std::uint32_t nameSize = 0;
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
        std::uint32_t lastEntry = kNone;
        bool Erased() const { return nameStart == kNone; }
    };

    void Clear();
    std::string_view Bytes(std::uint32_t start, std::uint32_t size) const {
        return std::string_view(text_).substr(start, size);
    }
    std::string_view Name(const Section& section) const {
        return Bytes(section.nameStart, section.nameSize);
    }
    std::string_view Key(const Line& line) const { return Bytes(line.start, line.keySize); }
    std::string_view Value(const Line& line) const {
        return Bytes(line.start + line.keySize + 1, line.size - line.keySize - 1);
    }
    // The bytes of `parts` one after another at the end of the text; where they start.
    std::uint32_t Store(std::initializer_list<std::string_view> parts);
    std::uint32_t AddLine(std::uint32_t section, Line line, std::uint32_t after);
    std::uint32_t AddSection(std::string_view name);
    void SetValue(Line& line, std::string_view value);
    void Forget(const Line& line);

    std::uint32_t FindSection(std::string_view name) const;
    std::uint32_t FindKey(std::uint32_t section, std::string_view key) const;
    std::uint64_t KeyHash(std::uint32_t section, std::string_view key) const;
    void IndexSection(std::uint32_t section);
    void IndexKey(std::uint32_t section, std::uint32_t line);
    void UnindexKey(std::uint32_t section, std::uint32_t line);
    void MaybeCompact();
    void Compact();

    std::string path_;
    NewFileMode mode_ = NewFileMode::Shared;
    std::string text_;
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    Section preamble_;  // the lines before the first section, nameless
    // What edits left behind: bytes of text_ and lines no section holds, sections erased.
    std::size_t deadBytes_ = 0;
    std::size_t deadLines_ = 0;
    std::size_t deadSections_ = 0;
    ProbeTable<std::uint32_t> sectionIndex_;  // the first live section of each name
    // The first entry of each key in a section: the section's number in the high half of an
    // id, the line's in the low one.
    ProbeTable<std::uint64_t> keyIndex_;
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
