#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/service_builders.h"

// The play list of the customer display's advert clips: entries saying which clip plays when
// and how often, and the settings of the list as a whole, as the printer takes them and as a
// file of their own.
namespace fp::playlist {

struct Entry {
    bool active = false;
    int clipNo = 1;
    cmd::DateTime start{2000, 1, 1, 0, 0, 0};
    cmd::DateTime end{2000, 1, 1, 0, 0, 0};
    std::array<bool, 7> days{};  // Monday to Sunday
    int repeats = 1;
};

struct Settings {
    bool active = false;
    std::string waitAfterReceipt = "0";  // as typed: checked before anything is sent
    cmd::DateTime from{2000, 1, 1, 0, 0, 0};
    cmd::DateTime to{2000, 1, 1, 0, 0, 0};
    std::string playCount = "1";
    int refreshPeriod = 50;  // 50 to 1000
};

struct PlayList {
    std::vector<Entry> entries;
    Settings settings;
};

inline constexpr int kMinRefreshPeriod = 50;
inline constexpr int kMaxRefreshPeriod = 1000;
inline constexpr std::size_t kMaxPlayListFileBytes = 1u << 20;
inline constexpr std::size_t kMaxEntries = 1000;

// Monday bit 0 to Sunday bit 6.
int DayMask(const std::array<bool, 7>& days);

// The whole number typed, or fp::Error "\"x\" nie jest poprawną liczbą całkowitą.".
int WholeNumber(std::string_view typed);

// Every entry's "@ALI" in list order, then the list's "@AL". The waiting time and play count
// are checked first: one that is no whole number throws fp::Error before anything is sent.
std::vector<std::string> Commands(const PlayList& list);

// An INI-format file: section [PlayList] with the settings and Count, then [Item0] ...
std::string WriteFile(const PlayList& list);
// Throws fp::Error naming what is wrong for a text that is no such list.
PlayList ReadFile(std::string_view text);
// Each throws fp::Error with the user's message; the save replaces the file in one step.
void Save(const std::string& path, const PlayList& list);
PlayList Load(const std::string& path);

}  // namespace fp::playlist
