#pragma once

#include <string_view>

namespace fp {

// Polish tax number checks. `nip` is the text as typed; only ten-character texts pass.
bool NipHasTenCharacters(std::string_view nip);
bool NipFirstDigitZero(std::string_view nip);
bool NipSecondAndThirdDigitsZero(std::string_view nip);
// Weights 6, 5, 7, 2, 3, 4, 5, 6, 7 over the first nine digits; the tenth must equal the sum
// mod 11. A remainder of 10 fits no digit, so no valid NIP has it.
bool NipCheckDigitValid(std::string_view nip);

}  // namespace fp
