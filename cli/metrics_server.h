#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "core/unique_fd.h"

namespace fpcli {

// A small HTTP/1.1 server on one listening socket, driven by poll() from its owner's loop:
// GET (or HEAD) /metrics gets `Body()`, anything else its error status, and every connection
// closes after its answer.
class MetricsServer {
public:
    explicit MetricsServer(fp::UniqueFd listener);

    // What /metrics answers from now on.
    void SetBody(std::string body) { body_ = std::move(body); }
    // Serves what comes within `wait` (at least one poll); returns when it has passed.
    void Serve(std::chrono::milliseconds wait);

private:
    struct Client {
        fp::UniqueFd fd;
        std::string in;
        std::string out;
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point since;
    };

    void Accept();
    // False when the client is done with.
    bool Readable(Client& client);
    bool Writable(Client& client);
    std::string Answer(const std::string& request) const;

    fp::UniqueFd listener_;
    std::string body_;
    std::vector<Client> clients_;
};

}  // namespace fpcli
