// Opening documents and what goes into them: sale lines, pharmacy lines, deposits; the drawer.

#include "core/money.h"
#include "core/text_utils.h"
#include "simulator/field_reader.h"
#include "simulator/last_receipt.h"
#include "simulator/model_control.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::kMaxAmount;
using fp::kMaxQuantity;
using fp::kUnit;
using fp::LineValue;
using fp::Money;
using fp::ParseQuantity;
using fp::PercentOf;

namespace {

constexpr int kMaxHeaderLines = 10;
constexpr int kMaxPharmacyHeaderLines = 3;
constexpr int kMaxBuyerLines = 8;
constexpr std::size_t kNamedLineParams = 4;
constexpr long kPrintedDiscountName = 16;  // the discount's own name is printed
constexpr std::size_t kMaxDescription = 255;

enum DepositKind { Taken = 6, TakenStorno = 7, Returned = 10, ReturnedStorno = 11 };

bool IsDepositKind(long kind) {
    return kind == Taken || kind == TakenStorno || kind == Returned || kind == ReturnedStorno;
}

void OpenDocument(PrinterState& state, Mode mode, std::string_view title) {
    state.mode = mode;
    state.document = Document{};
    state.drawerOpen = false;
    BeginPrintout(state, title);
}

void PrintTexts(PrinterState& state, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Print(state, Shown(state, line));
}

// "{lines}$h", "{lines};{n}$h" + n header lines, "{lines};0;{return}$h",
// "{lines};{n};0;{idType};{pl}$h" + n header lines + the customer's number.
Outcome BeginReceipt(PrinterState& state, const Command& cmd) {
    if (ParamOr(cmd, 0, 0) < 0) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    std::vector<std::string> lines =
        ReadLines(reader, LineCount(ParamOr(cmd, 1, 0), kMaxHeaderLines));
    bool isReturn = cmd.params.size() == 3 && ParamOr(cmd, 2, 0) == 1;
    std::string customer;
    if (cmd.params.size() == 5 && ParamOr(cmd, 3, 0) > 0) customer = reader.Text();

    OpenDocument(state, Mode::Receipt, isReturn ? "PARAGON FISKALNY - ZWROT" : "PARAGON FISKALNY");
    StartReceipt(state, customer);
    PrintTexts(state, lines);
    if (!customer.empty()) Print(state, "NIP nabywcy: " + Shown(state, customer));
    return {};
}

// "{f};{L};{kind};{description};{margin};{form};{copies};0;0;{sign}[;{pl}]$h" + number,
// L buyer lines, NIP, then payment date, payment form, receiver, issuer, system number.
Outcome BeginInvoice(PrinterState& state, const Command& cmd) {
    static const char* const kLabels[] = {
        "Termin płatności: ", "Forma płatności: ", "Odbiorca: ", "Wystawił: ", "Nr systemowy: "};
    FieldReader reader(cmd.fields);
    std::string number = reader.Text();
    std::vector<std::string> buyer =
        ReadLines(reader, LineCount(ParamOr(cmd, 1, 0), kMaxBuyerLines));
    std::string nip = reader.Text();
    std::vector<std::string> more;
    for (std::size_t i = 0; i < std::size(kLabels); ++i) more.push_back(reader.OptionalText());

    OpenDocument(state, Mode::Invoice, "FAKTURA VAT nr " + Shown(state, number));
    state.document.number = number;
    Print(state, "Nabywca:");
    PrintTexts(state, buyer);
    Print(state, "NIP: " + Shown(state, nip));
    for (std::size_t i = 0; i < more.size(); ++i) {
        if (!more[i].empty()) Print(state, kLabels[i] + Shown(state, more[i]));
    }
    for (std::string& line : state.invoiceOptions) Print(state, std::move(line));
    state.invoiceOptions.clear();
    return {};
}

// "{copies};{buyer};{seller};{paid};{YY};{MM};{DD};{P1};{P2};{idType};{P3}[;{label}]@c" payment
// date CR, payment form CR, receiver CR, issuer CR, paid CR, system number CR [, info CR,
// buyer CR]: how the next invoice is printed.
Outcome InvoiceOptions(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    constexpr std::size_t kParams = 11;
    const bool v2017 = cmd.params.size() == kParams + 1;
    if (cmd.params.size() != kParams && !v2017) throw Refusal{err::BadParameterCount};
    struct Range {
        std::size_t param;
        long high;
    };
    constexpr Range kRanges[] = {{0, 9},  {1, 2},   {2, 2}, {3, 1},
                                 {7, 63}, {8, 255}, {9, 2}, {10, 31}};
    for (const Range& r : kRanges) {
        const long value = ParamOr(cmd, r.param, -1);
        if (value < 0 || value > r.high) throw Refusal{err::BadParameter};
    }
    if (v2017 && ParamOr(cmd, kParams, -1) != 0 && ParamOr(cmd, kParams, -1) != 1)
        throw Refusal{err::BadParameter};
    const Date sale{2000 + DatePart(cmd, 4), DatePart(cmd, 5), DatePart(cmd, 6)};
    if (sale.month < 1 || sale.month > 12 || sale.day < 1 || sale.day > 31)
        throw Refusal{err::BadDate};
    static const char* const kLabels[] = {
        "Termin płatności: ", "Forma płatności: ", "Odbiorca: ", "Wystawił: ",
        "Zapłacono: ",        "Nr systemowy: ",    "",           "Nabywca: "};
    FieldReader reader(cmd.fields);
    std::vector<std::string> lines = {"Kopie: " + std::to_string(ParamOr(cmd, 0, 0))};
    const std::size_t texts = v2017 ? 8 : 6;
    for (std::size_t i = 0; i < texts; ++i) {
        const std::string text = reader.Text();
        if (!text.empty()) lines.push_back(kLabels[i] + Shown(state, text));
    }
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.invoiceOptions = std::move(lines);
    return {};
}

// "$h": an invoice when it has ten or more parameters and the third is 1 or 2.
Outcome Begin(PrinterState& state, const Command& cmd) {
    Require(state, Need::Begin);
    long kind = cmd.params.size() >= 10 ? ParamOr(cmd, 2, 0) : 0;
    return kind == 1 || kind == 2 ? BeginInvoice(state, cmd) : BeginReceipt(state, cmd);
}

// "{lines};0$s", or "{lines};{n}[;{idType};{pl}]$s" + n lines + the customer's number.
Outcome BeginPharmacy(PrinterState& state, const Command& cmd) {
    Require(state, Need::Begin);
    if (ParamOr(cmd, 0, 0) < 0) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    std::vector<std::string> lines =
        ReadLines(reader, LineCount(ParamOr(cmd, 1, 0), kMaxPharmacyHeaderLines));
    std::string customer;
    if (ParamOr(cmd, 2, 0) > 0) customer = reader.Text();

    OpenDocument(state, Mode::Pharmacy, "PARAGON FISKALNY");
    StartReceipt(state, customer);
    Print(state, Centred("apteka"));
    PrintTexts(state, lines);
    if (!customer.empty()) Print(state, "NIP nabywcy: " + Shown(state, customer));
    return {};
}

struct Line {
    std::string name;
    Money quantity = 0;
    Money price = 0;
    Money value = 0;
    std::size_t rate = 0;
};

// Name, quantity and rate (none for a deposit) from their texts, price and value from the
// reader: checked in the order the printer reports them.
Line ReadLine(const PrinterState& state, std::string name, std::string_view quantityText,
              std::optional<std::string_view> rateText, FieldReader& reader) {
    CheckName(name);
    std::optional<Money> quantity = ParseQuantity(quantityText);
    if (!quantity || *quantity <= 0 || *quantity > kMaxQuantity) throw Refusal{err::BadQuantity};
    Line line{std::move(name), *quantity};
    if (rateText) line.rate = RateIndex(state, *rateText);
    line.price = reader.Amount(err::BadPrice);
    if (line.price == 0) throw Refusal{err::BadPrice};
    line.value = reader.Amount(err::BadValue);
    if (line.value != LineValue(line.quantity, line.price)) throw Refusal{err::BadValue};
    return line;
}

// Type 1 takes an amount off, 2 a percentage, 3 adds an amount, 4 a percentage.
// The last receipt's records number them as the receipt's discounts do.
int DiscountKind(long type) {
    static constexpr int kKinds[] = {0, 3, 1, 4, 2};
    return type >= 0 && type < 5 ? kKinds[type] : 0;
}

// A sale, or the storno of an earlier sale of the same goods at the same price and rate.
// `discountType` and `discount` are the line's own, as sent.
// `discountLabel` names the line's discount on paper (UTF-8); empty for the plain word.
void Book(PrinterState& state, const Line& line, Money value, bool storno, long discountType = 0,
          Money discount = 0, const std::string& discountLabel = {}) {
    Document& doc = state.document;
    Money& sum = doc.sums[line.rate];
    Sale* earlier = nullptr;
    if (storno) {
        for (Sale& sale : doc.sales) {
            if (sale.name == line.name && sale.rate == line.rate && sale.price == line.price &&
                sale.left >= line.quantity) {
                earlier = &sale;
                break;
            }
        }
        if (!earlier || sum < value) throw Refusal{err::StornoFailed};
    } else if (sum + value > kMaxAmount) {
        throw Refusal{err::SalesOverflow};
    }

    if (earlier) {
        earlier->left -= line.quantity;
        sum -= value;
    } else {
        doc.sales.push_back({line.name, line.rate, line.price, line.quantity});
        sum += value;
    }
    RememberGoods(state, line.name, line.rate);
    if (LastReceipt* receipt = OpenReceipt(state)) {
        Money sign = storno ? -1 : 1;
        receipt->lines.push_back({line.name, line.quantity, line.rate, line.price,
                                  sign * line.value, DiscountKind(discountType), discount,
                                  sign * value, storno});
    }
    PrintSale(state, line.name, line.quantity, line.price, line.value, line.rate, storno);
    if (value != line.value) {
        const std::string label = !discountLabel.empty() ? discountLabel
                                  : value < line.value   ? "rabat"
                                                         : "narzut";
        PrintAmount(state, "  " + label, storno ? line.value - value : value - line.value);
    }
}

// A text printed under a line, cut to the paper's width.
void PrintWrapped(PrinterState& state, const std::string& text) {
    const std::size_t width = kPaperWidth - 2;
    std::string line;
    std::size_t letters = 0;
    for (char c : text) {
        // Continuation bytes of a UTF-8 letter do not take room of their own.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && letters == width) {
            Print(state, "  " + line);
            line.clear();
            letters = 0;
        }
        line += c;
        if (!continuation) ++letters;
    }
    if (!line.empty()) Print(state, "  " + line);
}

