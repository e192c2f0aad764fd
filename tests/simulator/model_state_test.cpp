// Which commands each state of the printer takes, and the error numbers of the others.

#include <gtest/gtest.h>

#include "simulator/clock.h"
#include "simulator/control_protocol.h"
#include "simulator/faults.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fpsim::Mode;
using fpsim::PrinterModel;

// The order of this array is the order of the six columns in each Case's codes, so adding or
// moving a mode means changing every row of the table below.
constexpr Mode kModes[] = {Mode::Idle,     Mode::Receipt,   Mode::Invoice,
                           Mode::Pharmacy, Mode::NonFiscal, Mode::ReceiptClosing};

// Used both by Enter to reach Invoice mode and as a row of the table, so the invoice the table
// opens is the same one that state checks start from.
const char* const kInvoiceBegin = "0;3;1;0;0;0;1;0;0;0$hFV 1/2025\r\r\r\r5252525252\r";
// Closes the fiscal part of a receipt with 3.50 in A and leaves it open.
const char* const kFiscalPartEnd = "0;3;0;0;0;0;0;0;0;0;0;0$y\r\r\r3.50/3.50/0.00/0.00/0.00/";

// A printer in the given state, brought there by the host's own commands.
void Enter(PrinterModel& model, Mode mode) {
    // Each mode is reached only through commands the table also checks, so a change in how a
    // document opens shows up here as well. ReceiptClosing takes three steps: open a receipt, sell
    // one line of 3.50 in A, then close the fiscal part with that same 3.50.
    switch (mode) {
        case Mode::Idle: break;
        case Mode::Receipt: model.Execute("0$h"); break;
        case Mode::Invoice: model.Execute(kInvoiceBegin); break;
        case Mode::Pharmacy: model.Execute("0;0$s"); break;
        case Mode::NonFiscal: model.Execute("0;200;1$w"); break;
        case Mode::ReceiptClosing:
            model.Execute("0$h");
            model.Execute("1$lChleb\r1\rA/3.50/3.50/");
            model.Execute(kFiscalPartEnd);
            break;
    }
    // A fatal assertion in this helper returns only from Enter, not from the test. The loop then
    // runs the command anyway, and the failure is reported under the SCOPED_TRACE of that command
    // and mode.
    ASSERT_EQ(model.State().mode, mode);
    ASSERT_EQ(model.State().lastError, 0);
}

// One command and the error it must leave in each mode, in kModes order; 0 means the mode accepts
// it.
struct Case {
    const char* command;
    std::array<int, 6> codes;  // idle, receipt, invoice, pharmacy, non-fiscal, receipt closing
};

class SimStateMachine : public simtest::ModelTest {};

