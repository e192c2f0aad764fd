/*
 * Reads fpsim's one-line control answers into the viewer's model types and refuses anything that
 * does not fit. Words splits "TITLE: w1 w2 ..." into words, and Number and ValueOf take a
 * key=digits word apart. Each public parser checks counts, ranges and order before it fills its
 * struct. Every failure goes through Garbled, so callers get one fp::Error that quotes a shortened
 * copy of the answer.
 */
#include "simview/model/answers.h"

#include <charconv>
#include <limits>

#include "core/errors.h"
#include "core/text_utils.h"

namespace fpview {

namespace {

constexpr std::size_t kShown = 60;  // of a bad answer, in a message

// Shows at most the first kShown characters of the answer, with "..." when cut, so a huge answer
// still gives a short message.
[[noreturn]] void Garbled(std::string_view answer, const std::string& why) {
    std::string shown(answer.substr(0, kShown));
    if (answer.size() > kShown) shown += "...";
    throw fp::Error("fpsim answered something unexpected (" + why + "): \"" + shown + "\"");
}

// The words after "TITLE: ", or the error fpsim reported.
std::vector<std::string_view> Words(std::string_view answer, std::string_view title) {
    // An "error: " answer is checked before the title, so any request can get fpsim's own message
    // back, minus the prefix.
    if (answer.starts_with("error: ")) throw fp::Error("fpsim: " + std::string(answer.substr(7)));
    const std::string head = std::string(title) + ":";
    if (!answer.starts_with(head)) Garbled(answer, "no \"" + head + "\"");
    std::vector<std::string_view> words;
    std::string_view rest = answer.substr(head.size());
    // Each word must be led by exactly one blank: "roll: a b" gives a and b, and "roll:" gives
    // none. "roll:a", a double blank or a trailing blank are refused.
    while (!rest.empty()) {
        if (rest.front() != ' ') Garbled(answer, "no blank between words");
        rest.remove_prefix(1);
        const std::size_t end = rest.find(' ');
        const std::string_view word = rest.substr(0, end);
        if (word.empty()) Garbled(answer, "two blanks in a row");
        words.push_back(word);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return words;
}

long Number(std::string_view text, std::string_view answer, const char* what) {
    long value = 0;
    // from_chars accepts a leading minus, hence the check for value < 0. The whole text must be
    // used, so "" and "12x" fail, and a number too big for long fails with an error code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        Garbled(answer, std::string("bad ") + what);
    return value;
}

std::string_view ValueOf(std::string_view word, std::string_view key, std::string_view answer) {
    const std::string prefix = std::string(key) + "=";
    if (!word.starts_with(prefix)) Garbled(answer, "no " + std::string(key));
    return word.substr(prefix.size());
}

// Always gives at least one part: "" gives one empty part, and "a::b" gives a, an empty part and
// b. The callers judge the parts.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(by);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

LineStyle StyleOf(std::string_view words, std::string_view answer) {
    try {
        // Style errors are rethrown through Garbled, so the message shows the answer too.
        return fp::ParseStyleWords(words);
    } catch (const fp::Error& e) {
        Garbled(answer, e.what());
    }
}

}  // namespace

RollChunk ParseRoll(std::string_view answer) {
    const std::vector<std::string_view> words = Words(answer, "roll");
    if (words.size() < 3) Garbled(answer, "too short");
    RollChunk chunk;
    chunk.first = Number(ValueOf(words[0], "first", answer), answer, "first");
    chunk.next = Number(ValueOf(words[1], "next", answer), answer, "next");
    chunk.end = Number(ValueOf(words[2], "end", answer), answer, "end");
    if (chunk.first > chunk.end || chunk.next > chunk.end) Garbled(answer, "lines out of order");
    long expected = -1;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::vector<std::string_view> parts = Split(words[i], ':');
        if (parts.size() != 3 && parts.size() != 4) Garbled(answer, "a line without its parts");
        RollLine line;
        line.index = Number(parts[0], answer, "line number");
        // Lines must be consecutive and lie in [first, next). expected is the previous index plus
        // one, and -1 before the first line.
        if ((expected >= 0 && line.index != expected) || line.index < chunk.first ||
            line.index >= chunk.next)
            Garbled(answer, "lines out of order");
        expected = line.index + 1;
        line.style = StyleOf(parts[1], answer);
        try {
            line.text = PercentDecoded(parts[2]);
            if (parts.size() == 4) line.style.code = PercentDecoded(parts[3]);
        } catch (const fp::Error& e) {
            Garbled(answer, e.what());
        }
        // A fourth part must come exactly when the style kind is not Text.
        if ((parts.size() == 4) != (line.style.kind != LineStyle::Kind::Text))
            Garbled(answer, "a code where none belongs, or none where one does");
        chunk.lines.push_back(std::move(line));
    }
    if (!chunk.lines.empty() && chunk.lines.back().index + 1 != chunk.next)
        Garbled(answer, "lines out of order");
    return chunk;
}

CustomerDisplay ParseDisplay(std::string_view answer) {
    const std::vector<std::string_view> words = Words(answer, "display");
    if (words.size() != 5) Garbled(answer, "not five fields");
    CustomerDisplay display;
    display.mode = std::string(ValueOf(words[0], "mode", answer));
    if (display.mode.empty()) Garbled(answer, "no mode");
    const long negative = Number(ValueOf(words[1], "negative", answer), answer, "negative");
    if (negative > 255) Garbled(answer, "bad negative");
    display.negative = static_cast<unsigned>(negative);
    try {
        display.operatorText = PercentDecoded(ValueOf(words[2], "operator", answer));
        for (std::string_view line : Split(ValueOf(words[3], "lines", answer), ','))
            display.lines.push_back(PercentDecoded(line));
    } catch (const fp::Error& e) {
        Garbled(answer, e.what());
    }
    if (display.lines.size() > 8) Garbled(answer, "more than eight lines");
    const std::string_view picture = ValueOf(words[4], "picture", answer);
    if (picture != "-") {
        // Two hex characters make a byte: 126 × 32 / 8 = 504 bytes, so exactly 1008 characters.
        // "-" means no picture is set.
        if (picture.size() != kDisplayWidth * kDisplayHeight / 8 * 2)
            Garbled(answer, "bad picture");
        std::string bytes;
        try {
            bytes = fp::HexToBytes(picture);
        } catch (const fp::ConversionError&) {
            Garbled(answer, "bad picture");
        }
        display.picture.assign(bytes.begin(), bytes.end());
    }
    return display;
}

std::vector<std::pair<std::string, std::string>> ParseFields(std::string_view answer,
                                                             std::string_view title) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::string_view word : Words(answer, title)) {
        const std::size_t equals = word.find('=');
        // The key must not be empty. Only the first "=" splits, so the value may be empty or hold
        // further "=".
        if (equals == 0 || equals == std::string_view::npos) Garbled(answer, "a word without =");
        fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return fields;
}

}  // namespace fpview
