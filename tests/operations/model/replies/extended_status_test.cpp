/*
 * Checks ParseExtendedStatus, which splits a checked "@s" reply into last error, printout, receipt
 * and a hex status text, then converts that text to a 32-bit value. Also checks
 * ExtendedStatusTicks, which maps that value onto the kExtendedStatusFlags table by index. Ticked
 * joins the two so expected results read as captions. Bad hex must throw ConversionError with the
 * offending text in its message. Short, foreign or empty replies must leave the fields empty and
 * the status zero.
 */
#include "operations/model/replies/extended_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "tests/operations/model/replies/canned_replies.h"

namespace {

using replies_test::Checked;

// Returns the captions of the ticked flags in table order, so a case with several bits lists its
// captions in the order of kExtendedStatusFlags.
std::vector<std::string_view> Ticked(std::uint32_t status) {
    std::vector<std::string_view> ticked;
    const auto ticks = fp::ops::ExtendedStatusTicks(status);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i]) ticked.push_back(fp::ops::kExtendedStatusFlags[i].caption);
    }
    return ticked;
}

TEST(ExtendedStatus, ReplyFields) {
    const fp::ops::ExtendedStatus s =
        fp::ops::ParseExtendedStatus(Checked("@s21;105;33;80000000;"));
    EXPECT_EQ(s.lastError, "21");
    EXPECT_EQ(s.printout, "105");
    EXPECT_EQ(s.receipt, "33");
    EXPECT_EQ(s.statusText, "80000000");
    EXPECT_EQ(s.status, 0x80000000u);
}

TEST(ExtendedStatus, StatusTicks) {
    const struct {
        const char* hex;
        std::vector<std::string_view> ticked;
    } cases[] = {
        {"0", {}},
        {"80000000", {"Drukowanie"}},
        {"1", {"Otwarta pokrywa drukarki"}},
        {"c0", {"Brak możliwości przetwarzania rozkazów", "Wykonywanie raportu dobowego"}},
        {"808004", {"Brak papieru", "Ostatni rozkaz spowodował błąd", "Otwarty tryb transakcji"}},
        {"40400000", {"Otwarty tryb dodatkowych linii na paragonie", "Kończący się papier"}},
    };
    for (const auto& c : cases) {
        // Only the fourth field varies here; the first three are fixed filler, so the table tests
        // only the status conversion and the ticks.
        const auto s = fp::ops::ParseExtendedStatus(Checked(std::string("@s0;1;2;") + c.hex + ";"));
        EXPECT_EQ(Ticked(s.status), c.ticked) << c.hex;
    }
    const auto all = fp::ops::ParseExtendedStatus(Checked("@s0;1;2;FFFFFFFF;"));
    // With all 32 bits set, every table entry must tick, so an entry that no bit reaches would
    // make the counts differ.
    EXPECT_EQ(Ticked(all.status).size(), fp::ops::kExtendedStatusFlags.size());
}

TEST(ExtendedStatus, BadStatusThrowsConversionError) {
    // Covers letters beyond F, a bad digit inside the text, and "123456789", whose nine hex digits
    // do not fit in 32 bits.
    for (const char* status : {"XYZ", "12G4", "123456789"}) {
        try {
            fp::ops::ParseExtendedStatus(Checked(std::string("@s0;1;2;") + status + ";"));
            ADD_FAILURE() << status;
        } catch (const fp::ConversionError& e) {
            EXPECT_EQ(e.what(), "Invalid hex string (" + std::string(status) + ")");
        }
    }
}

TEST(ExtendedStatus, ShortOrForeignReplyLeavesFieldsEmpty) {
    // Only the first field is present. The later fields stay empty and the status stays 0 instead
    // of throwing.
    const auto cut = fp::ops::ParseExtendedStatus(Checked("@s21;"));
    EXPECT_EQ(cut.lastError, "21");
    EXPECT_EQ(cut.printout, "");
    EXPECT_EQ(cut.statusText, "");
    EXPECT_EQ(cut.status, 0u);

    // A lower-case checksum (F4) is still a checksum, not the status.
    EXPECT_EQ(fp::ops::ParseExtendedStatus("\x1bP@s21;f4\x1b\\").statusText, "");

    const auto foreign = fp::ops::ParseExtendedStatus(Checked("1#E0"));
    EXPECT_EQ(foreign.lastError, "");
    EXPECT_EQ(foreign.status, 0u);
    EXPECT_EQ(fp::ops::ParseExtendedStatus("").status, 0u);
}

}  // namespace
