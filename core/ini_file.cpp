/*
 * Keeps an INI profile in memory as one byte pool with linked line records, reads and edits it by
 * case-folded section and key names, and saves it back with CR LF line ends. Parse walks the text
 * twice, first to size the pool, line and section arrays and then to fill them, merging
 * consecutive non-entry lines into runs. Sections and keys are found through hash tables of
 * indices, and the first of several equal names holds the slot. Edits append, or rewrite in place,
 * and count the bytes, lines and sections they leave unused. MaybeCompact rebuilds everything once
 * that waste outweighs the live data.
 */
#include "core/ini_file.h"

#include "core/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// Only the text before the first CR or LF is kept, so a written name or value can never start a
// new line.
std::string_view CutAtLineBreak(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string SystemReason(int err) {
    return std::generic_category().message(err);
}

}  // namespace

namespace {

// ASCII A–Z and the listed upper-case CP1250 letters become lower case. In the 0xC0–0xDE range,
// 0xD7, the multiplication sign, has no lower-case form and is left alone.
constexpr unsigned char Fold(unsigned char c) {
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

// Every look-up folds the names it compares and hashes: a table keeps that to one load a byte.
constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) table[c] = Fold(static_cast<unsigned char>(c));
    return table;
}();

}  // namespace

unsigned char FoldCp1250(unsigned char c) {
    return kFolded[c];
}

