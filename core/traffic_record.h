#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "core/framing.h"
#include "core/link_id.h"
#include "core/traffic_decoder.h"

namespace fp::traffic {

// One packet as it crossed a link, secrets already masked.
struct TrafficEntry {
    std::uint64_t serial = 0;  // counts up over the record's life, never reused
    Direction direction = Direction::ToPrinter;
    ProtocolKind kind = ProtocolKind::Native;
    std::string port;  // the link's name: "COM1", "TCP/IP", ...
    LinkId link = LinkId::Main;
    std::string bytes;
    long long ms = 0;  // since the first packet of the series
    std::chrono::system_clock::time_point at;
};

// The packets of one exchange series, oldest first: the engine adds each packet it writes and
// each reply it reads. The oldest ones go when the record holds more than kMaxEntries packets
// or kMaxBytes bytes (the newest packet always stays), so a long session stays bounded.
class TrafficRecord {
public:
    static constexpr std::size_t kMaxEntries = 10000;
    static constexpr std::size_t kMaxBytes = 8u << 20;

    using SteadyTime = std::chrono::steady_clock::time_point;
    using ClockTime = std::chrono::system_clock::time_point;

    void Add(Direction direction, ProtocolKind kind, const std::string& port, LinkId link,
             std::string bytes);
    void Add(Direction direction, ProtocolKind kind, const std::string& port, LinkId link,
             std::string bytes, SteadyTime now, ClockTime at);
    // A new series begins with the next packet.
    void Clear();

    const std::deque<TrafficEntry>& Entries() const { return entries_; }
    std::uint64_t NextSerial() const { return next_; }
    // Changes with every Clear: a view showing an older series starts again.
    std::uint64_t Series() const { return series_; }
    std::size_t Bytes() const { return bytes_; }

private:
    std::deque<TrafficEntry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t next_ = 0;
    std::uint64_t series_ = 0;
    bool started_ = false;
    SteadyTime start_{};
};

// "YYYY-MM-DD HH:NN:SS:ZZZ" in local time, the time stamp of the ".log" files.
std::string LogTimeText(TrafficRecord::ClockTime at);
// "HH:NN:SS.ZZZ" in local time, the time a packet is shown with.
std::string ClockTimeText(TrafficRecord::ClockTime at);

// How a view shows one packet: "+N ms  HH:NN:SS.ZZZ  " and its bytes in printable notation;
// with `decode`, each frame in it explained on the lines below, indented.
std::string EntryText(const TrafficEntry& entry, bool decode);

}  // namespace fp::traffic
