#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "command.h"
#include "printer_state.h"

namespace fpsim {

// Printer error numbers the model uses.
namespace err {
inline constexpr int BadControlByte = 2;
inline constexpr int BadParameterCount = 3;
inline constexpr int BadParameter = 4;
}  // namespace err

// A reply body as it goes between ESC "P" and ESC "\"; the checksum is added when framing.
struct Reply {
    std::string body;
    bool checksum = false;
};

struct Outcome {
    int error = 0;
    std::optional<Reply> reply;  // the command's own reply
};

// The printer: its state and one handler per command code.
class PrinterModel {
public:
    using Handler = Outcome (*)(PrinterState&, const Command&);

    PrinterModel();

    void Register(std::string code, Handler handler);

    // Runs one command body (checksum digits may still be on it). `intact` is false when the
    // frame's transmission check failed: the command is then refused without running.
    // Returns what goes back: the command's own reply or, in error modes 2 and 3, the error report.
    std::optional<Reply> Execute(std::string_view frameBody, bool intact = true);

    std::uint8_t EnqStatus() const;
    std::uint8_t DleStatus() const;
    void Beep() { ++state_.beeps; }
    void ApplyXml(std::string_view packet);

    PrinterState& State() { return state_; }
    const PrinterState& State() const { return state_; }

private:
    PrinterState state_;
    std::map<std::string, Handler, std::less<>> handlers_;
    CodeSet codes_;
};

// Handler families, each in its own file.
void RegisterQueries(PrinterModel& model);
void RegisterSettings(PrinterModel& model);

}  // namespace fpsim
