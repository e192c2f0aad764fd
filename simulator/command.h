#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fpsim {

// One command body as the printer reads it: parameters, command code, fields.
struct Command {
    std::string body;  // without the checksum digits
    bool checksummed = false;
    std::string paramText;            // everything in front of the code
    std::vector<std::string> params;  // paramText split at ";"
    std::string code;                 // "#s", "$v", "^c"; empty when there is none
    std::string fields;               // everything after the code

    // Parameter i as a number; fallback when it is missing or not a number.
    long Param(std::size_t i, long fallback) const;
    // The CR-terminated text fields at the front of the fields.
    std::vector<std::string> TextFields() const;
};

using CodeSet = std::set<std::string, std::less<>>;

// The two last characters count as a checksum when they are the native checksum of the rest.
// The code is the longest entry of `known` found at the first class character, or else that
// character and the one after it.
Command ParseCommand(std::string_view frameBody, const CodeSet& known);

}  // namespace fpsim
