#pragma once

#include <fstream>
#include <string>

namespace fpsim {

// The paper roll: every finished printout appended as UTF-8 text and flushed at once, so a
// reader sees a document as soon as the printer has finished it.
class PaperFile {
public:
    // Throws fp::Error when the file cannot be opened.
    explicit PaperFile(const std::string& path);
    void Append(const std::string& printout);

private:
    std::ofstream out_;
};

}  // namespace fpsim
