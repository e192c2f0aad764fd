#include "cli/console_host.h"

#include <ostream>

#include "core/notation.h"

namespace fpcli {

std::string TerminalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

void ConsoleHost::ShowMessage(fp::MessageKind kind, const std::string& text,
                              const std::string& /*caption*/) {
    if (kind != fp::MessageKind::Information) ++failures_;
    err_ << TerminalText(text) << std::endl;
}

bool ConsoleHost::AskYesNo(const std::string& text, const std::string& /*caption*/) {
    err_ << TerminalText(text) << " -> nie" << std::endl;
    return false;
}

void ConsoleHost::ShowErrorDialog() {
    for (const std::string& line : status_) err_ << line << '\n';
    err_.flush();
}

void ConsoleHost::ShowSent(const std::string& printable) {
    wireBytes_ += fp::TextToSequence(printable).size();
    if (showTraffic_) out_ << "> " << printable << '\n';
}

void ConsoleHost::ShowReceived(const std::string& printable) {
    wireBytes_ += fp::TextToSequence(printable).size();
    if (showTraffic_) out_ << "< " << printable << '\n';
}

}  // namespace fpcli
