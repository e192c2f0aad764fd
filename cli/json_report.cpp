/*
 * Implements the --json report. While a JsonReport lives, std::cout writes into a discarding
 * buffer, and std::cerr passes through a tee that keeps up to 64 KiB of what it writes. Events go
 * as single JSON lines to the original standard output. A global pointer makes the live report
 * reachable through Json(). Refusal, SessionEnded and Summary gather the error code that the
 * closing summary object names.
 */
#include "cli/json_report.h"

#include <iostream>

#include "core/error_tables.h"

namespace fpcli {

namespace {

// One command runs per process: its report is reached from wherever it emits an event.
JsonReport* current = nullptr;

// Enough for every message a run gives; a flood (a long sniff) keeps its beginning.
constexpr std::size_t kKeptBytes = 65536;

// Maps the exit codes that main and the commands return to text; any other value is "unknown".
std::string Meaning(int exitCode) {
    switch (exitCode) {
        case 0: return "done";
        case 1: return "the printer failed or did not reply";
        case 2: return "bad command line or input file";
        case 3: return "the sales program closed its side";
        default: return "unknown";
    }
}

}  // namespace

JsonReport* Json() {
    return current;
}

fp::json::Object JsonEvent(std::string_view name) {
    fp::json::Object object;
    object.String("event", name);
    return object;
}

int JsonReport::Tee::overflow(int c) {
    // EOF is not a byte: it is reported as success without writing or keeping anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    Keep({&byte, 1});
    return to_->sputc(byte);
}

std::streamsize JsonReport::Tee::xsputn(const char* s, std::streamsize n) {
    Keep({s, static_cast<std::size_t>(n)});
    return to_->sputn(s, n);
}

void JsonReport::Tee::Keep(std::string_view bytes) {
    // Keeps only what still fits. For example, with 65530 bytes already kept, a 10-byte write
    // keeps 6 bytes but forwards all 10.
    if (kept_.size() < kKeptBytes) kept_.append(bytes.substr(0, kKeptBytes - kept_.size()));
}

// stdout_ and stderr_ are read before the redirects below, so out_ and the tee write to the real
// streams. Member order puts stderr_ and said_ before tee_, which is built from them.
JsonReport::JsonReport(std::string command)
    : command_(std::move(command)),
      stdout_(std::cout.rdbuf()),
      stderr_(std::cerr.rdbuf()),
      tee_(stderr_, said_),
      out_(stdout_) {
    std::cout.rdbuf(&discard_);
    std::cerr.rdbuf(&tee_);
    current = this;
}

JsonReport::~JsonReport() {
    current = nullptr;
    std::cout.rdbuf(stdout_);
    std::cerr.rdbuf(stderr_);
}

void JsonReport::Event(const fp::json::Object& object) {
    // Flushed at once: a reader follows a long run (a sniff) as it goes.
    out_ << object.Text() << std::endl;
}

void JsonReport::Refusal(int code, const std::string& command, const std::string& text) {
    errorCode_ = code;
    refusalTold_ = true;
    Event(
        JsonEvent("refusal").Integer("code", code).String("command", command).String("text", text));
}

void JsonReport::SessionEnded(int lastErrorCode, const std::string& command) {
    engineCode_ = lastErrorCode;
    engineCommand_ = command;
}

void JsonReport::Summary(int exitCode) {
    // Flushes std::cerr first so every message has reached said_ before said_ is copied.
    std::cerr.flush();
    // Left over from earlier work of the printer when the run went well.
    if (exitCode == 1 && !refusalTold_ && engineCode_ != 0)
        Refusal(engineCode_, engineCommand_, fp::ErrorDescription(engineCode_));
    // Trailing line breaks are trimmed so the message ends at its last text.
    std::string message = said_;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    // An errorCode_ that holds a value, even 0, makes a failed run "refused". Exit codes 0, 2 and
    // 3 keep their own outcome whatever the code.
    fp::json::Object summary = JsonEvent("summary");
    summary.String("command", command_)
        .String("outcome", exitCode == 0   ? "done"
                           : exitCode == 2 ? "bad input"
                           : exitCode == 3 ? "closed"
                           : errorCode_    ? "refused"
                                           : "failed")
        .Integer("exit_code", exitCode)
        .String("meaning", Meaning(exitCode));
    // Without a refusal, both error members are written as JSON null, so every summary carries the
    // same keys.
    if (errorCode_)
        summary.Integer("error_code", *errorCode_)
            .String("error_text", fp::ErrorDescription(*errorCode_));
    else
        summary.Null("error_code").Null("error_text");
    Event(summary.String("message", message));
}

}  // namespace fpcli
