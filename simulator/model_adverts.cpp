// Advertisements on the customer display: the processes that move the uploaded pictures, the
// play list and its settings, and their clears.

#include "simulator/model_adverts.h"

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

constexpr long kClips = 4;
constexpr long kProcesses = 160;  // four for each of 40 pictures
constexpr long kPlayListRows = 32;

std::vector<long> ReadNumbers(const Command& cmd, std::size_t count) {
    FieldReader reader(cmd.fields);
    std::vector<long> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(reader.Integer(err::BadParameter));
    return values;
}

// Checks the six values from `at` as year 0-99, month 1-12, day 1-31, hour, minute and second; the
// day is not checked against its month, so 31 February passes here.
bool ValidStamp(const std::vector<long>& values, std::size_t at) {
    const long year = values[at], month = values[at + 1], day = values[at + 2];
    const long hour = values[at + 3], minute = values[at + 4], second = values[at + 5];
    return year >= 0 && year <= 99 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// "{0 picture|1 text}@AP{counter}/{clip}/{show}/{hide}/{pause}/{repeats}/{x0}/{y0}/{x1}/{y1}/
// {steps}/{picture}/{attributes}/": a process that moves a picture needs the picture.
Outcome AdvertParameters(PrinterState& state, const Command& cmd) {
    // The default of -1 makes a missing parameter fail the check that the flag is 0 or 1.
    const long flag = ParamOr(cmd, 0, -1);
    // The 13 values in order: 0 counter, 1 clip, 2 show, 3 hide, 4 pause, 5 repeats, 6-9 the
    // corners, 10 steps, 11 picture, 12 attributes; only some of them are range-checked below.
    std::vector<long> values = ReadNumbers(cmd, 13);
    const long counter = values[0], clip = values[1];
    if ((flag != 0 && flag != 1) || counter < 0 || counter >= kProcesses || clip < 1 ||
        clip > kClips || values[2] <= 0 || values[10] < 0) {
        throw Refusal{err::BadParameter};
    }
    // Only a picture process (flag 0) needs its picture uploaded; a text process skips this check.
    if (flag == 0 && !state.services.graphics.contains(static_cast<int>(values[11])))
        throw Refusal{err::BadGraphic};
    // The stored vector holds 14 values with the flag first; a process already kept under the same
    // counter is replaced.
    values.insert(values.begin(), flag);
    state.services.adverts[static_cast<int>(counter)] = std::move(values);
    return {};
}

}  // namespace

// "2^f0/0/0/0/CR" clears the advertisements: pictures, processes and the play list; the
// graphics' "^f" hands it on.
Outcome AdvertClear(PrinterState& state, const Command& cmd) {
    // Any parameter other than 2 (or none) leaves everything as it is and still succeeds.
    if (ParamOr(cmd, 0, -1) == 2) {
        Services& services = state.services;
        services.graphics.clear();
        // An upload still in progress is dropped too, so later upload data does not continue a
        // cleared picture.
        services.graphicUpload = {};
        services.adverts.clear();
        services.playList.clear();
        services.playListSettings.clear();
    }
    return {};
}

namespace {

// "{active}@ALI{row}/{clip}/{start: y/m/d/h/n/s/}{end: y/m/d/h/n/s/}{days}/{repeats}/0/".
Outcome PlayListItem(PrinterState& state, const Command& cmd) {
    const long active = ParamOr(cmd, 0, -1);
    // The 17 values: 0 row, 1 clip, 2-7 start stamp, 8-13 end stamp, 14 days (0-127), 15 repeats,
    // and 16, the trailing zero, which is read but never checked.
    std::vector<long> values = ReadNumbers(cmd, 17);
    long row = values[0];
    if (row < 0 || (active != 0 && active != 1)) throw Refusal{err::BadParameter};
    // A row past the last one gets its own error (AdvertListFull) rather than BadParameter;
    // negative rows are refused by the line before.
    if (row >= kPlayListRows) throw Refusal{err::AdvertListFull};
    if (values[1] < 1 || values[1] > kClips || !ValidStamp(values, 2) || !ValidStamp(values, 8) ||
        values[14] < 0 || values[14] > 127 || values[15] < 0) {
        throw Refusal{err::BadParameter};
    }
    // The entry is stored with `active` first and replaces any entry already in that row.
    values.insert(values.begin(), active);
    state.services.playList[static_cast<int>(row)] = std::move(values);
    return {};
}

// "{active}@AL{wait}/{start: 6 parts}{end: 6 parts}{plays}/{refresh}/{zero}/", refresh from
// 50 to 1000.
Outcome PlayList(PrinterState& state, const Command& cmd) {
    const long active = ParamOr(cmd, 0, -1);
    // The 16 values: 0 wait, 1-6 start, 7-12 end, 13 plays, 14 refresh, 15 the zero, which is not
    // checked.
    std::vector<long> values = ReadNumbers(cmd, 16);
    if ((active != 0 && active != 1) || values[0] < 0 || !ValidStamp(values, 1) ||
        !ValidStamp(values, 7) || values[13] < 0 || values[14] < 50 || values[14] > 1000) {
        throw Refusal{err::BadParameter};
    }
    values.insert(values.begin(), active);
    // The settings are replaced as a whole; once non-empty, they appear in AdvertsSummary as
    // "list".
    state.services.playListSettings = std::move(values);
    return {};
}

// "1@AC" removes the processes, "2@AC" the play list's entries.
Outcome AdvertCommand(PrinterState& state, const Command& cmd) {
    // Only 1 and 2 are accepted; a missing parameter reads as -1 and is refused.
    switch (ParamOr(cmd, 0, -1)) {
        case 1: state.services.adverts.clear(); return {};
        case 2: state.services.playList.clear(); return {};
        default: throw Refusal{err::BadParameter};
    }
}

// Joins the values with "/" and no trailing slash, e.g. {0, 1, 5} gives "0/1/5".
std::string Numbers(const std::vector<long>& values) {
    std::string out;
    for (long value : values) out += (out.empty() ? "" : "/") + std::to_string(value);
    return out;
}

}  // namespace

// Pictures come first, then processes, entries and the list settings, each ending in ';', with the
// last ';' dropped; when nothing is held the result is "adverts: none".
std::string AdvertsSummary(const PrinterState& state) {
    const Services& services = state.services;
    std::string out = "adverts:";
    for (const auto& [number, graphic] : services.graphics)
        out += " picture " + std::to_string(number) + ' ' + std::to_string(graphic.width) + 'x' +
               std::to_string(graphic.height) + ';';
    for (const auto& [counter, values] : services.adverts)
        out += " process " + std::to_string(counter) + ' ' + Numbers(values) + ';';
    for (const auto& [row, values] : services.playList)
        out += " entry " + std::to_string(row) + ' ' + Numbers(values) + ';';
    if (!services.playListSettings.empty())
        out += " list " + Numbers(services.playListSettings) + ';';
    if (out.ends_with(';')) out.pop_back();
    return out == "adverts:" ? "adverts: none" : out;
}

void RegisterAdverts(PrinterModel& model) {
    model.Register("@AP", AdvertParameters);
    model.Register("@ALI", PlayListItem);
    model.Register("@AL", PlayList);
    model.Register("@AC", AdvertCommand);
}

}  // namespace fpsim
