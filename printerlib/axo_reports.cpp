/*
 * Builds the printer's command texts for reports, cash movements and cashier logins, and sends
 * each with Command inside Call. Each public method returns Call's bool result. Helpers in the
 * anonymous namespace turn arguments into the wire form: Printer recodes field text, Ymd and
 * IsoDate write dates, and the *Code helpers choose the numeric prefixes placed around the command
 * names. Periodical reports build their body in one Call and send it through Periodical in a
 * second one. The login methods share login_ and previous_, and logging in or out clears the saved
 * login that RestoreLoginInfo needs.
 */
#include <cmath>
#include <cstdio>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Every free-text field passes through here before it is sent, and every caller closes the field
// with "\r".
std::string Printer(const std::string& utf8) {
    return AnsiToMazovia(FieldText(utf8));
}

// "yy;mm;dd;" of a date.
std::string Ymd(const DateTime& date) {
    // A date whose year is 0 counts as unset, and it throws here instead of being sent.
    if (!date.IsSet())
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the report needs a date");
    char text[16];
    // Each part is zero padded to two digits and the year keeps only its last two, giving nine
    // characters plus the terminator.
    std::snprintf(text, sizeof text, "%02d;%02d;%02d;", date.year % 100, date.month, date.day);
    return text;
}

// The printer's periodical report codes: fiscal by dates, fiscal by numbers, and the
// non-fiscal prints of both.
int DateReportCode(int type, bool print) {
    // The non-print codes differ for each type, but the print codes are shared: 1 for both Full
    // and Summary, and 7 for both monthly types.
    switch (type) {
        case periodical_type::Full: return print ? 1 : 0;
        case periodical_type::Summary: return print ? 1 : 2;
        case periodical_type::MonthlyFull: return print ? 7 : 6;
        case periodical_type::MonthlySummary: return print ? 7 : 8;
        default:
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown report type " + std::to_string(type));
    }
}

// Only Full and Summary can be given by numbers, so the monthly types throw here.
int NumberReportCode(int type, bool print) {
    switch (type) {
        case periodical_type::Full: return print ? 17 : 16;
        case periodical_type::Summary: return print ? 17 : 18;
        default:
            throw LibraryError(kErrInvalidArgument, "Invalid argument: report type " +
                                                        std::to_string(type) +
                                                        " is not given by numbers");
    }
}

std::string ByDates(const DateTime& from, const DateTime& to, int type, bool print) {
    // The order is start date, end date, code and then the command name, so a Summary report that
    // is not printed carries code 2 after the two dates.
    return Ymd(from) + Ymd(to) + std::to_string(DateReportCode(type, print)) + kPeriodicReport;
}

std::string ByNumbers(int from, int to, int type, bool print) {
    // A single report, with from equal to to, is a valid range.
    if (from < 0 || to < from)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: report numbers " +
                                                    std::to_string(from) + " to " +
                                                    std::to_string(to));
    // Unlike ByDates, the code comes first and the range follows the command name; for example,
    // Full, not printed, 5 to 9 gives "16", the name, then "5/9/".
    return std::to_string(NumberReportCode(type, print)) + kPeriodicReport + std::to_string(from) +
           "/" + std::to_string(to) + "/";
}

