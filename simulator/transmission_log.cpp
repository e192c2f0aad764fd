/*
 * Appends timestamped records of link traffic to the bounded log and maps link kinds to the log's
 * port numbers.
 */
#include "simulator/transmission_log.h"

#include <cstdio>
#include <ctime>

namespace fpsim {

namespace {

std::string Stamp(std::chrono::system_clock::time_point now) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    // The time is split into whole seconds and the leftover milliseconds; for example, 5042 ms
    // after a whole minute gives seconds 5 and ":042".
    const std::time_t seconds = static_cast<std::time_t>(ms.count() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms.count() % 1000));
    return text;
}

}  // namespace

void TransmissionLog::Add(int port, int direction, std::string_view bytes,
                          std::chrono::system_clock::time_point now) {
    const std::string time = Stamp(now);
    // Long stretches are logged in pieces, as a printer's buffer holds them.
    for (std::size_t at = 0; at < bytes.size(); at += kMaxRecordBytes) {
        records.push_back({port, direction, time, std::string(bytes.substr(at, kMaxRecordBytes))});
        if (records.size() > kMaxRecords) records.pop_front();
    }
}

int LogPort(std::string_view portType) {
    if (portType == "RS232") return 1;
    if (portType == "TCP/IP") return 2;
    return 3;
}

}  // namespace fpsim
