/*
 * Opens the server's listening sockets and takes connections from them. ListenTcp binds to the
 * loopback address only, ListenUnix makes an owner-only Unix socket in place of any stale one, and
 * AcceptClient takes one pending connection, turning away other users on Unix sockets. After a
 * failed accept, AfterAcceptError tells the caller's loop whether to stop, try the next connection
 * or let the listener rest.
 */
#include "simulator/sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "links/unix_peer.h"

namespace fpsim {

namespace {

// Reads errno, so it must be built before any other call can change errno.
fp::Error SystemError(const std::string& what) {
    return fp::Error(what + ": " + std::strerror(errno));
}

}  // namespace

UniqueFd ListenTcp(int port) {
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) throw SystemError("cannot create a TCP socket");
    int on = 1;
    // Lets a restarted server bind the same port while old connections linger.
    setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw SystemError("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    if (::listen(fd.Get(), 8) != 0) throw SystemError("cannot listen on TCP");
    return fd;
}

int LocalPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Returns 0 when the address cannot be read. After binding port 0, this is the port the kernel
    // chose.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

UniqueFd ListenUnix(const std::string& path, const std::string& option) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating NUL must fit in sun_path, hence >=.
    if (path.size() >= sizeof address.sun_path) {
        throw fp::Error(option + ": the socket path is too long: " + path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    struct stat info {};
    // lstat does not follow links, so a symlink, even one to a socket, is refused. A real socket
    // file is removed because bind fails on a path that exists.
    if (lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            throw fp::Error(option + " " + path + " exists and is not a socket");
        }
        ::unlink(path.c_str());
    }
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) throw SystemError("cannot create a Unix socket");
    if (::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw SystemError(option + ": cannot bind the socket " + path);
    }
    // Whoever may connect can drive the printer: the owner only. Nobody can connect before
    // listen, so the mode is right before the first caller.
    if (::chmod(path.c_str(), 0600) != 0) throw SystemError(option + ": cannot protect " + path);
    if (::listen(fd.Get(), 8) != 0) throw SystemError("cannot listen on " + path);
    return fd;
}

AcceptNext AfterAcceptError(int error) {
    switch (error) {
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return AcceptNext::Done;
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
        // EPERM includes the one AcceptClient sets for another user's caller, so the loop simply
        // moves on to the next connection.
        case EPERM: return AcceptNext::Retry;
        // Any other error, such as running out of descriptors, means the listener stays readable,
        // so the caller rests instead of spinning.
        default: return AcceptNext::Pause;
    }
}

UniqueFd AcceptClient(int listener, bool tcp) {
    UniqueFd fd(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // Only Unix callers are checked. Reset closes the socket, and errno is set so the caller's
    // AfterAcceptError call gives Retry.
    if (fd.Valid() && !tcp && !fp::PeerIsThisUser(fd.Get())) {
        // Another user's process, through a socket whose mode was widened: not served.
        fd.Reset();
        errno = EPERM;
    }
    if (fd.Valid() && tcp) {
        int on = 1;
        // Disables Nagle so short replies go out at once.
        setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return fd;
}

}  // namespace fpsim
