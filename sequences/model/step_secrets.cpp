/*
 * Finds steps made on a page with a password edit and blanks the password in their stored bytes.
 * Before a play, it has the editor rebuild such steps so that the packet sent carries the password
 * the user types.
 */
#include "sequences/model/step_secrets.h"

#include <algorithm>
#include <optional>

#include "core/secret_fields.h"

namespace fp {

bool HasSecretInput(const Step& step) {
    return std::any_of(step.controls.begin(), step.controls.end(),
                       [](const SequenceControl& c) { return ReadControlState(c).secret; });
}

Step WithSecretsBlanked(Step step) {
    if (HasSecretInput(step)) step.packets = HideSecretFields(step.packets, {});
    return step;
}

// Builds into a separate sequence, so a cancel leaves `sequence` untouched. Steps without bytes
// are kept as they are, and one step may come back as several.
bool AskStepSecrets(Sequence& sequence, StepEditor& editor) {
    Sequence asked;
    for (const Step& step : sequence) {
        if (!HasSecretInput(step) || step.packets.empty()) {
            asked.push_back(step);
            continue;
        }
        std::optional<Sequence> made = editor.EditSequenceStep(step);
        if (!made) return false;
        for (Step& one : *made) asked.push_back(std::move(one));
    }
    sequence = std::move(asked);
    return true;
}

}  // namespace fp
