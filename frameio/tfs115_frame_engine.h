#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/exchange_outcome.h"
#include "frameio/frame_engine.h"

namespace fp {
class TFS115;
}

namespace fp::ops {

// The program's engine seen through the frames' interface.
class Tfs115FrameEngine : public FrameEngine {
public:
    explicit Tfs115FrameEngine(TFS115& engine, std::function<void()> clearSentView = {});

    void Send(const std::string& body, unsigned options, int port) override;
    void SendForReply(const std::string& body, unsigned options, int port) override;
    void Receive(std::string& buffer, std::size_t maxLength, int port,
                 bool raiseOnTimeout) override;
    void ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                            std::uint32_t ms) override;
    ProtocolKind Kind() const override;
    void ClearInput(int port) override;
    bool StatusQueryErrorHandling() const override;
    std::string ToPrinterCharset(std::string_view text) const override;
    std::string FromPrinterCharset(std::string_view text) const override;
    std::string IgnoredParameter() const override;
    void ClearSentView() override;
    void SendStoredText(const std::string& text) override;
    std::string CashName() const override;
    std::string CashierName() const override;
    std::string DocumentAmount(std::string_view amount) const override;
    std::uint32_t ReplyTimeout() const override;
    void SetReplyTimeout(std::uint32_t ms) override;
    std::uint8_t ChannelIndex() const override;
    void SetChannelIndex(std::uint8_t index) override;
    bool Exchanging() const override;
    cmd::BuildContext BuildContext() const override;
    std::optional<int> ErrorMode() const override;
    void SetErrorMode(int mode, int port) override;
    void Beep(int port) override;
    void UploadFile(const std::string& path, const std::string& name,
                    const UploadProgress& progress, bool statusEach3, int port) override;
    void SetLongReplies(bool on) override;
    void SetTimeMeasureMode(int mode) override;

    TFS115& Engine() { return engine_; }
    void SetClearSentView(std::function<void()> clear) { clearSentView_ = std::move(clear); }

private:
    // A failed exchange becomes the exception its top-level catch shows; a done one leaves
    // what the printer answered for the frame's next reads.
    void Take(ExchangeOutcome outcome, int port);

    TFS115& engine_;
    // What the exchange read before the status answer: the frames read it as from the link.
    std::string answered_;
    int answeredPort_ = 0;
    std::function<void()> clearSentView_;
};

}  // namespace fp::ops
