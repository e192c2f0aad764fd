#pragma once

#include <termios.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/unique_fd.h"
#include "links/comm_device.h"

namespace fp {

// What the device control block says about the line.
struct LineSettings {
    std::uint32_t baud = 9600;
    TMPXCommParity parity = TMPXCommParity::cprNone;
    TMPXCommStopBits stopBits = TMPXCommStopBits::csb1;
    std::uint8_t dataBits = 8;
    std::uint32_t flags = dcb::Binary | dcb::OutX | dcb::InX;
    char xonChar = 0x11;
    char xoffChar = 0x13;
};

// Raw mode with these settings, the speed left alone. False for data bits outside 5-8.
bool BuildTermios(termios& tio, const LineSettings& settings);

// Puts the descriptor in raw mode with these settings. Returns 0 or the errno of the call that
// failed. A pseudo-terminal keeps its own character size, parity and speed when it refuses
// ours.
int ApplyLineSettings(int fd, const LineSettings& settings, bool isPty);

// Line errors counted by the driver since the snapshot, as a lineerr mask. Drivers without
// counters (pseudo-terminals) report none.
class LineErrorProbe {
public:
    // `driverCounts`: the driver has the counters (DriverCountsLineErrors); without them
    // the probe asks nothing.
    LineErrorProbe(int fd, bool driverCounts);
    std::uint32_t NewErrors() const;

private:
    int fd_;
    bool available_ = false;
    int frame_ = 0, overrun_ = 0, parity_ = 0, brk_ = 0, bufOverrun_ = 0;
};

// Whether `fd` is the device side of a pseudo-terminal.
bool IsPseudoTerminal(int fd);

// Opens a port's device non-blocking for this process alone (a lock every program that asks
// for one respects, and TIOCEXCL on a terminal). 0, or the errno of the step that failed.
int OpenPortDevice(const std::string& path, int mode, UniqueFd& out);

// Whether the driver of `fd` counts line errors; asked once when the port opens.
bool DriverCountsLineErrors(int fd);

// What asking a serial driver for low latency came to. A USB adapter of the FTDI kind
// otherwise holds a one-byte answer for its latency timer (16 ms by default).
struct LowLatency {
    bool flagSet = false;   // the driver took ASYNC_LOW_LATENCY
    std::string timerPath;  // the adapter's latency_timer in sysfs, empty when it has none
    int timerMs = -1;       // what the timer says after the attempt, -1 when unread
};

// Asks the driver behind `fd` (opened from `devicePath`) for low latency, and sets the
// adapter's latency timer to 1 ms where sysfs (under `sysRoot`) has one and lets it be written.
LowLatency AskForLowLatency(int fd, const std::string& devicePath,
                            const std::string& sysRoot = "/sys");

// The line for the log when the answer of `port` can still wait on the adapter's timer;
// nothing when the line is as fast as it gets (a driver that refuses the flag and has no
// timer is left alone).
std::optional<std::string> LowLatencyNote(const LowLatency& result, const std::string& port);

}  // namespace fp
