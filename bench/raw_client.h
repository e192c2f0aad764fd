/*
 * A minimal client for the measured runs to compare the engine against. A RawClient owns one
 * non-blocking descriptor and is built only through OnPty, which opens a pty in raw mode, or
 * OnTcp, which connects to a loopback port. Exchange writes a frame in a single write call, then
 * polls and reads until the reply ends with the given marker. Every failure, whether in opening,
 * connecting, writing or waiting, throws std::runtime_error.
 */
#pragma once

// The smallest client there is, the baseline the measured runs hold the engine against.
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/unique_fd.h"

namespace fpbench {

class RawClient {
public:
    static RawClient OnPty(const std::string& path) {
        // O_NOCTTY keeps the pty from becoming the controlling terminal. O_NONBLOCK means a read
        // after poll never blocks.
        fp::UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!fd.Valid()) throw std::runtime_error("cannot open " + path);
        termios tio{};
        tcgetattr(fd.Get(), &tio);
        // Raw mode turns off echo, line editing and byte translation, so the frame's bytes pass
        // through unchanged.
        cfmakeraw(&tio);
        tcsetattr(fd.Get(), TCSANOW, &tio);
        return RawClient(std::move(fd));
    }

    static RawClient OnTcp(std::uint16_t port) {
        fp::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect to fpsim");
        const int on = 1;
        // TCP_NODELAY sends a small frame at once instead of holding it back under Nagle's
        // algorithm.
        setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        fcntl(fd.Get(), F_SETFL, O_NONBLOCK);
        return RawClient(std::move(fd));
    }

    void Write(const std::string& bytes) {
        // A short write counts as a failure; the rest of the bytes is not retried.
        if (::write(fd_.Get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("the raw client's write failed");
    }

    // Reads until the reply has `count` bytes or ends with `end`.
    std::string Read(std::size_t count, const std::string& end = {}) {
        std::string reply;
        char block[4096];
        // The loop stops at count bytes or when the reply ends with end; an empty end leaves only
        // the count. A read that returns nothing just goes around again, and a 5-second poll
        // timeout throws.
        while (reply.size() < count && (end.empty() || !reply.ends_with(end))) {
            pollfd p{fd_.Get(), POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) throw std::runtime_error("fpsim did not answer");
            const ssize_t n = ::read(fd_.Get(), block, sizeof block);
            if (n > 0) reply.append(block, static_cast<std::size_t>(n));
        }
        return reply;
    }

    // Writes the frame, then polls and reads until the reply's end marker.
    std::string Exchange(const std::string& frame, const std::string& end) {
        Write(frame);
        // SIZE_MAX leaves the end marker as the only thing that stops the read.
        return Read(SIZE_MAX, end);
    }

private:
    explicit RawClient(fp::UniqueFd fd) : fd_(std::move(fd)) {}
    fp::UniqueFd fd_;
};

}  // namespace fpbench
