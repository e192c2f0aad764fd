/*
 * Exercises the report body builders: shift reports in two layouts, the daily report, events
 * reports across ranges and types, and the service inspection confirmation and printout. Each test
 * builds a BodyContext over an optest::OptionsEngine whose settings shape the output: markTexts
 * wraps converted texts in brackets, documentDot turns decimal commas into dots, and cashName,
 * cashierName and ignored feed optional fields. The expected strings therefore show which fields
 * pass through charset conversion and which are copied unchanged.
 */
#include "operations/model/reports/report_bodies.h"

#include <gtest/gtest.h>

#include "core/cp1250.h"
#include "core/errors.h"
#include "tests/operations/model/transactions/options_engine.h"

using namespace fp::ops;

namespace {

TEST(ReportBodies, ShiftReport) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    const BodyContext ctx(engine);
    // The brackets show that both codes go through charset conversion; the boolean only changes
    // the leading number, 23 against 0.
    EXPECT_EQ(ShiftReportBody(ctx, false, "01", "003"), "23#k[01]\r[003]\r");
    EXPECT_EQ(ShiftReportBody(ctx, true, "01", "003"), "0#k[01]\r[003]\r");
    // Only the till's name follows; the cashier's goes in its own field already.
    engine.cashierName = "Ola";
    // A cashier name on its own changes nothing in this body.
    EXPECT_EQ(ShiftReportBody(ctx, true, "1", "2"), "0#k[1]\r[2]\r");
    engine.cashName = "K1";
    EXPECT_EQ(ShiftReportBody(ctx, true, "1", "2"), "0#k[1]\r[2]\r[K1]\r");
}

// Shared starting values; each case copies them and changes only what it tests.
ShiftReport3 SampleShift() {
    ShiftReport3 v;
    v.shift = "1", v.cashDesk = "2", v.cashier = "Jan", v.begin = "8:00", v.end = "16:00";
    v.income = "100", v.outcome = "5", v.cash = "50", v.cashInDrawer = "60";
    v.payIn = "10", v.payOut = "1", v.depositIn = "0", v.depositOut = "0";
    v.receipts = "9", v.cancelled = "1", v.storno = "2";
    return v;
}

TEST(ReportBodies, ShiftReportWithPaymentFormsAndDeposits) {
    optest::OptionsEngine engine;
    engine.documentDot = true;
    const BodyContext ctx(engine);
    ShiftReport3 plain = SampleShift();
    // With useCash off, the cash value 50 is not sent and a 0 takes its place as the second
    // amount; the header's four zeros match no forms, no taken or returned rows and no cash.
    EXPECT_EQ(ShiftReport3Body(ctx, plain),
              "0;0;0;0#m1\r2\rJan\r8:00\r16:00\r100/0/10/5/1/0/0/60/9\r1\r2\r");

    ShiftReport3 full = SampleShift();
    full.useCash = true;
    full.cash = "50,5";
    full.forms = {{0, "1000", "VISA"}, {6, "20", "EUR"}};
    full.depositIn = "3";
    full.taken = {{"Butelka", "1"}, {"Skrzynka", "2"}};
    full.depositOut = "0,5";
    full.returned = {{"Butelka", "0,5"}};
    // Compared with the plain header, the first three numbers follow the counts of forms, taken
    // rows and returned rows (2, 2, 1), then the cash flag, then one kind per form (0 and 6);
    // "50,5" and "0,5" come out with dots because documentDot is on.
    EXPECT_EQ(ShiftReport3Body(ctx, full),
              "2;2;1;1;0;6#m1\r2\rJan\r8:00\r16:00\rVISA\rEUR\rButelka\rSkrzynka\rButelka\r"
              "100/50.5/10/5/1/1000/20/3/1/2/0.5/0.5/60/9\r1\r2\r");

    ShiftReport3 tooMany = SampleShift();
    tooMany.taken.resize(kMaxShiftReportRows + 1, {"x", "0"});
    // One deposit row more than kMaxShiftReportRows is rejected with fp::Error instead of
    // producing a body.
    EXPECT_THROW(ShiftReport3Body(ctx, tooMany), fp::Error);
    ShiftReport3 badKind = SampleShift();
    badKind.forms = {{10, "1", "?"}};
    // A form kind of 10 is rejected with fp::Error, while kinds 0 and 6 above are accepted.
    EXPECT_THROW(ShiftReport3Body(ctx, badKind), fp::Error);
}

TEST(ReportBodies, DailyReport) {
    optest::OptionsEngine engine;
    engine.ignored = "0";
    const BodyContext ctx(engine);
    EXPECT_EQ(DailyReportBody(ctx, false, {}), "0#r");
    // The date travels as two-digit year, month and day: 2026-03-07 becomes 26;03;07.
    EXPECT_EQ(DailyReportBody(ctx, true, {2026, 3, 7}), "1;26;03;07#r");
    engine.cashierName = "Ola";
    // A cashier name adds the names block: an empty till field, then the cashier.
    EXPECT_EQ(DailyReportBody(ctx, true, {2026, 3, 7}), "1;26;03;07#r\rOla\r");
    // Confirmed on the keyboard: no names.
    EXPECT_EQ(DailyReportBody(ctx, false, {}), "0#r");
}

