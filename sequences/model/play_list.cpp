/*
 * Turns a play list into the printer commands that load it and into an INI text, and reads such a
 * text back with every value checked. WriteFile puts the settings and an item count in [PlayList]
 * and each entry in its own [ItemN] section. ReadFile walks the same sections through Reader,
 * whose helpers throw fp::Error naming the section and key of the first missing or bad value. Save
 * and Load wrap these with an atomic write and a size-capped read. Moments travel as 19-character
 * "YYYY-MM-DD HH:MM:SS" stamps and days as seven '0'/'1' characters.
 */
#include "sequences/model/play_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "core/whole_number.h"

namespace fp::playlist {

namespace {

constexpr const char* kList = "PlayList";

// Fixed-width, zero-padded form, e.g. "2000-01-01 00:00:00": exactly the 19 characters that Moment
// reads back.
std::string Stamp(const cmd::DateTime& at) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                  at.hour, at.minute, at.second);
    return text;
}

// Reads values that must be present: an absent key fails instead of falling back to ReadString's
// default.
class Reader {
public:
    explicit Reader(const IniFile& ini) : ini_(ini) {}

    std::string Text(const std::string& section, const char* key) const {
        // Without this check a missing key would read as empty text and pass for a value.
        if (!ini_.ValueExists(section, key)) Fail(section, key);
        return ini_.ReadString(section, key, "");
    }
    long Number(const std::string& section, const char* key, long low, long high) const {
        // Text that is not a number and a number outside [low, high] both end in Fail, so callers
        // only ever get a value in range.
        std::optional<long> value = ParseWholeNumberIn<long>(Text(section, key), low, high);
        if (!value) Fail(section, key);
        return *value;
    }
    bool Flag(const std::string& section, const char* key) const {
        // Only the values 0 and 1 pass; any other number fails rather than counting as true.
        return Number(section, key, 0, 1) == 1;
    }
    cmd::DateTime Moment(const std::string& section, const char* key) const {
        const std::string text = Text(section, key);
        cmd::DateTime at{};
        char tail = 0;
        // The trailing %c catches anything after the seconds: n becomes 7 and the check fails. The
        // size check refuses unpadded fields such as "2000-1-1 0:0:0", which sscanf alone would
        // take. "2024-05-06 07:08:09" gives n = 6 and size 19, so it passes.
        const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &at.year, &at.month,
                                  &at.day, &at.hour, &at.minute, &at.second, &tail);
        if (n != 6 || text.size() != 19 || at.year < 1900 || at.year > 9999 || at.month < 1 ||
            at.month > 12 || at.day < 1 || at.day > 31 || at.hour < 0 || at.hour > 23 ||
            at.minute < 0 || at.minute > 59 || at.second < 0 || at.second > 59)
            Fail(section, key);
        return at;
    }

    // Static so that ReadFile's own check of Days can fail in the same words.
    [[noreturn]] static void Fail(const std::string& section, const char* key) {
        throw Error("Plik listy odtwarzania jest uszkodzony: brak poprawnej wartości " +
                    std::string(key) + " w sekcji [" + section + "].");
    }

private:
    const IniFile& ini_;
};

}  // namespace

// Example: Monday and Wednesday set give 1 | 4 = 5.
int DayMask(const std::array<bool, 7>& days) {
    int mask = 0;
    for (int d = 0; d < 7; ++d)
        if (days[static_cast<std::size_t>(d)]) mask |= 1 << d;
    return mask;
}

int WholeNumber(std::string_view typed) {
    std::optional<int> value = ParseWholeNumber<int>(typed);
    if (!value) throw Error("\"" + std::string(typed) + "\" nie jest poprawną liczbą całkowitą.");
    return *value;
}

// Commands are only built, not sent.
std::vector<std::string> Commands(const PlayList& list) {
    const Settings& s = list.settings;
    // Checked before the first packet, so the printer is never left half-updated.
    const int wait = WholeNumber(s.waitAfterReceipt);
    const int playCount = WholeNumber(s.playCount);
    std::vector<std::string> commands;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const Entry& e = list.entries[i];
        // The item number is the entry's position, so reordering the entries renumbers them.
        commands.push_back(cmd::PlayListItem(e.active, static_cast<int>(i), e.repeats,
                                             DayMask(e.days), e.start, e.end, e.clipNo));
    }
    // The list command goes last, after every item command.
    commands.push_back(cmd::PlayList(s.active, wait, s.refreshPeriod, playCount, s.from, s.to));
    return commands;
}

