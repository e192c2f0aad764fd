#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sequences/model/step.h"

namespace fp {

inline constexpr const char* kOperationsFileFilter =
    "Pliki operacji sterujących(*.opr)|*.opr|Wszystkie pliki (*.*)|*.*";
inline constexpr const char* kOperationsReadFailed = "Odczyt listy operacji nie powiódł się...";
inline constexpr const char* kOperationsWriteFailed = "Zapis listy operacji nie powiódł się...";

// The longest pause a step waits before it is sent: an hour.
inline constexpr std::int32_t kMaxStepPauseMs = 3600000;

// Operations files (.opr): step records one after another, no header, no count. Every text
// is a 32-bit little-endian byte count and the bytes; a record is the strings
// "SequenceName = ...", "Interval = ...", "Sequence = ..." (printable notation) and
// "PageNumber = ...", each ended by CR LF, then the count of controls and per control its
// name, description and state.

// The whole file as steps. A damaged file (short, counts beyond its end, a page number that
// is not a number) throws fp::Error carrying kOperationsReadFailed; nothing is returned then.
// A pause above kMaxStepPauseMs is cut to it, with a line (UTF-8) in `notes` when given.
Sequence LoadOperations(std::string_view bytes, std::vector<std::string>* notes = nullptr);
// Password edits go out without their text (StoredForm).
std::string SaveOperations(const Sequence& sequence);

// Replaces `into` only when the whole file was read.
// A file above kMaxOperationsFileBytes is refused unread.
void LoadOperationsFile(const std::string& path, Sequence& into,
                        std::vector<std::string>* notes = nullptr);
// Replaces the file in one step; throws fp::Error carrying kOperationsWriteFailed.
void SaveOperationsFile(const std::string& path, const Sequence& sequence);

}  // namespace fp
