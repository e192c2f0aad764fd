/*
 * Holds the receipt's list captions and its arithmetic. Captions are converted from UTF-8 to
 * Windows-1250 on each call. Each item line's value is quantity × price rounded to grosz, adjusted
 * by the line discount and added to its tax group. Deposit lines are kept out of the groups and
 * summed by Deposits. ReceiptTotal rounds each group, after the whole-receipt discount if asked,
 * and adds them up. AmountDue and Change add the net deposits on top, and Calculate writes the
 * amount due into the cash payment.
 */
#include "documents/model/receipt.h"

#include <array>
#include <cmath>

#include "core/command_builders.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "core/whole_number.h"
#include "documents/model/money_rounding.h"

namespace fp::doc {

std::vector<std::string> Cp1250List(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* text : utf8) out.push_back(Utf8ToCp1250(text));
    return out;
}

namespace {

bool Macedonian(PrinterVersion version) {
    return version == PrinterVersion::Macedonian;
}

}  // namespace

std::vector<std::string> ReceiptTypeNames(PrinterVersion version) {
    // The indices match Receipt::type: the Polish version offers only the two sales, and the
    // Macedonian one adds the two returns.
    if (!Macedonian(version)) return Cp1250List({"Sprzedaż On-Line", "Sprzedaż Off-Line"});
    return Cp1250List({"Sprzedaż On-Line", "Sprzedaż Off-Line", "Zwrot On-Line", "Zwrot Off-Line"});
}

std::vector<std::string> CloseModeNames(PrinterVersion version) {
    std::vector<std::string> names =
        Cp1250List({"Akceptacja bez form płatności", "Akceptacja z formami płatności (1)",
                    "Akceptacja z formami płatności (2)"});
    // Dropping "(2)" leaves the Macedonian version two modes, the count CloseModeCount gives.
    if (Macedonian(version)) names.pop_back();
    return names;
}

std::vector<std::string> PaymentRowNames(PrinterVersion version) {
    if (Macedonian(version))
        return Cp1250List({"Gotówką", "Kartą", "Czekiem", "Bonem", "Gotówką w innej walucie"});
    return Cp1250List({"Gotówką", "Kartą", "Czekiem", "Bonem", "W innej formie", "Kredytem"});
}

std::vector<std::string> PaymentColumnNames(PrinterVersion version) {
    if (Macedonian(version)) return Cp1250List({"Płatność:", "Kwota zł", "Nazwa", "Waluta"});
    return Cp1250List({"Płatność:", "Kwota zł", "Nazwa"});
}

std::vector<std::string> EndTypeNames() {
    return Cp1250List(
        {"Zakonczenie normalne", "Zakonczenie bez odciecia", "Wejscie w specjalny tryb blokowy"});
}

std::vector<std::string> ReceiptColumnNames() {
    return Cp1250List({"Nazwa Towaru", "Ilość", "PTU", "Cena", "Rabat"});
}

Money WholeDiscount(const Receipt& receipt) {
    return ReadMoney(receipt.discount).value_or(0);
}

int WholeDiscountSign(const Receipt& receipt) {
    using cmd::ReceiptDiscount;
    const Money d = WholeDiscount(receipt);
    // A positive discount is a percentage off and a negative one a percentage on; text that is no
    // number reads as 0, which is None.
    const ReceiptDiscount kind = d == 0  ? ReceiptDiscount::None
                                 : d > 0 ? ReceiptDiscount::PercentOff
                                         : ReceiptDiscount::PercentOn;
    return static_cast<int>(kind);
}

Money ItemLineValue(const Receipt& receipt, int row, const DocumentSettings& settings) {
    const LineGrid& lines = receipt.lines;
    const double quantity = ReadQuantity(lines.Cell(row, kQuantity));
    const Money price = ReadMoneyOr0(lines.Cell(row, kPrice));
    Money value = RoundMoney(quantity * ToUnits(price));
    const std::optional<LineDiscount> discount = ReadLineDiscount(lines.Cell(row, kDiscount));
    // The whole line is lost, not only its discount: quantity 2 at 3.00 with discount "x" counts 0
    // rather than 6.00.
    if (!discount) return 0;
    if (discount->percent)
        value = ApplyPercent(value, discount->amount, settings.discountMethod);
    else if (quantity > 0)
        value -= discount->amount;
    else
        value += discount->amount;
    return RoundMoney(ToUnits(value));
}

Money ReceiptTotal(const Receipt& receipt, const DocumentSettings& settings, bool withDiscount) {
    std::array<Money, 7> groups{};
    const int rows = receipt.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        // Deposit lines are counted only by Deposits. A line whose rate gives no tax group is
        // still valued but joins no group.
        if (IsDepositName(receipt.lines.Cell(row, kName))) continue;
        const std::optional<int> group =
            ReceiptTaxGroup(receipt.lines.Cell(row, kRate), receipt.Macedonian());
        const Money value = ItemLineValue(receipt, row, settings);
        if (group) groups[static_cast<std::size_t>(*group)] += value;
    }
    Money total = 0;
    const Money discount = WholeDiscount(receipt);
    for (Money group : groups) {
        // The discount is applied per group and each group is rounded before the sum, so the total
        // can differ by a grosz from discounting the sum.
        if (withDiscount) group = ApplyPercent(group, discount, settings.discountMethod);
        total += RoundMoney(ToUnits(group));
    }
    // In the Macedonian version the half-unit rounding is applied once, to the sum of the groups.
    return receipt.Macedonian() ? RoundHalfUnit(total) : total;
}

