// The log of configuration changes "?rc": the tax rate and clock changes of the event log
// between two moments, one a reply.
#include <cstdio>

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/refusal.h"

namespace fpsim {

namespace {

constexpr std::size_t kMomentFields = 6;

bool IsConfigurationChange(int type) {
    return type == event::VatRates || type == event::ClockChange;
}

const char* ChangeName(int type) {
    return type == event::VatRates ? "Zmiana stawek PTU" : "Zmiana daty i czasu";
}

// Parameters first..first + 5 (yy;mm;dd;hh;mi;ss) as "yyyy-mm-dd hh:mm:ss".
std::string Moment(const Command& cmd, std::size_t first) {
    int v[kMomentFields];
    for (std::size_t i = 0; i < kMomentFields; ++i) v[i] = DatePart(cmd, first + i);
    if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31 || v[3] > 23 || v[4] > 59 || v[5] > 59)
        throw Refusal{err::BadDate};
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 2000 + v[0], v[1], v[2], v[3],
                  v[4], v[5]);
    return text;
}

// "@rc1/" number "/" type "/" date CR description CR, or "@rc0/" when nothing is left.
Reply NextChange(PrinterState& state) {
    std::deque<long>& reading = state.control.changesReading;
    while (!reading.empty()) {
        const long number = reading.front();
        reading.pop_front();
        for (const Event& event : state.events.records) {
            if (event.number != number) continue;
            const std::size_t split = event.data.find(';');
            const std::string when = event.data.substr(0, split);
            const std::string detail =
                split == std::string::npos ? std::string() : event.data.substr(split + 1);
            return {"@rc1/" + std::to_string(number) + '/' + std::to_string(event.type) + '/' +
                        when + '\r' + ChangeName(event.type) + '\r' + detail + '\r',
                    true};
        }
    }
    return {"@rc0/", true};
}

// "0;" from ";" to "?rc" opens the read and answers its first change; "1?rc" the next.
Outcome ReadChanges(PrinterState& state, const Command& cmd) {
    if (!cmd.fields.empty()) throw Refusal{err::BadParameter};
    const long request = ParamOr(cmd, 0, -1);
    if (request == 1 && cmd.params.size() == 1) return {0, NextChange(state)};
    if (request != 0 || cmd.params.size() != 1 + 2 * kMomentFields)
        throw Refusal{err::BadParameterCount};
    const std::string from = Moment(cmd, 1);
    const std::string to = Moment(cmd, 1 + kMomentFields);
    std::deque<long>& reading = state.control.changesReading;
    reading.clear();
    for (const Event& event : state.events.records) {
        if (!IsConfigurationChange(event.type)) continue;
        // Logged to the minute: "yyyy-mm-dd hh:mm".
        const std::string when = event.data.substr(0, event.data.find(';'));
        if (when + ":59" >= from && when + ":00" <= to) reading.push_back(event.number);
    }
    return {0, NextChange(state)};
}

}  // namespace

void RegisterConfigChanges(PrinterModel& model) {
    model.Register("?rc", ReadChanges);
}

}  // namespace fpsim
