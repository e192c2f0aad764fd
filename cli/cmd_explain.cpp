#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/traffic_explain.h"
#include "core/cp1250.h"
#include "core/file_bytes.h"
#include "core/frame_cutter.h"
#include "core/framing.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/secret_fields.h"
#include "core/text_utils.h"
#include "operations/model/online/transmission_log.h"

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

// Hex digits in pairs, blanks and colons between them allowed; `what` names the text in the
// refusal.
std::string HexBytes(const std::string& text, const std::string& what) {
    std::string digits;
    for (char c : text) {
        if (c != ' ' && c != ':' && c != '\t' && c != '\r') digits += c;
    }
    try {
        return fp::HexToBytes(digits);
    } catch (const fp::ConversionError&) {
        throw UsageError(what + "\"" + text + "\" is not hex bytes (two digits 0-9, A-F per byte)");
    }
}

// A transmission log: each record explained in its own direction, under its time and bytes.
int ExplainLog(const std::string& path, fp::ProtocolKind kind) {
    errno = 0;
    const std::optional<std::string> text =
        fp::ReadWholeFile(path, fp::ops::online::kMaxLogFileBytes);
    if (!text)
        throw UsageError("cannot read " + path + ": " +
                         fp::ReadFailureReason(errno, fp::ops::online::kMaxLogFileBytes));
    fp::IniFile file;
    file.Parse(*text);
    const std::vector<std::string> sections = fp::ops::online::LogSections(file);
    if (sections.empty()) throw UsageError(path + " holds no transmission log");
    for (const std::string& section : sections) {
        for (const auto& record : fp::ops::online::ReadLog(file, section)) {
            const bool sent = record.direction == 0;
            const std::string shown = fp::HideSecretFields(record.data, fp::kMaskedSecret);
            std::cout << OneLine(record.time) << (sent ? " > " : " < ") << fp::SequenceToText(shown)
                      << '\n'
                      << ExplainTraffic(shown,
                                        sent ? fp::traffic::Direction::ToPrinter
                                             : fp::traffic::Direction::FromPrinter,
                                        kind);
        }
    }
    return 0;
}

// A capture of one direction, from a file or stdin, explained frame by frame as it is read:
// the printable notation or hex a line at a time, or the raw bytes.
int ExplainStream(const std::string& path, const Args& args, fp::ProtocolKind kind,
                  fp::traffic::Direction direction) {
    std::ifstream file;
    if (path != "-") {
        // Read as it comes, so a pipe (a capture still running) is explained as it goes.
        std::error_code ignored;
        if (std::filesystem::is_directory(path, ignored))
            throw UsageError("cannot read " + path + ": " + fp::ReadFailureReason(EISDIR, 0));
        errno = 0;
        file.open(path, std::ios::binary);
        if (!file) throw UsageError("cannot read " + path + ": " + fp::ReadFailureReason(errno, 0));
    }
    std::istream& in = path == "-" ? std::cin : file;
    fp::traffic::FrameCutter cutter(direction, kind);
    bool any = false;
    auto feed = [&](std::string_view bytes) {
        any = any || !bytes.empty();
        for (const std::string& frame : cutter.Feed(bytes))
            std::cout << ExplainTraffic(frame, direction, kind);
    };
    if (args.Has("raw")) {
        std::string block(64 * 1024, '\0');
        while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
            feed(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())));
    } else {
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            const std::string where =
                (path == "-" ? std::string("stdin") : path) + ":" + std::to_string(number);
            if (args.Has("hex")) {
                feed(HexBytes(line, where + ": "));
            } else {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                try {
                    CheckGroups(line);
                } catch (const UsageError& e) {
                    throw UsageError(where + ": " + e.what());
                }
                feed(fp::TextToControlChars(fp::Utf8ToCp1250(line)));
            }
        }
    }
    if (cutter.Pending()) std::cout << ExplainTraffic(cutter.Flush(), direction, kind);
    if (!any) throw UsageError("nothing to explain");
    return 0;
}

}  // namespace

int CmdExplain(const Words& words) {
    Args args(words, {"kind", "file"}, {"hex", "raw", "from-printer"});
    const auto kind = static_cast<fp::ProtocolKind>(args.Number("kind", 0, 0, 3));
    const auto direction = args.Has("from-printer") ? fp::traffic::Direction::FromPrinter
                                                    : fp::traffic::Direction::ToPrinter;
    if (args.Has("hex") && args.Has("raw")) throw UsageError("give one of --hex and --raw");
    if (args.Has("file")) {
        const std::string path = args.Value("file");
        if (path.empty()) throw UsageError("--file needs a file name, or - for stdin");
        if (!args.Positional().empty()) throw UsageError("--file takes no TEXT");
        if (path != "-" && EndsWithNoCase(path, ".log")) return ExplainLog(path, kind);
        return ExplainStream(path, args, kind, direction);
    }
    if (args.Has("raw")) throw UsageError("--raw goes with --file");
    const std::string& text = args.Single(args.Has("hex") ? "HEX" : "TEXT");
    std::string bytes;
    if (args.Has("hex")) {
        bytes = HexBytes(text, "");
    } else {
        CheckGroups(text);
        bytes = fp::TextToControlChars(fp::Utf8ToCp1250(text));
    }
    if (bytes.empty()) throw UsageError("nothing to explain");
    // A body typed without its frame is read as the frame the engine would put it in, with
    // whatever checksum it ends in.
    if (bytes.size() > 1 && !StartsFrame(bytes[0])) bytes = fp::WrapNative(bytes);
    std::cout << ExplainTraffic(bytes, direction, kind);
    return 0;
}

}  // namespace fpcli
