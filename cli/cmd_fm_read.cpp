// fm-read: the fiscal memory read headlessly, through the reader's own commands and decoding.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "core/atomic_file.h"
#include "core/calendar.h"
#include "core/charset.h"
#include "core/error_tables.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/whole_number.h"
#include "engine/engine_errors.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "operations/model/fiscal_memory/read_loop.h"
#include "operations/model/fiscal_memory/record_csv.h"
#include "operations/model/fiscal_memory/record_date.h"

namespace fpcli {

namespace {

namespace fm = fp::ops::fm;

// The most bytes one reply may take in Receive.
constexpr std::size_t kReplyLimit = 2048;
constexpr const char* kNoReply = "fpcli: the printer did not reply in time";

// A moment as the user typed it, checked by ParseMoment.
struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // Packs the fields as YYYYMMDDhhmmss digits; each field below the year stays under 100, so
    // comparing keys compares moments.
    long long Key() const {
        return ((((static_cast<long long>(year) * 100 + month) * 100 + day) * 100 + hour) * 100 +
                minute) *
                   100 +
               second;
    }
    // As the reader's date field holds it.
    std::string Text() const {
        // "YYYY-MM-DD HH:MM:SS" is 19 characters plus the terminator, well inside 32.
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                      minute, second);
        return text;
    }
};

// The CSV is written once the read has ended: a place it cannot go is found before the read,
// and no folder is made for it.
void CheckCsvWritable(const std::string& path) {
    namespace fs = std::filesystem;
    // The folder is the parent of the absolute path: a path that is a folder fails with EISDIR, a
    // missing folder with ENOENT, and a folder without write and search rights with the errno of
    // access.
    std::error_code ignored;
    const fs::path folder = fs::absolute(fs::path(path), ignored).parent_path();
    int error = 0;
    if (fs::is_directory(path, ignored))
        error = EISDIR;
    else if (!fs::is_directory(folder, ignored))
        error = ENOENT;
    else if (::access(folder.c_str(), W_OK | X_OK) != 0)
        error = errno;
    if (error != 0)
        throw fp::Error("fpcli: cannot write " + OneLine(path) + ": " + std::strerror(error));
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS"; `endOfDay` fills a missing time
// with the day's last second.
Moment ParseMoment(const std::string& text, bool endOfDay, const std::string& what) {
    // sscanf's count picks the form: 3 fields only with exactly 10 characters, or 5 or 6; a 4th
    // field alone, or a 7th (anything after the seconds), is refused.
    Moment m;
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &m.year, &m.month, &m.day,
                        &m.hour, &m.minute, &m.second, &tail);
    const bool shape = (n == 3 && text.size() == 10) || n == 5 || n == 6;
    // For TO, a bare day reaches 23:59:59 and HH:MM reaches second 59, so the whole day or minute
    // is inside the range.
    if (n == 3 && endOfDay) m.hour = 23, m.minute = 59, m.second = 59;
    if (n == 5 && endOfDay) m.second = 59;
    // The day is checked against the month's real length, so February 30 is refused.
    const bool valid = shape && m.year >= 2000 && m.year <= 2099 && m.month >= 1 && m.month <= 12 &&
                       m.day >= 1 && m.day <= fp::DaysInMonth(m.year, m.month) && m.hour >= 0 &&
                       m.hour <= 23 && m.minute >= 0 && m.minute <= 59 && m.second >= 0 &&
                       m.second <= 59;
    if (!valid)
        throw UsageError(what + " \"" + text +
                         "\" is not a date YYYY-MM-DD [HH:MM[:SS]] of 2000 to 2099");
    return m;
}

// "--dates FROM TO" and "--numbers A B" take two words each; the rest goes to Args.
struct Range {
    std::vector<std::string> dates;
    std::vector<std::string> numbers;
    Words rest;
};

// Each option takes the next two words as they are, even if they look like options.
Range TakeRange(const Words& words) {
    Range range;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") {
            // "--" and everything after it go to Args unchanged, "--" included, and are not
            // searched for these options.
            range.rest.insert(range.rest.end(), words.begin() + static_cast<long>(i), words.end());
            break;
        }
        if (w == "--dates" || w == "--numbers") {
            if (i + 2 >= words.size()) throw UsageError("option " + w + " needs two values");
            auto& into = w == "--dates" ? range.dates : range.numbers;
            if (!into.empty()) throw UsageError("option " + w + " given twice");
            into = {words[i + 1], words[i + 2]};
            i += 2;
            continue;
        }
        range.rest.push_back(w);
    }
    // True when both options are given or neither, so exactly one range is required.
    if (range.dates.empty() == range.numbers.empty())
        throw UsageError("give either --dates FROM TO or --numbers A B");
    return range;
}

