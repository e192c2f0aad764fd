#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/traffic_record.h"

namespace fp {
class IniFile;
}

namespace fp::ops::online {

// One record of a device's transmission log.
struct LogItem {
    std::string port;   // "COM" + number
    std::string time;   // "YYYY-MM-DD HH:NN:SS:ZZZ"
    int direction = 0;  // 0 sent by the host, 1 received by it
    std::string data;

    bool operator==(const LogItem&) const = default;
};
using Log = std::vector<LogItem>;

// A read stops here even if the printer never says it is done.
inline constexpr int kMaxLogRecords = 100000;
// The file dialogs' filter of ".log" files.
inline constexpr char kLogFileFilter[] =
    "Pliki logu komunikacji (*.log)|*.log|Wszystkie pliki (*.*)|*.*";
// ".log" files above this size are refused.
inline constexpr std::size_t kMaxLogFileBytes = 16u << 20;

// "0;" + (port index + 1) + "?m" for the first record, "1;..." for each next one.
std::string LogRequest(bool first, int portIndex);

// One reply after "?m": number "/" direction "/" time CR more "/" hexadecimal "/" length "/"
// data CR (when the length is above 0). Empty when the reply is not of that form.
struct LogReply {
    bool more = false;
    std::optional<LogItem> item;  // none for an empty log
};
std::optional<LogReply> DecodeLogReply(std::string_view reply, int portIndex);

// The memo's text: each record as date, port, "W" or "R", "Size=" + length, CR LF, then its
// data with control bytes by name and CR LF.
std::string DisplayLog(const Log& log);

// The ".log" file: one section per log, named by its first record's date and port.
std::string LogSectionName(const Log& log);
// Writes the log into its section (replacing one of the same name); throws fp::Error for an
// empty log ("Log jest pusty").
void WriteLog(IniFile& file, const Log& log);
// The section's records; a record without a valid size or data is cut off there. Empty when
// the section has none.
Log ReadLog(const IniFile& file, std::string_view section);
// Writes the log into its section of the ".log" file at `path` (the file's other logs stay),
// replacing the file in one step; throws fp::Error with the reason ("Log jest pusty" too).
void SaveLogFile(const std::string& path, const Log& log);
// The packets of an exchange series as a log: those sent direction 0, replies 1; the port
// is the link's "COM" number, else COM1 for the main link and COM2 for PC2.
Log LogOfTraffic(const std::deque<traffic::TrafficEntry>& entries);
// The sections of a ".log" file's text (read with the size cap by the caller).
std::vector<std::string> LogSections(const IniFile& file);

// What a play back sends, in order, with the pause before each one.
struct PlayStep {
    std::string bytes;
    int pauseMs = 0;
};
std::vector<PlayStep> PlayPlan(const Log& log, bool sentOnly, bool withoutDelays);
// The question asked before the first byte: how many records and bytes go to which port.
std::string PlaySummary(const std::vector<PlayStep>& plan, const std::string& port);

}  // namespace fp::ops::online
