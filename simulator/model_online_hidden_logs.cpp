// The logs of an online printer read line by line: its modules' log ("@LOG") and its software
// update's log ("#LOG"). Each read sends the line "--- KONIEC ODCZYTU ---" after the last one.

#include "core/cp1250.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/online_hidden.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"

namespace fpsim {

namespace {

constexpr const char* kReadEnd = "--- KONIEC ODCZYTU ---";

// "YYYY-MM-DD HH:NN:SS", the form the logs and their ranges are in.
bool IsLogMoment(const std::string& text) {
    if (text.size() != 19) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
        if (want == '0' ? text[i] < '0' || text[i] > '9' : text[i] != want) return false;
    }
    const Date date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                    std::stoi(text.substr(8, 2))};
    return ValidDate(date) && std::stoi(text.substr(11, 2)) < 24 &&
           std::stoi(text.substr(14, 2)) < 60 && std::stoi(text.substr(17, 2)) < 60;
}

// The next line of a read under way, the end line after the last one.
Outcome NextLine(LogLineRead& read, const std::string& code) {
    if (!read.open) throw Refusal{err::BadParameter};
    if (read.next >= read.lines.size()) {
        read.open = false;
        return Answer(code + kReadEnd + '\r', false);
    }
    // The host reads the lines in Windows-1250.
    return Answer(code + fp::Utf8ToCp1250(read.lines[read.next++]) + '\r', false);
}

// "@LOG" from CR to CR module CR text CR begins a read of the lines from..to (both
// "YYYY-MM-DD HH:NN:SS") of that module (all when empty) holding that text (any when empty);
// "@LOG0/" sends the next line, "@LOG1/" ends the read with no reply.
Outcome ReadModuleLog(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    if (!cmd.params.empty()) throw Refusal{err::BadParameterCount};
    LogLineRead& read = state.onlineHidden.moduleRead;
    if (cmd.fields == "0/") return NextLine(read, "@LOG");
    if (cmd.fields == "1/") {
        if (!read.open) throw Refusal{err::BadParameter};
        read.open = false;
        return {};
    }
    FieldReader reader(cmd.fields);
    const std::string from = reader.Text();
    const std::string to = reader.Text();
    const std::string module = Shown(state, reader.Text());
    const std::string text = Shown(state, reader.Text());
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (!IsLogMoment(from) || !IsLogMoment(to) || to < from) throw Refusal{err::BadDate};
    read = {};
    for (const ModuleLogLine& line : state.onlineHidden.moduleLog) {
        if (line.at < from || line.at > to) continue;
        if (!module.empty() && line.module != module) continue;
        if (!text.empty() && line.text.find(text) == std::string::npos) continue;
        read.lines.push_back(line.at + " [" + line.module + "] " + line.text);
    }
    read.open = true;
    return NextLine(read, "@LOG");
}

// "#LOG1/" begins the read of the update's log, "#LOG2/" sends its next line.
Outcome ReadUpgradeLog(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    if (!cmd.params.empty()) throw Refusal{err::BadParameterCount};
    LogLineRead& read = state.onlineHidden.upgradeRead;
    if (cmd.fields == "1/") {
        read = {state.onlineHidden.upgradeLog, 0, true};
    } else if (cmd.fields != "2/") {
        throw Refusal{err::BadParameter};
    }
    return NextLine(read, "#LOG");
}

}  // namespace

void RegisterOnlineHiddenLogs(PrinterModel& model) {
    model.Register("@LOG", ReadModuleLog);
    model.Register("#LOG", ReadUpgradeLog);
}

}  // namespace fpsim
