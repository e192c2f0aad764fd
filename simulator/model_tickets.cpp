// The ticket printer: concessions ("1@R") and their groups ("2@R"), ticket lines ("@L"), the
// texts that go with a ticket ("@I", "0@L"), the charge reports (codes 20-24 of "#o") and the
// concession reads "110#s" to "116#s".
#include <algorithm>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;
using fp::Money;

namespace {

// Concession and group indexes run from 1 to this limit.
constexpr long kMostConcessions = 999;
// Each table holds at most this many rows.
constexpr std::size_t kMostTableRows = 200;
// Indexed by ticket type minus one, for types 1 to 7.
constexpr const char* kTicketTypes[] = {"Bilet zwykły",     "Bilet okresowy",   "Bilet dobowy",
                                        "Bilet tygodniowy", "Bilet weekendowy", "Bilet miesięczny",
                                        "Bilet kwartalny"};

// Reads one integer field and refuses any value outside 1..most.
long Index(FieldReader& reader, long most) {
    const long index = reader.Integer(err::BadParameter);
    if (index < 1 || index > most) throw Refusal{err::BadParameter};
    return index;
}

// "1@R" index "/" group "/" percent "/" name CR ...; "2@R" index "/" name CR ...: each
// replaces the whole table.
Outcome ProgramTable(PrinterState& state, const Command& cmd) {
    // The new table is built in a local map and moved in only once every row has parsed, so a
    // refused command keeps the old table whole.
    Require(state, Need::Idle);
    const long table = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1 || (table != 1 && table != 2)) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    TicketState& tickets = state.tickets;
    if (table == 2) {
        std::map<long, std::string> groups;
        while (!reader.Empty()) {
            const long index = Index(reader, kMostConcessions);
            std::string name = reader.Text();
            CheckName(name);
            // A duplicate index, or a row past the limit, refuses the whole table.
            if (!groups.emplace(index, std::move(name)).second || groups.size() > kMostTableRows)
                throw Refusal{err::BadParameter};
        }
        // Concessions of a group that goes would point nowhere.
        for (const auto& [index, concession] : tickets.concessions)
            if (!groups.count(concession.group)) throw Refusal{err::BadParameter};
        // The groups are replaced only after every current concession's group is found in the new
        // table. To drop a group that is still in use, the concessions have to be reprogrammed
        // first.
        tickets.groups = std::move(groups);
        return {};
    }
    std::map<long, Concession> concessions;
    while (!reader.Empty()) {
        const long index = Index(reader, kMostConcessions);
        Concession concession;
        concession.group = reader.Integer(err::BadParameter);
        // A concession must name a group in the current table, so groups have to be programmed
        // before concessions.
        if (!tickets.groups.count(concession.group)) throw Refusal{err::BadParameter};
        concession.percent = reader.Amount(err::BadAmount);
        // The percentage is scaled by kUnit and may be at most 100.
        if (concession.percent > 100 * fp::kUnit) throw Refusal{err::BadAmount};
        concession.name = reader.Text();
        CheckName(concession.name);
        // A reprogrammed index keeps its counters for today and for all time. An index left out of
        // the new table loses them.
        if (auto kept = tickets.concessions.find(index); kept != tickets.concessions.end()) {
            concession.grantedToday = kept->second.grantedToday;
            concession.countToday = kept->second.countToday;
            concession.grantedEver = kept->second.grantedEver;
        }
        if (!concessions.emplace(index, std::move(concession)).second ||
            concessions.size() > kMostTableRows)
            throw Refusal{err::BadParameter};
    }
    tickets.concessions = std::move(concessions);
    return {};
}

// The printer text of the formatted-text editor, line by line without its codes.
void PrintTextLines(PrinterState& state, std::string_view text) {
    // Splits the text on '\n'. The `<=` test also handles the piece after the last newline. Each
    // leading pair of ESC and the character after it is removed, and empty lines are skipped, so
    // "\x1bBName\n\nx" prints "  Name" and "  x".
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (line.size() >= 2 && line[0] == '\x1b') line.remove_prefix(2);
        if (!line.empty()) Print(state, "  " + Shown(state, line));
        start = end + 1;
    }
}

