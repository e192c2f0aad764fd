/*
 * Keeps a bounded, oldest-first record of the packets of one exchange series and turns its entries
 * into text for views. Each entry gets a serial, a millisecond offset from the series' first
 * packet taken from a steady clock, and a wall-clock time. The short Add reads both clocks and
 * forwards to the full Add. Clear drops the entries and the start time, so the next Add opens a
 * new series, and it bumps the series number. EntryText joins the offset, the local time and the
 * bytes in printable notation, and on request each frame's decoding.
 */
#include "core/traffic_record.h"

#include <cstdio>
#include <ctime>

#include "core/frame_cutter.h"
#include "core/notation.h"

namespace fp::traffic {

namespace {

struct LocalTime {
    std::tm tm{};
    int ms = 0;
};

// Splits a wall time into local calendar fields plus milliseconds 0..999.
LocalTime Local(TrafficRecord::ClockTime at) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(at.time_since_epoch()).count();
    long long seconds = sinceEpoch / 1000;
    long long ms = sinceEpoch % 1000;
    // Division truncates toward zero, so -1500 ms gives -1 s and -500 ms; borrowing a second turns
    // that into -2 s and 500 ms.
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    LocalTime out;
    const std::time_t t = static_cast<std::time_t>(seconds);
    localtime_r(&t, &out.tm);
    out.ms = static_cast<int>(ms);
    return out;
}

}  // namespace

void TrafficRecord::Add(Direction direction, ProtocolKind kind, const std::string& port,
                        LinkId link, std::string bytes) {
    Add(direction, kind, port, link, std::move(bytes), std::chrono::steady_clock::now(),
        std::chrono::system_clock::now());
}

void TrafficRecord::Add(Direction direction, ProtocolKind kind, const std::string& port,
                        LinkId link, std::string bytes, SteadyTime now, ClockTime at) {
    // The first packet after construction or Clear fixes the zero point of `ms`, so that packet's
    // offset is 0.
    if (!started_) {
        started_ = true;
        start_ = now;
    }
    TrafficEntry entry;
    // next_ is not reset by Clear, so serials keep rising across series.
    entry.serial = next_++;
    entry.direction = direction;
    entry.kind = kind;
    entry.port = port;
    entry.link = link;
    entry.bytes = std::move(bytes);
    entry.ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
    entry.at = at;
    bytes_ += entry.bytes.size();
    entries_.push_back(std::move(entry));
    // The size() > 1 guard keeps the newest packet even when it alone exceeds kMaxBytes: a single
    // 9 MiB packet stays as the only entry.
    while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        bytes_ -= entries_.front().bytes.size();
        entries_.pop_front();
    }
}

void TrafficRecord::Clear() {
    entries_.clear();
    bytes_ = 0;
    started_ = false;
    ++series_;
}

std::string LogTimeText(TrafficRecord::ClockTime at) {
    const LocalTime t = Local(at);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", t.tm.tm_year + 1900,
                  t.tm.tm_mon + 1, t.tm.tm_mday, t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec, t.ms);
    return text;
}

std::string ClockTimeText(TrafficRecord::ClockTime at) {
    const LocalTime t = Local(at);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.tm.tm_hour, t.tm.tm_min, t.tm.tm_sec,
                  t.ms);
    return text;
}

std::string EntryText(const TrafficEntry& entry, bool decode) {
    std::string text = "+" + std::to_string(entry.ms) + " ms  " + ClockTimeText(entry.at) + "  " +
                       SequenceToText(entry.bytes);
    if (!decode) return text;
    // Several frames may travel in one write (collected commands): each gets its decoding.
    std::string below;
    for (const DecodedFrame& frame : DecodeTraffic(entry.bytes, entry.direction, entry.kind))
        below += ExplainIndented(frame, "    ");
    if (below.empty()) return text;
    // Each ExplainIndented line ends in a line break; dropping the last one leaves the text
    // without a trailing newline.
    below.pop_back();  // the last decoding line ends the text
    return text + '\n' + below;
}

}  // namespace fp::traffic
