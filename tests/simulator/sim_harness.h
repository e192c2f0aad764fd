#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framing.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace simtest {

using fptest::SimProcess;
using fptest::SimStart;
using fptest::TempDir;

// fpsim with only the options the test names, as a host would start it.
inline SimStart AsGiven(std::vector<std::pair<std::string, std::string>> env = {}) {
    SimStart start;
    start.controlAndJournal = false;
    start.env = std::move(env);
    return start;
}

// The host side of one link: the pty device or a TCP connection.
class Port {
public:
    static Port OpenPty(const std::string& path);
    static Port ConnectTcp(int port);
    static Port ConnectUnix(const std::string& path);
    Port(Port&& other) noexcept;
    Port& operator=(Port&&) = delete;
    ~Port();

    void Write(std::string_view bytes);
    // Sends one command body framed for the kind, as the engine's Send does.
    void Send(std::string_view body, unsigned options, fp::ProtocolKind kind,
              std::uint8_t channel = fp::kChannelBytes[0]);

    // The next complete frame of the kind with anything in front of it: up to ESC "\" (0),
    // EOT (1), ETX (2), or the channel chunks up to the one ending in ESC "\" (3).
    // Empty when none comes in time.
    std::string ReadFrame(fp::ProtocolKind kind, int timeoutMs = 5000);
    std::string ReadBytes(std::size_t count, int timeoutMs = 5000);
    // Up to the next "\n", without it; empty when none comes in time.
    std::string ReadLine(int timeoutMs = 5000);
    // True when the other end closes the link (EOF, EIO or hang-up) in time.
    bool WaitClosed(int timeoutMs = 5000);
    // True when bytes wait to be read, without reading them.
    bool WaitReadable(int timeoutMs = 5000);
    int Fd() const { return fd_; }

private:
    explicit Port(int fd) : fd_(fd) {}
    bool Fill(int timeoutMs);  // false on time-out or a closed link

    int fd_ = -1;
    std::string buffer_;
    bool closed_ = false;
};

// The native reply body inside one received frame of the kind (checksum digits kept).
std::string ReplyBody(fp::ProtocolKind kind, std::string_view frame);

std::string Native(std::string_view body);  // ESC "P" body ESC "\"
std::string ReadFile(const std::string& path);

}  // namespace simtest
