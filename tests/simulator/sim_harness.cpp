/*
 * Lets tests talk to a running simulator through one file descriptor: a pty set to raw mode, a TCP
 * socket on loopback or a Unix socket. Writes loop until every byte is sent. Every read goes
 * through Fill, which appends what one read returns to buffer_. ReadFrame, ReadBytes and ReadLine
 * then cut their piece off the front of the buffer, so bytes past one reply wait for the next
 * call. Once a read returns 0 or an error, closed_ stays set and no further reads are made. Each
 * call turns its timeout into a deadline and passes the time left to poll.
 */
#include "tests/simulator/sim_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/reply_check.h"

namespace simtest {

namespace {

using Clock = std::chrono::steady_clock;

// Clamps an overdue deadline to 0, so poll only checks and returns at once; a negative timeout
// would make poll wait forever.
int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Reads errno, so it must be built right after the call that failed.
std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

Port Port::OpenPty(const std::string& path) {
    // O_NOCTTY keeps the pty from becoming the process's controlling terminal. cfmakeraw turns off
    // echo and line editing, so CR, ESC and other bytes pass as sent.
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Failure("open " + path);
    termios mode{};
    tcgetattr(fd, &mode);
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
    return Port(fd);
}

Port Port::ConnectTcp(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw Failure("connect");
    }
    return Port(fd);
}

Port Port::ConnectUnix(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps the last byte 0, so the path stays terminated; a longer path is cut
    // short.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw Failure("connect " + path);
    }
    return Port(fd);
}

// The moved-from Port gets fd -1, so its destructor does not close the descriptor now owned here.
Port::Port(Port&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      closed_(other.closed_) {}

Port::~Port() {
    if (fd_ >= 0) close(fd_);
}

void Port::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a peer that has gone away into an error instead of SIGPIPE. On a pty,
        // send fails with ENOTSOCK and write is used instead. A short write removes only the bytes
        // sent, and the loop sends the rest.
        ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = write(fd_, bytes.data(), bytes.size());
        if (n < 0) throw Failure("write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void Port::Send(std::string_view body, unsigned options, fp::ProtocolKind kind,
                std::uint8_t channel) {
    Write(fp::FrameForSend(body, options, kind, channel));
}

bool Port::Fill(int timeoutMs) {
    if (closed_) return false;
    pollfd fd{fd_, POLLIN, 0};
    // A timeout or poll error returns false without marking the port closed; only a read of 0
    // bytes or an error does that.
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
        closed_ = true;
        return false;
    }
    buffer_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Returns one whole reply frame, or an empty string if the deadline passes or the peer closes
// first; any partial bytes stay in the buffer.
std::string Port::ReadFrame(fp::ProtocolKind kind, int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::size_t length = 0;
        switch (kind) {
            case fp::ProtocolKind::Native: {
                std::size_t end = buffer_.find("\x1b\\");
                if (end != std::string::npos) length = end + 2;
                break;
            }
            case fp::ProtocolKind::Hs:
            case fp::ProtocolKind::Taxi: {
                char marker = fp::ReplyEndMarker(kind);
                std::size_t end = buffer_.find(marker);
                if (end != std::string::npos) length = end + 1;
                break;
            }
            case fp::ProtocolKind::Channel: {
                // Whole chunks, up to the one whose piece ends the native frame.
                for (std::size_t at = 0; at + 3 <= buffer_.size();) {
                    // Each chunk has a 3-byte head whose third byte is its size. For example, a
                    // chunk of size 5 at offset 0 spans bytes 0 to 7, and bytes 6 and 7 are
                    // checked for ESC '\'. An incomplete chunk stops the scan until more bytes
                    // arrive.
                    std::size_t size = static_cast<unsigned char>(buffer_[at + 2]);
                    if (at + 3 + size > buffer_.size()) break;
                    at += 3 + size;
                    if (buffer_.compare(at - 2, 2, "\x1b\\") == 0) {
                        length = at;
                        break;
                    }
                }
                break;
            }
        }
        if (length > 0) {
            std::string frame = buffer_.substr(0, length);
            buffer_.erase(0, length);
            return frame;
        }
        if (!Fill(Remaining(deadline))) return {};
    }
}

std::string Port::ReadBytes(std::size_t count, int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Stops early on timeout or close, so the result can be shorter than `count`.
    while (buffer_.size() < count && Fill(Remaining(deadline))) {
    }
    std::string out = buffer_.substr(0, count);
    buffer_.erase(0, out.size());
    return out;
}

std::string Port::ReadLine(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
        if (!Fill(Remaining(deadline))) return {};
    }
    std::string line = buffer_.substr(0, end);
    // Drops the '\n' but keeps any '\r' before it.
    buffer_.erase(0, end + 1);
    return line;
}

bool Port::WaitClosed(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!closed_ && Remaining(deadline) > 0) Fill(Remaining(deadline));
    return closed_;
}

bool Port::WaitReadable(int timeoutMs) {
    pollfd fd{fd_, POLLIN, 0};
    // Looks only at the descriptor, so bytes already in the buffer do not count as readable.
    return poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN);
}

std::string ReplyBody(fp::ProtocolKind kind, std::string_view frame) {
    switch (kind) {
        // Each framing is unwrapped to a native frame first; a Taxi frame is passed as it is, with
        // the extra flag set.
        case fp::ProtocolKind::Hs: return fp::NativeReplyBody(fp::UnwrapHs(frame));
        case fp::ProtocolKind::Taxi: return fp::NativeReplyBody(frame, true);
        case fp::ProtocolKind::Channel: return fp::NativeReplyBody(fp::StripChannelChunks(frame));
        case fp::ProtocolKind::Native: break;
    }
    return fp::NativeReplyBody(frame);
}

std::string Native(std::string_view body) {
    return fp::WrapNative(body);
}

std::string ReadFile(const std::string& path) {
    // Binary mode, so the file's bytes come back without newline translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace simtest
