#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "links/wait_hooks.h"

namespace fp {

// Longest reply a caller that names no limit of its own takes.
inline constexpr std::size_t kDefaultReplyLimit = 64 * 1024;

// Overflow: `limit` bytes came without completing the reply.
enum class TcpReadStatus { Complete, Timeout, Cancelled, Closed, Overflow };

struct TcpReadResult {
    TcpReadStatus status = TcpReadStatus::Timeout;
    std::string data;
};

// The printer's TCP/IP link: a plain client socket with Nagle off.
class TcpLink {
public:
    TcpLink() = default;
    ~TcpLink();
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    // Closes an open connection first. Throws fp::Error with the system's reason on failure.
    void Connect(const std::string& host, std::uint16_t port, int timeoutMs = 3000);
    void Disconnect();
    // Disconnects once the peer has taken what was sent: writing ends, and what the peer still
    // answers is read and dropped until it closes or `timeoutMs` passes. A plain close with
    // answers unread resets the connection, and the peer may lose commands it has not read.
    void DisconnectGracefully(int timeoutMs);
    bool Connected() const;
    // Hands the connected socket (non-blocking, Nagle off) to a caller that drives it itself;
    // the link is left disconnected.
    int Release();

    // False on any failure; nothing is thrown.
    bool Write(std::string_view data, const WaitHooks& hooks = {});
    // Reads until the received bytes end with `end` (ESC "\" for native frames, EOT, ETX),
    // holding `limit` bytes at the most. A timeoutMs of 0 means 5000. Bytes after the end
    // wait for the next read; on a time-out or cancel the result holds what came. A closed
    // peer disconnects the link (Closed); a reply that would pass `limit` is Overflow and its
    // rest is dropped.
    TcpReadResult ReadReply(std::string_view end, int timeoutMs, const WaitHooks& hooks = {},
                            std::size_t limit = kDefaultReplyLimit);
    // Reads exactly `count` bytes.
    TcpReadResult ReadExact(std::size_t count, int timeoutMs, const WaitHooks& hooks = {});
    // Drops the input waiting now (a peer that keeps sending cannot hold it here).
    void ClearInput();

private:
    // `complete` gives the length of the finished reply in the data, or npos; its second
    // argument is how much of the data it has seen before.
    TcpReadResult ReadUntil(
        const std::function<std::size_t(const std::string&, std::size_t)>& complete, int timeoutMs,
        std::size_t limit, const WaitHooks& hooks);

    int fd_ = -1;
    std::string pending_;  // bytes read past the end of the last reply
};

}  // namespace fp
