/*
 * Separate checks on a typed Polish tax number. Each one tolerates text shorter than the positions
 * it reads, and only NipCheckDigitValid also demands ten digits.
 */
#include "core/nip.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fp {

namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

bool NipHasTenCharacters(std::string_view nip) {
    return nip.size() == 10;
}

bool NipFirstDigitZero(std::string_view nip) {
    return !nip.empty() && nip[0] == '0';
}

bool NipSecondAndThirdDigitsZero(std::string_view nip) {
    return nip.size() >= 3 && nip[1] == '0' && nip[2] == '0';
}

bool NipCheckDigitValid(std::string_view nip) {
    if (nip.size() != 10 || !AllDigits(nip)) return false;
    static constexpr std::array<int, 9> kWeights = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) sum += (nip[i] - '0') * kWeights[i];
    const int remainder = sum % 11;
    // For the first nine digits 123456789 the weighted sum is 230 and the remainder 10, so no
    // tenth digit makes the number valid.
    return remainder != 10 && nip[9] - '0' == remainder;
}

}  // namespace fp
