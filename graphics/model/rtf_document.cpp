#include "graphics/model/rtf_document.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>

#include "core/atomic_file.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "core/file_bytes.h"

namespace fp::gfx {

// Pipe-separated pairs of description and pattern for a file dialog.
const char* const kHeaderDocumentFilter = "Pliki nagłówków (*.vhd)|*.vhd|Wszystkie pliki (*.*)|*.*";

namespace {

// Caps the group stack, so deeply nested input fails with an error instead of growing the stack
// without bound.
constexpr int kMaxDepth = 256;
constexpr int kDefaultHalfPoints = 24;  // a reader's default when the text names no size

// Destinations whose text is not part of the document.
constexpr std::string_view kSkipped[] = {
    "fonttbl",      "colortbl",
    "stylesheet",   "info",
    "pict",         "object",
    "header",       "footer",
    "headerl",      "headerr",
    "headerf",      "footerl",
    "footerr",      "footerf",
    "listtable",    "listoverridetable",
    "revtbl",       "rsidtbl",
    "generator",    "xmlnstbl",
    "themedata",    "colorschememapping",
    "latentstyles", "datastore",
    "fldinst",      "filetbl",
    "pgdsctbl",     "operator",
    "author",       "title",
    "subject",      "comment",
    "company",      "keywords",
};

struct State {
    bool bold = false;
    int halfPoints = kDefaultHalfPoints;
    bool skip = false;
    int ucSkip = 1;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Leading whitespace is allowed before "{\rtf". A '}' found with an empty stack (the one
    // closing the outer group) ends reading, so anything after it is ignored. groupStart_ is true
    // only for the token right after '{', which is how "\*" and destination words know they open a
    // group. Bare CR and LF are formatting only and never become text.
    RtfDocument Read() {
        std::size_t start = 0;
        while (start < text_.size() && std::strchr(" \t\r\n", text_[start])) ++start;
        if (text_.substr(start, 5) != "{\\rtf") throw Error("Plik nie jest dokumentem RTF.");
        at_ = start;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '{') {
                if (stack_.size() >= kMaxDepth)
                    throw Error("Dokument RTF jest zbyt głęboko zagnieżdżony.");
                stack_.push_back(state_);
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                if (stack_.empty()) break;
                state_ = stack_.back();
                stack_.pop_back();
                groupStart_ = false;
                continue;
            }
            const bool first = groupStart_;
            groupStart_ = false;
            if (c == '\\') {
                Control(first);
            } else if (c != '\r' && c != '\n') {
                Text(c);
            }
        }
        // Text after the last paragraph mark is a paragraph of its own; a document always has one.
        if (!paragraph_.runs.empty() || document_.paragraphs.empty()) EndParagraph();
        return std::move(document_);
    }

private:
    void Text(char c) {
        if (state_.skip) return;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (paragraph_.runs.empty() || paragraph_.runs.back().bold != state_.bold ||
            paragraph_.runs.back().halfPoints != state_.halfPoints)
            paragraph_.runs.push_back({"", state_.bold, state_.halfPoints});
        paragraph_.runs.back().text += c;
    }

    // The paragraph records the alignment and character state current at its mark, which is
    // exactly what WriteRtf writes just before \par. Alignment persists into following paragraphs
    // until \pard or a q word changes it.
    void EndParagraph() {
        paragraph_.alignment = alignment_;
        paragraph_.bold = state_.bold;
        paragraph_.halfPoints = state_.halfPoints;
        document_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RtfParagraph();
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Control words are lowercase: "\parW" is a paragraph end and the word "W".
    static bool WordLetter(char c) { return c >= 'a' && c <= 'z'; }

    // Control symbols take one character, while letters start a control word with an optional
    // signed number and one delimiting space. \* only starts skipping when it is the first token
    // of a group. A backslash followed by CR or LF ends a paragraph like \par. \' needs two hex
    // digits: \'b9 gives byte 0xB9, and with fewer digits only the apostrophe is consumed and the
    // rest reads as text.
    void Control(bool firstInGroup) {
        if (at_ >= text_.size()) return;
        const char c = text_[at_];
        if (!WordLetter(c)) {
            ++at_;
            switch (c) {
                case '\\':
                case '{':
                case '}': Text(c); break;
                case '~': Text('\xA0'); break;
                case '_': Text('-'); break;
                case '*':
                    if (firstInGroup) state_.skip = true;
                    break;
                case '\r':
                case '\n':
                    if (!state_.skip) EndParagraph();
                    break;
                case '\'': {
                    const int high = at_ < text_.size() ? HexDigit(text_[at_]) : -1;
                    const int low = at_ + 1 < text_.size() ? HexDigit(text_[at_ + 1]) : -1;
                    if (high >= 0 && low >= 0) {
                        at_ += 2;
                        Text(static_cast<char>(high << 4 | low));
                    }
                    break;
                }
                default: break;
            }
            return;
        }
        std::size_t end = at_;
        while (end < text_.size() && WordLetter(text_[end])) ++end;
        const std::string_view word = text_.substr(at_, end - at_);
        at_ = end;
        bool negative = false;
        bool hasNumber = false;
        long number = 0;
        if (at_ < text_.size() && text_[at_] == '-') {
            negative = true;
            ++at_;
        }
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            hasNumber = true;
            // Clamping at 1000000 keeps a long digit run from overflowing; the sign is applied
            // afterwards.
            number = std::min<long>(number * 10 + (text_[at_] - '0'), 1000000);
            ++at_;
        }
        if (negative) number = -number;
        // Only one space is the delimiter; any further spaces are text.
        if (at_ < text_.size() && text_[at_] == ' ') ++at_;
        Word(word, hasNumber, number, firstInGroup);
    }

