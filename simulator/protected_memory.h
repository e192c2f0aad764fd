#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simulator/printer_state.h"

namespace fpsim {

// Titles of the printouts that reprint stored documents.
inline constexpr const char* kCopyTitle = "KOPIA WYDRUKU";
inline constexpr const char* kECopyTitle = "WYDRUK Z KOPII ELEKTRONICZNEJ";

// Keeps a finished printout in the protected memory, with the JPK record of a fiscal
// document built from the state it was closed in.
void KeepInProtectedMemory(PrinterState& state, const std::string& title, const std::string& text);

// The kept document of this printout number; nullptr when there is none (any more).
const StoredDocument* FindStored(const PrinterState& state, long number);

// Prints the copies of the documents, each marked as a copy, as one printout with this title;
// with `listOnly` a line per document instead. Refuses when there is nothing to print or too
// much for one printout, before anything is printed.
void PrintCopies(PrinterState& state, const std::vector<const StoredDocument*>& documents,
                 const char* title, bool listOnly);

// "dd-mm-yyyy hh:nn" as yyyymmdd * 10000 + minute of the day; nothing for another text.
std::optional<long long> DateTimeKey(const std::string& text);
// The same key of the moment a document was kept.
long long KeyOf(const StoredDocument& doc);
// The range from..to of whole numbers, or with `moments` of date-times as DateTimeKey gives
// them; refused when a bound is malformed or the range runs backwards.
std::pair<long long, long long> StoredRange(const std::string& from, const std::string& to,
                                            bool moments);

}  // namespace fpsim
