/*
 * Finds data files relative to the running program's folder, which Linux reports through the
 * /proc/self/exe link.
 */
#include "core/data_files.h"

#include <filesystem>

namespace fp {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

std::string FindDataFile(std::string_view relative) {
    return FindDataFile(ProgramFolder(), relative);
}

std::string FindDataFile(const std::string& programFolder, std::string_view relative) {
    const fs::path folder(programFolder);
    for (const fs::path& candidate :
         {folder / relative, folder.parent_path() / "share" / "fptoolkit" / relative}) {
        std::error_code error;
        if (fs::exists(candidate, error)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace fp
