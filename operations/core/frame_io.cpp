/*
 * Reads one reply from a frame engine, with the terminator chosen by protocol. Hs and Taxi always
 * wait for a fixed control byte with a 1024-byte limit; other kinds use the caller's terminator
 * and limit.
 */
#include "frame_io.h"

#include "packet_checks.h"

namespace fp::ops {

std::string ReadPacket(FrameEngine& engine, const ReplyReading& reading) {
    std::string buffer;
    switch (engine.Kind()) {
        case ProtocolKind::Hs:
            buffer = "\x04";
            // The buffer goes in holding the terminator and is returned as the reply.
            engine.Receive(buffer, 1024, reading.port, true);
            return buffer;
        case ProtocolKind::Taxi:
            buffer = "\x03";
            engine.Receive(buffer, 1024, reading.port, true);
            return buffer;
        default: break;
    }
    buffer = reading.terminator;
    engine.Receive(buffer, reading.limit, reading.port, true);
    // For Channel replies read to the default terminator, anything before the first ESC P is
    // dropped, so the result starts at the frame.
    if (engine.Kind() == ProtocolKind::Channel && reading.terminator == kDefaultReplyTerminator) {
        const auto start = buffer.find("\x1bP");
        if (start != std::string::npos) buffer.erase(0, start);
    }
    return buffer;
}

std::string ReadReplyBytewise(FrameEngine& engine, int port, std::size_t limit) {
    if (engine.Kind() == ProtocolKind::Hs || engine.Kind() == ProtocolKind::Taxi) {
        std::string buffer(1, engine.Kind() == ProtocolKind::Hs ? '\x04' : '\x03');
        engine.Receive(buffer, 1024, port, true);
        return buffer;
    }
    std::string reply;
    // Asks for one byte per call and checks the limit before each one, throwing EReplyTooLong once
    // `limit` bytes have come with no terminator.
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
