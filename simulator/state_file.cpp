/*
 * Keeps the printer's state as an append-only text file made of a magic line carrying the build
 * version, a setup line, then one checksummed line per control line or model input. The
 * constructor opens or creates the file, checks both header lines, cuts off a torn last line and
 * holds the remaining entry text. Replay comes next: it parses each held line with ParseStateEntry
 * and runs it on the model at its recorded time. After that, Keep and KeepControl add new entries
 * through Add, each formatted by FormatStateEntry and written at the file's end. One descriptor
 * serves both reading and writing, so its offset sits at the end once the constructor returns.
 */
#include "simulator/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "core/crc32.h"
#include "core/errors.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/control_protocol.h"
#include "simulator/faults.h"

#ifndef FPSIM_VERSION
#define FPSIM_VERSION "0"
#endif

namespace fpsim {

namespace {

// What the entries mean changes with the printer's code: a file is played back only by the
// version that wrote it.
constexpr std::string_view kMagic = "fpsim-state 1 " FPSIM_VERSION;
constexpr std::string_view kSetup = "setup ";

// Writes "-" for empty bytes so that every field stays one non-empty word and Split still finds
// all of them; Unhex maps "-" back to empty.
std::string Hex(std::string_view bytes) {
    return bytes.empty() ? "-" : fp::BytesToHex(bytes);
}

// Inverse of Hex. A bad word is quoted cut to 16 characters so a damaged line does not flood the
// error message.
std::string Unhex(std::string_view word) {
    if (word == "-") return {};
    try {
        return fp::HexToBytes(word);
    } catch (const fp::Error&) {
        throw fp::Error("\"" + std::string(word.substr(0, 16)) + "\" is not hex");
    }
}

// Cuts at each single space; a trailing space yields no empty last word, because the loop stops
// once nothing is left. Example: "a b c" gives three words.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return words;
}

// Parses a whole number checked against low and high by ParseWholeNumberIn, and names the field
// and the bad word when it fails.
template <typename T>
T Number(std::string_view word, T low, T high, const char* what) {
    std::optional<T> value = fp::ParseWholeNumberIn<T>(word, low, high);
    if (!value) throw fp::Error(std::string("bad ") + what + " \"" + std::string(word) + "\"");
    return *value;
}

// These are the words ParseStateEntry maps back to each kind; any other value gives an empty word,
// which the parser rejects as an unknown kind.
const char* KindWord(ModelInput::Kind kind) {
    switch (kind) {
        case ModelInput::Kind::Command: return "cmd";
        case ModelInput::Kind::Beep: return "beep";
        case ModelInput::Kind::Xml: return "xml";
        case ModelInput::Kind::Binary: return "bin";
    }
    return "";
}

// Reads errno, so it has to be called straight after the failing system call.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// Builds the time, a kind word and its fields, then appends the CRC of everything before it;
// ParseStateEntry checks that CRC against the text before the last space. Example: the control
// line "hi" gives "<ns> ctl 6869 <crc>", and an input with an empty port type has "-" in that
// field.
std::string FormatStateEntry(const StateEntry& entry) {
    // Nanoseconds, as the clock gives them: a clock set while replaying must come out the
    // same to the second.
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(entry.at.time_since_epoch()).count();
    std::string line = std::to_string(ns);
    if (const auto* control = std::get_if<std::string>(&entry.what)) {
        line += " ctl " + Hex(*control);
    } else {
        const ModelInput& input = std::get<ModelInput>(entry.what);
        line += ' ';
        line += KindWord(input.kind);
        line += ' ' + std::to_string(input.intact ? 1 : 0) + ' ' + std::to_string(input.refusal) +
                ' ' + std::to_string(input.linkId) + ' ' + Hex(input.portType) + ' ' +
                Hex(input.payload);
    }
    return line + ' ' + fp::Crc32Text(fp::Crc32(line));
}

// The checksum is checked first, so no field of a damaged line is read; then the rest is split,
// and the number of fields required depends on the kind word.
StateEntry ParseStateEntry(std::string_view line) {
    const std::size_t last = line.rfind(' ');
    if (last == std::string_view::npos) throw fp::Error("no checksum");
    if (line.substr(last + 1) != fp::Crc32Text(fp::Crc32(line.substr(0, last))))
        throw fp::Error("wrong checksum");
    const std::vector<std::string_view> words = Split(line.substr(0, last));
    if (words.size() < 2) throw fp::Error("too short");
    StateEntry entry;
    // The time is held between 0 and a fixed upper bound in nanoseconds before it is turned into
    // the clock's own duration.
    entry.at = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(
            Number<long long>(words[0], 0, 4'102'444'800'000'000'000LL, "time"))));
    if (words[1] == "ctl") {
        // "ctl" and its hex make exactly three words with the time.
        if (words.size() != 3) throw fp::Error("a control entry has one field");
        entry.what = Unhex(words[2]);
        return entry;
    }
    ModelInput input;
    if (words[1] == "cmd") {
        input.kind = ModelInput::Kind::Command;
    } else if (words[1] == "beep") {
        input.kind = ModelInput::Kind::Beep;
    } else if (words[1] == "xml") {
        input.kind = ModelInput::Kind::Xml;
    } else if (words[1] == "bin") {
        input.kind = ModelInput::Kind::Binary;
    } else {
        throw fp::Error("unknown kind \"" + std::string(words[1].substr(0, 16)) + "\"");
    }
    // Time, kind, flag, refusal, link, port type and payload make seven words.
    if (words.size() != 7) throw fp::Error("an input entry has five fields");
    // Only 0 or 1 is accepted, matching what FormatStateEntry writes.
    input.intact = Number<int>(words[2], 0, 1, "intact flag") == 1;
    input.refusal = Number<int>(words[3], 0, 99999, "refusal");
    input.linkId = Number<int>(words[4], 0, 1'000'000, "link");
    input.portType = Unhex(words[5]);
    input.payload = Unhex(words[6]);
    entry.what = std::move(input);
    return entry;
}

