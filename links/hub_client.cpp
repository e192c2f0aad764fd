/*
 * Client side of a local hub reached over a per-user Unix stream socket, where each hub channel is
 * its own connection. ConnectUnix opens a connection and checks that the peer runs as this user.
 * Connect sends one request line, reads one reply line, and then hands the socket to
 * SocketHubChannel, which moves raw bytes both ways. Attach probes the socket so that an absent
 * hub surfaces as HubNotRunning, and StartServer launches a hub detached from this process.
 * IsHubPortName and ChooseHubChannel turn port names into the channel parameters that Connect
 * sends.
 */
#include "links/hub_client.h"

#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/text_utils.h"
#include "core/unique_fd.h"
#include "links/sys_error.h"
#include "links/unix_peer.h"

extern char** environ;

namespace fp {

namespace {

UniqueFd ConnectUnix(const std::string& path) {
    sockaddr_un addr{};
    // The length check leaves room for the terminating NUL, which the memcpy below copies along
    // with the path.
    if (path.size() >= sizeof addr.sun_path)
        throw Error("Ścieżka gniazda huba jest za długa: " + path);
    // SOCK_CLOEXEC keeps this descriptor out of programs started later, the hub from StartServer
    // included.
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) throw Error(SystemMessage(errno));
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd.Get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        const int err = errno;
        // A missing socket file, or one nobody accepts on, becomes HubNotRunning so a caller can
        // tell it apart and start the hub. Every other errno becomes a plain Error.
        if (err == ENOENT || err == ECONNREFUSED) throw HubNotRunning(SystemMessage(err));
        throw Error(SystemMessage(err));
    }
    // A socket in a shared folder may be another user's trap: talk only to our own hub.
    if (!PeerIsThisUser(fd.Get()))
        throw Error("Gniazdo huba " + path + " należy do innego użytkownika");
    return fd;
}

// Loops because a stream send may take only part of the bytes. MSG_NOSIGNAL turns a closed peer
// into an error return instead of SIGPIPE, and an interrupted send is retried.
void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Error("Hub nie przyjął danych: " + SystemMessage(errno));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

class SocketHubChannel : public HubChannel {
public:
    explicit SocketHubChannel(UniqueFd fd) : fd_(std::move(fd)) {}

    void WriteString(std::string_view bytes) override { WriteAll(fd_.Get(), bytes); }

    // Serves bytes from the buffer of the last receive and refills it only once it is used up,
    // waiting at most 5 ms for data. The buffer is emptied before the wait, so a false return
    // leaves nothing stale. A receive of zero bytes means the hub closed the socket.
    bool ReadByte(char& out) override {
        if (at_ == buffer_.size()) {
            buffer_.clear();
            at_ = 0;
            pollfd p{fd_.Get(), POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0) return false;
            char chunk[4096];
            const ssize_t n = ::recv(fd_.Get(), chunk, sizeof chunk, MSG_DONTWAIT);
            if (n == 0) throw HubChannelClosed("Hub zamknął połączenie.");
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR) return false;
                throw HubChannelClosed("Hub zamknął połączenie: " + SystemMessage(errno));
            }
            buffer_.assign(chunk, static_cast<std::size_t>(n));
        }
        out = buffer_[at_++];
        return true;
    }

    void Reset() override {
        // Bytes already buffered are dropped as well, even when FIONREAD fails below.
        buffer_.clear();
        at_ = 0;
        // What waits now; a device that keeps sending cannot hold the caller here.
        int waiting = 0;
        if (ioctl(fd_.Get(), FIONREAD, &waiting) != 0) return;
        char chunk[4096];
        for (std::size_t left = static_cast<std::size_t>(std::max(waiting, 0)); left > 0;) {
            const ssize_t n = ::recv(fd_.Get(), chunk, std::min(left, sizeof chunk), MSG_DONTWAIT);
            if (n <= 0) break;
            left -= std::min(left, static_cast<std::size_t>(n));
        }
    }

private:
    UniqueFd fd_;
    std::string buffer_;
    std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<SocketHubClient> SocketHubClient::Attach(const std::string& socketPath) {
    // The probe connection closes as soon as ConnectUnix's descriptor goes out of scope; it only
    // proves that a hub of this user listens. Each channel later opens its own connection.
    ConnectUnix(socketPath);  // throws HubNotRunning when nobody listens
    return std::make_unique<SocketHubClient>(socketPath);
}

