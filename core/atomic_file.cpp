#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "core/unique_fd.h"

namespace fp {

namespace fs = std::filesystem;

namespace {

// The temporary file is opened with the final mode so the umask applies to a new file as it
// would to any other; mkstemp would make it 0600 and leave only a guess at the umask.
UniqueFd CreateTemporary(const fs::path& target, mode_t mode, std::string& tempPath) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    // A dot name keeps the half-written file out of folder listings.
    const std::string stem =
        (target.parent_path() / ("." + target.filename().string() + ".")).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem;
        for (int i = 0; i < 6; ++i) tempPath += kLetters[pick(random)];
        UniqueFd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd.Valid() || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return UniqueFd();
}

bool TemporaryLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Temporary files of this name that a save killed before its rename left behind. A young one
// may belong to a save under way in another process, so only old ones go.
void RemoveStaleTemporaries(const fs::path& target) {
    constexpr auto kStale = std::chrono::minutes(1);
    const std::string prefix = "." + target.filename().string() + ".";
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         TemporaryLetter))
            continue;
        std::error_code statEc;
        if (!it->is_regular_file(statEc) || it->is_symlink(statEc)) continue;
        const auto written = it->last_write_time(statEc);
        if (statEc || now - written < kStale) continue;
        fs::remove(it->path(), statEc);
    }
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view content, NewFileMode mode) {
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return ec.value();
    }
    struct stat existing {};
    const bool replaces = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    std::string tempPath;
    UniqueFd fd = CreateTemporary(target, mode == NewFileMode::Private ? 0600 : 0666, tempPath);
    if (!fd.Valid()) return errno;
    auto fail = [&](int err) {
        ::unlink(tempPath.c_str());
        return err;
    };
    // The umask does not narrow an explicit chmod, so the replaced file's mode comes back
    // exactly: a private settings file stays private.
    if (replaces && ::fchmod(fd.Get(), existing.st_mode & 0777) != 0) return fail(errno);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd.Get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (fsync(fd.Get()) != 0) return fail(errno);
    if (::close(fd.Release()) != 0) return fail(errno);
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) return fail(errno);
    RemoveStaleTemporaries(target);
    return 0;
}

}  // namespace fp
