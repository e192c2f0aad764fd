#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/command_builders.h"
#include "core/framing.h"

namespace fp::ops {

// The engine as operation frames use it. Frames hold a pointer to one; tests hand in a
// recording engine, the program a TFS115.
class FrameEngine {
public:
    virtual ~FrameEngine() = default;

    // Frames and transmits one body; the sent-traffic view gets its printable form.
    virtual void Send(const std::string& body, unsigned options, int port) = 0;
    // As Send, for a request answered by its own reply (which the frame reads): in the
    // error-code modes the engine must not take that reply for an error report.
    virtual void SendForReply(const std::string& body, unsigned options, int port) = 0;
    // `buffer` holds the terminator on entry ("" reads exactly maxLength bytes) and the bytes
    // read on return.
    virtual void Receive(std::string& buffer, std::size_t maxLength, int port,
                         bool raiseOnTimeout) = 0;
    // A short poll of the link: waits at most `ms` for up to `maxLength` bytes. Silence and
    // line faults are no error here: `buffer` comes back empty.
    virtual void ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                                    std::uint32_t ms) = 0;
    virtual ProtocolKind Kind() const = 0;
    virtual void ClearInput(int port) = 0;
    // Error handling by status query: frames then leave pending input alone.
    virtual bool StatusQueryErrorHandling() const = 0;
    // Windows-1250 <-> the printer's character set.
    virtual std::string ToPrinterCharset(std::string_view text) const = 0;
    virtual std::string FromPrinterCharset(std::string_view text) const = 0;
    virtual std::string IgnoredParameter() const = 0;
    // Empties the sent-sequence view, so each packet of a multi-packet send is its own step.
    virtual void ClearSentView() = 0;
    // Text holding ESC "P" ... ESC "\" packets, each re-encoded for the protocol in use.
    virtual void SendStoredText(const std::string& text) = 0;
    // The optional till and cashier names of the program settings; empty when not set.
    virtual std::string CashName() const { return {}; }
    virtual std::string CashierName() const { return {}; }
    // An amount as documents send it: the local decimal separator replaced by the document's.
    virtual std::string DocumentAmount(std::string_view amount) const {
        return std::string(amount);
    }
    // The time-out in ms of reading a reply on the link in use; a frame whose command takes
    // the printer long raises it and puts it back.
    virtual std::uint32_t ReplyTimeout() const { return 0; }
    virtual void SetReplyTimeout(std::uint32_t /*ms*/) {}
    // Which channel of kind 3 carries the packets (0 the usual one).
    virtual std::uint8_t ChannelIndex() const { return 0; }
    virtual void SetChannelIndex(std::uint8_t /*index*/) {}
    // The engine waits for a link right now: a timer must not start another exchange.
    virtual bool Exchanging() const { return false; }

    // What the command builders need. An engine without settings of its own converts as the
    // program does right after its start.
    virtual cmd::BuildContext BuildContext() const;
    // The error handling mode in effect (0..4); nothing when the engine keeps none.
    virtual std::optional<int> ErrorMode() const { return std::nullopt; }
    // Puts the printer and the engine in error handling mode `mode` (0..4). An engine without
    // a mode of its own sends only the packet that sets the printer's.
    virtual void SetErrorMode(int mode, int port);
    virtual void Beep(int port);
    // Uploads a file under `name`, telling its progress. An engine that cannot wait for the
    // printer's status between pieces sends the first piece only.
    using UploadProgress = std::function<void(std::size_t position, std::size_t size)>;
    virtual void UploadFile(const std::string& path, const std::string& name,
                            const UploadProgress& progress, bool statusEach3, int port);
    // Printer tests take long: while on, a hub waits for their replies as long as it allows
    // tests.
    virtual void SetLongReplies(bool /*on*/) {}
    // Whether, and which, exchanges the engine times for the time panel.
    virtual void SetTimeMeasureMode(int /*mode*/) {}
};

}  // namespace fp::ops
