/*
 * Helpers for tests that set programs against misbehaving peers on the loopback interface. Client
 * is a non-blocking TCP connection whose sends, reads and waits for close each end at a deadline.
 * BadServer serves one connection on its own thread and either replies with garbage, stays silent
 * or streams bytes without end. RunWatched runs a program with extra environment under a deadline
 * and captures its output, exit code and peak memory. StatusKb and OpenFds read /proc, so tests
 * can compare memory and descriptors before and after.
 */
#include "tests/hostile/hostile_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

// RunWatched reads this to pass the test's whole environment on to the child.
extern char** environ;

namespace hostile {

namespace {

using Clock = std::chrono::steady_clock;

// The server's own bounds: it never outlives a test that forgot it, nor fills the memory.
constexpr int kServerLifeMs = 60000;
// Caps the Endless stream at 256 MiB, after which the server only reads, like Silent.
constexpr std::size_t kEndlessBytes = 256u << 20;
// Output kept of a watched program.
constexpr std::size_t kKeptOutput = 1u << 20;

// Milliseconds left, used as poll's timeout. It is never negative, because a negative timeout
// makes poll wait without end.
int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

Clock::time_point After(int ms) {
    return Clock::now() + std::chrono::milliseconds(ms);
}

// Without O_NONBLOCK, send and recv could block past the deadline; with it, they return EAGAIN and
// the caller waits in poll.
void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Port 0 lets bind pick a free port, which BadServer reads back with getsockname.
sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Waits for `events` on fd; false when the time ran out first.
bool Await(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    int n;
    do {
        n = ::poll(&p, 1, Remaining(deadline));
    } while (n < 0 && errno == EINTR);
    // Any event counts, including an error or hang-up, so callers still check what recv or send
    // returns.
    return n > 0;
}

// Garbage that holds no frame end of any kind: no ESC, ETX or EOT.
std::string Garbage(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        do {
            c = static_cast<char>(random() & 0xFF);
        } while (c == 0x1B || c == 0x03 || c == 0x04);
    }
    return bytes;
}

}  // namespace

// Throws when the connection fails, so a test never goes on with a dead socket. TCP_NODELAY sends
// short requests at once.
Client::Client(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address = Loopback(port);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        throw std::runtime_error("connect to 127.0.0.1:" + std::to_string(port) + " failed");
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    SetNonBlocking(fd_);
}

Client::~Client() {
    ::close(fd_);
}

// Returns how many bytes went out before the deadline passed or the peer went away; a short count
// is how callers see either. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test.
std::size_t Client::Send(std::string_view bytes, int timeoutMs) {
    const Clock::time_point deadline = After(timeoutMs);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!Await(fd_, POLLOUT, deadline)) break;
        } else {
            break;  // the peer is gone
        }
    }
    return sent;
}

void Client::ShutdownWrite() {
    ::shutdown(fd_, SHUT_WR);
}