    void Word(std::string_view word, bool hasNumber, long number, bool firstInGroup) {
        for (std::string_view skipped : kSkipped)
            if (word == skipped && firstInGroup) {
                state_.skip = true;
                return;
            }
        if (state_.skip) return;
        if (word == "par" || word == "line") {
            EndParagraph();
        } else if (word == "pard") {
            alignment_ = TextAlignment::Left;
        } else if (word == "ql" || word == "qj") {
            alignment_ = TextAlignment::Left;
        } else if (word == "qc") {
            alignment_ = TextAlignment::Center;
        } else if (word == "qr") {
            alignment_ = TextAlignment::Right;
        } else if (word == "b") {
            state_.bold = !hasNumber || number != 0;
        } else if (word == "plain") {
            state_.bold = false;
            state_.halfPoints = kDefaultHalfPoints;
        } else if (word == "fs") {
            if (hasNumber && number > 0) state_.halfPoints = static_cast<int>(number);
        } else if (word == "tab") {
            Text('\t');
        } else if (word == "uc") {
            if (hasNumber && number >= 0) state_.ucSkip = static_cast<int>(std::min(number, 10L));
        } else if (word == "u" && hasNumber) {
            UnicodeChar(number < 0 ? number + 65536 : number);
        }
    }

    void UnicodeChar(long codePoint) {
        std::string utf8;
        const auto cp = static_cast<unsigned long>(codePoint);
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | ((cp >> 12) & 0x0F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        for (char b : Utf8ToCp1250(utf8)) Text(b);
        pendingSkip_ = state_.ucSkip;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    State state_;
    std::vector<State> stack_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    RtfParagraph paragraph_;
    RtfDocument document_;
};

// Backslash and braces get a backslash, and tab becomes \tab. Every other byte below 0x20 or from
// 0x80 up is written as \' with two lowercase hex digits (0xB9 becomes \'b9), so the output stays
// 7-bit ASCII.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (byte < 0x20 || byte >= 0x80) {
            out += "\\'";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

// The trailing space closes the \fs number, so text starting with digits cannot lengthen it:
// without it, "\fs24" followed by "12" would read as size 2412.
void AppendStyle(std::string& out, bool bold, int halfPoints) {
    out += bold ? "\\b" : "\\b0";
    out += "\\fs" + std::to_string(halfPoints) + ' ';
}

}  // namespace

RtfDocument ParseRtf(std::string_view bytes) {
    return Reader(bytes).Read();
}

std::string WriteRtf(const RtfDocument& document) {
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset238 Courier "
        "New;}}\r\n\\uc1";
    for (const RtfParagraph& paragraph : document.paragraphs) {
        out += "\\pard";
        if (paragraph.alignment == TextAlignment::Center) out += "\\qc";
        if (paragraph.alignment == TextAlignment::Right) out += "\\qr";
        out += "\\f0";
        for (const RtfRun& run : paragraph.runs) {
            AppendStyle(out, run.bold, run.halfPoints);
            AppendEscaped(out, run.text);
        }
        // The style written before \par is what Reader's EndParagraph stores as the paragraph's
        // own bold and size, so even an empty paragraph keeps them.
        AppendStyle(out, paragraph.bold, paragraph.halfPoints);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

// Sizes are dropped and the texts of all runs are concatenated. A line is bold when its first
// non-empty run is, and takes the paragraph's bold when every run is empty.
std::vector<PrinterTextLine> LinesOf(const RtfDocument& document) {
    std::vector<PrinterTextLine> lines;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        PrinterTextLine line{"", paragraph.bold, paragraph.alignment};
        bool first = true;
        for (const RtfRun& run : paragraph.runs) {
            if (run.text.empty()) continue;
            if (first) line.bold = run.bold;
            first = false;
            line.text += run.text;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Bold lines get halfPoints times boldFactor; for example, 20 and 2 give 40. An empty line becomes
// a paragraph without runs, and an empty list becomes one plain paragraph, just as Reader always
// returns at least one.
RtfDocument DocumentOf(std::span<const PrinterTextLine> lines, int halfPoints, int boldFactor) {
    RtfDocument document;
    for (const PrinterTextLine& line : lines) {
        RtfParagraph paragraph;
        paragraph.alignment = line.alignment;
        paragraph.bold = line.bold;
        paragraph.halfPoints = line.bold ? halfPoints * boldFactor : halfPoints;
        if (!line.text.empty())
            paragraph.runs.push_back({line.text, paragraph.bold, paragraph.halfPoints});
        document.paragraphs.push_back(std::move(paragraph));
    }
    if (document.paragraphs.empty()) {
        RtfParagraph empty;
        empty.halfPoints = halfPoints;
        document.paragraphs.push_back(std::move(empty));
    }
    return document;
}

// A nonzero result from WriteFileAtomically is taken as an errno value for the message.
void SaveRtfFile(const std::string& path, const RtfDocument& document) {
    if (const int error = WriteFileAtomically(path, WriteRtf(document)); error != 0)
        throw Error("Nie można zapisać pliku " + path + ": " + std::strerror(error));
}

// Files larger than kMaxTextFileBytes are refused, with a reason built from errno and that limit.
// Errors from ParseRtf propagate to the caller.
RtfDocument OpenRtfFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxTextFileBytes);
    if (!bytes)
        throw Error("Nie można odczytać pliku " + path + ": " +
                    ReadFailureReason(errno, kMaxTextFileBytes) + ".");
    return ParseRtf(*bytes);
}

}  // namespace fp::gfx
