#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sequences/model/step.h"

namespace fp {

// The three-column view of a sequence ("Zarejestrowane operacje" and the step lists).
inline constexpr std::array<const char*, 3> kSequenceGridCaptions = {"Operacja", "Zwłoka[ms]",
                                                                     "Sekwencja sterująca"};

using SequenceGridRow = std::array<std::string, 3>;

// One row per step (name, pause, bytes in notation); an empty sequence shows one empty row.
std::vector<SequenceGridRow> SequenceGridRows(const Sequence& sequence);

// A cell edit committed in row `row`: column 0 the name, 1 the pause (a text that is not a
// whole number keeps the old pause), 2 the bytes from notation. Rows without a step take none.
void ApplySequenceGridEdit(Sequence& sequence, std::size_t row, int column, std::string_view text);

// The delay dialog: a valid whole number becomes every step's pause; false changes nothing.
bool ApplyPauseToAll(Sequence& sequence, std::string_view text);

}  // namespace fp
