#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "links/comm_device.h"

namespace fp {

// What one transfer works with. It runs on the caller's thread: waits poll the line and
// `wakeFd`, and between slices of a wait `idle` keeps the window alive and may stop the
// transfer by setting `abort` (another thread stops it the same way, writing to `wakeFd`).
struct TransferContext {
    int fd = -1;
    int wakeFd = -1;
    const std::atomic<bool>* abort = nullptr;
    std::optional<std::chrono::steady_clock::time_point> deadline;  // none: wait for ever
    bool lineCounters = false;  // the driver counts line errors (a UART; a pty does not)
    bool hasLine = false;       // a line that sends after the write: wait until it has sent
    std::uint32_t baud = 9600;  // paces the wait for the output to leave
    // Called every few milliseconds while a wait goes on; may throw, which ends the transfer.
    std::function<void()> idle;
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

// Writes the bytes from `done` on and, on a line, waits until the driver has sent them.
TransferOutcome WriteTransfer(const TransferContext& ctx, std::string_view data,
                              std::size_t done = 0);

}  // namespace fp
