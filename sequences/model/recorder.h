#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset.h"
#include "sequences/model/step.h"

namespace fp {

// The answer of the registration-mode dialog ("Rejestrowanie operacji").
enum class RegistrationMode { Cancel = -1, Restart = 0, Append = 1 };

// The operations dialog's recorder: every change of the sent-sequence view while recording
// becomes a step, with the time since the previous step as its pause.
class Recorder {
public:
    // False when the user cancelled; Restart empties the sequence first.
    bool Start(Sequence& sequence, RegistrationMode mode, std::int64_t nowMs);
    void Stop() { recording_ = false; }
    bool Recording() const { return recording_; }

    // The view now shows `viewText` (its lines, each followed by CR LF, in notation). Nothing
    // is recorded while the operator types in the view, nor for an empty view (the view is
    // emptied between the packets of one operation). The bytes are kept in Mazovia, and the
    // password of a page with a password edit is blanked.
    bool ViewChanged(Sequence& sequence, std::string_view viewText, bool operatorTyping,
                     std::string operationName, std::int32_t operation,
                     std::vector<SequenceControl> controls, PrinterCharset current,
                     std::int64_t nowMs);

private:
    bool recording_ = false;
    std::int64_t lastStepMs_ = 0;
};

// "Ilość powtórzeń": the count, 0 when the answer is not a number.
int RepeatCountFrom(std::string_view answer);
// "Czas wykonania: " + milliseconds + " ms".
std::string ExecutionTimeText(std::int64_t ms);

}  // namespace fp
