/*
 * Runs the native protocol over a PrinterLink. Exchange settles the link, clears input, writes a
 * frame and reads one framed reply; Command switches on error-report mode once and then expects
 * only an error code, while Query accepts a code before its data. Any incomplete read sets
 * unsettled_, and the next exchange first probes with the clock query to skip late replies. Frames
 * that WriteRaw gets back that are not codes wait in held_ for ReadRaw.
 */
#include "printerlib/native_session.h"

#include <algorithm>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/error_tables.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "printerlib/lib_error.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

constexpr std::size_t kMaxReply = 4096;
// ESC backslash closes a frame; every framed reply read stops at it and must end with it.
constexpr const char* kFrameEnd = "\x1b\\";
// Late replies to skip while settling the link: a printer holds few answers at a time.
constexpr int kMaxLateReplies = 8;
// "Odsyłanie kodu błędu": the printer answers each command with its error code only.
constexpr int kErrorReportMode = 3;

// A body holding ESC would end its frame early and the rest would go as a command of its own.
void RefuseEsc(const std::string& body) {
    if (body.find('\x1b') != std::string::npos)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the command \"" +
                                                    fp::ControlCharsToText(body) +
                                                    "\" holds ESC, which ends a command");
}

std::string Frame(const std::string& body, unsigned options) {
    return fp::FrameForSend(body, options, fp::ProtocolKind::Native);
}

}  // namespace

LibraryError NoAnswer(const PrinterLink& link, int timeoutMs) {
    return LibraryError(kErrTimeout, "The printer" + link.OnPort() + " did not answer within " +
                                         std::to_string(timeoutMs) + " ms");
}

LibraryError PrinterRefused(int code) {
    return LibraryError(kErrPrinter, "The printer reported error " + std::to_string(code), code,
                        fp::ErrorDescription(code));
}

void NativeSession::EnsureErrorReports(int timeoutMs) {
    if (errorReportsOn_) return;
    // This calls Exchange rather than Command, because Command would call back here while the flag
    // is still unset.
    const std::string body = Exchange(
        Frame(fp::cmd::ErrorHandlingMode(kErrorReportMode), fp::opt::Checksum | fp::opt::Wrap),
        timeoutMs);
    const std::optional<int> code = ErrorReportCode(body);
    if (!code)
        throw LibraryError(kErrBadReply, "The printer's reply could not be understood: " +
                                             fp::ControlCharsToText(body));
    if (*code != 0) throw PrinterRefused(*code);
    // The flag is set only after a code of 0, so a refused or garbled switch is tried again on the
    // next Command.
    errorReportsOn_ = true;
}

LinkRead NativeSession::ReadLink(std::size_t max, std::string_view end, int timeoutMs) {
    LinkRead reply = link_.Read(max, end, timeoutMs);
    // A reply cut short may finish arriving later and would then be read as the answer to the next
    // command.
    if (!reply.complete) unsettled_ = true;
    return reply;
}

void NativeSession::Settle(int timeoutMs) {
    if (!unsettled_) return;
    ClearInput();
    // The clock query goes without a checksum. Its answer is recognised by its code, so any other
    // reply read before it is a late reply and is dropped.
    const std::string probe = Frame(kClock, fp::opt::Wrap);
    log_.Sent(probe);
    link_.Write(probe);
    // At most kMaxLateReplies framed replies are read. A read that times out throws from
    // ReadFramedReply, and the link stays unsettled for the next try.
    for (int i = 0; i < kMaxLateReplies; ++i) {
        // Each late reply ends at its frame's end; the probe's answer starts with its code.
        const std::string body = fp::NativeReplyBody(ReadFramedReply(timeoutMs));
        if (body.starts_with(std::string("1") + kClockReply)) {
            unsettled_ = false;
            return;
        }
    }
    throw LibraryError(
        kErrBadReply, "The printer" + link_.OnPort() + " kept sending replies to earlier commands");
}

std::string NativeSession::Exchange(const std::string& frame, int timeoutMs) {
    // Settling comes before clearing input so that the probe consumes the late replies; the clear
    // then drops whatever is left.
    Settle(timeoutMs);
    ClearInput();
    log_.Sent(frame);
    link_.Write(frame);
    return fp::NativeReplyBody(ReadFramedReply(timeoutMs));
}

