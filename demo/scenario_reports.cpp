/*
 * Implements the report and cash scenarios and registers them in the demo catalogue. Each handler
 * builds a fresh ReportScenarios around the DemoScenarios and the printer interface, calls one
 * member, and reports through ShowTestResult. Date helpers take today at midnight, step whole days
 * through the library's day numbers, and format dates for labels and the cashier report. Period
 * and monthly reports keep a LongCall object alive across the printer call.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "demo/long_call.h"
#include "demo/scenarios.h"

namespace fpdemo {

namespace {

using fplib::DateTime;

// The time fields are zeroed, so ranges built from this date start and end on whole days.
DateTime Today() {
    DateTime now = fplib::Now();
    now.hour = now.minute = now.second = 0;
    return now;
}

// Going through day numbers lets a shift cross month and year ends; for example, 7 days back from
// the 3rd lands in the month before.
DateTime DaysFrom(const DateTime& date, int days) {
    return fplib::FromDayNumber(fplib::DayNumber(date) + days);
}

// A zero-padded year-month-day for report labels; the 16 bytes hold the 10 characters and the
// terminator.
std::string Iso(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// yy"-"mm"-"dd
std::string ShortDate(const DateTime& date) {
    // A year ending in 05, month 1, day 9 gives 05-01-09.
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d", date.year % 100, date.month, date.day);
    return text;
}

class ReportScenarios {
public:
    ReportScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void DailyReport() { Report(FP.DailyReport(), "DailyReport"); }
    void DailyReportEx() { Report(FP.DailyReportEx(Today()), "DailyReportEx"); }
    void PeriodicalReport() {
        LongCall longCall(FP);
        Report(FP.PeriodicalReport(DaysFrom(Today(), -7), Today(), 0), "PeriodicalReport");
    }
    void PeriodicalReportByNo() {
        LongCall longCall(FP);
        Report(FP.PeriodicalReportByNo(1, 10, 0), "PeriodicalReportByNo");
    }
    void PrintPeriodicalReport() {
        LongCall longCall(FP);
        Report(FP.PrintPeriodicalReport(DaysFrom(Today(), -7), Today(), 1),
               "PrintPeriodicalReport");
    }
    void PrintPeriodicalReportByNo() {
        LongCall longCall(FP);
        Report(FP.PrintPeriodicalReportByNo(1, 10, 1), "PrintPeriodicalReportByNo");
    }
    void MonthlyReport();
    void CashierShiftReport() {
        Report(FP.CashierShiftReport("1", "Jan Demowski"), "CashierShiftReport");
    }
    void PrintServiceInspectionReport() {
        Report(FP.PrintServiceInspectionReport(), "PrintServiceInspectionReport");
    }
    void PrintFMEventsReport() {
        // The range is the 90 days up to today, given as the library's day numbers.
        const double from = fplib::DayNumber(Today()) - 90;
        const double to = fplib::DayNumber(Today());
        Report(FP.PrintFMEventsReport(4, 3, from, to), "PrintFMEventsReport");
    }
    void CashierShiftReportEx();
    void CashOperations();
    void CashierOperations();

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // The first cash amount of a printer information read, when the read went well.
    std::optional<fplib::Currency> Cash(int infoType);
    // Pays out the till that info type reads; an empty one is skipped, as the printer takes
    // no payment of nothing.
    void PayOut(int infoType, int cashType, const std::string& text, const char* till);

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// Covers the previous calendar month. first is day 1 of the month before, with month 0 wrapping to
// 12 in the year before, so a January run starts on the 1st of December. last is the day before
// the 1st of this month, which DaysFrom turns into that month's real last day, 28 to 31.
void ReportScenarios::MonthlyReport() {
    const DateTime today = Today();
    DateTime first = today;
    first.day = 1;
    first.month -= 1;
    if (first.month == 0) {
        first.month = 12;
        first.year -= 1;
    }
    DateTime last = today;
    last.day = 1;
    last = DaysFrom(last, -1);
    LongCall longCall(FP);
    Report(FP.PeriodicalReport(first, last, 2),
           "PeriodicalReport(" + Iso(first) + ", " + Iso(last) + ", ofprtMonthlyFull)");
}

void ReportScenarios::CashierShiftReportEx() {
    auto report = FP.CreateCashierReport();
    report->shift = "1";
    report->cashier = "Jan Demowski";
    report->cashDesk = "2";
    // The shift runs from 08:00 today to the current hour and minute, both written as yy-mm-dd
    // hh:mm.
    report->shiftStart = ShortDate(Today()) + " 08:00";
    const DateTime now = fplib::Now();
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", now.hour, now.minute);
    report->shiftEnd = ShortDate(now) + " " + time;
    // Both helpers convert the value with ToCurrency and add it to the amounts or deposits list,
    // in the order of the calls below.
    auto amount = [&](int type, const char* name, double value) {
        report->amounts.Add(type, name, fplib::ToCurrency(value));
    };
    auto deposit = [&](int type, double value, double quantity, const char* number) {
        report->deposits.Add(type, fplib::ToCurrency(value), quantity, number);
    };
    amount(9, "", 22081.56);
    amount(11, "", 146.70);
    amount(0, "", 14670.00);
    amount(1, "VISA", 1230.00);
    amount(1, "DINERS CLUB", 1340.00);
    amount(1, "CITY BANK", 1450.00);
    amount(1, "EUROCARD", 1560.00);
    amount(2, "EUROCHEQUE", 123.40);
    amount(2, "TRAVEL CHEQUE", 456.47);
    amount(3, "Voucher xxx", 12.34);
    amount(3, "Voucher yyy", 987.65);
    deposit(0, 30.00, 100, "1");
    deposit(0, 35.00, 100, "2");
    deposit(0, 40.00, 100, "3");
    amount(10, "", 13.00);
    amount(12, "", 2.50);
    deposit(1, 3.00, 10, "1");
    deposit(1, 3.50, 10, "2");
    deposit(1, 4.00, 10, "3");
    amount(13, "", 14908.70);
    report->receiptCount = 23;
    report->cancelledCount = 2;
    report->stornoCount = 5;
    Report(FP.CashierShiftReportEx(*report), "CashierShiftReportEx");
}

// A failed read and a set without a Cash entry both give nullopt; neither is reported here.
std::optional<fplib::Currency> ReportScenarios::Cash(int infoType) {
    auto info = FP.CreatePrnInfo();
    if (!FP.ReadPrinterInfo(*info, infoType)) return std::nullopt;
    const fplib::Amount* cash = info->saleAmounts.Find(fplib::amount_type::Cash);
    if (!cash) return std::nullopt;
    return cash->value;
}

void ReportScenarios::PayOut(int infoType, int cashType, const std::string& text,
                             const char* till) {
    // Without a reading, nothing is paid or reported. A zero or negative balance gets only a skip
    // line. Otherwise the full balance read is paid out.
    const auto cash = Cash(infoType);
    if (!cash) return;
    if (*cash <= 0) {
        demo_.AddLine(text + " skipped: the " + till + " is empty");
        return;
    }
    Report(FP.CashPaid(cashType, *cash), text);
}

// Pays out both tills, then pays in 9.87 and 3.12, with a balance report after each stage.
void ReportScenarios::CashOperations() {
    PayOut(fplib::info_type::PrnInfo, fplib::cash_type::PaidOut, "CashPaid(ofpctPaidOut)", "till");
    PayOut(fplib::info_type::PrnInfoEUR, fplib::cash_type::EURPaidOut, "CashPaid(ofpctEURPaidOut)",
           "euro till");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    Report(FP.CashPaid(fplib::cash_type::PaidIn, fplib::ToCurrency(9.87)), "CashPaid(ofpctPaidIn)");
    Report(FP.CashPaid(fplib::cash_type::EURPaidIn, fplib::ToCurrency(3.12)),
           "CashPaid(ofpctEURPaidIn)");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    // The extended cash documents run only for one driver name; for any other driver the method
    // ends here. One CashPaid object serves both calls with only the amount changed, so cashier,
    // person and document number repeat on both documents.
    if (FP.PrinterDriver != "TRIVEL ONLINE PL 2.0") return;
    auto paid = FP.CreateCashPaid();
    paid->signaturePlace = true;
    paid->cashier = "Jan Demo";
    paid->documentNumber = "1500/100/900";
    paid->person = "Jerzy Demowski";
    paid->cashDesk = "Kasa nr 1";
    paid->amount = fplib::ToCurrency(9.87);
    Report(FP.CashPaidEx(fplib::cash_type::PaidOut, *paid), "CashPaidEx(ofpctPaidOut)");
    paid->amount = fplib::ToCurrency(3.12);
    Report(FP.CashPaidEx(fplib::cash_type::EURPaidOut, *paid), "CashPaidEx(ofpctEURPaidOut)");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
}

// Each login step (log in, change details, restore, log out) is followed by a balance report and
// Receipt2. Receipt2 goes through Run, so its failure marks this handler as failed, and a receipt
// it leaves open after a failure is cancelled before the next step.
void ReportScenarios::CashierOperations() {
    Report(FP.CashierLogIn("Jan Demowski", "1"), "CashierLogIn");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    demo_.Run("Receipt2");
    Report(FP.ChangeLoginInfo("Józef Demo", "1"), "ChangeLoginInfo");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    demo_.Run("Receipt2");
    Report(FP.RestoreLoginInfo(), "RestoreLoginInfo");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    demo_.Run("Receipt2");
    Report(FP.CashierLogOut(), "CashierLogOut");
    Report(FP.CashBalanceReport(), "CashBalanceReport");
    demo_.Run("Receipt2");
}

}  // namespace

void DemoScenarios::RegisterReports() {
    // with turns a member pointer into a handler that builds a new ReportScenarios on every run;
    // the handlers capture this, so they need this DemoScenarios to stay alive.
    auto with = [this](void (ReportScenarios::*member)()) {
        return [this, member] {
            ReportScenarios scenarios(*this, FP);
            (scenarios.*member)();
        };
    };
    Register("DailyReport", with(&ReportScenarios::DailyReport));
    Register("DailyReportEx", with(&ReportScenarios::DailyReportEx));
    Register("PeriodicalReport", with(&ReportScenarios::PeriodicalReport));
    Register("PeriodicalReportByNo", with(&ReportScenarios::PeriodicalReportByNo));
    Register("PrintPeriodicalReport", with(&ReportScenarios::PrintPeriodicalReport));
    Register("PrintPeriodicalReportByNo", with(&ReportScenarios::PrintPeriodicalReportByNo));
    Register("MonthlyReport", with(&ReportScenarios::MonthlyReport));
    Register("CashierShiftReport", with(&ReportScenarios::CashierShiftReport));
    Register("CashierShiftReportEx", with(&ReportScenarios::CashierShiftReportEx));
    Register("PrintServiceInspectionReport", with(&ReportScenarios::PrintServiceInspectionReport));
    Register("PrintFMEventsReport", with(&ReportScenarios::PrintFMEventsReport));
    Register("CashOperations", with(&ReportScenarios::CashOperations));
    Register("CashierOperations", with(&ReportScenarios::CashierOperations));
}

}  // namespace fpdemo