StateFile::StateFile(std::string path, std::string setup) : path_(std::move(path)) {
    // O_RDWR because the same descriptor reads the old entries and then appends new ones; the 0600
    // mode applies only when the file is created, hence the fchmod below.
    fd_.Reset(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd_.Valid()) throw fp::Error(SystemError("cannot open the state file", path_));
    // Made by an older run with a looser mask, or by hand: it holds passwords.
    if (::fchmod(fd_.Get(), 0600) != 0)
        throw fp::Error(SystemError("cannot make the state file private:", path_));
    // Reads the whole file, retrying reads cut short by a signal; afterwards the offset is at the
    // end of the file, where Add writes.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd_.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fp::Error(SystemError("cannot read the state file", path_));
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = std::string(kMagic) + '\n' + std::string(kSetup) + setup + '\n';
    // A new or empty file gets the two header lines and nothing to replay: body_ stays empty, so
    // Replay runs nothing.
    if (text.empty()) {
        if (::write(fd_.Get(), head.data(), head.size()) != static_cast<ssize_t>(head.size()))
            throw fp::Error(SystemError("cannot write the state file", path_));
        return;
    }
    const std::string refused = "the state file " + path_ + " ";
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = std::string_view(text).substr(0, firstEnd);
    // A file without the magic prefix is never overwritten; one with the prefix but a different
    // magic line is refused separately, so the message can show both versions.
    if (!first.starts_with("fpsim-state "))
        throw fp::Error(refused + "is not an fpsim state file; it is left as it is");
    if (first != kMagic) {
        throw fp::Error(refused + "was written by another version (\"" +
                        std::string(first.substr(0, 60)) + "\", this is \"" + std::string(kMagic) +
                        "\"); it is left as it is: give another --state file");
    }
    // The setup line is the second line and must end in a newline; a file holding only the magic
    // line is refused as damaged.
    const std::size_t secondEnd =
        firstEnd == std::string::npos ? std::string::npos : text.find('\n', firstEnd + 1);
    if (secondEnd == std::string::npos) throw fp::Error(refused + "is damaged: it has no setup");
    const std::string_view second =
        std::string_view(text).substr(firstEnd + 1, secondEnd - firstEnd - 1);
    // The whole setup string must match, so any change in the options that shape the printer gets
    // the file refused.
    if (second != std::string(kSetup) + setup) {
        throw fp::Error(refused + "belongs to a printer set up otherwise (" +
                        std::string(second.substr(kSetup.size())) + "; now: " + setup +
                        "): start fpsim with the same options, or give another --state file");
    }
    // A last line without its end was being written when the power went: its input never ran
    // to an answer, so it is left out.
    if (!text.ends_with('\n')) {
        // Keeps everything up to and including the last newline; the setup line ends in one, so
        // the header always survives. Example: "M\nS\nE1\nE2" keeps "M\nS\nE1\n" and drops "E2".
        const std::size_t whole = text.rfind('\n') + 1;
        std::cerr << "fpsim: the state file's last entry was not written whole; it is left out"
                  << std::endl;
        // The torn piece is cut on disk, and the offset, which was past the old end, is moved to
        // the new end so that Add leaves no gap.
        if (::ftruncate(fd_.Get(), static_cast<off_t>(whole)) != 0)
            throw fp::Error(SystemError("cannot mend the state file", path_));
        ::lseek(fd_.Get(), static_cast<off_t>(whole), SEEK_SET);
        text.resize(whole);
    }
    body_ = text.substr(secondEnd + 1);
    firstLine_ = 3;
}

