/*
 * Serves a metrics body over HTTP/1.1 from a non-blocking listening socket, without threads. Serve
 * polls the listener and every client, and Accept takes new connections. Readable collects a
 * request up to its blank line and has Answer build the whole response at once; Writable sends it
 * and half-closes the connection. A client's out buffer decides what it is polled for: empty means
 * it is still reading, non-empty means it is writing. Connections are capped both in number and in
 * lifetime.
 */
#include "cli/metrics_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/http_request_line.h"

namespace fpcli {

namespace {

// A scraper sends a few hundred bytes; more is no scraper.
constexpr std::size_t kMaxRequestBytes = 8192;
// At most this many connections are held; Accept drops the oldest to admit a new one.
constexpr std::size_t kMaxClients = 16;
// A connection that has not sent its request by then is closed.
constexpr auto kClientPatience = std::chrono::seconds(10);

// The content type of the Prometheus text exposition format.
constexpr const char* kMetricsType = "text/plain; version=0.0.4; charset=utf-8";

std::string Response(const std::string& status, const std::string& type, const std::string& body,
                     bool head, const std::string& extra = {}) {
    // Content-Length is the body's size even for HEAD, which then gets the headers alone.
    std::string out = "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                      "\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n" + extra + "\r\n";
    if (!head) out += body;
    return out;
}

std::string Plain(const std::string& status, bool head = false, const std::string& extra = {}) {
    // The body is the status line itself, for example "404 Not Found\n".
    return Response(status, "text/plain; charset=utf-8", status + "\n", head, extra);
}

}  // namespace

MetricsServer::MetricsServer(fp::UniqueFd listener) : listener_(std::move(listener)) {}

std::string MetricsServer::Answer(const std::string& request) const {
    // Only the request line is parsed and the headers after it are ignored. Without a CRLF, npos
    // makes substr take the whole text.
    const auto end = request.find("\r\n");
    const auto line = fp::ParseHttpRequestLine(std::string_view(request).substr(0, end));
    if (!line) return Plain("400 Bad Request");
    if (line->major != 1) return Plain("505 HTTP Version Not Supported");
    const bool head = line->method == "HEAD";
    // Any other method gets 405, with an Allow header naming the two methods served.
    if (line->method != "GET" && !head)
        return Plain("405 Method Not Allowed", false, "Allow: GET, HEAD\r\n");
    if (line->target != "/metrics") return Plain("404 Not Found", head);
    return Response("200 OK", kMetricsType, body_, head);
}

void MetricsServer::Accept() {
    for (;;) {
        // Loops until accept4 fails, which on a non-blocking listener happens once the backlog is
        // empty.
        fp::UniqueFd fd(::accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.Valid()) return;
        // The oldest waits longest: it makes room.
        if (clients_.size() >= kMaxClients) clients_.erase(clients_.begin());
        clients_.push_back({std::move(fd), {}, {}, 0, std::chrono::steady_clock::now()});
    }
}

bool MetricsServer::Readable(Client& client) {
    char buffer[2048];
    const ssize_t n = ::recv(client.fd.Get(), buffer, sizeof buffer, 0);
    if (n == 0) return false;
    // Transient errors keep the client for the next poll; any other error, or 0 (the peer closed),
    // drops it.
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    client.in.append(buffer, static_cast<std::size_t>(n));
    // The answer is built once the header block ends, and 8192 bytes with no blank line get 431
    // instead. Either way out is set, so from then on the client is polled for writing and reads
    // stop.
    if (client.in.find("\r\n\r\n") != std::string::npos) {
        client.out = Answer(client.in);
    } else if (client.in.size() > kMaxRequestBytes) {
        client.out = Plain("431 Request Header Fields Too Large");
    }
    return true;
}

bool MetricsServer::Writable(Client& client) {
    // MSG_NOSIGNAL keeps a peer that has closed from raising SIGPIPE; the send fails instead and
    // the client is dropped.
    const ssize_t n = ::send(client.fd.Get(), client.out.data() + client.sent,
                             client.out.size() - client.sent, MSG_NOSIGNAL);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    client.sent += static_cast<std::size_t>(n);
    // A partial send keeps the client. Once all is sent, the write side is shut down and the false
    // return lets Serve drop the client, closing its socket.
    if (client.sent < client.out.size()) return true;
    ::shutdown(client.fd.Get(), SHUT_WR);
    return false;
}

void MetricsServer::Serve(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    do {
        // Index 0 is the listener and index i+1 is clients_[i]. clients_ must stay unchanged until
        // the loop below reads the results, which is why Accept runs last.
        std::vector<pollfd> polls{{listener_.Get(), POLLIN, 0}};
        for (const Client& c : clients_)
            polls.push_back({c.fd.Get(), static_cast<short>(c.out.empty() ? POLLIN : POLLOUT), 0});
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        // Each poll waits at most one second, so the patience check runs at least that often; for
        // example, a wait of 2500 ms gives polls of 1000, 1000 and about 500 ms. With a wait of 0,
        // the do-while still polls once with timeout 0.
        const int timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, 1000));
        // A poll failure other than EINTR ends this Serve call early.
        if (::poll(polls.data(), polls.size(), timeout) < 0 && errno != EINTR) return;

        const auto now = std::chrono::steady_clock::now();
        std::vector<Client> kept;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            Client& c = clients_[i];
            const short events = polls[i + 1].revents;
            // A client older than ten seconds is dropped whatever its state, even in the middle of
            // writing.
            bool keep = now - c.since < kClientPatience;
            if (keep && (events & (POLLERR | POLLNVAL))) keep = false;
            if (keep && c.out.empty() && (events & (POLLIN | POLLHUP))) keep = Readable(c);
            if (keep && !c.out.empty() && (events & POLLOUT)) keep = Writable(c);
            if (keep) kept.push_back(std::move(c));
        }
        clients_ = std::move(kept);
        if (polls[0].revents & POLLIN) Accept();
    } while (std::chrono::steady_clock::now() < until);
}

}  // namespace fpcli
