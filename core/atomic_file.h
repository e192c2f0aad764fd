#pragma once

#include <string>
#include <string_view>

namespace fp {

// Replaces the file in one step (a temporary file beside it, then rename), creating missing
// folders. Returns 0 or the errno of the step that failed.
int WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace fp
