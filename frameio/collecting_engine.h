#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/charset.h"
#include "frameio/frame_engine.h"

namespace fp::ops {

// One packet an operation would send: its body and the send options it would go with.
struct OutgoingPacket {
    unsigned options = 0;
    std::string body;

    bool operator==(const OutgoingPacket&) const = default;
};
using OutgoingPackets = std::vector<OutgoingPacket>;

// Raised by the collecting engine where a frame waits for a reply: what it would send next
// depends on the printer's answer, so the collection ends there.
class ReplyNeeded : public std::runtime_error {
public:
    ReplyNeeded() : std::runtime_error("reply needed") {}
};

// An engine that keeps what frames send instead of sending it. It owns no link, so a frame
// attached to it can never reach a port. Texts are converted as the program does right after
// start: the protocol of kind 0 and the character set the settings dialog applies (Mazovia).
class CollectingEngine : public FrameEngine {
public:
    // The program settings that go into bodies, as a dry run is given them.
    struct Settings {
        PrinterCharset charset = PrinterCharset::Mazovia;
        ProtocolKind kind = ProtocolKind::Native;
        std::string ignoredParameter;
        std::string cashName;
        std::string cashierName;
    };

    explicit CollectingEngine(PrinterCharset charset = PrinterCharset::Mazovia);
    explicit CollectingEngine(Settings settings);

    void Send(const std::string& body, unsigned options, int port) override;
    void SendForReply(const std::string& body, unsigned options, int port) override;
    void Receive(std::string& buffer, std::size_t maxLength, int port,
                 bool raiseOnTimeout) override;
    void ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                            std::uint32_t ms) override;
    ProtocolKind Kind() const override { return settings_.kind; }
    void ClearInput(int /*port*/) override {}
    bool StatusQueryErrorHandling() const override { return false; }
    std::string ToPrinterCharset(std::string_view text) const override;
    std::string FromPrinterCharset(std::string_view text) const override;
    std::string IgnoredParameter() const override { return settings_.ignoredParameter; }
    std::string CashName() const override { return settings_.cashName; }
    std::string CashierName() const override { return settings_.cashierName; }
    void ClearSentView() override {}
    void SendStoredText(const std::string& text) override;

    const OutgoingPackets& Packets() const { return packets_; }
    OutgoingPackets TakePackets();

private:
    Settings settings_;
    OutgoingPackets packets_;
};

}  // namespace fp::ops
