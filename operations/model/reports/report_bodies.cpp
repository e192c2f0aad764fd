/*
 * Builds the command bodies of the printer's reports, and the date formats they share: shift
 * reports, the daily report, the events reports, and the service-inspection confirmation and
 * printout. Text fields go through BodyContext::Text followed by CR, amounts through
 * BodyContext::Amount followed by "/", and a command code from names::code separates the
 * parameters from the fields. ServiceInspectionPrintout reuses the non-fiscal printout packets
 * with printout id 200 to print a centred title followed by the inspection lines.
 */
#include "operations/model/reports/report_bodies.h"

#include <cstdio>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/errors.h"

namespace fp::ops {

using namespace names::code;

namespace {

// Keeps the last two digits only, e.g. 123 gives "23" and 7 gives "07".
std::string Two(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

}  // namespace

std::string ShortDate(const ReportDate& date) {
    // For example, year 25, month 3, day 9 gives "25;03;09".
    return Two(date.year) + ";" + Two(date.month) + ";" + Two(date.day);
}

std::string IsoDate(const ReportDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string IsoDateTime(const ReportDateTime& at) {
    char text[16];
    // The leading space separates the time from the date, giving "YYYY-MM-DD hh:mm:ss".
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", at.hour, at.minute, at.second);
    return IsoDate(at.date) + text;
}

std::string ShiftReportBody(const BodyContext& ctx, bool zeroing, const std::string& shift,
                            const std::string& cashier) {
    // zeroing selects the prefix "0", otherwise "23". The cash name is added as a third text only
    // when the context has one.
    std::string body = (zeroing ? "0" : "23") + std::string(kShiftReportPlain) + ctx.Text(shift) +
                       "\r" + ctx.Text(cashier) + "\r";
    if (!ctx.CashName().empty()) body += ctx.Text(ctx.CashName()) + "\r";
    return body;
}

const std::vector<std::string>& ShiftPaymentKinds() {
    static const std::vector<std::string> kinds = {"Karta",   "Czek",     "Bon",    "Inna",
                                                   "Kredyt",  "Konto k.", "Waluta", "Przelew",
                                                   "Mobilna", "Voucher"};
    return kinds;
}

std::string ShiftReport3Body(const BodyContext& ctx, const ShiftReport3& v) {
    // Each list is limited to kMaxShiftReportRows, and a longer list throws before any of the body
    // is built.
    auto check = [](std::size_t rows, const char* what) {
        if (rows > kMaxShiftReportRows)
            throw Error(std::string("Zbyt wiele wierszy: ") + what + " (najwyżej " +
                        std::to_string(kMaxShiftReportRows) + ").");
    };
    check(v.forms.size(), "formy płatności");
    check(v.taken.size(), "kaucje pobrane");
    check(v.returned.size(), "kaucje zwrócone");
    const auto kinds = static_cast<int>(ShiftPaymentKinds().size());
    // Each form kind must index ShiftPaymentKinds, which allows 0..9.
    for (const ShiftPaymentForm& form : v.forms)
        if (form.kind < 0 || form.kind >= kinds)
            throw Error("Nieznany rodzaj formy płatności: " + std::to_string(form.kind) + ".");

    // For example, two forms of kinds 0 and 7, one taken deposit, no returned deposit and cash
    // used give "2;1;0;1;0;7".
    std::string body = std::to_string(v.forms.size()) + ";" + std::to_string(v.taken.size()) + ";" +
                       std::to_string(v.returned.size()) + ";" + (v.useCash ? "1" : "0");
    for (const ShiftPaymentForm& form : v.forms) body += ";" + std::to_string(form.kind);
    body += kShiftReportPayments;
    // Texts follow in a fixed order: shift, cash desk, cashier, begin and end, then form names,
    // then taken and returned deposit texts.
    for (const std::string* text : {&v.shift, &v.cashDesk, &v.cashier, &v.begin, &v.end})
        body += ctx.Text(*text) + "\r";
    for (const ShiftPaymentForm& form : v.forms) body += ctx.Text(form.name) + "\r";
    for (const auto* rows : {&v.taken, &v.returned})
        for (const ShiftDeposit& row : *rows) body += ctx.Text(row.text) + "\r";
    auto amount = [&](const std::string& value) { body += ctx.Amount(value) + "/"; };
    amount(v.income);
    // Amounts go in this order: income, cash ("0" when cash is not used), pay-in, outcome,
    // pay-out, each form, deposits in and their rows, deposits out and their rows, and cash in
    // drawer.
    amount(v.useCash ? v.cash : std::string("0"));
    amount(v.payIn);
    amount(v.outcome);
    amount(v.payOut);
    for (const ShiftPaymentForm& form : v.forms) amount(form.amount);
    amount(v.depositIn);
    for (const ShiftDeposit& row : v.taken) amount(row.amount);
    amount(v.depositOut);
    for (const ShiftDeposit& row : v.returned) amount(row.amount);
    amount(v.cashInDrawer);
    for (const std::string* counter : {&v.receipts, &v.cancelled, &v.storno})
        body += *counter + "\r";
    return body;
}

std::string DailyReportBody(const BodyContext& ctx, bool withDate, const ReportDate& date) {
    // Without a date, the body is only ctx.Ignored() followed by the command code.
    if (!withDate) return ctx.Ignored() + kDailyReport;
    // With a date, the body is "1;", ShortDate, the command code, and then the optional data when
    // it is set.
    std::string body = "1;" + ShortDate(date) + kDailyReport;
    if (ctx.OptionalDataSet()) body += ctx.OptionalData();
    return body;
}

const std::vector<std::string>& EventsReportOptions(EventsReportType type) {
    static const std::vector<std::string> online = {"Paragony", "Faktury", "Raporty dobowe",
                                                    "Zmiany stawek", "Rozliczenie ulg"};
    static const std::vector<std::string> software = {"Wszystkie zdarzenia",
                                                      "Stawki VAT",
                                                      "Zmiana waluty",
                                                      "Fiskalizacja",
                                                      "Zamknięcie trybu fiskalnego",
                                                      "Zmiana daty/czasu",
                                                      "Adres repozytorium",
                                                      "Adres źródła aktualizacji aplikacji",
                                                      "Klucz publiczny kasy",
                                                      "Zmiana aplikacji",
                                                      "Adres punktu sprzedaży",
                                                      "Awaria zasilania",
                                                      "Blokada sprzedaży",
                                                      "Błąd aktualizacji aplikacji",
                                                      "Błąd licznika wydruków"};
    // The lists are function statics, so the returned reference stays valid after the call.
    return type == EventsReportType::Software ? software : online;
}

std::string EventsReportBody(const EventsReport& v) {
    // By range, then by report type: detailed, summary, software till.
    static constexpr int kCodes[3][3] = {{4, 5, 16}, {6, 7, 15}, {6, 7, 17}};
    // The row is EventsRange and the column is EventsReportType, each cast to int.
    const int code = kCodes[static_cast<int>(v.range)][static_cast<int>(v.type)];
    std::string body = std::to_string(code) + kEventReport;
    switch (v.range) {
        case EventsRange::Numbers: body += v.fromNumber + "/" + v.toNumber + "/"; break;
        case EventsRange::Dates:
            body += IsoDate(v.from.date) + "\r" + IsoDate(v.to.date) + "\r";
            break;
        case EventsRange::DateTimes:
            body += IsoDateTime(v.from) + "\r" + IsoDateTime(v.to) + "\r";
            break;
    }
    if (v.type == EventsReportType::Software) {
        // A software report over date-times ends after the two times, with no event selection.
        if (v.range == EventsRange::DateTimes) return body;
        std::size_t first = 0;  // nothing ticked: all events
        // The software till takes a single event: the index of the first ticked option, or 0 when
        // none is ticked. For example, ticks at 3 and 5 send "3/".
        for (std::size_t i = 0; i < v.ticked.size(); ++i)
            if (v.ticked[i]) {
                first = i;
                break;
            }
        return body + std::to_string(first) + "/";
    }
    unsigned mask = 0;
    // Other types send a mask of the first eight options as two hex digits, e.g. options 0 and 2
    // ticked give "05/".
    for (std::size_t i = 0; i < v.ticked.size() && i < 8; ++i)
        if (v.ticked[i]) mask |= 1u << i;
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", mask);
    return body + hex + "/";
}

std::string ServiceInspectionConfirmationBody(const BodyContext& ctx,
                                              const std::string& servicemanId) {
    // Prefix "2", then the events command code, then the serviceman's id as one text.
    return std::string("2") + kEventReport + ctx.Text(servicemanId) + "\r";
}

std::string CentredLine(const std::string& text, int width) {
    // A width of zero or less gives an empty line.
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    // Text as wide as the line or wider is cut to the width.
    if (text.size() >= w) return text.substr(0, w);
    // The odd space goes to the right: text of 5 in width 10 gets 2 spaces on the left and 3 on
    // the right.
    const std::size_t left = (w - text.size()) / 2;
    return std::string(left, ' ') + text + std::string(w - text.size() - left, ' ');
}

std::vector<std::string> ServiceInspectionPrintout(const BodyContext& ctx, int width,
                                                   const ServiceInspection& v) {
    // Opens printout 200 with header 1 before the title lines.
    std::vector<std::string> packets = {std::string("0;200;1") + kNonFiscalPrintout};
    for (const char* title : {"POTWIERDZENIE WYKONANIA", "PRZEGLĄDU USTAWOWEGO", "KASY FISKALNEJ"})
        packets.push_back(std::string("200;1") + kNonFiscalPrintout +
                          ctx.Text(CentredLine(Utf8ToCp1250(title), width)) + "\r");
    // Line number 254 is sent with no arguments between the title and the detail lines.
    packets.push_back(std::string("200;254") + kNonFiscalPrintout);
    auto line = [&](const std::string& text) {
        // Detail lines are sent as line number 0, each carrying one text.
        packets.push_back(std::string("200;0") + kNonFiscalPrintout + ctx.Text(text) + "\r");
    };
    line(Utf8ToCp1250("Data przeglądu: ") + IsoDate(v.today));
    line(Utf8ToCp1250("Serwis wykonujący:"));
    line(v.service);
    line(v.serviceman);
    line("Uprawnienia: " + v.servicemanId);
    line(Utf8ToCp1250(std::string("Wynik przeglądu: ") + (v.positive ? "Pozytywny" : "Negatywny")));
    line("Zalecenia:");
    for (const std::string& remark : v.remarks) line(remark);
    // Closes printout 200 with the end packet, with no system number or additional lines.
    packets.push_back(std::string("1;200") + kNonFiscalPrintout);
    return packets;
}

}  // namespace fp::ops
