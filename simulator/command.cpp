/*
 * Splits one frame body into parameters, a command code and the fields after the code. A trailing
 * checksum is stripped first. The code starts at the first class character, or at an earlier ">"
 * or "x" that directly follows a run of digits and semicolons. Its length comes from the longest
 * known code matching there. Text with no code start becomes the fields as a whole.
 */
#include "simulator/command.h"

#include "core/framing.h"
#include "core/whole_number.h"

namespace fpsim {

namespace {

constexpr std::string_view kClassChars = "$#@^*&%?!";

// Empty text gives no parts. Otherwise n separators give n+1 parts, with empty ones kept: "1;;2"
// gives "1", "", "2".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

long Command::Param(std::size_t i, long fallback) const {
    if (i >= params.size()) return fallback;
    return fp::ParseWholeNumber<long>(params[i]).value_or(fallback);
}

std::vector<std::string> Command::TextFields() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only CR-terminated pieces count, so text after the last CR is dropped: "a\rb\rc" yields "a"
    // and "b".
    for (std::size_t end; (end = fields.find(fp::ctl::CR, start)) != std::string::npos;
         start = end + 1) {
        out.push_back(fields.substr(start, end - start));
    }
    return out;
}

Command ParseCommand(std::string_view frameBody, const CodeSet& known) {
    Command cmd;
    std::string_view body = frameBody;
    // The last two characters are taken as a checksum only when they equal the native checksum of
    // everything before them; otherwise they stay in the body.
    if (body.size() >= 2) {
        std::string_view rest = body.substr(0, body.size() - 2);
        if (fp::NativeChecksum(rest) == body.substr(rest.size())) {
            body = rest;
            cmd.checksummed = true;
        }
    }
    cmd.body = std::string(body);

    std::size_t at = body.find_first_of(kClassChars);
    // ">" opens a code only right after the parameters, as in "1>f".
    if (const std::size_t gt = body.find('>');
        gt < at && gt + 1 < body.size() && body.find_first_not_of("0123456789;") == gt) {
        at = gt;
    }
    // So does "x", the taxi receipt's class: "0;1;1;0;0xh".
    if (const std::size_t x = body.find('x');
        x < at && x > 0 && x + 1 < body.size() && body.find_first_not_of("0123456789;") == x) {
        at = x;
    }
    if (at == std::string_view::npos) {
        cmd.fields = cmd.body;
        return cmd;
    }
    cmd.paramText = std::string(body.substr(0, at));
    cmd.params = Split(cmd.paramText, ';');
    std::string_view tail = body.substr(at);
    // By default the code is the class character plus the next one, or just the class character at
    // the end of the body.
    std::size_t codeLength = std::min<std::size_t>(2, tail.size());
    for (const std::string& code : known) {
        // A known code replaces the current length only when it is longer and matches here, so the
        // longest known prefix wins.
        if (code.size() > codeLength && tail.starts_with(code)) codeLength = code.size();
    }
    cmd.code = std::string(tail.substr(0, codeLength));
    cmd.fields = std::string(tail.substr(codeLength));
    return cmd;
}

}  // namespace fpsim
