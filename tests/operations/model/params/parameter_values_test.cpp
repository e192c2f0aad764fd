/*
 * Covers how a parameter's value is shown and sent back, the out-of-range warning, and the name
 * search over PrinterParameters, whose results are row indexes. Parameter dereferences
 * FindPrinterParameter's result directly, so every number used must exist in the table.
 */
#include "operations/model/params/parameter_values.h"

#include <gtest/gtest.h>

namespace {

using namespace fp::ops::params;

const fp::PrinterParameter& Parameter(int number) {
    return *fp::FindPrinterParameter(number);
}

// A value outside its range is shown with " - < poza zakresem >" appended, and SentValue strips it
// back off: "5" shows as "5 - < poza zakresem >" and is sent as "5". For text parameter 9 a value
// already ending in that suffix passes both ways unchanged. An empty value stays empty.
TEST(ParameterValues, OutOfRangeValuesAreShownAndSentAsTheyCame) {
    struct {
        int number;
        std::string value;
        std::string shown;
    } cases[] = {
        {138, "1", "1"},
        {138, "5", "5 - < poza zakresem >"},
        {48, "8080", "8080"},
        {48, "70000", "70000 - < poza zakresem >"},
        {9, "Kasa - < poza zakresem >", "Kasa - < poza zakresem >"},
        {75, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "=" + c.value);
        EXPECT_EQ(ShownValue(Parameter(c.number), c.value), c.shown);
        EXPECT_EQ(SentValue(Parameter(c.number), c.shown), c.value);
    }
    // A caption is the number, a colon and the name, and an unnamed parameter (78) keeps the colon
    // and space.
    EXPECT_EQ(ParameterCaption(Parameter(0)), "0: Autowyłączanie");
    EXPECT_EQ(ParameterCaption(Parameter(78)), "78: ");
}

// An empty list gives an empty string. One number gives the singular sentence. Several numbers are
// joined with ", " into the plural sentence.
TEST(ParameterValues, OneWarningNamesEveryParameterOutOfRange) {
    EXPECT_EQ(OutOfRangeWarning(std::vector<int>{}), "");
    EXPECT_EQ(OutOfRangeWarning(std::vector<int>{138}), "Parametr 138 ma wartość poza zakresem.");
    EXPECT_EQ(OutOfRangeWarning(std::vector<int>{48, 138, 278}),
              "Parametry 48, 138, 278 mają wartości poza zakresem.");
}

TEST(ParameterValues, SearchByNameGoesOnFromTheRowAfterAndRoundTheEnd) {
    // Turns a parameter number into its row in PrinterParameters by pointer subtraction.
    const auto row = [](int number) {
        return static_cast<std::size_t>(fp::FindPrinterParameter(number) -
                                        fp::PrinterParameters().data());
    };
    // The search begins at the row after the start and wraps round the end, so starting at
    // parameter 1's row finds parameter 0. Case is ignored, Polish letters included. Empty or
    // unknown text finds nothing.
    struct {
        const char* text;
        int startNumber;
        std::optional<int> found;
    } cases[] = {
        {"hasło", 0, 75},
        {"HASŁO", 76, 135},  // upper and lower case alike, Polish letters too
        {"hasło wlan", 0, 152},
        {"Autowyłączanie", 1, 0},  // round the end
        {"nie ma takiego", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = FindParameterByName(c.text, row(c.startNumber));
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(fp::PrinterParameters()[*found].number, *c.found);
        }
    }
}

}  // namespace
