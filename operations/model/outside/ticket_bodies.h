#pragma once

#include <string>
#include <vector>

#include "operations/model/transactions/body_context.h"

// The ticket printer's commands: concessions and their groups, ticket lines, the texts that
// go with a ticket, and the ticket reports.
namespace fp::ops {

struct CalendarDay {
    int year = 0, month = 0, day = 0;
};
// "YY;MM;DD;"
std::string TicketReportDate(const CalendarDay& day);
// "DD.MM.YYYY"
std::string TicketValidityDate(const CalendarDay& day);

// Grid rows: index, group, value, name. Rows whose first cell is empty are left out.
std::string ConcessionsBody(const BodyContext& ctx,
                            const std::vector<std::vector<std::string>>& rows);
// Grid rows: index, name.
std::string ConcessionGroupsBody(const BodyContext& ctx,
                                 const std::vector<std::vector<std::string>>& rows);

struct TicketLine {
    bool extended = false;
    int ticketType = 0;  // index of the list
    int ticketKind = 0;
    std::string name, quantity, price, amount, taxRate;
    int discountType = 0;
    std::string discount;
    bool charged = false;
    std::string charge;
    std::string concessionIndex;
    CalendarDay validFrom, validTo;
    std::string passenger, fromStop, awayCourse, toStop, returnCourse;
    bool concessionRefund = false;
    bool storno = false;
    std::string information;  // printer text of the formatted-text editor
};
std::string TicketLineBody(const BodyContext& ctx, const TicketLine& line);

std::string AdditionalTicketInformationBody(const BodyContext& ctx, const std::string& text);
std::string TicketItemClosureBody(const BodyContext& ctx, const std::string& text);

// Report codes by the index of the report list.
inline constexpr int kTicketReportCodes[] = {20, 21, 22, 23, 24};
std::string TicketReportBody(const BodyContext& ctx, const CalendarDay& from, const CalendarDay& to,
                             int reportIndex, const std::string& cashier,
                             const std::string& cashDesk);

}  // namespace fp::ops