DepositTotals Deposits(const Receipt& receipt) {
    DepositTotals totals;
    const int rows = receipt.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        const std::string& name = receipt.lines.Cell(row, kName);
        if (!IsDepositName(name)) continue;
        const double quantity = ReadQuantity(receipt.lines.Cell(row, kQuantity));
        const Money value =
            RoundMoney(quantity * ToUnits(ReadMoneyOr0(receipt.lines.Cell(row, kPrice))));
        const int kind = DepositKind(name, quantity);
        // Only kinds 1 to 4 are counted; any other kind adds to neither total.
        if (kind == 1 || kind == 2) totals.taken += value;
        if (kind == 3 || kind == 4) totals.returned += value;
    }
    return totals;
}

std::string PaymentText(const Receipt& receipt, int row) {
    // Rows follow the payments array, whose index 0 is unused; any other row reads as "0".
    if (row < 1 || row > 6) return "0";
    std::string text = Trim(receipt.payments[static_cast<std::size_t>(row)].amount);
    return text.empty() ? "0" : text;
}

bool PaymentPresent(const Receipt& receipt, int row) {
    return ReadMoneyOr0(PaymentText(receipt, row)) > 0;
}

Money Change(const Receipt& receipt, const DocumentSettings& settings) {
    Money paid = 0;
    for (int row = 1; row <= receipt.PaymentRows(); ++row) {
        const Money amount = ReadMoneyOr0(PaymentText(receipt, row));
        // Negative amounts are skipped rather than subtracted.
        if (amount > 0) paid += amount;
    }
    paid = RoundMoney(ToUnits(paid));
    const Money due = ReceiptTotal(receipt, settings, true) + Deposits(receipt).Net();
    // For example, 50.00 paid against 42.30 due gives 7.70; paying less gives 0.
    return paid > due ? paid - due : 0;
}

std::string AmountDue(const Receipt& receipt, const DocumentSettings& settings,
                      char decimalSeparator) {
    const Money sum = ReceiptTotal(receipt, settings, true) + Deposits(receipt).Net();
    // A negative sum, for instance when returned deposits outweigh the sales, shows as "0".
    return sum < 0 ? "0" : FormatMoney(sum, 2, decimalSeparator);
}

std::string TotalCaption(const Receipt& receipt, const DocumentSettings& settings,
                         char decimalSeparator) {
    return AmountDue(receipt, settings, decimalSeparator) + Utf8ToCp1250(" zł");
}

std::string Calculate(Receipt& receipt, const DocumentSettings& settings, char decimalSeparator) {
    const std::string shown = AmountDue(receipt, settings, decimalSeparator);
    // The loop starts at 1 because index 0 holds no payment row.
    for (std::size_t row = 1; row < receipt.payments.size(); ++row) {
        receipt.payments[row].amount.clear();
        receipt.payments[row].name.clear();
    }
    // Cash gets the text exactly as shown, so a negative amount due leaves cash at "0".
    receipt.payments[kCash].amount = shown;
    return shown + Utf8ToCp1250(" zł");
}

int OfflineLineCount(const LineGrid& lines) {
    int count = 0;
    while (count < lines.Rows()) {
        const std::string& name = lines.Cell(count + 1, kName);
        // Counting stops at the first deposit line even when item lines follow it.
        if (Trim(name).empty() || IsDepositName(name)) break;
        ++count;
    }
    return count;
}

bool FillCharacterTest(LineGrid& lines) {
    // Only row 1's name is checked. Rows 2–12 are overwritten in these four columns, and their
    // discount cells are left untouched.
    if (!Trim(lines.Cell(1, kName)).empty()) return false;
    int row = 1;
    // Characters 32–255 come in blocks of 20 (32–51, 52–71, …), ending with a 4-character block
    // 252–255, so 12 rows are filled.
    for (int first = 32; first <= 255; first += 20, ++row) {
        std::string name;
        for (int c = first; c < first + 20 && c <= 255; ++c) name += static_cast<char>(c);
        lines.SetCell(row, kName, name);
        lines.SetCell(row, kQuantity, "1");
        lines.SetCell(row, kRate, "A");
        lines.SetCell(row, kPrice, "1");
    }
    return true;
}

int CopyCount(std::string_view text) {
    WholeNumberRules rules;
    rules.trimBlanks = true;
    rules.sign = WholeNumberRules::Sign::None;
    // Blanks around the number are trimmed, no sign is accepted, and the value must be within
    // 0..999. The message converts the text back to UTF-8.
    const std::optional<int> copies = ParseWholeNumberIn<int>(text, 0, 999, rules);
    if (!copies)
        throw ConversionError("\"" + Cp1250ToUtf8(text) + "\" nie jest poprawną liczbą kopii.");
    return *copies;
}

}  // namespace fp::doc
