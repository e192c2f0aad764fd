// Fiscalization "$n" and "@f", and the end of the fiscal mode "@a".
#include <algorithm>
#include <iterator>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/model_config.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kLastCategory = 5;   // general .. duty-free
constexpr long kOtherUse = 4;       // "Inny": the uses run 0 to 2, then 4
constexpr long kLastOwnership = 4;  // own .. other
constexpr long kLastPrecision = 3;  // 1 .. 0.001

// Ten digits, hyphens allowed between them: the digits alone.
std::string TaxNumber(const std::string& text) {
    const bool wellFormed =
        std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != '-'; });
    if (!wellFormed || digits.size() != 10) throw Refusal{err::BadParameter};
    return digits;
}

bool FourDigits(const std::string& text) {
    return text.size() == 4 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Mode 0 keeps the number in RAM for training; mode 1 makes the printer fiscal, which only a
// printer not fiscal yet (and not read-only) takes.
Outcome Fiscalize(PrinterState& state, long mode, const std::string& nip, const char* title) {
    if (mode == 0) {
        state.planned.trainingNip = nip;
        return {};
    }
    if (state.fiscal || state.readOnly) throw Refusal{err::WrongMode};
    if (state.fiscalMemory.Full()) throw Refusal{err::MemoryFull};
    state.device.nip = nip;
    state.fiscal = true;
    state.fiscalized = PrinterNow(state).date;
    state.lastMemoryWrite = state.fiscalized;
    BeginPrintout(state, title);
    Print(state, Row("NIP", nip));
    EndPrintout(state);
    return {};
}

// "{mode};{category};{use};{ownership};{numbering}@f" NIP CR office code CR office CR service
// point CR serviceman CR serviceman id CR file number CR service point NIP CR. The printer
// must hold a header to print on its first fiscal document.
Outcome OnlineFiscalization(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 5) throw Refusal{err::BadParameterCount};
    const long mode = ParamOr(cmd, 0, -1);
    const long category = ParamOr(cmd, 1, -1);
    const long use = ParamOr(cmd, 2, -1);
    const long ownership = ParamOr(cmd, 3, -1);
    const long numbering = ParamOr(cmd, 4, -1);
    if ((mode != 0 && mode != 1) || category < 0 || category > kLastCategory || use < 0 ||
        (use > 2 && use != kOtherUse) || ownership < 0 || ownership > kLastOwnership ||
        (numbering != 0 && numbering != 1)) {
        throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    const std::string nip = TaxNumber(reader.Text());
    const std::string officeCode = reader.Text();
    const std::string office = reader.Text();
    reader.Text();  // the service point
    const std::string serviceman = reader.Text();
    reader.Text();  // the serviceman's id
    reader.Text();  // the file number, after a fiscal memory exchange
    const std::string servicePointNip = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (!FourDigits(officeCode) || office.empty() || serviceman.empty()) {
        throw Refusal{err::BadParameter};
    }
    if (!servicePointNip.empty()) TaxNumber(servicePointNip);
    if (state.programmedHeader.empty()) throw Refusal{err::BadHeader};
    state.device.deviceType = static_cast<int>(category);
    state.device.ownership = static_cast<int>(ownership);
    return Fiscalize(state, mode, nip, "FISKALIZACJA");
}

// "{n}@a": 1 ends the fiscal mode without a report; 2 with the settlement report of the daily
// records from CR to CR and its type "/". The printer only reads from then on.
Outcome EndFiscalMode(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long kind = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1 || (kind != 1 && kind != 2)) throw Refusal{err::BadParameter};
    Date from{}, to{};
    if (kind == 2) {
        FieldReader reader(cmd.fields);
        auto date = [](const std::string& text) {
            Date d;
            if (text.size() != 10 || text[4] != '-' || text[7] != '-') throw Refusal{err::BadDate};
            d.year = static_cast<int>(ToInteger(text.substr(0, 4), err::BadDate));
            d.month = static_cast<int>(ToInteger(text.substr(5, 2), err::BadDate));
            d.day = static_cast<int>(ToInteger(text.substr(8, 2), err::BadDate));
            if (!ValidDate(d)) throw Refusal{err::BadDate};
            return d;
        };
        from = date(reader.Text());
        to = date(reader.Text());
        const long type = reader.Integer(err::BadParameter);
        if (!reader.Empty()) throw Refusal{err::BadParameterCount};
        if (to.Key() < from.Key() || type < 0) throw Refusal{err::BadRange};
    } else if (!cmd.fields.empty()) {
        throw Refusal{err::BadParameterCount};
    }
    if (!state.fiscal || state.readOnly) throw Refusal{err::WrongMode};
    for (fp::Money total : state.totals) {
        if (total != 0) throw Refusal{err::SalesNotZero};
    }
    state.readOnly = true;
    BeginPrintout(state, "ZAKOŃCZENIE TRYBU FISKALNEGO");
    if (kind == 2) {
        Print(state, Centred("RAPORT ROZLICZENIOWY"));
        Print(state, Row("od", FormatDate(from)));
        Print(state, Row("do", FormatDate(to)));
        RateTotals sums{};
        int days = 0;
        for (const DailyRecord& record : state.records) {
            if (record.date.Key() < from.Key() || record.date.Key() > to.Key()) continue;
            ++days;
            for (std::size_t i = 0; i < kRateCount; ++i) sums[i] += record.totals[i];
        }
        Print(state, Row("Raporty dobowe", std::to_string(days)));
        for (std::size_t i = 0; i < kRateCount; ++i) {
            Print(state, Row(std::string("Sprzedaż ") + char('A' + i), fp::FormatMoney(sums[i])));
        }
    }
    Print(state, Centred("TRYB TYLKO DO ODCZYTU"));
    EndPrintout(state);
    return {};
}

}  // namespace

Outcome ProgramTaxNumber(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long mode = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1 || (mode != 0 && mode != 1)) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string typed = reader.Number();
    const std::string nip = TaxNumber(typed);
    // The Macedonian form adds a second tax number; the Kosovan one a company number and the
    // price precision.
    std::vector<std::string> more;
    while (!reader.Empty()) more.push_back(reader.Number());
    if (more.size() > 2) throw Refusal{err::BadParameterCount};
    if (more.size() == 1) TaxNumber(more[0]);
    if (more.size() == 2) {
        const long precision = ToInteger(more[1], err::BadParameter);
        if (more[0].empty() || precision < 0 || precision > kLastPrecision)
            throw Refusal{err::BadParameter};
    }
    // Training keeps the number as it was typed.
    return Fiscalize(state, mode, mode == 0 ? typed : nip, "FISKALIZACJA");
}

void RegisterConfigFiscal(PrinterModel& model) {
    model.Register("@f", OnlineFiscalization);
    model.Register("@a", EndFiscalMode);
}

}  // namespace fpsim