// "{type};{kind}@L" and "{type};{kind};{discount type};{charged};{no refund};{storno}@L3" a
// ticket; "0@L" text CR closes the ticket's item.
Outcome TicketLine(PrinterState& state, const Command& cmd) {
    // A ticket needs an open document that takes items. No payment may have been sent yet, and the
    // printout needs room.
    Require(state, Need::Item);
    if (!state.document.payments.empty()) throw Refusal{err::PaymentsSent};
    RequireRoom(state);
    FieldReader reader(cmd.fields);
    // With one parameter, it must be 0. The text is printed and a rule ends the ticket's item.
    if (cmd.params.size() == 1) {
        if (ParamOr(cmd, 0, -1) != 0) throw Refusal{err::BadParameter};
        const std::string text = reader.Text();
        PrintTextLines(state, text);
        Print(state, Rule());
        return {};
    }
    // Six parameters is the extended form. Its fields start with '3', which is removed before
    // reading.
    const bool extended = cmd.params.size() == 6;
    if (!extended && cmd.params.size() != 2) throw Refusal{err::BadParameterCount};
    const long type = ParamOr(cmd, 0, -1);
    const long kind = ParamOr(cmd, 1, -1);
    const long discountType = extended ? ParamOr(cmd, 2, -1) : 0;
    const long charged = extended ? ParamOr(cmd, 3, -1) : 0;
    // The short form has no discount and no charge, a no-refund flag of 1, and no storno.
    const long noRefund = extended ? ParamOr(cmd, 4, -1) : 1;
    const long storno = extended ? ParamOr(cmd, 5, -1) : 0;
    if (type < 1 || type > 7 || kind < 0 || kind > 2 || discountType < 0 || discountType > 4 ||
        (charged != 0 && charged != 1) || (noRefund != 0 && noRefund != 1) ||
        (storno != 0 && storno != 1))
        throw Refusal{err::BadParameter};
    if (extended) {
        if (cmd.fields.empty() || cmd.fields[0] != '3') throw Refusal{err::BadParameter};
        reader = FieldReader(std::string_view(cmd.fields).substr(1));
    }
    const std::string name = reader.Text();
    CheckName(name);
    const auto quantity = fp::ParseQuantity(reader.Number());
    if (!quantity || *quantity <= 0 || *quantity > fp::kMaxQuantity)
        throw Refusal{err::BadQuantity};
    const Money price = reader.Amount(err::BadPrice);
    const Money amount = reader.Amount(err::BadValue);
    // The host's value must equal LineValue for the quantity and price, or the line is refused.
    if (amount != fp::LineValue(*quantity, price)) throw Refusal{err::BadValue};
    const std::size_t rate = RateIndex(state, reader.Number());
    const Money discount = extended ? reader.Amount(err::BadDiscount) : 0;
    const long concessionIndex = reader.Integer(err::BadParameter);
    const Money charge = extended ? reader.Amount(err::BadFee) : 0;
    // Eight texts are read. 0 and 1 give the validity period, 2 the passenger, 3 and 5 the two
    // ends of the route, and 7 is printed at the end. Texts 4 and 6 are read but not printed.
    std::vector<std::string> texts = ReadLines(reader, 8);
    Concession* concession = nullptr;
    if (concessionIndex != 0) {
        auto found = state.tickets.concessions.find(concessionIndex);
        if (found == state.tickets.concessions.end()) throw Refusal{err::BadParameter};
        concession = &found->second;
    }
    // The charge is added only when the charged flag is 1, and it is added after Discounted has
    // been applied to the amount.
    Money value = Discounted(amount, discountType, discount) + (charged ? charge : 0);

    Document& doc = state.document;
    Money& sum = doc.sums[rate];
    // A storno needs an earlier sale with the same name, rate and price that still has at least
    // this quantity left. That quantity is taken from the sale, and the value from the rate's sum.
    // The sale entry itself stays in the list.
    if (storno) {
        auto earlier = std::find_if(doc.sales.begin(), doc.sales.end(), [&](const Sale& sale) {
            return sale.name == name && sale.rate == rate && sale.price == price &&
                   sale.left >= *quantity;
        });
        if (earlier == doc.sales.end() || sum < value) throw Refusal{err::StornoFailed};
        earlier->left -= *quantity;
        sum -= value;
    } else {
        // The limit is checked before the sale is recorded, so a refused line changes nothing.
        if (sum + value > fp::kMaxAmount) throw Refusal{err::SalesOverflow};
        doc.sales.push_back({name, rate, price, *quantity});
        sum += value;
    }
    PrintSale(state, Shown(state, name), *quantity, price, amount, rate, storno != 0);
    if (value != amount)
        PrintAmount(state, value < amount ? "  rabat" : "  narzut", value - amount);
    Print(state, std::string("  ") + kTicketTypes[type - 1]);
    Print(state, "  Ważny: " + texts[0] + " - " + texts[1]);
    if (!texts[2].empty()) Print(state, "  Pasażer: " + Shown(state, texts[2]));
    if (!texts[3].empty() || !texts[5].empty())
        Print(state, "  Trasa: " + Shown(state, texts[3]) + " - " + Shown(state, texts[5]));
    if (concession) {
        // The concession is worked out on the amount before any discount or charge. A storno
        // subtracts the grant and lowers the count by one.
        const Money granted = fp::PercentOf(amount, concession->percent);
        const Money sign = storno ? -1 : 1;
        concession->grantedToday += sign * granted;
        concession->grantedEver += sign * granted;
        concession->countToday += sign;
        Print(state, Row("  Ulga " + Shown(state, concession->name), FormatMoney(granted)));
        // The refund line prints only when the no-refund flag is 0.
        if (noRefund == 0) Print(state, "  Refundacja ulgi");
    }
    PrintTextLines(state, texts[7]);
    return {};
}

