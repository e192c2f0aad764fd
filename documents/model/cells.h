#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/money.h"
#include "core/text_utils.h"

// How the documents read what an operator typed into their cells. Texts are Windows-1250.
namespace fp::doc {

// A cell's text without the blanks and tabs around it, as a string of its own.
inline std::string Trim(std::string_view text) {
    return std::string(fp::Trim(text));
}

// "2 szt" is 2: trailing non-digits go; "." or "," is the decimal point; anything else
// unreadable is 0.
double ReadQuantity(std::string_view cell);

// A money cell: "." or "," as the decimal point, at most four decimals; nothing when the text
// is not a number (an empty cell included).
std::optional<Money> ReadMoney(std::string_view cell);
// As ReadMoney, with 0 for anything unreadable (prices, fees, payments).
Money ReadMoneyOr0(std::string_view cell);

// A line discount: a percentage ("10%") or an amount. Nothing when its text is not a number.
struct LineDiscount {
    bool percent = false;
    Money amount = 0;  // the amount, or the percentage in 1/10000 of a percent
};
// Empty text: no discount (an amount of 0).
std::optional<LineDiscount> ReadLineDiscount(std::string_view cell);

// How a percentage discount is taken off a line or a total (the program's setting).
enum class DiscountMethod {
    // value − round(value × p / 100)
    SubtractRounded = 0,
    // round(value × (1 − p / 100))
    MultiplyRounded = 1,
};
// `percent` in 1/10000 of a percent, as ReadLineDiscount gives it.
Money ApplyPercent(Money value, Money percent, DiscountMethod method);

// Deposit lines: "(kaucja)" or a name starting with "#".
bool IsDepositName(std::string_view name);
// 1, 2 deposits taken; 3, 4 deposits returned; 0 a "#" name that sends nothing.
int DepositKind(std::string_view name, double quantity);
// "#+12ab" gives "12"; "(kaucja)" gives "".
std::string DepositNumber(std::string_view name);
// "1" when the printer wants the price as the amount and the quantity 1; otherwise the
// quantity cell without one leading sign.
std::string DepositQuantityText(std::string_view quantityCell, bool quantityOne);

// The accumulator (0..6 for "A".."G") of a receipt line's tax cell; nothing when the cell
// names none. "Z" and a blank count as G; the Cyrillic layout also knows its own letters.
std::optional<int> ReceiptTaxGroup(std::string_view taxCell, bool cyrillic);

}  // namespace fp::doc
