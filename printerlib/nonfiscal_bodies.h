#pragma once

#include <string>
#include <utility>
#include <vector>

#include "printerlib/nonfiscal_params.h"

// Command bodies of the non-fiscal printouts "$w". Texts come in UTF-8 and leave in the
// printer's character set.
namespace fplib::bodies {

// "0;{number};{header}[;{options}]$w"
std::string NonFiscalStart(int number, int header, int options);
// "{number};{item}[attributes]$w" then each argument with CR.
std::string NonFiscalLine(int number, int item, const VariantList& arguments, unsigned flags);
// "1;{number};{numbered};{count}$w" [system number CR] [lines CR]; at most three lines.
std::string NonFiscalEnd(int number, const std::string& systemNumber,
                         const std::vector<std::string>& lines);
// The attribute parameters of a free-form line: big, inverse, font, centred, size bits; the
// parameters to the right that say nothing are left out.
std::string LineAttributes(unsigned flags);

// One line of a free-form printout list.
struct FreeLine {
    unsigned flags = 0;
    std::string text;
};
// A list of flag words, each followed by its text (a flag word without one has no text).
// Throws LibraryError for a text before any flag word or an item that is neither.
std::vector<FreeLine> FreeLines(const VariantList& list);

// "{copy};{number}#g": ten texts and the amount of a card slip.
std::string CardSlip(const CardTransaction& t, bool copy, int number);
// "{lines}#l" or "{lines};1#l" with a cut.
std::string PaperFeed(int lines, bool cut);
// "@p1/": the paper printed since the counter was reset.
std::string PaperLengthQuery();

}  // namespace fplib::bodies