// "@I" text CR: more about the ticket, printed under it.
Outcome AdditionalInformation(PrinterState& state, const Command& cmd) {
    // Needs the same open item document and room as a ticket line.
    Require(state, Need::Item);
    RequireRoom(state);
    FieldReader reader(cmd.fields);
    PrintTextLines(state, reader.Text());
    return {};
}

// Looks up the first entry for this index in a daily report. Its count is added to *count and its
// value returned. If the index is not listed, it returns 0 and leaves the count alone.
Money GrantedIn(const TicketDayReport& report, long index, long* count) {
    for (const auto& granted : report.granted) {
        if (granted.index != index) continue;
        *count += granted.count;
        return granted.value;
    }
    return 0;
}

// Any code other than 20 to 23 gets the last title. The caller only passes 20 to 24.
const char* ReportTitle(long code) {
    switch (code) {
        case 20: return "OKRESOWY RAPORT DOPŁAT";
        case 21: return "MIESIĘCZNY RAPORT DOPŁAT";
        case 22: return "DOBOWY RAPORT DOPŁAT";
        case 23: return "RAPORT ULG I GRUP ULG";
        default: return "RAPORT ZMIAN ULG I GRUP ULG";
    }
}

}  // namespace

std::optional<Outcome> TicketReport(PrinterState& state, const Command& cmd) {
    // Returning nullopt tells the caller that this "#o" is not a charge report, so the caller can
    // handle it another way. Parameters 0 to 5 are the two dates as year, month and day, and 6 is
    // the report code.
    if (cmd.params.size() != 7) return std::nullopt;
    const long code = ParamOr(cmd, 6, -1);
    if (code < 20 || code > 24) return std::nullopt;
    Require(state, Need::Idle);
    const Date from{2000 + DatePart(cmd, 0), DatePart(cmd, 1), DatePart(cmd, 2)};
    const Date to{2000 + DatePart(cmd, 3), DatePart(cmd, 4), DatePart(cmd, 5)};
    // Both dates must be valid, and the end date must not come before the start date.
    if (!ValidDate(from) || !ValidDate(to) || to.Key() < from.Key()) throw Refusal{err::BadDate};
    FieldReader reader(cmd.fields);
    const std::string cashier = reader.Text();
    const std::string till = reader.Text();
    TicketState& tickets = state.tickets;
    BeginPrintout(state, ReportTitle(code));
    Print(state, "Od " + FormatDate(from) + " do " + FormatDate(to));
    // The daily report is numbered one more than the number of stored reports. Only concessions
    // with a count or value today are stored and printed, and their today counters are then
    // zeroed, so each grant goes into exactly one daily report. The date range is printed here but
    // does not filter anything.
    if (code == 22) {
        TicketDayReport report;
        report.number = static_cast<long>(tickets.reports.size()) + 1;
        const DateTime now = PrinterNow(state);
        report.date = now.date;
        report.when = FormatDateTime(now);
        Print(state, "Raport nr " + std::to_string(report.number));
        for (auto& [index, concession] : tickets.concessions) {
            if (concession.countToday == 0 && concession.grantedToday == 0) continue;
            report.granted.push_back({index, concession.grantedToday, concession.countToday});
            Print(state, Row("Ulga " + std::to_string(index) + " x" +
                                 std::to_string(concession.countToday),
                             FormatMoney(concession.grantedToday)));
            concession.grantedToday = 0;
            concession.countToday = 0;
        }
        tickets.reports.push_back(std::move(report));
    } else if (code == 20 || code == 21) {
        for (const auto& [index, concession] : tickets.concessions) {
            long count = 0;
            Money value = 0;
            for (const TicketDayReport& report : tickets.reports)
                if (report.date.Key() >= from.Key() && report.date.Key() <= to.Key())
                    value += GrantedIn(report, index, &count);
            Print(state, Row("Ulga " + std::to_string(index) + " x" + std::to_string(count),
                             FormatMoney(value)));
        }
    } else {
        for (const auto& [index, name] : tickets.groups)
            Print(state, "Grupa " + std::to_string(index) + " " + Shown(state, name));
        for (const auto& [index, concession] : tickets.concessions)
            Print(state, Row("Ulga " + std::to_string(index) + " " + Shown(state, concession.name),
                             FormatMoney(concession.percent) + "%"));
    }
    if (!cashier.empty()) Print(state, "Kasjer: " + Shown(state, cashier));
    if (!till.empty()) Print(state, "Kasa: " + Shown(state, till));
    EndPrintout(state);
    return Outcome{};
}

