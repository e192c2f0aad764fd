// What the report pages send, as the dry run prints it.
#include <QDate>

#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

TEST_F(TransactionsPackets, ShiftAndDailyReports) {
    Check({
        {16, {"ReportType=1"}, "3\t23#k01<CR>003<CR>\n"},
        {16, {}, "3\t0#k01<CR>003<CR>\n"},
        {16, {"Shift=2", "Cashier=Łukasz"}, "3\t0#k2<CR><#$9C>ukasz<CR>\n"},
        {18, {}, "3\t#r\n"},
        {18, {"CommandType=1", "Date=2026-03-07"}, "3\t1;26;03;07#r\n"},
        {6,
         {},
         "3\t1;0;0;0;0#m1<CR>1<CR>Jan Kowalski<CR>8:00<CR>16:00<CR>VISA<CR>"
         "1500/0/100/0/0/1000/0/0/600/10<CR>0<CR>0<CR>\n"},
        {6,
         {"UseCash=1", "PaymentForms[1,0]=", "DepositIn=2", "DepositInGrid[1,0]=Butelka",
          "DepositInGrid[1,1]=2", "DepositOutGrid[1,0]=Skrzynka", "DepositOutGrid[1,1]=0",
          "PaymentForms[2,0]=waluta", "PaymentForms[2,1]=5", "PaymentForms[2,2]=EUR"},
         "3\t1;1;1;1;6#m1<CR>1<CR>Jan Kowalski<CR>8:00<CR>16:00<CR>EUR<CR>Butelka<CR>"
         "Skrzynka<CR>1500/500/100/0/0/5/2/2/0/0/600/10<CR>0<CR>0<CR>\n"},
    });
    // An unknown kind of payment form is told, and nothing is sent.
    const auto r = Run(6, {"PaymentForms[1,0]=Złoto"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Nieznany rodzaj formy płatności"), std::string::npos) << r.err;
}

}  // namespace
