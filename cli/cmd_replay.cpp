/*
 * Plays an operations file (.opr) or a sequence list (.lpr) with nobody at the terminal, printing
 * one line per step and, when asked, writing a JUnit XML report. ReplayLog turns each step report,
 * generator run, skip or error into an Outcome and prints it, and emits a JSON event when JSON
 * output is on. HeadlessListHost answers the list player's callbacks without asking anyone: a
 * refused step moves on to the next one, no file is repeated, and a file outside the list's folder
 * is skipped unless allowed. CmdReplay loads the file, opens the session, plays one or more rounds
 * and writes the report on every path that gets there, including a link error, before rethrowing
 * it.
 */
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/atomic_file.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "core/reply_check.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "engine/engine_errors.h"
#include "sequences/model/list_player.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/replay_clocks.h"
#include "sequences/model/tfs115_replay.h"

namespace fpcli {

namespace {

// No "fpcli replay:" prefix here: the same text serves as the link case's message and is prefixed
// only when printed to stderr.
constexpr const char* kNoReply = "the printer did not reply in time";

// One line of the output and one test case of the report.
struct Outcome {
    std::string name{};
    enum class Kind { Ok, Refused, Skipped, Error } kind = Kind::Ok;
    std::string message{};  // refused, skipped or error: why
    // Elapsed time of the case in milliseconds; skipped and error cases from Other keep 0.
    std::int64_t ms = 0;
    bool unverified = false;  // ok, but nothing the printer answered shows it was carried out
};

// Written as the system-out text of each unverified ok case in the JUnit report.
constexpr const char* kUnverified =
    "unverified: the printer answers none of the step's commands, and a command lost on the "
    "line is not seen by the status byte";

// Milliseconds as seconds with three decimals: 1234 becomes "1.234".
std::string Seconds(std::int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(ms) / 1000.0);
    return text;
}

// Refused cases count as failures, Error cases as errors and Skipped cases as skipped; the suite
// time is the sum of all case times. The file path is both the suite name and each case's
// classname.
std::string JunitXml(const std::string& suite, const std::vector<Outcome>& cases) {
    int failures = 0, errors = 0, skipped = 0;
    std::int64_t total = 0;
    for (const Outcome& c : cases) {
        failures += c.kind == Outcome::Kind::Refused;
        errors += c.kind == Outcome::Kind::Error;
        skipped += c.kind == Outcome::Kind::Skipped;
        total += c.ms;
    }
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<testsuites>\n"
        << "  <testsuite name=\"" << fp::XmlEscaped(suite) << "\" tests=\"" << cases.size()
        << "\" failures=\"" << failures << "\" errors=\"" << errors << "\" skipped=\"" << skipped
        << "\" time=\"" << Seconds(total) << "\">\n";
    for (const Outcome& c : cases) {
        xml << "    <testcase classname=\"" << fp::XmlEscaped(suite) << "\" name=\""
            << fp::XmlEscaped(c.name) << "\" time=\"" << Seconds(c.ms) << "\"";
        const std::string message = fp::XmlEscaped(c.message);
        switch (c.kind) {
            case Outcome::Kind::Ok:
                // A verified ok case closes its own tag, and continue skips the closing tag
                // written for the other kinds.
                if (!c.unverified) {
                    xml << "/>\n";
                    continue;
                }
                xml << ">\n      <properties><property name=\"verified\" value=\"false\"/>"
                    << "</properties>\n      <system-out>" << kUnverified << "</system-out>\n";
                break;
            case Outcome::Kind::Refused:
                xml << ">\n      <failure message=\"" << message << "\">" << message
                    << "</failure>\n";
                break;
            case Outcome::Kind::Skipped:
                xml << ">\n      <skipped message=\"" << message << "\"/>\n";
                break;
            case Outcome::Kind::Error:
                xml << ">\n      <error message=\"" << message << "\">" << message << "</error>\n";
                break;
        }
        xml << "    </testcase>\n";
    }
    xml << "  </testsuite>\n</testsuites>\n";
    return xml.str();
}

// Empty for a single round; with 3 rounds, round index 0 gives "round 1 ".
std::string RoundPrefix(long rounds, int round) {
    return rounds > 1 ? "round " + std::to_string(round + 1) + " " : std::string();
}

// Prints each step as it is played and keeps it for the report.
class ReplayLog {
public:
    explicit ReplayLog(std::ostream& out) : out_(out) {}

