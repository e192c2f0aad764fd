#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace fpsim {

// One field of the programmed header: its kind (1..8) and text (Windows-1250).
struct HeaderField {
    int kind = 8;
    std::string text;
};

struct HeaderLine {
    int alignment = 0;   // 0 left, 1 centred, 2 right
    int attributes = 0;  // as the protocol carries them
    std::vector<HeaderField> fields;
};

// The header as "#a" programmed it and "^h" reads it back.
std::vector<HeaderLine> DefaultProgrammedHeader();

// Graphics printed on documents ("^f", "^F"): data texts by number, and the one coming in.
struct PrintoutGraphics {
    std::map<long, std::string> stored;
    bool uploading = false;
    long number = 0;
    std::size_t total = 0;
    std::string data;
};

}  // namespace fpsim
