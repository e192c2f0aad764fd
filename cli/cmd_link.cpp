/*
 * Implements two link commands: send frames one TEXT and exchanges it with the printer, optionally
 * many times to time it, and status asks the two status bytes and the long status. Both open a
 * Session, take its engine and set how much traffic the host prints. Send picks one of four paths
 * per pass: a bare status byte, a beep, an exchange that also asks the status, or a plain send and
 * receive. Any increase in the engine's reply-timeout count, measured from before the first pass,
 * ends the command with exit code 1.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/charset.h"
#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/traffic_decoder.h"
#include "engine/engine_errors.h"

namespace fpcli {

namespace {

// Takes base by value, so the caller's set is left as it is; names already in it are simply not
// added twice.
std::set<std::string> With(std::set<std::string> base, std::initializer_list<std::string> more) {
    base.insert(more);
    return base;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Two decimals, as the timing line and the JSON event print them: 3.456 becomes "3.46".
std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ms);
    return text;
}

// A link that stays silent gives an empty reply; the serial link reports it itself.
constexpr const char* kNoReply = "fpcli: the printer did not reply in time";

// Only the low byte is shown, always as two hex digits: 6 becomes "0x06" and 0x1A5 becomes "0xA5".
std::string Hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

}  // namespace

// TEXT is converted from UTF-8 to CP1250, then to the chosen printer charset (0 to 3), then its
// notation is turned into control characters. Options is a bit set from 0 to 7 that defaults to
// checksum and wrap.
int CmdSend(const Words& words) {
    Args args(words, With(kLinkOptions, {"options", "repeat", "baud"}),
              {"no-reply", "quiet", "explain"});
    const unsigned options =
        static_cast<unsigned>(args.Number("options", fp::opt::ChecksumAndWrap, 0, 7));
    const long repeat = args.Number("repeat", 1, 1, 1000000);
    const long baud = args.Number("baud", 9600, 50, 4000000);
    const std::string& text = args.Single("TEXT");
    const auto charset = static_cast<fp::PrinterCharset>(args.Number("charset", 0, 0, 3));
    const std::string body =
        fp::TextToControlChars(fp::ToPrinterCharset(fp::Utf8ToCp1250(text), charset));

    Session session(args);
    fp::TFS115& engine = *session.engine;
    session.host.SetTraffic(!args.Has("quiet"));
    session.host.SetExplain(args.Has("explain"), engine.Settings().protocolKind);
    // With no framing, a lone ENQ or DLE is a status question answered by one byte, so it goes
    // through QueryStatusByte rather than Send and Receive.
    const bool statusByte =
        options == 0 && body.size() == 1 && (body[0] == fp::ctl::ENQ || body[0] == fp::ctl::DLE);
    const bool beep = options == 0 && body.size() == 1 && body[0] == fp::ctl::BEL;

    std::vector<double> times;
    std::size_t wireBytes = 0;
    // Baseline for the whole loop: any timeout counted after this point means a pass went
    // unanswered.
    const unsigned timeoutsBefore = engine.ReplyTimeouts();
    for (long i = 0; i < repeat; ++i) {
        // Reset on each pass, so after the loop wireBytes holds the bytes of one exchange, not of
        // all of them.
        session.host.ResetWireBytes();
        auto start = std::chrono::steady_clock::now();
        if (statusByte) {
            engine.QueryStatusByte(static_cast<std::uint8_t>(body[0]));
        } else if (beep) {
            engine.Beep();
        } else if (!args.Has("no-reply") && (options & fp::opt::Wrap) != 0 &&
                   !fp::names::AnswersWithReply(body)) {
            // A command not known to be answered is followed by its status question, whose
            // answer comes after any reply: nothing is waited for that never comes.
            const fp::ExchangeOutcome out =
                engine.Exchange(body, options, fp::CommandKind::MaybeReply);
            // The first exchange that is not done ends every remaining pass; only a refusal shows
            // the error dialog and goes into the JSON report.
            if (!out.Done()) {
                std::cout.flush();
                if (out.outcome == fp::Outcome::Refused) {
                    session.host.ShowErrorDialog();
                    if (Json())
                        Json()->Refusal(out.code, fp::SequenceToText(out.command), out.text);
                }
                std::cerr << TerminalText(out.text) << '\n';
                return 1;
            }
        } else {
            engine.Send(body, options);
            if (!args.Has("no-reply")) {
                std::string reply = engine.EndMarker();
                bool silent = false;
                try {
                    engine.Receive(reply, 65536);
                } catch (const fp::EFS115Timeout&) {
                    silent = true;
                }
                // No reply: the status tells a refusal from a command that has none.
                if (silent || engine.ReplyTimeouts() != timeoutsBefore) {
                    const fp::ExchangeOutcome why = engine.ExplainSilence(body);
                    std::cout.flush();
                    if (why.outcome == fp::Outcome::Refused && Json())
                        Json()->Refusal(why.code, fp::SequenceToText(why.command), why.text);
                    std::cerr << TerminalText(why.text) << '\n';
                    // The --no-reply hint is added only when the silence is explained by something
                    // other than the plain printer-silent message.
                    if (why.outcome == fp::Outcome::Silent && why.text != fp::kPrinterSilentMessage)
                        std::cerr << "fpcli: a command without a reply of its own is sent with "
                                     "--no-reply\n";
                    return 1;
                }
                // A reply that fails its own checksum is no answer to trust.
                if (const std::string fault =
                        fp::traffic::ReplyFault(reply, engine.Settings().protocolKind);
                    !fault.empty()) {
                    std::cout.flush();
                    std::cerr << TerminalText(fault) << '\n';
                    return 1;
                }
            }
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        wireBytes = session.host.WireBytes();
        // Stops after the first pass that timed out; the check after the loop reports it once.
        if (engine.ReplyTimeouts() != timeoutsBefore) break;
    }
    std::cout.flush();
    if (engine.ReplyTimeouts() != timeoutsBefore) {
        std::cerr << kNoReply << '\n';
        return 1;
    }
    if (repeat > 1) {
        // Assumes 10 bits on the line per byte. For example, 20 bytes at 9600 baud take
        // 20*10*1000/9600 = 20.83 ms. Over TCP no wire time is counted.
        double wireMs = engine.IsTcp() ? 0.0
                                       : static_cast<double>(wireBytes) * 10.0 * 1000.0 /
                                             static_cast<double>(baud);
        if (Json())
            Json()->Event(JsonEvent("timing")
                              .Integer("exchanges", repeat)
                              .Decimal("median_ms", Percentile(times, 0.5), 2)
                              .Decimal("p95_ms", Percentile(times, 0.95), 2)
                              .Decimal("wire_ms", wireMs, 2));
        std::cout << "exchanges: " << repeat << ", median: " << Ms(Percentile(times, 0.5))
                  << " ms, p95: " << Ms(Percentile(times, 0.95)) << " ms, wire: " << Ms(wireMs)
                  << " ms\n";
    }
    // Failures the host reported during the exchanges still turn a finished run into exit code 1.
    return session.host.Failures() ? 1 : 0;
}

// Asks ENQ, then DLE, then the form 23 status, and stops at the first question that goes
// unanswered, so only one error is reported.
int CmdStatus(const Words& words) {
    Args args(words, kLinkOptions, {"traffic"});
    if (!args.Positional().empty()) throw UsageError("status takes no TEXT");
    Session session(args);
    session.host.SetTraffic(args.Has("traffic"));
    fp::TFS115& engine = *session.engine;
    // A printer that leaves one question unanswered is not asked the others.
    auto silent = [&engine] {
        // Counts every timeout since the session opened, which is why no baseline is taken here.
        if (engine.ReplyTimeouts() == 0) return false;
        std::cerr << kNoReply << '\n';
        return true;
    };
    // An answer in form is never 0: 0 is a question left unanswered on a line that did
    // not report it (a device that is no printer).
    const unsigned enq = engine.QueryStatusByte(fp::ctl::ENQ);
    if (silent() || session.host.Failures()) return 1;
    const unsigned dle = engine.QueryStatusByte(fp::ctl::DLE);
    if (silent() || session.host.Failures()) return 1;
    if (enq == 0 || dle == 0) {
        std::cerr << kNoReply << '\n';
        return 1;
    }
    std::vector<std::string> lines = engine.ReadStatus({.form = fp::StatusForm::Form23});
    if (silent()) return 1;
    // When the host has already reported a failure, the status is not parsed and no second message
    // is printed.
    if (!engine.LastStatusParsed) {
        if (session.host.Failures() == 0) std::cerr << kNoReply << '\n';
        return 1;
    }
    if (Json())
        Json()->Event(JsonEvent("status")
                          .String("enq", Hex2(enq))
                          .String("dle", Hex2(dle))
                          .Strings("lines", lines));
    // The same two bytes and status lines go to JSON and to the terminal.
    std::cout << "ENQ: " << Hex2(enq) << '\n' << "DLE: " << Hex2(dle) << '\n';
    for (const std::string& line : lines) std::cout << line << '\n';
    return session.host.Failures() ? 1 : 0;
}

}  // namespace fpcli
