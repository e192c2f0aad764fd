/*
 * Keeps a profile-style settings file in memory as an ordered list of sections, each an ordered
 * list of key/value entries, and converts it to and from text. Parse passes every key line through
 * WriteString, so the case-insensitive lookup and replace that callers use also merges duplicate
 * keys while loading. Reads go through Find and writes through FindOrAdd, and both match names by
 * ASCII case folding. The typed reads and writes are thin layers over the string ones. Save
 * renders Text and replaces the target through a temporary file.
 */
#include "demo/ini_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fpdemo {

namespace {

// Compares byte by byte through tolower; the unsigned char cast keeps bytes above 127 from
// reaching tolower as negative values.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Only spaces and tabs are trimmed; Parse has already removed a trailing CR.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

IniFile IniFile::Load(const std::string& path) {
    IniFile file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    std::ostringstream text;
    // Read whole in binary mode, so CR bytes stay and Parse strips them itself.
    text << in.rdbuf();
    file.Parse(text.str());
    return file;
}

void IniFile::Parse(std::string_view text) {
    // Replaces all content, so parsing twice does not merge the two texts.
    sections_.clear();
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After the last line, start passes the end and the loop stops; a trailing newline adds no
        // empty line.
        start = end + 1;
        // Handles both CR LF and LF files; only one trailing CR is dropped.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view trimmed = TrimSpaces(line);
        if (trimmed.starts_with("[")) {
            const std::size_t close = trimmed.find(']');
            // A "[" line without "]" is skipped and the current section stays, so the keys after
            // it land in the previous section.
            if (close == std::string_view::npos) continue;
            // A repeated header, in any letter case, reopens the existing section instead of
            // adding a second one; "[ Main ]" names the section Main.
            current = &FindOrAdd(TrimSpaces(trimmed.substr(1, close - 1)));
            continue;
        }
        const std::size_t equals = line.find('=');
        // Keys before the first header are dropped, and so are lines that start with ";" after
        // trimming.
        if (!current || equals == std::string_view::npos || trimmed.starts_with(";")) continue;
        const std::string_view key = TrimSpaces(line.substr(0, equals));
        if (key.empty()) continue;
        // The value is everything after the first "=", untrimmed, so "a = b" stores " b" under key
        // "a". A repeated key overwrites the earlier value in place.
        WriteString(current->name, key, line.substr(equals + 1));
    }
}

std::string IniFile::Text() const {
    std::string out;
    for (const Section& section : sections_) {
        out += "[" + section.name + "]\r\n";
        for (const Entry& entry : section.entries) out += entry.key + "=" + entry.value + "\r\n";
        // Each section is followed by a blank line, so non-empty text ends with CR LF CR LF; an
        // empty file gives empty text.
        out += "\r\n";
    }
    return out;
}

bool IniFile::Save(const std::string& path, std::string& error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // Folder errors are ignored here and show up as a failed write of the temporary file.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The process id in the name keeps two running processes from writing the same temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string text = Text();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        // The stream state is checked after flush, so buffered data that fails to write is
        // reported before the rename.
        if (!out) {
            error = "Cannot write " + temporary + ": " + std::strerror(errno);
            fs::remove(temporary, ec);
            return false;
        }
    }
    // The temporary lies beside the target, and rename replaces an existing target in one step, so
    // the file is never seen half written.
    fs::rename(temporary, target, ec);
    if (ec) {
        error = "Cannot replace " + path + ": " + ec.message();
        // The temporary file is removed when the rename fails; the message has already been taken
        // from ec.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
    for (const Section& s : sections_) {
        if (SameText(s.name, section)) return &s;
    }
    return nullptr;
}

// Returns a reference into sections_, which a later push_back may move. Parse relies on finding an
// existing name: writing under current's own name finds the section and never adds one.
IniFile::Section& IniFile::FindOrAdd(std::string_view section) {
    for (Section& s : sections_) {
        if (SameText(s.name, section)) return s;
    }
    // New sections go at the end, keeping the file order; the name keeps the spelling it was first
    // given.
    sections_.push_back({std::string(section), {}});
    return sections_.back();
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    if (const Section* s = Find(section)) {
        for (const Entry& entry : s->entries) {
            // Keys within a section are unique, because every write goes through WriteString, so
            // the first match is the only match.
            if (SameText(entry.key, key)) return entry.value;
        }
    }
    return std::string(fallback);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Writing to a missing section creates it at the end of the file.
    Section& s = FindOrAdd(section);
    for (Entry& entry : s.entries) {
        if (SameText(entry.key, key)) {
            // An existing key keeps its position and its first spelling; only the value changes.
            entry.value = value;
            return;
        }
    }
    s.entries.push_back({std::string(key), std::string(value)});
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // A missing key reads as empty text, which matches no word below by length, so the fallback is
    // returned.
    const std::string value = ReadString(section, key, {});
    for (const char* yes : {"TRUE", "YES", "Y"}) {
        if (SameText(value, yes)) return true;
    }
    for (const char* no : {"FALSE", "NO", "N"}) {
        if (SameText(value, no)) return false;
    }
    return fallback;
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "TRUE" : "FALSE");
}

long IniFile::ReadInteger(std::string_view section, std::string_view key, long fallback) const {
    const std::string text = ReadString(section, key, {});
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a base-10 number: "12" and "-3" parse, while "12px", " 12", "+5", ""
    // or a value beyond the range of long give the fallback.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
    WriteString(section, key, std::to_string(value));
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
    if (const Section* s = Find(section)) {
        for (const Entry& entry : s->entries) {
            if (SameText(entry.key, key)) return true;
        }
    }
    return false;
}

void IniFile::EraseSection(std::string_view section) {
    // Removes all sections that match in any letter case; a missing section is not an error.
    std::erase_if(sections_, [&](const Section& s) { return SameText(s.name, section); });
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> out;
    // Names in file order, with the spelling they were first given.
    for (const Section& s : sections_) out.push_back(s.name);
    return out;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = Find(section)) {
        for (const Entry& entry : s->entries) out.push_back(entry.key);
    }
    return out;
}

}  // namespace fpdemo
