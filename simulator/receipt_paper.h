#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulator/printer_state.h"

namespace fpsim {

std::string RateLetter(std::size_t rate);

// Name, then "quantity x price" with the value and its rate letter.
void PrintSale(PrinterState& state, std::string_view name, fp::Money quantity, fp::Money price,
               fp::Money value, std::size_t rate, bool storno);
void PrintAmount(PrinterState& state, std::string_view label, fp::Money amount);
// Sales and tax per rate, then the sum of the tax.
void PrintTaxSummary(PrinterState& state, const RateTotals& sums);

// How a document was paid and closed, for its last lines.
struct Closing {
    std::string title;  // "Paragon", "Faktura"
    std::string number;
    std::string till;     // received text
    std::string cashier;  // received text
    // Received text; one starting with "@" is printed as a QR code.
    std::string systemNumber;
    RateTotals sums{};       // after the discount
    fp::Money discount = 0;  // negative for a mark-up
    fp::Money depositsTaken = 0;
    fp::Money depositsReturned = 0;
    std::vector<std::string> notes;  // UTF-8, before the payments
    std::vector<std::pair<std::string, fp::Money>> payments;
    fp::Money change = 0;
    std::vector<std::string> footer;       // received texts
    std::vector<std::string> extraFooter;  // UTF-8, after the footer
};
// Everything from the tax summary to the footer.
void PrintClosingBody(PrinterState& state, const Closing& closing);
// The last lines: number, till and cashier, time and the printer's number (UTF-8).
std::vector<std::string> ClosingTrailer(const PrinterState& state, const Closing& closing);
// The trailer's lines on paper; a system number given as a QR code is drawn as one.
void PrintTrailer(PrinterState& state, std::vector<std::string> lines);
void PrintClosing(PrinterState& state, const Closing& closing);

}  // namespace fpsim
