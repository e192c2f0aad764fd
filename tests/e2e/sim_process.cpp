/*
 * Starts fpsim as a child process with its standard output piped back, then reads its start-up
 * lines to learn the pty path, the TCP port and that the control socket is ready. Tests then talk
 * to it through the control socket in its temporary folder and read the journal file it writes
 * there. ReadLine keeps partial output in pending_, so a line split across reads is completed on a
 * later call and NextPtyPath sees what the constructor left. Stop sends SIGTERM and reaps the
 * child, and the destructor also removes the folder.
 */
#include "sim_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace fptest {

SimProcess::SimProcess(std::vector<std::string> args) {
    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char templ[] = "/tmp/fpsim-test-XXXXXX";
    if (!mkdtemp(templ)) throw std::runtime_error("mkdtemp failed");
    dir_ = templ;
    args.insert(args.end(), {"--control", dir_ + "/control", "--journal", dir_ + "/journal"});

    int pipeFd[2];
    if (pipe(pipeFd) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // Only the write end becomes stdout, and both originals are closed so the parent's read
        // ends once the child exits.
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        std::string program = FPSIM_PATH;
        argv.push_back(program.data());
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit leaves without running the parent's copied
        // destructors.
        _exit(127);
    }
    close(pipeFd[1]);
    out_ = pipeFd[0];

    bool wantTcp = true;
    // The TCP port is waited for unless "--no-tcp" is among the arguments.
    for (const std::string& a : args) wantTcp = wantTcp && a != "--no-tcp";
    bool wantControl = true;
    // Lines may come in any order; the loop ends once the pty path, the TCP port (if wanted) and
    // the control line have all been seen.
    while (ptyPath_.empty() || (wantTcp && tcpPort_ == 0) || wantControl) {
        std::string line = ReadLine(10000);
        if (line.empty()) {
            // ReadLine gives an empty string on time-out, closed pipe or read error. The child is
            // stopped here because a throwing constructor never runs the destructor.
            Stop();
            throw std::runtime_error("fpsim did not start");
        }
        if (line.starts_with("pty: ")) ptyPath_ = line.substr(5);
        if (line.starts_with("tcp: "))
            tcpPort_ =
                static_cast<std::uint16_t>(std::atoi(line.substr(line.rfind(':') + 1).c_str()));
        if (line.starts_with("control: ")) wantControl = false;
    }
}

SimProcess::~SimProcess() {
    Stop();
    if (out_ >= 0) close(out_);
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(dir_, ignored);
}

// Returns the next whole line without its '\n' and keeps any bytes after it in pending_.
std::string SimProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        // Recomputed on every pass, so several partial reads together still wait no longer than
        // timeoutMs.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0 || out_ < 0) return {};
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return {};
        char buf[512];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return {};
        pending_.append(buf, static_cast<std::size_t>(n));
    }
}

std::string SimProcess::NextPtyPath(int timeoutMs) {
    while (true) {
        std::string line = ReadLine(timeoutMs);
        if (line.empty()) return {};
        // Also updates ptyPath_, so PtyPath reports the new device; other lines are skipped.
        if (line.starts_with("pty: ")) return ptyPath_ = line.substr(5);
    }
}

std::string SimProcess::Control(const std::string& line) const {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = dir_ + "/control";
    // The zero-initialized address keeps the terminator, since at most size - 1 bytes are copied.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("cannot reach the fpsim control socket");
    }
    std::string request = line + "\n";
    (void)!write(fd, request.data(), request.size());
    std::string answer;
    char c;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 5000) > 0 && read(fd, &c, 1) == 1 && c != '\n') answer += c;
    close(fd);
    return answer;
}

std::vector<std::string> SimProcess::Journal() const {
    std::vector<std::string> lines;
    std::ifstream in(dir_ + "/journal");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int SimProcess::JournalCount(const std::string& part, int atLeast, int timeoutMs) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        int count = 0;
        // The comparison adds 1 for each matching line.
        for (const std::string& line : Journal()) count += line.find(part) != std::string::npos;
        // At the deadline the short count is returned as it is, and the caller compares it.
        if (count >= atLeast || std::chrono::steady_clock::now() >= deadline) return count;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int SimProcess::Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Cleared after reaping, so a later call, such as the destructor's, returns -1 without
    // signalling.
    pid_ = -1;
    // A child killed by a signal also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fptest
