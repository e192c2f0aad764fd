#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

constexpr const char* kAnimation = "VORMENA.PNG";

}  // namespace

void DemoScenarios::RegisterAnimations() {
    Register("WriteAnimationFile", [this] {
        ShowTestResult(FP.WriteAnimationFile(kAnimation, kAnimation),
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
}

}  // namespace fpdemo
