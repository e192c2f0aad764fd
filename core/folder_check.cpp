/*
 * Compares two paths part by part, after making them absolute and resolving links in the parts
 * that exist.
 */
#include "core/folder_check.h"

#include <filesystem>

namespace fp {

bool LiesInsideFolder(const std::string& folder, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    auto f = base.begin();
    auto t = target.begin();
    for (; f != base.end() && t != target.end() && *f == *t; ++f, ++t) {
    }
    // weakly_canonical may end a folder with an empty part.
    if (f != base.end() && f->empty() && std::next(f) == base.end()) f = base.end();
    // The folder itself gives false, because the target must have a part left over. Example: base
    // /a/b with target /a/b/c is true; with target /a/b it is false.
    return f == base.end() && t != target.end();
}

}  // namespace fp
