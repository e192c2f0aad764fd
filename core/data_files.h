#pragma once

#include <string>
#include <string_view>

namespace fp {

// The folder of the running program, links resolved; "." when it cannot be told.
std::string ProgramFolder();

// A file or folder the programs load (help pages, sample pictures, sample source): beside
// the program in the build tree, else in the install's share/fptoolkit, found from the
// program's own folder so that an install moved elsewhere still finds its data. Empty when
// neither holds it.
std::string FindDataFile(std::string_view relative);
std::string FindDataFile(const std::string& programFolder, std::string_view relative);

}  // namespace fp
