/*
 * Checks the command bodies built for a fiscal memory read, for each version and with and without
 * the hexadecimal format: a start from a date, a start from a record number, and the read-next
 * request. A start body is a version code, then either the date parts separated by semicolons or
 * the number ended by a slash, then #s. The read-next body depends on the version and on the
 * hexadecimal flag. BuildStart chooses between the two starts by range type, and VersionName gives
 * the label shown for a version.
 */
#include "operations/model/fiscal_memory/read_commands.h"

#include <gtest/gtest.h>

namespace {

using namespace fp::ops::fm;

// Its four-digit year goes into the bodies as 00, followed by 01;01;00;00;00.
constexpr const char* kDefaultDate = "2000-01-01 00:00:00";

TEST(FiscalMemoryCommands, EachVersionWithTheDefaults) {
    // Versions 3 and 6 share the start codes 54 and 64; only the read-next body tells them apart.
    const struct {
        int version;
        const char* byDate;
        const char* byNumber;
        const char* next;
        const char* nextHex;
    } cases[] = {
        {0, "25;00;01;01;00;00;00#s", "26#s0/", "27#s", "40#s"},
        {1, "52;00;01;01;00;00;00#s", "62#s0/", "37#s", "40#s"},
        {2, "53;00;01;01;00;00;00#s", "63#s0/", "27#s", "40#s"},
        {3, "54;00;01;01;00;00;00#s", "64#s0/", "27#s", "40#s"},
        {4, "55;00;01;01;00;00;00#s", "65#s0/", "27#s", "40#s"},
        {5, "56;00;01;01;00;00;00#s", "66#s0/", "27#s", "40#s"},
        // Macedonian keeps its own next command even in the hexadecimal format.
        {6, "54;00;01;01;00;00;00#s", "64#s0/", "28#s", "28#s"},
        // No version: empty start codes.
        {-1, ";00;01;01;00;00;00#s", "#s0/", "27#s", "40#s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(BuildStartByDate(c.version, kDefaultDate), c.byDate);
        EXPECT_EQ(BuildStartByNumber(c.version, "0"), c.byNumber);
        // Every version other than 6 switches to 40#s when the hexadecimal format is on.
        EXPECT_EQ(BuildReadNext(c.version, false), c.next);
        EXPECT_EQ(BuildReadNext(c.version, true), c.nextHex);
    }
}

// Each part goes as typed, with no padding, and a four-digit year keeps only its last two digits.
// A missing part stays empty and anything past the sixth part is dropped, so the body always holds
// six separators after the code.
TEST(FiscalMemoryCommands, DatePartsGoAsTyped) {
    const struct {
        const char* typed;
        const char* body;
    } cases[] = {
        {"2024-3-7 8:05:09", "53;24;3;7;8;05;09#s"},
        {"24-12-31 23:59:59", "53;24;12;31;23;59;59#s"},
        {"5-1-2 3:4:5", "53;5;1;2;3;4;5#s"},
        {"2024-03-07 08:05", "53;24;03;07;08;05;#s"},
        {"2024-03-07 08:05:09:77", "53;24;03;07;08;05;09#s"},
        {"", "53;;;;;;#s"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildStartByDate(2, c.typed), c.body) << c.typed;
    EXPECT_EQ(BuildStartByNumber(1, "1234"), "62#s1234/");
}

TEST(FiscalMemoryCommands, StartByRangeType) {
    EXPECT_EQ(BuildStart(0, RangeType::FromDateTime, kDefaultDate, "7"), "25;00;01;01;00;00;00#s");
    EXPECT_EQ(BuildStart(0, RangeType::FromNumber, kDefaultDate, "7"), "26#s7/");
    // RangeType::None builds no start at all, whatever date and number are given.
    EXPECT_EQ(BuildStart(0, RangeType::None, kDefaultDate, "7"), "");
}

TEST(FiscalMemoryCommands, VersionNames) {
    EXPECT_EQ(VersionName(0), "Podstawowa");
    EXPECT_EQ(VersionName(3), "Dla urządzeń z kopią elektroniczną - 54");
    EXPECT_EQ(VersionName(6), "Macedońska");
    // Version 7 is past the last named version and gives an empty name.
    EXPECT_EQ(VersionName(7), "");
}

}  // namespace
