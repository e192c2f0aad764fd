// The header programmed as formatted text ("$f") and read back ("^u").

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fpsim::PrinterModel;

class SimTextHeader : public simtest::ModelTest {};

// Every refused header must leave the header equal to a new model's, so a partly parsed text never
// sticks.
TEST_F(SimTextHeader, RefusesWhatCannotBeAHeader) {
    struct Case {
        const char* what;
        std::string command;
        int error;
    };
    // One character over the 64 that the longest accepted line holds.
    const std::string longLine(65, 'x');
    // A bold line of 33 characters is refused although 64 plain ones pass, so bold text counts
    // wider than plain text.
    const std::string longBold = "\x1B+" + std::string(33, 'x');
    const Case cases[] = {
        {"one line", "0;0;0;1$fSklep\xFF", 0},
        {"styled lines", "0;0;0;1$f\x1B+\x1B|Sklep\n\x1B>ul. Polna 1\nNIP 1\xFF", 0},
        {"the longest line", "0;0;0;1$f" + std::string(64, 'x') + "\xFF", 0},
        {"a line too long", "0;0;0;1$f" + longLine + "\xFF", 12},
        {"a bold line too wide", "0;0;0;1$f" + longBold + "\xFF", 12},
        {"nothing but blanks", "0;0;0;1$f   \n \xFF", 12},
        {"nine lines", "0;0;0;1$fa\nb\nc\nd\ne\nf\ng\nh\ni\xFF", 12},
        {"an unknown code", "0;0;0;1$f\x1BXSklep\xFF", 12},
        {"a control byte in the text", "0;0;0;1$fSk\rlep\xFF", 12},
        {"two alignments", "0;0;0;1$f\x1B|\x1B>Sklep\xFF", 12},
        {"no terminator", "0;0;0;1$fSklep", 3},
        {"bytes after the terminator", "0;0;0;1$fSklep\xFFx", 3},
        {"three parameters", "0;0;0$fSklep\xFF", 3},
        {"a first parameter not 0", "1;0;0;1$fSklep\xFF", 4},
        {"a fiscal flag of 2", "0;0;0;2$fSklep\xFF", 4},
        {"a language out of range", "0;0;10;1$fSklep\xFF", 4},
    };
    // The byte 0xFF ends the text. A missing terminator and anything after it both fail with 3,
    // the same error as a wrong parameter count.
    for (const Case& c : cases) {
        Restart();
        model.Execute(c.command);
        EXPECT_EQ(state.lastError, c.error) << c.what;
        if (c.error != 0) {
            // A default-constructed model gives the header that a printer never programmed would
            // have.
            EXPECT_EQ(state.header, PrinterModel().State().header) << c.what;
        }
    }
}

TEST_F(SimTextHeader, PrintsOnLaterPrintoutsAndReadsBack) {
    const std::string text = "\x1B+\x1B|Sklep \x86 Ma\x92y\n\x1B>ul. Polna 1";  // Mazovia ą, ł
    ASSERT_EQ(Run("0;0;0;1$f" + text + "\xFF"), 0);
    // Programming the header is itself followed by a printout that carries it, with the Mazovia
    // bytes shown as Polish letters.
    EXPECT_NE(LastPrintout().find("Sklep ą Mały"), std::string::npos) << LastPrintout();
    ASSERT_EQ(Run("#t"), 0);
    EXPECT_NE(LastPrintout().find("ul. Polna 1"), std::string::npos) << LastPrintout();
    // The programmed header takes the place of the default one on later printouts.
    EXPECT_EQ(LastPrintout().find("SKLEP TESTOWY"), std::string::npos) << LastPrintout();
    // The read returns the stored bytes, style codes and Mazovia encoding included. With no
    // parameters it gives the same as "0;1", the language and fiscal flag it was set with.
    EXPECT_EQ(Reply("^u"), "1#U" + text);
    EXPECT_EQ(Reply("0;1^u"), "1#U" + text);
}

// Headers are stored per language and per fiscal flag. Programming language 1 fiscal and language
// 0 non-fiscal touches neither the other nor the default.
TEST_F(SimTextHeader, OtherLanguagesAndModesAreKeptApart) {
    ASSERT_EQ(Run("0;0;1;1$fShop\xFF"), 0);
    ASSERT_EQ(Run("0;0;0;0$fTraining\xFF"), 0);
    EXPECT_EQ(Reply("1;1^u"), "1#UShop");
    EXPECT_EQ(Reply("0;0^u"), "1#UTraining");
    // Neither is the fiscal printer's own header.
    EXPECT_EQ(state.header.front(), "SKLEP TESTOWY");
    // A language never programmed reads back empty.
    EXPECT_EQ(Reply("2;1^u"), "1#U");
}

TEST_F(SimTextHeader, ReadsWhatPrintsAfterTheFieldHeaderReplacedIt) {
    ASSERT_EQ(Run("0;0;0;1$fSklep\xFF"), 0);
    ASSERT_EQ(Run("3;1;1;1#a1/0/1/A\r1/0/2/00-001\r1/0/3/Lodz\r"), 0);
    // After "#a" replaces the text header with fields, the read returns each field as its own
    // line, prefixed with the same code used in styled lines.
    EXPECT_EQ(Reply("^u"), "1#U\x1B|A\n\x1B|00-001\n\x1B|Lodz");
}

// Error 95 here matches the table in the state test, where the reports and settings are refused
// inside a receipt.
TEST_F(SimTextHeader, NotInAReceipt) {
    ASSERT_EQ(Run("0$h"), 0);
    EXPECT_EQ(Run("0;0;0;1$fSklep\xFF"), 95);
    EXPECT_EQ(state.header.front(), "SKLEP TESTOWY");
}

}  // namespace
