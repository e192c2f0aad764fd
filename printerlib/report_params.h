#pragma once

#include <string>

#include "printerlib/currency.h"
#include "printerlib/receipt_params.h"

namespace fplib {

// Cash movements of CashPaid and CashPaidEx.
namespace cash_type {
inline constexpr int PaidIn = 0;
inline constexpr int PaidOut = 1;
inline constexpr int EURPaidIn = 2;
inline constexpr int EURPaidOut = 3;
}  // namespace cash_type

// The cash paid object of CashPaidEx: who paid, the receipt's number and the till.
struct CashPaidData {
    bool signaturePlace = false;
    std::string cashier;
    std::string documentNumber;
    std::string person;
    std::string cashDesk;
    Currency amount = 0;
};

// CreateCashierReport: a cashier's shift as CashierShiftReportEx prints it. Amount types:
// 9 income, 11 outcome, 0 cash, 1 card, 2 cheque, 3 voucher, 10 paid in, 12 paid out,
// 13 cash in the drawer; deposits 0 taken, 1 returned.
struct CashierReport {
    std::string shift;
    std::string cashier;
    std::string cashDesk;
    std::string shiftStart;
    std::string shiftEnd;
    AmountList amounts;
    DepositList deposits;
    int receiptCount = 0;
    int cancelledCount = 0;
    int stornoCount = 0;
};

// Report types of PeriodicalReport and its kin.
namespace periodical_type {
inline constexpr int Full = 0;
inline constexpr int Summary = 1;
inline constexpr int MonthlyFull = 2;
inline constexpr int MonthlySummary = 3;
}  // namespace periodical_type

}  // namespace fplib
