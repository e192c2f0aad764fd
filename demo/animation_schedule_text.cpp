/*
 * Formats an animation schedule as a report text with one "Name = value" line per member, CRLF
 * line ends and no final line end. Dates are written as YYYY.MM.DD, times as HH.MM.SS and flags as
 * True or False. Bit masks are written as the library's constant names of their set bits. Names
 * walks a table of (bit, name) pairs, so names come out in table order, not bit order.
 */
#include "demo/animation_schedule_text.h"

#include <cstdio>
#include <utility>

namespace fpdemo {

namespace {

// An entry matches when its mask shares any bit with `bits`; bits that no entry has are dropped,
// and 0 gives an empty text.
template <std::size_t N>
std::string Names(int bits, const std::pair<int, const char*> (&names)[N]) {
    std::string text;
    for (const auto& [bit, name] : names)
        if (bits & bit) text += std::string(name) + " ";
    return text;
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string Date(const fplib::DateTime& d) {
    char text[16];
    // snprintf cuts the text to 15 characters, so an out-of-range field cannot overrun the buffer.
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", d.year, d.month, d.day);
    return text;
}

std::string Time(const fplib::DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", t.hour, t.minute, t.second);
    return text;
}

}  // namespace

std::string DayNames(int days) {
    using namespace fplib::day_of_week;
    static const std::pair<int, const char*> kNames[] = {
        {Sunday, "ofpdwSunday"},       {Monday, "ofpdwMonday"},     {Tuesday, "ofpdwTuesday"},
        {Wednesday, "ofpdwWednesday"}, {Thursday, "ofpdwThursday"}, {Friday, "ofpdwFriday"},
        {Saturday, "ofpdwSaturday"}};
    return Names(days, kNames);
}

std::string ClockAlignmentNames(int alignment) {
    using namespace fplib::clock_alignment;
    static const std::pair<int, const char*> kNames[] = {
        {Left, "ofpcaLeft"}, {HCenter, "ofpcaHCenter"}, {Right, "ofpcaRight"},
        {Top, "ofpcaTop"},   {VCenter, "ofpcaVCenter"}, {Bottom, "ofpcaBottom"}};
    return Names(alignment, kNames);
}

// The name is inserted as it stands; "Schedule: " keeps its trailing space.
std::string AnimationScheduleText(const fplib::AnimationSchedule& s) {
    return "ReadAnimationSchedule:\r\n   Schedule: \r\n      Id = " + std::to_string(s.Id) +
           "\r\n      Active = " + Bool(s.Active) + "\r\n      Name = " + s.Name +
           "\r\n      StartDate = " + Date(s.StartDate) + "\r\n      EndDate = " + Date(s.EndDate) +
           "\r\n      StartTime = " + Time(s.StartTime) + "\r\n      EndTime = " + Time(s.EndTime) +
           "\r\n      Days = " + DayNames(s.Days) +
           "\r\n      Repetitions = " + std::to_string(s.Repetitions) +
           "\r\n      IsDefault = " + Bool(s.IsDefault) +
           "\r\n      ClockAlignment = " + ClockAlignmentNames(s.ClockAlignment) +
           "\r\n      ClockVisible = " + Bool(s.ClockVisible);
}

}  // namespace fpdemo
