/*
 * Checks the bodies for cash transfers, cash state and cashier commands built from a BodyContext
 * over optest::OptionsEngine. The transfer cases run each CashTransfer through CashTransferBody
 * with a fresh engine set up from the case, so the till name, cashier name and ignored parameter
 * vary per case while documentDot stays on. The cashier test pins which fields pass through
 * ToPrinterCharset and which are copied byte for byte.
 */
#include "operations/model/transactions/cash_bodies.h"

#include <gtest/gtest.h>

#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

// values is the transfer to send; ignored, cashName and cashierName set up the engine; body is the
// exact expected result.
struct TransferCase {
    const char* what;
    CashTransfer values;
    std::string ignored, cashName, cashierName;
    std::string body;
};

TEST(CashBodies, TransferLayouts) {
    CashTransfer plain;
    plain.value1 = "440";
    // Copies the base transfer and applies one change, so each case differs from plain only in the
    // fields it sets.
    auto with = [plain](auto change) {
        CashTransfer v = plain;
        change(v);
        return v;
    };
    const TransferCase cases[] = {
        {"nothing after the slash", plain, "", "", "", "#i440/"},
        {"the ignored parameter leads", plain, "7", "", "", "7#i440/"},
        {"a lone person keeps three empty fields before it",
         with([](CashTransfer& v) { v.usePerson = true, v.person = "Jan"; }), "", "", "",
         "#i440/\r\r\rJan\r"},
        {"a person typed but not ticked is not sent",
         with([](CashTransfer& v) { v.person = "Jan"; }), "", "", "", "#i440/"},
        {"the till name alone", plain, "", "K1", "", "#i440/K1\r"},
        {"the cashier name keeps the empty till", plain, "", "", "Ola", "#i440/\rOla\r"},
        {"a confirmation number after the names",
         with([](CashTransfer& v) { v.useConfirmation = true, v.confirmation = "12"; }), "", "K1",
         "Ola", "#i440/K1\rOla\r12\r"},
        {"euro with the signature place",
         with([](CashTransfer& v) { v.euro = true, v.signaturePlace = true; }), "7", "", "",
         "99;1#i440/"},
        {"euro without it", with([](CashTransfer& v) { v.euro = true; }), "7", "", "", "99#i440/"},
        {"zloty with the signature place", with([](CashTransfer& v) { v.signaturePlace = true; }),
         "7", "", "", "0;1#i440/"},
        {"Macedonian: the names always, then the second amount", with([](CashTransfer& v) {
             // Euro, the signature place and a ticked person are all set, yet the expected body
             // keeps the ignored parameter in front and leaves the person out; two empty name
             // fields come before the second amount.
             v.macedonian = true, v.euro = true, v.signaturePlace = true, v.usePerson = true;
             // value2 is written with a comma and comes out as 2.34 because documentDot is on.
             v.person = "Jan", v.value2 = "2,34", v.currency2 = "EUR";
         }),
         "7", "", "", "7#i440/\r\r2.34/EUR\r"},
    };
    for (const auto& c : cases) {
        // A fresh engine per case keeps one case's names and parameter from carrying into the
        // next.
        optest::OptionsEngine engine;
        engine.ignored = c.ignored;
        engine.cashName = c.cashName;
        engine.cashierName = c.cashierName;
        engine.documentDot = true;
        EXPECT_EQ(CashTransferBody(BodyContext(engine), "#i", c.values), c.body) << c.what;
    }
}

TEST(CashBodies, CashStateAddsTheNamesWhenEitherIsSet) {
    optest::OptionsEngine engine;
    engine.ignored = "3";
    // With neither name set only the ignored parameter precedes the command, and no names block
    // follows.
    EXPECT_EQ(CashStateBody(BodyContext(engine)), "3#t");
    engine.cashierName = "Ola";
    // The cashier name brings an empty till field in front of it.
    EXPECT_EQ(CashStateBody(BodyContext(engine)), "3#t\rOla\r");
}

// Names are converted, passwords never: the same password bytes reach the printer whether
// the cashier is added, logs in or changes it.
TEST(CashBodies, CashierCommandsConvertNamesButNotPasswords) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    engine.ignored = "9";
    const BodyContext ctx(engine);
    const std::string password =
        "\xB9"
        "1";  // "ą1" in Windows-1250
    // The true flag replaces the ignored parameter 9 with 6 and appends the password; the names
    // are bracketed by markTexts, the password is not.
    EXPECT_EQ(CashierLoginBody(ctx, "Ola", "K1", true, password),
              "6#p[Ola]\r[K1]\r" + password + "\r");
    // Without the flag the ignored parameter leads and no password is sent.
    EXPECT_EQ(CashierLoginBody(ctx, "Ola", "K1", false, password), "9#p[Ola]\r[K1]\r");
    EXPECT_EQ(CashierLogoutBody(ctx, "Ola", "K1"), "9#q[Ola]\r[K1]\r");
    // This builder takes no context, so neither password can pass through conversion.
    EXPECT_EQ(CashierPasswordChangeBody(password, "x"), "5#p" + password + "\rx\r");
    EXPECT_EQ(CashierAddBody(ctx, "Ola", password), "2#p[Ola]\r" + password + "\r");
    EXPECT_EQ(CashierRemoveBody(ctx, "Ola"), "3#p[Ola]\r");
    // Clearing all cashiers takes no arguments and always yields the same body.
    EXPECT_EQ(CashiersClearBody(), "4#p");
}

}  // namespace
