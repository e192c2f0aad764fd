#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace fpsim {

// One stretch of bytes on a link as the printer logged it.
struct LogRecord {
    int port = 1;       // 1 the serial link (pty), 2 TCP/IP, 3 the hub
    int direction = 0;  // 0 the host sent it (the printer received), 1 the printer sent it
    std::string time;   // "YYYY-MM-DD HH:NN:SS:ZZZ"
    std::string bytes;
};

// What the printer really received and sent on each link, oldest first, and the read of it
// in progress ("?m").
struct TransmissionLog {
    static constexpr std::size_t kMaxRecords = 2000;
    static constexpr std::size_t kMaxRecordBytes = 1024;

    std::deque<LogRecord> records;
    std::vector<LogRecord> reading;  // the records of the port being read, taken at its start
    std::size_t next = 0;
    bool open = false;

    void Add(int port, int direction, std::string_view bytes,
             std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

// The log's number for a link of this kind ("RS232", "TCP/IP", anything else the hub).
int LogPort(std::string_view portType);

}  // namespace fpsim
