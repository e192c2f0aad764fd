#include "core/frame_cutter.h"

#include <algorithm>

namespace fp::traffic {

namespace {

constexpr std::string_view kXmlEnd = "</pakiet>";

struct Match {
    enum State { Complete, Waiting } state = Waiting;
    std::size_t length = 0;  // Complete: the frame's length (cut short where the next begins)
    std::size_t resume = 0;  // Waiting: how far it was searched
};

constexpr Match Done(std::size_t length) {
    return {Match::Complete, length};
}
constexpr Match Wait(std::size_t resume) {
    return {Match::Waiting, 0, resume};
}

// ESC "P" ... ESC "\"; a second ESC "P" cuts the first frame short.
Match MatchNative(std::string_view buf, std::size_t from) {
    if (buf.size() < 2) return Wait(buf.size());
    if (buf[1] != 'P') return Done(1);
    for (std::size_t i = std::max<std::size_t>(from, 3) - 1; i + 1 < buf.size(); ++i) {
        if (buf[i] != ctl::ESC) continue;
        if (buf[i + 1] == '\\') return Done(i + 2);
        if (buf[i + 1] == 'P') return Done(i);
    }
    return Wait(buf.size());
}

// SOH ... ETX, four sum digits, EOT; the next SOH cuts it short.
Match MatchHs(std::string_view buf, std::size_t from) {
    for (std::size_t i = std::max<std::size_t>(from, 1); i < buf.size(); ++i) {
        if (buf[i] == ctl::SOH) return Done(i);
        if (buf[i] == ctl::EOT && i >= kHsHeaderSize + 5 && buf[i - 5] == ctl::ETX)
            return Done(i + 1);
    }
    return Wait(buf.size());
}

// STX ... ETX; the next STX cuts it short.
Match MatchTaxi(std::string_view buf, std::size_t from) {
    for (std::size_t i = std::max<std::size_t>(from, 1); i < buf.size(); ++i) {
        if (buf[i] == ctl::STX) return Done(i);
        if (buf[i] == ctl::ETX) return Done(i + 1);
    }
    return Wait(buf.size());
}

// Chunks DC2, channel, length, piece, until what they carry is whole: one byte, or a native
// frame up to its ESC "\". A byte that starts no chunk where one is due cuts it short.
// `from` is a chunk boundary already passed.
Match MatchChunks(std::string_view buf, std::size_t from) {
    std::string head;  // the first two carried bytes
    for (std::size_t at = 0; at + 3 <= buf.size() && head.size() < 2 && buf[at] == ctl::DC2;) {
        const std::string_view piece = buf.substr(at + 3, static_cast<unsigned char>(buf[at + 2]));
        head.append(piece.substr(0, 2 - head.size()));
        at += 3 + piece.size();
    }
    std::size_t at = from;
    char last = 0;  // the carried byte before this chunk's piece
    if (at >= 3) last = buf[at - 1];
    while (at < buf.size()) {
        if (buf[at] != ctl::DC2) return Done(at);
        if (at + 3 > buf.size()) return Wait(at);
        const std::size_t length = static_cast<unsigned char>(buf[at + 2]);
        if (at + 3 + length > buf.size()) return Wait(at);
        std::string_view piece = buf.substr(at + 3, length);
        at += 3 + length;
        if (head != "\x1bP") return Done(at);
        for (char c : piece) {
            if (last == ctl::ESC && c == '\\') return Done(at);
            last = c;
        }
    }
    return Wait(at);
}

// Plain XML text up to "</pakiet>"; a control byte on the way ends it as it stands.
Match MatchXml(std::string_view buf, std::size_t from) {
    const std::size_t start = std::max<std::size_t>(from, kXmlEnd.size()) - (kXmlEnd.size() - 1);
    const std::size_t end = buf.find(kXmlEnd, start);
    const std::size_t stop = end == std::string_view::npos ? buf.size() : end;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < stop; ++i) {
        const auto c = static_cast<unsigned char>(buf[i]);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return Done(i);
    }
    if (end != std::string_view::npos) return Done(end + kXmlEnd.size());
    return Wait(buf.size());
}

// Bytes outside a frame. From the printer each is an answer of its own (a status byte);
// towards it a control byte is a request of its own and other bytes run up to the next one.
Match MatchLoose(std::string_view buf, Direction direction) {
    if (direction == Direction::FromPrinter || static_cast<unsigned char>(buf[0]) < 0x20)
        return Done(1);
    std::size_t i = 1;
    while (i < buf.size() && static_cast<unsigned char>(buf[i]) >= 0x20 && buf[i] != '<') ++i;
    return Done(i);
}

// The rest of a frame given out at the limit: up to that frame's end, or up to where the
// next one begins, so a peer that streams without end is shown in blocks, not byte by byte.
// Done(0): no rest here, a frame begins at once.
Match MatchTail(std::string_view buf, char lead, std::size_t from) {
    if (lead == '<') {
        const std::size_t start =
            std::max<std::size_t>(from, kXmlEnd.size()) - (kXmlEnd.size() - 1);
        const std::size_t end = buf.find(kXmlEnd, start);
        const std::size_t stop = end == std::string_view::npos ? buf.size() : end;
        for (std::size_t i = from; i < stop; ++i) {
            const auto c = static_cast<unsigned char>(buf[i]);
            if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return Done(i);
        }
        if (end != std::string_view::npos) return Done(end + kXmlEnd.size());
        return Wait(buf.size());
    }
    for (std::size_t i = from; i < buf.size(); ++i) {
        const char c = buf[i];
        switch (lead) {
            case ctl::ESC:
                if (c != ctl::ESC) break;
                if (i + 1 == buf.size()) return Wait(i);
                if (buf[i + 1] == '\\') return Done(i + 2);
                if (buf[i + 1] == 'P') return Done(i);
                break;
            case ctl::SOH:
                if (c == ctl::SOH) return Done(i);
                if (c == ctl::EOT) return Done(i + 1);
                break;
            case ctl::STX:
                if (c == ctl::STX) return Done(i);
                if (c == ctl::ETX) return Done(i + 1);
                break;
            default:
                if (c == ctl::ESC || c == ctl::SOH || c == ctl::STX || c == ctl::DC2)
                    return Done(i);
                break;
        }
    }
    return Wait(buf.size());
}

}  // namespace

