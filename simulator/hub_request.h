#pragma once

#include <string>
#include <string_view>

namespace fpsim {

// The printer's channels on the hub: 1 the printer, 3 its taxi link, 12 its PC2 port.
bool HubServesChannel(long channel);

// The hub's answer to the first line of a connection (without its "\n"),
// "CONNECT <channel> <master 0|1> <channel name>\t<link name>": "OK <id>" with the given id
// when the channel is served, else "ERROR <why>".
struct HubAnswer {
    bool accepted = false;
    std::string line;
};
HubAnswer AnswerConnect(std::string_view request, int id);

}  // namespace fpsim
