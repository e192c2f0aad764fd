/*
 * Checks how the library turns PLU articles into text, reads article records and database
 * information from printer replies, and refuses article arguments before any exchange. The replies
 * are built with a valid checksum, so each refusal comes from the reply's form and not from its
 * framing. The last test runs a printer object that was never activated. Every bad argument there
 * must fail as an invalid argument, while a good article fails only because no port is open.
 */
#include "printerlib/plu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/lib_error.h"
#include "tests/printerlib/reply_test_support.h"

namespace fplib {
namespace {

using test::ErrorCodeOf;
using test::WithChecksum;

TEST(PLUText, OneLineWithTwoDecimalsOfThePrice) {
    PLU plu;
    plu.number = 12;
    plu.name = "Mąka";
    plu.shortName = "MAKA";
    plu.taxRate = "B";
    // The sum is 0.30000000000000004, and the text still shows 0.30 because the price is formatted
    // to two decimals.
    plu.price = 0.1 + 0.2;  // not exactly 0.30
    EXPECT_EQ(plu.Text(),
              "Number: 12, Name: Mąka, ShortName: MAKA, Description: , TaxRate: B, Price: 0.30");
    // A default article prints zeros and empty texts.
    EXPECT_EQ(PLU{}.Text(),
              "Number: 0, Name: , ShortName: , Description: , TaxRate: , Price: 0.00");
}

TEST(ParsePLURecord, AnArticleInThePrintersLetters) {
    // Mazovia 0x86 is "ą".
    const std::optional<PLU> plu =
        ParsePLURecord(WithChecksum("1$kG42/M\x86ka\rMAKA\rtortowa\rC/1234.50/"));
    ASSERT_TRUE(plu);
    EXPECT_EQ(plu->number, 42);
    EXPECT_EQ(plu->name, "Mąka");
    EXPECT_EQ(plu->shortName, "MAKA");
    EXPECT_EQ(plu->description, "tortowa");
    EXPECT_EQ(plu->taxRate, "C");
    EXPECT_DOUBLE_EQ(plu->price, 1234.5);
    // "0$kG" marks the end of the articles, which gives no value rather than an error.
    EXPECT_FALSE(ParsePLURecord(WithChecksum("0$kG")));
}

TEST(ParsePLURecord, ReplyNotOfItsFormIsABadReply) {
    for (const std::string& body : {
             std::string("1$kG42/A\rB\rC\rA/1.00/"),    // no checksum
             WithChecksum("1$kG42/A\rB\rC\rA/1.00"),    // cut short
             WithChecksum("1$kG42/A\rB\rC\rA/1.00/x"),  // more after the price
             WithChecksum("1$kGx/A\rB\rC\rA/1.00/"),    // number not a number
             WithChecksum("1$kG-1/A\rB\rC\rA/1.00/"),   // number below 0
             WithChecksum("1$kG1/A\rB\rC\rAB/1.00/"),   // two rate letters
             WithChecksum("1$kG1/A\rB\rC\rA/-1.00/"),   // price below 0
             WithChecksum("1$kG1/A\rB\rC\rA/abc/"),     // price not a number
             WithChecksum("2$kG1/A\rB\rC\rA/1.00/"),    // neither article nor end
             WithChecksum("0$kGx"),                     // an end with more
             WithChecksum("$kI1000/0/2/"),              // another reply
             std::string(""),
         }) {
        // Every body here must fail with kErrBadReply and not with some other code.
        EXPECT_EQ(ErrorCodeOf([&] { ParsePLURecord(body); }), kErrBadReply) << body;
    }
}

TEST(ParsePLUDBInfo, CountsAndPrecision) {
    // The three numbers are the total, current and precision fields, in that order.
    const PLUDBInfo info = ParsePLUDBInfo(WithChecksum("$kI1000/3/2/"));
    EXPECT_EQ(info.total, 1000);
    EXPECT_EQ(info.current, 3);
    EXPECT_EQ(info.precision, 2);
    for (const std::string& body : {
             std::string("$kI1000/3/2/"),  // no checksum
             WithChecksum("$kI1000/3/"),
             WithChecksum("$kI1000/3/2/9/"),
             WithChecksum("$kI1000/-3/2/"),
             WithChecksum("$kI99999999999/3/2/"),
             WithChecksum("1$kG"),
         }) {
        EXPECT_EQ(ErrorCodeOf([&] { ParsePLUDBInfo(body); }), kErrBadReply) << body;
    }
}

// What the command cannot carry fails before anything is sent (the port is not even open).
TEST(PLUOperations, RefuseArgumentsTheCommandCannotCarry) {
    TAXOFiscalPrinter fp;
    PLU good;
    good.number = 1;
    good.name = "Chleb";
    good.taxRate = "A";
    good.price = 3.5;
    const std::vector<std::function<void(PLU&)>> spoil = {
        [](PLU& p) { p.number = -1; },        [](PLU& p) { p.number = 100000; },
        [](PLU& p) { p.name = "Chleb\rA/"; }, [](PLU& p) { p.description = "a\tb"; },
        [](PLU& p) { p.taxRate = ""; },       [](PLU& p) { p.taxRate = "a"; },
        [](PLU& p) { p.price = -0.01; },      [](PLU& p) { p.price = std::nan(""); },
    };
    for (std::size_t i = 0; i < spoil.size(); ++i) {
        // Each case spoils a fresh copy of the good article.
        PLU plu = good;
        spoil[i](plu);
        EXPECT_FALSE(fp.PLUInsert(plu)) << i;
        EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << i << ": " << fp.LastErrorMessage();
    }
    PLU read;
    EXPECT_FALSE(fp.PLUDelete(5, 4));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.PLUReadFirst(-1, 4, read));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.PLUPrint(0, 100000));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.ChangeLanguage(-1));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    // A good article only fails for the port.
    EXPECT_FALSE(fp.PLUInsert(good));
    EXPECT_EQ(fp.LastError(), kErrNotConnected);
}

}  // namespace
}  // namespace fplib