TEST_F(SimStateMachine, EachStateTakesWhatFitsAndRefusesTheRestWithItsErrorNumber) {
    const Case cases[] = {
        {"0$h", {0, 1002, 1002, 1002, 82, 1002}},
        {kInvoiceBegin, {0, 1002, 1002, 1002, 82, 1002}},
        {"0;0$s", {0, 1002, 1002, 1002, 82, 1002}},
        {"1$lChleb\r1\rA/3.50/3.50/", {21, 0, 0, 0, 21, 91}},
        {"1$aAspiryna\r1\rR\rA/5.00/5.00/1.00/", {21, 82, 82, 0, 21, 82}},
        {"6$d0.50/", {21, 0, 0, 0, 21, 91}},
        {"1;0$e00A\r0/0/", {29, 0, 0, 0, 29, 82}},
        {"0;0;0;0;1;0;0;0;0;0;0$x00A\r\r\r\r0/0/0/0/0/0/0/0/0/", {29, 0, 82, 82, 29, 82}},
        {"0$e", {0, 0, 0, 0, 0, 82}},
        {"1$d ", {0, 0, 0, 0, 0, 0}},
        {"#r", {0, 95, 95, 95, 82, 95}},
        {"1#d1.00/", {0, 95, 95, 95, 82, 95}},
        {"#i1.00/", {0, 95, 95, 95, 82, 95}},
        {"#z1.00/", {0, 95, 95, 95, 82, 95}},
        {"#w1.00\r", {0, 95, 95, 95, 82, 95}},
        {"#j", {0, 95, 95, 95, 82, 95}},
        {"0#b", {0, 95, 95, 95, 82, 95}},
        {"1;1;1#f01\r003\r", {0, 95, 95, 95, 82, 95}},
        {"25;3;14;10;0;0$c", {0, 95, 95, 95, 82, 95}},
        {"0;200;1$w", {0, 1002, 1002, 1002, 82, 1002}},
        {"200;1$wTekst\r", {1031, 1031, 1031, 1031, 0, 3}},
        {"1;200;0;0$w", {1031, 1031, 1031, 1031, 0, 3}},
        {"200;0;0;0;0;1;0$wTekst\r", {1031, 1031, 1031, 1031, 0, 0}},
        // An invoice reports its forms other than cash before its end, as a receipt does.
        {"1;1$b10.00/VISA\r", {21, 0, 0, 82, 21, 91}},
        {"0@zTelewizor\rA\r100.00/900.00/", {21, 0, 82, 82, 21, 91}},
        {"@e882404500000247\r", {21, 0, 82, 82, 21, 91}},
        {"20;140$z123\r", {21, 0, 82, 82, 21, 0}},
        {"28;0$z", {29, 82, 82, 82, 29, 0}},
        {"12$z", {21, 30, 82, 82, 21, 91}},  // needs payment forms reported first
        {"QQQ", {1022, 1022, 1022, 1022, 1022, 1022}},
        {"?zz", {1022, 1022, 1022, 1022, 1022, 1022}},
        {"2$v", {1022, 1022, 1022, 1022, 1022, 1022}},
    };
    // Every command is tried in every mode, each from a fresh model: 32 rows times 6 modes gives
    // 192 runs.
    for (const Case& c : cases) {
        for (std::size_t m = 0; m < std::size(kModes); ++m) {
            SCOPED_TRACE(std::string(c.command) + " in " + fpsim::ModeName(kModes[m]));
            // Restarting before each run keeps an earlier run's document from changing the mode
            // that Enter reaches.
            Restart();
            Enter(model, kModes[m]);
            // A snapshot taken before the command, so a refusal can be checked for side effects.
            fpsim::PrinterState before = model.State();
            model.Execute(c.command);
            EXPECT_EQ(model.State().lastError, c.codes[m]);
            // A refused command must leave the mode, the document sums, the cash and the record
            // count as they were. Accepted commands are checked only for error 0, because what
            // they change differs from command to command.
            if (c.codes[m] != 0) {
                EXPECT_EQ(model.State().mode, before.mode);
                EXPECT_EQ(model.State().document.sums, before.document.sums);
                EXPECT_EQ(model.State().cash, before.cash);
                EXPECT_EQ(model.State().records.size(), before.records.size());
            }
        }
    }
}

// One model walks through every document kind in turn, with no restart between them, so each
// document must end back in Idle, or in the mode the next step expects.
TEST_F(SimStateMachine, DocumentsEndWhereTheyBegan) {
    struct Step {
        const char* command;
        Mode after;
    };
    // The first receipt has a sale and is ended with "0$e", which the EnqStatus test below also
    // treats as a cancel; it is the one cancellation counted at the end.
    const std::vector<Step> steps = {
        {"0$h", Mode::Receipt},
        {"1$lChleb\r1\rA/3.50/3.50/", Mode::Receipt},
        {"0$e", Mode::Idle},
        {kInvoiceBegin, Mode::Invoice},
        {"1;0$e00A\r0/0/", Mode::Idle},
        {"0;0$s", Mode::Pharmacy},
        {"1$e00A\r0/0/", Mode::Idle},
        {"0;200;1$w", Mode::NonFiscal},
        {"1;200$w", Mode::Idle},
        {"0$h", Mode::Receipt},
        {"1$lChleb\r1\rA/3.50/3.50/", Mode::Receipt},
        {kFiscalPartEnd, Mode::ReceiptClosing},
        {"200;0;0;0;0;0;0$wTekst\r", Mode::ReceiptClosing},
        {"28;0$z", Mode::Idle},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        model.Execute(step.command);
        EXPECT_EQ(model.State().lastError, 0);
        EXPECT_EQ(model.State().mode, step.after);
    }
    // The invoice is the one opened with kInvoiceBegin and closed with "1;0$e". lastTransactionOk
    // reflects the final "28;0$z", which ended the last receipt.
    EXPECT_EQ(model.State().cancelledCount, 1);
    EXPECT_EQ(model.State().receiptCount, 2);  // the empty pharmacy receipt and the last one
    EXPECT_EQ(model.State().invoiceCount, 1);
    EXPECT_TRUE(model.State().lastTransactionOk);
}