bool SameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Equal raw bytes skip the two table lookups.
        if (a[i] != b[i] &&
            kFolded[static_cast<unsigned char>(a[i])] != kFolded[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}

IniFile::IniFile(std::string path, NewFileMode mode) : path_(std::move(path)), mode_(mode) {
    Load();
}

void IniFile::Load() {
    Clear();
    std::error_code ec;
    // A missing file leaves an empty profile, but a file that exists and cannot be read, or
    // exceeds the size limit, throws.
    if (!fs::exists(path_, ec)) return;
    const std::optional<std::string> text = ReadWholeFile(path_, kMaxProfileFileBytes);
    if (!text) {
        throw Error("Nie można odczytać pliku \"" + path_ +
                    "\": " + ReadFailureReason(errno, kMaxProfileFileBytes));
    }
    Parse(*text);
}

void IniFile::Clear() {
    text_ = {};
    lines_ = {};
    sections_ = {};
    preamble_ = {};
    deadBytes_ = deadLines_ = deadSections_ = 0;
    sectionIndex_.Clear();
    keyIndex_.Clear();
}

void IniFile::Parse(std::string_view text) {
    Clear();
    // Editors that save as UTF-8 may each have put a mark in front.
    while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The lines of a file. One walk counts them and a second keeps them, so a large file takes
    // its memory once, at its size, not what growing tables leave behind.
    const auto walk = [text](auto&& header, auto&& entry, auto&& other) {
        bool inSection = false;
        std::string_view rest = text;
        while (!rest.empty()) {
            // CR LF, LF or a lone CR ends a line.
            const std::size_t end = rest.find_first_of("\r\n");
            const std::string_view line = rest.substr(0, end);
            // CR LF counts as a single break, so "a\r\nb" is two lines and "a\r\rb" is three.
            std::size_t next = end == std::string_view::npos ? rest.size() : end + 1;
            if (end != std::string_view::npos && rest[end] == '\r' && end + 1 < rest.size() &&
                rest[end + 1] == '\n')
                ++next;
            rest.remove_prefix(next);

            const std::string_view trimmed = Trim(line);
            const std::size_t eq = trimmed.find('=');
            // A header's name runs to the first ']', or to the line's end if there is none;
            // anything after the ']' is dropped.
            if (trimmed.starts_with('[')) {
                const std::string_view name = trimmed.substr(1);
                header(Trim(name.substr(0, name.find(']'))));
                inSection = true;
            } else if (inSection && !trimmed.starts_with(';') && eq != std::string_view::npos &&
                       eq > 0) {
                entry(Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1)));
            } else {
                other(line);
            }
        }
    };
    // The first pass counts exactly what the second stores: each run of consecutive non-entry
    // lines is one record, whose lines are joined by one '\n' each.
    std::size_t bytes = 0, lines = 0, sections = 0;
    bool inRun = false;
    walk(
        [&](std::string_view name) {
            bytes += name.size();
            ++sections;
            inRun = false;
        },
        [&](std::string_view key, std::string_view value) {
            bytes += key.size() + 1 + value.size();
            ++lines;
            inRun = false;
        },
        [&](std::string_view line) {
            bytes += line.size() + (inRun ? 1 : 0);
            lines += inRun ? 0 : 1;
            inRun = true;
        });
    // Positions and counts are 32-bit with kNone reserved, so a file reaching that size is
    // refused.
    if (bytes >= kNone || lines >= kNone) throw Error("Plik jest za duży");
    text_.reserve(bytes);
    lines_.reserve(lines);
    sections_.reserve(sections);

    // Blank lines at a section's end only separate it from the next one; saving adds them.
    const auto endSection = [this](Section& section) {
        // Only a trailing non-entry run is trimmed; a section that ends in an entry is left as it
        // is.
        if (section.last == kNone || lines_[section.last].Entry()) return;
        Line& run = lines_[section.last];
        std::string_view kept = Bytes(run.start, run.size);
        while (true) {
            // Blank lines are cut from the run's end one at a time: a run "; note\n\n  " keeps ";
            // note".
            const std::size_t cut = kept.rfind('\n');
            const std::string_view tail = kept.substr(cut == std::string_view::npos ? 0 : cut + 1);
            if (!Trim(tail).empty()) break;
            if (cut == std::string_view::npos) {
                // Nothing but blank lines: the run goes. It is the last line of the pool.
                text_.resize(run.start);
                lines_.pop_back();
                // The previous line becomes the section's last, or the section empties. Either way
                // its next link must be reset, because it pointed at the popped record.
                section.last = section.first == section.last ? kNone : section.last - 1;
                if (section.last == kNone)
                    section.first = kNone;
                else
                    lines_[section.last].next = kNone;
                return;
            }
            kept = kept.substr(0, cut);
        }
        run.size = static_cast<std::uint32_t>(kept.size());
        text_.resize(run.start + run.size);
    };
    // Lines before the first header belong to preamble_, whose id is kNone.
    Section* current = &preamble_;
    std::uint32_t currentId = kNone;
    walk(
        [&](std::string_view name) {
            endSection(*current);
            const std::uint32_t start = Store({name});
            // sections_ was reserved to the exact count in the first pass, so this push_back
            // cannot move the Section that current points to.
            sections_.push_back({start, static_cast<std::uint32_t>(name.size())});
            current = &sections_.back();
            currentId = static_cast<std::uint32_t>(sections_.size() - 1);
        },
        [&](std::string_view key, std::string_view value) {
            AddLine(currentId,
                    {Store({key, "=", value}),
                     static_cast<std::uint32_t>(key.size() + 1 + value.size()),
                     static_cast<std::uint32_t>(key.size())},
                    current->last);
        },
        [&](std::string_view line) {
            // Consecutive non-entry lines share one record; the first one after an entry or a
            // header starts a new record.
            if (current->last != kNone && !lines_[current->last].Entry()) {
                // The run's bytes are the last ones stored: the line joins it.
                Store({"\n", line});
                lines_[current->last].size += static_cast<std::uint32_t>(1 + line.size());
            } else {
                AddLine(currentId, {Store({line}), static_cast<std::uint32_t>(line.size())},
                        current->last);
            }
        });
    endSection(*current);
    // Sections, and the keys within each, are indexed in file order, so among equal names the
    // earliest one wins.
    for (std::uint32_t s = 0; s < sections_.size(); ++s) {
        IndexSection(s);
        for (std::uint32_t id = sections_[s].first; id != kNone; id = lines_[id].next) {
            if (lines_[id].Entry()) IndexKey(s, id);
        }
    }
}

