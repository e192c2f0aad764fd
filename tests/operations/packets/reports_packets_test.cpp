// What the report pages send, as the dry run prints it.
#include <QDate>

#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

// Covers the shift, daily and summary report pages; on page 6, filling the deposit and payment
// grids changes both the leading fields and the counts in the amount list.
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
    // An unknown payment form kind is refused by the frame, with exit 1, not as a bad argument,
    // with exit 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Nieznany rodzaj formy płatności"), std::string::npos) << r.err;
}

// Dates are sent as two-digit year, month and day; for example, 2026-01-02 becomes 26;01;02.
TEST_F(TransactionsPackets, PeriodicalReports) {
    const std::string from = "FromDate=2026-01-02", to = "ToDate=2026-01-31";
    // A range and type pair that has no report still exits 0 and prints nothing.
    Check({
        {17, {from, to}, "3\t26;01;02;26;01;31;0#o\n"},
        {17, {"RangeType=1", "ReportType=1"}, "3\t17#o0/10000/\n"},
        // A monthly report by numbers does not exist: nothing is sent.
        {17, {"RangeType=1", "ReportType=3"}, ""},
        {17, {"ReportType=9", from, to}, ""},
        {17, {"ReportType=9", "RangeType=1", "FromNumber=3", "ToNumber=4"}, "3\t100#o3/4/\n"},
        {17, {"ProtocolVersion=1", "ReportType=2", from, to}, "3\t26;01@y\n"},
        {17, {"ProtocolVersion=1", "ReportType=3", from, to}, "3\t26;01;02;26;01;31@b\n"},
    });
    // The older version offers no range by numbers and four types.
    EXPECT_EQ(Run(17, {"ProtocolVersion=1", "RangeType=1"}).exitCode, 2);
    // Which values a control takes depends on ProtocolVersion: a range type and a report type that
    // the newer version accepts exit 2 under version 1.
    EXPECT_EQ(Run(17, {"ProtocolVersion=1", "ReportType=4"}).exitCode, 2);
    // Goes through DryRun because the cashier name is an --option, which Run cannot pass; the name
    // then follows the frame as <CR>Ola<CR>.
    const auto named =
        DryRun({"--packets", "17", "--set", from, "--set", to, "--option", "CashierName=Ola"});
    EXPECT_EQ(named.out, "3\t26;01;02;26;01;31;0#o<CR>Ola<CR>\n") << named.err;
}

// On page 119, a date and time given without seconds is sent with ":00" added, and the Options
// tick boxes appear as a digit field after the range.
TEST_F(TransactionsPackets, EventsAndServiceInspections) {
    Check({
        {119, {"ReportType=1", "Options.0=1", "Options.2=1"}, "3\t5$o0/1000000/05/\n"},
        {119,
         {"RangeType=1", "FromDate=2026-01-02", "ToDate=2026-02-03"},
         "3\t6$o2026-01-02<CR>2026-02-03<CR>00/\n"},
        {119,
         {"RangeType=2", "ReportType=2", "FromDateTime=2026-01-02 03:04:05",
          "ToDateTime=2026-01-02 23:00"},
         "3\t17$o2026-01-02 03:04:05<CR>2026-01-02 23:00:00<CR>\n"},
        {119, {"ReportType=2", "Options.3=1", "Options.5=1"}, "3\t16$o0/1000000/3/\n"},
        {120, {"ServicemanId=S-1"}, "3\t2$oS-1<CR>\n"},
        {121, {}, "3\t3$o\n"},
    });
    // The printout of the report: no printer to ask, so the width chosen (40) stands.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The date is taken when the test runs, because the printout carries the current date; each
    // printed line is its own packet, between a start and an end packet.
    Check({{121,
            {"ReportType=1", "PrinterType=3", "Service=Serwis", "Serviceman=Jan",
             "ServicemanId=S-1", "Remarks=Brak uwag"},
            "3\t0;200;1$w\n"
            "3\t200;1$w        POTWIERDZENIE WYKONANIA         <CR>\n"
            "3\t200;1$w          PRZEGL<#$8F>DU USTAWOWEGO          <CR>\n"
            "3\t200;1$w             KASY FISKALNEJ             <CR>\n"
            "3\t200;254$w\n"
            "3\t200;0$wData przegl<#$86>du: " +
                today.toStdString() +
                "<CR>\n"
                "3\t200;0$wSerwis wykonuj<#$86>cy:<CR>\n"
                "3\t200;0$wSerwis<CR>\n"
                "3\t200;0$wJan<CR>\n"
                "3\t200;0$wUprawnienia: S-1<CR>\n"
                "3\t200;0$wWynik przegl<#$86>du: Pozytywny<CR>\n"
                "3\t200;0$wZalecenia:<CR>\n"
                "3\t200;0$wBrak uwag<CR>\n"
                "3\t1;200$w\n"}});
}

// On page 72, each grid row that has a line number becomes its own packet, between a start packet
// and an end packet.
TEST_F(TransactionsPackets, NonFiscalPrintouts) {
    // With no rows set, only the start and end packets go out.
    Check({
        // Start and end only: no line has a number yet.
        {72, {}, "3\t0;2;0$w\n3\t1;2;0;0$w\n"},
        {72,
         {"Printout=2", "Header=1", "StartOptions.1=1", "Lines[1,0]=1", "Lines[1,1]=Jan",
          "Lines[2,0]=2", "Lines[2,2]=5,00", "Lines[2,17]=1", "SystemNumber=S1",
          "AdditionalLine2=b"},
         "3\t0;4;1;2$w\n3\t4;1$wJan<CR>\n3\t4;2;0;0;2$w<CR>5,00<CR>\n"
         "3\t1;4;1;2$wS1<CR><CR>b<CR>\n"},
        {72,
         {"SendHeader=0", "SendFooter=0", "Lines[1,0]=3", "Lines[1,8]=1", "Lines[1,11]=1"},
         "3\t2;3;1;0;0;1$w\n"},
        // An independent end skips the start and the lines.
        {72, {"IndependentEnd=1", "Lines[1,0]=1", "Lines[1,1]=x"}, "3\t1;255;0;0$w\n"},
    });
}

}  // namespace
