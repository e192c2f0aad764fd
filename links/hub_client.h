#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace fp {

// One channel of the communication hub, as the program uses it.
class HubChannel {
public:
    virtual ~HubChannel() = default;
    // Sends the bytes to the device; throws fp::Error when the hub is gone.
    virtual void WriteString(std::string_view bytes) = 0;
    // True when a byte was delivered (waits a few milliseconds for one at the most); throws
    // HubChannelClosed once the hub has closed the channel.
    virtual bool ReadByte(char& out) = 0;
    // Drops pending input.
    virtual void Reset() = 0;
};

// The hub: hands out channels and takes them back.
class HubClient {
public:
    virtual ~HubClient() = default;
    virtual std::unique_ptr<HubChannel> Connect(int number, const std::string& name, bool master,
                                                const std::string& linkName) = 0;
    virtual void Disconnect(std::unique_ptr<HubChannel> channel) = 0;
};

// The hub closed a channel (it ended, or dropped the device).
class HubChannelClosed : public Error {
public:
    using Error::Error;
};

// Nothing answers on the hub's socket.
class HubNotRunning : public Error {
public:
    using Error::Error;
};

// The local hub service, one Unix socket connection per channel: "CONNECT <number> <master>
// <name>\t<link>\n" answered by "OK <id>\n" or "ERROR <text>\n", then raw bytes both ways.
class SocketHubClient : public HubClient {
public:
    explicit SocketHubClient(std::string socketPath) : socketPath_(std::move(socketPath)) {}

    // Throws HubNotRunning when no service listens on the socket.
    static std::unique_ptr<SocketHubClient> Attach(const std::string& socketPath);
    // Starts the named program (no shell, no arguments) and leaves it running.
    static void StartServer(const std::string& program);
    // $XDG_RUNTIME_DIR/fptoolkit-hub.sock, or /tmp/fptoolkit-hub-<uid>.sock.
    static std::string DefaultSocketPath();

    std::unique_ptr<HubChannel> Connect(int number, const std::string& name, bool master,
                                        const std::string& linkName) override;
    void Disconnect(std::unique_ptr<HubChannel> channel) override;

private:
    std::string socketPath_;
};

// A link name that names a hub channel: it starts with "O" or with the hub's own name.
bool IsHubPortName(const std::string& portName);

// Where a hub port name leads: the channel table of the hub.
struct HubChannelChoice {
    int number;
    std::string name;
    bool master;
    std::string linkName;
};
// `portName` is compared upper-cased; the taxi protocol always uses channel 3 "OFT-OFP".
HubChannelChoice ChooseHubChannel(const std::string& portName, bool taxiProtocol);

}  // namespace fp
