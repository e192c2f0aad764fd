#include "simulator/wire_decoder.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "simulator/power_packets.h"

namespace fpsim {

namespace {

using fp::ProtocolKind;
namespace ctl = fp::ctl;

// A frame longer than this without its end is taken for noise.
constexpr std::size_t kMaxFrame = 256 * 1024;
constexpr std::string_view kXmlEnd = "</pakiet>";
constexpr std::size_t kPowerChannel = 2;
constexpr std::string_view kStartBytes = "\x1b\x01\x02\x12\x05\x10\x07\x1a<";

struct Match {
    enum State { Complete, Incomplete, Skip } state = Skip;
    std::size_t length = 1;  // Complete: length of the frame; Skip: bytes to drop
    std::size_t resume = 0;  // Skip: bytes after the drop already searched for the next end
};

Match Waiting(std::string_view buf) {
    return buf.size() > kMaxFrame ? Match{Match::Skip, 1} : Match{Match::Incomplete, 0};
}

// ESC "P" ... ESC "\". A second ESC "P" before the end means the first frame was cut off.
Match MatchNative(std::string_view buf, std::size_t from) {
    if (buf.size() < 2) return {Match::Incomplete, 0};
    if (buf[1] != 'P') return {Match::Skip, 1};
    for (std::size_t i = std::max<std::size_t>(from, 3) - 1; i + 1 < buf.size(); ++i) {
        if (buf[i] != ctl::ESC) continue;
        if (buf[i + 1] == '\\') return {Match::Complete, i + 2};
        if (buf[i + 1] == 'P') return {Match::Skip, i};
    }
    return Waiting(buf);
}

// SOH, identity text, STX, FS, "00T", payload, ETX, four sum digits, EOT.
Match MatchHs(std::string_view buf, std::size_t from) {
    // A stray SOH must not hold up what follows it: the header shows at once.
    constexpr std::size_t kStx = 1 + fp::kHsIdentity.size();
    for (std::size_t i = std::max<std::size_t>(from, 1); i < buf.size() && i <= kStx + 1; ++i) {
        bool fits = i < kStx ? static_cast<unsigned char>(buf[i]) >= 0x20
                             : buf[i] == (i == kStx ? ctl::STX : ctl::FS);
        if (!fits) return {Match::Skip, 1};
    }
    for (std::size_t i = std::max<std::size_t>(from, 1); i < buf.size(); ++i) {
        if (buf[i] == ctl::SOH) return {Match::Skip, i};
        if (buf[i] == ctl::EOT && i >= fp::kHsHeaderSize + 5 && buf[i - 5] == ctl::ETX) {
            return {Match::Complete, i + 1};
        }
    }
    return Waiting(buf);
}

// STX [CR] body, two checksum digits, ETX.
Match MatchTaxi(std::string_view buf, std::size_t from) {
    // STX FS is the inside of an HS frame whose SOH got lost, not a taxi frame.
    if (buf.size() >= 2 && buf[1] == ctl::FS) return {Match::Skip, 1};
    for (std::size_t i = std::max<std::size_t>(from, 2) - 1; i < buf.size(); ++i) {
        if (buf[i] == ctl::STX) return {Match::Skip, i};
        if (buf[i] == ctl::ETX) return {Match::Complete, i + 1};
        // A native frame behind a stray STX.
        if (buf[i] == ctl::ESC && i + 1 < buf.size() && buf[i + 1] == 'P') return {Match::Skip, i};
    }
    return Waiting(buf);
}

// DC2, channel byte, length 1..254, piece.
Match MatchChunk(std::string_view buf) {
    if (buf.size() >= 2 &&
        std::find(fp::kChannelBytes.begin(), fp::kChannelBytes.end(),
                  static_cast<std::uint8_t>(buf[1])) == fp::kChannelBytes.end()) {
        return {Match::Skip, 1};
    }
    if (buf.size() < 3) return {Match::Incomplete, 0};
    std::size_t length = static_cast<unsigned char>(buf[2]);
    if (length == 0 || length > fp::kMaxChunkPiece) return {Match::Skip, 1};
    if (buf.size() < 3 + length) return {Match::Incomplete, 0};
    return {Match::Complete, 3 + length};
}

// Plain XML text up to "</pakiet>". A control byte on the way means the "<" was noise, and
// so was every "<" before that byte: each would run into it too. Each byte is looked at once,
// however many "<" come.
Match MatchXml(std::string_view buf, std::size_t from) {
    std::size_t start = std::max<std::size_t>(from, kXmlEnd.size()) - (kXmlEnd.size() - 1);
    std::size_t end = buf.find(kXmlEnd, start);
    std::size_t stop = end == std::string_view::npos ? buf.size() : end;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < stop; ++i) {
        unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return {Match::Skip, i};
    }
    if (end != std::string_view::npos) return {Match::Complete, end + kXmlEnd.size()};
    if (buf.size() <= kMaxFrame) return {Match::Incomplete, 0};
    // Too long to be a packet: only a "<" that leaves room for a whole one may still start
    // one, and what follows it is searched already.
    std::size_t next = buf.find('<', buf.size() - kMaxFrame);
    if (next == std::string_view::npos) return {Match::Skip, buf.size()};
    return {Match::Skip, next, buf.size() - next};
}

bool IsOneByteRequest(char c) {
    return c == ctl::ENQ || c == ctl::DLE || c == ctl::BEL || c == kSub;
}

bool SameHex(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

WireEvent MakeEvent(EventType type, ProtocolKind kind, std::string_view raw,
                    std::string_view payload) {
    WireEvent event;
    event.type = type;
    event.kind = kind;
    event.raw = std::string(raw);
    event.payload = std::string(payload);
    return event;
}

// The items a native-protocol text carries: the reassembled text of a channel, or the
// payload of an HS frame. Returns how many bytes were used up.
std::size_t ScanInner(std::string_view text, ProtocolKind kind, std::vector<WireEvent>& events) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string_view view = text.substr(pos);
        Match match;
        switch (view[0]) {
            case ctl::ESC: match = MatchNative(view, 0); break;
            case '<': match = MatchXml(view, 0); break;
            default:
                if (IsOneByteRequest(view[0])) match = {Match::Complete, 1};
                break;
        }
        if (match.state == Match::Incomplete) break;
        if (match.state == Match::Complete) {
            std::string_view frame = view.substr(0, match.length);
            if (frame.size() == 1) {
                events.push_back(MakeEvent(EventType::OneByte, kind, frame, frame));
            } else if (frame[0] == ctl::ESC) {
                events.push_back(
                    MakeEvent(EventType::Command, kind, frame, frame.substr(2, frame.size() - 4)));
            } else {
                events.push_back(MakeEvent(EventType::Xml, kind, frame, frame));
            }
        }
        pos += match.length;
    }
    return pos;
}