// The session's engine as the read's link: a read that ended with no reply is silence.
class EngineReadLink : public fm::ReadLink {
public:
    // The timeout count is noted once here; Request takes any change from it as a reply that never
    // came.
    explicit EngineReadLink(fp::TFS115& engine)
        : engine_(engine), timeouts_(engine.ReplyTimeouts()) {}

    void Prepare() override {
        // Unless the engine is in status mode, input left from before is dropped ahead of the
        // read.
        if (!engine_.StatusMode()) engine_.ClearInput();
    }
    // The start has no reply: its refusal shows only in the status, and a printer left in
    // an error-report mode sends its report first.
    bool SendStart(const std::string& body) override {
        // A lost link that the engine names "Wybierz port" gives false, so the read ends unsent;
        // any other outcome but Done throws with the engine's text.
        const fp::ExchangeOutcome out =
            engine_.Exchange(body, fp::opt::ChecksumAndWrap, fp::CommandKind::NoReply);
        if (out.Done()) return true;
        if (out.outcome == fp::Outcome::LinkLost && out.text == "Wybierz port") return false;
        throw fp::Error(TerminalText(out.text));
    }
    std::optional<std::string> Request(const std::string& body) override {
        if (!engine_.SendQuery(body, fp::opt::ChecksumAndWrap)) return std::nullopt;
        // A reply with no error-report code is the record. A report with code 0 belongs to an
        // earlier accepted command and is skipped, a nonzero code throws, and the third reply
        // (reports at 2) is returned whatever it holds.
        for (int reports = 0;; ++reports) {
            std::string reply = engine_.EndMarker();
            engine_.Receive(reply, kReplyLimit);
            // A silence is only an error when the status shows a refusal; otherwise an empty reply
            // goes back to the read.
            if (engine_.ReplyTimeouts() != timeouts_) {
                // A refused request sends nothing back: the status says so.
                const fp::ExchangeOutcome why = engine_.ExplainSilence(body);
                if (why.outcome == fp::Outcome::Refused) throw fp::Error(TerminalText(why.text));
                return std::string();
            }
            const std::optional<int> code = fp::ErrorReportCode(
                reply, engine_.Settings().protocolKind == fp::ProtocolKind::Taxi);
            if (!code || reports == kReportsPassed) return reply;
            if (*code != 0)
                throw fp::Error(
                    TerminalText(fp::CommandErrorMessage(fp::SequenceToText(body), *code)));
            // A report of an earlier accepted command: the record follows.
        }
    }
    fp::ProtocolKind Kind() const override { return engine_.Settings().protocolKind; }
    std::string ToWindows(std::string_view text) const override {
        return fp::FromPrinterCharset(text, engine_.Settings().characterSet);
    }

private:
    // At most two zero reports are passed over before a reply is taken as the record.
    static constexpr int kReportsPassed = 2;

    fp::TFS115& engine_;
    const unsigned timeouts_;
};

// The records of the wanted range on stdout and in the CSV text; the first one past the range
// ends the read, and the end-of-data record always shows.
class RangePrinter : public fm::ReadHost {
public:
    RangePrinter(std::optional<Moment> until, std::optional<std::pair<long, long>> numbers)
        : until_(until), numbers_(numbers) {}