std::string IniFile::Text() const {
    std::string out;
    // Reserves the live bytes, plus CR LF for each line, plus the brackets, CR LF and a separating
    // blank line for each section.
    out.reserve(text_.size() - deadBytes_ + 2 * (lines_.size() - deadLines_) +
                6 * sections_.size());
    const auto write = [&](const Section& section) {
        for (std::uint32_t id = section.first; id != kNone; id = lines_[id].next) {
            const Line& line = lines_[id];
            if (line.Entry()) {
                out += Bytes(line.start, line.size);
            } else {
                std::string_view run = Bytes(line.start, line.size);
                // A run's lines are stored joined by '\n', and each break is written out as CR LF
                // here.
                for (std::size_t cut; (cut = run.find('\n')) != std::string_view::npos;) {
                    out += run.substr(0, cut);
                    out += "\r\n";
                    run.remove_prefix(cut + 1);
                }
                out += run;
            }
            out += "\r\n";
        }
    };
    write(preamble_);
    bool first = true;
    for (const Section& section : sections_) {
        // Erased sections stay in sections_ as placeholders until compaction, and are skipped
        // here.
        if (section.Erased()) continue;
        // One blank line goes before every section header except the first, replacing those that
        // Parse trimmed.
        if (!first) out += "\r\n";
        first = false;
        out += '[';
        out += Name(section);
        out += "]\r\n";
        write(section);
    }
    return out;
}

void IniFile::Save() const {
    // A non-zero result is taken as an error code and turned into the message text.
    if (const int err = WriteFileAtomically(path_, Text(), mode_); err != 0)
        throw Error("Nie można zapisać pliku \"" + path_ + "\": " + SystemReason(err));
}

void IniFile::SaveAs(const std::string& path) {
    path_ = path;
    Save();
}

std::uint32_t IniFile::Store(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    bool inside = false;
    const std::less<const char*> before;
    for (const std::string_view part : parts) {
        size += part.size();
        // std::less gives a total order on pointers, so testing whether a part points into text_
        // is well defined even for unrelated buffers.
        inside = inside || (!part.empty() && !before(part.data(), text_.data()) &&
                            before(part.data(), text_.data() + text_.size()));
    }
    if (inside) {
        // A name or value read from this file would not survive the text growing.
        std::string copy;
        for (const std::string_view part : parts) copy += part;
        // The recursive call sees a local copy outside text_, so it appends directly.
        return Store({copy});
    }
    // Written as a subtraction so that the check itself cannot overflow.
    if (size >= kNone - text_.size()) throw Error("Plik jest za duży");
    const auto start = static_cast<std::uint32_t>(text_.size());
    for (const std::string_view part : parts) text_ += part;
    return start;
}

std::uint32_t IniFile::AddLine(std::uint32_t section, Line line, std::uint32_t after) {
    if (lines_.size() >= kNone) throw Error("Plik jest za duży");
    const auto id = static_cast<std::uint32_t>(lines_.size());
    Section& s = section == kNone ? preamble_ : sections_[section];
    // With after == kNone the line becomes the section's first; otherwise it is linked in right
    // after `after`.
    line.next = after == kNone ? s.first : lines_[after].next;
    lines_.push_back(line);
    if (after == kNone)
        s.first = id;
    else
        lines_[after].next = id;
    // The section's last line moves only when the insertion follows the current last.
    if (s.last == after) s.last = id;
    // Lines are only ever added after the section's last entry.
    if (line.Entry()) s.lastEntry = id;
    return id;
}

std::uint32_t IniFile::AddSection(std::string_view name) {
    if (sections_.size() >= kNone) throw Error("Plik jest za duży");
    const std::uint32_t start = Store({name});
    sections_.push_back({start, static_cast<std::uint32_t>(name.size())});
    const auto id = static_cast<std::uint32_t>(sections_.size() - 1);
    IndexSection(id);
    return id;
}