FrameCutter::FrameCutter(Direction direction, ProtocolKind kind, std::size_t limit)
    : direction_(direction), kind_(kind), limit_(std::max<std::size_t>(limit, 1)) {}

std::vector<std::string> FrameCutter::Feed(std::string_view bytes) {
    std::vector<std::string> frames;
    buffer_.append(bytes);
    std::size_t pos = 0;
    while (pos < buffer_.size()) {
        const std::string_view view = std::string_view(buffer_).substr(pos);
        Match match;
        if (tail_ != 0) {
            match = MatchTail(view, tail_, scanned_);
            if (match.state == Match::Complete) {
                tail_ = 0;
                if (match.length == 0) {
                    scanned_ = 0;
                    continue;
                }
            }
        } else {
            switch (view[0]) {
                case ctl::ESC: match = MatchNative(view, scanned_); break;
                case ctl::SOH: match = MatchHs(view, scanned_); break;
                case ctl::STX: match = MatchTaxi(view, scanned_); break;
                case ctl::DC2:
                    // Outside kind 3 a DC2 is a byte like any other.
                    match = kind_ == ProtocolKind::Channel ? MatchChunks(view, scanned_)
                                                           : MatchLoose(view, direction_);
                    break;
                case '<':
                    match = direction_ == Direction::ToPrinter ? MatchXml(view, scanned_)
                                                               : MatchLoose(view, direction_);
                    break;
                default: match = MatchLoose(view, direction_); break;
            }
        }
        if (match.state == Match::Waiting) {
            if (view.size() < limit_) {
                scanned_ = match.resume;
                break;
            }
            match = Done(view.size());
            if (tail_ == 0) tail_ = view[0];
        }
        frames.emplace_back(view.substr(0, match.length));
        pos += match.length;
        scanned_ = 0;
    }
    buffer_.erase(0, pos);
    return frames;
}

std::string FrameCutter::Flush() {
    std::string frame;
    frame.swap(buffer_);
    scanned_ = 0;
    tail_ = 0;
    return frame;
}

std::vector<DecodedFrame> DecodeTraffic(std::string_view bytes, Direction direction,
                                        ProtocolKind kind) {
    FrameCutter cutter(direction, kind, bytes.size() + 1);
    std::vector<std::string> frames = cutter.Feed(bytes);
    if (cutter.Pending()) frames.push_back(cutter.Flush());
    std::vector<DecodedFrame> decoded;
    decoded.reserve(frames.size());
    for (const std::string& frame : frames) decoded.push_back(DecodeFrame(frame, direction, kind));
    return decoded;
}

}  // namespace fp::traffic
