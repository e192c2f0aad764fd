/*
 * Collects one call's traffic as timestamped text lines, with secret fields masked and control
 * bytes written out as text. The lines are appended to a log file on Flush. Sent and Received both
 * go through Add. Flush and Discard empty the buffer, so each line is written at most once.
 */
#include "printerlib/transmission_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/notation.h"
#include "core/secret_fields.h"
#include "core/unique_fd.h"

namespace fplib {

namespace {

std::string Timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Epoch milliseconds modulo 1000 restore the fraction that to_time_t drops; for example, an
    // epoch time ending in …123456 ms gives 456.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // localtime_r fills this caller-owned tm rather than localtime's shared static buffer.
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(ms));
    return text;
}

}  // namespace

void TransmissionLog::Sent(std::string_view bytes) {
    Add('>', bytes);
}

void TransmissionLog::Received(std::string_view bytes) {
    // An empty read leaves no line, but a sent packet is logged even when it is empty.
    if (!bytes.empty()) Add('<', bytes);
}

void TransmissionLog::Add(char direction, std::string_view bytes) {
    // Secrets are masked on the raw bytes before the control bytes are turned into text.
    lines_.push_back(Timestamp() + " " + direction + " " +
                     fp::ControlCharsToText(fp::HideSecretFields(bytes, fp::kMaskedSecret)));
}

void TransmissionLog::Flush(const std::string& fileName) {
    // With nothing to write or no file set, the buffer is still cleared, so these lines cannot
    // slip into a later call's flush.
    if (lines_.empty() || fileName.empty()) {
        lines_.clear();
        return;
    }
    std::error_code ignored;
    // Errors are ignored here; if the folder cannot be made, open fails below and the lines are
    // dropped.
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), ignored);
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    // Cleared before writing, so a failed write loses these lines instead of repeating them in the
    // next flush.
    lines_.clear();
    // The traffic of a whole session is nobody else's business: a new log is private.
    const fp::UniqueFd fd(
        ::open(fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    if (!fd.Valid()) return;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd.Get(), text.data() + done, text.size() - done);
        // An interrupted write is retried; any other error, or a write of zero bytes, abandons the
        // rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace fplib