    // Step numbers are printed 1-based. A step with nothing to send counts as ok and is neither
    // refused nor unverified.
    void Step(const fp::StepReport& report, const std::string& prefix) {
        const std::string name = OneLine(fp::Cp1250ToUtf8(report.name));
        Outcome c{.name = prefix + "step " + std::to_string(report.step + 1) + " " + name,
                  .ms = report.ms};
        out_ << prefix << "step " << report.step + 1 << ' ' << name << ": ";
        switch (report.outcome) {
            case fp::StepOutcome::Ok:
                c.unverified = !report.verified;
                out_ << (report.verified ? "ok" : "ok, unverified");
                break;
            case fp::StepOutcome::NothingToSend: out_ << "ok, no complete frame to send"; break;
            case fp::StepOutcome::Refused:
                c.kind = Outcome::Kind::Refused;
                c.message = std::to_string(report.code) + " " + report.description;
                out_ << "refused " << OneLine(c.message);
                ++refused_;
                break;
        }
        out_ << " (" << report.ms << " ms)" << std::endl;
        if (Json()) {
            // The outcome word is chosen in this order: refused, then unverified, then nothing to
            // send, then ok.
            const bool ok = report.outcome != fp::StepOutcome::Refused;
            fp::json::Object event = JsonEvent("step");
            event.String("name", c.name)
                .String("outcome", !ok            ? "refused"
                                   : c.unverified ? "unverified"
                                   : report.outcome == fp::StepOutcome::NothingToSend
                                       ? "nothing to send"
                                       : "ok")
                .Integer("ms", report.ms);
            if (!ok) event.Integer("code", report.code).String("text", report.description);
            Json()->Event(event);
            // The refusal record uses the step's own name, without the round and item prefix the
            // event carries.
            if (!ok)
                Json()->Refusal(report.code, fp::Cp1250ToUtf8(report.name), report.description);
        }
        cases_.push_back(std::move(c));
    }

    // Records a successful case that has no message, as a finished generator does.
    void Done(const std::string& name, std::int64_t ms) {
        if (Json())
            Json()->Event(
                JsonEvent("step").String("name", name).String("outcome", "ok").Integer("ms", ms));
        out_ << OneLine(name) << ": ok (" << ms << " ms)" << std::endl;
        cases_.push_back({.name = name, .ms = ms});
    }

    // Counted with the refused steps and reported as a JUnit failure, so it also makes the exit
    // code 1.
    void Failed(const std::string& name, const std::string& message, std::int64_t ms) {
        if (Json())
            Json()->Event(JsonEvent("step")
                              .String("name", name)
                              .String("outcome", "failed")
                              .Integer("ms", ms)
                              .String("text", message));
        out_ << OneLine(name) << ": " << OneLine(message) << " (" << ms << " ms)" << std::endl;
        ++refused_;
        cases_.push_back(
            {.name = name, .kind = Outcome::Kind::Refused, .message = message, .ms = ms});
    }

    // Only Error cases raise the error count; a skipped case is printed and reported but does not
    // change the exit code.
    void Other(const std::string& name, Outcome::Kind kind, const std::string& message) {
        if (Json())
            Json()->Event(
                JsonEvent("step")
                    .String("name", name)
                    .String("outcome", kind == Outcome::Kind::Skipped ? "skipped" : "error")
                    .String("text", message));
        out_ << OneLine(name) << ": " << OneLine(message) << std::endl;
        if (kind == Outcome::Kind::Error) ++errors_;
        cases_.push_back({.name = name, .kind = kind, .message = message});
    }

    int Refused() const { return refused_; }
    int Errors() const { return errors_; }
    const std::vector<Outcome>& Cases() const { return cases_; }

private:
    std::ostream& out_;
    std::vector<Outcome> cases_;
    int refused_ = 0;
    int errors_ = 0;
};

// A list played with nobody at the terminal.
class HeadlessListHost : public fp::ListPlayHost {
public:
    // Holds references to the list, log and session, so all three must outlive the host; in
    // CmdReplay they are locals declared before it.
    HeadlessListHost(const fp::SequenceList& list, const std::string& listFile, ReplayLog& log,
                     bool allowOutside, Session& session)
        : list_(list),
          listFile_(listFile),
          log_(log),
          allowOutside_(allowOutside),
          session_(session) {}