    // Returning false stops the read. A record with no date, or one RecordDateKey cannot read,
    // passes the date test.
    bool Record(const fm::FiscalRecord& record) override {
        if (!record.last) {
            if (until_ && !record.writtenAt.empty()) {
                const auto at = fm::RecordDateKey(record.writtenAt);
                if (at && *at > until_->Key()) return false;
            }
            ++counted_;
            if (numbers_) {
                // In hex the record carries its number; otherwise it is counted from A, taken as
                // at least 1. With A=5 and B=7 the records count as 5, 6, 7, and the fourth, 8,
                // stops the read.
                const long number = record.Hexadecimal()
                                        ? record.number
                                        : std::max(numbers_->first, 1L) + counted_ - 1;
                if (number > numbers_->second) return false;
            }
        }
        if (Json())
            Json()->Event(JsonEvent("record")
                              .Integer("number", record.number)
                              .Integer("kind", record.kind)
                              .String("kind_name", record.kindName)
                              .String("written_at", record.writtenAt)
                              .Boolean("checksum_ok", record.checksumOk)
                              .Boolean("last", record.last)
                              .Strings("lines", record.lines));
        for (const std::string& line : record.lines) std::cout << OneLine(line) << '\n';
        // Every record shown, the end-of-data one too, gets its CSV row.
        csv_ += fm::CsvRow(record);
        damaged_ += !record.checksumOk;
        return true;
    }
    const std::string& Csv() const { return csv_; }
    // Records shown with a checksum that does not match.
    int Damaged() const { return damaged_; }

private:
    std::optional<Moment> until_;
    std::optional<std::pair<long, long>> numbers_;
    long counted_ = 0;
    int damaged_ = 0;
    std::string csv_;
};

}  // namespace

// Arguments are all checked, and the CSV place with them, before the session opens the link.
int CmdFmRead(const Words& words) {
    const Range range = TakeRange(words);
    std::set<std::string> valued = kLinkOptions;
    valued.insert({"csv", "version"});
    Args args(range.rest, valued, {"hex", "traffic"});
    if (!args.Positional().empty()) throw UsageError("fm-read takes no TEXT");
    // The version picks the reader's command set, 0 to kVersionCount-1.
    const int version = static_cast<int>(args.Number("version", 0, 0, fm::kVersionCount - 1));
    const bool hexadecimal = args.Has("hex");
    const std::string csvPath = args.Value("csv");
    if (args.Has("csv") && csvPath.empty()) throw UsageError("--csv needs a file name");

    fm::ReadPlan plan;
    std::optional<Moment> until;
    std::optional<std::pair<long, long>> numbers;
    if (!range.dates.empty()) {
        // FROM starts at its day's first second, TO runs to its last.
        const Moment from = ParseMoment(range.dates[0], false, "FROM");
        until = ParseMoment(range.dates[1], true, "TO");
        if (until->Key() < from.Key()) throw UsageError("TO is before FROM");
        // The start command takes FROM in the same text form as the record dates.
        plan.start = fm::BuildStartByDate(version, from.Text());
    } else {
        const long first = ParseNumber(range.numbers[0], "the first record number", 0, 2147483647);
        const long last = ParseNumber(range.numbers[1], "the last record number", 0, 2147483647);
        // A equal to B reads one record.
        if (last < first) throw UsageError("B is below A");
        numbers.emplace(first, last);
        plan.start = fm::BuildStartByNumber(version, std::to_string(first));
    }
    plan.next = fm::BuildReadNext(version, hexadecimal);
    if (!csvPath.empty()) CheckCsvWritable(csvPath);

    Session session(args);
    session.host.SetTraffic(args.Has("traffic"));
    EngineReadLink link(*session.engine);
    RangePrinter printer(until, numbers);
    const fm::ReadResult read = fm::ReadFiscalMemory(link, plan, printer);
    std::cout.flush();
    // Unsent and Silent end with no CSV; EndOfData and Stopped both go on to the checks below.
    switch (read.end) {
        case fm::ReadEnd::Unsent:
            // A send that fails has mostly said why already.
            if (session.host.Failures() == 0) std::cerr << "fpcli: the command could not be sent\n";
            return 1;
        case fm::ReadEnd::Silent: std::cerr << kNoReply << '\n'; return 1;
        case fm::ReadEnd::EndOfData:
        case fm::ReadEnd::Stopped: break;
    }
    // A read that failed on the way leaves no CSV that looks complete.
    if (session.host.Failures() != 0) return 1;
    if (!csvPath.empty()) {
        // Written whole or not at all; a nonzero result is an errno value.
        if (const int error = fp::WriteFileAtomically(csvPath, printer.Csv()); error != 0)
            throw fp::Error("fpcli: cannot write " + csvPath + ": " + std::strerror(error));
    }
    // The CSV is still written, damaged records included, before the exit status reports them.
    if (printer.Damaged() != 0) {
        std::cerr << "fpcli: " << printer.Damaged()
                  << " record(s) came with a wrong checksum and may be damaged\n";
        return 1;
    }
    return 0;
}

}  // namespace fpcli
