#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "wait_hooks.h"

namespace fp {

enum class TcpReadStatus { Complete, Timeout, Cancelled, Closed };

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
    bool Connected() const;

    // False on any failure; nothing is thrown.
    bool Write(std::string_view data, const WaitHooks& hooks = {});
    // Reads until the received bytes end with `end` (ESC "\" for native frames, EOT, ETX).
    TcpReadResult ReadReply(std::string_view end, int timeoutMs, const WaitHooks& hooks = {});
    // Reads exactly `count` bytes.
    TcpReadResult ReadExact(std::size_t count, int timeoutMs, const WaitHooks& hooks = {});
    // Drops whatever input is waiting.
    void ClearInput();

private:
    int fd_ = -1;
    std::string pending_;  // bytes read past the end of the last reply
};

}  // namespace fp
