#pragma once

#include <string>

#include "sequences/model/step.h"

namespace fp {

// The printer test script (.tdf) exported from the sequences window.
inline constexpr const char* kTestScriptFilter =
    "Skrypty testowe drukarek|*.tdf|Wszystkie pliki|*.*";
inline constexpr const char* kTestScriptTitle = "Do jakiego pliku zapisać skrypt testowy ?";
inline constexpr const char* kTestScriptFileName = "Skrypt";

// Four CR LF lines per grid row: "// " name, "PC -> " bytes in notation, "// Kontrola",
// "PC <- CheckPrinter". An empty sequence still has its one empty row.
std::string TestScriptText(const Sequence& sequence);

// Replaces the file in one step; throws fp::Error when it cannot be written.
void SaveTestScript(const std::string& path, const Sequence& sequence);

}  // namespace fp
