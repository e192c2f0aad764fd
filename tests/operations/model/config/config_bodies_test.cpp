#include "operations/model/config/config_bodies.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "operations/model/config/contrast_devices.h"
#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

TEST(ConfigBodies, ClockTakesTheOptionalNamesOnlyWhenOneIsSet) {
    optest::OptionsEngine engine;
    const ClockValue at{2027, 3, 4, 5, 6, 7};
    EXPECT_EQ(ClockBody(BodyContext(engine), at), "27;03;04;05;06;07$c");
    engine.cashierName = "Ola";
    engine.markTexts = true;
    EXPECT_EQ(ClockBody(BodyContext(engine), at), "27;03;04;05;06;07$c[]\r[Ola]\r");
}

TEST(ConfigBodies, CurrencyBodiesCheckTheRateAndSendItAsDocumentsDo) {
    optest::OptionsEngine engine;
    engine.documentDot = true;
    engine.markTexts = true;
    const BodyContext ctx(engine);
    EXPECT_EQ(ExchangeRateBody(ctx, "EUR", "4,3"), "&c[EUR]\r4.3/");
    EXPECT_EQ(CurrencyChangeBody(ctx, {2026, 12, 31, 23, 59, 0}, "EUR", "4,2"),
              "1^b26-12-31-23-59-[EUR]\r4.2/");
    EXPECT_EQ(CurrencyPrintModeBody(ctx, 2, {true, false, true, false, false}, "EUR", "4"),
              "0;2^b1/0/1/0/0/[EUR]\r4/");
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
    EXPECT_EQ(DiscountMethodBody(0), "1$r");
    EXPECT_EQ(DiscountMethodBody(1), "0$r");
    EXPECT_EQ(SerialNumberBody(BodyContext(engine), "AB123"), "^pAB123\r");
    EXPECT_EQ(ContrastBody({127, 0, 100, 5}), "^z127/0/100/5/");
}

TEST(ConfigBodies, TextHeader) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    EXPECT_EQ(TextHeaderBody(BodyContext(engine), -1, true, "\x1b|SKLEP"),
              "0;0;0;1$f[\x1b|SKLEP]\xFF");
    EXPECT_EQ(TextHeaderBody(BodyContext(engine), 2, false, "A"), "0;0;2;0$f[A]\xFF");
    EXPECT_EQ(TextHeaderRequest(-1, true), "^u");
    EXPECT_EQ(TextHeaderRequest(0, false), "0;0^u");
    EXPECT_EQ(DecodeTextHeader("1#U\x1b|SKLEP\nul. Nowa"), "\x1b|SKLEP\nul. Nowa");
    EXPECT_FALSE(DecodeTextHeader("1#X"));
}

// Each device's four controls: disabled ones range 0..100 at 0, the others start at their
// maximum.
TEST(ContrastDevices, EachTypeShowsItsControlsAtTheirMaxima) {
    struct Case {
        const char* name;
        std::array<int, 4> maxima;
    };
    const Case cases[] = {
        {"ORVELL, ORVELL E", {7, 100, 100, 0}},
        {"MIRTEL E, SAVEK E", {127, 0, 0, 127}},
        {"TRIVELE", {0, 100, 100, 0}},
        {"MIRTEL E 4.00, SAVEK E 4.00", {127, 100, 100, 0}},
        {"DARVEN", {127, 0, 0, 0}},
        {"TRIVEL ONLINE, TRIVEL II ONLINE", {0, 100, 100, 0}},
        {"MIRTEL ONLINE, SAVEK ONLINE", {127, 100, 100, 0}},
        {"DARVEN ONLINE, SOLVAN", {127, 100, 0, 0}},
    };
    const auto& devices = ContrastDevices();
    ASSERT_EQ(devices.size(), std::size(cases));
    for (std::size_t d = 0; d < devices.size(); ++d) {
        SCOPED_TRACE(cases[d].name);
        EXPECT_STREQ(devices[d].name, cases[d].name);
        for (int c = 0; c < 4; ++c) {
            const ContrastRange range = RangeOf(devices[d], static_cast<ContrastControl>(c));
            const int max = cases[d].maxima[static_cast<std::size_t>(c)];
            EXPECT_EQ(range.enabled, max != 0) << c;
            EXPECT_EQ(range.maximum, max != 0 ? max : 100) << c;
            EXPECT_EQ(range.position, max) << c;
        }
    }
}

}  // namespace
