#pragma once

#include <functional>

#include "sequences/model/step.h"

class QWidget;

namespace fp {
class StepEditor;
}

namespace fpservice {

class ServiceProgram;

// "Zarejestrowane operacje" on a recorded list: true when closed with OK, the list then
// edited.
using StepsWindow = std::function<bool(fp::Sequence& steps, bool withCancel)>;

// Makes the sequences window ("Zarejestrowane operacje"), a child of `owner` that edits steps
// on the pages of `editor`, and gives the main window its sequence lists ("Sekwencje", a new
// window each time). Returns the sequences window for the one that shows recorded lists.
StepsWindow InstallSequenceWindows(ServiceProgram& program, fp::StepEditor& editor, QWidget* owner);

}  // namespace fpservice
