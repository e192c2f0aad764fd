// Additional receipt lines "$z": deposits, the payment forms' settlement, footer lines with a
// keyword, info and euro lines, the buyer's id, and the end of a receipt whose fiscal part is
// closed.

#include "core/footer_keywords.h"
#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/last_receipt.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FooterKeyword;
using fp::kFooterEmptyLine;
using fp::kFooterFreeText;
using fp::kFooterPlainLine;

namespace {

// Each value is the first parameter of "$z", and AdditionalLine dispatches on it. InfoLines and
// EuroLines share AddTextLines, and BuyerId and PurchaseId share AddBuyerId.
enum Kind {
    DepositTaken = 4,
    DepositReturned = 8,
    PaymentsSettled = 12,
    FooterLine = 20,
    InfoLines = 24,
    Finalize = 28,
    EuroLines = 99,
    BuyerId = 100,
    PurchaseId = 101
};

// AddFooterLine and AddTextLines refuse a line that would take the kept footer past this many
// lines.
constexpr std::size_t kMaxFooterLines = 10;
constexpr std::size_t kMaxIdLength = 40;
constexpr long kLastEndType = 2;  // normal, without a cut, block mode

// Indexed by the buyer id's type minus one, so type 1 gives the first label and type 3 the last.
const char* const kBuyerIdLabels[] = {"NIP nabywcy", "REGON nabywcy", "PESEL nabywcy"};

// Refuses with the caller's code a text longer than maxLength, or one holding any byte below 0x20,
// such as CR, LF or a tab. Bytes from 0x80 up pass because each byte is compared as unsigned char.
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
    // The keyword comes from the second parameter, so an unknown id is refused before any text is
    // read.
    const std::optional<std::string_view> keyword = FooterKeyword(ParamOr(cmd, 1, -1));
    if (!keyword) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string text = reader.Text();
    CheckText(text, kPaperWidth, err::BadExtraLines);
    const long id = ParamOr(cmd, 1, -1);
    std::string line;
    // An empty-line id prints nothing, but its text was still checked above.
    if (id == kFooterEmptyLine) {
        line.clear();
    } else if (id == kFooterPlainLine || id == kFooterFreeText) {
        line = Shown(state, text);
    } else {
        // Any other known id prints its keyword as a label, as in "keyword: text".
        line = std::string(*keyword) + ": " + Shown(state, text);
    }
    // Once the fiscal part is closed, the line is printed at once and never enters the kept
    // footer, so the ten-line cap does not count it.
    if (state.mode == Mode::ReceiptClosing) {
        RequireRoom(state);
        Print(state, std::move(line));
        return {};
    }
    std::vector<std::string>& footer = state.document.footer;
    // Checked before the push, so the tenth line is accepted and the eleventh is refused.
    if (footer.size() == kMaxFooterLines) throw Refusal{err::BadExtraLines};
    footer.push_back(std::move(line));
    return {};
}

// "4$z" / "8$z" text CR quantity CR amount "/": a deposit taken or returned, as a line of the
// receipt with its own text.
Outcome AddDeposit(PrinterState& state, const Command& cmd, bool taken) {
    Require(state, Need::Item);
    RequireRoom(state);
    if (cmd.params.size() != 1) throw Refusal{err::BadParameterCount};
    FieldReader reader(cmd.fields);
    const std::string text = reader.Text();
    // The quantity stays as text for the printout and the record, and is parsed only to validate
    // it.
    const std::string quantity = reader.Text();
    CheckText(text, kPaperWidth, err::BadName);
    const fp::Money amount = reader.Amount(err::BadDeposit);
    const std::optional<fp::Money> count = fp::ParseQuantity(quantity);
    // A zero amount, or a quantity that does not parse or is not positive, is refused before any
    // total changes.
    if (amount == 0 || !count || *count <= 0) throw Refusal{err::BadDeposit};
    fp::Money& sum = taken ? state.document.depositsTaken : state.document.depositsReturned;
    // The limit is checked before adding, so a refused deposit leaves the running total as it was.
    if (sum + amount > fp::kMaxAmount) throw Refusal{err::BadDeposit};
    sum += amount;
    // A returned deposit is recorded with a negative amount and printed with a positive one.
    RecordDeposit(state, text, quantity, taken ? amount : -amount);
    Print(state, Shown(state, text) + " x" + Shown(state, quantity));
    PrintAmount(state, taken ? "Kaucja pobrana" : "Kaucja zwrócona", amount);
    return {};
}

