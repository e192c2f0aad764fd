#pragma once

#include <string>
#include <vector>

namespace fpdemo {

// One line of a receipt's non-fiscal part: its flag word and text (UTF-8).
struct NonFiscalLine {
    unsigned flags;
    const char* text;
};

// The lines ReceiptWithNonFiscalPart prints after the fiscal part.
const std::vector<NonFiscalLine>& ReceiptNonFiscalLines();

// The printer command of one line: A;B;C0;C1;C7;C2;N$w, the text already in the printer's
// code page, CR.
std::string NonFiscalLineCommand(unsigned flags, const std::string& printerText);

}  // namespace fpdemo
