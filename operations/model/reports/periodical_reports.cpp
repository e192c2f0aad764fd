/*
 * Lists the periodical report types of two protocol versions and builds the command body for one
 * of them. Each type row gives the form and code to send for a range by dates and for a range by
 * numbers. PeriodicalReportBody picks the row by the report's index into its version's table and
 * the pair by its range. It then formats the dates with ShortDate and appends the context's
 * optional data where the form carries it.
 */
#include "operations/model/reports/periodical_reports.h"

#include "core/command_names.h"
#include "core/errors.h"

namespace fp::ops {

using namespace names::code;

namespace {

using F = PeriodicalForm;

// The fields are name, form and code by dates, then form and code by numbers. F::None marks a
// range the type is not offered over.
constexpr PeriodicalReportType kPosNet[] = {
    {"Pełny (fiskalny)", F::Dates, 0, F::Numbers, 16},
    {"Podsumowanie sprzedaży (niefiskalny)", F::Dates, 1, F::Numbers, 17},
    {"Podsumowanie sprzedaży (fiskalny)", F::Dates, 2, F::Numbers, 18},
    {"Miesięczny pełny (fiskalny)", F::Dates, 6, F::None, 0},
    {"Miesięczne podsumowanie sprzedaży (niefiskalny)", F::Dates, 7, F::None, 0},
    {"Miesięczne podsumowanie sprzedaży (fiskalny)", F::Dates, 8, F::None, 0},
    {"Rozliczeniowy pełny (fiskalny)", F::Dates, 96, F::Numbers, 96},
    {"Rozliczeniowy - podsumowanie (niefiskalny)", F::Dates, 97, F::Numbers, 97},
    {"Rozliczeniowy - podsumowanie (fiskalny)", F::Dates, 98, F::Numbers, 98},
    {"Odczytu pamięci fiskalnej (niefiskalny)", F::None, 0, F::Numbers, 100},
};

constexpr PeriodicalReportType kVormena[] = {
    {"Pełny (fiskalny)", F::Dates, 0, F::None, 0},
    {"Podsumowanie sprzedaży (niefiskalny)", F::Dates, 1, F::None, 0},
    {"Miesięczny pełny (fiskalny)", F::Month, 0, F::None, 0},
    {"Rozliczeniowy pełny (fiskalny)", F::Settlement, 0, F::None, 0},
};

}  // namespace

std::span<const PeriodicalReportType> PeriodicalReportTypes(PeriodicalVersion version) {
    if (version == PeriodicalVersion::Vormena) return kVormena;
    return kPosNet;
}

std::vector<std::string> PeriodicalRanges(PeriodicalVersion version) {
    if (version == PeriodicalVersion::Vormena) return {"Datami raportów dobowych"};
    return {"Datami raportów dobowych", "Numerami raportów dobowych"};
}

std::string PeriodicalReportBody(const BodyContext& ctx, const PeriodicalReport& v) {
    const auto types = PeriodicalReportTypes(v.version);
    // A type index outside the version's table throws before the table is read.
    if (v.type < 0 || static_cast<std::size_t>(v.type) >= types.size())
        throw Error("Nieznany rodzaj raportu okresowego.");
    const PeriodicalReportType& type = types[static_cast<std::size_t>(v.type)];
    const bool byDates = v.range == PeriodicalRange::Dates;
    const PeriodicalForm form = byDates ? type.byDates : type.byNumbers;
    const int code = byDates ? type.datesCode : type.numbersCode;
    // Optional data is used only when the context says it is set; otherwise nothing is appended.
    const std::string names = ctx.OptionalDataSet() ? ctx.OptionalData() : std::string();
    switch (form) {
        case F::None: return {};
        case F::Dates:
            return ShortDate(v.from) + ";" + ShortDate(v.to) + ";" + std::to_string(code) +
                   kPeriodicReport + names;
        case F::Numbers:
            // For example, code 16 from "1" to "30" gives "16", the command code, "1/30/" and then
            // the names.
            return std::to_string(code) + kPeriodicReport + v.fromNumber + "/" + v.toNumber + "/" +
                   names;
        // Only the first five characters of the start date, "YY;MM", are kept, and the end date is
        // not used.
        case F::Month: return ShortDate(v.from).substr(0, 5) + kMonthlyReport;
        case F::Settlement: return ShortDate(v.from) + ";" + ShortDate(v.to) + kSettlementReport;
    }
    // Reached only for a form value outside the listed enumerators.
    return {};
}

}  // namespace fp::ops