std::string NativeSession::ReadFramedReply(int timeoutMs) {
    LinkRead reply = ReadLink(kMaxReply, kFrameEnd, timeoutMs);
    log_.Received(reply.data);
    if (!reply.complete) {
        if (reply.data.empty()) throw NoAnswer(link_, timeoutMs);
        throw LibraryError(kErrTimeout, "The reply of the printer" + link_.OnPort() +
                                            " did not end within " + std::to_string(timeoutMs) +
                                            " ms");
    }
    // The check needs ESC P somewhere and the frame end last. The whole read is returned, and
    // callers cut the body out with fp::NativeReplyBody.
    const std::size_t start = reply.data.find("\x1bP");
    if (start == std::string::npos || !reply.data.ends_with(kFrameEnd))
        throw LibraryError(kErrBadReply, "The printer's reply could not be understood: " +
                                             fp::ControlCharsToText(reply.data));
    return std::move(reply.data);
}

void NativeSession::Command(const std::string& body, int timeoutMs) {
    RefuseEsc(body);
    EnsureErrorReports(timeoutMs);
    const std::string reply = Exchange(Frame(body, fp::opt::Checksum | fp::opt::Wrap), timeoutMs);
    const std::optional<int> code = ErrorReportCode(reply);
    if (!code)
        throw LibraryError(kErrBadReply, "The printer's reply could not be understood: " +
                                             fp::ControlCharsToText(reply));
    if (*code != 0) throw PrinterRefused(*code);
}

std::string NativeSession::Query(const std::string& body, unsigned options, int timeoutMs) {
    RefuseEsc(body);
    // Query does not switch on error reports; it uses the caller's options and works whether the
    // mode is on or off.
    std::string reply = Exchange(Frame(body, options), timeoutMs);
    // In the error-report mode the printer reports on the question before it replies.
    if (const std::optional<int> code = ErrorReportCode(reply)) {
        if (*code != 0) throw PrinterRefused(*code);
        // The data comes as a second frame read straight from the link, without resending or
        // clearing input. A second code means that no data came.
        reply = fp::NativeReplyBody(ReadFramedReply(timeoutMs));
        if (ErrorReportCode(reply))
            throw LibraryError(kErrBadReply, "The printer answered without the data asked for");
    }
    return reply;
}

std::uint8_t NativeSession::StatusByte(char request, int timeoutMs) {
    Settle(timeoutMs);
    link_.ClearInput();
    const std::string frame(1, request);
    log_.Sent(frame);
    link_.Write(frame);
    // The status byte comes alone, with no frame end, so anything but exactly one byte fails as no
    // answer.
    LinkRead reply = ReadLink(1, {}, timeoutMs);
    log_.Received(reply.data);
    if (!reply.complete || reply.data.size() != 1) throw NoAnswer(link_, timeoutMs);
    return static_cast<std::uint8_t>(reply.data[0]);
}

void NativeSession::Signal(char byte) {
    const std::string frame(1, byte);
    log_.Sent(frame);
    link_.Write(frame);
}

void NativeSession::WriteRaw(const std::string& bytes, int timeoutMs) {
    Settle(timeoutMs);
    log_.Sent(bytes);
    link_.Write(bytes);
    const bool framed = bytes.starts_with("\x1bP") && bytes.ends_with(kFrameEnd);
    // A reply is read only when error reports are on and the bytes form one whole frame. A code is
    // checked, and any other frame is kept for ReadRaw.
    if (!errorReportsOn_ || !framed) return;
    std::string reply = ReadFramedReply(timeoutMs);
    if (const std::optional<int> code = ErrorReportCode(fp::NativeReplyBody(reply))) {
        if (*code != 0) throw PrinterRefused(*code);
        return;
    }
    held_ += reply;
}

LinkRead NativeSession::ReadRaw(std::size_t max, const std::string& end, int timeoutMs) {
    LinkRead out;
    if (!held_.empty()) {
        // Already logged when it came with its packet.
        std::size_t take = std::min(max, held_.size());
        const std::size_t at = end.empty() ? std::string::npos : held_.find(end);
        // For example, with held_ as "AB", then the frame end, then "CD", and max 10: at is 2 and
        // take is 4. The frame end is included, the read is complete and "CD" stays held.
        if (at != std::string::npos && at + end.size() <= max) take = at + end.size();
        out.data = held_.substr(0, take);
        held_.erase(0, take);
        out.complete = out.data.size() == max || at != std::string::npos;
        if (out.complete) return out;
    }
    LinkRead more = ReadLink(max - out.data.size(), end, timeoutMs);
    log_.Received(more.data);
    out.data += more.data;
    out.complete = more.complete;
    return out;
}

void NativeSession::ClearInput() {
    // Clearing drops the held frames too, so a later Exchange never mistakes them for its reply.
    held_.clear();
    link_.ClearInput();
}

}  // namespace fplib
