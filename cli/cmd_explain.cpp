#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/traffic_explain.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/text_utils.h"

namespace fpcli {

namespace {

// Every "<#$" group must be hex digits closed by ">": the notation would drop a broken one
// silently, and the decoding would show bytes that were never typed.
void CheckGroups(const std::string& text) {
    for (std::size_t at = text.find("<#$"); at != std::string::npos;
         at = text.find("<#$", at + 3)) {
        const std::size_t close = text.find('>', at);
        const std::string digits =
            text.substr(at + 3, close == std::string::npos ? std::string::npos : close - at - 3);
        if (close == std::string::npos || digits.empty() ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            throw UsageError("\"" +
                             text.substr(at, close == std::string::npos ? 8 : close - at + 1) +
                             "\" is not a byte in the printable notation (<#$hh>)");
    }
}

bool StartsFrame(char c) {
    return c == fp::ctl::ESC || c == fp::ctl::SOH || c == fp::ctl::STX || c == fp::ctl::DC2 ||
           c == '<';
}

}  // namespace

int CmdExplain(const Words& words) {
    Args args(words, {"kind"}, {"hex", "from-printer"});
    const auto kind = static_cast<fp::ProtocolKind>(args.Number("kind", 0, 0, 3));
    const std::string& text = args.Single(args.Has("hex") ? "HEX" : "TEXT");
    std::string bytes;
    if (args.Has("hex")) {
        std::string digits;
        for (char c : text) {
            if (c != ' ' && c != ':' && c != '\t') digits += c;
        }
        try {
            bytes = fp::HexToBytes(digits);
        } catch (const fp::ConversionError&) {
            throw UsageError("\"" + text + "\" is not hex bytes (two digits 0-9, A-F per byte)");
        }
    } else {
        CheckGroups(text);
        bytes = fp::TextToControlChars(fp::Utf8ToCp1250(text));
    }
    if (bytes.empty()) throw UsageError("nothing to explain");
    // A body typed without its frame is read as the frame the engine would put it in, with
    // whatever checksum it ends in.
    if (bytes.size() > 1 && !StartsFrame(bytes[0])) bytes = fp::WrapNative(bytes);
    const auto direction = args.Has("from-printer") ? fp::traffic::Direction::FromPrinter
                                                    : fp::traffic::Direction::ToPrinter;
    std::cout << ExplainTraffic(bytes, direction, kind);
    return 0;
}

}  // namespace fpcli
