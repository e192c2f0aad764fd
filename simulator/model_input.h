#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulator/printer_model.h"

namespace fpsim {

// What reaches the printer from a link once the faults have had their say. The state file
// keeps each one and plays them back at start, so the printer ends where it was.
struct ModelInput {
    enum class Kind { Command, Beep, Xml, Binary };
    Kind kind = Kind::Command;
    std::string payload;
    bool intact = true;
    int refusal = 0;       // a command refused without running (a fault, a held port)
    std::string portType;  // of the link the command came on, for the device information
    int linkId = 0;
};

struct ModelOutput {
    std::vector<Reply> replies;         // a command's
    std::optional<std::string> binary;  // a power packet's answer
};

// Runs the input on the printer and hands it to the model's input sink.
ModelOutput Apply(PrinterModel& model, const ModelInput& input);

}  // namespace fpsim
