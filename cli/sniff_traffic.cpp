/*
 * Collects both directions of a sniff. Raw chunks go through one frame cutter per direction. Each
 * whole frame is decoded, printed with its time, sent as a JSON event when JSON output is on, and
 * appended to an in-memory transmission log that SaveSniffLog writes out. Finish must come last to
 * give out the partial frames the cutters still hold.
 */
#include "cli/sniff_traffic.h"

#include "cli/console_host.h"
#include "cli/json_report.h"
#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/secret_fields.h"
#include "core/traffic_decoder.h"
#include "core/traffic_record.h"
#include "links/sys_error.h"

namespace fpcli {

namespace {

using fp::traffic::Direction;

// The log stays readable: its reader refuses files above the size cap, and hex doubles
// every byte.
constexpr std::size_t kMaxLogBytes = fp::ops::online::kMaxLogFileBytes / 4;

}  // namespace

// The records name the port as COM plus logPort, so logPort 3 gives "COM3".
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
    // Every frame completed by one chunk gets the same timestamp, taken when that chunk arrived.
    for (const std::string& frame : cutter.Feed(bytes)) Frame(direction, frame, now);
}

void SniffTraffic::Finish() {
    const auto now = std::chrono::system_clock::now();
    // Frames still held are given out unfinished, the printer's requests before its replies.
    if (toPrinter_.Pending()) Frame(Direction::ToPrinter, toPrinter_.Flush(), now);
    if (fromPrinter_.Pending()) Frame(Direction::FromPrinter, fromPrinter_.Flush(), now);
}

void SniffTraffic::Frame(Direction direction, const std::string& frame,
                         std::chrono::system_clock::time_point at) {
    const bool sent = direction == Direction::ToPrinter;
    // Passwords, PINs and keys stay off the terminal; the private log keeps them.
    const std::string shown = fp::HideSecretFields(frame, fp::kMaskedSecret);
    const std::string explained =
        ExplainIndented(fp::traffic::DecodeFrame(shown, direction, kind_), "  ");
    if (Json())
        Json()->Event(JsonEvent("exchange")
                          .String("direction", sent ? "sent" : "received")
                          .String("frame", fp::SequenceToText(shown))
                          .String("time", fp::traffic::ClockTimeText(at))
                          .String("explain", explained));
    out_ << fp::traffic::ClockTimeText(at) << (sent ? " > " : " < ") << fp::SequenceToText(shown)
         << '\n'
         << TerminalText(explained) << std::flush;

    // Once either the record count or the byte budget is reached, the log stays closed for the
    // rest of the sniff, so the warning prints only once. A large frame that does not fit closes
    // the log even if a smaller later frame would have fitted.
    if (logFull_) return;
    if (log_.size() >= static_cast<std::size_t>(fp::ops::online::kMaxLogRecords) ||
        logBytes_ + frame.size() > kMaxLogBytes) {
        logFull_ = true;
        err_ << "fpcli sniff: the log is full; later frames are shown but not logged" << std::endl;
        return;
    }
    logBytes_ += frame.size();
    // The log keeps the unmasked frame, counted in raw bytes; direction 0 marks a sent frame and 1
    // a received one.
    log_.push_back({port_, fp::traffic::LogTimeText(at), sent ? 0 : 1, frame});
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
