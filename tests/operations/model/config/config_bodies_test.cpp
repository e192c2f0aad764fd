/*
 * Checks the configuration page's command bodies against exact expected strings, building each one
 * through a BodyContext over a test OptionsEngine. The options set on the engine (markTexts,
 * documentDot, cashierName) change what a body holds, so each test sets them before it makes the
 * context. The last test checks the contrast ranges derived from a device's maxima, and the device
 * list.
 */
#include "operations/model/config/config_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/errors.h"
#include "operations/model/config/contrast_devices.h"
#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

TEST(ConfigBodies, ClockTakesTheOptionalNamesOnlyWhenOneIsSet) {
    optest::OptionsEngine engine;
    const ClockValue at{2027, 3, 4, 5, 6, 7};
    // With no options set, the body is the two-digit year and the other fields joined by
    // semicolons, then "$c"; 2027 goes as "27".
    EXPECT_EQ(ClockBody(BodyContext(engine), at), "27;03;04;05;06;07$c");
    engine.cashierName = "Ola";
    engine.markTexts = true;
    // A cashier name adds two CR-terminated name fields, the first empty and the second the
    // cashier, and markTexts wraps each field in brackets.
    EXPECT_EQ(ClockBody(BodyContext(engine), at), "27;03;04;05;06;07$c[]\r[Ola]\r");
}

TEST(ConfigBodies, CurrencyBodiesCheckTheRateAndSendItAsDocumentsDo) {
    optest::OptionsEngine engine;
    engine.documentDot = true;
    engine.markTexts = true;
    const BodyContext ctx(engine);
    // Because documentDot is set, the rate "4,3" is sent as "4.3".
    EXPECT_EQ(ExchangeRateBody(ctx, "EUR", "4,3"), "&c[EUR]\r4.3/");
    EXPECT_EQ(CurrencyChangeBody(ctx, {2026, 12, 31, 23, 59, 0}, "EUR", "4,2"),
              "1^b26-12-31-23-59-[EUR]\r4.2/");
    EXPECT_EQ(CurrencyPrintModeBody(ctx, 2, {true, false, true, false, false}, "EUR", "4"),
              "0;2^b1/0/1/0/0/[EUR]\r4/");
    // Empty, non-numeric, zero, negative and trailing-text rates are all refused with fp::Error,
    // and the two bodies differ in message: only the change body quotes the bad text.
    for (const char* bad : {"", "abc", "0", "-1", "4,3x"}) {
        SCOPED_TRACE(bad);
        try {
            CurrencyChangeBody(ctx, {}, "EUR", bad);
            ADD_FAILURE();
        } catch (const fp::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Błędna wartość kursu \"" + std::string(bad) + "\".");
        }
        try {
            CurrencyPrintModeBody(ctx, 0, {}, "EUR", bad);
            ADD_FAILURE();
        } catch (const fp::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Błędna wartość kursu");
        }
    }
}

TEST(ConfigBodies, SmallBodies) {
    optest::OptionsEngine engine;
    // The flag is inverted: method 0 sends 1 and method 1 sends 0.
    EXPECT_EQ(DiscountMethodBody(0), "1$r");
    EXPECT_EQ(DiscountMethodBody(1), "0$r");
    EXPECT_EQ(SerialNumberBody(BodyContext(engine), "AB123"), "^pAB123\r");
    // The four contrast values go in order, each ended by a slash.
    EXPECT_EQ(ContrastBody({127, 0, 100, 5}), "^z127/0/100/5/");
}

TEST(ConfigBodies, TextHeader) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    // An index of -1 goes as 0 in the body, while the request below drops both parameters for -1.
    // The text ends with a 0xFF byte rather than CR, and its escape sequence passes through
    // unchanged.
    EXPECT_EQ(TextHeaderBody(BodyContext(engine), -1, true, "\x1b|SKLEP"),
              "0;0;0;1$f[\x1b|SKLEP]\xFF");
    EXPECT_EQ(TextHeaderBody(BodyContext(engine), 2, false, "A"), "0;0;2;0$f[A]\xFF");
    EXPECT_EQ(TextHeaderRequest(-1, true), "^u");
    EXPECT_EQ(TextHeaderRequest(0, false), "0;0^u");
    // Decoding keeps what follows the "1#U" prefix, newlines included; a reply with another letter
    // yields no value.
    EXPECT_EQ(DecodeTextHeader("1#U\x1b|SKLEP\nul. Nowa"), "\x1b|SKLEP\nul. Nowa");
    EXPECT_FALSE(DecodeTextHeader("1#X"));
}

// A control the device lacks is shown disabled, 0..100 at 0; one it has starts at its maximum.
TEST(ContrastDevices, AControlIsShownFromItsMaximumOrDisabled) {
    // The maxima are 7, 0, 100 and 127. The zero control comes back disabled at maximum 100 and
    // position 0, and the others are enabled with their position equal to their maximum.
    const ContrastDevice device{"test", {7, 0, 100, 127}};
    const ContrastRange expected[] = {
        {true, 7, 7}, {false, 100, 0}, {true, 100, 100}, {true, 127, 127}};
    for (int c = 0; c < 4; ++c) {
        const ContrastRange range = RangeOf(device, static_cast<ContrastControl>(c));
        EXPECT_EQ(range.enabled, expected[c].enabled) << c;
        EXPECT_EQ(range.maximum, expected[c].maximum) << c;
        EXPECT_EQ(range.position, expected[c].position) << c;
    }
    // Every listed device can set something, under a name of its own.
    std::set<std::string> names;
    for (const ContrastDevice& listed : ContrastDevices()) {
        EXPECT_TRUE(names.insert(listed.name).second) << listed.name;
        EXPECT_TRUE(std::any_of(listed.maxima.begin(), listed.maxima.end(), [](int max) {
            return max > 0;
        })) << listed.name;
    }
}

}  // namespace
