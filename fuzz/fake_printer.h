#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <deque>
#include <string_view>

#include "core/unique_fd.h"

namespace fpfuzz {

// A printer on loopback TCP that gives scripted answers: each request (whatever one read
// brings) gets the next answer; with the answers used up it hangs up.
class FakePrinter {
public:
    FakePrinter() {
        listener_.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_.Get(), 4) != 0 ||
            ::getsockname(listener_.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            std::abort();
        port_ = ntohs(address.sin_port);
    }

    int Port() const { return port_; }

    // Serves up to `callers` connections in turn from one list of answers; a caller that does
    // not come within a second ends it.
    void Serve(std::deque<std::string_view> answers, int callers) const {
        for (int i = 0; i < callers; ++i) {
            pollfd p{listener_.Get(), POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) return;
            const fp::UniqueFd caller(::accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!caller.Valid()) return;
            char request[4096];
            while (!answers.empty()) {
                pollfd c{caller.Get(), POLLIN, 0};
                if (::poll(&c, 1, 1000) <= 0 ||
                    ::recv(caller.Get(), request, sizeof request, 0) <= 0)
                    break;
                std::string_view answer = answers.front();
                answers.pop_front();
                while (!answer.empty()) {
                    const ssize_t n =
                        ::send(caller.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
                    if (n <= 0) break;
                    answer.remove_prefix(static_cast<std::size_t>(n));
                }
            }
        }
    }

private:
    fp::UniqueFd listener_;
    int port_ = 0;
};

}  // namespace fpfuzz
