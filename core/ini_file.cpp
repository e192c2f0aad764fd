#include "core/ini_file.h"

#include "core/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp {

namespace fs = std::filesystem;

namespace {

std::string_view CutAtLineBreak(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string SystemReason(int err) {
    return std::generic_category().message(err);
}

}  // namespace

unsigned char FoldCp1250(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8D:
        case 0x8E:
        case 0x8F:  // Š Ś Ť Ž Ź
            return static_cast<unsigned char>(c + 0x10);
        case 0xA3: return 0xB3;  // Ł
        case 0xA5: return 0xB9;  // Ą
        case 0xAA: return 0xBA;  // Ş
        case 0xAF: return 0xBF;  // Ż
        case 0xBC: return 0xBE;  // Ľ
        default: break;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    return c;
}

bool SameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCp1250(static_cast<unsigned char>(a[i])) !=
            FoldCp1250(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

IniFile::IniFile(std::string path, NewFileMode mode) : path_(std::move(path)), mode_(mode) {
    Load();
}

void IniFile::Load() {
    preamble_.clear();
    sections_.clear();
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    const std::optional<std::string> text = ReadWholeFile(path_, kMaxProfileFileBytes);
    if (!text) {
        throw Error("Nie można odczytać pliku \"" + path_ +
                    "\": " + ReadFailureReason(errno, kMaxProfileFileBytes));
    }
    Parse(*text);
}

void IniFile::Parse(std::string_view text) {
    preamble_.clear();
    sections_.clear();
    // Editors that save as UTF-8 may each have put a mark in front.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        // CR LF, LF or a lone CR ends a line.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++next;
        text.remove_prefix(next);

        std::string_view trimmed = Trim(line);
        if (trimmed.starts_with('[')) {
            std::string_view name = trimmed.substr(1);
            name = Trim(name.substr(0, name.find(']')));
            sections_.push_back({std::string(name), {}});
            continue;
        }
        if (sections_.empty()) {
            preamble_.emplace_back(line);
            continue;
        }
        Line entry;
        const std::size_t eq = trimmed.find('=');
        if (!trimmed.starts_with(';') && eq != std::string_view::npos && eq > 0) {
            entry.entry = true;
            entry.key = Trim(trimmed.substr(0, eq));
            entry.value = Trim(trimmed.substr(eq + 1));
        } else {
            entry.value = line;
        }
        sections_.back().lines.push_back(std::move(entry));
    }
    // Blank lines at a section's end only separate it from the next one; saving adds them.
    for (Section& section : sections_) {
        while (!section.lines.empty() && !section.lines.back().entry &&
               Trim(section.lines.back().value).empty())
            section.lines.pop_back();
    }
    while (!preamble_.empty() && Trim(preamble_.back()).empty()) preamble_.pop_back();
}

std::string IniFile::Text() const {
    std::string out;
    for (const std::string& line : preamble_) out += line + "\r\n";
    for (const Section& section : sections_) {
        if (&section != &sections_.front()) out += "\r\n";
        out += "[" + section.name + "]\r\n";
        for (const Line& line : section.lines) {
            out += line.entry ? line.key + "=" + line.value : line.value;
            out += "\r\n";
        }
    }
    return out;
}

void IniFile::Save() const {
    if (const int err = WriteFileAtomically(path_, Text(), mode_); err != 0)
        throw Error("Nie można zapisać pliku \"" + path_ + "\": " + SystemReason(err));
}

void IniFile::SaveAs(const std::string& path) {
    path_ = path;
    Save();
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
    for (const Section& s : sections_) {
        if (SameIniName(s.name, section)) return &s;
    }
    return nullptr;
}

IniFile::Section* IniFile::Find(std::string_view section) {
    return const_cast<Section*>(std::as_const(*this).Find(section));
}

const IniFile::Line* IniFile::FindKey(const Section& section, std::string_view key) {
    for (const Line& line : section.lines) {
        if (line.entry && SameIniName(line.key, key)) return &line;
    }
    return nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const Section* s = Find(section);
    const Line* line = s ? FindKey(*s, key) : nullptr;
    return std::string(line ? std::string_view(line->value) : fallback);
}

long IniFile::ReadInteger(std::string_view section, std::string_view key, long fallback) const {
    const std::string text = ReadString(section, key, "");
    std::string_view digits = text;
    // One sign at most, in front of either form.
    bool negative = false;
    if (digits.starts_with('-') || digits.starts_with('+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    WholeNumberRules rules;
    rules.sign = WholeNumberRules::Sign::None;
    if (digits.starts_with('$')) {
        rules.base = 16;
        digits.remove_prefix(1);
    } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
        rules.base = 16;
        digits.remove_prefix(2);
    }
    // "+" is no digit either: a second sign fails here.
    if (digits.starts_with('+')) return fallback;
    const std::optional<long long> parsed = ParseWholeNumber<long long>(digits, rules);
    if (!parsed) return fallback;
    long long value = negative ? -*parsed : *parsed;
    // Hexadecimal spells the 32-bit pattern: "$FFFFFFFF" is -1.
    if (rules.base == 16 && !negative && value > INT_MAX && value <= UINT_MAX)
        value = static_cast<int>(static_cast<unsigned>(value));
    if (value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<long>(value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(CutAtLineBreak(section));
    key = Trim(CutAtLineBreak(key));
    value = CutAtLineBreak(value);
    Section* s = Find(section);
    if (!s) {
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    if (Line* line = const_cast<Line*>(FindKey(*s, key))) {
        line->value = value;
        return;
    }
    // After the section's last entry, so trailing comments stay below the values.
    auto last = std::find_if(s->lines.rbegin(), s->lines.rend(),
                             [](const Line& line) { return line.entry; });
    auto pos = last == s->lines.rend() ? s->lines.end() : last.base();
    s->lines.insert(pos, Line{true, std::string(key), std::string(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
    return Find(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* s = Find(section);
    return s && FindKey(*s, key);
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = Find(section)) {
        for (const Line& line : s->lines) {
            if (line.entry) keys.push_back(line.key);
        }
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::Values(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> values;
    if (const Section* s = Find(section)) {
        for (const Line& line : s->lines) {
            if (line.entry) values.emplace_back(line.key, line.value);
        }
    }
    return values;
}

void IniFile::VisitValues(
    std::string_view section,
    const std::function<void(const std::string&, const std::string&)>& visit) const {
    if (const Section* s = Find(section)) {
        for (const Line& line : s->lines) {
            if (line.entry) visit(line.key, line.value);
        }
    }
}

void IniFile::EraseSection(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return SameIniName(s.name, section); });
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    if (Section* s = Find(section)) {
        std::erase_if(s->lines,
                      [&](const Line& line) { return line.entry && SameIniName(line.key, key); });
    }
}

}  // namespace fp
