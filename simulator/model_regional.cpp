// The regional printer's own printouts: "$kX" the daily report that zeroes nothing, "$kC" the
// copy of the last receipt and "{n}$kL" the language of the printouts.
#include <string>

#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// Every text the model prints is Polish: that is the one language it has.
constexpr const char* kLanguages[] = {"polski"};

void NoArguments(const Command& cmd) {
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
}

// "$kX": the day's totals so far; no fiscal memory record, the totals stay.
Outcome ReportX(PrinterState& state, const Command& cmd) {
    NoArguments(cmd);
    Require(state, Need::Idle);
    BeginPrintout(state, "RAPORT DOBOWY NIEZERUJĄCY");
    PrintTaxSummary(state, state.totals);
    fp::Money total = 0;
    for (fp::Money sum : state.totals) total += sum;
    PrintAmount(state, "SUMA PLN", total);
    Print(state, Row("Liczba paragonów", std::to_string(state.receiptCount)));
    Print(state, Row("Liczba faktur", std::to_string(state.invoiceCount)));
    Print(state, Row("Paragony anulowane", std::to_string(state.cancelledCount)));
    PrintAmount(state, "Gotówka w kasie", state.cash);
    Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
    return {};
}

// "$kC": the last receipt's printout again, marked as a copy; refused while none was printed
// to its end.
Outcome ReceiptCopy(PrinterState& state, const Command& cmd) {
    NoArguments(cmd);
    Require(state, Need::Idle);
    if (state.lastReceipt.stage != ReceiptStage::Closed || state.lastReceiptText.empty())
        throw Refusal{err::NotNowForbidden};
    const std::string text = state.lastReceiptText;
    BeginPrintout(state, "KOPIA PARAGONU");
    // The copy's own header stands for the receipt's.
    std::size_t headerLine = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (headerLine < state.header.size() && line == Centred(state.header[headerLine])) {
            ++headerLine;
            continue;
        }
        headerLine = state.header.size();
        if (!line.empty()) Print(state, std::move(line));
    }
    Print(state, Centred("KOPIA - NIEFISKALNY"));
    EndPrintout(state);
    return {};
}

// "{n}$kL": the language of the printouts that follow.
Outcome Language(PrinterState& state, const Command& cmd) {
    if (cmd.params.size() != 1 || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    const long language = ToInteger(cmd.params[0], err::BadParameter);
    if (language < 0 || language >= static_cast<long>(std::size(kLanguages)))
        throw Refusal{err::BadParameter};
    Require(state, Need::Idle);
    state.language = static_cast<int>(language);
    BeginPrintout(state, "ZMIANA JĘZYKA");
    Print(state, Row("Język wydruków", kLanguages[language]));
    EndPrintout(state);
    return {};
}

}  // namespace

void RegisterRegional(PrinterModel& model) {
    model.Register("$kX", ReportX);
    model.Register("$kC", ReceiptCopy);
    model.Register("$kL", Language);
}

}  // namespace fpsim
