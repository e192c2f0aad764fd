#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fplib {

// Port names that select the other connection types.
inline constexpr const char* kTcpPortName = "TCP/IP";
inline constexpr const char* kHubPortName = "AXOCommHub";

// The trimmed value of `key` in a "Key=Value;Key=Value" string. A key matches only as a whole
// item key (at the start or right after ";" or "|"); the value ends at ";", "|" or the end.
// A missing key or an empty value gives `fallback`.
std::string LookupConfigValue(std::string_view config, std::string_view key,
                              std::string_view fallback = {});

// "Key=Value" items joined by ";", values as they are.
std::string JoinConfigItems(const std::vector<std::pair<std::string, std::string>>& items);

// Characters a value cannot hold without breaking the string apart.
bool ValueBreaksConfigString(std::string_view value);

enum class ConnectionType { Serial, Tcp, Hub };

struct SerialLinkSettings {
    std::string portName;
    int speed = 9600;
    int dataBits = 8;
    char parity = 'N';       // N, O, E, S, M
    int stopBits = 1;        // 1 or 2
    char flowControl = 'N';  // X Xon/Xoff, H RTS/CTS, N none
    int readTimeout = 0;     // 0: keep the library's Timeout
    int writeTimeout = 500;
    bool useReadBuffer = true;
};

struct TcpLinkSettings {
    std::string host;
    int port = 5002;
    int connectionTimeout = 20000;
    int timeout = 0;  // 0: keep the library's Timeout
};

struct LinkSettings {
    ConnectionType type = ConnectionType::Serial;
    SerialLinkSettings serial;
    TcpLinkSettings tcp;
};

// How the library reads a port configuration string. Without any "Key=Value" item the string
// is the positional form "port;speed;data bits;parity;stop bits;flow control", of which only
// the port is needed ("COM3", "AXOCommHub"). Throws LibraryError (kErrInvalidConfig) naming the
// item that is not understood, and for a string that names no port (such as the stored default
// "9600;8;N;1;XON/XOFF").
LinkSettings ParsePortConfigString(std::string_view config);

// The system's serial ports, COM1..COM256 first in number order, the rest as listed.
std::vector<std::string> SortSerialPorts(const std::vector<std::string>& names);
// The serial port names the port registry knows, sorted as above.
std::vector<std::string> ListSerialPorts();

}  // namespace fplib
