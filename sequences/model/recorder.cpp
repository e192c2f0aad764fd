/*
 * Turns changes of the sent-sequence view into steps. Start arms the recorder and sets the time
 * base; each accepted ViewChanged appends a step whose pause is the time since the previous step
 * or Start. Two small helpers parse the repeat count and format the execution time.
 */
#include "sequences/model/recorder.h"

#include <algorithm>
#include <limits>

#include "core/notation.h"
#include "core/whole_number.h"
#include "sequences/model/step_secrets.h"

namespace fp {

bool Recorder::Start(Sequence& sequence, RegistrationMode mode, std::int64_t nowMs) {
    // Cancel leaves both the sequence and the recording state untouched.
    if (mode == RegistrationMode::Cancel) return false;
    if (mode == RegistrationMode::Restart) sequence.clear();
    recording_ = true;
    lastStepMs_ = nowMs;
    return true;
}

bool Recorder::ViewChanged(Sequence& sequence, std::string_view viewText, bool operatorTyping,
                           std::string operationName, std::int32_t operation,
                           std::vector<SequenceControl> controls, PrinterCharset current,
                           std::int64_t nowMs) {
    if (!recording_ || operatorTyping || viewText.empty()) return false;
    // A clock that went back gives 0, and a longer gap is capped at the largest int32.
    const std::int64_t pause =
        std::clamp<std::int64_t>(nowMs - lastStepMs_, 0, std::numeric_limits<std::int32_t>::max());
    sequence.push_back(
        WithSecretsBlanked(Step{.name = std::move(operationName),
                                .pause = static_cast<std::int32_t>(pause),
                                .packets = ToStoredCharset(TextToSequence(viewText), current),
                                .operation = operation,
                                .controls = std::move(controls)}));
    // Updated only when a step is recorded, so skipped views count toward the next pause.
    lastStepMs_ = nowMs;
    return true;
}

int RepeatCountFrom(std::string_view answer) {
    // Blanks and a sign are allowed, e.g. " +3 " gives 3; anything else gives 0.
    return ParseWholeNumber<int>(answer,
                                 {.sign = WholeNumberRules::Sign::PlusOrMinus, .trimBlanks = true})
        .value_or(0);
}

std::string ExecutionTimeText(std::int64_t ms) {
    return "Czas wykonania: " + std::to_string(ms) + " ms";
}

}  // namespace fp
