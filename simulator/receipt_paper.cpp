/*
 * Renders receipt lines through Print, Row and PrintStyled, using the rates in the printer state.
 * PrintClosing runs two stages in order: the body, from the tax summary down to the footers, and
 * then the trailer. ClosingTrailer returns the trailer as plain strings, where a system number
 * starting with "@" becomes a "[kod QR: …]" placeholder line. PrintTrailer spots such a line and
 * prints it with QR-code style, carrying the code text.
 */
#include "simulator/receipt_paper.h"

#include <cstdio>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/printout.h"

namespace fpsim {

using fp::FormatMoney;
using fp::FormatQuantity;
using fp::Money;
using fp::TaxIn;

namespace {

std::string RateText(const TaxRate& rate) {
    // Every kind other than Percent is shown as exempt.
    if (rate.kind != TaxRate::Kind::Percent) return "zw.";
    char text[16];
    // Hundredths of a percent, e.g. 2300 gives "23.00%" and 850 gives "8.50%".
    std::snprintf(text, sizeof text, "%d.%02d%%", rate.hundredths / 100, rate.hundredths % 100);
    return text;
}

Money Sum(const RateTotals& sums) {
    Money total = 0;
    for (Money sum : sums) total += sum;
    return total;
}

}  // namespace

std::string RateLetter(std::size_t rate) {
    // Rate index 0 gives "A", 6 gives "G".
    return std::string(1, static_cast<char>('A' + rate));
}

void PrintSale(PrinterState& state, std::string_view name, Money quantity, Money price, Money value,
               std::size_t rate, bool storno) {
    Print(state, Shown(state, name) + (storno ? "  STORNO" : ""));
    // A storno shows its value negated, while the quantity and price stay as given.
    Print(state, Row("  " + FormatQuantity(quantity) + " x " + FormatMoney(price),
                     FormatMoney(storno ? -value : value) + ' ' + RateLetter(rate)));
}

void PrintAmount(PrinterState& state, std::string_view label, Money amount) {
    Print(state, Row(label, FormatMoney(amount)));
}

void PrintTaxSummary(PrinterState& state, const RateTotals& sums) {
    Money tax = 0;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        // Rates with nothing sold are left out entirely, whatever their kind.
        if (sums[i] == 0) continue;
        const TaxRate& rate = state.rates[i];
        if (rate.kind == TaxRate::Kind::Percent) {
            PrintAmount(state, "Sprzedaż opodatkowana " + RateLetter(i), sums[i]);
            // The tax contained in the gross sum, which is also added to the "Suma PTU" total.
            Money part = TaxIn(sums[i], rate.hundredths);
            PrintAmount(state, "PTU " + RateLetter(i) + ' ' + RateText(rate), part);
            tax += part;
        } else {
            PrintAmount(state, "Sprzedaż zwolniona " + RateLetter(i), sums[i]);
        }
    }
    PrintAmount(state, "Suma PTU", tax);
}

void PrintClosingBody(PrinterState& state, const Closing& closing) {
    Print(state, Rule());
    PrintTaxSummary(state, closing.sums);
    // The sign is flipped for printing: a discount of 5.00 prints as -5.00 under "Rabat", and a
    // mark-up (a negative discount) prints as a positive amount under "Narzut". Zero prints
    // neither line.
    if (closing.discount > 0) PrintAmount(state, "Rabat", -closing.discount);
    if (closing.discount < 0) PrintAmount(state, "Narzut", -closing.discount);
    // The sums already include the discount, so the total is their plain sum with no further
    // adjustment.
    PrintAmount(state, "SUMA PLN", Sum(closing.sums));
    if (closing.depositsTaken != 0) PrintAmount(state, "Kaucje pobrane", closing.depositsTaken);
    if (closing.depositsReturned != 0) {
        PrintAmount(state, "Kaucje zwrócone", -closing.depositsReturned);
    }
    for (const std::string& note : closing.notes) Print(state, note);
    for (const auto& [label, amount] : closing.payments) PrintAmount(state, label, amount);
    if (closing.change != 0) PrintAmount(state, "Reszta", closing.change);
    for (const std::string& line : closing.footer) Print(state, Shown(state, line));
    for (const std::string& line : closing.extraFooter) Print(state, line);
}

std::vector<std::string> ClosingTrailer(const PrinterState& state, const Closing& closing) {
    std::vector<std::string> lines = {Rule()};
    if (!closing.till.empty()) lines.push_back(Row("Kasa", Shown(state, closing.till)));
    lines.push_back(
        Row(closing.title + " nr " + closing.number, "Kasjer " + Shown(state, closing.cashier)));
    // The "@" is dropped, and the rest becomes the placeholder that PrintTrailer recognises.
    if (closing.systemNumber.starts_with('@')) {
        lines.push_back(Centred("[kod QR: " + Shown(state, closing.systemNumber.substr(1)) + "]"));
    } else if (!closing.systemNumber.empty()) {
        lines.push_back("Nr systemowy: " + Shown(state, closing.systemNumber));
    }
    lines.push_back(Row(FormatDateTime(PrinterNow(state)), state.uniqueNumber));
    return lines;
}

void PrintTrailer(PrinterState& state, std::vector<std::string> lines) {
    static constexpr std::string_view kQr = "[kod QR: ";
    for (std::string& line : lines) {
        const std::size_t start = line.find(kQr);
        // Only a line whose first non-space text is the marker and which ends in "]" counts as a
        // QR line; centring adds the leading spaces that this allows.
        if (start == std::string::npos || start != line.find_first_not_of(' ') ||
            !line.ends_with(']')) {
            Print(state, std::move(line));
            continue;
        }
        LineStyle style = Centre();
        style.kind = LineStyle::Kind::QrCode;
        // Takes the text between the marker and the final "]": for "[kod QR: ABC]" (13 bytes,
        // start 0, marker 9 bytes) this is substr(9, 13 - 1 - 0 - 9 = 3), which gives "ABC".
        style.code = line.substr(start + kQr.size(), line.size() - 1 - start - kQr.size());
        PrintStyled(state, std::move(line), style);
    }
}

void PrintClosing(PrinterState& state, const Closing& closing) {
    PrintClosingBody(state, closing);
    PrintTrailer(state, ClosingTrailer(state, closing));
}

}  // namespace fpsim
