#include "core/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/unique_fd.h"

namespace fp {

namespace fs = std::filesystem;

int WriteFileAtomically(const std::string& path, std::string_view content) {
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return ec.value();
    }
    // A dot name keeps the half-written file out of folder listings.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    UniqueFd fd(mkostemp(name.data(), O_CLOEXEC));
    if (!fd.Valid()) return errno;
    const std::string tempPath(name.data());
    auto fail = [&](int err) {
        ::unlink(tempPath.c_str());
        return err;
    };
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd.Get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes it private; the file is meant to be read like any other.
    fchmod(fd.Get(), 0644);
    if (fsync(fd.Get()) != 0) return fail(errno);
    if (::close(fd.Release()) != 0) return fail(errno);
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) return fail(errno);
    return 0;
}

}  // namespace fp
