/*
 * Implements the frame engine for tests by appending every send, read, input clear, timeout change
 * and stored text to public vectors, and by answering reads from the `replies` queue. Sends and
 * reads are stamped with whatever channel index was set last through SetChannelIndex.
 * ReceiveWithTimeout logs a poll, reuses Receive for the bytes and then drops the Read record that
 * Receive added, so a poll shows up only in `polls`. The query methods just return public fields,
 * which a test sets before the code under test runs.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "frameio/frame_engine.h"

namespace optest {

// An engine that records what frames send and answers reads from a script of replies.
class RecordingFrameEngine : public fp::ops::FrameEngine {
public:
    struct Sent {
        std::string body;
        unsigned options;
        int port;
        bool forReply = false;
        std::uint8_t channel = 0;
    };
    struct Read {
        std::string terminator;
        std::size_t maxLength;
        int port;
        std::uint8_t channel = 0;
    };

    std::vector<Sent> sent;
    std::vector<Read> reads;
    std::vector<int> cleared;         // ports whose input was cleared
    std::deque<std::string> replies;  // served in order; byte-wise reads take one byte each
    std::vector<std::string> stored;
    int sentViewClears = 0;
    fp::ProtocolKind kind = fp::ProtocolKind::Native;
    bool statusQuery = false;
    std::string ignored;

    void Send(const std::string& body, unsigned options, int port) override {
        sent.push_back({body, options, port, false, channelIndex});
    }
    void SendForReply(const std::string& body, unsigned options, int port) override {
        sent.push_back({body, options, port, true, channelIndex});
    }
    // The buffer's contents on entry are logged as the Read's terminator, before the buffer is
    // overwritten with the reply.
    void Receive(std::string& buffer, std::size_t maxLength, int port, bool) override {
        reads.push_back({buffer, maxLength, port, channelIndex});
        // With no scripted reply left, the read yields an empty buffer rather than failing.
        if (replies.empty()) {
            buffer.clear();
            return;
        }
        std::string& next = replies.front();
        // A one-byte read takes a single byte, and any other length takes the whole front reply,
        // even one longer than maxLength. For example, reply "ABC" read three times with maxLength
        // 1 gives "A", "B" and "C", and then the reply is popped.
        const std::size_t take = maxLength == 1 ? 1 : next.size();
        buffer = next.substr(0, take);
        next.erase(0, take);
        if (next.empty()) replies.pop_front();
    }
    // A poll takes its bytes from the same script of replies.
    void ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                            std::uint32_t ms) override {
        polls.push_back({port, ms});
        buffer.clear();
        Receive(buffer, maxLength, port, false);
        // Receive pushed a Read record; removing it keeps polls out of `reads`.
        reads.pop_back();
    }
    fp::ProtocolKind Kind() const override { return kind; }
    void ClearInput(int port) override { cleared.push_back(port); }
    bool StatusQueryErrorHandling() const override { return statusQuery; }
    std::string ToPrinterCharset(std::string_view text) const override { return std::string(text); }
    std::string FromPrinterCharset(std::string_view text) const override {
        return std::string(text);
    }
    std::string IgnoredParameter() const override { return ignored; }
    void ClearSentView() override { ++sentViewClears; }
    void SendStoredText(const std::string& text) override { stored.push_back(text); }
    std::uint32_t ReplyTimeout() const override { return replyTimeout; }
    void SetReplyTimeout(std::uint32_t ms) override {
        replyTimeout = ms;
        // Every call is logged, repeats included, so a test can see a timeout raised and then
        // restored.
        timeouts.push_back(ms);
    }

    std::uint8_t ChannelIndex() const override { return channelIndex; }
    void SetChannelIndex(std::uint8_t index) override { channelIndex = index; }
    bool Exchanging() const override { return exchanging; }

    // Read by Send, SendForReply and Receive to stamp their records; it starts at channel 0.
    std::uint8_t channelIndex = 0;
    bool exchanging = false;  // as inside a wait for the link
    std::uint32_t replyTimeout = 5000;
    std::vector<std::uint32_t> timeouts;  // each one set, in order
    struct Poll {
        int port;
        std::uint32_t ms;
    };
    std::vector<Poll> polls;
};

}  // namespace optest
