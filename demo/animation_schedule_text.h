#pragma once

#include <string>

#include "printerlib/animation_schedule.h"

namespace fpdemo {

// The library's constant names of the set bits, each followed by a space.
std::string DayNames(int days);
std::string ClockAlignmentNames(int alignment);

// ReadAnimationSchedule's report: the schedule's members one per line.
std::string AnimationScheduleText(const fplib::AnimationSchedule& schedule);

}  // namespace fpdemo
