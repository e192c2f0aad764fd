/*
 * Answers the text lines of a tester's control channel. Each line is split into blank-separated
 * words and dispatched on its first word to a handler. The handler reads or changes the printer
 * state or the armed fault set, and returns one line of text. Answers written here are "ok", a
 * report, or an error beginning "error:". ChangesPrinter tells, from the words alone, whether a
 * line is one that alters the printer.
 */
#include "simulator/control_protocol.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "core/crc32.h"
#include "core/errors.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/control_view.h"
#include "simulator/model_adverts.h"
#include "simulator/model_config.h"
#include "simulator/model_notifications.h"
#include "simulator/model_reports.h"
#include "simulator/power_packets.h"
#include "simulator/refusal.h"
#include "simulator/state_summary.h"

namespace fpsim {

namespace {

// Splits on any run of whitespace, so leading, trailing or doubled blanks give no empty words.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The uploaded pictures and files, and the printout graphics programmed with "^f" or "^F".
std::string Slots(const PrinterState& state) {
    std::string out = SlotsSummary(state);
    const auto& stored = state.printoutGraphics.stored;
    if (stored.empty()) return out;
    // With graphics to list, a trailing " none" from the summary is cut before items are appended.
    if (out.ends_with(" none")) out.resize(out.size() - 5);
    // Right after a colon, the first item follows a blank; later items are joined with "; ".
    bool first = out.ends_with(":");
    for (const auto& [number, data] : stored) {
        out += (first ? " " : "; ") + std::string("printout graphic ") + std::to_string(number) +
               ' ' + std::to_string(data.size()) + " crc=" + fp::Crc32Text(fp::Crc32(data));
        first = false;
    }
    return out;
}

constexpr const char* kVerbs =
    "verbs: status, faults, fault NAME COUNT[:ARG] [ARG] [on=CODE] [after=N], clear, state, "
    "records, slots, adverts, config, power, traffic, clock [set YYYY-MM-DD HH:MM:SS | shift "
    "±SECONDS | freeze | run], memory [fill N], roll FROM, display, cover [open|close], paper "
    "[end|load], help";

// "clock" and its settings: the tester's hand on the printer's clock, which may go anywhere
// (unlike the protocol's own, which may not go back before the last daily report).
std::string ClockAnswer(const std::vector<std::string>& words, PrinterState& state) {
    // A single reading of now serves the whole answer, so the computed offset and the shown time
    // agree.
    const auto now = SystemNow();
    auto show = [&] {
        return "clock: " + FormatFullDateTime(PrinterTime(state, now)) +
               (state.clockFrozenAt ? " frozen" : " running");
    };
    if (words.size() == 1) return show();
    const std::string& how = words[1];
    if (how == "set" && words.size() == 4) {
        DateTime wanted;
        char end = 0;
        // The trailing %c must stay unmatched: exactly six conversions means nothing follows the
        // seconds, so "10:22:05x" is refused.
        if (std::sscanf((words[2] + ' ' + words[3]).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c",
                        &wanted.date.year, &wanted.date.month, &wanted.date.day, &wanted.hour,
                        &wanted.minute, &wanted.second, &end) != 6)
            return "error: usage: clock set YYYY-MM-DD HH:MM:SS";
        // Measured against the clock base, so setting a frozen clock makes its frozen moment show
        // the wanted time.
        const std::optional<std::chrono::seconds> offset = OffsetFor(wanted, ClockBase(state, now));
        if (!offset) return "error: no such time: " + words[2] + ' ' + words[3];
        state.clockOffset = *offset;
        return show();
    }
    if (how == "shift" && words.size() == 3) {
        const std::string& text = words[2];
        const bool minus = text.starts_with('-');
        // The sign is stripped before parsing, and the magnitude is capped at 200 years of 366
        // days: 6 324 480 000 seconds.
        const std::string digits = text.substr(text.starts_with('+') || minus ? 1 : 0);
        const std::optional<long long> seconds =
            fp::ParseWholeNumberIn<long long>(digits, 0, 200LL * 366 * 24 * 3600);
        if (!seconds) return "error: usage: clock shift ±SECONDS";
        const std::chrono::seconds before = state.clockOffset;
        state.clockOffset += std::chrono::seconds(minus ? -*seconds : *seconds);
        // The old offset is restored when the shifted date falls outside what ValidDate accepts.
        if (!ValidDate(PrinterTime(state, now).date)) {
            state.clockOffset = before;
            return "error: the clock would leave the years 1970-2099";
        }
        return show();
    }
    if (how == "freeze" && words.size() == 2) {
        // Freezing an already frozen clock keeps the first moment.
        if (!state.clockFrozenAt) state.clockFrozenAt = now;
        return show();
    }
    if (how == "run" && words.size() == 2) {
        // It goes on from where it stood.
        if (state.clockFrozenAt) {
            // Adding frozen-minus-now to the offset lets the clock resume from the time it showed:
            // frozen 60 s ago, the offset drops by 60 s.
            state.clockOffset +=
                std::chrono::duration_cast<std::chrono::seconds>(*state.clockFrozenAt - now);
            state.clockFrozenAt.reset();
        }
        return show();
    }
    return "error: usage: clock [set YYYY-MM-DD HH:MM:SS | shift ±SECONDS | freeze | run]";
}

// "memory" and "memory fill N": how full the fiscal memory is, and a quick way to fill it.
std::string MemoryAnswer(const std::vector<std::string>& words, PrinterState& state) {
    auto show = [&](std::string out) {
        // Appends fiscal-memory records against capacity, and daily reports against the daily
        // report limit.
        return out + "records=" + std::to_string(state.fiscalMemory.Records().size()) + '/' +
               std::to_string(state.fiscalMemory.Capacity()) +
               " daily-reports=" + std::to_string(state.records.size()) + '/' +
               std::to_string(state.dailyReportLimit);
    };
    if (words.size() == 1) return show("memory: ");
    if (words.size() != 3 || words[1] != "fill") return "error: usage: memory [fill N]";
    const std::optional<std::size_t> count =
        fp::ParseWholeNumberIn<std::size_t>(words[2], 1, kMaxMemoryRecords);
    if (!count)
        return "error: memory fill takes 1 to " + std::to_string(kMaxMemoryRecords) + " reports";
    try {
        const std::size_t written = FillFiscalMemory(state, *count);
        return show("memory: written=" + std::to_string(written) + ' ');
    } catch (const Refusal& refusal) {
        return "error: refused as a daily report is: " + std::to_string(refusal.code);
    }
}

}  // namespace

std::string ControlAnswer(std::string_view line, FaultSet& faults, PrinterState& state) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return "error: empty command";
    const std::string& verb = words[0];
    // Argument-free verbs match only when alone; "status x" goes on to the later checks.
    if (verb == "status" && words.size() == 1) return faults.Describe();
    if (verb == "faults" && words.size() == 1) return faults.List();
    if (verb == "help" && words.size() == 1) return kVerbs;
    if (verb == "clock") return ClockAnswer(words, state);
    // ViewAnswer gives nothing for lines it does not handle, and dispatch then goes on.
    if (std::optional<std::string> answer = ViewAnswer(words, state)) return *answer;
    if (verb == "memory") return MemoryAnswer(words, state);
    if (verb == "state" && words.size() == 1) return StateSummary(state);
    if (verb == "records" && words.size() == 1) return RecordsSummary(state);
    if (verb == "slots" && words.size() == 1) return Slots(state);
    if (verb == "adverts" && words.size() == 1) return AdvertsSummary(state);
    if (verb == "config" && words.size() == 1) return ConfigSummary(state);
    if (verb == "power" && words.size() == 1) return PowerSummary(state.device.power);
    if (verb == "traffic" && words.size() == 1) return TrafficSummary(state.onlineSettings.log);
    if (verb == "clear" && words.size() == 1) {
        faults.Clear();
        return "ok";
    }
    if (verb == "fault") {
        constexpr const char* kUsage =
            "error: usage: fault NAME COUNT[:ARG] [ARG] [on=CODE] [after=N]";
        if (words.size() < 3) return kUsage;
        std::optional<Fault> fault = FaultFromName(words[1]);
        if (!fault) return "error: unknown fault \"" + words[1] + "\"";
        try {
            std::string countText = words[2];
            std::optional<int> arg;
            // A colon in COUNT carries the argument: "3:5" arms a count of 3 with argument 5.
            if (const std::size_t colon = countText.find(':'); colon != std::string::npos) {
                arg = ParseCount(countText.substr(colon + 1), "ARG");
                countText.erase(colon);
            }
            int count = ParseCount(countText, "COUNT");
            FaultAim aim;
            // Later words must be aim words. A bare argument is taken only as the fourth word, and
            // only when COUNT carried none.
            for (std::size_t i = 3; i < words.size(); ++i) {
                if (ParseAimWord(words[i], aim)) continue;
                if (i != 3 || arg) return kUsage;
                arg = ParseCount(words[i], "ARG");
            }
            faults.Arm(*fault, count, arg, std::move(aim));
        } catch (const fp::Error& e) {
            return std::string("error: ") + e.what();
        }
        return "ok";
    }
    return "error: unknown command \"" + std::string(line) + "\"";
}

// Only the first two words are read, and the argument is not checked. "clock" with any argument,
// "cover open/close", "paper end/load" and "memory fill" count, so "clock nonsense" counts while a
// bare "clock" or "memory" does not.
bool ChangesPrinter(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return false;
    const std::string& verb = words[0];
    const std::string argument = words.size() > 1 ? words[1] : std::string();
    if (verb == "clock") return !argument.empty();
    if (verb == "cover") return argument == "open" || argument == "close";
    if (verb == "paper") return argument == "end" || argument == "load";
    return verb == "memory" && argument == "fill";
}

}  // namespace fpsim
