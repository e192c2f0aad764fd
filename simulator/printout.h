#pragma once

#include <string>
#include <string_view>

#include "simulator/printer_state.h"

namespace fpsim {

inline constexpr std::size_t kPaperWidth = 40;

// A text received from the host as it comes out on paper (UTF-8).
std::string Shown(const PrinterState& state, std::string_view text);

// Left text, and right text against the right edge.
std::string Row(std::string_view left, std::string_view right);
std::string Centred(std::string_view text);
std::string Rule();

// Counts the line off a tester's roll, which ends the paper when it is used up.
void Print(PrinterState& state, std::string line);
// A line that does not print as plain text (its text is what the paper file gets).
void PrintStyled(PrinterState& state, std::string line, const LineStyle& style);
void EndOfPaper(PrinterState& state);
// A new roll: the paper is in again, with the roll's lines to use.
void LoadPaper(PrinterState& state);
// Refuses one more line when the printout in progress has reached its limit.
void RequireRoom(const PrinterState& state);
// Starts a printout: the header, the printer's time with the printout number, the title.
void BeginPrintout(PrinterState& state, std::string_view title);
// The printout is done: it goes to the paper.
void EndPrintout(PrinterState& state);

}  // namespace fpsim
