/*
 * Turns handler output to LF line ends and adds each entry as its own line, either to a string or
 * to a flushed stream.
 */
#include "demo/demo_output.h"

namespace fpdemo {

std::string ToLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // CR LF becomes a single LF: the LF after a CR is skipped, so "a\r\nb" gives "a\nb".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void TextOutput::Add(const std::string& text) {
    text_ += ToLf(text) + "\n";
}

void StreamOutput::Add(const std::string& text) {
    out_ << ToLf(text) << "\n" << std::flush;
}

}  // namespace fpdemo
