/*
 * Checks that RegionalSettings::FromLocale takes only the decimal separator from the locale named
 * in LC_ALL. The date separator stays a dash and the short date format stays yyyy-MM-dd for every
 * locale tried.
 */
#include "core/regional.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/scope_guard.h"

namespace {

TEST(RegionalSettings, FromLocaleTakesTheDecimalSeparatorOnly) {
    const char* saved = std::getenv("LC_ALL");
    // The value is copied because the pointer getenv returns may not stay valid once setenv runs.
    // The guard then restores the variable even when an expectation fails.
    const std::optional<std::string> before =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    fp::ScopeGuard restore([&] {
        if (before) {
            setenv("LC_ALL", before->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    });
    struct {
        const char* locale;
        char decimal;
    } cases[] = {
        {"C", '.'},
        {"POSIX", '.'},
        // A name the system does not know keeps the defaults instead of failing.
        {"xx_NOWHERE.UTF-8", ','},
    };
    // An unknown locale yields ',' while C and POSIX yield '.', so ',' is the default that
    // FromLocale keeps.
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        const fp::RegionalSettings regional = fp::RegionalSettings::FromLocale();
        EXPECT_EQ(regional.decimalSeparator, c.decimal) << c.locale;
        EXPECT_EQ(regional.dateSeparator, '-') << c.locale;
        EXPECT_EQ(regional.shortDateFormat, "yyyy-MM-dd") << c.locale;
    }
}

}  // namespace
