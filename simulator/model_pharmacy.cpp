// Pharmacy valuations of compounded drugs ("*y") and of whole prescriptions ("@r"): kept in
// the printer's valuation table, under each drug's name, for the pharmacy receipt.

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kMaxValuations = 50;
constexpr long kMaxItems = 99;

// The count and then `flags` parameters of 0 or 1.
long CountAndFlags(const Command& cmd, std::size_t flags) {
    if (cmd.params.size() != flags + 1) throw Refusal{err::BadParameterCount};
    const long count = ParamOr(cmd, 0, -1);
    if (count < 1 || count > kMaxItems) throw Refusal{err::BadParameter};
    for (std::size_t i = 1; i <= flags; ++i) {
        const long flag = ParamOr(cmd, i, -1);
        if (flag != 0 && flag != 1) throw Refusal{err::BadParameter};
    }
    return count;
}

void Keep(PrinterState& state, const std::string& name, std::vector<std::string> texts) {
    auto& valuations = state.services.valuations;
    if (name.empty()) throw Refusal{err::BadName};
    if (!valuations.contains(name) && valuations.size() >= kMaxValuations) {
        throw Refusal{err::ValuationTableFull};
    }
    valuations[name] = std::move(texts);
}

// "{count};{8 flags}*y" 6 texts, per ingredient two texts and its amount, 5 amounts, 4 texts.
Outcome CompoundValuation(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long count = CountAndFlags(cmd, 8);
    FieldReader reader(cmd.fields);
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) texts.push_back(reader.Text());
    for (long i = 0; i < count; ++i) {
        const std::string name = reader.Text();
        if (name.empty()) throw Refusal{err::BadName};
        texts.push_back(name);
        texts.push_back(reader.Text());
        reader.Amount(err::BadAmount);
    }
    for (int i = 0; i < 5; ++i) reader.Amount(err::BadAmount);
    for (int i = 0; i < 4; ++i) texts.push_back(reader.Text());
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    Keep(state, texts[0], texts);
    return {};
}

// "{count};{5 flags}@r" heading CR code CR, per drug 5 texts and 7 amounts, an amount, 2
// texts, 5 amounts, 4 texts and two amounts each with "/".
Outcome PrescriptionValuation(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long count = CountAndFlags(cmd, 5);
    FieldReader reader(cmd.fields);
    const std::string heading = reader.Text();
    const std::string code = reader.Text();
    std::vector<std::vector<std::string>> drugs;
    for (long i = 0; i < count; ++i) {
        std::vector<std::string> drug = {heading, code};
        for (int j = 0; j < 5; ++j) drug.push_back(reader.Text());
        for (int j = 0; j < 7; ++j) reader.Amount(err::BadAmount);
        drugs.push_back(std::move(drug));
    }
    reader.Amount(err::BadAmount);
    for (int i = 0; i < 2; ++i) reader.Text();
    for (int i = 0; i < 5; ++i) reader.Amount(err::BadAmount);
    for (int i = 0; i < 4; ++i) reader.Text();
    for (int i = 0; i < 2; ++i) reader.Amount(err::BadAmount);
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (state.services.valuations.size() + drugs.size() > kMaxValuations) {
        throw Refusal{err::ValuationTableFull};
    }
    for (auto& drug : drugs) {
        const std::string name = drug[3];  // after the heading, code and mark
        Keep(state, name, std::move(drug));
    }
    return {};
}

}  // namespace

void RegisterPharmacy(PrinterModel& model) {
    model.Register("*y", CompoundValuation);
    model.Register("@r", PrescriptionValuation);
}

}  // namespace fpsim
