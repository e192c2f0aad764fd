/*
 * Builds the ticket printer's bodies: concession and group tables from grid rows, ticket lines in
 * a short or an extended layout, ticket texts and periodic reports. Dates are written as
 * "YY;MM;DD;" for reports and as "DD.MM.YYYY" for ticket validity. Grid cells are read through
 * CellOf, so short rows read as empty cells, and rows without an index are skipped.
 */
#include "operations/model/outside/ticket_bodies.h"
#include "core/command_names.h"

#include <cstdio>

namespace fp::ops {

using namespace names::code;

namespace {

// Zero-pads to `width` digits: Digits(7, 2) is "07" and Digits(5, 4) is "0005".
std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The static empty string lets a short row return a reference that stays valid after the call.
const std::string& CellOf(const std::vector<std::string>& row, std::size_t column) {
    static const std::string empty;
    return column < row.size() ? row[column] : empty;
}

}  // namespace

std::string TicketReportDate(const CalendarDay& day) {
    // Only the last two digits of the year are kept (year % 100).
    return Digits(day.year % 100, 2) + ";" + Digits(day.month, 2) + ";" + Digits(day.day, 2) + ";";
}

std::string TicketValidityDate(const CalendarDay& day) {
    return Digits(day.day, 2) + "." + Digits(day.month, 2) + "." + Digits(day.year, 4);
}

std::string ConcessionsBody(const BodyContext& ctx,
                            const std::vector<std::vector<std::string>>& rows) {
    // The leading "1" selects the concession table, while ConcessionGroupsBody sends "2" with the
    // same code.
    std::string body = std::string("1") + kConcessions;
    for (const auto& row : rows) {
        if (CellOf(row, 0).empty()) continue;
        body += CellOf(row, 0) + "/" + CellOf(row, 1) + "/" + ctx.Amount(CellOf(row, 2)) + "/" +
                ctx.Text(CellOf(row, 3)) + "\r";
    }
    return body;
}

std::string ConcessionGroupsBody(const BodyContext& ctx,
                                 const std::vector<std::vector<std::string>>& rows) {
    std::string body = std::string("2") + kConcessions;
    for (const auto& row : rows) {
        if (CellOf(row, 0).empty()) continue;
        body += CellOf(row, 0) + "/" + ctx.Text(CellOf(row, 1)) + "\r";
    }
    return body;
}

std::string TicketLineBody(const BodyContext& ctx, const TicketLine& l) {
    // The ticket type is a zero-based list index, so the first entry is sent as 1.
    std::string body = std::to_string(l.ticketType + 1) + ";" + std::to_string(l.ticketKind);
    if (l.extended) {
        // A ticked concession refund sends "0" and an unticked one sends "1", the opposite of the
        // other flags.
        body += ";" + std::to_string(l.discountType) + ";" + (l.charged ? "1" : "0") + ";" +
                (l.concessionRefund ? "0" : "1") + ";" + (l.storno ? "1" : "0") + kTicketLineV3;
    } else {
        body += kTicketLine;
    }
    body += ctx.Text(l.name) + "\r" + l.quantity + "/" + ctx.Amount(l.price) + "/" +
            ctx.Amount(l.amount) + "/" + l.taxRate + "/";
    // In the extended layout the discount follows the tax rate and the charge follows the
    // concession index. The short layout sends neither.
    if (l.extended) body += l.discount + "/";
    body += l.concessionIndex + "/";
    if (l.extended) body += l.charge + "/";
    // Validity dates, passenger, stops, courses and the information text each end with CR, in this
    // fixed order.
    for (const std::string& text :
         {TicketValidityDate(l.validFrom), TicketValidityDate(l.validTo), ctx.Text(l.passenger),
          ctx.Text(l.fromStop), ctx.Text(l.awayCourse), ctx.Text(l.toStop),
          ctx.Text(l.returnCourse), ctx.Text(l.information)})
        body += text + "\r";
    return body;
}

std::string AdditionalTicketInformationBody(const BodyContext& ctx, const std::string& text) {
    return kTicketInfo + ctx.Text(text) + "\r";
}

std::string TicketItemClosureBody(const BodyContext& ctx, const std::string& text) {
    // A closure reuses the short ticket-line code with type "0" and only a text.
    return std::string("0") + kTicketLine + ctx.Text(text) + "\r";
}

std::string TicketReportBody(const BodyContext& ctx, const CalendarDay& from, const CalendarDay& to,
                             int reportIndex, const std::string& cashier,
                             const std::string& cashDesk) {
    const int count = static_cast<int>(std::size(kTicketReportCodes));
    // An index outside the five report codes falls back to the first code, 20.
    const int code = kTicketReportCodes[reportIndex >= 0 && reportIndex < count ? reportIndex : 0];
    return TicketReportDate(from) + TicketReportDate(to) + std::to_string(code) + kPeriodicReport +
           ctx.Text(cashier) + "\r" + ctx.Text(cashDesk) + "\r";
}

}  // namespace fp::ops
