#include "core/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/unique_fd.h"

namespace fp {

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // Opened without blocking: a FIFO would wait for a writer before the check could refuse it.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.Valid()) return std::nullopt;
    std::string bytes;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return std::nullopt;
    // A pipe or a socket may never end: no file to read whole.
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        errno = ESPIPE;
        return std::nullopt;
    }
    if (const int flags = ::fcntl(fd.Get(), F_GETFL);
        flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return std::nullopt;
    if (S_ISREG(info.st_mode)) {
        if (static_cast<std::size_t>(info.st_size) > maxBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        // A device or a file that grows is stopped at the bound as well.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string ReadFailureReason(int error, std::size_t maxBytes) {
    if (error == EFBIG)
        return "plik jest za duży (najwyżej " + std::to_string(maxBytes >> 20) + " MB)";
    if (error == ESPIPE) return "to potok lub gniazdo, nie plik";
    if (error == EACCES || error == EPERM) return "brak uprawnień do odczytu";
    if (error == ENOENT) return "plik nie istnieje";
    if (error == EISDIR) return "to katalog, nie plik";
    return std::generic_category().message(error);
}

}  // namespace fp
