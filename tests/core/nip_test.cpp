/*
 * Tests the NIP helpers: the check-digit test over exactly ten digits, and the questions about its
 * leading digits.
 */
#include <gtest/gtest.h>

#include "core/nip.h"

using namespace fp;

TEST(Nip, CheckDigit) {
    struct Case {
        const char* nip;
        bool valid;
    };
    // A hyphen makes a number invalid even at ten characters, and lengths of nine or eleven always
    // fail.
    const Case cases[] = {
        {"1234563218", true},   {"1234563217", false},
        {"5260250274", true},   {"123456321", false},   // nine characters
        {"12345632189", false},                         // eleven
        {"12345-3218", false},  {"1000000160", false},  // remainder 10: the tenth digit 0 would
                                                        // match "mod 10"
    };
    for (const auto& c : cases) EXPECT_EQ(NipCheckDigitValid(c.nip), c.valid) << c.nip;
}

TEST(Nip, PrefixQuestions) {
    EXPECT_TRUE(NipFirstDigitZero("0123456789"));
    EXPECT_FALSE(NipFirstDigitZero("1023456789"));
    EXPECT_TRUE(NipSecondAndThirdDigitsZero("1003456789"));
    EXPECT_FALSE(NipSecondAndThirdDigitsZero("1013456789"));
    // Only the length is counted here, so a hyphen still passes.
    EXPECT_TRUE(NipHasTenCharacters("12345-7890"));
}
