#pragma once

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "core/json_writer.h"

namespace fpcli {

// fpcli's --json: while one lives, standard output carries one JSON object per line instead
// of the text lines, and the summary at the end; standard error is written as ever and kept
// for the summary's message.
class JsonReport {
public:
    explicit JsonReport(std::string command);
    ~JsonReport();
    JsonReport(const JsonReport&) = delete;
    JsonReport& operator=(const JsonReport&) = delete;

    void Event(const fp::json::Object& object);
    // The printer refused a command: an event, and the code the summary names.
    void Refusal(int code, const std::string& command, const std::string& text);
    // The engine's last error code as a session closes: a run that ended on a refusal the
    // engine told in its own words has it there only. It counts when the run failed.
    void SessionEnded(int lastErrorCode, const std::string& command);
    void Summary(int exitCode);

private:
    class Discard : public std::streambuf {
    protected:
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    // Passes every byte on and keeps a copy.
    class Tee : public std::streambuf {
    public:
        Tee(std::streambuf* to, std::string& kept) : to_(to), kept_(kept) {}

    protected:
        int overflow(int c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override { return to_->pubsync(); }

    private:
        void Keep(std::string_view bytes);
        std::streambuf* to_;
        std::string& kept_;
    };

    std::string command_;
    std::streambuf* stdout_;
    std::streambuf* stderr_;
    std::string said_;
    Discard discard_;
    Tee tee_;
    std::ostream out_;
    std::optional<int> errorCode_;
    bool refusalTold_ = false;
    int engineCode_ = 0;
    std::string engineCommand_;
};

// The report of this run; null without --json.
JsonReport* Json();

// An event object with its "event" member set.
fp::json::Object JsonEvent(std::string_view name);

}  // namespace fpcli
