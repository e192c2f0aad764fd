/*
 * Turns engine callbacks into terminal output. Messages and error-check status lines go to the
 * error stream with their control bytes made printable. Each frame sent or received adds to the
 * wire-byte count and is shown as a "> " or "< " line, as its decoding, or as both. While a JSON
 * report is active, Json() is non-null and frames become "exchange" events instead of text lines.
 * Failures counts every message whose kind is not Information.
 */
#include "cli/console_host.h"

#include <ostream>

#include "cli/json_report.h"
#include "cli/traffic_explain.h"
#include "core/notation.h"

namespace fpcli {

std::string TerminalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // In the C1 branch the ++i consumes the lead byte 0xC2, so only the continuation byte (0x80 to
    // 0x9F) reaches SequenceToText, and the loop's own ++i then moves past both.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A CR directly before an LF is dropped, so "a\r\nb" comes out as "a\nb"; a lone CR falls
        // through to the control branch below.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\t') {
            out += text[i];
        } else if (byte < 0x20 || byte == 0x7F) {
            // Bytes from files and peers must not steer the terminal.
            out += fp::ControlCharsToText(text.substr(i, 1));
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // The C1 controls in UTF-8 (CSI among them).
            out += fp::SequenceToText(text.substr(++i, 1));
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string OneLine(const std::string& text) {
    std::string out = TerminalText(text);
    std::string flat;
    // This runs after TerminalText, so CRLF pairs are already single LFs. Each LF, now the only
    // line break left, is written in notation too, while tabs pass through unchanged.
    for (char c : out) flat += c == '\n' ? fp::ControlCharsToText("\n") : std::string(1, c);
    return flat;
}

void ConsoleHost::ShowMessage(fp::MessageKind kind, const std::string& text,
                              const std::string& /*caption*/) {
    // Every kind other than Information (errors and warnings) counts toward Failures.
    if (kind != fp::MessageKind::Information) ++failures_;
    std::string said = text;
    if (!alias_.empty()) {
        // The search resumes after the inserted path, so a path that itself contains the alias is
        // not rescanned. For example, alias "COM7" with path "/dev/ttyUSB0" turns "COM7 busy" into
        // "/dev/ttyUSB0 busy".
        for (std::size_t at = 0; (at = said.find(alias_, at)) != std::string::npos;
             at += aliasPath_.size())
            said.replace(at, alias_.size(), aliasPath_);
    }
    err_ << TerminalText(said) << std::endl;
}

bool ConsoleHost::AskYesNo(const std::string& text, const std::string& /*caption*/) {
    // Always declines, echoing the question with its answer so the output shows what was turned
    // down.
    err_ << TerminalText(text) << " -> nie" << std::endl;
    return false;
}

void ConsoleHost::ShowErrorDialog() {
    for (const std::string& line : status_) err_ << TerminalText(line) << '\n';
    err_.flush();
}

void ConsoleHost::Exchange(const char* direction, const std::string& printable,
                           fp::traffic::Direction decoded) {
    // Called only when Json() is non-null; the explain member is added only while SetExplain is
    // on.
    fp::json::Object event = JsonEvent("exchange");
    event.String("direction", direction).String("frame", printable);
    if (explain_)
        event.String("explain", ExplainTraffic(fp::TextToSequence(printable), decoded, kind_));
    Json()->Event(event);
}

void ConsoleHost::ShowSent(const std::string& printable) {
    // Counted before any display choice, so WireBytes stays right even when traffic lines and JSON
    // events are both off.
    wireBytes_ += fp::TextToSequence(printable).size();
    if (Json()) {
        if (showTraffic_ || explain_)
            Exchange("sent", printable, fp::traffic::Direction::ToPrinter);
        return;
    }
    if (showTraffic_) out_ << "> " << printable << '\n';
    // Without JSON, the decoding is printed even when the traffic line itself is switched off.
    if (explain_)
        out_ << ExplainTraffic(fp::TextToSequence(printable), fp::traffic::Direction::ToPrinter,
                               kind_);
}

void ConsoleHost::ShowReceived(const std::string& printable) {
    wireBytes_ += fp::TextToSequence(printable).size();
    if (Json()) {
        if (showTraffic_ || explain_)
            Exchange("received", printable, fp::traffic::Direction::FromPrinter);
        return;
    }
    if (showTraffic_) out_ << "< " << printable << '\n';
    if (explain_)
        out_ << ExplainTraffic(fp::TextToSequence(printable), fp::traffic::Direction::FromPrinter,
                               kind_);
}

}  // namespace fpcli
