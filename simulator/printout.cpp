/*
 * Lays out lines for the 40-column paper and gathers them into printouts. BeginPrintout prints the
 * header, the time with the printout number and the title. Print adds each line both to the
 * printout in progress and to the styled roll. EndPrintout joins the lines into one text, counts
 * it, keeps it in the protected memory and queues it for the paper file. A tester's roll is
 * counted line by line and marks the paper out once it is used up.
 */
#include "simulator/printout.h"

#include "simulator/clock.h"
#include "simulator/printer_text.h"
#include "simulator/protected_memory.h"
#include "simulator/refusal.h"

namespace fpsim {

namespace {

// A printout longer than this is a host that never ends it.
constexpr std::size_t kMaxPrintoutLines = 20000;

}  // namespace

std::string Shown(const PrinterState& state, std::string_view text) {
    return PrinterTextToUtf8(text, state.charset);
}

std::string Row(std::string_view left, std::string_view right) {
    std::size_t used = Utf8Length(left) + Utf8Length(right);
    // When the two texts fill or overflow the width, one space still separates them; 30 + 12
    // characters gives a gap of 1 and a 43-character row.
    std::size_t gap = used < kPaperWidth ? kPaperWidth - used : 1;
    return std::string(left) + std::string(gap, ' ') + std::string(right);
}

std::string Centred(std::string_view text) {
    std::size_t length = Utf8Length(text);
    if (length >= kPaperWidth) return std::string(text);
    // The odd space goes to the right: a 7-character title gets (40 - 7) / 2 = 16 leading spaces.
    return std::string((kPaperWidth - length) / 2, ' ') + std::string(text);
}

std::string Rule() {
    return std::string(kPaperWidth, '-');
}

void Print(PrinterState& state, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    state.paper.current.push_back(std::move(line));
    state.printed.Add(state.paper.current.back(), {});
    Paper& paper = state.paper;
    // The printout under way is finished; the commands after it find the paper out.
    if (paper.rollLines > 0 && ++paper.rollUsed >= paper.rollLines) state.paperOut = true;
}

void PrintStyled(PrinterState& state, std::string line, const LineStyle& style) {
    // The roll's index before printing marks the line Print adds, so Restyle changes only that one
    // line.
    const long from = state.printed.Next();
    Print(state, std::move(line));
    state.printed.Restyle(from, style);
}

void EndOfPaper(PrinterState& state) {
    state.paperOut = true;
}

void LoadPaper(PrinterState& state) {
    state.paperOut = false;
    state.paper.rollUsed = 0;
}

void RequireRoom(const PrinterState& state) {
    if (state.paper.current.size() >= kMaxPrintoutLines) throw Refusal{err::PrintBufferFull};
}

void BeginPrintout(PrinterState& state, std::string_view title) {
    // An unfinished printout is closed first, so its lines never run into the new one.
    if (!state.paper.current.empty()) EndPrintout(state);
    ++state.printoutCount;
    state.paper.title = std::string(title);
    for (std::size_t i = 0; i < state.header.size(); ++i) {
        PrintStyled(state, Centred(state.header[i]),
                    i < state.headerStyles.size() ? state.headerStyles[i] : Centre());
    }
    Print(state,
          Row(FormatDateTime(PrinterNow(state)), "wydruk " + std::to_string(state.printoutCount)));
    Print(state, Centred(title));
}

void EndPrintout(PrinterState& state) {
    Paper& paper = state.paper;
    if (paper.current.empty()) return;
    std::string text;
    for (const std::string& line : paper.current) text += line + '\n';
    text += '\n';
    // An empty roll line separates this printout from the next, as the blank line ends the text.
    state.printed.Add("", {});
    paper.lines += static_cast<long>(paper.current.size());
    state.device.memory.used += text.size();
    // The copy text is taken only when the printout being ended is the one the last receipt began
    // in.
    if (state.lastReceipt.printout == state.printoutCount) state.lastReceiptText = text;
    KeepInProtectedMemory(state, paper.title, text);
    paper.finished.push_back(std::move(text));
    paper.current.clear();
}

}  // namespace fpsim
