#include <fstream>
#include <iostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "core/cp1250.h"
#include "core/notation.h"
#include "engine/engine_errors.h"

namespace fpcli {

int CmdRun(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert("error-mode");
    Args args(words, options, {"quiet"});
    const long mode = args.Number("error-mode", 0, 0, 5);
    const std::string& path = args.Single("FILE");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("cannot read " + path);
    const auto charset = static_cast<fp::PrinterCharset>(args.Number("charset", 0, 0, 3));

    Session session(args);
    fp::TFS115& engine = *session.engine;
    session.host.SetTraffic(!args.Has("quiet"));
    // The mode's own command is checked before any line goes out, so that its refusal is
    // never blamed on the first line.
    try {
        engine.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode));
    } catch (const fp::ECommError&) {
        session.host.CountFailure();  // its message is out already
    } catch (const fp::Error& e) {
        std::cerr << TerminalText(e.what()) << '\n';
        session.host.CountFailure();
    }
    if (session.host.Failures() != 0 || engine.ReplyTimeouts() != 0) {
        std::cerr << "fpcli run: the printer did not accept error mode " << mode << "; no line of "
                  << path << " was sent\n";
        return 1;
    }

    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string body =
            fp::TextToControlChars(fp::ToPrinterCharset(fp::Utf8ToCp1250(line), charset));
        const unsigned timeouts = engine.ReplyTimeouts();
        try {
            engine.Send(body, fp::opt::ChecksumAndWrap);
            if (engine.ReadErrorAfterSend() && engine.LastErrorCode() != 0) {
                std::cerr << path << ":" << lineNumber << ": the printer refused the command\n";
                return 1;
            }
            engine.CheckPrinterError();
        } catch (const fp::Error& e) {
            // An ECommError's message has been shown by the engine.
            if (!dynamic_cast<const fp::ECommError*>(&e))
                std::cerr << TerminalText(e.what()) << '\n';
            std::cerr << path << ":" << lineNumber << ": stopped here\n";
            return 1;
        }
        if (session.host.Failures() || engine.ReplyTimeouts() != timeouts) {
            std::cerr << path << ":" << lineNumber << ": stopped here\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace fpcli
