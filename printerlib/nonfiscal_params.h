#pragma once

#include <string>
#include <utility>

#include "printerlib/currency.h"
#include "printerlib/variant_list.h"

namespace fplib {

// Flag bits of a free-form printout line (printout 200).
namespace line_flag {
inline constexpr unsigned HeaderFont = 0x1;
inline constexpr unsigned Inverse = 0x2;
inline constexpr unsigned Centred = 0x4;
inline constexpr unsigned UnderlineLine = 0x10;
inline constexpr unsigned DoubleHeight = 0x20;
inline constexpr unsigned DoubleWidth = 0x40;
inline constexpr unsigned ThinFont = 0x80;
inline constexpr unsigned EmptyLine = 0x100;
inline constexpr unsigned SeparatorLine = 0x200;
inline constexpr unsigned Graphic = 0x400;
inline constexpr unsigned BarCode = 0x800;
inline constexpr unsigned QrCode = 0x1000;
inline constexpr unsigned QuadHeight = 0x4000;
inline constexpr unsigned QuadWidth = 0x8000;
inline constexpr unsigned LeftMargin = 0x10000;
inline constexpr unsigned ThirdFont = 0x40000;
inline constexpr unsigned SmallFont = 0x80000;
}  // namespace line_flag

// The free-form printout and its fixed line numbers.
inline constexpr int kFreePrintout = 200;
inline constexpr int kBarCodePrintout = 254;

// The printout and line number a free-form line goes to by its flags alone: an underline,
// empty, separator, graphic or QR line has its own line number in printout 200; a bar code
// is printout 254, line 0; any other line is line 0 of printout 200.
std::pair<int, int> FreeLineTarget(unsigned flags);

// CreateNonFiscalPrintoutOpenParameters: the switches of a printout's start.
struct NonFiscalOpenParameters {
    bool cancelPrevious = false;
    bool skipLineResultChecking = false;
    bool leftMargin = false;
    bool printHeader = true;
    bool nonFiscalStripes = true;
    bool print = true;  // false keeps the printout in the electronic copy only

    // The start's options parameter: 1 margin, 2 copy only, 4 no header, 8 no stripes.
    int Options() const;
};

// CreateNonFiscalPrintoutCloseParameters: what ends a printout.
struct NonFiscalCloseParameters {
    VariantList footerLines;
    std::string checkoutName;
    std::string cashierName;
    std::string systemNumber;
};

// A card transaction for CardReceipt.
struct CardTransaction {
    std::string terminalId;
    std::string transactionNumber;
    std::string cardHolder;
    std::string cardName;
    std::string cardNumber;
    int expiryMonth = 0;
    int expiryYear = 0;
    std::string authorizationCode;
    Currency amount = 0;
    int credit = 0;  // 1 a credit (return) to the card, 0 a sale
};

}  // namespace fplib
