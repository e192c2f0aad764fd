#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace fp {

// The largest file each reader takes: far above any real file of its kind, far below what
// would exhaust memory once parsed.
inline constexpr std::size_t kMaxDocumentFileBytes = 4u << 20;     // .par .fv .apt .pgr
inline constexpr std::size_t kMaxProfileFileBytes = 4u << 20;      // other INI-format files
inline constexpr std::size_t kMaxOperationsFileBytes = 64u << 20;  // .opr (uploads inside)
inline constexpr std::size_t kMaxListFileBytes = 4u << 20;         // .lpr
inline constexpr std::size_t kMaxTextFileBytes = 16u << 20;        // RTF, headers, command lines

// The whole file, or nothing when it cannot be opened or read (missing, a folder, an I/O
// error) or holds more than `maxBytes` (errno EFBIG); errno tells why.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t maxBytes = static_cast<std::size_t>(-1));

// Why a read failed, in the user's words: "plik jest za duży (najwyżej 8 MB)" for EFBIG,
// the system's reason otherwise.
std::string ReadFailureReason(int error, std::size_t maxBytes);

}  // namespace fp
