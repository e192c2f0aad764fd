/*
 * Reads a printer's transmission log, shows logs as memo text, stores them as sections of an
 * INI-style ".log" file and plans a timed replay of recorded bytes. Each record is asked for with
 * LogRequest and decoded by DecodeLogReply, whose more flag says whether another record follows.
 * WriteLog and ReadLog map a Log to numbered keys under a section named by its first record.
 * SaveLogFile merges one masked log into an existing file. PlayPlan turns the records' timestamps
 * into clamped pauses.
 */
#include "operations/model/online/transmission_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/atomic_file.h"
#include "core/command_names.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/secret_fields.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

namespace {

// A single replay pause is capped at one minute, so a gap of hours between records does not stall
// playback.
constexpr int kMaxPauseMs = 60000;

// Accepts text of even length made only of hex digits, in either case.
bool IsHex(std::string_view text) {
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

// Milliseconds since midnight of "YYYY-MM-DD HH:NN:SS:ZZZ" plus the day as a count; empty
// for another form.
std::optional<long long> Millis(const std::string& time) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // All seven fields must match, or the time yields no value and so gives no pause.
    if (std::sscanf(time.c_str(), "%4d-%2d-%2d %2d:%2d:%2d:%3d", &y, &mo, &d, &h, &mi, &s, &ms) !=
        7)
        return std::nullopt;
    // A month counts as 31 days and a year as 372, so later times stay larger; Jan 31 23:59 to Feb
    // 1 00:00 is days 62 and 63, which is one minute apart.
    const long long days = y * 372LL + mo * 31LL + d;  // order is all a pause needs
    return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL + ms;
}

}  // namespace

std::string LogRequest(bool first, int portIndex) {
    // The port index starts at 0 but is sent starting at 1; for example the first record on index
    // 0 gives "0;1?m".
    return std::string(first ? "0;" : "1;") + std::to_string(portIndex + 1) + kTransmissionLog;
}

std::optional<LogReply> DecodeLogReply(std::string_view reply, int portIndex) {
    if (!IsFramed(reply)) return std::nullopt;
    FieldReader fields(reply);
    // A reply to another command is refused rather than parsed.
    if (!fields.Skip(kTransmissionLog)) return std::nullopt;
    const std::string number = fields.Next("/");
    const std::string direction = fields.Next("/");
    const std::string time = fields.Next("\r");
    const std::string more = fields.Next("/");
    const std::string hex = fields.Next("/");
    const auto length = ParseWholeNumber<std::size_t>(fields.Next("/"));
    // Every field up to the length must be present, and more must be exactly "0" or "1".
    if (!fields.Complete() || !length || (more != "0" && more != "1")) return std::nullopt;
    LogReply out;
    out.more = more == "1";
    // A zero length means an empty log: no data field follows and item stays empty.
    if (*length == 0) return out;
    std::string data = fields.Next("\r");
    if (!fields.Complete()) return std::nullopt;
    // With the hex flag set, the data comes as hex text and the length counts decoded bytes; for
    // example "4142" passes with length 2.
    if (hex == "1") {
        if (!IsHex(data)) return std::nullopt;
        data = HexToBytes(data);
    }
    // A length that does not match the data rejects the whole reply.
    if (data.size() != *length) return std::nullopt;
    // Any direction other than "1" is stored as 0, sent by the host.
    out.item = LogItem{"COM" + std::to_string(portIndex + 1), time, direction == "1" ? 1 : 0,
                       std::move(data)};
    return out;
}

std::string DisplayLog(const Log& log) {
    std::string text;
    for (const LogItem& item : log) {
        text += item.time + ' ' + item.port + ' ' + (item.direction == 0 ? "W" : "R") +
                " Size=" + std::to_string(item.data.size()) + "\r\n";
        // Secret fields are masked before control bytes are spelled out, so the memo masks them as
        // saved files do.
        text += ControlCharsToText(HideSecretFields(item.data, kMaskedSecret)) + "\r\n";
    }
    return text;
}

std::string LogSectionName(const Log& log) {
    // Two logs whose first records share a time and port get the same section, so the later write
    // replaces the earlier one.
    return log.empty() ? std::string() : log.front().time + ' ' + log.front().port;
}

void WriteLog(IniFile& file, const Log& log) {
    if (log.empty()) throw Error("Log jest pusty");
    const std::string section = LogSectionName(log);
    // Erasing first drops keys left by a longer log, for example Log4 of an earlier five-record
    // log when three records are saved.
    file.EraseSection(section);
    file.WriteInteger(section, "Count", static_cast<long>(log.size()));
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string n = std::to_string(i);
        const LogItem& item = log[i];
        file.WriteString(section, "Date" + n, item.time);
        const auto port = ParseWholeNumber<long>(
            std::string_view(item.port).substr(std::min<std::size_t>(3, item.port.size())));
        file.WriteInteger(section, "Port" + n, port.value_or(1));
        file.WriteInteger(section, "Size" + n, static_cast<long>(item.data.size()));
        file.WriteInteger(section, "Direction" + n, item.direction);
        file.WriteString(section, "Log" + n, BytesToHex(item.data));
    }
}

