#include "frameio/frame_io.h"

#include <optional>

#include "frameio/packet_checks.h"

namespace fp::ops {

namespace {

// Kinds 1 and 2 end every reply with a byte of their own (EOT, ETX) and take it whole; the
// other kinds read as their callers say.
std::optional<std::string> ReadKindEndedReply(FrameEngine& engine, int port) {
    if (engine.Kind() != ProtocolKind::Hs && engine.Kind() != ProtocolKind::Taxi)
        return std::nullopt;
    std::string buffer(1, engine.Kind() == ProtocolKind::Hs ? '\x04' : '\x03');
    engine.Receive(buffer, 1024, port, true);
    return buffer;
}

}  // namespace

std::string ReadPacket(FrameEngine& engine, const ReplyReading& reading) {
    if (auto reply = ReadKindEndedReply(engine, reading.port)) return *std::move(reply);
    std::string buffer = reading.terminator;
    engine.Receive(buffer, reading.limit, reading.port, true);
    if (engine.Kind() == ProtocolKind::Channel && reading.terminator == kDefaultReplyTerminator) {
        const auto start = buffer.find("\x1bP");
        if (start != std::string::npos) buffer.erase(0, start);
    }
    return buffer;
}

std::string ReadReplyBytewise(FrameEngine& engine, int port, std::size_t limit) {
    if (auto reply = ReadKindEndedReply(engine, port)) return *std::move(reply);
    std::string reply;
    while (reply.find(kDefaultReplyTerminator) == std::string::npos) {
        if (reply.size() >= limit) throw EReplyTooLong(limit);
        std::string byte;
        engine.Receive(byte, 1, port, true);
        if (byte.empty()) break;  // nothing more came and the engine did not raise
        reply += byte;
    }
    return reply;
}

}  // namespace fp::ops
