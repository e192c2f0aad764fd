#include "simulator/state_rules.h"

#include <array>

#include "simulator/refusal.h"

namespace fpsim {

namespace {

constexpr std::size_t kModes = 5;
constexpr std::size_t kNeeds = 7;

// Rows follow Need, columns Mode: idle, receipt, invoice, pharmacy, non-fiscal.
constexpr std::array<std::array<int, kModes>, kNeeds> kTable = {{
    {0, err::InTransaction, err::InTransaction, err::InTransaction, err::NotNowForbidden},
    {0, err::AlreadyBegun, err::AlreadyBegun, err::AlreadyBegun, err::NotNowForbidden},
    {err::ReceiptNotBegun, 0, 0, 0, err::ReceiptNotBegun},
    {err::ReceiptNotBegun, err::NotNowForbidden, err::NotNowForbidden, 0, err::ReceiptNotBegun},
    {err::EndNotBegun, 0, 0, 0, err::EndNotBegun},
    {err::EndNotBegun, 0, err::NotNowForbidden, err::NotNowForbidden, err::EndNotBegun},
    {err::WrongMode, err::WrongMode, err::WrongMode, err::WrongMode, 0},
}};

}  // namespace

int RefusalFor(Mode mode, Need need) {
    return kTable[static_cast<std::size_t>(need)][static_cast<std::size_t>(mode)];
}

void Require(const PrinterState& state, Need need) {
    if (int code = RefusalFor(state.mode, need)) throw Refusal{code};
}

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Idle: return "idle";
        case Mode::Receipt: return "receipt";
        case Mode::Invoice: return "invoice";
        case Mode::Pharmacy: return "pharmacy";
        case Mode::NonFiscal: return "nonfiscal";
    }
    return "";
}

}  // namespace fpsim
