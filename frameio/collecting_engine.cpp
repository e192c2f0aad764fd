/*
 * Records each packet that operation frames would send, in call order, instead of transmitting it,
 * so an operation can be dry-run against it. Any attempt to read a reply throws ReplyNeeded, which
 * ends the collection at the first step that depends on the printer's answer. Text conversion uses
 * the charset held in the settings, and TakePackets hands over what was recorded.
 */
#include "frameio/collecting_engine.h"

#include <utility>

#include "core/stored_text.h"

namespace fp::ops {

CollectingEngine::CollectingEngine(PrinterCharset charset) {
    settings_.charset = charset;
}

CollectingEngine::CollectingEngine(Settings settings) : settings_(std::move(settings)) {}

// The port is ignored: packets sent to every port land in the one list.
void CollectingEngine::Send(const std::string& body, unsigned options, int /*port*/) {
    packets_.push_back({options, body});
}

void CollectingEngine::SendForReply(const std::string& body, unsigned options, int port) {
    Send(body, options, port);
}

void CollectingEngine::Receive(std::string& /*buffer*/, std::size_t /*maxLength*/, int /*port*/,
                               bool /*raiseOnTimeout*/) {
    throw ReplyNeeded();
}

void CollectingEngine::ReceiveWithTimeout(std::string& /*buffer*/, std::size_t /*maxLength*/,
                                          int /*port*/, std::uint32_t /*ms*/) {
    throw ReplyNeeded();
}

std::string CollectingEngine::ToPrinterCharset(std::string_view text) const {
    return fp::ToPrinterCharset(text, settings_.charset);
}

std::string CollectingEngine::FromPrinterCharset(std::string_view text) const {
    return fp::FromPrinterCharset(text, settings_.charset);
}

void CollectingEngine::SendStoredText(const std::string& text) {
    // The engine sends the re-encoded text as it stands: options 0.
    packets_.push_back({0, ReencodeStoredText(text, settings_.charset)});
}

OutgoingPackets CollectingEngine::TakePackets() {
    return std::exchange(packets_, {});
}

}  // namespace fp::ops
