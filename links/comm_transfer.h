#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "links/comm_device.h"

namespace fp {

// Waits until the line has sent what the driver holds. tcdrain() cannot be woken, so a wait
// that must end early (a time-out, Esc) is ended from another thread by dropping the output.
class OutputDrain {
public:
    // Blocks until the output has left; false when Cut() ended the wait.
    bool Wait(int fd);
    // Ends a running Wait by flushing the output queue; does nothing when none runs.
    void Cut(int fd);

private:
    std::atomic<bool> waiting_{false};
    std::atomic<bool> cut_{false};
};

// What one transfer in the worker works with. The caller stops it by setting `abort` and
// making `wakeFd` readable (and cutting the drain).
struct TransferContext {
    int fd = -1;
    int wakeFd = -1;
    const std::atomic<bool>* abort = nullptr;
    std::optional<std::chrono::steady_clock::time_point> deadline;  // none: wait for ever
    bool lineCounters = false;     // the driver counts line errors (a UART; a pty does not)
    OutputDrain* drain = nullptr;  // a line that sends after the write: wait for it
};

struct TransferOutcome {
    CommResult result = CommResult::None;
    int code = -1;
    bool aborted = false;  // stopped through the context
};

// Moves what `rxBuffer` holds into `data` up to where the read ends: `count` bytes or (with
// a terminator) the terminator. True when that completes the read.
bool TakeBuffered(std::string& rxBuffer, std::string& data, std::size_t count,
                  std::string_view terminator);

// Writes what the driver takes now, from `done` on, advancing it. 0, or the errno of a
// failed write.
int WriteNow(int fd, std::string_view data, std::size_t& done);

// Appends to `data` until `count` bytes or (with a terminator) until the terminator ends it.
// Bytes read past that point stay in `rxBuffer` for the next read.
TransferOutcome ReadTransfer(const TransferContext& ctx, std::string& rxBuffer, std::string& data,
                             std::size_t count, std::string_view terminator);

// Writes all bytes and, on a line, waits until it has sent them.
TransferOutcome WriteTransfer(const TransferContext& ctx, std::string_view data);

}  // namespace fp
