#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fptest {

// A running fpsim with its own temporary folder (control socket, journal). Stopped with
// SIGTERM when it goes out of scope.
class SimProcess {
public:
    // `args` are passed on as they are; --control and --journal are added.
    explicit SimProcess(std::vector<std::string> args = {"--tcp", "0"});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::string& PtyPath() const { return ptyPath_; }
    std::uint16_t TcpPort() const { return tcpPort_; }
    const std::string& Dir() const { return dir_; }

    // One line to the control socket; the answer line without its line break.
    std::string Control(const std::string& line) const;
    // Lines of the journal written so far.
    std::vector<std::string> Journal() const;
    // How many journal lines contain `part`, waiting up to `timeoutMs` for at least `atLeast`
    // (the journal is written beside the reply, so a client may be ahead of it).
    int JournalCount(const std::string& part, int atLeast = 1, int timeoutMs = 2000) const;
    // Waits for the next "pty: PATH" line (after a disconnect fault re-created the device).
    std::string NextPtyPath(int timeoutMs = 5000);
    // SIGTERM and wait; the exit code.
    int Stop();

private:
    std::string ReadLine(int timeoutMs);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string dir_;
    std::string ptyPath_;
    std::uint16_t tcpPort_ = 0;
};

}  // namespace fptest