Log ReadLog(const IniFile& file, std::string_view section) {
    Log log;
    const long count = file.ReadInteger(section, "Count", 0);
    // Both the stored Count and kMaxLogRecords bound the loop, so a damaged Count cannot make it
    // run without end.
    for (long i = 0; i < count && i < kMaxLogRecords; ++i) {
        const std::string n = std::to_string(i);
        const std::string hex = file.ReadString(section, "Log" + n, "");
        const long size = file.ReadInteger(section, "Size" + n, -1);
        // The size must be half the hex length; for example Log0=414243 needs Size0=3, and a
        // mismatch ends the log there while keeping the earlier records.
        if (!IsHex(hex) || size != static_cast<long>(hex.size() / 2)) break;
        const long port = file.ReadInteger(section, "Port" + n, 1);
        log.push_back({"COM" + std::to_string(port), file.ReadString(section, "Date" + n, ""),
                       file.ReadInteger(section, "Direction" + n, 0) == 1 ? 1 : 0,
                       HexToBytes(hex)});
    }
    return log;
}

void SaveLogFile(const std::string& path, const Log& log) {
    if (log.empty()) throw Error("Log jest pusty");
    // errno is cleared so the reason for a failed read can be told; a missing file is treated as a
    // new, empty one and any other failure throws.
    errno = 0;
    std::optional<std::string> text = ReadWholeFile(path, kMaxLogFileBytes);
    if (!text) {
        const int error = errno;
        if (error != ENOENT)
            throw Error("Nie można odczytać pliku " + path + ": " +
                        ReadFailureReason(error, kMaxLogFileBytes));
        text.emplace();
    }
    IniFile file;
    file.Parse(*text);
    // Passwords, PINs and keys do not go into a file, which may be mailed on: masked as the
    // views show them, and a new file is the user's own.
    Log masked = log;
    for (LogItem& item : masked) item.data = HideSecretFields(item.data, kMaskedSecret);
    WriteLog(file, masked);
    // A nonzero result is an errno value and is reported by its generic message.
    if (const int error = WriteFileAtomically(path, file.Text(), NewFileMode::Private); error != 0)
        throw Error("Nie można zapisać pliku \"" + path +
                    "\": " + std::generic_category().message(error));
}

Log LogOfTraffic(const std::deque<traffic::TrafficEntry>& entries) {
    Log log;
    log.reserve(entries.size());
    for (const traffic::TrafficEntry& entry : entries) {
        // Upper-casing lets "com4" be taken as COM4.
        const std::string name = Upper(entry.port);
        std::optional<long> number;
        if (name.starts_with("COM")) number = ParseWholeNumber<long>(name.substr(3));
        // A missing or non-positive number falls back to the link: 2 for the second link,
        // otherwise 1.
        if (!number || *number < 1) number = entry.link == LinkId::Second ? 2 : 1;
        // Packets sent to the printer get direction 0 and all others get 1.
        log.push_back({"COM" + std::to_string(*number), traffic::LogTimeText(entry.at),
                       entry.direction == traffic::Direction::ToPrinter ? 0 : 1, entry.bytes});
    }
    return log;
}

std::vector<std::string> LogSections(const IniFile& file) {
    return file.Sections();
}

std::vector<PlayStep> PlayPlan(const Log& log, bool sentOnly, bool withoutDelays) {
    std::vector<PlayStep> plan;
    std::optional<long long> last;
    for (const LogItem& item : log) {
        const std::optional<long long> at = Millis(item.time);
        // Skipped records do not move last, so with sentOnly each pause is measured from the
        // previous sent record.
        if (sentOnly && item.direction != 0) continue;
        int pause = 0;
        // The pause is the gap between timestamps, clamped to 0 .. 60000 ms; 12:00:00:000 then
        // 12:00:01:250 gives 1250, and a step backwards gives 0.
        if (!withoutDelays && at && last)
            pause = static_cast<int>(std::clamp<long long>(*at - *last, 0, kMaxPauseMs));
        // A record whose time cannot be read gets no pause and does not move the reference time.
        if (at) last = at;
        plan.push_back({item.data, pause});
    }
    return plan;
}

std::string PlaySummary(const std::vector<PlayStep>& plan, const std::string& port) {
    std::size_t bytes = 0;
    for (const PlayStep& step : plan) bytes += step.bytes.size();
    return "Do drukarki zostanie wysłanych " + std::to_string(plan.size()) + " rekordów (" +
           std::to_string(bytes) + " bajtów) przez port " + port + ".\r\n\r\nCzy wysłać?";
}

}  // namespace fp::ops::online