std::string WriteFile(const PlayList& list) {
    IniFile ini;
    const Settings& s = list.settings;
    ini.WriteBool(kList, "Active", s.active);
    ini.WriteString(kList, "WaitAfterReceipt", s.waitAfterReceipt);
    ini.WriteString(kList, "From", Stamp(s.from));
    ini.WriteString(kList, "To", Stamp(s.to));
    ini.WriteString(kList, "PlayCount", s.playCount);
    ini.WriteInteger(kList, "RefreshPeriod", s.refreshPeriod);
    // Count tells ReadFile how many [ItemN] sections to read; they are numbered from 0.
    ini.WriteInteger(kList, "Count", static_cast<long>(list.entries.size()));
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const Entry& e = list.entries[i];
        const std::string section = "Item" + std::to_string(i);
        ini.WriteBool(section, "Active", e.active);
        ini.WriteInteger(section, "ClipNo", e.clipNo);
        ini.WriteString(section, "Start", Stamp(e.start));
        ini.WriteString(section, "End", Stamp(e.end));
        std::string days;
        // Monday first, e.g. Monday and Sunday only give "1000001".
        for (bool day : e.days) days += day ? '1' : '0';
        ini.WriteString(section, "Days", days);
        ini.WriteInteger(section, "Repeats", e.repeats);
    }
    return ini.Text();
}

PlayList ReadFile(std::string_view text) {
    IniFile ini;
    ini.Parse(text);
    // A text without [PlayList] is refused before any key is looked at.
    if (!ini.SectionExists(kList)) throw Error("To nie jest plik listy odtwarzania.");
    const Reader read(ini);
    PlayList list;
    Settings& s = list.settings;
    s.active = read.Flag(kList, "Active");
    // Kept as typed, unchecked here; Commands checks it before sending.
    s.waitAfterReceipt = read.Text(kList, "WaitAfterReceipt");
    s.from = read.Moment(kList, "From");
    s.to = read.Moment(kList, "To");
    s.playCount = read.Text(kList, "PlayCount");
    s.refreshPeriod =
        static_cast<int>(read.Number(kList, "RefreshPeriod", kMinRefreshPeriod, kMaxRefreshPeriod));
    // The cap bounds the loop for any count in the file; 0 gives a list with no entries.
    const long count = read.Number(kList, "Count", 0, static_cast<long>(kMaxEntries));
    // Symmetric bounds: the lowest 32-bit value, -2147483648, is refused.
    constexpr long kIntMax = 2147483647;
    for (long i = 0; i < count; ++i) {
        const std::string section = "Item" + std::to_string(i);
        Entry e;
        e.active = read.Flag(section, "Active");
        e.clipNo = static_cast<int>(read.Number(section, "ClipNo", -kIntMax, kIntMax));
        e.start = read.Moment(section, "Start");
        e.end = read.Moment(section, "End");
        const std::string days = read.Text(section, "Days");
        // Exactly seven characters, each '0' or '1'.
        if (days.size() != 7 || days.find_first_not_of("01") != std::string::npos)
            Reader::Fail(section, "Days");
        for (std::size_t d = 0; d < 7; ++d) e.days[d] = days[d] == '1';
        e.repeats = static_cast<int>(read.Number(section, "Repeats", -kIntMax, kIntMax));
        list.entries.push_back(e);
    }
    return list;
}

void Save(const std::string& path, const PlayList& list) {
    // WriteFileAtomically returns 0 on success, otherwise an errno-style code that strerror turns
    // into the reason.
    if (int error = WriteFileAtomically(path, WriteFile(list)); error != 0)
        throw Error("Nie można zapisać pliku \"" + path + "\": " + std::strerror(error));
}

PlayList Load(const std::string& path) {
    // nullopt covers both a failed read and a file over the cap; errno is read at once, before
    // another call can change it.
    std::optional<std::string> text = ReadWholeFile(path, kMaxPlayListFileBytes);
    if (!text)
        throw Error("Nie można odczytać pliku \"" + path +
                    "\": " + ReadFailureReason(errno, kMaxPlayListFileBytes));
    return ReadFile(*text);
}

}  // namespace fp::playlist
