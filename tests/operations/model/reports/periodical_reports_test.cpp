/*
 * Checks that PeriodicalReportBody builds the expected body for every report type of both
 * PeriodicalVersion values, first over a date range and then over a number range. The kCases rows
 * are walked in order while a counter per version hands out type indexes, so the rows for one
 * version must follow the order of PeriodicalReportTypes for that version, which is also checked
 * by name. A second test shows that the till and cashier names from the options engine are
 * appended only to the bodies that contain "#o".
 */
#include "operations/model/reports/periodical_reports.h"

#include <gtest/gtest.h>

#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

struct PeriodicalCase {
    PeriodicalVersion version;
    const char* type;
    // An empty expected string means the body builder must return an empty body for that range.
    std::string byDates, byNumbers;  // empty: nothing is sent
};

constexpr auto P = PeriodicalVersion::PosNet;
constexpr auto V = PeriodicalVersion::Vormena;
// The date range used below, 2026-01-02 to 2026-01-31, written as two-digit year, month and day,
// each followed by a semicolon.
const std::string D = "26;01;02;26;01;31;";

// Every version and type, over both ranges, in the order the frame lists them.
const PeriodicalCase kCases[] = {
    {P, "Pełny (fiskalny)", D + "0#o", "16#o0/10000/"},
    {P, "Podsumowanie sprzedaży (niefiskalny)", D + "1#o", "17#o0/10000/"},
    {P, "Podsumowanie sprzedaży (fiskalny)", D + "2#o", "18#o0/10000/"},
    {P, "Miesięczny pełny (fiskalny)", D + "6#o", ""},
    {P, "Miesięczne podsumowanie sprzedaży (niefiskalny)", D + "7#o", ""},
    {P, "Miesięczne podsumowanie sprzedaży (fiskalny)", D + "8#o", ""},
    {P, "Rozliczeniowy pełny (fiskalny)", D + "96#o", "96#o0/10000/"},
    {P, "Rozliczeniowy - podsumowanie (niefiskalny)", D + "97#o", "97#o0/10000/"},
    {P, "Rozliczeniowy - podsumowanie (fiskalny)", D + "98#o", "98#o0/10000/"},
    {P, "Odczytu pamięci fiskalnej (niefiskalny)", "", "100#o0/10000/"},
    {V, "Pełny (fiskalny)", D + "0#o", ""},
    {V, "Podsumowanie sprzedaży (niefiskalny)", D + "1#o", ""},
    {V, "Miesięczny pełny (fiskalny)", "26;01@y", ""},
    {V, "Rozliczeniowy pełny (fiskalny)", "26;01;02;26;01;31@b", ""},
};

TEST(PeriodicalReports, EveryVersionTypeAndRange) {
    optest::OptionsEngine engine;
    const BodyContext ctx(engine);
    // Indexed by the enum's integer value; the checks after the loop read next[0] as PosNet and
    // next[1] as Vormena.
    std::size_t next[2] = {0, 0};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        const auto types = PeriodicalReportTypes(c.version);
        const std::size_t index = next[static_cast<int>(c.version)]++;
        ASSERT_LT(index, types.size());
        EXPECT_STREQ(types[index].name, c.type);
        PeriodicalReport v;
        v.version = c.version;
        v.type = static_cast<int>(index);
        v.from = {2026, 1, 2};
        v.to = {2026, 1, 31};
        v.fromNumber = "0";
        v.toNumber = "10000";
        // The range is still at its default here, which gives the date-based body.
        EXPECT_EQ(PeriodicalReportBody(ctx, v), c.byDates);
        v.range = PeriodicalRange::Numbers;
        EXPECT_EQ(PeriodicalReportBody(ctx, v), c.byNumbers);
    }
    // Each type of both versions must have been visited exactly once, so a type missing from the
    // table fails here.
    EXPECT_EQ(next[0], PeriodicalReportTypes(P).size());
    EXPECT_EQ(next[1], PeriodicalReportTypes(V).size());
    EXPECT_EQ(PeriodicalRanges(P).size(), 2u);
    EXPECT_EQ(PeriodicalRanges(V).size(), 1u);
}

// The till and cashier names close every "#o" body, and only those.
TEST(PeriodicalReports, NamesFollowOnlyTheHashOBodies) {
    optest::OptionsEngine engine;
    engine.cashName = "K1";
    const BodyContext ctx(engine);
    PeriodicalReport v;
    v.from = {2026, 1, 2};
    v.to = {2026, 1, 31};
    v.fromNumber = "1";
    v.toNumber = "2";
    // Only the till name is set, so the cashier field stays empty between the two carriage
    // returns.
    EXPECT_EQ(PeriodicalReportBody(ctx, v), D + "0#oK1\r\r");
    v.range = PeriodicalRange::Numbers;
    EXPECT_EQ(PeriodicalReportBody(ctx, v), "16#o1/2/K1\r\r");
    v.version = V;
    v.range = PeriodicalRange::Dates;
    v.type = 2;
    // Vormena type 2 has no "#o" in its body, so no names follow even though a till name is set.
    EXPECT_EQ(PeriodicalReportBody(ctx, v), "26;01@y");
}

}  // namespace
