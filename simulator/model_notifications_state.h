#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace fpsim {

// What an online printer tells one link unasked ("^e"): the events it was asked to report,
// those seen since the last read, and the hold of the PC port.
struct NotificationState {
    std::uint32_t flagMask = 0;  // bit k: event k is reported; none by default
    unsigned special = 0;  // bit 0: hold the PC port 5 s after a receipt, bit 1 after a printout
    std::uint32_t raised = 0;  // reported events seen since the last read
    int link = -1;             // the link that asked to be told; -1 none
    int commandLink = -1;      // the link the command being run came on
    bool signalled = false;    // an ENQ went out and the read has not come yet
    std::string outgoing;      // bytes for `link`, sent as soon as the command is done
    std::chrono::steady_clock::time_point holdUntil{};  // the PC port refuses until then
};

}  // namespace fpsim
