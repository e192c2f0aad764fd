/*
 * Opens the roll file to append in binary mode, so earlier printouts stay, and flushes after every
 * printout.
 */
#include "simulator/paper_file.h"

#include "core/errors.h"

namespace fpsim {

PaperFile::PaperFile(const std::string& path) : out_(path, std::ios::binary | std::ios::app) {
    if (!out_) throw fp::Error("cannot open the paper file \"" + path + "\"");
}

void PaperFile::Append(const std::string& printout) {
    out_ << printout << std::flush;
}

}  // namespace fpsim