void IniFile::SetValue(Line& line, std::string_view value) {
    // line.size covers the key, the '=' and the value, so the old value's length is what remains
    // after the key and '='.
    const std::uint32_t old = line.size - line.keySize - 1;
    // A value no longer than the old one is written in place, and the unused tail is counted as
    // dead. A longer value is stored anew, and the whole old line becomes dead.
    if (value.size() <= old) {
        // In place: `value` may be bytes of this text.
        std::char_traits<char>::move(&text_[line.start + line.keySize + 1], value.data(),
                                     value.size());
        deadBytes_ += old - value.size();
    } else {
        const std::uint32_t start = Store({Key(line), "=", value});
        deadBytes_ += line.size;
        line.start = start;
    }
    line.size = static_cast<std::uint32_t>(line.keySize + 1 + value.size());
    MaybeCompact();
}

void IniFile::Forget(const Line& line) {
    deadBytes_ += line.size;
    ++deadLines_;
}

namespace {

// FNV-1a of the folded bytes, so names that compare equal hash alike, then mixed so that the
// low bits the tables use depend on every byte.
std::uint64_t FoldedHash(std::string_view name, std::uint64_t seed = 0) {
    // The seed is XORed into the starting value, so one name hashes differently under different
    // seeds.
    std::uint64_t hash = 0xcbf29ce484222325ULL ^ seed;
    for (const char c : name) {
        hash ^= kFolded[static_cast<unsigned char>(c)];
        hash *= 0x100000001b3ULL;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

std::uint32_t SectionOf(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot >> 32);
}

std::uint32_t LineOf(std::uint64_t slot) {
    return static_cast<std::uint32_t>(slot);
}

}  // namespace

std::uint32_t IniFile::FindSection(std::string_view name) const {
    return sectionIndex_.Find(
        FoldedHash(name), [&](std::uint32_t id) { return SameIniName(Name(sections_[id]), name); });
}

std::uint64_t IniFile::KeyHash(std::uint32_t section, std::string_view key) const {
    // The seed is (section + 1) times a constant, so even section 0 gets a non-zero seed, and
    // equal keys in different sections hash apart.
    return FoldedHash(key, (section + 1) * 0x9e3779b97f4a7c15ULL);
}

std::uint32_t IniFile::FindKey(std::uint32_t section, std::string_view key) const {
    const std::uint64_t slot = keyIndex_.Find(KeyHash(section, key), [&](std::uint64_t id) {
        // A key slot packs the section id into the high 32 bits and the line id into the low 32.
        return SectionOf(id) == section && SameIniName(Key(lines_[LineOf(id)]), key);
    });
    // The table's own empty value is turned into kNone here.
    return slot == ProbeTable<std::uint64_t>::kNone ? kNone : LineOf(slot);
}

void IniFile::IndexSection(std::uint32_t section) {
    const std::string_view name = Name(sections_[section]);
    if (FindSection(name) != kNone) return;  // the first of equal names is the one found
    // The callback lets the table recompute the hash of any stored id from that section's name.
    sectionIndex_.Insert(FoldedHash(name), section,
                         [this](std::uint32_t id) { return FoldedHash(Name(sections_[id])); });
}

void IniFile::IndexKey(std::uint32_t section, std::uint32_t line) {
    const std::string_view key = Key(lines_[line]);
    if (FindKey(section, key) != kNone) return;  // the first of equal keys is the one found
    keyIndex_.Insert(
        KeyHash(section, key), std::uint64_t{section} << 32 | line,
        [this](std::uint64_t id) { return KeyHash(SectionOf(id), Key(lines_[LineOf(id)])); });
}

void IniFile::UnindexKey(std::uint32_t section, std::uint32_t line) {
    // Erase gets the same hash and the same packed id that IndexKey inserted.
    keyIndex_.Erase(
        KeyHash(section, Key(lines_[line])), std::uint64_t{section} << 32 | line,
        [this](std::uint64_t id) { return KeyHash(SectionOf(id), Key(lines_[LineOf(id)])); });
}

void IniFile::MaybeCompact() {
    // Edits leave bytes, lines and sections behind; once they are half of all, the file is
    // laid out anew, which keeps both memory and the time per edit bounded.
    if ((deadBytes_ > 4096 && deadBytes_ * 2 > text_.size()) ||
        (deadLines_ > 256 && deadLines_ * 2 > lines_.size()) ||
        (deadSections_ > 64 && deadSections_ * 2 > sections_.size()))
        Compact();
}

void IniFile::Compact() {
    // The copies go into a default-constructed IniFile; only live lines and sections are stored
    // there, so its dead counters stay zero.
    IniFile fresh;
    fresh.text_.reserve(text_.size() - deadBytes_);
    fresh.lines_.reserve(lines_.size() - deadLines_);
    fresh.sections_.reserve(sections_.size() - deadSections_);
    const auto copy = [&](const Section& from, std::uint32_t to) {
        for (std::uint32_t id = from.first; id != kNone; id = lines_[id].next) {
            Line line = lines_[id];
            line.start = fresh.Store({Bytes(line.start, line.size)});
            // Appending after the fresh section's current last line keeps the original order.
            fresh.AddLine(to, line, to == kNone ? fresh.preamble_.last : fresh.sections_[to].last);
        }
    };
    copy(preamble_, kNone);
    for (const Section& section : sections_) {
        if (section.Erased()) continue;
        const std::uint32_t start = fresh.Store({Name(section)});
        fresh.sections_.push_back({start, section.nameSize});
        copy(section, static_cast<std::uint32_t>(fresh.sections_.size() - 1));
    }
    // The indexes are rebuilt rather than copied, because every id has changed.
    for (std::uint32_t s = 0; s < fresh.sections_.size(); ++s) {
        fresh.IndexSection(s);
        for (std::uint32_t id = fresh.sections_[s].first; id != kNone; id = fresh.lines_[id].next) {
            if (fresh.lines_[id].Entry()) fresh.IndexKey(s, id);
        }
    }
    // path_ and mode_ are carried over before the move-assignment replaces this object.
    fresh.path_ = std::move(path_);
    fresh.mode_ = mode_;
    *this = std::move(fresh);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const std::uint32_t s = FindSection(section);
    const std::uint32_t line = s == kNone ? kNone : FindKey(s, key);
    // A missing section or key gives the fallback; a key that is present with an empty value gives
    // an empty string.
    return std::string(line == kNone ? fallback : Value(lines_[line]));
}

long IniFile::ReadInteger(std::string_view section, std::string_view key, long fallback) const {
    const std::string text = ReadString(section, key, "");
    std::string_view digits = text;
    // One sign at most, in front of either form.
    bool negative = false;
    // An optional sign comes first, then "$" or "0x" for hexadecimal, then digits: "-$10" gives
    // -16 and "+0x7FFFFFFF" gives 2147483647.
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
    // Parsed as long long, so that values just past the int range can be seen and refused before
    // narrowing.
    const std::optional<long long> parsed = ParseWholeNumber<long long>(digits, rules);
    if (!parsed) return fallback;
    long long value = negative ? -*parsed : *parsed;
    // Hexadecimal spells the 32-bit pattern: "$FFFFFFFF" is -1.
    if (rules.base == 16 && !negative && value > INT_MAX && value <= UINT_MAX)
        value = static_cast<int>(static_cast<unsigned>(value));
    // Results are limited to the 32-bit int range even where long is wider.
    if (value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<long>(value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any non-zero number reads as true; an unreadable value gives the fallback, read as 1 or 0.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Section and key are trimmed and cut like Parse reads them, so a name written here is found
    // again after saving and loading.
    section = Trim(CutAtLineBreak(section));
    key = Trim(CutAtLineBreak(key));
    value = CutAtLineBreak(value);
    std::uint32_t s = FindSection(section);
    // A new section is added at the end, with no lines.
    if (s == kNone) s = AddSection(section);
    if (const std::uint32_t line = FindKey(s, key); line != kNone) {
        SetValue(lines_[line], value);
        return;
    }
    // After the section's last entry, so trailing comments stay below the values.
    const std::uint32_t after =
        sections_[s].lastEntry != kNone ? sections_[s].lastEntry : sections_[s].last;
    const std::uint32_t size = static_cast<std::uint32_t>(key.size() + 1 + value.size());
    const std::uint32_t keySize = static_cast<std::uint32_t>(key.size());
    const std::uint32_t line = AddLine(s, {Store({key, "=", value}), size, keySize}, after);
    // AddLine does not index anything, so the new key is indexed here.
    IndexKey(s, line);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != kNone;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    const std::uint32_t s = FindSection(section);
    return s != kNone && FindKey(s, key) != kNone;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) {
        if (!s.Erased()) names.emplace_back(Name(s));
    }
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    VisitValues(section, [&](std::string_view key, std::string_view) { keys.emplace_back(key); });
    return keys;
}

std::vector<std::pair<std::string, std::string>> IniFile::Values(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> values;
    VisitValues(section, [&](std::string_view key, std::string_view value) {
        values.emplace_back(key, value);
    });
    return values;
}

void IniFile::VisitValues(std::string_view section,
                          const std::function<void(std::string_view, std::string_view)>& visit,
                          Repeats repeats) const {
    const std::uint32_t s = FindSection(section);
    if (s == kNone) return;
    for (std::uint32_t id = sections_[s].first; id != kNone; id = lines_[id].next) {
        const Line& line = lines_[id];
        if (!line.Entry()) continue;
        // With FirstOnly, a repeated key is visited only at the line the index holds, which is its
        // first.
        if (repeats == Repeats::FirstOnly && FindKey(s, Key(line)) != id) continue;
        visit(Key(line), Value(line));
    }
}

void IniFile::EraseSection(std::string_view section) {
    const std::uint32_t found = FindSection(section);
    if (found == kNone) return;
    // Only the indexed section leaves the section index; later sections with the same folded name
    // were never indexed.
    sectionIndex_.Erase(FoldedHash(section), found,
                        [this](std::uint32_t id) { return FoldedHash(Name(sections_[id])); });
    // Every section with an equal name, from the found one on, is erased, so all duplicates go
    // together.
    for (std::uint32_t s = found; s < sections_.size(); ++s) {
        Section& erased = sections_[s];
        if (erased.Erased() || !SameIniName(Name(erased), section)) continue;
        for (std::uint32_t id = erased.first; id != kNone; id = lines_[id].next) {
            // Only the first line of each key has an index slot to remove.
            if (lines_[id].Entry() && FindKey(s, Key(lines_[id])) == id) UnindexKey(s, id);
            Forget(lines_[id]);
        }
        deadBytes_ += erased.nameSize;
        // nameStart == kNone marks the section as erased, and its line list goes with it.
        erased = {.nameStart = kNone};
        ++deadSections_;
    }
    MaybeCompact();
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const std::uint32_t s = FindSection(section);
    if (s == kNone) return;
    const std::uint32_t found = FindKey(s, key);
    if (found == kNone) return;
    // Only the first line of the key was indexed, but the walk below unlinks every line with an
    // equal key.
    UnindexKey(s, found);
    Section& from = sections_[s];
    std::uint32_t previous = kNone;
    // lastEntry and last are recomputed during the walk from the lines that remain.
    from.lastEntry = kNone;
    for (std::uint32_t id = from.first; id != kNone; id = lines_[id].next) {
        const Line& line = lines_[id];
        if (line.Entry() && SameIniName(Key(line), key)) {
            (previous == kNone ? from.first : lines_[previous].next) = line.next;
            Forget(line);
            continue;
        }
        if (line.Entry()) from.lastEntry = id;
        previous = id;
    }
    // previous ends as the last line kept, or kNone when every line was removed.
    from.last = previous;
    MaybeCompact();
}

}  // namespace fp