    // `prefix` names the round when the list is played more than once.
    void BeginRound(std::string prefix) {
        // The search position goes back to the first item, because each round plays the list from
        // its start.
        roundPrefix_ = std::move(prefix);
        next_ = 0;
    }

    // Nothing waits for a key: the message is printed and true is returned at once.
    bool ShowMessage(const std::string& text) override {
        const std::size_t item = Find(fp::ListItemKind::Message, text);
        if (Json())
            Json()->Event(JsonEvent("note")
                              .String("name", Prefix(item) + "message")
                              .String("text", fp::Cp1250ToUtf8(text)));
        std::cout << Prefix(item) << "message: " << OneLine(fp::Cp1250ToUtf8(text)) << std::endl;
        return true;
    }
    // Runs as "fpcli generate FILE" does, on the list's link. A file that cannot run ends
    // the list, as a missing operations file does; refused receipts or totals that do not
    // agree fail its case and the list goes on.
    bool RunGenerator(const std::string& path) override {
        const std::size_t item = FindFile(fp::ListItemKind::Generator, path);
        const std::string name = Prefix(item) + "generator " + path;
        // The time covers the whole generation, including its exchanges with the printer.
        const std::int64_t start = fp::SteadyMs();
        int code = 0;
        try {
            code = GenerateInSession(session_, path);
        } catch (const UsageError& e) {
            log_.Other(name, Outcome::Kind::Error, e.what());
            return false;
        }
        const std::int64_t ms = fp::SteadyMs() - start;
        // A generation that returns non-zero becomes a failed case, and the list goes on.
        if (code == 0)
            log_.Done(name, ms);
        else
            log_.Failed(name, "the generation did not end cleanly", ms);
        return true;
    }
    // Every refusal is recorded by StepPlayed, and the next step is played.
    fp::RefusalAction AskAfterRefusal(const fp::StepReport&) override {
        return fp::RefusalAction::Next;
    }
    bool AskRepeatFile(const std::string&) override { return false; }
    // The item is searched with any kind except message, because whatever file item named the path
    // is the one skipped.
    bool ConfirmOutsideFile(const std::string& path) override {
        if (allowOutside_) return true;
        const std::size_t item = FindFile(std::nullopt, path);
        log_.Other(Prefix(item) + path, Outcome::Kind::Skipped,
                   "skipped, outside the list's folder (--allow-outside plays it)");
        return false;
    }
    void FileFailed(const std::string& path, const std::string& message) override {
        const std::size_t item = FindFile(fp::ListItemKind::Operations, path);
        log_.Other(Prefix(item) + path, Outcome::Kind::Error, message);
    }
    void StepPlayed(std::size_t item, const fp::StepReport& report) override {
        // The player names the item here, which keeps the search start of Find and FindFile in
        // line with it.
        next_ = item;
        log_.Step(report, Prefix(item));
    }

private:
    // The player names the item only to StepPlayed; the others are found by their data,
    // from the item last seen on, as the player goes through the list in order.
    std::size_t Find(fp::ListItemKind kind, const std::string& data) {
        // Searches from the last item seen: in a list of message "a", an operations file and
        // message "a" again, with next_ at 1, the second message, at index 2, is found.
        for (std::size_t i = next_; i < list_.size(); ++i) {
            if (list_[i].kind == kind && list_[i].data == data) return next_ = i;
        }
        // When nothing matches, the last item seen names the line instead.
        return next_;
    }
    std::size_t FindFile(std::optional<fp::ListItemKind> kind, const std::string& path) {
        for (std::size_t i = next_; i < list_.size(); ++i) {
            // Message items are left out, since their data is text and not a path; paths are
            // compared after being resolved against the list file.
            if ((!kind || list_[i].kind == *kind) && list_[i].kind != fp::ListItemKind::Message &&
                fp::ResolveListPath(listFile_, list_[i].data) == path)
                return next_ = i;
        }
        return next_;
    }
    std::string Prefix(std::size_t item) const {
        // Item numbers are 1-based: index 0 in the second of two rounds gives "round 2 item 1 ".
        return roundPrefix_ + "item " + std::to_string(item + 1) + " ";
    }

