#include "core/stored_text.h"

#include <vector>

#include "core/framing.h"
#include "core/reply_check.h"

namespace fp {

namespace {

constexpr std::string_view kOpen = "\x1bP";
constexpr std::string_view kClose = "\x1b\\";

std::vector<std::string_view> SplitAfterClose(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t close = text.find(kClose, start);
        std::size_t end = close == std::string_view::npos ? text.size() : close + kClose.size();
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string CrLfToCr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

bool HasValidChecksum(std::string_view body) {
    return body.size() >= 2 && CheckReplyChecksum(body).ok;
}

std::string RebuildFrame(std::string_view frame, CodePageRow to) {
    std::string body = CrLfToCr(frame);
    if (body.starts_with(kOpen)) body.erase(0, kOpen.size());
    if (body.ends_with(kClose)) body.erase(body.size() - kClose.size());
    // Only a checksum that really is one goes: frames sent without it (status queries such
    // as "#s") keep their last two bytes.
    if (HasValidChecksum(body)) body.erase(body.size() - 2);
    body = ConvertLetters(body, CodePageRow::Mazovia, to);
    return WrapNative(body + NativeChecksum(body));
}

}  // namespace

std::string ReencodeStoredText(std::string_view text, PrinterCharset set) {
    // Sequence files keep Mazovia letters whatever set they were recorded under, so every
    // other set, the Windows one too, gets its own letters back.
    CodePageRow to = CodePageRow::Windows1250;
    switch (set) {
        case PrinterCharset::IbmLatin2: to = CodePageRow::Cp852; break;
        case PrinterCharset::IsoLatin2: to = CodePageRow::Iso8859_2; break;
        case PrinterCharset::Windows: break;
        case PrinterCharset::Mazovia: return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (std::string_view piece : SplitAfterClose(text)) {
        std::size_t open = piece.find(kOpen);
        if (open == std::string_view::npos && !piece.ends_with(kClose)) {
            out += piece;  // no frame in it (line breaks between frames, a lone control byte)
            continue;
        }
        if (open != std::string_view::npos) {
            out += piece.substr(0, open);
            piece.remove_prefix(open);
        }
        // The Windows set always went out as stored: only frames with letters to change are
        // rebuilt, so the others keep their bytes (and no checksum is added to a query).
        if (set == PrinterCharset::Windows &&
            ConvertLetters(piece, CodePageRow::Mazovia, to) == piece) {
            out += piece;
            continue;
        }
        out += RebuildFrame(piece, to);
    }
    return out;
}

}  // namespace fp