// The power channel carries binary packets besides text: a packet starts with SOH, text
// runs up to the next SOH.
std::size_t ScanPowerChannel(std::string_view text, std::vector<WireEvent>& events) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string_view view = text.substr(pos);
        if (view[0] == ctl::SOH) {
            const std::optional<std::size_t> length = PowerPacketLength(view);
            if (!length || *length > view.size()) break;
            if (*length == 0) {
                ++pos;  // a stray SOH
                continue;
            }
            WireEvent event = MakeEvent(EventType::Binary, ProtocolKind::Channel,
                                        view.substr(0, *length), view.substr(0, *length));
            event.intact = PowerPacketSumMatches(event.payload);
            events.push_back(std::move(event));
            pos += *length;
            continue;
        }
        const std::string_view part = view.substr(0, view.find(ctl::SOH));
        const std::size_t used = ScanInner(part, ProtocolKind::Channel, events);
        pos += used;
        if (used < part.size()) break;
    }
    return pos;
}

void EmitTaxi(std::string_view frame, std::vector<WireEvent>& events) {
    std::string_view content = frame.substr(1, frame.size() - 2);
    WireEvent event = MakeEvent(EventType::Command, ProtocolKind::Taxi, frame, content);
    if (content.size() < 2) {
        event.intact = false;
    } else {
        std::string_view digits = content.substr(content.size() - 2);
        event.intact = SameHex(digits, fp::TaxiChecksum(frame.substr(0, frame.size() - 3)));
        content.remove_suffix(2);
        if (!content.empty() && content[0] == ctl::CR) content.remove_prefix(1);
        event.payload = std::string(content);
    }
    events.push_back(std::move(event));
}

