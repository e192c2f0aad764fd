/*
 * Starts fpsim as a child and follows its stdout, where ready lines announce its pty path, TCP
 * port, control socket and hub path. NextLine is the only reader: it splits stdout at line breaks
 * and records each announced value as it passes, so AwaitReady, NextPtyPath and the accessors all
 * see what it has read. The control socket and journal paths come from the arguments. Control
 * opens a fresh connection for each line, and the journal functions reread the file on every call.
 * Stop and Wait reap the child and set pid_ to -1.
 */
#include "tests/support/sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace fptest {

namespace {

using Clock = std::chrono::steady_clock;

int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// The value of the last `option` in `args`; empty when it is not there.
std::string ValueOf(const std::vector<std::string>& args, const std::string& option) {
    std::string value;
    // i + 1 < size skips a trailing option that has no value, and a later occurrence overwrites an
    // earlier one.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == option) value = args[i + 1];
    }
    return value;
}

// The test's environment with `env` over it, prepared before the fork: the child of a
// threaded test may only call async-signal-safe functions before exec.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& env) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text = *entry;
        bool replaced = false;
        for (const auto& [name, value] : env) {
            // A name matches only when it is followed by '=': with env {LANG, C}, LANG=pl is
            // dropped but LANGUAGE=pl is kept, because its fifth character is U.
            replaced = replaced || (text.starts_with(name) && text.size() > name.size() &&
                                    text[name.size()] == '=');
        }
        if (!replaced) entries.emplace_back(text);
    }
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers point into the strings' own buffers, so `strings` must stay alive and unchanged
// until execve.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

SimProcess::SimProcess(std::vector<std::string> args, SimStart start) {
    if (start.controlAndJournal) {
        // These are appended after the caller's args, so ValueOf, which takes the last occurrence,
        // reads these paths.
        args.insert(args.end(), {"--control", Dir() + "/control", "--journal", Dir() + "/journal"});
    }
    controlPath_ = ValueOf(args, "--control");
    journalPath_ = ValueOf(args, "--journal");
    bool wantTcp = true;
    bool wantHub = false;
    for (const std::string& arg : args) {
        // TCP is expected by default, and the last of --tcp and --no-tcp decides.
        if (arg == "--tcp" || arg == "--no-tcp") wantTcp = arg == "--tcp";
        wantHub = wantHub || arg == "--hub";
    }

    std::string program = FPSIM_PATH;
    std::vector<std::string> command = {program};
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv = Pointers(command);
    std::vector<std::string> environment = Environment(start.env);
    std::vector<char*> envp = Pointers(environment);

    int pipeFds[2];
    // Only the child's stdout is captured, and its stderr stays the test's; the dup2 copy on
    // stdout survives exec despite O_CLOEXEC.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    out_ = pipeFds[0];

    // Without awaitReady nothing has been read yet, so PtyPath and the other accessors stay empty
    // until NextLine is called.
    if (!start.awaitReady) return;
    try {
        AwaitReady(wantTcp, wantHub);
    } catch (...) {
        // The destructor does not run for a half-made object.
        Stop(SIGKILL);
        close(out_);
        throw;
    }
}

SimProcess::~SimProcess() {
    // SIGTERM first, then a check every 5 ms for up to 5 seconds, then SIGKILL.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // One that hangs on the way out must not hang the test with it.
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (Remaining(deadline) == 0) {
                Stop(SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (out_ >= 0) close(out_);
}

void SimProcess::AwaitReady(bool wantTcp, bool wantHub) {
    bool wantControl = !controlPath_.empty();
    // Reads until every wanted line has passed; the control line stores nothing, so a local flag
    // tracks it. An empty result, whether a 10-second timeout or the end of output, throws.
    while (ptyPath_.empty() || (wantTcp && tcpPort_ == 0) || wantControl ||
           (wantHub && hubPath_.empty())) {
        std::string line = NextLine(10000);
        if (line.empty()) throw std::runtime_error("fpsim did not get ready");
        if (line.starts_with("control: ")) wantControl = false;
    }
}

std::string SimProcess::NextLine(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
        if (out_ < 0) return {};
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, Remaining(deadline)) <= 0) return {};
        char buf[512];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return {};
        pending_.append(buf, static_cast<std::size_t>(n));
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (line.starts_with("pty: ")) ptyPath_ = line.substr(5);
    if (line.starts_with("tcp: ")) {
        // The port is the number after the last colon, so "tcp: host:4000" gives 4000; atoi yields
        // 0 for text that is not a number.
        tcpPort_ = static_cast<std::uint16_t>(std::atoi(line.substr(line.rfind(':') + 1).c_str()));
    }
    if (line.starts_with("hub: ")) hubPath_ = line.substr(5);
    return line;
}

std::string SimProcess::NextPtyPath(int timeoutMs) {
    while (true) {
        std::string line = NextLine(timeoutMs);
        if (line.empty()) return {};
        // Other lines are read past, and NextLine still records their values.
        if (line.starts_with("pty: ")) return ptyPath_;
    }
}

std::string SimProcess::Control(const std::string& line) const {
    // strncpy leaves room for the terminating zero, so a path too long for sun_path is cut short.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, controlPath_.c_str(), sizeof addr.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::string why = std::strerror(errno);
        close(fd);
        throw std::runtime_error("cannot reach the fpsim control socket \"" + controlPath_ +
                                 "\": " + why);
    }
    std::string request = line + "\n";
    (void)!send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    // Reads until a line break arrives, the peer closes or 5 seconds pass; returns the text up to
    // the first break, all of it when no break came, and empty when nothing came.
    while (answer.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, Remaining(deadline)) <= 0) break;
        char buf[256];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return answer.substr(0, answer.find('\n'));
}

std::vector<std::string> SimProcess::Journal() const {
    std::vector<std::string> lines;
    // A journal file that does not exist yet reads as no lines.
    std::ifstream in(journalPath_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> SimProcess::JournalWhen(
    const std::function<bool(const std::vector<std::string>&)>& done, int timeoutMs) const {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        std::vector<std::string> lines = Journal();
        // The condition is checked before the deadline, so a journal that already satisfies it
        // returns without sleeping; otherwise the file is reread every 10 ms.
        if (done(lines) || Clock::now() >= deadline) return lines;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int SimProcess::JournalCount(const std::string& part, int atLeast, int timeoutMs) const {
    const auto count = [&](const std::vector<std::string>& lines) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(part) != std::string::npos;
        }));
    };
    // The same counting lambda decides when to stop waiting and gives the result, which can be
    // below atLeast after a timeout.
    return count(
        JournalWhen([&](const auto& lines) { return count(lines) >= atLeast; }, timeoutMs));
}

int SimProcess::Stop(int signal) {
    // pid_ is -1 once the child is reaped, so a second Stop or Wait returns -1 without sending any
    // signal.
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    return Wait();
}

int SimProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fptest
