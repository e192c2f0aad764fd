#include <cerrno>
#include <cstring>

#include "core/file_bytes.h"
#include "core/framing.h"
#include "core/service_builders.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

namespace {

constexpr unsigned kFramedChecked = fp::opt::Checksum | fp::opt::Wrap;
constexpr std::size_t kMaxIdentifier = 64;

void CheckIdentifier(const std::string& identifier) {
    if (identifier.empty() || identifier.size() > kMaxIdentifier ||
        identifier.find_first_of("\r/") != std::string::npos)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: animation identifier \"" + identifier + "\"");
}

}  // namespace

bool TAXOFiscalPrinter::WriteAnimationFile(const std::string& fileName,
                                           const std::string& identifier) {
    return Call([&] {
        CheckIdentifier(identifier);
        const std::optional<std::string> bytes = fp::ReadWholeFile(fileName);
        if (!bytes)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: cannot read the file \"" +
                                                        fileName + "\" (" + std::strerror(errno) +
                                                        ")");
        if (bytes->empty())
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the file \"" + fileName + "\" is empty");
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
