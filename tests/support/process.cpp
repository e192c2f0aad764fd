/*
 * Runs a program to its end and returns its exit code along with everything it wrote to stdout and
 * stderr. Both entry points share one poll loop that reads the two output pipes as data arrives
 * and, when there is input, writes stdin without blocking, so neither side can stall on a full
 * pipe. The loop ends when both output pipes reach end of file, and only then is the child reaped;
 * there is no timeout.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace fptest {

namespace {

ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  const std::string* input) {
    int outPipe[2], errPipe[2], inPipe[2] = {-1, -1};
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    // Without input, inPipe stays {-1, -1}; poll ignores the negative descriptor, and the child
    // keeps the test's own stdin.
    if (input && pipe(inPipe) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        if (input) {
            dup2(inPipe[0], STDIN_FILENO);
            close(inPipe[1]);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    std::size_t written = 0;
    if (input) {
        close(inPipe[0]);
        fcntl(inPipe[1], F_SETFL, fcntl(inPipe[1], F_GETFL) | O_NONBLOCK);
        // Non-blocking writes return EAGAIN instead of stalling, and with SIGPIPE ignored, a child
        // that closed its stdin causes a write error rather than killing the test.
        signal(SIGPIPE, SIG_IGN);
    }
    ProcessResult result;
    // The input is written as the program takes it, while its output is read.
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {inPipe[1], POLLOUT, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        // Closing the write end once everything is written gives the child end of file on stdin;
        // an empty input is closed on the first pass. The fd check comes first, so input is never
        // dereferenced when it is null.
        if (fds[2].fd >= 0 && written == input->size()) {
            close(fds[2].fd);
            fds[2].fd = -1;
        }
        if (poll(fds, 3, -1) < 0) break;
        if (fds[2].fd >= 0 && fds[2].revents) {
            const ssize_t n = write(fds[2].fd, input->data() + written, input->size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (n < 0 && errno != EAGAIN) {
                written = input->size();  // the program stopped reading
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // -1 when the child ended by a signal.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    return Run(program, args, nullptr);
}

ProcessResult RunProcessWithInput(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& input) {
    return Run(program, args, &input);
}

}  // namespace fptest
