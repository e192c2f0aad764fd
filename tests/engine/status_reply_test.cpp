/*
 * Checks how ParseStatusReply turns a raw status reply into display lines, an error flag, the last
 * error code and an optional checksum verdict. The first boolean selects the ETX-ended taxi form
 * and the second the Macedonian form; a variant argument switches to the #u rate coding. The
 * expected lines follow field order: last error, modes, RAM resets, date, rates, receipt count,
 * totalizers, cash and unique number.
 */
#include "engine/status_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A version-one reply with seven rates, seven totalizers, a Z totalizer (0.00), cash and the
// unique number.
const std::string kV1 =
    "\x1bP1#X0;1;0;1;0;5;24;12;13/23/8/5/0/100/101/100/42/100.00/50.00/0/0/0/0/0/0.00/1234.50/"
    "ABC12345678\x1b\\";
// A version-two body without frame or checksum; the tests add those. Its last error is 21, and it
// has one '/' value fewer than version one because there is no Z totalizer.
const std::string kV2Body =
    "2#X21;1;1;0;0;5;24;12;13/23/8/5/0/100/101/100/42/100.00/50.00/0/0/0/0/0/1234.50/ABC12345678";

// Rate 100 reads as unused and 101 as exempt (ZW), so A to G come out as 23%, 8%, 5%, 0%, unused,
// ZW, unused. The fifth ';' field gets no line, and "24;12;13" becomes the date "24-12-13".
TEST(ParseStatusReply, VersionOneWithSevenRates) {
    fp::StatusReport r = fp::ParseStatusReply(kV1, false, false);
    const std::vector<std::string> expected = {"Ostatni błąd: 0",
                                               "Tryb fiskalny = 1",
                                               "Tryb transakcyjny = 0",
                                               "Poprawna transakcja = 1",
                                               "Ilość zerowań RAM = 5",
                                               "Data ostatniego zapisu = 24-12-13",
                                               "PTU A = 23%",
                                               "PTU B = 8%",
                                               "PTU C = 5%",
                                               "PTU D = 0%",
                                               "PTU E = Stawka nieużywana",
                                               "PTU F = ZW",
                                               "PTU G = Stawka nieużywana",
                                               "Ilość paragonów = 42",
                                               "Totalizer A = 100.00",
                                               "Totalizer B = 50.00",
                                               "Totalizer C = 0",
                                               "Totalizer D = 0",
                                               "Totalizer E = 0",
                                               "Totalizer F = 0",
                                               "Totalizer G = 0",
                                               "Totalizer Z = 0.00",
                                               "Gotówka w kasie = 1234.50",
                                               "Numer unikatowy = ABC12345678"};
    EXPECT_EQ(r.lines, expected);
    EXPECT_FALSE(r.hadError);
    EXPECT_FALSE(r.checksum.has_value());
}

TEST(ParseStatusReply, VersionTwoChecksumAndError) {
    // "C1" is the checksum this body expects, so the report marks it ok. The nonzero error turns
    // into its catalogue text plus the code.
    fp::StatusReport good = fp::ParseStatusReply("\x1bP" + kV2Body + "C1\x1b\\", false, false);
    EXPECT_TRUE(good.hadError);
    EXPECT_EQ(good.lines.front(), "Ostatni błąd = Paragon nie został rozpoczęty (Kod błędu: 21)");
    ASSERT_TRUE(good.checksum.has_value());
    EXPECT_TRUE(good.checksum->ok);
    EXPECT_EQ(good.lines.back(), "Numer unikatowy = ABC12345678");
    EXPECT_EQ(good.lines.size(), 23u);  // no Z totalizer in version 2
    EXPECT_EQ(good.lastError, 21);

    // Wrong digits: reported, and the list is still filled without them.
    fp::StatusReport bad = fp::ParseStatusReply("\x1bP" + kV2Body + "00\x1b\\", false, false);
    ASSERT_TRUE(bad.checksum.has_value());
    EXPECT_FALSE(bad.checksum->ok);
    EXPECT_EQ(bad.checksum->expected, "C1");
    EXPECT_EQ(bad.lines.back(), "Numer unikatowy = ABC12345678");
}

TEST(ParseStatusReply, OddReplies) {
    // Taxi replies end at ETX.
    fp::StatusReport taxi =
        fp::ParseStatusReply("\x02\x1bP1#X0;0;0;0;0;0;1;2;3/A/7/B/Z/C/U1\x03", true, false);
    EXPECT_EQ(taxi.lines.back(), "Numer unikatowy = U1");

    fp::StatusReport garbled = fp::ParseStatusReply("\x1bPnonsense\x1b\\", false, false);
    EXPECT_TRUE(garbled.hadError);
    EXPECT_EQ(garbled.lines.front(), "Ostatni błąd = ???");
    EXPECT_FALSE(garbled.lastError.has_value());

    // Even an empty reply gives a list of lines rather than an empty one.
    EXPECT_FALSE(fp::ParseStatusReply("", false, false).lines.empty());

    // #u uses 98.99 and 99.99 for unused and exempt rates; "," counts as the decimal point.
    fp::StatusReport u =
        fp::ParseStatusReply("\x1bP1#X0;0;0;0;0;0;1;2;3/98,99/99.99/5/0/0/0/0/0/1/X\x1b\\", false,
                             false, fp::StatusVariant::U);
    // Six lines come before the rates, so indexes 6 to 8 are rates A to C.
    EXPECT_EQ(u.lines[6], "PTU A = Stawka nieużywana");
    EXPECT_EQ(u.lines[7], "PTU B = ZW");
    EXPECT_EQ(u.lines[8], "PTU C = 5%");
}

// After the unique number comes a CR and a second cash value. It becomes a final line for cash in
// the second currency, so the unique number moves to second-to-last.
TEST(ParseStatusReply, MacedonianForm) {
    fp::StatusReport r = fp::ParseStatusReply(
        "\x1bP1#X0;0;0;0;0;0;1;2;3/18/5/1/0/0/0/9/U77\r12.00/\x1b\\", false, true);
    EXPECT_EQ(r.lines[6], "PTU A = 18%");
    EXPECT_EQ(r.lines[7], "PTU B = 5%");
    EXPECT_EQ(r.lines[r.lines.size() - 2], "Numer unikatowy = U77");
    EXPECT_EQ(r.lines.back(), "Gotówka w drugiej walucie = 12.00");
}

}  // namespace
