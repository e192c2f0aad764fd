#include <cerrno>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/file_bytes.h"
#include "core/notation.h"
#include "engine/engine_errors.h"

namespace fpcli {

int CmdRun(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert("error-mode");
    Args args(words, options, {"quiet", "explain"});
    const long mode = args.Number("error-mode", 0, 0, 5);
    const std::string& path = args.Single("FILE");
    // Read whole before the port opens: a folder, a device or a huge file is no list of
    // commands, and nothing may be sent for it.
    const std::optional<std::string> text = fp::ReadWholeFile(path, fp::kMaxTextFileBytes);
    if (!text)
        throw UsageError("cannot read " + path + ": " +
                         fp::ReadFailureReason(errno, fp::kMaxTextFileBytes));
    std::istringstream file(*text);
    const auto charset = static_cast<fp::PrinterCharset>(args.Number("charset", 0, 0, 3));

    Session session(args);
    fp::TFS115& engine = *session.engine;
    session.host.SetTraffic(!args.Has("quiet"));
    session.host.SetExplain(args.Has("explain"), session.engine->Settings().protocolKind);
    // The mode's own command is checked before any line goes out, so that its refusal is
    // never blamed on the first line.
    try {
        engine.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode));
        // In the error-code modes the engine has read the mode command's report.
        if (!engine.ReadErrorAfterSend() && engine.ReplyTimeouts() == 0)
            engine.LastCommandAccepted(std::to_string(mode) + "#e");
    } catch (const fp::ECommError&) {
        session.host.CountFailure();  // its message is out already
    } catch (const fp::Error& e) {
        std::cerr << TerminalText(e.what()) << '\n';
        session.host.CountFailure();
    }
    if (session.host.Failures() != 0 || engine.ReplyTimeouts() != 0) {
        // Silence is no refusal: it is said as such.
        std::cerr << "fpcli run: "
                  << (engine.ReplyTimeouts() != 0
                          ? "the printer did not answer the error mode command"
                          : "the printer did not accept error mode " + std::to_string(mode))
                  << "; no line of " << OneLine(path) << " was sent\n";
        return 1;
    }

    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string body =
            fp::TextToControlChars(fp::ToPrinterCharset(fp::Utf8ToCp1250(line), charset));
        // A question known to be answered must be: its missing reply is a lost command.
        const fp::ExchangeOutcome out =
            engine.Exchange(body, fp::opt::ChecksumAndWrap,
                            fp::names::AnswersWithReply(body) ? fp::CommandKind::OwnReply
                                                              : fp::CommandKind::MaybeReply);
        if (out.Done()) continue;
        if (out.outcome == fp::Outcome::Refused) {
            session.host.ShowErrorDialog();
            if (Json()) Json()->Refusal(out.code, fp::SequenceToText(out.command), out.text);
        }
        std::cerr << TerminalText(out.text) << '\n';
        std::cerr << path << ":" << lineNumber << ": "
                  << (out.outcome == fp::Outcome::Refused ? "the printer refused the command"
                                                          : "stopped here")
                  << '\n';
        // A receipt the lines before began is not left open behind the user's back.
        if (out.outcome != fp::Outcome::Stopped) {
            const std::string said = fp::OpenDocumentMessage(engine.CloseOpenDocument());
            if (!said.empty()) std::cerr << TerminalText(said) << '\n';
        }
        return 1;
    }
    return 0;
}

}  // namespace fpcli