std::string IsoDate(double dayNumber) {
    // The argument is a day count whose fraction is the time of day, and floor keeps only the day,
    // so 45000.75 and 45000.0 name the same date.
    const DateTime date = FromDayNumber(static_cast<int>(std::floor(dayNumber)));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string CashAmount(Currency value) {
    // Zero and negative amounts are refused, because the direction comes from the cash code and
    // not from the sign.
    if (value <= 0)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: the amount must be above 0");
    return FormatCurrency(value, 2) + "/";
}

// "#i" for money paid in, "#d" paid out; "99" in front for euro.
std::string CashCode(int type, bool signaturePlace) {
    const bool euro = type == cash_type::EURPaidIn || type == cash_type::EURPaidOut;
    if (type < cash_type::PaidIn || type > cash_type::EURPaidOut)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: unknown cash movement " + std::to_string(type));
    // Worked cases: PaidIn without a signature place gives only the command name, while EURPaidOut
    // with one gives "99;1" followed by the withdrawal name.
    std::string prefix = euro ? (signaturePlace ? "99;1" : "99") : (signaturePlace ? "0;1" : "");
    const bool in = type == cash_type::PaidIn || type == cash_type::EURPaidIn;
    return prefix + (in ? kCashIn : kCashWithdrawal);
}

// Every entry of the given type is added, so repeated entries are summed; a type with no entries
// gives 0.
Currency SumOf(const AmountList& amounts, int type) {
    Currency sum = 0;
    for (const Amount& amount : amounts.Items()) {
        if (amount.type == type) sum += amount.value;
    }
    return sum;
}

// "{forms};{taken};{returned};{cash}[;{kind}...]#m": the shift report with payment forms.
std::string ShiftReportBody(const CashierReport& r) {
    constexpr std::size_t kMaxRows = 222;
    struct Form {
        int kind;  // the printer's: 0 card, 1 cheque, 2 voucher
        const Amount* amount;
    };
    std::vector<Form> forms;
    for (const Amount& amount : r.amounts.Items()) {
        // Card through Voucher become payment-form rows whose printer kind is the amount type less
        // one. Cash and types 9 to 13 go into the fixed totals below, and any other type throws.
        if (amount.type >= amount_type::Card && amount.type <= amount_type::Voucher)
            forms.push_back({amount.type - 1, &amount});
        else if (amount.type != amount_type::Cash && (amount.type < 9 || amount.type > 13))
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: the cashier report has "
                               "no place for amount type " +
                                   std::to_string(amount.type));
    }
    std::vector<const DepositEntry*> taken, returned;
    // Deposit type 1 counts as returned, and every other type counts as taken.
    for (const DepositEntry& d : r.deposits.Items()) (d.type == 1 ? returned : taken).push_back(&d);
    // The row limits are checked before anything is sent, so an oversized list ends the call
    // without output.
    if (forms.size() > kMaxRows || taken.size() > kMaxRows || returned.size() > kMaxRows)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: too many rows in the report");
    const bool cash = r.amounts.Find(amount_type::Cash) != nullptr;
    // Header example: two forms, one taken row, no returned rows and a cash entry give "2;1;0;1",
    // then ";0;2" for a card and a voucher.
    std::string body = std::to_string(forms.size()) + ";" + std::to_string(taken.size()) + ";" +
                       std::to_string(returned.size()) + ";" + (cash ? "1" : "0");
    for (const Form& f : forms) body += ";" + std::to_string(f.kind);
    body += kShiftReportPayments;
    for (const std::string* text : {&r.shift, &r.cashDesk, &r.cashier, &r.shiftStart, &r.shiftEnd})
        body += Printer(*text) + "\r";
    for (const Form& f : forms) body += Printer(f.amount->name) + "\r";
    auto rowText = [](const DepositEntry* d) {
        return Printer(d->number) + " x " + FormatQuantity(d->quantity) + "\r";
    };
    // The amount given is the row's worth; the quantity is only shown in its text.
    auto rowValue = [](const DepositEntry* d) { return d->value; };
    for (const DepositEntry* d : taken) body += rowText(d);
    for (const DepositEntry* d : returned) body += rowText(d);
    auto money = [](Currency value) { return FormatCurrency(value, 2) + "/"; };
    // The fixed totals follow in the order type 9, cash, 10, 11, 12, each with two decimals and
    // "/"; a type with no entries writes a zero amount.
    body += money(SumOf(r.amounts, 9)) + money(SumOf(r.amounts, amount_type::Cash)) +
            money(SumOf(r.amounts, 10)) + money(SumOf(r.amounts, 11)) + money(SumOf(r.amounts, 12));
    for (const Form& f : forms) body += money(f.amount->value);
    // Taken rows come first and returned rows second. Each group writes its total and then each
    // row's value, in the same order as the row texts above.
    for (const auto* rows : {&taken, &returned}) {
        Currency total = 0;
        for (const DepositEntry* d : *rows) total += rowValue(d);
        body += money(total);
        for (const DepositEntry* d : *rows) body += money(rowValue(d));
    }
    body += money(SumOf(r.amounts, 13));
    for (int counter : {r.receiptCount, r.cancelledCount, r.stornoCount})
        body += std::to_string(counter) + "\r";
    return body;
}

}  // namespace

bool TAXOFiscalPrinter::Periodical(const std::string& body) {
    // The handler is optional. It hears "Start" before the command, then "Done" or "Failed"
    // according to Call's result.
    if (OnPrintPeriodicalReportProgress) OnPrintPeriodicalReportProgress(*this, "Start");
    const bool ok = Call([&] { Command(body); });
    if (OnPrintPeriodicalReportProgress)
        OnPrintPeriodicalReportProgress(*this, ok ? "Done" : "Failed");
    return ok;
}

bool TAXOFiscalPrinter::DailyReport() {
    return Call([&] { Command(kDailyReport); });
}

bool TAXOFiscalPrinter::DailyReportEx(const DateTime& date) {
    return Call([&] {
        if (!date.IsSet())
            throw LibraryError(kErrInvalidArgument, "Invalid argument: the report needs a date");
        fp::cmd::BuildContext ctx;
        Command(fp::cmd::DailyReport(ctx, fp::cmd::Date{date.year, date.month, date.day}));
    });
}

bool TAXOFiscalPrinter::PeriodicalReport(const DateTime& from, const DateTime& to, int type) {
    std::string body;
    // If the Call that builds the body reports failure, the method returns false before Periodical
    // runs, so the progress handler never hears "Start".
    if (!Call([&] { body = ByDates(from, to, type, false); })) return false;
    return Periodical(body);
}