// `code` and `quantity` go into the last receipt's record as received.
void ApplyDeposit(PrinterState& state, long kind, Money amount, std::string code,
                  std::string quantity) {
    Document& doc = state.document;
    Money& target = kind == Taken || kind == TakenStorno ? doc.depositsTaken : doc.depositsReturned;
    bool storno = kind == TakenStorno || kind == ReturnedStorno;
    if (amount == 0 || (storno && amount > target) || (!storno && target + amount > kMaxAmount)) {
        throw Refusal{err::BadDeposit};
    }
    target += storno ? -amount : amount;
    bool taken = kind == Taken || kind == TakenStorno;
    RecordDeposit(state, std::move(code), std::move(quantity), (taken == storno ? -1 : 1) * amount);
    const char* label = kind == Taken || kind == TakenStorno ? "Kaucja pobrana" : "Kaucja zwrócona";
    PrintAmount(state, std::string(label) + (storno ? " STORNO" : ""), storno ? -amount : amount);
}

// "{kind}$l" name CR quantity CR "P/" price "/" value "/": a deposit written as a line.
Outcome DepositLine(PrinterState& state, long kind, std::string name, std::string_view quantity,
                    FieldReader& reader) {
    if (!IsDepositKind(kind)) throw Refusal{err::BadParameter};
    Line line = ReadLine(state, std::move(name), quantity, std::nullopt, reader);
    Print(state, Shown(state, line.name));
    ApplyDeposit(state, kind, line.value, line.name, std::string(quantity));
    return {};
}

