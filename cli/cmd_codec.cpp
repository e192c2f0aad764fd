/*
 * Two codec commands: frame wraps typed text in a printer frame and prints it in the text
 * notation, while decode turns hex into notation or notation text into hex.
 */
#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "core/charset.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/text_utils.h"

namespace fpcli {

int CmdFrame(const Words& words) {
    Args args(words, {"kind", "options", "charset", "channel"}, {});
    auto kind = static_cast<fp::ProtocolKind>(args.Number("kind", 0, 0, 3));
    auto options = static_cast<unsigned>(args.Number("options", fp::opt::ChecksumAndWrap, 0, 7));
    auto charset = static_cast<fp::PrinterCharset>(args.Number("charset", 0, 0, 3));
    // The 0 to 3 range of --channel bounds the index into kChannelBytes.
    auto channel = fp::kChannelBytes[args.Number("channel", 0, 0, 3)];
    const std::string& text = args.Single("TEXT");

    // Letters typed in UTF-8 are Windows-1250 text; explicit <#$hh> groups stay exact bytes.
    std::string body =
        fp::TextToControlChars(fp::ToPrinterCharset(fp::Utf8ToCp1250(text), charset));
    std::cout << fp::SequenceToText(fp::FrameForSend(body, options, kind, channel)) << '\n';
    return 0;
}

int CmdDecode(const Words& words) {
    Args args(words, {}, {"hex"});
    const std::string& text = args.Single(args.Has("hex") ? "HEX" : "TEXT");
    if (args.Has("hex")) {
        std::string digits;
        for (char c : text) {
            // Spaces, colons and tabs are dropped, so "1B:5C" and "1b 5c" give the same digits.
            if (c != ' ' && c != ':' && c != '\t') digits += c;
        }
        std::cout << fp::SequenceToText(fp::HexToBytes(digits)) << '\n';
    } else {
        std::cout << fp::BytesToHex(fp::TextToControlChars(fp::Utf8ToCp1250(text))) << '\n';
    }
    return 0;
}

}  // namespace fpcli