namespace {

// For example, report 3 with a single entry for concession 5 gives "113#X3/" when CR "1/5/"
// FormatMoney(value) "/1/".
std::string ReportReply(const TicketDayReport& report) {
    std::string body = "113#X" + std::to_string(report.number) + "/" + report.when + "\r" +
                       std::to_string(report.granted.size()) + "/";
    for (const auto& granted : report.granted)
        body += std::to_string(granted.index) + "/" + FormatMoney(granted.value) + "/" +
                std::to_string(granted.count) + "/";
    return body;
}

// Takes exactly "YYYY-MM-DD", ten characters with dashes at positions 4 and 7, as a valid date.
Date IsoDate(const std::string& text) {
    Date date;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw Refusal{err::BadDate};
    date.year = static_cast<int>(ToInteger(text.substr(0, 4), err::BadDate));
    date.month = static_cast<int>(ToInteger(text.substr(5, 2), err::BadDate));
    date.day = static_cast<int>(ToInteger(text.substr(8, 2), err::BadDate));
    if (!ValidDate(date)) throw Refusal{err::BadDate};
    return date;
}

}  // namespace

std::optional<Outcome> TicketRead(PrinterState& state, const Command& cmd) {
    if (cmd.params.empty()) return std::nullopt;
    const std::string& which = cmd.params[0];
    TicketState& tickets = state.tickets;
    FieldReader reader(cmd.fields);
    // 110 answers the number of concessions, then ";", then each index ended by "/", in ascending
    // index order.
    if (which == "110" && cmd.params.size() == 1) {
        std::string body = "110#X" + std::to_string(tickets.concessions.size()) + ";";
        for (const auto& entry : tickets.concessions) body += std::to_string(entry.first) + "/";
        return Answer(body, true);
    }
    // 111 lists each group as index "/" name CR.
    if (which == "111" && cmd.params.size() == 1) {
        std::string body = "111#X" + std::to_string(tickets.groups.size()) + ";";
        for (const auto& [index, name] : tickets.groups)
            body += std::to_string(index) + "/" + name + "\r";
        return Answer(body, true);
    }
    // 112 takes the concession index as its second parameter. An unknown index is refused.
    if (which == "112" && cmd.params.size() == 2) {
        const long index = ParamOr(cmd, 1, -1);
        auto found = tickets.concessions.find(index);
        if (found == tickets.concessions.end()) throw Refusal{err::BadParameter};
        const Concession& c = found->second;
        return Answer("112#X" + std::to_string(index) + "/" + std::to_string(c.group) + "/" +
                          FormatMoney(c.percent) + "/" + FormatMoney(c.grantedToday) + "/" +
                          FormatMoney(c.grantedEver) + "/" + c.name + "\r",
                      true);
    }
    // Reads 113 to 116 take only the one parameter. Any other shape falls through to nullopt.
    if (cmd.params.size() != 1) return std::nullopt;
    if (which == "113") {
        const long number = reader.Integer(err::BadParameter);
        // An unknown report number answers "113#X0/" instead of being refused.
        if (number < 1 || number > static_cast<long>(tickets.reports.size()))
            return Answer("113#X0/", true);
        return Answer(ReportReply(tickets.reports[static_cast<std::size_t>(number - 1)]), true);
    }
    if (which == "114" || which == "115") {
        std::vector<std::size_t> range;
        if (which == "114") {
            const long from = reader.Integer(err::BadParameter);
            const long to = reader.Integer(err::BadParameter);
            // 114 selects by report number, ends included. A start of 0 is allowed.
            if (from < 0 || to < from) throw Refusal{err::BadRange};
            for (std::size_t i = 0; i < tickets.reports.size(); ++i)
                if (tickets.reports[i].number >= from && tickets.reports[i].number <= to)
                    range.push_back(i);
        } else {
            const Date from = IsoDate(reader.Text());
            const Date to = IsoDate(reader.Text());
            if (to.Key() < from.Key()) throw Refusal{err::BadRange};
            for (std::size_t i = 0; i < tickets.reports.size(); ++i) {
                const int key = tickets.reports[i].date.Key();
                if (key >= from.Key() && key <= to.Key()) range.push_back(i);
            }
        }
        // The selection is kept as positions in the report list in list order, and reading starts
        // again from the first.
        tickets.range = std::move(range);
        tickets.rangeNext = 0;
        return Outcome{};
    }
    if (which == "116") {
        // 116 hands out the next selected report on each call, then "113#X0/" once the selection
        // is used up.
        if (tickets.rangeNext >= tickets.range.size()) return Answer("113#X0/", true);
        return Answer(ReportReply(tickets.reports[tickets.range[tickets.rangeNext++]]), true);
    }
    return std::nullopt;
}

// Ties the three ticket command codes to their handlers.
void RegisterTickets(PrinterModel& model) {
    model.Register("@R", ProgramTable);
    model.Register("@L", TicketLine);
    model.Register("@I", AdditionalInformation);
}

}  // namespace fpsim