// "{row}[;{discountType}]$l" name CR quantity CR rate "/" price "/" value "/" [discount "/"];
// "{row};{discountType};{discountName};{described}$l" then also, with a discount, its name CR
// and, when described, the goods' description CR. Row 0 is the storno of an earlier line.
Outcome SaleLine(PrinterState& state, const Command& cmd) {
    Require(state, Need::Item);
    if (!state.document.payments.empty()) throw Refusal{err::PaymentsSent};
    RequireRoom(state);
    long row = ParamOr(cmd, 0, 1);
    long discountType = ParamOr(cmd, 1, 0);
    if (row < 0 || discountType < 0 || discountType > 4) throw Refusal{err::BadParameter};
    const bool named = cmd.params.size() == kNamedLineParams;
    const long discountNumber = named ? ParamOr(cmd, 2, 0) : 0;
    const long described = named ? ParamOr(cmd, 3, 0) : 0;
    if (discountNumber < 0 || (described != 0 && described != 1)) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    std::string quantity = reader.Text();
    std::string rate = reader.Number();
    if (fp::Trim(rate, " ") == "P")
        return DepositLine(state, row, std::move(name), quantity, reader);

    Line line = ReadLine(state, std::move(name), quantity, rate, reader);
    Money value = line.value;
    Money discount = 0;
    std::string discountName;
    if (discountType > 0) {
        discount = reader.Amount(err::BadDiscount);
        value = Discounted(value, discountType, discount);
        if (named) discountName = reader.Text();
    }
    std::string description;
    if (described) {
        description = reader.Text();
        if (description.empty() || description.size() > kMaxDescription) {
            throw Refusal{err::BadName};
        }
    }
    const bool printName = discountNumber == kPrintedDiscountName && !discountName.empty();
    Book(state, line, value, row == 0, discountType, discount,
         printName ? Shown(state, discountName) : std::string());
    if (!description.empty()) PrintWrapped(state, Shown(state, description));
    return {};
}

