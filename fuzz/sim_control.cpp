// Lines on fpsim's control socket, each answered by one line.
#include "fuzz/fuzz_support.h"
#include "simulator/control_protocol.h"
#include "simulator/faults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The faults and printer state last across all lines of one input, so a later line sees what
    // earlier ones changed.
    fpsim::FaultSet faults;
    fpsim::PrinterState state;
    std::string_view input = fpfuzz::AsText(data, size);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string answer = fpsim::ControlAnswer(input.substr(0, end), faults, state);
        fpfuzz::Expect(!answer.empty() && answer.find('\n') == std::string::npos,
                       "one line answers each line");
        // A last line without a newline is answered before the loop stops; a trailing newline adds
        // no empty line.
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
