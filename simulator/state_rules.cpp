#include "simulator/state_rules.h"

#include <array>

#include "simulator/refusal.h"

namespace fpsim {

namespace {

constexpr std::size_t kModes = 6;
constexpr std::size_t kNeeds = 10;

constexpr int kForbidden = err::NotNowForbidden;

// Rows follow Need, columns Mode: idle, receipt, invoice, pharmacy, non-fiscal, receipt
// closing.
constexpr std::array<std::array<int, kModes>, kNeeds> kTable = {{
    {0, err::InTransaction, err::InTransaction, err::InTransaction, kForbidden, err::InTransaction},
    {0, err::AlreadyBegun, err::AlreadyBegun, err::AlreadyBegun, kForbidden, err::AlreadyBegun},
    {err::ReceiptNotBegun, 0, 0, 0, err::ReceiptNotBegun, err::PaymentsSent},
    {err::ReceiptNotBegun, kForbidden, kForbidden, 0, err::ReceiptNotBegun, kForbidden},
    {err::EndNotBegun, 0, 0, 0, err::EndNotBegun, kForbidden},
    {err::EndNotBegun, 0, kForbidden, kForbidden, err::EndNotBegun, kForbidden},
    {err::WrongMode, err::WrongMode, err::WrongMode, err::WrongMode, 0, 0},
    {err::ReceiptNotBegun, 0, kForbidden, kForbidden, err::ReceiptNotBegun, err::PaymentsSent},
    {err::ReceiptNotBegun, 0, kForbidden, kForbidden, err::ReceiptNotBegun, 0},
    {err::EndNotBegun, kForbidden, kForbidden, kForbidden, err::EndNotBegun, 0},
}};

}  // namespace

int RefusalFor(Mode mode, Need need) {
    return kTable[static_cast<std::size_t>(need)][static_cast<std::size_t>(mode)];
}

void Require(const PrinterState& state, Need need) {
    // With the cover up the paper sensor sees no paper.
    if (state.coverOpen) throw Refusal{err::PaperOut};
    // After the end of the fiscal mode the printer sells nothing more.
    if (state.readOnly && need == Need::Begin) throw Refusal{err::WrongMode};
    // Nothing more is printed until paper is in.
    if (state.paperOut) throw Refusal{err::PaperOut};
    if (int code = RefusalFor(state.mode, need)) throw Refusal{code};
}

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Idle: return "idle";
        case Mode::Receipt: return "receipt";
        case Mode::Invoice: return "invoice";
        case Mode::Pharmacy: return "pharmacy";
        case Mode::NonFiscal: return "nonfiscal";
        case Mode::ReceiptClosing: return "receipt-closing";
    }
    return "";
}

}  // namespace fpsim
