/*
 * Opens the two ends of a sniff. The printer's side is a TCP connection or a serial device; the
 * side offered to the sales program is a raw pseudo-terminal or a TCP listener. The two wait
 * functions then block until the sales program arrives. Each also watches a stop descriptor and
 * the printer's descriptor for a hang-up, so a sniff can end while it waits. Failures throw
 * fp::Error with the system's message, and the errors from opening the printer's side name the
 * port.
 */
#include "cli/sniff_ports.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>

#include <cerrno>
#include <memory>

#include "cli/session.h"
#include "core/errors.h"
#include "links/port_registry.h"
#include "links/serial_line.h"
#include "links/sys_error.h"
#include "links/tcp_link.h"

namespace fpcli {

namespace {

fp::Error OpenError(const std::string& port, const std::string& reason) {
    return fp::Error("Nie można otworzyć portu " + port + ": " + reason + ".");
}

void NoDelay(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

fp::UniqueFd OpenPrinterSide(const std::string& port, long baud) {
    // A tcp: word connects at once and hands its socket over to the returned descriptor. Any other
    // name that is not an absolute path is looked up in the port registry, and an unknown name
    // fails before anything is opened.
    if (port.starts_with("tcp:")) {
        const HostPort address = ParseTcpWord(port, "--port");
        fp::TcpLink link;
        try {
            link.Connect(address.host, static_cast<std::uint16_t>(address.port));
        } catch (const fp::Error& e) {
            throw OpenError(port, e.what());
        }
        return fp::UniqueFd(link.Release());
    }
    std::string path = port;
    if (!port.starts_with("/")) {
        const auto resolved = fp::PortRegistry::Default().Resolve(port);
        if (!resolved) throw OpenError(port, "nie ma takiego portu");
        path = *resolved;
    }
    fp::UniqueFd fd;
    if (const int err = fp::OpenPortDevice(path, O_RDWR, fd); err != 0)
        throw OpenError(port, fp::SystemMessage(err));
    fp::LineSettings line;
    line.baud = static_cast<std::uint32_t>(baud);
    // Line settings apply only to a terminal device, so a path to anything else is used as opened.
    // A pseudo-terminal is flagged to the settings call.
    if (isatty(fd.Get())) {
        if (const int err = fp::ApplyLineSettings(fd.Get(), line, fp::IsPseudoTerminal(fd.Get()));
            err != 0)
            throw OpenError(port, fp::SystemMessage(err));
    }
    return fd;
}

OfferedPty OfferPty() {
    OfferedPty pty;
    // O_NOCTTY keeps the new terminal from becoming this process's controlling terminal. grantpt,
    // unlockpt and ptsname_r must follow in this order before the device side can be opened by its
    // name.
    pty.master.Reset(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    char name[128];
    termios mode{};
    if (!pty.master.Valid() || grantpt(pty.master.Get()) != 0 || unlockpt(pty.master.Get()) != 0 ||
        ptsname_r(pty.master.Get(), name, sizeof name) != 0 ||
        tcgetattr(pty.master.Get(), &mode) != 0)
        throw fp::Error("cannot make a pseudo-terminal: " + fp::SystemMessage(errno));
    // Set through the master, the mode is the device side's.
    cfmakeraw(&mode);
    if (tcsetattr(pty.master.Get(), TCSANOW, &mode) != 0)
        throw fp::Error("cannot set raw mode on " + std::string(name) + ": " +
                        fp::SystemMessage(errno));
    pty.path = name;
    return pty;
}

OfferedTcp OfferTcp(const std::string& host, long port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const std::string where = host + ":" + std::to_string(port);
    const int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (rc != 0)
        throw fp::Error("cannot listen on " + where + ": " +
                        (rc == EAI_SYSTEM ? fp::SystemMessage(errno) : gai_strerror(rc)));
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    // Each address is tried in turn, and the first that binds and listens wins. err keeps the last
    // failure, or EADDRNOTAVAIL when the lookup gave no address at all.
    int err = EADDRNOTAVAIL;
    for (const addrinfo* ai = addresses.get(); ai; ai = ai->ai_next) {
        fp::UniqueFd fd(::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                 ai->ai_protocol));
        const int on = 1;
        if (!fd.Valid() || setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(fd.Get(), ai->ai_addr, ai->ai_addrlen) != 0 || ::listen(fd.Get(), 1) != 0) {
            err = errno;
            continue;
        }
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        // Asked for port 0, the kernel picks a free port, so the real one is read back from the
        // socket. A listener asked for port 0 might report 40000, converted from network order by
        // ntohs.
        getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&bound), &size);
        const auto actual = bound.ss_family == AF_INET6
                                ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
        return {std::move(fd), host, ntohs(actual)};
    }
    throw fp::Error("cannot listen on " + where + ": " + fp::SystemMessage(err));
}

fp::UniqueFd AcceptSalesProgram(int listener, int stopFd, int printerFd, bool& printerGone) {
    printerGone = false;
    for (;;) {
        // Only the printer's hang-up is watched: what it says meanwhile waits in its queue.
        pollfd polls[3] = {{listener, POLLIN, 0}, {stopFd, POLLIN, 0}, {printerFd, POLLRDHUP, 0}};
        if (::poll(polls, 3, -1) < 0) {
            if (errno == EINTR) continue;
            throw fp::Error("cannot wait for the sales program: " + fp::SystemMessage(errno));
        }
        // The stop is checked before the printer, and both before the listener, so when all are
        // ready the sniff stops rather than accepting. Any revents counts, since poll reports
        // errors and hang-ups whether or not they were asked for.
        if (polls[1].revents) return {};
        if (polls[2].revents) {
            printerGone = true;
            return {};
        }
        fp::UniqueFd fd(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (fd.Valid()) {
            NoDelay(fd.Get());
            return fd;
        }
        // These errors only mean that the pending connection went away or the call was
        // interrupted, so the loop waits again.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
            throw fp::Error("cannot accept the sales program: " + fp::SystemMessage(errno));
    }
}

bool AwaitPtyClient(int master, int stopFd, int printerFd, bool& printerGone) {
    printerGone = false;
    for (;;) {
        // The master reports a hang-up for as long as nobody holds the other side, and no event
        // tells of an open: it is looked at every 50 ms, the stop and the printer waited on.
        pollfd polls[2] = {{stopFd, POLLIN, 0}, {printerFd, POLLRDHUP, 0}};
        if (::poll(polls, 2, 50) < 0 && errno != EINTR)
            throw fp::Error("cannot wait for the sales program: " + fp::SystemMessage(errno));
        if (polls[0].revents) return false;
        if (polls[1].revents) {
            printerGone = true;
            return false;
        }
        // A zero-timeout look at the master: without POLLHUP, a program holds the device side. A
        // failed look simply waits another 50 ms round.
        pollfd side{master, POLLIN, 0};
        if (::poll(&side, 1, 0) >= 0 && !(side.revents & POLLHUP)) return true;
    }
}

}  // namespace fpcli