// "12$z": the payment forms reported so far, printed as a block.
Outcome SettlePayments(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptItem);
    if (cmd.params.size() != 1 || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    // There must be at least one reported payment form to settle.
    if (state.document.payments.empty()) throw Refusal{err::BadPaymentForm};
    RequireRoom(state);
    Print(state, "Rozliczenie form płatności");
    for (const ReportedPayment& p : state.document.payments)
        PrintAmount(state, "  forma " + std::to_string(p.form) + " " + Shown(state, p.name),
                    p.amount);
    return {};
}

// "24;{n}$z" and "99;{n}$z" with n lines: information lines and the euro payment's lines,
// printed with the receipt's footer.
Outcome AddTextLines(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptFooter);
    if (cmd.params.size() != 2) throw Refusal{err::BadParameterCount};
    const long count = ParamOr(cmd, 1, -1);
    std::vector<std::string>& footer = state.document.footer;
    // The cap counts the lines already kept, even when these lines will be printed at once. For
    // example, with 8 kept lines a count of 3 is refused. A count below 1 is refused too.
    if (count < 1 || footer.size() + static_cast<std::size_t>(count) > kMaxFooterLines)
        throw Refusal{err::BadExtraLines};
    FieldReader reader(cmd.fields);
    std::vector<std::string> lines;
    for (long i = 0; i < count; ++i) {
        std::string line = reader.Text();
        CheckText(line, kPaperWidth, err::BadExtraLines);
        lines.push_back(Shown(state, line));
    }
    // Text left over after count lines is refused, so the count must match the fields exactly.
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    // The euro heading goes first and is printed or kept together with the lines.
    if (ParamOr(cmd, 0, 0) == EuroLines) lines.insert(lines.begin(), "Płatność w EURO:");
    if (state.mode == Mode::ReceiptClosing) {
        for (std::string& line : lines) Print(state, std::move(line));
        return {};
    }
    footer.insert(footer.end(), lines.begin(), lines.end());
    return {};
}

// "28;{endType}$z": the receipt's last lines; the printer is idle again.
Outcome FinalizeReceipt(PrinterState& state, const Command& cmd) {
    Require(state, Need::Finalize);
    // The end type is the second parameter and is 0 when it is absent.
    const long endType = ParamOr(cmd, 1, 0);
    if (cmd.params.size() > 2 || endType < 0 || endType > kLastEndType) {
        throw Refusal{err::BadParameter};
    }
    // The trailer is moved out and then cleared, so the state holds an empty trailer afterwards.
    PrintTrailer(state, std::move(state.closingTrailer));
    state.closingTrailer.clear();
    EndPrintout(state);
    state.mode = Mode::Idle;
    state.lastTransactionOk = true;
    return {};
}

// "100;{type}$z" id CR with 1 NIP, 2 REGON, 3 PESEL; "101$z" id CR, a purchase id.
Outcome AddBuyerId(PrinterState& state, const Command& cmd, long kind) {
    Require(state, Need::ReceiptItem);
    // A purchase id has no type parameter. Type 0 keeps the label table unindexed and skips the
    // NIP branch below.
    const long type = kind == PurchaseId ? 0 : ParamOr(cmd, 1, -1);
    if ((kind == BuyerId && (type < 1 || type > 3)) ||
        (kind == PurchaseId && cmd.params.size() != 1)) {
        throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    const std::string id = reader.Text();
    // The id must be 1 to 40 characters long, with no control bytes.
    if (id.empty()) throw Refusal{err::BadParameter};
    CheckText(id, kMaxIdLength, err::BadParameter);
    const std::string label =
        kind == PurchaseId ? "Identyfikator zakupowy" : kBuyerIdLabels[type - 1];
    state.document.footer.push_back(label + ": " + Shown(state, id));
    // Only a NIP (type 1) is also stored on the last-receipt record, and only when OpenReceipt
    // returns one.
    if (type == 1) {
        if (LastReceipt* receipt = OpenReceipt(state)) receipt->buyerNip = id;
    }
    return {};
}

Outcome AdditionalLine(PrinterState& state, const Command& cmd) {
    // A missing first parameter reads as -1 and falls to the refusal.
    switch (const long kind = ParamOr(cmd, 0, -1)) {
        case DepositTaken: return AddDeposit(state, cmd, true);
        case DepositReturned: return AddDeposit(state, cmd, false);
        case PaymentsSettled: return SettlePayments(state, cmd);
        case FooterLine: return AddFooterLine(state, cmd);
        case InfoLines:
        case EuroLines: return AddTextLines(state, cmd);
        case Finalize: return FinalizeReceipt(state, cmd);
        case BuyerId:
        case PurchaseId: return AddBuyerId(state, cmd, kind);
        default: throw Refusal{err::BadParameter};
    }
}

}  // namespace

void RegisterReceiptFooter(PrinterModel& model) {
    model.Register("$z", AdditionalLine);
}

}  // namespace fpsim