void EmitHs(std::string_view frame, std::vector<WireEvent>& events) {
    std::string_view received = frame.substr(frame.size() - 5, 4);
    bool sumOk = SameHex(received, fp::HsSum(frame.substr(1, frame.size() - 6)));
    std::string_view payload = frame.substr(fp::kHsHeaderSize, frame.size() - 30);
    bool handshake = payload.size() == 1 && (payload[0] == ctl::ACK || payload[0] == ctl::NAK);
    if (handshake) {
        // A spoilt handshake is dropped: answering it could start an endless exchange.
        if (sumOk) {
            EventType type = payload[0] == ctl::ACK ? EventType::HsAck : EventType::HsNak;
            events.push_back(MakeEvent(type, ProtocolKind::Hs, frame, payload));
        }
        return;
    }
    if (!sumOk) {
        events.push_back(MakeEvent(EventType::HsBadSum, ProtocolKind::Hs, frame, payload));
        return;
    }
    std::size_t first = events.size();
    ScanInner(payload, ProtocolKind::Hs, events);
    if (events.size() == first) {
        // Text sent without a frame of its own.
        events.push_back(MakeEvent(EventType::Command, ProtocolKind::Hs, frame, payload));
    }
    for (std::size_t i = first; i < events.size(); ++i) events[i].raw.clear();
    events[first].raw = std::string(frame);
    events[first].opensHsFrame = true;
}

}  // namespace

std::size_t WireDecoder::Pending() const {
    std::size_t total = buffer_.size();
    for (const auto& [channel, text] : channels_) total += text.size();
    return total;
}

std::vector<WireEvent> WireDecoder::Feed(std::string_view bytes) {
    buffer_.append(bytes);
    std::vector<WireEvent> events;
    std::size_t pos = 0;
    while (pos < buffer_.size()) {
        std::string_view view = std::string_view(buffer_).substr(pos);
        Match match;
        switch (view[0]) {
            case ctl::ESC: match = MatchNative(view, resume_); break;
            case ctl::SOH: match = MatchHs(view, resume_); break;
            case ctl::STX: match = MatchTaxi(view, resume_); break;
            case ctl::DC2: match = MatchChunk(view); break;
            case '<': match = MatchXml(view, resume_); break;
            default:
                if (IsOneByteRequest(view[0])) {
                    match = {Match::Complete, 1};
                } else {
                    std::size_t next = view.find_first_of(kStartBytes);
                    match = {Match::Skip, next == std::string_view::npos ? view.size() : next};
                }
                break;
        }
        if (match.state == Match::Incomplete) {
            resume_ = view.size();
            break;
        }
        resume_ = match.state == Match::Skip ? match.resume : 0;
        if (match.state == Match::Complete) Emit(view.substr(0, match.length), events);
        pos += match.length;
    }
    buffer_.erase(0, pos);
    return events;
}

void WireDecoder::Emit(std::string_view frame, std::vector<WireEvent>& events) {
    switch (frame[0]) {
        case ctl::ESC:
            events.push_back(MakeEvent(EventType::Command, ProtocolKind::Native, frame,
                                       frame.substr(2, frame.size() - 4)));
            return;
        case ctl::SOH: EmitHs(frame, events); return;
        case ctl::STX: EmitTaxi(frame, events); return;
        case '<':
            events.push_back(MakeEvent(EventType::Xml, ProtocolKind::Native, frame, frame));
            return;
        case ctl::DC2: break;
        default:
            events.push_back(MakeEvent(EventType::OneByte, ProtocolKind::Native, frame, frame));
            return;
    }
    auto channel = static_cast<std::uint8_t>(frame[1]);
    std::string& text = channels_[channel];
    text.append(frame.substr(3));
    std::size_t first = events.size();
    text.erase(0, channel == fp::kChannelBytes[kPowerChannel]
                      ? ScanPowerChannel(text, events)
                      : ScanInner(text, ProtocolKind::Channel, events));
    if (text.size() > kMaxFrame) text.clear();
    for (std::size_t i = first; i < events.size(); ++i) {
        events[i].channel = channel;
        events[i].raw = fp::JoinChannelChunks(events[i].raw, channel);
    }
}

}  // namespace fpsim