void SocketHubClient::StartServer(const std::string& program) {
    // Spawned through an intermediate child that exits at once, so the server is nobody's
    // zombie when it ends.
    const pid_t middle = ::fork();
    if (middle < 0) throw Error(SystemMessage(errno));
    // The middle child starts a new session and exits 0 only when posix_spawnp reports success, so
    // that exit status is all the parent learns.
    if (middle == 0) {
        ::setsid();
        pid_t server = 0;
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        _exit(::posix_spawnp(&server, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? 0
                                                                                             : 1);
    }
    // Waits only for the middle child, which exits right after spawning, so the call does not wait
    // for the server.
    int status = 0;
    ::waitpid(middle, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("Nie można uruchomić programu " + program + ".");
}

std::string SocketHubClient::DefaultSocketPath() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/fptoolkit-hub.sock";
    return "/tmp/fptoolkit-hub-" + std::to_string(::getuid()) + ".sock";
}

std::unique_ptr<HubChannel> SocketHubClient::Connect(int number, const std::string& name,
                                                     bool master, const std::string& linkName) {
    UniqueFd fd = ConnectUnix(socketPath_);
    // Example for channel 3 as master: "CONNECT 3 1 <name>\t<link>\n".
    WriteAll(fd.Get(), "CONNECT " + std::to_string(number) + " " + (master ? "1" : "0") + " " +
                           name + "\t" + linkName + "\n");
    std::string answer;
    char c = 0;
    // Reads the reply one byte at a time so nothing past the newline is taken from the socket,
    // because the raw stream that follows belongs to the channel. Each byte may wait up to 3 s,
    // and a reply that runs past 512 bytes without a newline is refused.
    for (;;) {
        pollfd p{fd.Get(), POLLIN, 0};
        if (::poll(&p, 1, 3000) <= 0) throw Error("Hub nie odpowiada.");
        if (::recv(fd.Get(), &c, 1, 0) != 1) throw Error("Hub zamknął połączenie.");
        if (c == '\n') break;
        if (answer.size() > 512) throw Error("Hub odpowiada niezrozumiale.");
        answer += c;
    }
    // An "ERROR text" reply throws just the text, and any other reply not starting with "OK " is
    // thrown whole. The id after OK is not used.
    if (!answer.starts_with("OK "))
        throw Error(answer.starts_with("ERROR ") ? answer.substr(6) : answer);
    return std::make_unique<SocketHubChannel>(std::move(fd));
}

void SocketHubClient::Disconnect(std::unique_ptr<HubChannel> channel) {
    channel.reset();
}

bool IsHubPortName(const std::string& portName) {
    const std::string upper = Upper(portName);
    // Case-insensitive prefix test, so any name beginning with O counts, e.g. "o1".
    return upper.starts_with("O") || upper.starts_with("AXOCOMMHUB");
}

HubChannelChoice ChooseHubChannel(const std::string& portName, bool taxiProtocol) {
    static const struct {
        const char* port;
        HubChannelChoice choice;
    } kTable[] = {
        {"AXOCOMMHUB AUX 1", {10, "AUX 1", true, "AUX 1"}},
        {"AXOCOMMHUB AUX 2", {11, "AUX 2", true, "AUX 2"}},
        {"AXOCOMMHUB PC2", {12, "PC2", true, "PC2"}},
        {"AXOCOMMHUB UTAX", {3, "uTax", false, "uTax"}},
        {"AXOCOMMHUB SCANNER3", {9, "Scanner3", true, "Scanner3"}},
        {"AXOCOMMHUB EFT", {13, "EFT", true, "EFT"}},
    };
    // The upper-cased name must equal a table row exactly; an unknown name keeps channel 1 as
    // master. With the taxi protocol only the master flag of that choice survives, and the number,
    // name and link name are replaced.
    const std::string upper = Upper(portName);
    HubChannelChoice choice{1, "PRNChannel1", true, "PRNLink1"};
    for (const auto& row : kTable) {
        if (upper == row.port) choice = row.choice;
    }
    if (taxiProtocol) return {3, "OFT-OFP", choice.master, "Talmor Pl"};
    return choice;
}

}  // namespace fp
