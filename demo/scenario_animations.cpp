/*
 * Registers the animation commands, each a lambda that calls one printer method on the file name
 * kAnimation and reports the outcome through ShowTestResult. The write command uploads the local
 * or shipped picture that SamplePicture finds, under that same name. The schedule commands write
 * schedule 0 for it and read it back.
 */
#include <string>

#include "demo/animation_schedule_text.h"
#include "demo/sample_files.h"
#include "demo/scenarios.h"

namespace fpdemo {

namespace {

constexpr const char* kAnimation = "VORMENA.PNG";

}  // namespace

void DemoScenarios::RegisterAnimations() {
    Register("WriteAnimationFile", [this] {
        // The first argument is the file found on disk, the second the name the printer keeps it
        // under.
        ShowTestResult(FP.WriteAnimationFile(SamplePicture(kAnimation), kAnimation),
                       "WriteAnimationFile('VORMENA.PNG', 'VORMENA.PNG')");
    });
    Register("ReadAnimationFileCRC", [this] {
        std::string crc;
        ShowTestResult(FP.ReadAnimationFileCRC(kAnimation, crc),
                       "ReadAnimationFileCRC('VORMENA.PNG', CRC)");
    });
    Register("DeleteAnimationFile", [this] {
        ShowTestResult(FP.DeleteAnimationFile(kAnimation), "DeleteAnimationFile('VORMENA.PNG')");
    });
    Register("SetActiveAnimation", [this] {
        ShowTestResult(FP.SetActiveAnimation(kAnimation), "SetActiveAnimation('VORMENA.PNG')");
    });
    Register("DeleteAllAnimationFiles",
             [this] { ShowTestResult(FP.DeleteAllAnimationFiles(), "DeleteAllAnimationFiles"); });
    Register("ReadAnimationFilesList", [this] {
        auto files = FP.CreateVariantList();
        ShowTestResult(FP.ReadAnimationFilesList(*files), "ReadAnimationFilesList");
    });
    Register("WriteAnimationSchedule", [this] {
        auto schedule = FP.CreateAnimationSchedule();
        const fplib::DateTime today = fplib::Now();
        schedule->Id = 0;
        schedule->Active = true;
        schedule->Name = kAnimation;
        schedule->StartDate = today;
        // The end date is ten days after today, counted in day numbers.
        schedule->EndDate = fplib::FromDayNumber(fplib::DayNumber(today) + 10);
        schedule->StartTime = {.hour = 10};
        schedule->EndTime = {.hour = 14};
        schedule->Days = 62;
        schedule->Repetitions = 10;
        schedule->IsDefault = true;
        schedule->ClockAlignment = 9;
        schedule->ClockVisible = true;
        ShowTestResult(FP.WriteAnimationSchedule(*schedule), "WriteAnimationSchedule");
    });
    Register("ReadAnimationSchedule", [this] {
        auto schedule = FP.CreateAnimationSchedule();
        // Reads back schedule 0, the id the write command uses; its text is shown only when the
        // read succeeds.
        const bool ok = FP.ReadAnimationSchedule(0, *schedule);
        ShowTestResult(ok, ok ? AnimationScheduleText(*schedule) : "ReadAnimationSchedule");
    });
}

}  // namespace fpdemo
