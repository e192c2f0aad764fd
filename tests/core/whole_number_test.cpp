/*
 * Tests ParseWholeNumber, which either accepts the whole text under WholeNumberRules or returns
 * nullopt. The rules set the signs allowed, whether blanks may surround the number, and the base.
 * ParseWholeNumberIn adds a range check, and TakeWholeNumber reads a leading number and advances
 * the view only on success. Overflow gives nullopt rather than a wrapped value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/whole_number.h"

namespace {

using Rules = fp::WholeNumberRules;
using Sign = Rules::Sign;

// The rules are positional: sign, blanks allowed around the number, then base. The default rejects
// a plus sign and surrounding blanks but takes a single minus.
TEST(WholeNumber, WholeTextsWithTheirRules) {
    struct {
        std::string_view text;
        Rules rules;
        std::optional<long> expected;
    } cases[] = {
        {"6002", {}, 6002},
        {"-12", {}, -12},
        {"0", {}, 0},
        {"", {}, std::nullopt},
        {"-", {}, std::nullopt},
        {"--6002", {}, std::nullopt},
        {"-+6", {}, std::nullopt},
        {"+6002", {}, std::nullopt},
        {"+6002", {Sign::PlusOrMinus}, 6002},
        {"+-6002", {Sign::PlusOrMinus}, std::nullopt},
        {"-5", {Sign::None}, std::nullopt},
        {"12a", {}, std::nullopt},
        {" 12 ", {}, std::nullopt},
        {" 12\t", {Sign::MinusOnly, true}, 12},
        {"FF", {Sign::None, false, 16}, 255},
        {"9223372036854775807", {}, LONG_MAX},
        {"-9223372036854775808", {}, LONG_MIN},
        {"9223372036854775808", {}, std::nullopt},
        {"--9223372036854775808", {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fp::ParseWholeNumber<long>(c.text, c.rules), c.expected)
            << "\"" << c.text << "\"";
}

TEST(WholeNumber, NarrowTypesAndRanges) {
    // The range follows the target type: one past INT_MAX fails, and an unsigned type refuses a
    // minus.
    EXPECT_EQ(fp::ParseWholeNumber<int>("2147483647"), INT_MAX);
    EXPECT_EQ(fp::ParseWholeNumber<int>("2147483648"), std::nullopt);
    EXPECT_EQ(fp::ParseWholeNumber<unsigned>("-1"), std::nullopt);
    // Both bounds are inclusive: 65535 passes, while 65536 and 0 fail.
    EXPECT_EQ(fp::ParseWholeNumberIn<int>("65535", 1, 65535), 65535);
    EXPECT_EQ(fp::ParseWholeNumberIn<int>("65536", 1, 65535), std::nullopt);
    EXPECT_EQ(fp::ParseWholeNumberIn<int>("0", 1, 65535), std::nullopt);
}

TEST(WholeNumber, TakesTheLeadingNumberAndLeavesTheRest) {
    std::string_view text = "12 0 rest";
    EXPECT_EQ(fp::TakeWholeNumber<long>(text), 12);
    EXPECT_EQ(text, " 0 rest");
    std::string_view none = "x12";
    EXPECT_EQ(fp::TakeWholeNumber<long>(none), std::nullopt);
    // On failure the view is left as it was, and this also holds when the digits overflow
    // std::int64_t.
    EXPECT_EQ(none, "x12") << "nothing read, nothing lost";
    std::string_view huge = "99999999999999999999;";
    EXPECT_EQ(fp::TakeWholeNumber<std::int64_t>(huge), std::nullopt);
    EXPECT_EQ(huge, "99999999999999999999;");
}

}  // namespace
