#pragma once

#include <string>
#include <string_view>
#include <vector>

// Bodies the control and transaction pages build themselves. Texts come already in the
// printer's character set; amounts go as typed.
namespace fp::ops::control {

// The discount description that lets the user name the discount.
inline constexpr int kOwnDiscountName = 16;

// "Rabat / narzut w trakcie transakcji": {type 0..8}$n{name}CR{value}/.
std::string DiscountInTransaction(int type, std::string_view name, std::string_view value);
// "Rabat / narzut do towarów w danej stawce PTU": {rate};{type + 1};{description}$L{total}/
// {value}/, and {name}CR for the user's own description.
std::string DiscountInTaxGroup(int rate, int type, int description, std::string_view total,
                               std::string_view value, std::string_view name);
// "Rabat / narzut od podsumy": {type};{description}$Y{subtotal}/{value}/[{name}CR].
std::string SubtotalDiscount(int type, int description, std::string_view subtotal,
                             std::string_view value, std::string_view name);
// "Identyfikator nabywcy": NIP, REGON and PESEL as 100;{type + 1}$z, the purchase id as 101$z.
std::string BuyerId(int type, std::string_view id);

// "Wyświetlacz graficzny", text: 2;{mask}$d and four lines (missing ones empty).
std::string GraphicDisplayText(unsigned mask, const std::vector<std::string>& lines);
inline constexpr std::string_view kGraphicDisplayCashMode = "4$d";

// "Wyświetlacz": one body per mode of "Opcje".
struct DisplayBody {
    std::string body;
    unsigned options;
};
inline constexpr int kDisplayModes = 17;
// `text` is the edit's text; `lines` the memo's lines (mode "Tekst na wyświetlaczu klienta").
DisplayBody DisplayCommand(int mode, std::string_view text, const std::vector<std::string>& lines);

// "Wysuw papieru".
std::string PaperFeed(std::string_view lines, bool cut);

// "Kontrola bazy towarowej": the mode packet, one per named row, then the end.
struct GoodsRow {
    std::string name, rate;
};
std::vector<std::string> DatabaseCheck(bool lockedOnly, const std::vector<GoodsRow>& rows,
                                       std::string_view cashName, std::string_view cashierName);

}  // namespace fp::ops::control
