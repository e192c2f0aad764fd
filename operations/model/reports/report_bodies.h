#pragma once

#include <string>
#include <vector>

#include "core/command_names.h"
#include "operations/model/transactions/body_context.h"

// The bodies of the report frames: shift, daily, events and service inspection reports.
namespace fp::ops {

struct ReportDate {
    int year = 0, month = 0, day = 0;
};
struct ReportDateTime {
    ReportDate date;
    int hour = 0, minute = 0, second = 0;
};

// "YY;MM;DD", the two-digit year of the printer's date commands.
std::string ShortDate(const ReportDate& date);
// "YYYY-MM-DD" and "YYYY-MM-DD HH:NN:SS".
std::string IsoDate(const ReportDate& date);
std::string IsoDateTime(const ReportDateTime& at);

// "#k": a zeroing report sends 0, a non-zeroing one 23.
std::string ShiftReportBody(const BodyContext& ctx, bool zeroing, const std::string& shift,
                            const std::string& cashier);

inline constexpr std::size_t kMaxShiftReportRows = 222;

// The payment-form kinds of "#m", by their index on the wire (UTF-8).
const std::vector<std::string>& ShiftPaymentKinds();

struct ShiftPaymentForm {
    int kind = 0;
    std::string amount;
    std::string name;
};
struct ShiftDeposit {
    std::string text;
    std::string amount;
};
struct ShiftReport3 {
    std::string shift, cashDesk, cashier, begin, end;
    std::string income, outcome;
    bool useCash = false;
    std::string cash;
    std::string cashInDrawer, payIn, payOut;
    std::string depositIn, depositOut;  // the totals of the two deposit grids
    std::vector<ShiftDeposit> taken, returned;
    std::vector<ShiftPaymentForm> forms;
    std::string receipts, cancelled, storno;
};
// "#m"; more than 222 rows of one kind raise fp::Error. An unused cash amount goes as 0.
std::string ShiftReport3Body(const BodyContext& ctx, const ShiftReport3& v);

// "P#r" confirmed on the printer's keyboard, or "1;YY;MM;DD#r" with the till and cashier
// names when either is set.
std::string DailyReportBody(const BodyContext& ctx, bool withDate, const ReportDate& date);

enum class EventsRange { Numbers, Dates, DateTimes };
enum class EventsReportType { Detailed, Summary, Software };

// The options of the events report by report type (UTF-8).
const std::vector<std::string>& EventsReportOptions(EventsReportType type);

struct EventsReport {
    EventsRange range = EventsRange::Numbers;
    EventsReportType type = EventsReportType::Detailed;
    std::string fromNumber, toNumber;
    ReportDateTime from, to;
    std::vector<bool> ticked;  // by option
};
std::string EventsReportBody(const EventsReport& v);

std::string ServiceInspectionConfirmationBody(const BodyContext& ctx,
                                              const std::string& servicemanId);
inline const std::string kServiceInspectionReport =
    std::string("3") + fp::names::code::kEventReport;

struct ServiceInspection {
    std::string service, serviceman, servicemanId;
    bool positive = true;
    std::vector<std::string> remarks;
    ReportDate today;
};
// `text` centred in `width` characters with spaces on both sides, cut to the width.
std::string CentredLine(const std::string& text, int width);
// The inspection report as the free-form non-fiscal printout 200, one packet a line.
std::vector<std::string> ServiceInspectionPrintout(const BodyContext& ctx, int width,
                                                   const ServiceInspection& v);

}  // namespace fp::ops
