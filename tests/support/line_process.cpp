/*
 * Runs a program as a child with its stdout and stderr on pipes, and reads them through poll
 * against a deadline worked out from the caller's timeout. NextLine splits stdout at line breaks,
 * keeping a partial line in pending_ and each full one in lines_; LineStartingWith is built on it.
 * Wait drains both pipes to their end, kills the child if the deadline passes first, moves the
 * remaining full lines into lines_ and reaps it, after which the destructor kills nothing. Stderr
 * is read only by Wait.
 */
#include "tests/support/line_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace fptest {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, never negative, so once it has passed poll returns at once
// rather than waiting forever on -1.
int Remaining(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

LineProcess::LineProcess(const std::string& program, const std::vector<std::string>& args) {
    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps these pipe ends out of the exec'd program; the copies dup2 makes on stdout
    // and stderr do not carry the flag and so survive exec.
    if (pipe2(outPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        throw std::runtime_error("pipe failed");
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails; Wait then reports 127 as the exit code.
        _exit(127);
    }
    // The parent drops the write ends so that a read sees end of file once the child has exited.
    close(outPipe[1]);
    close(errPipe[1]);
    out_ = outPipe[0];
    errFd_ = errPipe[0];
    if (pid_ < 0) throw std::runtime_error("fork failed");
}

LineProcess::~LineProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (errFd_ >= 0) close(errFd_);
}

std::string LineProcess::NextLine(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
        pollfd p{out_, POLLIN, 0};
        // A timeout, a poll error and the end of output all give the empty string, and so does a
        // blank line, so callers cannot tell these apart.
        if (out_ < 0 || poll(&p, 1, Remaining(deadline)) <= 0) return {};
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return {};
        pending_.append(buf, static_cast<std::size_t>(n));
    }
    lines_.push_back(pending_.substr(0, end));
    pending_.erase(0, end + 1);
    return lines_.back();
}

std::string LineProcess::LineStartingWith(const std::string& prefix, int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Each call gets only the time that is left; an empty line that arrives before the
        // deadline is skipped like any other line that does not match.
        const std::string line = NextLine(Remaining(deadline));
        if (line.starts_with(prefix)) return line.substr(prefix.size());
        if (line.empty() && Remaining(deadline) == 0) return {};
    }
}

void LineProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

int LineProcess::Wait(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Both pipes are read to their end, so a chatty program never blocks on a full one.
    pollfd fds[2] = {{out_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    std::string* sinks[2] = {&pending_, &err_};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, Remaining(deadline)) <= 0) {
            kill(pid_, SIGKILL);
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Full lines left in the buffer join lines_; a last line without a break stays in pending_.
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        lines_.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fptest
