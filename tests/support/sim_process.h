#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fptest {

// How a SimProcess starts besides its options.
struct SimStart {
    // --control and --journal in Dir(). Off for tests that name their own or check fpsim
    // without them.
    bool controlAndJournal = true;
    // Returns only once the ready lines are out: pty, and tcp, control and hub when asked
    // for. Off for tests that read the lines themselves or expect fpsim to fail.
    bool awaitReady = true;
    // Set in its environment on top of the test's own.
    std::vector<std::pair<std::string, std::string>> env;
};

// A running fpsim with its own temporary folder. Stopped with SIGTERM when it goes out of
// scope.
class SimProcess {
public:
    // `args` are passed on as they are, followed by what `start` adds.
    explicit SimProcess(std::vector<std::string> args = {"--tcp", "0"}, SimStart start = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Known from the ready lines read so far (the control socket and journal from the args).
    const std::string& PtyPath() const { return ptyPath_; }
    std::uint16_t TcpPort() const { return tcpPort_; }
    const std::string& ControlPath() const { return controlPath_; }
    const std::string& HubPath() const { return hubPath_; }
    const std::string& Dir() const { return dir_.Path(); }
    pid_t Pid() const { return pid_; }

    // One line to the control socket; the answer line without its line break.
    std::string Control(const std::string& line) const;
    // Lines of the journal written so far.
    std::vector<std::string> Journal() const;
    // The journal once `done` holds for it, or as it stands after `timeoutMs` (the journal is
    // written beside the reply, so a client may be ahead of it).
    std::vector<std::string> JournalWhen(
        const std::function<bool(const std::vector<std::string>&)>& done,
        int timeoutMs = 2000) const;
    // How many journal lines contain `part`, waiting up to `timeoutMs` for at least `atLeast`.
    int JournalCount(const std::string& part, int atLeast = 1, int timeoutMs = 2000) const;
    // The next line it prints; empty when none comes in time or it has ended.
    std::string NextLine(int timeoutMs = 5000);
    // Waits for the next "pty: PATH" line (after a disconnect fault re-created the device).
    std::string NextPtyPath(int timeoutMs = 5000);
    // Sends the signal and waits for the end: the exit code, or -1 when killed by a signal
    // or already stopped.
    int Stop(int signal = SIGTERM);
    // Waits for it to end by itself; the exit code as Stop gives it.
    int Wait();

private:
    void AwaitReady(bool wantTcp, bool wantHub);

    TempDir dir_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string ptyPath_;
    std::uint16_t tcpPort_ = 0;
    std::string controlPath_;
    std::string journalPath_;
    std::string hubPath_;
};

}  // namespace fptest
