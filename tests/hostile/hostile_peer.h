#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The hostile side of a link: a client that floods or stops halfway, a server that answers
// garbage, endlessly or not at all, and the measures taken of the program under attack.
namespace hostile {

// A loopback TCP client with every wait bounded.
class Client {
public:
    explicit Client(std::uint16_t port);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Sends what the peer takes before the time runs out; the count sent.
    std::size_t Send(std::string_view bytes, int timeoutMs = 30000);
    void ShutdownWrite();
    // Bytes up to and including `end`; empty when it does not come in time.
    std::string ReadUntil(std::string_view end, int timeoutMs = 5000);
    // True once the peer has closed its side (it read everything up to our shutdown first).
    bool WaitClosed(int timeoutMs = 30000);

private:
    int fd_ = -1;
    std::string pending_;
};

// The full status asked for on a fresh connection: true when the reply comes in time and
// the peer then closes the connection as asked.
bool StatusAnswered(std::uint16_t port, int timeoutMs = 5000);

// A field of /proc/PID/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusKb(pid_t pid, std::string_view field);
// Open descriptors of the process; -1 when they cannot be listed.
int OpenFds(pid_t pid);

// A printer that is not one: it accepts one connection on a free loopback port and then
// answers garbage, streams bytes without end, or never answers. It stops when the client
// leaves, or at its own bounds of time and bytes.
class BadServer {
public:
    enum class Manner { Garbage, Endless, Silent };
    explicit BadServer(Manner manner);
    ~BadServer();
    BadServer(const BadServer&) = delete;
    BadServer& operator=(const BadServer&) = delete;

    std::uint16_t Port() const { return port_; }
    std::size_t Sent() const { return sent_; }

private:
    void Serve();

    Manner manner_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};  // written to stop the server
    std::uint16_t port_ = 0;
    std::atomic<std::size_t> sent_ = 0;
    std::thread thread_;
};

struct Watched {
    int exitCode = -1;  // -1 when it had to be killed or died by a signal
    bool killed = false;
    std::string out;
    std::string err;
    long maxRssKb = 0;
    long elapsedMs = 0;
};

// Runs a program to its end or until `deadlineMs`, when it is killed; its output is kept up
// to a bound, and its peak memory taken from the kernel. `env` entries ("NAME=value") come
// after the test's own environment.
Watched RunWatched(const std::string& program, const std::vector<std::string>& args, int deadlineMs,
                   const std::vector<std::string>& env = {});

// ASAN_OPTIONS for a child whose memory is measured: in the sanitizer build freed memory
// waits in a quarantine of 256 MiB by default, which would be counted as held.
std::string SmallQuarantine();

}  // namespace hostile
