#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace fpsim {

// Every frame received, one line each in printable notation, flushed line by line so a
// reader sees it at once.
class Journal {
public:
    // Appends to the file; throws fp::Error when it cannot be opened.
    explicit Journal(const std::string& path);
    void Write(std::string_view frame);

private:
    std::ofstream out_;
};

}  // namespace fpsim
