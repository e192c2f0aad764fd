/*
 * Checks the built-in printer parameter table. It has 323 entries sorted by strictly rising
 * number, and FindPrinterParameter gives a pointer to an entry or null when the number is absent.
 * The test also fixes which numbers are secret and how ParameterValueInRange judges a text value
 * against a parameter.
 */
#include "core/printer_parameters.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using fp::PrinterParameter;

TEST(PrinterParameters, TheTableHoldsEachNumberOnceWithTheGapsThePrinterHas) {
    const auto table = fp::PrinterParameters();
    ASSERT_EQ(table.size(), 323u);
    std::set<int> numbers;
    std::set<int> unnamed;
    int previous = -1;
    for (const PrinterParameter& p : table) {
        EXPECT_GT(p.number, previous) << "sorted, no twins";
        previous = p.number;
        numbers.insert(p.number);
        if (p.name.empty()) unnamed.insert(p.number);
        // Pointer equality shows the lookup hands back the entry held in the table itself, not a
        // copy.
        EXPECT_EQ(fp::FindPrinterParameter(p.number), &p);
    }
    EXPECT_EQ(unnamed, (std::set<int>{78, 79, 83, 86, 89, 90}));
    // Gaps inside the range, a negative number and one past the last entry (331) all give null.
    for (int gap : {109, 110, 148, 149, 197, 198, 208, 209, 212, -1, 332})
        EXPECT_EQ(fp::FindPrinterParameter(gap), nullptr) << gap;
    EXPECT_EQ(fp::FindPrinterParameter(0)->name, "Autowyłączanie");
    EXPECT_EQ(fp::FindPrinterParameter(331)->name,
              "Drukowanie na papierze dokumentów niefiskalnych");

    std::set<int> secrets;
    // The secret set is compared exactly, so marking or unmarking any parameter changes this
    // result.
    for (const PrinterParameter& p : table)
        if (fp::IsSecretPrinterParameter(p.number)) secrets.insert(p.number);
    EXPECT_EQ(secrets, (std::set<int>{75, 135, 137, 152, 159, 164, 165, 236, 237, 238, 239, 240,
                                      241, 242, 243, 244}));
}

TEST(PrinterParameters, ValuesWithinTheirRanges) {
    struct {
        int number;
        const char* value;
        bool in;
    } cases[] = {
        {9, "dowolny tekst", true}, {9, "", true},        {75, "hasło", true}, {138, "0", true},
        {138, "1", true},           {138, "2", false},    {138, "", false},    {138, "tak", false},
        {48, "65535", true},        {48, "65536", false}, {48, "-1", false},   {278, "23", true},
        {278, "24", false},         {5, "2", true},       {5, "3", false},
    };
    // A free-text parameter accepts anything, the empty string included. A numeric one refuses
    // empty text, words, negatives and values past its maximum, such as 65536 for 48 or 24 for
    // 278.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "=" + c.value);
        EXPECT_EQ(fp::ParameterValueInRange(*fp::FindPrinterParameter(c.number), c.value), c.in);
    }
}

}  // namespace
