/*
 * Opens the file for binary appending and writes each frame as a text line, flushed at once.
 */
#include "simulator/journal.h"

#include "core/errors.h"
#include "core/notation.h"

namespace fpsim {

Journal::Journal(const std::string& path) : out_(path, std::ios::binary | std::ios::app) {
    if (!out_) throw fp::Error("cannot open the journal \"" + path + "\"");
}

void Journal::Write(std::string_view frame) {
    out_ << fp::SequenceToText(frame) << '\n' << std::flush;
}

}  // namespace fpsim