// "{row};{discountType};{discountNumber}^l" name CR description CR quantity CR rate "/"
// price "/" value "/" discount "/" discount name CR (the layout of the later protocols);
// a deposit "{kind}^l" name CR text CR quantity CR "P/" price "/" value "/".
Outcome DescribedSaleLine(PrinterState& state, const Command& cmd) {
    Require(state, Need::Item);
    if (!state.document.payments.empty()) throw Refusal{err::PaymentsSent};
    RequireRoom(state);
    const long row = ParamOr(cmd, 0, 1);
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    const std::string description = reader.Text();
    const std::string quantity = reader.Text();
    const std::string rate = reader.Number();
    if (fp::Trim(rate, " ") == "P")
        return DepositLine(state, row, std::move(name), quantity, reader);
    const long discountType = ParamOr(cmd, 1, 0);
    if (cmd.params.size() != 3) throw Refusal{err::BadParameterCount};
    if (row < 0 || discountType < 0 || discountType > 4 || ParamOr(cmd, 2, 0) < 0)
        throw Refusal{err::BadParameter};
    if (description.size() > kMaxDescription) throw Refusal{err::BadName};
    Line line = ReadLine(state, std::move(name), quantity, rate, reader);
    const std::string discountText = reader.Number();
    Money value = line.value;
    Money discount = 0;
    if (discountType > 0) {
        discount = ToAmount(discountText, err::BadDiscount);
        value = Discounted(value, discountType, discount);
    }
    const std::string discountName = reader.Text();
    Book(state, line, value, row == 0, discountType, discount,
         discountType > 0 && !discountName.empty() ? Shown(state, discountName) : std::string());
    if (!description.empty()) PrintWrapped(state, Shown(state, description));
    return {};
}

