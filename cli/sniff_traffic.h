#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "core/frame_cutter.h"
#include "operations/model/online/transmission_log.h"

namespace fpcli {

// What a sniff saw: each direction cut into frames, one line per frame with its decoding,
// and the frames kept as a transmission log.
class SniffTraffic {
public:
    // `logPort`: the port number the log's records name.
    SniffTraffic(std::ostream& out, std::ostream& err, fp::ProtocolKind kind, int logPort);

    void Add(fp::traffic::Direction direction, std::string_view bytes);
    // Gives out the unfinished frames as they stand.
    void Finish();

    const fp::ops::online::Log& Log() const { return log_; }

private:
    void Frame(fp::traffic::Direction direction, const std::string& frame,
               std::chrono::system_clock::time_point at);

    std::ostream& out_;
    std::ostream& err_;
    fp::ProtocolKind kind_;
    std::string port_;
    fp::traffic::FrameCutter toPrinter_;
    fp::traffic::FrameCutter fromPrinter_;
    fp::ops::online::Log log_;
    std::size_t logBytes_ = 0;
    bool logFull_ = false;
};

// Writes the log as a ".log" file, replacing the file whole. Throws fp::Error.
void SaveSniffLog(const std::string& path, const fp::ops::online::Log& log);

}  // namespace fpcli
