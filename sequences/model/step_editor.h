#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sequences/model/control_state.h"
#include "sequences/model/step.h"

namespace fp {

// The operation pages as the editor of recorded steps uses them: it picks an operation for a
// new step and makes a step again on its page. The program's operations dialog is one.
class StepEditor {
public:
    virtual ~StepEditor() = default;

    // The catalogue offered for a new step: the chosen operation's number, or nothing on
    // cancel.
    virtual std::optional<int> ChooseInsertedOperation() = 0;
    // The selected operation's name (Windows-1250), which a new step takes.
    virtual std::string NodeText() const = 0;
    // The inputs of operation page `tag` as a step keeps them.
    virtual std::vector<SequenceControl> CaptureOperation(int tag) const = 0;
    // The step made again on its page: one step per packet the page builds, nothing sent.
    // Nothing when cancelled.
    virtual std::optional<Sequence> EditSequenceStep(const Step& step) = 0;
};

}  // namespace fp
