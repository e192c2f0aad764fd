// The animation schedules of the customer display: "40;0@A" keeps one, "41;0@A" reads it
// back (an empty one as its id alone). A schedule plays a file the printer holds.

#include <initializer_list>

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// Schedule ids run from 0 to 15, for both writing and reading.
constexpr long kMaxSchedules = 16;
constexpr long kMaxRepetitions = 65535;
// One horizontal and one vertical place of the clock at most.
constexpr int kHorizontal = 1 | 2 | 4;
// Together the two groups make the largest alignment 63; each group may have at most one bit set.
constexpr int kVertical = 8 | 16 | 32;

// `bits & (bits - 1)` clears the lowest set bit, so the result is zero only for 0 or a single bit;
// e.g. 6 & 5 = 4, so 6 is refused.
bool SingleBitOrNone(int bits) {
    return (bits & (bits - 1)) == 0;
}

// Every two-digit year divisible by 4 counts as leap, year 0 included; the caller must check the
// month first, as ReadDate does, so the table index stays in range.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

void ReadDate(FieldReader& reader, int (&date)[3]) {
    // Year, month and day, in that order; an unreadable part refuses with BadDate.
    for (int& part : date) part = static_cast<int>(reader.Integer(err::BadDate));
    if (date[0] < 0 || date[0] > 99 || date[1] < 1 || date[1] > 12 || date[2] < 1 ||
        date[2] > DaysIn(date[0], date[1]))
        throw Refusal{err::BadDate};
}

void ReadTime(FieldReader& reader, int (&time)[3]) {
    for (int& part : time) part = static_cast<int>(reader.Integer(err::BadDate));
    if (time[0] < 0 || time[0] > 23 || time[1] < 0 || time[1] > 59 || time[2] < 0 || time[2] > 59)
        throw Refusal{err::BadDate};
}

bool Flag(FieldReader& reader) {
    const long value = reader.Integer(err::BadParameter);
    if (value != 0 && value != 1) throw Refusal{err::BadParameter};
    return value == 1;
}

std::string Fields(std::initializer_list<long> values) {
    std::string text;
    for (long value : values) text += std::to_string(value) + "/";
    return text;
}

// id/active/name CR start date, end date, start time, end time, days, repetitions, default,
// clock alignment, clock visible.
Outcome WriteSchedule(PrinterState& state, const Command& cmd) {
    // The idle check comes before any field is read, so a busy printer refuses even a malformed
    // command with the state error.
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const long id = reader.Integer(err::BadParameter);
    AnimationSchedule schedule;
    schedule.active = Flag(reader);
    schedule.name = reader.Text();
    ReadDate(reader, schedule.start);
    ReadDate(reader, schedule.end);
    ReadTime(reader, schedule.startTime);
    ReadTime(reader, schedule.endTime);
    schedule.days = static_cast<int>(reader.Integer(err::BadParameter));
    schedule.repetitions = reader.Integer(err::BadParameter);
    schedule.isDefault = Flag(reader);
    schedule.clockAlignment = static_cast<int>(reader.Integer(err::BadParameter));
    schedule.clockVisible = Flag(reader);
    // Packs a date as yymmdd, e.g. 25/3/14 becomes 250314; with two-digit years, an end in year 00
    // after a start in 99 compares as earlier.
    const auto ymd = [](const int(&d)[3]) { return (d[0] * 100 + d[1]) * 100 + d[2]; };
    // The fields must be used up exactly: any field left over refuses the whole command.
    if (id < 0 || id >= kMaxSchedules || schedule.days < 1 || schedule.days > 127 ||
        schedule.repetitions < 0 || schedule.repetitions > kMaxRepetitions ||
        schedule.clockAlignment < 0 || schedule.clockAlignment > (kHorizontal | kVertical) ||
        !SingleBitOrNone(schedule.clockAlignment & kHorizontal) ||
        !SingleBitOrNone(schedule.clockAlignment & kVertical) || !reader.Empty())
        throw Refusal{err::BadParameter};
    // Only the dates are compared: a single-day schedule is allowed, and its end time is not
    // checked against its start time.
    if (ymd(schedule.end) < ymd(schedule.start)) throw Refusal{err::BadDate};
    Services& services = state.services;
    // The named file must already be held; this is checked only after every field has passed.
    if (!services.files.contains(schedule.name)) throw Refusal{err::BadParameter};
    // At most one schedule is the default: setting the flag clears it on every other schedule
    // first.
    if (schedule.isDefault)
        for (auto& entry : services.animationSchedules) entry.second.isDefault = false;
    services.animationSchedules[id] = std::move(schedule);
    return {};
}

Outcome ReadSchedule(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    const long id = reader.Integer(err::BadParameter);
    if (id < 0 || id >= kMaxSchedules) throw Refusal{err::BadParameter};
    const auto found = state.services.animationSchedules.find(id);
    // An id never written reads as the id alone.
    if (found == state.services.animationSchedules.end())
        return Answer("41@A" + Fields({id}), true);
    const AnimationSchedule& s = found->second;
    // The reply repeats the written layout: id and active, the name ended by CR, then the
    // seventeen remaining numbers, each followed by "/".
    std::string body =
        "41@A" + Fields({id, s.active ? 1 : 0}) + s.name + "\r" +
        Fields({s.start[0], s.start[1], s.start[2], s.end[0], s.end[1], s.end[2], s.startTime[0],
                s.startTime[1], s.startTime[2], s.endTime[0], s.endTime[1], s.endTime[2], s.days,
                s.repetitions, s.isDefault ? 1 : 0, s.clockAlignment, s.clockVisible ? 1 : 0});
    return Answer(std::move(body), true);
}

}  // namespace

Outcome AnimationSchedules(PrinterState& state, const Command& cmd) {
    // Only parameter 40 writes; any other parameter, or none, reads.
    return ParamOr(cmd, 0, -1) == 40 ? WriteSchedule(state, cmd) : ReadSchedule(state, cmd);
}

}  // namespace fpsim