// "{row}$a" name CR quantity CR prescription CR rate "/" price "/" value "/" fee "/";
// "{row}^a" has the drug's code CR and description CR after the prescription.
Outcome PharmacyLine(PrinterState& state, const Command& cmd) {
    Require(state, Need::PharmacyItem);
    RequireRoom(state);
    long row = ParamOr(cmd, 0, 1);
    if (row < 0) throw Refusal{err::BadParameter};
    bool storno = row == 0;
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    std::string quantity = reader.Text();
    std::string prescription = reader.Text();
    const bool described = cmd.code == "^a";
    const std::string code = described ? reader.Text() : std::string();
    const std::string description = described ? reader.Text() : std::string();
    if (description.size() > kMaxDescription) throw Refusal{err::BadName};
    std::string rate = reader.Number();
    Line line = ReadLine(state, std::move(name), quantity, rate, reader);
    Money fee = reader.Amount(err::BadFee);
    Document& doc = state.document;
    if (fee > line.value || (storno && fee > doc.fees)) throw Refusal{err::BadFee};

    Book(state, line, line.value, storno);
    doc.fees += storno ? -fee : fee;
    doc.refunded += storno ? fee - line.value : line.value - fee;
    if (!prescription.empty()) Print(state, "  Rp: " + Shown(state, prescription));
    if (!code.empty()) Print(state, "  Kod: " + Shown(state, code));
    if (!description.empty()) PrintWrapped(state, Shown(state, description));
    PrintAmount(state, "  opłata", storno ? -fee : fee);
    // The drug's valuation, kept for its receipt, comes out under it.
    const auto valuation = state.services.valuations.find(line.name);
    if (!storno && valuation != state.services.valuations.end()) {
        Print(state, "  Wycena:");
        for (const std::string& text : valuation->second) {
            if (!text.empty()) Print(state, "    " + Shown(state, text));
        }
    }
    return {};
}

// "6$d", "7$d", "10$d", "11$d" amount "/" [number CR] [quantity CR] are deposits; any other
// number opens the drawer, whatever the printer is doing, except the display's numbers.
Outcome DepositOrDrawer(PrinterState& state, const Command& cmd) {
    if (IsDisplayCommand(cmd)) return DisplayCommand(state, cmd);
    long kind = ParamOr(cmd, 0, 1);
    if (!IsDepositKind(kind)) {
        ++state.drawerOpens;
        state.drawerOpen = true;
        return {};
    }
    Require(state, Need::Item);
    RequireRoom(state);
    FieldReader reader(cmd.fields);
    Money amount = reader.Amount(err::BadDeposit);
    std::string number = reader.OptionalText();
    std::string quantity = reader.OptionalText();
    ApplyDeposit(state, kind, amount, number, quantity);
    if (!number.empty()) Print(state, "  nr " + Shown(state, number));
    return {};
}

}  // namespace

void RegisterDocuments(PrinterModel& model) {
    model.Register("$h", Begin);
    model.Register("$s", BeginPharmacy);
    model.Register("$l", SaleLine);
    model.Register("$a", PharmacyLine);
    model.Register("^l", DescribedSaleLine);
    model.Register("@c", InvoiceOptions);
    model.Register("^a", PharmacyLine);
    model.Register("$d", DepositOrDrawer);
}

}  // namespace fpsim
