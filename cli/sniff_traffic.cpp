#include "cli/sniff_traffic.h"

#include <time.h>

#include <cstdio>

#include "cli/console_host.h"
#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/traffic_decoder.h"
#include "links/sys_error.h"

namespace fpcli {

namespace {

using fp::traffic::Direction;

// The log stays readable: its reader refuses files above the size cap, and hex doubles
// every byte.
constexpr std::size_t kMaxLogBytes = fp::ops::online::kMaxLogFileBytes / 4;

struct ClockTime {
    tm local{};
    int ms = 0;
};

ClockTime Split(std::chrono::system_clock::time_point at) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch());
    const time_t seconds = static_cast<time_t>(ms.count() / 1000);
    ClockTime t;
    localtime_r(&seconds, &t.local);
    t.ms = static_cast<int>(ms.count() % 1000);
    return t;
}

// "HH:MM:SS.mmm" for the screen.
std::string ScreenTime(const ClockTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.local.tm_hour, t.local.tm_min,
                  t.local.tm_sec, t.ms);
    return text;
}

// "YYYY-MM-DD HH:NN:SS:ZZZ" for the log.
std::string LogTime(const ClockTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d:%03d", t.local.tm_year + 1900,
                  t.local.tm_mon + 1, t.local.tm_mday, t.local.tm_hour, t.local.tm_min,
                  t.local.tm_sec, t.ms);
    return text;
}

}  // namespace

SniffTraffic::SniffTraffic(std::ostream& out, std::ostream& err, fp::ProtocolKind kind, int logPort)
    : out_(out),
      err_(err),
      kind_(kind),
      port_("COM" + std::to_string(logPort)),
      toPrinter_(Direction::ToPrinter, kind),
      fromPrinter_(Direction::FromPrinter, kind) {}

void SniffTraffic::Add(Direction direction, std::string_view bytes) {
    const auto now = std::chrono::system_clock::now();
    auto& cutter = direction == Direction::ToPrinter ? toPrinter_ : fromPrinter_;
    for (const std::string& frame : cutter.Feed(bytes)) Frame(direction, frame, now);
}

void SniffTraffic::Finish() {
    const auto now = std::chrono::system_clock::now();
    if (toPrinter_.Pending()) Frame(Direction::ToPrinter, toPrinter_.Flush(), now);
    if (fromPrinter_.Pending()) Frame(Direction::FromPrinter, fromPrinter_.Flush(), now);
}

void SniffTraffic::Frame(Direction direction, const std::string& frame,
                         std::chrono::system_clock::time_point at) {
    const ClockTime time = Split(at);
    const bool sent = direction == Direction::ToPrinter;
    out_ << ScreenTime(time) << (sent ? " > " : " < ") << fp::SequenceToText(frame) << '\n';
    const std::string text = ExplainText(fp::traffic::DecodeFrame(frame, direction, kind_));
    for (std::size_t at = 0; !text.empty() && at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out_ << "  " << TerminalText(text.substr(at, end - at)) << '\n';
        at = end + 1;
    }
    out_.flush();

    if (logFull_) return;
    if (log_.size() >= static_cast<std::size_t>(fp::ops::online::kMaxLogRecords) ||
        logBytes_ + frame.size() > kMaxLogBytes) {
        logFull_ = true;
        err_ << "fpcli sniff: the log is full; later frames are shown but not logged" << std::endl;
        return;
    }
    logBytes_ += frame.size();
    log_.push_back({port_, LogTime(time), sent ? 0 : 1, frame});
}

void SaveSniffLog(const std::string& path, const fp::ops::online::Log& log) {
    fp::IniFile file;
    fp::ops::online::WriteLog(file, log);
    // Traffic may carry passwords and PINs.
    if (const int err = fp::WriteFileAtomically(path, file.Text(), fp::NewFileMode::Private);
        err != 0)
        throw fp::Error("fpcli sniff: cannot write " + path + ": " + fp::SystemMessage(err));
}

}  // namespace fpcli