    const fp::SequenceList& list_;
    std::string listFile_;
    ReplayLog& log_;
    bool allowOutside_;
    Session& session_;
    std::string roundPrefix_;
    // Index of the item last seen; searches never go back before it within a round.
    std::size_t next_ = 0;
};

}  // namespace

int CmdReplay(const Words& words) {
    std::set<std::string> options = kLinkOptions;
    options.insert({"repeat", "junit"});
    Args args(words, options, {"allow-outside", "explain"});
    const std::string& path = args.Single("FILE");
    // Repeat plays the whole file or list that many times, from 1 to 1000000.
    const long repeat = args.Number("repeat", 1, 1, 1000000);
    const std::string junit = args.Value("junit");
    // --junit given with an empty value is a usage error; without --junit no report is written.
    if (args.Has("junit") && junit.empty()) throw UsageError("--junit needs a file name");

    // The kind is taken only from the extension, compared without regard to case.
    const bool isList = EndsWithNoCase(path, ".lpr");
    if (!isList && !EndsWithNoCase(path, ".opr"))
        throw UsageError("FILE must be an operations file (.opr) or a sequence list (.lpr)");
    fp::Sequence sequence;
    fp::SequenceList list;
    std::vector<std::string> notes;
    try {
        if (isList)
            fp::LoadSequenceListFile(path, list);
        else
            fp::LoadOperationsFile(path, sequence, &notes);
    } catch (const fp::Error& e) {
        throw UsageError("cannot read " + path + ": " + e.what());
    }
    for (const std::string& note : notes) std::cerr << "fpcli replay: " << OneLine(note) << '\n';

    Session session(args);
    // Steps are printed by ReplayLog, so the raw traffic is turned off.
    session.host.SetTraffic(false);
    session.host.SetExplain(args.Has("explain"), session.engine->Settings().protocolKind);
    fp::Tfs115ReplayEngine engine(*session.engine);
    fp::SteadyReplayClock clock;
    ReplayLog log(std::cout);

    auto writeReport = [&] {
        if (junit.empty()) return;
        // A non-zero return is an errno value; the report is written whole or not at all.
        if (int error = fp::WriteFileAtomically(junit, JunitXml(path, log.Cases())))
            throw fp::Error("cannot write " + junit + ": " + std::strerror(error));
    };

    bool silent = false;
    try {
        if (isList) {
            HeadlessListHost host(list, path, log, args.Has("allow-outside"), session);
            // Rounds stop at the first silent round or at one whose list failed.
            for (long round = 0; round < repeat && !silent; ++round) {
                host.BeginRound(RoundPrefix(repeat, static_cast<int>(round)));
                const fp::ListPlayResult played =
                    fp::PlaySequenceList(list, 0, path, engine, clock, host);
                silent = played.silent;
                if (played.failed) break;
            }
        } else {
            fp::ReplayOptions play;
            // For a single file the player runs the rounds itself, and each step report names its
            // round.
            play.rounds = static_cast<int>(repeat);
            play.onRefusal = [](const fp::StepReport&) { return fp::RefusalAction::Next; };
            play.onStep = [&](const fp::StepReport& r) {
                log.Step(r, RoundPrefix(repeat, r.round));
            };
            silent = fp::PlaySequence(sequence, engine, clock, play).silent;
        }
    } catch (const fp::Error& e) {
        log.Other("link", Outcome::Kind::Error, e.what());
        writeReport();
        throw;
    }
    // Silence is no refusal: the run stops with one message.
    if (silent || engine.Silent()) {
        log.Other("link", Outcome::Kind::Error, kNoReply);
        writeReport();
        std::cerr << "fpcli replay: " << kNoReply << '\n';
        return 1;
    }
    writeReport();
    // Refusals, failed generators, errors and host failures all give exit code 1.
    return log.Refused() || log.Errors() || session.host.Failures() ? 1 : 0;
}

}  // namespace fpcli
