#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/unique_fd.h"
#include "simulator/model_input.h"

namespace fpsim {

// One entry of the state file: an input the printer ran, or a control line that changed it,
// with the system time it came at.
struct StateEntry {
    std::chrono::system_clock::time_point at;
    std::variant<ModelInput, std::string> what;  // the string: a control line
};

// "<ns since 1970> <kind> <fields...> <crc32>": one line without its newline.
std::string FormatStateEntry(const StateEntry& entry);
// Throws fp::Error saying what is wrong with the line.
StateEntry ParseStateEntry(std::string_view line);

// The printer's state kept across restarts, as the record of everything that changed it: at
// start it is played back on a fresh printer, then every input is added as one line before
// it runs (one write, so a killed fpsim never leaves half a line). The file holds cashiers'
// passwords: it is the owner's alone.
class StateFile {
public:
    // `setup` names what the command line gave the printer before any input (its model, the
    // cash, the limits); a file made with another setup, by another version, or damaged is
    // refused with fp::Error, never replaced.
    StateFile(std::string path, std::string setup);

    // Plays the file back on `model`, whose paper and input sinks take nothing meanwhile.
    // Returns how many entries it ran.
    std::size_t Replay(PrinterModel& model);
    void Keep(const ModelInput& input);
    void KeepControl(std::string_view line);

    const std::string& Path() const { return path_; }

private:
    void Add(const StateEntry& entry);

    std::string path_;
    fp::UniqueFd fd_;
    std::string body_;  // the entries read at start, played back by Replay
    std::size_t firstLine_ = 0;
};

}  // namespace fpsim
