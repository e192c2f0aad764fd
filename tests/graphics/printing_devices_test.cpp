/*
 * Checks how printing mechanisms are recognised and placed in lists. HeaderMechanismFromName gives
 * a code and a Windows code page flag for a device name. EditorMechanismFromName and
 * MechanismFromVersion give a code from a name or a version string, and 12 is what anything
 * unrecognised gives. The Index functions map a code to a position in the online or classic
 * printer-type list, or to nullopt where that list has no entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphics/model/printing_devices.h"

namespace {

// Order matters in the matching: a name with a "/4" suffix gives 11, while the same name without
// it gives 8 or 9, so the longer pattern has to be tried first.
TEST(PrintingDevices, HeaderDetectionFromTheName) {
    struct Case {
        const char* name;
        int code;
        bool windows;
    };
    const Case cases[] = {
        {"Mirtel Online 1.0", 11, false},
        {"SAVEK ONLINE", 11, false},
        {"LUDRIC", 2, false},
        {"PELMAR MOBIL", 3, false},
        {"TALMOR", 4, false},
        {"KASPIR", 5, false},
        {"POSNET THERMAL", 0, false},
        {"FOLMIR", 6, false},
        {"TRIVEL ONLINE", 10, false},
        {"MIRTEL E /4.00", 11, false},
        {"MIRTEL E", 8, false},
        {"SAVEK E/4", 11, false},
        {"SAVEK E", 9, false},
        {"DARVEN ONLINE", 11, true},
        {"SOLVAN", 11, true},
        {"unknown", 12, false},
    };
    for (const Case& c : cases) {
        const fp::gfx::MechanismGuess guess = fp::gfx::HeaderMechanismFromName(c.name);
        EXPECT_EQ(guess.code, c.code) << c.name;
        EXPECT_EQ(guess.windowsCodePage, c.windows) << c.name;
    }
}

// The same name gets 11 from the editor detector but 10 from the header detector, because the two
// check their patterns in a different order.
TEST(PrintingDevices, EditorDetectionChecksDarvenFirst) {
    EXPECT_EQ(fp::gfx::EditorMechanismFromName("DARVEN TRIVEL"), 11);
    EXPECT_EQ(fp::gfx::HeaderMechanismFromName("DARVEN TRIVEL").code, 10);
    EXPECT_EQ(fp::gfx::EditorMechanismFromName("MIRTEL /4"), 11);
    EXPECT_EQ(fp::gfx::EditorMechanismFromName("?"), 12);
    EXPECT_EQ(fp::gfx::MechanismFromVersion("xx MLT288 yy"), 3);
    EXPECT_EQ(fp::gfx::MechanismFromVersion("citizen"), 10);
    EXPECT_EQ(fp::gfx::MechanismFromVersion("none"), 12);
}

TEST(PrintingDevices, ListEntriesForCodes) {
    EXPECT_EQ(fp::gfx::OnlineIndexForMechanism(10, true), 1);
    EXPECT_EQ(fp::gfx::OnlineIndexForMechanism(10, false), 0);
    EXPECT_EQ(fp::gfx::OnlineIndexForMechanism(11, false), 2);
    EXPECT_EQ(fp::gfx::OnlineIndexForMechanism(6, false), std::nullopt);
    // Classic positions for codes 0 to 9; codes 6 and 7 share position 6, and codes 8 and 9 share
    // position 7.
    const int classic[] = {3, 0, 4, 5, 1, 2, 6, 6, 7, 7};
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(fp::gfx::ClassicIndexForMechanism(code, false), classic[code]) << code;
    EXPECT_EQ(fp::gfx::ClassicIndexForMechanism(10, true), 9);
    EXPECT_EQ(fp::gfx::ClassicIndexForMechanism(11, true), 10);
    EXPECT_EQ(fp::gfx::ClassicIndexForMechanism(12, true), std::nullopt);
    // Only the second CR-terminated field counts and it must be exactly 44. A 44 in the first
    // field, or an empty string, gives false.
    EXPECT_TRUE(fp::gfx::SecondValueIs44("3\r44\r1\r"));
    EXPECT_FALSE(fp::gfx::SecondValueIs44("44\r64\r"));
    EXPECT_FALSE(fp::gfx::SecondValueIs44(""));
    EXPECT_TRUE(fp::gfx::IsSmallFont(fp::gfx::OnlinePrinterTypes()[1]));
    EXPECT_FALSE(fp::gfx::IsSmallFont(fp::gfx::ClassicPrinterTypes()[6]));
}

}  // namespace
