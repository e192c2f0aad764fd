// ReadAnimationSchedule's report: members one per line, bit sets as the library's names.
#include "demo/animation_schedule_text.h"

#include <gtest/gtest.h>

namespace fpdemo {
namespace {

// Each set bit adds its name and a space, lowest bit first, and 0 gives "". For example, 9 has
// bits 0 and 3 set, giving Sunday and Wednesday, or Left and Top. In 65, bit 6 names Saturday but
// has no alignment name, so it adds nothing there.
TEST(AnimationScheduleText, BitSetsAreNamedInOrderEachWithASpace) {
    struct Case {
        int bits;
        std::string days, alignment;
    };
    for (const Case& c : std::vector<Case>{
             {62, "ofpdwMonday ofpdwTuesday ofpdwWednesday ofpdwThursday ofpdwFriday ",
              "ofpcaHCenter ofpcaRight ofpcaTop ofpcaVCenter ofpcaBottom "},
             {9, "ofpdwSunday ofpdwWednesday ", "ofpcaLeft ofpcaTop "},
             {65, "ofpdwSunday ofpdwSaturday ", "ofpcaLeft "},
             {0, "", ""},
         }) {
        EXPECT_EQ(DayNames(c.bits), c.days) << c.bits;
        EXPECT_EQ(ClockAlignmentNames(c.bits), c.alignment) << c.bits;
    }
}

// Lines end in CRLF with none after the last. The Schedule line keeps a trailing space. Dates
// print as year.month.day and times as hour.minute.second with two-digit parts. Booleans print as
// True or False.
TEST(AnimationScheduleText, TheDemoScheduleReadsBackLineByLine) {
    fplib::AnimationSchedule s;
    s.Id = 0;
    s.Active = true;
    s.Name = "VORMENA.PNG";
    s.StartDate = {2026, 3, 7};
    s.EndDate = {2026, 3, 17};
    s.StartTime = {.hour = 10};
    // The designated initializers leave the parts not named at zero, so StartTime prints with zero
    // minutes and seconds.
    s.EndTime = {.hour = 14, .minute = 5, .second = 9};
    s.Days = 62;
    s.Repetitions = 10;
    s.IsDefault = true;
    s.ClockAlignment = 9;
    s.ClockVisible = false;
    EXPECT_EQ(AnimationScheduleText(s),
              "ReadAnimationSchedule:\r\n"
              "   Schedule: \r\n"
              "      Id = 0\r\n"
              "      Active = True\r\n"
              "      Name = VORMENA.PNG\r\n"
              "      StartDate = 2026.03.07\r\n"
              "      EndDate = 2026.03.17\r\n"
              "      StartTime = 10.00.00\r\n"
              "      EndTime = 14.05.09\r\n"
              "      Days = ofpdwMonday ofpdwTuesday ofpdwWednesday ofpdwThursday ofpdwFriday \r\n"
              "      Repetitions = 10\r\n"
              "      IsDefault = True\r\n"
              "      ClockAlignment = ofpcaLeft ofpcaTop \r\n"
              "      ClockVisible = False");
}

}  // namespace
}  // namespace fpdemo
