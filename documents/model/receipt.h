#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/money.h"
#include "documents/model/cells.h"
#include "documents/model/line_grid.h"

namespace fp::doc {

// The printer version a document is laid out for (the program's "PrinterVersion").
enum class PrinterVersion : int { Polish = 0, Macedonian = 1 };

// The program settings the documents' arithmetic and commands follow.
struct DocumentSettings {
    DiscountMethod discountMethod = DiscountMethod::SubtractRounded;
    // "Zgodny z drukarkami PosNet (Cena = Kwota, Ilość = 1)": deposits go with quantity 1.
    bool depositQuantityOne = false;
};

inline constexpr int kReceiptRows = 299;

// Columns of the receipt's line table.
enum ReceiptColumn { kName = 0, kQuantity = 1, kRate = 2, kPrice = 3, kDiscount = 4 };

// Payment rows by number; row 5 is cash in another currency in the Macedonian version, row 6
// exists only in the Polish one.
enum PaymentRow { kCash = 1, kCard = 2, kCheque = 3, kVoucher = 4, kOther = 5, kCredit = 6 };

struct Payment {
    std::string amount;
    std::string name;
    std::string currency;  // Macedonian version only
};

// The receipt as its editor holds it: cell and field texts in Windows-1250, as typed.
// How the receipt is closed: "$e", "$x" with payment forms (1) or "$y" with payment forms (2)
// (Polish only). The number is the one the file keeps and the list shows.
enum class CloseMode { WithoutPayments = 0, Payments1 = 1, Payments2 = 2 };

struct Receipt {
    PrinterVersion version = PrinterVersion::Polish;
    // 0 "Sprzedaż On-Line", 1 "Sprzedaż Off-Line", 2 "Zwrot On-Line", 3 "Zwrot Off-Line"
    int type = 0;
    LineGrid lines{kReceiptRows, 5};
    std::vector<std::string> footer;
    std::string discount = "0";       // whole-receipt, percent: positive discount, negative markup
    std::array<Payment, 7> payments;  // rows 1..6
    std::string cashier = "00A";
    std::string copies = "1";
    bool shortEnd = true;
    // 0 "Zakonczenie normalne", 1 "Zakonczenie bez odciecia", 2 "Wejscie w specjalny tryb
    // blokowy"
    int endType = 0;
    CloseMode closeMode = CloseMode::WithoutPayments;
    bool printBuyerNip = false;
    std::string buyerNip = "123-456-78-90";

    bool Macedonian() const { return version == PrinterVersion::Macedonian; }
    bool Online() const { return type % 2 == 0; }
    bool IsReturn() const { return type > 1; }
    int PaymentRows() const { return Macedonian() ? 5 : 6; }
    int TypeCount() const { return Macedonian() ? 4 : 2; }
    int CloseModeCount() const { return Macedonian() ? 2 : 3; }
};

// Captions of the layout's lists, in Windows-1250 as the documents keep their texts.
std::vector<std::string> ReceiptTypeNames(PrinterVersion version);
std::vector<std::string> CloseModeNames(PrinterVersion version);
std::vector<std::string> PaymentRowNames(PrinterVersion version);
std::vector<std::string> PaymentColumnNames(PrinterVersion version);
std::vector<std::string> EndTypeNames();
std::vector<std::string> ReceiptColumnNames();
// Texts of the window's lists kept elsewhere, in Windows-1250.
std::vector<std::string> Cp1250List(std::initializer_list<const char*> utf8);

// ---- arithmetic

// The whole-receipt discount in 1/10000 of a percent; 0 when it is no number.
Money WholeDiscount(const Receipt& receipt);
// The closing's discount kind (cmd::ReceiptDiscount): none, a percentage off or on.
int WholeDiscountSign(const Receipt& receipt);

// An item line's value with its line discount, before the whole-receipt discount; 0 when the
// discount cannot be read.
Money ItemLineValue(const Receipt& receipt, int row, const DocumentSettings& settings);

// The sum of the tax groups, with or without the whole-receipt discount; half-unit rounded in
// the Macedonian version.
Money ReceiptTotal(const Receipt& receipt, const DocumentSettings& settings, bool withDiscount);

struct DepositTotals {
    Money taken = 0;     // kinds 1 and 2
    Money returned = 0;  // kinds 3 and 4
    Money Net() const { return taken - returned; }
};
DepositTotals Deposits(const Receipt& receipt);

// A payment row's amount text: the trimmed cell, "0" when empty.
std::string PaymentText(const Receipt& receipt, int row);
bool PaymentPresent(const Receipt& receipt, int row);
// The change: payments − (total with discount + net deposits), never below 0.
Money Change(const Receipt& receipt, const DocumentSettings& settings);

// The amount to pay (with discount and deposits) as the total shows it, with the system's
// separator: "0" when negative.
std::string AmountDue(const Receipt& receipt, const DocumentSettings& settings,
                      char decimalSeparator);
// The total's caption: the amount due and " zł".
std::string TotalCaption(const Receipt& receipt, const DocumentSettings& settings,
                         char decimalSeparator);
// "Podlicz": empties every payment's amount and name (currencies stay) and puts the amount due
// as cash. Returns the total's caption.
std::string Calculate(Receipt& receipt, const DocumentSettings& settings, char decimalSeparator);

// Rows 1.. of the document, and the line count an off-line receipt begins with: the
// consecutive item lines from row 1, up to the first deposit line.
int OfflineLineCount(const LineGrid& lines);

// The character test (Shift, Alt and Ctrl held on an empty table): the characters 32 to 255
// in order, 20 to a name, each line 1 × 1 at "A". Nothing when the first line has a name.
bool FillCharacterTest(LineGrid& lines);

// Copies as typed in an edit of digits; throws fp::ConversionError for anything else.
int CopyCount(std::string_view text);

}  // namespace fp::doc