// One events report case; ticked lists the options in order, and a shorter list than the option
// count is allowed.
struct EventsCase {
    const char* what;
    EventsRange range;
    EventsReportType type;
    std::vector<bool> ticked;
    std::string body;
};

TEST(ReportBodies, EventsReport) {
    // Both bounds are sent by Dates as 2026-01-02 and by DateTimes as 2026-01-02 03:04:05, as the
    // expected bodies show.
    const ReportDateTime from{{2026, 1, 2}, 3, 4, 5}, to{{2026, 12, 31}, 23, 59, 58};
    // For the non-software types the ticked options form a two-digit hex mask with option i worth
    // 2 to the power i: ticks at 0 and 2 give 05, all five give 1F; the software type sends the
    // index of the first tick instead, and nothing for date-times.
    const EventsCase cases[] = {
        {"summary by numbers, receipts and daily reports",
         EventsRange::Numbers,
         EventsReportType::Summary,
         {true, false, true, false, false},
         "5$o0/1000000/05/"},
        {"detailed by numbers, nothing ticked",
         EventsRange::Numbers,
         EventsReportType::Detailed,
         {},
         "4$o0/1000000/00/"},
        {"every option",
         EventsRange::Dates,
         EventsReportType::Detailed,
         {true, true, true, true, true},
         "6$o2026-01-02\r2026-12-31\r1F/"},
        {"summary by date-times",
         EventsRange::DateTimes,
         EventsReportType::Summary,
         {false, true},
         "7$o2026-01-02 03:04:05\r2026-12-31 23:59:58\r02/"},
        {"software till: the first ticked event",
         EventsRange::Numbers,
         EventsReportType::Software,
         {false, false, true, true},
         "16$o0/1000000/2/"},
        {"software till by dates, nothing ticked",
         EventsRange::Dates,
         EventsReportType::Software,
         {},
         "15$o2026-01-02\r2026-12-31\r0/"},
        {"software till by date-times: no options",
         EventsRange::DateTimes,
         EventsReportType::Software,
         {true},
         "17$o2026-01-02 03:04:05\r2026-12-31 23:59:58\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventsReport v;
        v.range = c.range;
        v.type = c.type;
        v.fromNumber = "0";
        v.toNumber = "1000000";
        v.from = from;
        v.to = to;
        v.ticked = c.ticked;
        // The events builder takes no context, so no engine setting can change these bodies.
        EXPECT_EQ(EventsReportBody(v), c.body);
    }
    // Summary offers five options and Software fifteen, the sizes the tick lists above are
    // measured against.
    EXPECT_EQ(EventsReportOptions(EventsReportType::Summary).size(), 5u);
    EXPECT_EQ(EventsReportOptions(EventsReportType::Software).size(), 15u);
}

TEST(ReportBodies, ServiceInspection) {
    optest::OptionsEngine engine;
    engine.markTexts = true;
    const BodyContext ctx(engine);
    // The serviceman id is bracketed, so it goes through charset conversion.
    EXPECT_EQ(ServiceInspectionConfirmationBody(ctx, "S-12"), "2$o[S-12]\r");

    // Centring puts the odd spare space on the right: width 7 less 2 letters leaves 5, two before
    // and three after; a longer text is cut to the width and an exact fit is unchanged.
    EXPECT_EQ(CentredLine("AB", 7), "  AB   ");
    EXPECT_EQ(CentredLine("ABCDEF", 4), "ABCD");
    EXPECT_EQ(CentredLine("AB", 2), "AB");

    ServiceInspection v;
    v.service = "Serwis";
    v.serviceman = "Jan";
    v.servicemanId = "S-12";
    v.positive = false;
    v.remarks = {"Brak"};
    v.today = {2026, 5, 4};
    // Converted so the expected bytes match the single-byte text that is centred: 20 letters in
    // width 28 leave 8, four on each side.
    const std::string title = fp::Utf8ToCp1250("PRZEGLĄDU USTAWOWEGO");  // 20 letters
    // The header lines are centred at width 28, for example 23 letters of the first title leave 5
    // spaces, two before and three after; the detail lines that follow are not padded.
    const std::vector<std::string> expected = {
        "0;200;1$w",
        "200;1$w[  POTWIERDZENIE WYKONANIA   ]\r",
        "200;1$w[    " + title + "    ]\r",
        "200;1$w[       KASY FISKALNEJ       ]\r",
        "200;254$w",
        "200;0$w[" + fp::Utf8ToCp1250("Data przeglądu: ") + "2026-05-04]\r",
        "200;0$w[" + fp::Utf8ToCp1250("Serwis wykonujący:") + "]\r",
        "200;0$w[Serwis]\r",
        "200;0$w[Jan]\r",
        "200;0$w[Uprawnienia: S-12]\r",
        "200;0$w[" + fp::Utf8ToCp1250("Wynik przeglądu: Negatywny") + "]\r",
        "200;0$w[Zalecenia:]\r",
        "200;0$w[Brak]\r",
        "1;200$w",
    };
    EXPECT_EQ(ServiceInspectionPrintout(ctx, 28, v), expected);
}

}  // namespace
