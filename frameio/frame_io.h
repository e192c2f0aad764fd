#pragma once

#include <cstddef>
#include <string>

#include "frameio/frame_engine.h"

namespace fp::ops {

inline constexpr std::size_t kDefaultReplyLimit = 2048;
inline const std::string kDefaultReplyTerminator = "\x1b\\";

// How a reading frame takes its reply off the link its request went out on.
struct ReplyReading {
    int port = 0;
    std::size_t limit = kDefaultReplyLimit;
    std::string terminator = kDefaultReplyTerminator;
};

// One reply in the protocol's form: EOT (kind 1) or ETX (kind 2) ended, else up to the
// terminator or the limit; in kind 3 bytes before the first ESC "P" are dropped.
std::string ReadPacket(FrameEngine& engine, const ReplyReading& reading);

// One reply read byte by byte up to ESC "\" (EOT/ETX in kinds 1 and 2). Throws EReplyTooLong
// after `limit` bytes without the end marker.
std::string ReadReplyBytewise(FrameEngine& engine, int port,
                              std::size_t limit = kDefaultReplyLimit);

}  // namespace fp::ops
