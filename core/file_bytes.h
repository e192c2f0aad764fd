#pragma once

#include <optional>
#include <string>

namespace fp {

// The whole file, or nothing when it cannot be opened or read (missing, a folder, an I/O
// error); errno tells why.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace fp