// Returns everything up to and including the first end marker. Bytes past it stay in pending_ for
// the next call. An empty string means the deadline passed, or the peer closed or failed, before
// the marker came.
std::string Client::ReadUntil(std::string_view end, int timeoutMs) {
    const Clock::time_point deadline = After(timeoutMs);
    for (;;) {
        if (std::size_t at = pending_.find(end); at != std::string::npos) {
            std::string reply = pending_.substr(0, at + end.size());
            pending_.erase(0, at + end.size());
            return reply;
        }
        if (!Await(fd_, POLLIN, deadline)) return {};
        char buffer[4096];
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return {};
        if (n > 0) pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

// Reads and discards everything until recv reports end of stream or an error, and then returns
// true. It returns false if the deadline passes first.
bool Client::WaitClosed(int timeoutMs) {
    const Clock::time_point deadline = After(timeoutMs);
    for (;;) {
        if (!Await(fd_, POLLIN, deadline)) return false;
        char buffer[65536];
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
}

// The peer counts as answering only if its reply, up to the closing sequence, holds "#X" and it
// then closes the connection within the time.
bool StatusAnswered(std::uint16_t port, int timeoutMs) {
    Client client(port);
    client.Send("\x1bP#s\x1b\\", timeoutMs);
    const bool answered = client.ReadUntil("\x1b\\", timeoutMs).find("#X") != std::string::npos;
    // Leaves once the peer has let go of the connection too, so that it counts no more.
    client.ShutdownWrite();
    return client.WaitClosed(timeoutMs) && answered;
}

// For a line such as "VmRSS:   1234 kB", stol skips the blanks and stops at the unit. The colon
// check keeps a longer field with the same prefix from matching. Returns -1 when the field or the
// file is missing.
long StatusKb(pid_t pid, std::string_view field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// Counts the entries in the process's fd directory, or returns -1 if the directory cannot be
// opened.
int OpenFds(pid_t pid) {
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec);
    if (ec) return -1;
    int count = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) ++count;
    return count;
}

// Binding port 0 and reading the address back gives the port tests connect to. The pipe lets the
// destructor wake Serve. The thread starts last, once every member it reads is set.
BadServer::BadServer(Manner manner) : manner_(manner) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
        throw std::runtime_error("the bad server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

// A byte on the wake pipe ends Serve's poll. If that write fails, shutting the listener down is
// tried instead. Descriptors are closed only after join, so Serve never polls a closed one.
BadServer::~BadServer() {
    if (::write(wake_[1], "x", 1) != 1) ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

// Accepts a single connection and serves it for at most kServerLifeMs. wait returns the
// connection's events, or 0 when the wake pipe fired, the time ran out or poll failed.
void BadServer::Serve() {
    const Clock::time_point deadline = After(kServerLifeMs);
    auto wait = [&](int fd, short events) {
        pollfd p[2] = {{fd, events, 0}, {wake_[0], POLLIN, 0}};
        int n = ::poll(p, 2, Remaining(deadline));
        return n > 0 && !(p[1].revents & POLLIN) ? p[0].revents : short{0};
    };
    if (!(wait(listener_, POLLIN) & POLLIN)) return;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    // A fixed seed makes the garbage the same on every run.
    std::mt19937 random(20260101);
    const std::string endless(65536, 'x');
    for (;;) {
        // Endless mode also waits for POLLOUT until kEndlessBytes are out; after that it only
        // reads.
        const bool streaming = manner_ == Manner::Endless && sent_ < kEndlessBytes;
        short revents = wait(fd, streaming ? POLLIN | POLLOUT : POLLIN);
        if (revents == 0) break;  // stopped or out of time
        // Readable comes first, so requests are drained before more is streamed. In Garbage mode
        // each read is answered with 512 bytes; Silent mode never writes.
        if (revents & POLLIN) {
            char buffer[4096];
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
            if (n > 0 && manner_ == Manner::Garbage) {
                std::string junk = Garbage(random, 512);
                ssize_t w = ::send(fd, junk.data(), junk.size(), MSG_NOSIGNAL);
                if (w > 0) sent_ += static_cast<std::size_t>(w);
            }
        } else if (revents & POLLOUT) {
            ssize_t w = ::send(fd, endless.data(), endless.size(), MSG_NOSIGNAL);
            if (w < 0 && errno != EAGAIN && errno != EINTR) break;
            if (w > 0) sent_ += static_cast<std::size_t>(w);
        } else {
            // Neither readable nor writable leaves only an error or hang-up event.
            break;  // hung up
        }
    }
    ::close(fd);
}

// Keeps any ASAN_OPTIONS already set and appends a 4 MB quarantine, so freed memory held by
// AddressSanitizer stays small next to the peak limits the tests check.
std::string SmallQuarantine() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return std::string(asan ? asan : "") + ":quarantine_size_mb=4";
}

// Reads both pipes until each closes. If the deadline passes first, the child gets SIGKILL and
// killed is set. exitCode is set only for a normal exit. maxRssKb comes from wait4's rusage, which
// Linux reports in kilobytes.
Watched RunWatched(const std::string& program, const std::vector<std::string>& args, int deadlineMs,
                   const std::vector<std::string>& env) {
    // Prepared before the fork: the child of a threaded test may only exec.
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    entries.insert(entries.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2], err[2];
    // O_CLOEXEC keeps the pipes out of the exec'd program. Only the dup2 copies on stdout and
    // stderr reach it, since dup2 does not carry the flag over.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = After(deadlineMs);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);

    // The parent has already closed its write ends, so each pipe reports end of file once the
    // child's side is closed.
    Watched result;
    pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* text[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        int n = ::poll(p, 2, Remaining(deadline));
        if (n < 0 && errno == EINTR) continue;
        // Both a time-out and a failing poll end the watch by killing the child.
        if (n <= 0) {
            ::kill(pid, SIGKILL);
            result.killed = true;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (p[i].fd < 0 || !p[i].revents) continue;
            char buffer[4096];
            // A read of 0, or a failure other than EINTR, closes that pipe; after EINTR the pipe
            // is simply polled again.
            ssize_t got = ::read(p[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                // Output past kKeptOutput is still read, which keeps the pipe drained, but it is
                // dropped so an endless writer does not grow the test's memory.
                if (text[i]->size() < kKeptOutput)
                    text[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(p[i].fd);
                p[i].fd = -1;
                --open;
            }
        }
    }
    // Pipes still open after a kill are closed here.
    for (pollfd& each : p) {
        if (each.fd >= 0) ::close(each.fd);
    }
    int status = 0;
    rusage usage{};
    // Reaps the child even after SIGKILL, so no zombie remains, and retries on EINTR.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.elapsedMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    result.maxRssKb = usage.ru_maxrss;
    // A killed or signalled child leaves exitCode at its default.
    if (!result.killed && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace hostile
