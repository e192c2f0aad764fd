/*
 * Pins the text each error code turns into, both in the engine's own table and in the catalogue
 * lookups, together with the exact table sizes and the fallbacks for unknown codes. Any edit to
 * those tables shows up here.
 */
#include <gtest/gtest.h>

#include "core/error_tables.h"

namespace {

// Each nonzero code gets "(Kod błędu: N)" appended, and 0 yields an empty string. Both 77 and 9999
// show that unknown and fatal codes have fixed wordings.
TEST(DescribeError, EngineTable) {
    struct {
        int code;
        const char* text;
    } cases[] = {
        {0, ""},
        {2, "Nieprawidłowy bajt kontrolny (Kod błędu: 2)"},
        {41, "Nieprawidłowy numer kasy (Kod błędu: 41)"},  // never apt41
        {59, "Błąd pola <lekarz> (Kod błędu: 59)"},        // only apt59 exists
        {60, "Błąd pola <refundator> (Kod błędu: 60)"},
        {77, "Nieznany błąd  (Kod błędu: 77)"},  // two blanks before the parenthesis
        {9999, "Błąd fatalny (Kod błędu: 9999)"},
    };
    for (const auto& c : cases) EXPECT_EQ(fp::DescribeError(c.code), c.text) << c.code;
    EXPECT_EQ(fp::EngineErrorTexts().size(), 198u);
}

TEST(ErrorDescription, CatalogueTables) {
    EXPECT_EQ(fp::PrinterErrorCodes().size(), 223u);
    EXPECT_EQ(fp::PharmacyErrorCodes().size(), 37u);
    EXPECT_EQ(fp::ErrorDescription(9999), "Błąd krytyczny");
    EXPECT_EQ(fp::ErrorDescription(41), "Nieprawidłowy numer kasy");
    // An unknown number gets a text carrying that number. The string overload gives empty for
    // empty input and otherwise looks the text up by its number.
    EXPECT_EQ(fp::ErrorDescription(12345), "Nieznany błąd o kodzie 12345");
    EXPECT_EQ(fp::ErrorDescription(std::string()), "");
    EXPECT_EQ(fp::ErrorDescription(std::string("21")), "Paragon nie został rozpoczęty");
    EXPECT_EQ(fp::CommandErrorMessage("$l", 21),
              "Komenda: $l\r\nKod błędu: 21\r\nOpis błędu: Paragon nie został rozpoczęty");
}

}  // namespace
