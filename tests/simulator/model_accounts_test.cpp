// What documents, cash operations and reports do to the printer's accounts.

#include <gtest/gtest.h>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fp::Money;

// The till starts with this float, and cash checks are made relative to it. Since Zl(70.00) is
// what remains after 30.00 is paid out, kFloat equals Zl(100.00).
constexpr Money kFloat = 100 * fp::kUnit;

// Rounds to whole hundredths, half away from zero, then scales by 100. For example, 3.50 gives 350
// × 100 = 35000. The ±0.5 keeps a product such as 349.9999 from truncating to 349.
Money Zl(double amount) {
    return static_cast<Money>(amount * 100 + (amount < 0 ? -0.5 : 0.5)) * 100;
}

class SimAccounts : public simtest::ModelTest {};

TEST_F(SimAccounts, AClosedReceiptAddsItsSalesCountsItselfAndTakesTheCash) {
    ASSERT_EQ(Run({"0$h", "1$lChleb\r3\rA/3.50/10.50/",
                   "0$lChleb\r2\rA/3.50/7.00/",  // storno of two of them
                   "2;2$lMasło\r1\rB/10.00/10.00/10/", "3;1$lSer\r0.5\rB/20.00/10.00/1.00/",
                   "4$lWoda\r2\rG/1.25/2.50/"}),
              0);
    EXPECT_EQ(state.document.sums[0], Zl(3.50));
    // B is two 10.00 lines, each cut by 1.00 through its trailing field: 20.00 − 2.00 = 18.00.
    EXPECT_EQ(state.document.sums[1], Zl(18.00));
    // Nothing is booked before the end.
    EXPECT_EQ(state.totals, fpsim::RateTotals{});
    EXPECT_EQ(Run({"1;0$e00A\r30.00/24.00/"}), 0);
    EXPECT_EQ(state.mode, fpsim::Mode::Idle);
    EXPECT_EQ(state.totals[0], Zl(3.50));
    EXPECT_EQ(state.totals[1], Zl(18.00));
    // Index 6 is rate G, counting A as 0.
    EXPECT_EQ(state.totals[6], Zl(2.50));
    EXPECT_EQ(state.receiptCount, 1);
    EXPECT_EQ(state.cash, kFloat + Zl(24.00));  // 30.00 paid, 6.00 back

    // Paid with no cash amount: exactly, in cash.
    EXPECT_EQ(Run({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/"}), 0);
    EXPECT_EQ(state.receiptCount, 2);
    EXPECT_EQ(state.totals[0], Zl(7.00));
    // 27.50 is the earlier 24.00 plus this receipt's 3.50.
    EXPECT_EQ(state.cash, kFloat + Zl(27.50));
}

TEST_F(SimAccounts, BadLinesAreRefusedWithTheirNumberAndLeaveTheReceiptAsItWas) {
    struct Case {
        const char* line;
        int code;
    };
    const Case cases[] = {
        {"1$l\r1\rA/3.50/3.50/", 16},
        {"1$l   \r1\rA/3.50/3.50/", 16},
        {"1$lNazwa o długości ponad czterdziestu znaków\r1\rA/3.50/3.50/", 16},
        {"1$lChleb\r0\rA/3.50/0.00/", 17},
        {"1$lChleb\rdużo\rA/3.50/3.50/", 17},
        {"1$lChleb\r1\rX/3.50/3.50/", 39},
        {"1$lChleb\r1\ra/3.50/3.50/", 39},
        {"1$lChleb\r1\rE/3.50/3.50/", 18},  // E is not in use
        {"1$lChleb\r1\rA/0/0.00/", 19},
        {"1$lChleb\r1\rA/3.5x/3.50/", 19},
        {"1$lChleb\r2\rA/3.50/7.01/", 20},
        {"1$lChleb\r2\rA/3.50/", 3},
        {"1;1$lChleb\r1\rA/3.50/3.50/3.50/", 1004},
        {"1;2$lChleb\r1\rA/3.50/3.50/100/", 1004},
        {"1;5$lChleb\r1\rA/3.50/3.50/1/", 4},
        {"0$lMasło\r1\rA/3.50/3.50/", 22},    // never sold
        {"0$lChleb\r2\rA/3.50/7.00/", 22},    // more than was sold
        {"0$lChleb\r1\rA/3.40/3.40/", 22},    // at another price
        {"7$lButelka\r1\rP/0.50/0.50/", 83},  // no deposit taken to cancel
        {"9$lButelka\r1\rP/0.50/0.50/", 4},
    };
    ASSERT_EQ(Run({"0$h", "1$lChleb\r1\rA/3.50/3.50/"}), 0);
    // Each case is compared with this snapshot. A refused line must leave the sums, the number of
    // sales and the deposits as they were.
    fpsim::Document before = state.document;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run({c.line}), c.code);
        EXPECT_EQ(state.document.sums, before.sums);
        EXPECT_EQ(state.document.sales.size(), before.sales.size());
        EXPECT_EQ(state.document.depositsTaken, 0);
    }
    EXPECT_EQ(state.mode, fpsim::Mode::Receipt);
}

TEST_F(SimAccounts, EndingsCheckTheTotalAndThePayment) {
    struct Case {
        const char* end;
        int code;
    };
    const Case cases[] = {
        {"1;0$e00A\r20.00/11.00/", 27},  // the host counted another total
        {"1;0$e00A\r9.99/10.00/", 26},   // not enough cash
        {"1;100$e00A\r0/10.00/", 1004},  // all of it off
        {"1;0;0;0;3;0$e00A\r0/10.00/10.00/", 1004},
        {"1;0;11;0$e00A\r0/10.00/", 15},  // too many footer lines
        {"1;0;2;0$e00A\rStopka\r0/10.00/", 3},
        {"1;0;0$e00A\r0/10.00/", 3},
        {"0;0;0;0;0;1;0;0;0;0;0$x00A\rVISA\r\r\r10.00/0/0/9.00/0/0/0/0/0/", 30},
        {"0;0;0;0;0;1;0;0;0;0$x00A\rVISA\r\r\r10.00/0/0/10.00/0/0/0/0/0/", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        // Every case starts from a fresh state with one 10.00 line. A refused ending must leave
        // the receipt open, nothing counted and the till at its float.
        Restart();
        model.Execute("0$h");
        model.Execute("1$lMasło\r1\rA/10.00/10.00/");
        model.Execute(c.end);
        EXPECT_EQ(state.lastError, c.code);
        EXPECT_EQ(state.mode, fpsim::Mode::Receipt);
        EXPECT_EQ(state.receiptCount, 0);
        EXPECT_EQ(state.cash, kFloat);
    }
}

TEST_F(SimAccounts, AWholeReceiptDiscountIsSharedOutOverTheRates) {
    struct Case {
        const char* end;
        Money a;
        Money b;
        Money cashIn;
    };
    // Type 1 takes a percentage off and type 2 adds one. For 10% of 40.00 that is 9.00 and 27.00.
    // By amount, A's net is 10.00/1.23 = 8.13 and B's is 30.00/1.08 = 27.78, so A gives up 4.00 ×
    // 8.13/35.91 = 0.91. A 0.01 surcharge gives A 0.002, which rounds to nothing, so all of it
    // goes to B.
    const Case cases[] = {
        {"1;10$e00A\r0/40.00/", Zl(9.00), Zl(27.00), Zl(36.00)},
        {"1;0;0;0;1;0$e00A\r0/40.00/10/", Zl(9.00), Zl(27.00), Zl(36.00)},
        {"1;0;0;0;1;$e00A\r0/40.00/10/", Zl(9.00), Zl(27.00), Zl(36.00)},  // ";" before $e
        {"1;0;0;0;2;0$e00A\r0/40.00/10/", Zl(11.00), Zl(33.00), Zl(44.00)},
        // An amount goes by the rates' net values (23% and 8%), as discounts are reckoned.
        {"1;0;0;0;3;0$e00A\r0/40.00/4.00/", Zl(9.09), Zl(26.91), Zl(36.00)},
        {"1;0;0;0;4;0$e00A\r0/40.00/0.01/", Zl(10.00), Zl(30.01), Zl(40.01)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Restart();
        model.Execute("0$h");
        model.Execute("1$lMasło\r1\rA/10.00/10.00/");
        model.Execute("2$lSer\r1\rB/30.00/30.00/");
        model.Execute(c.end);
        ASSERT_EQ(state.lastError, 0);
        EXPECT_EQ(state.totals[0], c.a);
        EXPECT_EQ(state.totals[1], c.b);
        EXPECT_EQ(state.cash, kFloat + c.cashIn);
    }
}

TEST_F(SimAccounts, DepositsAreOwedWithTheReceiptButBookedNowhere) {
    EXPECT_EQ(Run({"0$h", "1$lPiwo\r2\rA/4.00/8.00/", "6$d1.00/12\r2\r",
                   "6$lButelka\r2\rP/0.50/1.00/", "10$d0.60/", "7$d0.50/"}),
              0);
    // 1.00 and 0.50 taken, 0.60 returned.
    EXPECT_EQ(state.document.depositsTaken, Zl(1.50));
    EXPECT_EQ(state.document.depositsReturned, Zl(0.60));
    EXPECT_EQ(Run({"11$d0.70/"}), 83);
    EXPECT_EQ(Run({"1;0$e00A\r8.89/8.00/"}), 26);  // 8.00 + 1.50 - 0.60
    EXPECT_EQ(Run({"1;0$e00A\r8.90/8.00/"}), 0);
    // The deposits stay out of the rate totals, yet the till takes all 8.90 paid.
    EXPECT_EQ(state.totals[0], Zl(8.00));
    EXPECT_EQ(state.cash, kFloat + Zl(8.90));
}

TEST_F(SimAccounts, PaymentFormsEndsTakeOnlyTheCashIntoTheTill) {
    // Cash 5.00, card 10.00 named VISA; the change of 1.00 comes out of the cash.
    EXPECT_EQ(Run({"0$h", "1$lSer\r1\rB/14.00/14.00/",
                   "0;0;0;0;1;1;0;0;0;0;1$x00A\rVISA\r\r\r14.00/0/5.00/10.00/0/0/0/0/1.00/"}),
              0);
    EXPECT_EQ(state.totals[1], Zl(14.00));
    // The 5.00 in cash, less 1.00 change, is 4.00; the card's 10.00 never reaches the till.
    EXPECT_EQ(state.cash, kFloat + Zl(4.00));

    // "$y": cash, two payment forms, one deposit taken and one returned inside the end.
    EXPECT_EQ(Run({"0$h", "1$lSer\r1\rB/14.00/14.00/",
                   "0;0;0;0;0;1;1;1;2;1;1;1;9;0$y00\rA\r123456\rVISA\rBON\r5\r6\r1\r1\r"
                   "14.00/0.00/0/2.00/10.00/3.00/0.60/0.50/0.40/"}),
              0);
    EXPECT_EQ(state.receiptCount, 2);
    EXPECT_EQ(state.totals[1], Zl(28.00));
    EXPECT_EQ(state.cash, kFloat + Zl(4.00) + Zl(2.00) - Zl(0.90));
}

TEST_F(SimAccounts, PharmacyPatientsPayTheFees) {
    // The fees are 3.20 + 8.00 = 11.20. The third line's fee of 5.01 exceeds its 5.00 value, so it
    // is refused with 56 and not counted.
    EXPECT_EQ(Run({"0;0$s", "1$aAspiryna\r2\rRp 100%\rA/5.00/10.00/3.20/",
                   "2$aWitamina C\r1\r\rB/8.00/8.00/8.00/", "1$aZły\r1\r\rA/5.00/5.00/5.01/"}),
              56);
    EXPECT_EQ(state.document.fees, Zl(11.20));
    // A fee total that disagrees by one cent is refused; then paying 11.00 against the 11.20 in
    // fees is too little.
    EXPECT_EQ(Run({"1;0;0$e00A\r20.00/18.00/11.21/"}), 56);
    EXPECT_EQ(Run({"1;0;0$e00A\r11.00/18.00/11.20/"}), 26);
    EXPECT_EQ(Run({"1;0;1$e00A\rDziękujemy\r20.00/18.00/11.20/"}), 0);
    EXPECT_EQ(state.totals[0], Zl(10.00));
    EXPECT_EQ(state.totals[1], Zl(8.00));
    EXPECT_EQ(state.receiptCount, 1);
    // The till gains only the fees; the rest of the 18.00 is not taken in cash.
    EXPECT_EQ(state.cash, kFloat + Zl(11.20));
}

TEST_F(SimAccounts, AnInvoiceIsCountedApartFromReceipts) {
    EXPECT_EQ(Run({"0;1;1;0;0;0;1;0;0;0$hFV 7/2025\rFirma Sp. z o.o.\r5252525252\r\r"
                   "przelew\r\r\r\r",
                   "1$lUsługa\r1\rA/100.00/100.00/",
                   "1;0;0;0;0;0;0;0;0;0;0;0;0;0;0$e00A\r\r\r\r0/100.00/"}),
              0);
    EXPECT_EQ(state.invoiceCount, 1);
    EXPECT_EQ(state.receiptCount, 0);
    EXPECT_EQ(state.totals[0], Zl(100.00));
}

TEST_F(SimAccounts, TheDailyReportWritesARecordAndZeroesTheDay) {
    ASSERT_EQ(Run({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/", "0$h", "0$e"}), 0);
    // The fields give a date, and year 25 is read as 2025.
    ASSERT_EQ(Run({"1;25;3;14#r"}), 0);
    ASSERT_EQ(state.records.size(), 1u);
    const fpsim::DailyRecord& record = state.records[0];
    EXPECT_EQ(record.date.Key(), 20250314);
    EXPECT_EQ(record.totals[0], Zl(3.50));
    EXPECT_EQ(record.receipts, 1);
    // The receipt opened and cancelled with "0$e" counts here.
    EXPECT_EQ(record.cancelled, 1);
    EXPECT_EQ(state.totals, fpsim::RateTotals{});
    EXPECT_EQ(state.receiptCount, 0);
    EXPECT_EQ(state.lastRecord.Key(), 20250314);
    EXPECT_EQ(state.cash, kFloat + Zl(3.50));  // the till is not the day's sales

    EXPECT_EQ(Run({"1;25;3;13#r"}), 1085);  // before the last record
    // 30 February does not exist.
    EXPECT_EQ(Run({"1;25;2;30#r"}), 7);
    EXPECT_EQ(Run({"1;25;3;14#r"}), 0);  // a second one the same day, with nothing sold
    EXPECT_EQ(state.records.size(), 2u);
    // Without a date it is today's, confirmed at once.
    EXPECT_EQ(Run({"#r"}), 0);
    EXPECT_EQ(state.records.back().date.Key(), fpsim::PrinterNow(state).date.Key());
}

TEST_F(SimAccounts, CashNeverGoesBelowZero) {
    EXPECT_EQ(Run({"1#d30.00/"}), 0);
    EXPECT_EQ(state.cash, Zl(70.00));
    EXPECT_EQ(Run({"#i5.50/"}), 0);
    EXPECT_EQ(state.cash, Zl(75.50));
    EXPECT_EQ(Run({"#w0.50\r"}), 0);
    EXPECT_EQ(Run({"#z75.01/"}), 32);  // the till is emptied
    EXPECT_EQ(state.cash, 0);
    EXPECT_EQ(Run({"1#d0.01/"}), 32);
    EXPECT_EQ(state.cash, 0);
    EXPECT_EQ(Run({"1#d0/"}), 51);
    EXPECT_EQ(Run({"1#d-5/"}), 51);
    EXPECT_EQ(Run({"#w\r"}), 83);
    // The till holds at most 99999999.99. One cent more is refused, and the cash stays at the
    // limit.
    EXPECT_EQ(Run({"#i99999999.99/", "#i0.01/"}), 31);
    EXPECT_EQ(state.cash, Zl(99999999.99));
}

TEST_F(SimAccounts, RatesChangeOnlyOnAQuietDay) {
    EXPECT_EQ(Run({"7$p23/8/5/0/99.99/99.99/98.99/"}), 1020);
    EXPECT_EQ(Run({"$p23/8/5/"}), 11);
    EXPECT_EQ(Run({"$p23/8/5/100.5/"}), 4);
    // E is set to 7.00, stored as 700 hundredths, while the 101 given for G leaves G unused.
    EXPECT_EQ(Run({"6$p23/8/5/0/7/101/"}), 0);
    EXPECT_EQ(state.rates[4].hundredths, 700);
    EXPECT_EQ(state.rates[6].kind, fpsim::TaxRate::Kind::Unused);
    // G is now refused and E, newly in use, is accepted.
    EXPECT_EQ(Run({"0$h", "1$lWoda\r1\rG/1.00/1.00/"}), 18);
    EXPECT_EQ(Run({"1$lWoda\r1\rE/1.00/1.00/", "1;0$e00A\r0/1.00/"}), 0);
    EXPECT_EQ(Run({"4$p23/8/5/0/"}), 8);  // sales since the last daily report
    // Once the daily report is done, the same change goes through.
    EXPECT_EQ(Run({"#r", "4$p23/8/5/0/"}), 0);
}

TEST_F(SimAccounts, TheClockMayNotGoBackBeforeTheLastRecord) {
    EXPECT_EQ(Run({"24;12;31;23;59;0$c"}), 10);
    EXPECT_EQ(Run({"25;2;30;10;0;0$c"}), 7);
    // Five fields are too few for the clock.
    EXPECT_EQ(Run({"25;1;2;10;0$c"}), 3);
    EXPECT_EQ(Run({"30;6;15;12;30;0$c"}), 0);
    fpsim::DateTime now = fpsim::PrinterNow(state);
    // Two-digit years map to 20xx, and the key packs year, month and day as YYYYMMDD.
    EXPECT_EQ(now.date.Key(), 20300615);
    EXPECT_EQ(now.hour, 12);
    // After a daily report at 12:30 the clock may not go back to 12:00 the same day; the
    // minute the clock reads (seconds dropped) may be written back.
    EXPECT_EQ(Run({"#r"}), 0);
    EXPECT_EQ(Run({"30;6;15;12;0;0$c"}), 10);
    EXPECT_EQ(Run({"30;6;15;12;30;0$c"}), 0);
    EXPECT_EQ(Run({"30;6;15;23;0;0$c"}), 0);
}

}  // namespace
