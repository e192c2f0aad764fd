#pragma once

#include <optional>
#include <span>
#include <string_view>

// The keywords an additional footer line of a receipt starts with, by the printer's ids.
namespace fp {

struct FooterKeywordEntry {
    long id;
    const char* text;  // UTF-8
};

inline constexpr long kFooterFreeText = 24;   // a text of the printer's own memory
inline constexpr long kFooterPlainLine = 25;  // a line without a keyword
inline constexpr long kFooterEmptyLine = 147;

// The keyword that an additional footer line of this id starts with (UTF-8); nothing for an
// id the printer does not know.
std::optional<std::string_view> FooterKeyword(long id);

// All of them in the order the printer's documentation lists them (by id). Two keywords read
// the same ("Klient"), so a keyword is found by its position, never by its text.
std::span<const FooterKeywordEntry> FooterKeywords();

}  // namespace fp