// The status follows the most recent command. A refusal's verdict is replaced by the next
// command's, so the cancel after the refused "#r" reports the cancel.
TEST_F(SimStateMachine, EnqShowsTheTransactionAndTheVerdictOnTheLastCommand) {
    // The value for a fresh model before any command.
    EXPECT_EQ(model.EnqStatus(), 0x6D);
    model.Execute("0$h");
    EXPECT_EQ(model.EnqStatus(), 0x6F);  // in a transaction
    model.Execute("#r");
    EXPECT_EQ(model.EnqStatus(), 0x6B);  // refused
    model.Execute("0$e");
    EXPECT_EQ(model.EnqStatus(), 0x6C);  // cancelled: not finished properly
}

// The tester's hand on the clock: a frozen clock is set and shifted to the second, goes on
// from where it stood, and the printer's own clock command reads and sets the same clock.
TEST(SimClock, SetShiftFreezeAndRunFromTheControlSocket) {
    // A plain model without the fixture, with an empty fault set, because only the control answers
    // and the clock are under test.
    PrinterModel model;
    fpsim::FaultSet faults;
    // Each control line is answered against the model's own state, so a clock set here is the one
    // PrinterNow reads below.
    auto ask = [&](const std::string& line) {
        return fpsim::ControlAnswer(line, faults, model.State());
    };
    EXPECT_TRUE(ask("clock").ends_with(" running"));
    EXPECT_TRUE(ask("clock freeze").ends_with(" frozen"));
    // Worked: 23:59:30 plus 45 s crosses both midnight and the month end into 02-01 00:00:15.
    // Minus 86400 s goes back exactly one day to 01-31 00:00:15. 2028-02-29 is accepted as a leap
    // day.
    const struct {
        const char* line;
        const char* shown;
    } steps[] = {
        {"clock set 2027-01-31 23:59:30", "clock: 2027-01-31 23:59:30 frozen"},
        {"clock shift +45", "clock: 2027-02-01 00:00:15 frozen"},
        {"clock shift -86400", "clock: 2027-01-31 00:00:15 frozen"},
        {"clock", "clock: 2027-01-31 00:00:15 frozen"},
        {"clock set 2028-02-29 12:00:00", "clock: 2028-02-29 12:00:00 frozen"},
    };
    for (const auto& step : steps) EXPECT_EQ(ask(step.line), step.shown) << step.line;
    // The printer's clock runs from the same state but is formatted to the minute, so the seconds
    // are dropped.
    EXPECT_EQ(fpsim::FormatDateTime(fpsim::PrinterNow(model.State())), "2028-02-29 12:00");

    // A day that does not exist, words for a date, a non-number, shifts too large in either
    // direction, an unknown subcommand and a date without a time must each be refused.
    for (const char* bad : {"clock set 2027-02-30 10:00:00", "clock set tomorrow", "clock shift x",
                            "clock shift +9999999999999", "clock shift -3000000000", "clock stop",
                            "clock set 2027-01-01"}) {
        EXPECT_TRUE(ask(bad).starts_with("error: ")) << bad;
    }
    // After all those refusals the clock is exactly where the last good set left it.
    EXPECT_EQ(ask("clock"), "clock: 2028-02-29 12:00:00 frozen");

    // Running resumes from the frozen time. Only the prefix up to the tens of seconds is fixed,
    // because the clock may tick before the reply is built (12:00:03 still matches).
    const std::string running = ask("clock run");
    EXPECT_TRUE(running.starts_with("clock: 2028-02-29 12:00:0")) << running;
    EXPECT_TRUE(running.ends_with(" running")) << running;
}

}  // namespace
