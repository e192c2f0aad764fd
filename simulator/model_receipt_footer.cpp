// Additional receipt lines "$z": footer lines with a keyword, the buyer's id, and the end of
// a receipt whose fiscal part is closed.

#include "core/footer_keywords.h"
#include "simulator/field_reader.h"
#include "simulator/last_receipt.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FooterKeyword;
using fp::kFooterEmptyLine;
using fp::kFooterFreeText;
using fp::kFooterPlainLine;

namespace {

enum Kind { FooterLine = 20, Finalize = 28, BuyerId = 100, PurchaseId = 101 };

constexpr std::size_t kMaxFooterLines = 10;
constexpr std::size_t kMaxIdLength = 40;
constexpr long kLastEndType = 2;  // normal, without a cut, block mode

const char* const kBuyerIdLabels[] = {"NIP nabywcy", "REGON nabywcy", "PESEL nabywcy"};

void CheckText(std::string_view text, std::size_t maxLength, int code) {
    if (text.size() > maxLength) throw Refusal{code};
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{code};
    }
}

// "20;{id}$z" text CR: printed at once after the fiscal part, else kept for the closing.
Outcome AddFooterLine(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptFooter);
    if (cmd.params.size() != 2) throw Refusal{err::BadParameterCount};
    const std::optional<std::string_view> keyword = FooterKeyword(ParamOr(cmd, 1, -1));
    if (!keyword) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string text = reader.Text();
    CheckText(text, kPaperWidth, err::BadExtraLines);
    const long id = ParamOr(cmd, 1, -1);
    std::string line;
    if (id == kFooterEmptyLine) {
        line.clear();
    } else if (id == kFooterPlainLine || id == kFooterFreeText) {
        line = Shown(state, text);
    } else {
        line = std::string(*keyword) + ": " + Shown(state, text);
    }
    if (state.mode == Mode::ReceiptClosing) {
        RequireRoom(state);
        Print(state, std::move(line));
        return {};
    }
    std::vector<std::string>& footer = state.document.footer;
    if (footer.size() == kMaxFooterLines) throw Refusal{err::BadExtraLines};
    footer.push_back(std::move(line));
    return {};
}

// "28;{endType}$z": the receipt's last lines; the printer is idle again.
Outcome FinalizeReceipt(PrinterState& state, const Command& cmd) {
    Require(state, Need::Finalize);
    const long endType = ParamOr(cmd, 1, 0);
    if (cmd.params.size() > 2 || endType < 0 || endType > kLastEndType) {
        throw Refusal{err::BadParameter};
    }
    for (std::string& line : state.closingTrailer) Print(state, std::move(line));
    state.closingTrailer.clear();
    EndPrintout(state);
    state.mode = Mode::Idle;
    state.lastTransactionOk = true;
    return {};
}

// "100;{type}$z" id CR with 1 NIP, 2 REGON, 3 PESEL; "101$z" id CR, a purchase id.
Outcome AddBuyerId(PrinterState& state, const Command& cmd, long kind) {
    Require(state, Need::ReceiptItem);
    const long type = kind == PurchaseId ? 0 : ParamOr(cmd, 1, -1);
    if ((kind == BuyerId && (type < 1 || type > 3)) ||
        (kind == PurchaseId && cmd.params.size() != 1)) {
        throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    const std::string id = reader.Text();
    if (id.empty()) throw Refusal{err::BadParameter};
    CheckText(id, kMaxIdLength, err::BadParameter);
    const std::string label =
        kind == PurchaseId ? "Identyfikator zakupowy" : kBuyerIdLabels[type - 1];
    state.document.footer.push_back(label + ": " + Shown(state, id));
    if (type == 1) {
        if (LastReceipt* receipt = OpenReceipt(state)) receipt->buyerNip = id;
    }
    return {};
}

Outcome AdditionalLine(PrinterState& state, const Command& cmd) {
    switch (const long kind = ParamOr(cmd, 0, -1)) {
        case FooterLine: return AddFooterLine(state, cmd);
        case Finalize: return FinalizeReceipt(state, cmd);
        case BuyerId:
        case PurchaseId: return AddBuyerId(state, cmd, kind);
        // Deposit, payment-form and currency lines are not modelled: refused as unknown.
        default: throw Refusal{err::UnknownCommand};
    }
}

}  // namespace

void RegisterReceiptFooter(PrinterModel& model) {
    model.Register("$z", AdditionalLine);
}

}  // namespace fpsim