// Parses and runs each entry in order; the first bad line stops the replay, reporting its file
// line number, and the file is left untouched.
std::size_t StateFile::Replay(PrinterModel& model) {
    // What was printed then is on paper already, and the file has these entries.
    struct Quiet {
        PrinterModel& model;
        // The sinks are taken out when Quiet is built and put back by its destructor, also when a
        // damaged line throws, so nothing replayed reaches the paper or input sinks.
        PrinterModel::PaperSink paper = model.TakePaper();
        PrinterModel::InputSink inputs = model.TakeInputSink();
        ~Quiet() {
            model.SetPaper(std::move(paper));
            model.SetInputSink(std::move(inputs));
        }
    } quiet{model};
    // Control lines are replayed with a default-constructed fault set.
    FaultSet noFaults;
    std::size_t count = 0;
    std::string_view rest = body_;
    for (std::size_t number = firstLine_; !rest.empty(); ++number) {
        // Every line ends in a newline, since the constructor cut any torn tail, so end is never
        // npos here.
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        StateEntry entry;
        try {
            entry = ParseStateEntry(line);
        } catch (const fp::Error& e) {
            throw fp::Error("the state file " + path_ + " is damaged at line " +
                            std::to_string(number) + " (" + e.what() +
                            "); it is left as it is: give another --state file");
        }
        // Built from the entry's recorded time before the entry is applied, and held while it
        // runs.
        ReplayTime time(entry.at);
        if (const auto* control = std::get_if<std::string>(&entry.what)) {
            // The answer to the control line is not used.
            ControlAnswer(*control, noFaults, model.State());
        } else {
            Apply(model, std::get<ModelInput>(entry.what));
        }
        ++count;
    }
    // Frees the text once it has been played; a second Replay runs nothing and returns 0.
    body_.clear();
    body_.shrink_to_fit();
    return count;
}

void StateFile::Keep(const ModelInput& input) {
    // Stamps the input with the current system time from SystemNow.
    Add({SystemNow(), input});
}

void StateFile::KeepControl(std::string_view line) {
    Add({SystemNow(), std::string(line)});
}

// A failed or short write throws, so the caller learns that the entry was not kept.
void StateFile::Add(const StateEntry& entry) {
    const std::string line = FormatStateEntry(entry) + '\n';
    // One write per entry: O_APPEND is not set, the file offset is at its end.
    const ssize_t n = ::write(fd_.Get(), line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size()))
        throw fp::Error(SystemError("cannot save the printer's state to", path_));
}

}  // namespace fpsim
