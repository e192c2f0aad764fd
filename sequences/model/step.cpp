/*
 * Splits stored step bytes into native frames and converts recorded packets into the Mazovia
 * letters that steps are kept in. Frames that had a valid checksum get a new one computed over the
 * converted letters. It also rebuilds a step from the packets its page made and sets pauses.
 * ConvertFrame serves ToStoredCharset, which walks a packet frame by frame.
 */
#include "sequences/model/step.h"

#include "core/framing.h"
#include "core/reply_check.h"

namespace fp {

namespace {

constexpr std::string_view kOpen = "\x1bP";
constexpr std::string_view kClose = "\x1b\\";

// Windows, and any value not listed, maps to the Windows-1250 row.
CodePageRow RowOf(PrinterCharset set) {
    switch (set) {
        case PrinterCharset::IbmLatin2: return CodePageRow::Cp852;
        case PrinterCharset::IsoLatin2: return CodePageRow::Iso8859_2;
        case PrinterCharset::Mazovia: return CodePageRow::Mazovia;
        case PrinterCharset::Windows: break;
    }
    return CodePageRow::Windows1250;
}

// Takes a whole frame, from its open marker to its close marker. When the last two body bytes are
// a valid checksum, they are dropped, the letters are converted and a new checksum is built over
// the converted body, because the conversion changes bytes the old sum covered. Otherwise the
// whole body is converted between the original markers.
std::string ConvertFrame(std::string_view frame, CodePageRow from) {
    std::string_view body = frame.substr(kOpen.size(), frame.size() - kOpen.size() - kClose.size());
    bool summed = body.size() >= 2 && CheckReplyChecksum(body).ok;
    if (!summed)
        return std::string(kOpen) + ConvertLetters(body, from, CodePageRow::Mazovia) +
               std::string(kClose);
    std::string converted =
        ConvertLetters(body.substr(0, body.size() - 2), from, CodePageRow::Mazovia);
    return WrapNative(converted + NativeChecksum(converted));
}

}  // namespace

// Each search for a close starts after its open, and the text is cut just past each close.
// Example: "x", then frame A, then "y", then an open with no close yields only frame A.
std::vector<std::string> CutFrames(std::string_view packets) {
    std::vector<std::string> frames;
    for (;;) {
        std::size_t open = packets.find(kOpen);
        if (open == std::string_view::npos) break;
        std::size_t close = packets.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) break;
        frames.emplace_back(packets.substr(open, close + kClose.size() - open));
        packets.remove_prefix(close + kClose.size());
    }
    return frames;
}

std::string ToStoredCharset(std::string_view packet, PrinterCharset current) {
    const CodePageRow from = RowOf(current);
    // Mazovia packets are already in the stored form and are returned unchanged.
    if (from == CodePageRow::Mazovia) return std::string(packet);
    std::string out;
    out.reserve(packet.size());
    for (;;) {
        std::size_t open = packet.find(kOpen);
        std::size_t close = open == std::string_view::npos
                                ? std::string_view::npos
                                : packet.find(kClose, open + kOpen.size());
        // An open with no close ends the loop, so the unfinished frame is converted as plain text
        // along with the rest.
        if (close == std::string_view::npos) break;
        out += ConvertLetters(packet.substr(0, open), from, CodePageRow::Mazovia);
        out += ConvertFrame(packet.substr(open, close + kClose.size() - open), from);
        packet.remove_prefix(close + kClose.size());
    }
    out += ConvertLetters(packet, from, CodePageRow::Mazovia);
    return out;
}

Sequence StepsFromPackets(const Step& step, const std::vector<std::string>& packets,
                          const std::vector<SequenceControl>& controls) {
    Sequence made;
    for (const std::string& packet : packets) {
        Step one = step;
        one.controls = controls;
        one.packets = packet;
        if (!made.empty()) one.pause = 0;
        made.push_back(std::move(one));
    }
    // With no packets, one step is still returned, carrying the page's inputs and empty bytes.
    if (made.empty()) {
        made.push_back(step);
        made.back().controls = controls;
        made.back().packets.clear();
    }
    return made;
}

void SetAllPauses(Sequence& sequence, std::int32_t pause) {
    for (Step& step : sequence) step.pause = pause;
}

}  // namespace fp
