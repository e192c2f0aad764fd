/*
 * Computes a pharmacy receipt's fee total and tax-group total, builds the packets that send it to
 * the printer, and loads and stores it as INI text. Each computation walks only the document rows
 * of the line grid and parses the cell texts again on every call. The send plan works out both
 * totals once and then repeats begin, lines and end for each copy. Storing starts from the
 * existing text, writes the type flag, and erases the footer, line and ending sections before
 * writing them again.
 */
#include "documents/model/pharmacy.h"

#include <array>
#include <cmath>

#include "core/ini_file.h"
#include "documents/model/cells.h"
#include "documents/model/money_rounding.h"
#include "documents/model/receipt.h"
#include "documents/model/receipt_file.h"
#include "documents/model/receipt_send.h"

namespace fp::doc {

const char* const kPharmacyFileFilter =
    "Pliki paragonów aptecznych (*.apt)|*.apt|Wszystkie pliki (*.*)|*.*";
const char* const kNewPharmacyName = "Nowy paragon apteczny";

namespace {

const char* const kType = "Type";
const char* const kExtraLines = "Extra lines";
const char* const kReceiptLines = "Receipt lines";
const char* const kEnding = "Ending";

double Quantity(const PharmacyReceipt& r, int row) {
    return ReadQuantity(r.lines.Cell(row, kPharmacyQuantity));
}

Money Price(const PharmacyReceipt& r, int row) {
    return ReadMoneyOr0(r.lines.Cell(row, kPharmacyPrice));
}

Money Fee(const PharmacyReceipt& r, int row) {
    // Passing the read fee through RoundMoney brings it to whole grosz, the same way line values
    // are rounded.
    return RoundMoney(ToUnits(ReadMoneyOr0(r.lines.Cell(row, kPharmacyFee))));
}

Packet Command(std::string body, bool line = false) {
    Packet packet;
    packet.body = std::move(body);
    packet.line = line;
    return packet;
}

}  // namespace

std::vector<std::string> PharmacyColumnNames() {
    return Cp1250List({"Nazwa Towaru", "Ilość", "PTU", "Cena", "Opłata", "Recepta"});
}

Money FeesTotal(const PharmacyReceipt& r) {
    Money total = 0;
    const int rows = r.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        const Money fee = Fee(r, row);
        const Money magnitude = fee < 0 ? -fee : fee;
        // The sign comes from the quantity, not from the fee: a fee of −3.00 with quantity 2 adds
        // 3.00, and a fee of 3.00 with quantity −1 or 0 takes 3.00 off.
        total += Quantity(r, row) > 0 ? magnitude : -magnitude;
    }
    return total;
}

Money PharmacyTotal(const PharmacyReceipt& r) {
    static const std::string kLetters = "ABCDEFGZ";
    std::array<Money, 8> groups{};
    const int rows = r.lines.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        const std::string& rate = r.lines.Cell(row, kPharmacyRate);
        // Each line's value is rounded to grosz before it joins its group. For example, two lines
        // of 0.333 × 1.00 each add 0.33, giving 0.66. "Z" is the eighth group.
        if (rate.size() != 1 || kLetters.find(rate[0]) == std::string::npos) continue;
        groups[kLetters.find(rate[0])] += RoundMoney(Quantity(r, row) * ToUnits(Price(r, row)));
    }
    Money total = 0;
    // Each group passes through RoundMoney again before the groups are added.
    for (Money group : groups) total += RoundMoney(ToUnits(group));
    return total;
}

void CalculatePharmacy(PharmacyReceipt& r, char decimalSeparator) {
    // The cash field gets two decimals and the caller's separator.
    r.cash = FormatMoney(FeesTotal(r), 2, decimalSeparator);
}

SendPlan PharmacySendPlan(const PharmacyReceipt& r, cmd::BuildContext ctx) {
    // ctx is a copy, so forcing '.' here affects only this plan. Printer commands carry '.'
    // whatever the user's locale.
    ctx.outputDecimalSeparator = '.';
    // An invalid copies text throws ConversionError before any packet is built. "0" gives a plan
    // with no packets.
    const int copies = CopyCount(r.copies);
    SendPlan plan;
    plan.clearInput = false;
    plan.collect = true;
    plan.errorQuestion = kStopGenerationQuestion;
    const int rows = r.lines.DocumentRows();
    // Both totals are computed once, outside the copy loop, so every copy sends the same amounts.
    const std::string total = AmountText(PharmacyTotal(r));
    const std::string fees = AmountText(FeesTotal(r));
    for (int copy = 0; copy < copies; ++copy) {
        // An on-line receipt begins with a line count of 0; an off-line one announces its row
        // count up front.
        plan.packets.push_back(Command(cmd::BeginPharmacyReceipt(r.online ? 0 : rows)));
        for (int row = 1; row <= rows; ++row) {
            // The line value is sent as a magnitude while price and quantity go as typed: quantity
            // −2 at 1.50 sends a value of 3.00.
            const Money value = RoundMoney(std::abs(Quantity(r, row) * ToUnits(Price(r, row))));
            plan.packets.push_back(Command(
                cmd::PharmacyLine(ctx, row, r.lines.Cell(row, kPharmacyName),
                                  AmountText(Fee(r, row)), r.lines.Cell(row, kPharmacyPrescription),
                                  AmountText(value), AmountText(Price(r, row)),
                                  r.lines.Cell(row, kPharmacyRate),
                                  r.lines.Cell(row, kPharmacyQuantity)),
                true));
        }
        plan.packets.push_back(
            Command(cmd::EndPharmacyReceipt(ctx, r.cashier, total, r.footer, fees, r.cash)));
    }
    return plan;
}

// Missing keys take the defaults: on-line, cash "0", cashier "00A", one copy. ReadGrid throws
// fp::Error when the file names a row past the table.
PharmacyReceipt LoadPharmacyReceipt(std::string_view bytes) {
    IniFile file;
    file.Parse(bytes);
    PharmacyReceipt r;
    r.online = file.ReadBool(kType, "ONLINE", true);
    r.footer = ReadLines(file, kExtraLines);
    ReadGrid(file, kReceiptLines, r.lines);
    r.cash = file.ReadString(kEnding, "Cash", "0");
    r.cashier = file.ReadString(kEnding, "Cashier", "00A");
    r.copies = file.ReadString(kEnding, "CopyCount", "1");
    return r;
}

std::string StorePharmacyReceipt(const PharmacyReceipt& r, std::string_view existing) {
    IniFile file;
    file.Parse(existing);
    file.WriteBool(kType, "ONLINE", r.online);
    file.EraseSection(kExtraLines);
    file.EraseSection(kReceiptLines);
    file.EraseSection(kEnding);
    WriteLines(file, kExtraLines, r.footer);
    WriteGrid(file, kReceiptLines, r.lines);
    file.WriteString(kEnding, "Cash", r.cash);
    file.WriteString(kEnding, "Cashier", r.cashier);
    file.WriteString(kEnding, "CopyCount", r.copies);
    return file.Text();
}

}  // namespace fp::doc
