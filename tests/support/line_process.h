#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace fptest {

// A program left running while the test talks to it: its stdout read line by line as it
// comes, its stderr kept for the end. Killed when it goes out of scope.
class LineProcess {
public:
    LineProcess(const std::string& program, const std::vector<std::string>& args);
    ~LineProcess();
    LineProcess(const LineProcess&) = delete;
    LineProcess& operator=(const LineProcess&) = delete;

    // The next stdout line without its break; empty when none comes in time or it has ended.
    std::string NextLine(int timeoutMs = 10000);
    // The next line starting with `prefix`, the prefix cut off; the lines before are kept.
    std::string LineStartingWith(const std::string& prefix, int timeoutMs = 10000);
    void Signal(int signal) const;
    // Waits (at most `timeoutMs`, then kills it) for the end: the exit code, -1 for a signal.
    int Wait(int timeoutMs = 20000);

    // Every stdout line read so far (by NextLine, or by Wait).
    const std::vector<std::string>& Lines() const { return lines_; }
    // Stderr, once Wait returned.
    const std::string& Err() const { return err_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int errFd_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::string err_;
};

}  // namespace fptest
