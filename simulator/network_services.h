#pragma once

#include <array>
#include <string>

namespace fpsim {

// A network service as "^U" set it: the sales program's link, the printout monitor, the
// copy archiver.
struct NetworkService {
    bool active = false;
    bool serialFallback = false;
    long serverPort = 0;
    std::string hostIp;  // dotted, without leading zeros
    long hostPort = 0;
    int protocol = 0;  // 0 TCP/IP, 1 UDP
};

// What the outside-catalogue settings keep: the services and the non-fiscal printout option
// ("#a": 0 only on the copy, 1 on the original and the copy).
struct ServiceSettings {
    std::array<NetworkService, 3> services{};
    int nonFiscalOnOriginal = 0;
};

}  // namespace fpsim
