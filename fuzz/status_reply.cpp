// The full status reply ("#s", "#u") in every form the engine reads it.
#include "engine/status_reply.h"
#include "core/errors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = fpfuzz::AsText(data, size);
    // Two flags by two variants make eight parses of one reply, and each must give a line, empty
    // reply included.
    for (bool taxi : {false, true}) {
        for (bool macedonian : {false, true}) {
            for (fp::StatusVariant variant : {fp::StatusVariant::Plain, fp::StatusVariant::U}) {
                const fp::StatusReport report =
                    fp::ParseStatusReply(reply, taxi, macedonian, variant);
                // ParseStatusReply has no handler around it, so it must return a report for any
                // bytes.
                fpfuzz::Expect(!report.lines.empty(), "a status report always has lines");
            }
        }
    }
    return 0;
}
