#pragma once

#include "sequences/model/step.h"
#include "sequences/model/step_editor.h"

namespace fp {

// Whether the step's page has a password edit: its packet is kept with the password blanked.
bool HasSecretInput(const Step& step);

// The step as it may be kept and stored: on a page with a password edit, the password fields
// of its packet are blanked.
Step WithSecretsBlanked(Step step);

// Before a play: each step of a page with a password edit is made again on its page, where
// the user types the password, so the packet sent carries it. False when the user cancelled
// one of them (nothing is played then).
bool AskStepSecrets(Sequence& sequence, StepEditor& editor);

}  // namespace fp
