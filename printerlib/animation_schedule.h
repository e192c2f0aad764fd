#pragma once

#include <string>

#include "printerlib/date_time.h"

namespace fplib {

// Day bits of AnimationSchedule::Days.
namespace day_of_week {
inline constexpr int Sunday = 1, Monday = 2, Tuesday = 4, Wednesday = 8, Thursday = 16, Friday = 32,
                     Saturday = 64;
}  // namespace day_of_week

// Bits of AnimationSchedule::ClockAlignment: one horizontal and one vertical at most.
namespace clock_alignment {
inline constexpr int Left = 1, HCenter = 2, Right = 4, Top = 8, VCenter = 16, Bottom = 32;
}  // namespace clock_alignment

// When the customer display plays an animation file (CreateAnimationSchedule). Dates use
// their date part, times their time part.
struct AnimationSchedule {
    int Id = 0;
    bool Active = false;
    std::string Name;  // the animation file's identifier
    DateTime StartDate, EndDate, StartTime, EndTime;
    int Days = 0;
    int Repetitions = 0;
    bool IsDefault = false;
    int ClockAlignment = 0;
    bool ClockVisible = false;
};

}  // namespace fplib
