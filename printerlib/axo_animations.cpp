/*
 * Checks and builds the animation commands for the customer display and sends them through Call,
 * Command and Query on TAXOFiscalPrinter. Every public method runs its work inside Call and
 * returns what Call returns. Identifiers and schedules are checked before anything is sent, so a
 * bad argument throws LibraryError before any command goes out. Animation files are read from disk
 * and sent in pieces. Schedules are written as one command built by ScheduleCommand and read back
 * with ParseAnimationSchedule.
 */
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "core/command_names.h"
#include "core/file_bytes.h"
#include "core/framing.h"
#include "core/service_builders.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Identifiers longer than 64 characters are rejected, and so are empty ones.
constexpr std::size_t kMaxIdentifier = 64;

// CR and "/" end the field, ";" separates the names in the printer's list of files.
void CheckIdentifier(const std::string& identifier) {
    if (identifier.empty() || identifier.size() > kMaxIdentifier ||
        identifier.find_first_of("\r/;") != std::string::npos)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: animation identifier \"" + identifier + "\"");
}

// Numbers in decimal, each ended by "/".
std::string Fields(std::initializer_list<int> values) {
    std::string text;
    // Every value gets a trailing slash, the last one included: Fields({3, 1}) gives "3/1/".
    for (int value : values) text += std::to_string(value) + "/";
    return text;
}

bool ValidDate(const DateTime& d) {
    // The year is limited to 2000–2099 because only year % 100 is sent. The day is not checked
    // against the month, so 31 in any month passes.
    return d.year >= 2000 && d.year <= 2099 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= 31;
}

bool ValidTime(const DateTime& t) {
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
           t.second <= 59;
}

// "40;0@A" id/active/name CR, the dates, the times, days, repetitions, default, clock
// alignment and clock visible.
std::string ScheduleCommand(const AnimationSchedule& s) {
    auto invalid = [](const std::string& what) {
        return LibraryError(kErrInvalidArgument, "Invalid argument: animation schedule " + what);
    };
    CheckIdentifier(s.Name);
    if (s.Id < 0) throw invalid("Id " + std::to_string(s.Id));
    if (!ValidDate(s.StartDate) || !ValidDate(s.EndDate)) throw invalid("dates");
    if (!ValidTime(s.StartTime) || !ValidTime(s.EndTime)) throw invalid("times");
    // 127 is the sum of all seven day bits from 1 to 64.
    if (s.Days < 0 || s.Days > 127) throw invalid("Days " + std::to_string(s.Days));
    if (s.Repetitions < 0) throw invalid("Repetitions " + std::to_string(s.Repetitions));
    // 63 is the sum of all six alignment bits.
    if (s.ClockAlignment < 0 || s.ClockAlignment > 63)
        throw invalid("ClockAlignment " + std::to_string(s.ClockAlignment));
    // For example, Id 3 with Active set gives "3/1/" in front of the name. The dates and times
    // follow as separate slash-ended fields, and the year goes out as two digits.
    return std::string("40;0") + kAnimation + Fields({s.Id, s.Active ? 1 : 0}) + s.Name + "\r" +
           Fields({s.StartDate.year % 100, s.StartDate.month, s.StartDate.day, s.EndDate.year % 100,
                   s.EndDate.month, s.EndDate.day, s.StartTime.hour, s.StartTime.minute,
                   s.StartTime.second, s.EndTime.hour, s.EndTime.minute, s.EndTime.second, s.Days,
                   s.Repetitions, s.IsDefault ? 1 : 0, s.ClockAlignment, s.ClockVisible ? 1 : 0});
}

}  // namespace

std::unique_ptr<AnimationSchedule> IAXOFiscalPrinter::CreateAnimationSchedule() const {
    return std::make_unique<AnimationSchedule>();
}

bool TAXOFiscalPrinter::DeleteAllAnimationFiles() {
    // All files are deleted with fixed fields "0/0/" followed by two CRs.
    return Call([&] { Command(std::string("99;0") + kAnimation + "0/0/\r\r"); });
}

bool TAXOFiscalPrinter::ReadAnimationFilesList(VariantList& files) {
    return Call([&] {
        const std::vector<std::string> names =
            ParseAnimationList(Query(fp::cmd::AnimationQuery30(), kFramedChecked));
        // The list is cleared only after the query and the parse have succeeded, so a failed query
        // leaves the caller's list untouched.
        files.Clear();
        for (const std::string& name : names) files.AddText(name);
    });
}

bool TAXOFiscalPrinter::WriteAnimationSchedule(const AnimationSchedule& schedule) {
    return Call([&] { Command(ScheduleCommand(schedule)); });
}

bool TAXOFiscalPrinter::ReadAnimationSchedule(int id, AnimationSchedule& schedule) {
    return Call([&] {
        if (id < 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: animation schedule Id " + std::to_string(id));
        std::optional<AnimationSchedule> read = ParseAnimationSchedule(
            Query(std::string("41;0") + kAnimation + Fields({id, 0}) + "\r\r", kFramedChecked));
        // A missing schedule counts as a bad argument, but a schedule with a different id counts
        // as a bad reply.
        if (!read)
            throw LibraryError(
                kErrInvalidArgument,
                "Invalid argument: the printer holds no animation schedule " + std::to_string(id));
        if (read->Id != id)
            throw LibraryError(kErrBadReply, "The printer answered with the schedule " +
                                                 std::to_string(read->Id) + " for " +
                                                 std::to_string(id));
        // The caller's schedule is overwritten only after both checks pass.
        schedule = std::move(*read);
    });
}

bool TAXOFiscalPrinter::WriteAnimationFile(const std::string& fileName,
                                           const std::string& identifier) {
    return Call([&] {
        CheckIdentifier(identifier);
        const std::optional<std::string> bytes = fp::ReadWholeFile(fileName);
        if (!bytes)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: cannot read the file \"" +
                                                        fileName + "\" (" + std::strerror(errno) +
                                                        ")");
        // An empty file is rejected because the loop below would send no piece at all.
        if (bytes->empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the file \"" + fileName + "\" is empty");
        // The first piece is flagged by at == 0, and every piece carries the total size and the
        // identifier. With a piece size of N, a file of 2N+5 bytes goes out as N, N and 5 bytes.
        for (std::size_t at = 0; at < bytes->size(); at += fp::cmd::kFilePieceSize) {
            Command(
                fp::cmd::FilePiece(at == 0, bytes->size(), identifier,
                                   std::string_view(*bytes).substr(at, fp::cmd::kFilePieceSize)));
        }
    });
}

bool TAXOFiscalPrinter::ReadAnimationFileCRC(const std::string& identifier, std::string& crc) {
    return Call([&] {
        CheckIdentifier(identifier);
        std::string value =
            ParseAnimationChecksum(Query(fp::cmd::AnimationCommand10(identifier), kFramedChecked));
        // An empty checksum is taken to mean the printer holds no such file.
        if (value.empty())
            throw LibraryError(
                kErrInvalidArgument,
                "Invalid argument: the printer holds no file \"" + identifier + "\"");
        crc = std::move(value);
    });
}

bool TAXOFiscalPrinter::DeleteAnimationFile(const std::string& identifier) {
    return Call([&] {
        CheckIdentifier(identifier);
        Command(fp::cmd::AnimationCommand9(identifier));
    });
}

bool TAXOFiscalPrinter::SetActiveAnimation(const std::string& identifier) {
    return Call([&] {
        CheckIdentifier(identifier);
        Command(fp::cmd::AnimationCommand20(identifier));
    });
}

}  // namespace fplib
