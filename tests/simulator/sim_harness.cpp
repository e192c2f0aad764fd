#include "sim_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "reply_check.h"

namespace simtest {

namespace {

using Clock = std::chrono::steady_clock;

int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

bool Has(const std::vector<std::string>& args, std::string_view option) {
    for (const std::string& arg : args) {
        if (arg == option) return true;
    }
    return false;
}

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

Sim::Sim(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw Failure("pipe");
    pid_ = fork();
    if (pid_ < 0) throw Failure("fork");
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        std::string program = FPSIM_PATH;
        argv.push_back(program.data());
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    out_ = pipeFds[0];

    bool wantTcp = !Has(args, "--no-tcp");
    bool wantControl = Has(args, "--control");
    bool wantHub = Has(args, "--hub");
    while (pty.empty() || (wantTcp && tcpPort == 0) || (wantControl && control.empty()) ||
           (wantHub && hub.empty())) {
        std::string line = NextLine();
        if (line.empty()) throw std::runtime_error("fpsim did not get ready");
        if (line.starts_with("pty: ")) pty = line.substr(5);
        if (line.starts_with("tcp: 127.0.0.1:")) tcpPort = std::stoi(line.substr(15));
        if (line.starts_with("control: ")) control = line.substr(9);
        if (line.starts_with("hub: ")) hub = line.substr(5);
    }
}

Sim::~Sim() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

std::string Sim::NextLine(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, Remaining(deadline)) <= 0) return {};
        char buffer[512];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return {};
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

int Sim::Stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Port Port::OpenPty(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Failure("open " + path);
    termios mode{};
    tcgetattr(fd, &mode);
    cfmakeraw(&mode);
    tcsetattr(fd, TCSANOW, &mode);
    return Port(fd);
}

Port Port::ConnectTcp(int port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw Failure("connect");
    }
    return Port(fd);
}

Port Port::ConnectUnix(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw Failure("connect " + path);
    }
    return Port(fd);
}

Port::Port(Port&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      closed_(other.closed_) {}

Port::~Port() {
    if (fd_ >= 0) close(fd_);
}

void Port::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = write(fd_, bytes.data(), bytes.size());
        if (n < 0) throw Failure("write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void Port::Send(std::string_view body, unsigned options, fp::ProtocolKind kind,
                std::uint8_t channel) {
    Write(fp::FrameForSend(body, options, kind, channel));
}

bool Port::Fill(int timeoutMs) {
    if (closed_) return false;
    pollfd fd{fd_, POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) {
        closed_ = true;
        return false;
    }
    buffer_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

std::string Port::ReadFrame(fp::ProtocolKind kind, int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        std::size_t length = 0;
        switch (kind) {
            case fp::ProtocolKind::Native: {
                std::size_t end = buffer_.find("\x1b\\");
                if (end != std::string::npos) length = end + 2;
                break;
            }
            case fp::ProtocolKind::Hs:
            case fp::ProtocolKind::Taxi: {
                char marker = fp::ReplyEndMarker(kind);
                std::size_t end = buffer_.find(marker);
                if (end != std::string::npos) length = end + 1;
                break;
            }
            case fp::ProtocolKind::Channel: {
                // Whole chunks, up to the one whose piece ends the native frame.
                for (std::size_t at = 0; at + 3 <= buffer_.size();) {
                    std::size_t size = static_cast<unsigned char>(buffer_[at + 2]);
                    if (at + 3 + size > buffer_.size()) break;
                    at += 3 + size;
                    if (buffer_.compare(at - 2, 2, "\x1b\\") == 0) {
                        length = at;
                        break;
                    }
                }
                break;
            }
        }
        if (length > 0) {
            std::string frame = buffer_.substr(0, length);
            buffer_.erase(0, length);
            return frame;
        }
        if (!Fill(Remaining(deadline))) return {};
    }
}

std::string Port::ReadBytes(std::size_t count, int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (buffer_.size() < count && Fill(Remaining(deadline))) {
    }
    std::string out = buffer_.substr(0, count);
    buffer_.erase(0, out.size());
    return out;
}

std::string Port::ReadLine(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
        if (!Fill(Remaining(deadline))) return {};
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
}

bool Port::WaitClosed(int timeoutMs) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!closed_ && Remaining(deadline) > 0) Fill(Remaining(deadline));
    return closed_;
}

bool Port::WaitReadable(int timeoutMs) {
    pollfd fd{fd_, POLLIN, 0};
    return poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN);
}

std::string ReplyBody(fp::ProtocolKind kind, std::string_view frame) {
    switch (kind) {
        case fp::ProtocolKind::Hs: return fp::NativeReplyBody(fp::UnwrapHs(frame));
        case fp::ProtocolKind::Taxi: return fp::NativeReplyBody(frame, true);
        case fp::ProtocolKind::Channel: return fp::NativeReplyBody(fp::StripChannelChunks(frame));
        case fp::ProtocolKind::Native: break;
    }
    return fp::NativeReplyBody(frame);
}

std::string Control(const std::string& socketPath, const std::string& line) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw Failure("connect " + socketPath);
    }
    std::string request = line + "\n";
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (answer.find('\n') == std::string::npos) {
        pollfd poller{fd, POLLIN, 0};
        if (poll(&poller, 1, Remaining(deadline)) <= 0) break;
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return answer.substr(0, answer.find('\n'));
}

std::string Native(std::string_view body) {
    return fp::WrapNative(body);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace simtest
