#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

#include "core/text_utils.h"

namespace fp {

// How a whole number may be written where the default (an optional "-", then decimal digits
// and nothing else) does not fit a file or a field.
struct WholeNumberRules {
    enum class Sign { MinusOnly, None, PlusOrMinus };
    Sign sign = Sign::MinusOnly;
    bool trimBlanks = false;  // spaces and tabs around the number are allowed
    int base = 10;
};

// The leading whole number of `text`, which loses what was read. One sign at most, never a
// wrapped value: a number that does not fit T reads as nothing, and `text` is left unchanged.
template <std::integral T = long>
std::optional<T> TakeWholeNumber(std::string_view& text, WholeNumberRules rules = {}) {
    std::string_view rest = text;
    bool plus = false;
    if (!rest.empty() && rest.front() == '+' && rules.sign == WholeNumberRules::Sign::PlusOrMinus) {
        plus = true;
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '-' &&
        (plus || rules.sign == WholeNumberRules::Sign::None || !std::is_signed_v<T>))
        return std::nullopt;
    // from_chars takes a "-" itself, but never a second one.
    if (rest.size() > 1 && rest[0] == '-' && (rest[1] == '-' || rest[1] == '+'))
        return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, rules.base);
    if (ec != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// The whole of `text` as a whole number: nothing for an empty text, stray characters, a
// second sign or a value outside T.
template <std::integral T = long>
std::optional<T> ParseWholeNumber(std::string_view text, WholeNumberRules rules = {}) {
    if (rules.trimBlanks) text = Trim(text);
    std::optional<T> value = TakeWholeNumber<T>(text, rules);
    if (!value || !text.empty()) return std::nullopt;
    return value;
}

// As ParseWholeNumber, and within [low, high].
template <std::integral T>
std::optional<T> ParseWholeNumberIn(std::string_view text, T low, T high,
                                    WholeNumberRules rules = {}) {
    std::optional<T> value = ParseWholeNumber<T>(text, rules);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

}  // namespace fp
