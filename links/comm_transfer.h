#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "links/comm_device.h"

namespace fp {

// What one transfer in the worker works with. The caller stops it by setting `abort` and
// making `wakeFd` readable.
struct TransferContext {
    int fd = -1;
    int wakeFd = -1;
    const std::atomic<bool>* abort = nullptr;
    std::optional<std::chrono::steady_clock::time_point> deadline;  // none: wait for ever
};

struct TransferOutcome {
    CommResult result = CommResult::None;
    int code = -1;
    bool aborted = false;  // stopped through the context
};

// Appends to `data` until `count` bytes or (with a terminator) until the terminator ends it.
// Bytes read past that point stay in `rxBuffer` for the next read.
TransferOutcome ReadTransfer(const TransferContext& ctx, std::string& rxBuffer, std::string& data,
                             std::size_t count, std::string_view terminator);

// Writes all bytes and waits until the driver has sent them.
TransferOutcome WriteTransfer(const TransferContext& ctx, std::string_view data);

// Empties an eventfd without blocking.
void DrainWakeFd(int wakeFd);

}  // namespace fp
