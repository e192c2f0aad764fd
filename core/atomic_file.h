#pragma once

#include <string>
#include <string_view>

namespace fp {

// Who may read a file the writer creates. A file that is replaced keeps its own mode.
enum class NewFileMode {
    Shared,   // 0666 less the user's umask, as any program creates a file
    Private,  // 0600: settings and logs that may hold a password, a PIN or a key
};

// Replaces the file in one step (a temporary file beside it, then rename), creating missing
// folders. Returns 0 or the errno of the step that failed.
int WriteFileAtomically(const std::string& path, std::string_view content,
                        NewFileMode mode = NewFileMode::Shared);

}  // namespace fp