bool TAXOFiscalPrinter::PeriodicalReportByNo(int from, int to, int type) {
    std::string body;
    if (!Call([&] { body = ByNumbers(from, to, type, false); })) return false;
    return Periodical(body);
}

bool TAXOFiscalPrinter::PrintPeriodicalReport(const DateTime& from, const DateTime& to, int type) {
    std::string body;
    if (!Call([&] { body = ByDates(from, to, type, true); })) return false;
    return Periodical(body);
}

bool TAXOFiscalPrinter::PrintPeriodicalReportByNo(int from, int to, int type) {
    std::string body;
    if (!Call([&] { body = ByNumbers(from, to, type, true); })) return false;
    return Periodical(body);
}

bool TAXOFiscalPrinter::CashierShiftReport(const std::string& shift, const std::string& cashier) {
    return Call(
        [&] { Command(kShiftReportPlain + Printer(shift) + "\r" + Printer(cashier) + "\r"); });
}

bool TAXOFiscalPrinter::CashierShiftReportEx(const CashierReport& report) {
    return Call([&] { Command(ShiftReportBody(report)); });
}

bool TAXOFiscalPrinter::PrintServiceInspectionReport() {
    return Call([&] { Command(std::string("3") + kEventReport); });
}

bool TAXOFiscalPrinter::ConfirmServiceInspection(const std::string& servicemanId) {
    return Call([&] {
        if (servicemanId.empty())
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no serviceman identifier");
        Command(std::string("2") + kEventReport + Printer(servicemanId) + "\r");
    });
}

bool TAXOFiscalPrinter::PrintFMEventsReport(int type, int additionalEvents, double from,
                                            double to) {
    return Call([&] {
        // Only report types 4 and 5 exist, and they are sent as codes 6 and 7.
        if (type != 4 && type != 5)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown events report " + std::to_string(type));
        // The event mask must fit in five bits (0 to 0x1F). The period may be a single day but
        // must not be reversed.
        if (additionalEvents < 0 || additionalEvents > 0x1F || to < from)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: additional events " +
                                                        std::to_string(additionalEvents) +
                                                        " or the period");
        char options[8];
        // The mask is written as two upper-case hex digits and "/", so a mask of 10 becomes "0A/".
        std::snprintf(options, sizeof options, "%02X/", additionalEvents);
        Command(std::to_string(type == 4 ? 6 : 7) + kEventReport + IsoDate(from) + "\r" +
                IsoDate(to) + "\r" + options);
    });
}

bool TAXOFiscalPrinter::CashPaid(int type, Currency amount) {
    return Call([&] { Command(CashCode(type, false) + CashAmount(amount)); });
}

bool TAXOFiscalPrinter::CashPaidEx(int type, const CashPaidData& data) {
    return Call([&] {
        Command(CashCode(type, data.signaturePlace) + CashAmount(data.amount) +
                Printer(data.cashDesk) + "\r" + Printer(data.cashier) + "\r" +
                Printer(data.documentNumber) + "\r" + Printer(data.person) + "\r");
    });
}

bool TAXOFiscalPrinter::CashBalanceReport() {
    return Call([&] { Command(kCashState); });
}

bool TAXOFiscalPrinter::CashierLogIn(const std::string& cashier, const std::string& cashDesk) {
    return Call([&] {
        Command(kCashierLogin + Printer(cashier) + "\r" + Printer(cashDesk) + "\r");
        // The login is recorded only after Command returns, and any login saved by ChangeLoginInfo
        // is forgotten.
        login_ = Login{cashier, cashDesk};
        previous_.reset();
    });
}

bool TAXOFiscalPrinter::CashierLogOut() {
    return Call([&] {
        // Log-out resends the names that this library sent at log-in, so without a recorded login
        // it throws instead of sending.
        if (!login_)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no cashier was logged in through the library");
        Command(kCashierLogout + Printer(login_->cashier) + "\r" + Printer(login_->cashDesk) +
                "\r");
        login_.reset();
        previous_.reset();
    });
}

bool TAXOFiscalPrinter::ChangeLoginInfo(const std::string& cashier, const std::string& cashDesk) {
    return Call([&] {
        Command(kCashierLogin + Printer(cashier) + "\r" + Printer(cashDesk) + "\r");
        // Only the first change saves the login it replaces, so after several changes
        // RestoreLoginInfo still returns to the original; if no one was logged in, an empty login
        // is saved and restoring later throws.
        if (!previous_) previous_ = login_;
        login_ = Login{cashier, cashDesk};
    });
}

bool TAXOFiscalPrinter::RestoreLoginInfo() {
    return Call([&] {
        if (!previous_ || !*previous_)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: no login to restore (ChangeLoginInfo comes "
                               "first)");
        // The login is copied out so that previous_ can be reset once the command has been sent.
        const Login back = **previous_;
        Command(kCashierLogin + Printer(back.cashier) + "\r" + Printer(back.cashDesk) + "\r");
        login_ = back;
        previous_.reset();
    });
}

}  // namespace fplib
