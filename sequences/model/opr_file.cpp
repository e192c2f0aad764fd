/*
 * Reads and writes operations files: a run of steps, each stored as four length-prefixed "KEY =
 * value" records, then a control count and three length-prefixed strings per control (name,
 * description, state). Counts are 4-byte little-endian. Loading throws the operations-read error
 * on damage through Damaged. Saving blanks a step's secrets and a password edit's text before
 * writing. The file functions add a size-capped read and a write through WriteFileAtomically.
 */
#include "sequences/model/opr_file.h"

#include <cerrno>
#include <cstdint>
#include <optional>

#include "core/atomic_file.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/whole_number.h"
#include "sequences/model/step_secrets.h"

namespace fp {

namespace {

constexpr std::string_view kCrLf = "\r\n";

void PutCount(std::string& out, std::uint32_t count) {
    // Lowest byte first; for example, 300 is written as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((count >> (8 * i)) & 0xFF);
}

void PutString(std::string& out, std::string_view text) {
    PutCount(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

[[noreturn]] void Damaged() {
    throw Error(kOperationsReadFailed);
}

class Reader {
public:
    // Walks a view of the bytes; each read checks the remaining length first and throws instead of
    // running past the end.
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool AtEnd() const { return rest_.empty(); }
    std::size_t Left() const { return rest_.size(); }

    std::uint32_t Count() {
        if (rest_.size() < 4) Damaged();
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(4);
        return value;
    }

    std::string_view String() {
        std::uint32_t size = Count();
        // For example, a length of 10 with 6 bytes left is damage.
        if (size > rest_.size()) Damaged();
        std::string_view text = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return text;
    }

private:
    std::string_view rest_;
};

// The text after `key` (found without regard to case) up to the next CR LF.
std::string_view ValueOf(std::string_view record, std::string_view key) {
    // The key is found at any offset; a missing key gives an empty view, and a missing CR LF takes
    // the rest of the record.
    for (std::size_t i = 0; i + key.size() <= record.size(); ++i) {
        if (!SameIniName(record.substr(i, key.size()), key)) continue;
        std::string_view value = record.substr(i + key.size());
        return value.substr(0, value.find(kCrLf));
    }
    return {};
}

const WholeNumberRules kIntegerRules{.sign = WholeNumberRules::Sign::PlusOrMinus,
                                     .trimBlanks = true};

}  // namespace

Sequence LoadOperations(std::string_view bytes, std::vector<std::string>* notes) {
    Sequence steps;
    Reader in(bytes);
    while (!in.AtEnd()) {
        Step step;
        // The four records are read in fixed order, but each key is searched for inside its
        // record, so a missing key yields an empty field, not an error.
        step.name = std::string(ValueOf(in.String(), "SequenceName = "));
        step.pause =
            ParseWholeNumber<std::int32_t>(ValueOf(in.String(), "Interval = "), kIntegerRules)
                .value_or(0);
        // Longer pauses are cut to the maximum and, when notes is given, reported there.
        if (step.pause > kMaxStepPauseMs) {
            if (notes)
                notes->push_back("Krok \"" + Cp1250ToUtf8(step.name) + "\": przerwa " +
                                 std::to_string(step.pause) + " ms skrócona do " +
                                 std::to_string(kMaxStepPauseMs) + " ms.");
            step.pause = kMaxStepPauseMs;
        }
        step.packets = TextToSequence(ValueOf(in.String(), "Sequence = "));
        std::optional<std::int32_t> page =
            ParseWholeNumber<std::int32_t>(ValueOf(in.String(), "PageNumber = "), kIntegerRules);
        // The page number is the one record that must parse; without it the file counts as
        // damaged.
        if (!page) Damaged();
        step.operation = *page;
        std::uint32_t controls = in.Count();
        // Each control takes at least its three counts.
        if (controls > in.Left() / 12) Damaged();
        step.controls.reserve(controls);
        for (std::uint32_t i = 0; i < controls; ++i) {
            SequenceControl control;
            control.name = std::string(in.String());
            control.definition = std::string(in.String());
            control.state = std::string(in.String());
            step.controls.push_back(std::move(control));
        }
        steps.push_back(std::move(step));
    }
    // Empty input gives an empty sequence.
    return steps;
}

std::string SaveOperations(const Sequence& sequence) {
    std::string out;
    for (const Step& kept : sequence) {
        // Steps of older files, or made in memory, may still hold a password.
        const Step step = WithSecretsBlanked(kept);
        // The same keys LoadOperations searches for, so a saved file loads back.
        PutString(out, "SequenceName = " + step.name + "\r\n");
        PutString(out, "Interval = " + std::to_string(step.pause) + "\r\n");
        PutString(out, "Sequence = " + SequenceToText(step.packets) + "\r\n");
        PutString(out, "PageNumber = " + std::to_string(step.operation) + "\r\n");
        PutCount(out, static_cast<std::uint32_t>(step.controls.size()));
        for (const SequenceControl& raw : step.controls) {
            // StoredForm drops a password edit's text; other controls are written as they are.
            SequenceControl control = StoredForm(raw);
            PutString(out, control.name);
            PutString(out, control.definition);
            PutString(out, control.state);
        }
    }
    return out;
}

void LoadOperationsFile(const std::string& path, Sequence& into, std::vector<std::string>* notes) {
    // The read is capped at kMaxOperationsFileBytes, and errno supplies the reason for the
    // message.
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxOperationsFileBytes);
    if (!bytes)
        throw Error(std::string(kOperationsReadFailed) + " " + path + ": " +
                    ReadFailureReason(errno, kMaxOperationsFileBytes));
    // Assigned only after the whole file parsed, so a damaged file throws and leaves `into` as it
    // was.
    into = LoadOperations(*bytes, notes);
}

void SaveOperationsFile(const std::string& path, const Sequence& sequence) {
    // A nonzero result means the write failed; the error carries no path or reason.
    if (WriteFileAtomically(path, SaveOperations(sequence)) != 0)
        throw Error(kOperationsWriteFailed);
}

}  // namespace fp
