#pragma once

#include <string>
#include <string_view>
#include <vector>

// The network interfaces: "0?if", then "1?if" while the printer has more, each answered by
// more + "$if" + one interface. Sent without a checksum.
namespace fp::ops {

std::string NetworkInterfacesRequest(bool first);

struct NetworkInterfacesStep {
    std::vector<std::string> lines;  // UTF-8, the interface's lines and an empty one
    bool more = false;               // send "1?if"
};

// A flag other than "1" (also a reply without "$if") prints "--- KONIEC ODCZYTU ---" and ends;
// an interface cut short is shown as far as it goes and ends the loop too.
NetworkInterfacesStep DecodeNetworkInterface(std::string_view reply);

}  // namespace fp::ops
