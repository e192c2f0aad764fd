/*
 * Checks that RecordDateKey turns a record date into one number, yyyymmddhhmmss, and reads a
 * two-digit year as 20yy so both spellings compare equal. For example, 25-3-14 10:22:05 gives
 * 20250314102205. Empty text, an out-of-range month or year, trailing characters or non-digits
 * give no key.
 */
#include "operations/model/fiscal_memory/record_date.h"

#include <gtest/gtest.h>

namespace {

using fp::ops::fm::RecordDateKey;

TEST(RecordDateKey, TwoAndFourDigitYearsReadAlike) {
    struct Case {
        const char* text;
        std::optional<long long> key;
    };
    const Case cases[] = {
        {"25-3-14 10:22:05", 20250314102205LL},
        {"2025-03-14 10:22:05", 20250314102205LL},
        {"2026-12-31 23:59:59", 20261231235959LL},
        {"00-01-01 00:00:00", 20000101000000LL},
        // Not a date: shown, never compared.
        {"", std::nullopt},
        {"25-13-01 00:00:00", std::nullopt},
        {"1999-01-01 00:00:00", std::nullopt},
        {"4025-01-01 00:00:00", std::nullopt},
        {"25-01-01 00:00:00x", std::nullopt},
        {"ab-cd-ef gh:ij:kl", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordDateKey(c.text), c.key) << c.text;
}

}  // namespace
