/*
 * Builds the generator's receipts one at a time from its settings. The constructor parses every
 * count once, and Next then turns each receipt into begin, line and end packets. Each line takes
 * the good at row_, and NextGood moves row_ on by the section choice, so the sequence of goods
 * carries across receipts. Line values are added to per-letter totals, which TotalsMismatch checks
 * against a printer status read until ZeroTotals clears them. GeneratorDatabasePlan walks the same
 * row choices to test the goods against the printer's database.
 */
#include "documents/model/generator_run.h"

#include <algorithm>

#include "core/cp1250.h"
#include "core/errors.h"
#include "core/whole_number.h"
#include "documents/model/cells.h"
#include "documents/model/money_rounding.h"

namespace fp::doc {

namespace {

// Edits with a fixed "Od:" or "Do:" in front may hand it over with the digits.
int ParseCount(std::string_view text) {
    // Accepts 0..99999 with no sign, so "Od: 12" gives 12 while "-1" or "100000" throw. The
    // message quotes the text as given, converted to UTF-8.
    std::string value = Trim(text);
    if (value.starts_with("Od:") || value.starts_with("Do:")) value = Trim(value.substr(3));
    WholeNumberRules rules;
    rules.sign = WholeNumberRules::Sign::None;
    const std::optional<int> number = ParseWholeNumberIn<int>(value, 0, 99999, rules);
    if (!number)
        throw ConversionError("\"" + Cp1250ToUtf8(text) + "\" nie jest poprawną liczbą całkowitą.");
    return *number;
}

// The '.' separator matches the ctx.outputDecimalSeparator that Next forces, so the amounts read
// the same whatever the user's locale.
std::string Amount(Money amount, int decimals = 2) {
    return FormatMoney(amount, decimals, '.');
}

// Next passes true only for the per-line packets; begin and end packets keep false.
Packet Command(std::string body, bool line = false) {
    Packet packet;
    packet.body = std::move(body);
    packet.line = line;
    return packet;
}

// The position in kTotalLetters is the slot in totals_: "A" gives 0 and "Z" gives 7, while "AB",
// "" or "X" give -1 and count nowhere.
int LetterIndex(std::string_view rate) {
    if (rate.size() != 1) return -1;
    const std::size_t at = kTotalLetters.find(rate.front());
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The value of a status line "Totalizer X = 12.50 zł".
std::optional<Money> TotalizerValue(const std::string& line) {
    // "Totalizer A = 12.50 zł" leaves "12.50" once the trailing non-digits are dropped; a line
    // with no " = " gives nothing.
    const std::size_t eq = line.find(" = ");
    if (eq == std::string::npos) return std::nullopt;
    std::string value = line.substr(eq + 3);
    while (!value.empty() && (value.back() < '0' || value.back() > '9')) value.pop_back();
    return ReadMoney(value);
}

const char* const kTotalizerPrefix = "Totalizer ";

}  // namespace

// Inclusive draw from 0 to n-1, so RandomBelow(r, 3) is 0, 1 or 2.
int RandomBelow(std::mt19937& random, int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// Protocol 1 selects the long form and 3 the variant; 2 (the settings default) and any other value
// select neither.
StatusForm StatusFormOf(int protocol) {
    switch (protocol) {
        case 1: return {true, false};
        case 3: return {false, true};
        default: return {};
    }
}

// Every text is parsed here, including the pause and report counts whose options are off, so a bad
// edit fails before anything is sent.
ReceiptGenerator::ReceiptGenerator(const Generator& generator, std::string activeLetters,
                                   std::mt19937& random)
    : generator_(generator), active_(std::move(activeLetters)), random_(random) {
    const GeneratorSettings& s = generator.settings;
    items_ = ParseCount(s.items);
    begin_ = ParseCount(s.begin);
    end_ = ParseCount(s.end);
    lines_ = ParseCount(s.lines);
    receipts_ = ParseCount(s.receipts);
    const int pause = ParseCount(s.frequency);
    pauseSeconds_ = s.frequencyOption == 1 ? pause : 0;
    reportEvery_ = ParseCount(s.receiptCount);
    nameMin_ = ParseCount(s.nameMinLength);
    nameMax_ = ParseCount(s.nameMaxLength);
    // The quantity is read as money, not as a whole number, so it may carry a fraction; it must
    // lie between 0 and 99999 whole units.
    const std::optional<Money> quantity = ReadMoney(s.quantity);
    if (!quantity || *quantity < 0 || *quantity > 99999 * kUnit)
        throw ConversionError("\"" + Cp1250ToUtf8(s.quantity) + "\" nie jest poprawną ilością.");
    quantity_ = *quantity;
    // For "Losowo", only named rows among the first min(items, table size) are drawn. With items
    // 10 and four rows where row 3 has no name, the draw is among {1, 2, 4}.
    if (s.section == 2) {
        const int limit = std::min(items_, static_cast<int>(generator.goods.size()));
        for (int row = 1; row <= limit; ++row) {
            if (Named(row)) drawable_.push_back(row);
        }
        if (drawable_.empty())
            throw Error("Wśród pierwszych " + std::to_string(items_) +
                        " towarów tabeli nie ma żadnego z nazwą: nie ma czego losować.");
    }
    // In "Losowo" this already takes a draw from the engine, so the seed's sequence starts here
    // and not at the first Next.
    row_ = FirstGood();
}

// Rows count from 1; a row outside the table counts as unnamed.
bool ReceiptGenerator::Named(int row) const {
    return row >= 1 && row <= static_cast<int>(generator_.goods.size()) &&
           !generator_.goods[static_cast<std::size_t>(row - 1)].name.empty();
}

int ReceiptGenerator::DrawNamed() {
    // Drawing until a named row comes up picks each named row alike: draw among them at once.
    return drawable_[static_cast<std::size_t>(
        RandomBelow(random_, static_cast<int>(drawable_.size())))];
}

int ReceiptGenerator::FirstGood() {
    switch (generator_.settings.section) {
        // "Od:" 0 is treated as row 1; a start past the table's end is kept, and Next then sends
        // lines with no good.
        case 1: return std::max(begin_, 1);
        case 2: return DrawNamed();
        default: return 1;
    }
}

int ReceiptGenerator::NextGood(int row) {
    const int rows = static_cast<int>(generator_.goods.size());
    switch (generator_.settings.section) {
        case 1: {
            const int last = std::min(end_, rows);
            // With begin 2, end 4 and five named rows, this yields 2, 3, 4, 2 and so on. An end
            // past the table is cut to its last row, and an unnamed next row also sends the walk
            // back to begin.
            return row != last && row < rows && Named(row + 1) ? row + 1 : std::max(begin_, 1);
        }
        case 2: return DrawNamed();
        // "Wszystkie towary" runs from row 1 until the table's end or the first unnamed row, then
        // starts again at 1.
        default: return row < rows && Named(row + 1) ? row + 1 : 1;
    }
}

std::string ReceiptGenerator::RandomName() {
    static const std::string kFallback = "abcdefghijklmnopqrstuvwxy";
    const std::string& characters =
        generator_.settings.nameCharacters.empty() ? kFallback : generator_.settings.nameCharacters;
    // Either edit may hold the larger number; a name has at least one character.
    const int low = std::max(std::min(nameMin_, nameMax_), 1);
    const int high = std::max({nameMin_, nameMax_, 1});
    const int length = low + RandomBelow(random_, high - low + 1);
    std::string name;
    for (int i = 0; i < length; ++i)
        name += characters[static_cast<std::size_t>(
            RandomBelow(random_, static_cast<int>(characters.size())))];
    return name;
}

// Takes the first character of the name that gives an active letter, either upper-cased or shifted
// up by 17. For example, '1' (49) shifted gives 'B' (66). When no character matches, the result is
// "A" even if "A" is not active.
std::string ReceiptGenerator::RandomRate(std::string_view name) const {
    for (const char c : name) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (active_.find(upper) != std::string::npos) return std::string(1, upper);
        const int shifted = static_cast<unsigned char>(c) + 17;
        if (shifted < 256 && active_.find(static_cast<char>(shifted)) != std::string::npos)
            return std::string(1, static_cast<char>(shifted));
    }
    return "A";
}

Money ReceiptGenerator::NextQuantity() {
    if (generator_.settings.quantitiesOption == 0) return quantity_;
    // Random quantities start at one whole unit (kUnit) and add 0 up to quantity_ minus one of
    // Money's smallest steps; a quantity of 0 gives exactly kUnit.
    return kUnit + RandomBelow(random_, static_cast<int>(quantity_));
}

int ReceiptGenerator::NextLineCount() {
    if (generator_.settings.linesOption == 0) return lines_;
    // Random counts run from 1 to lines_, while a fixed 0 gives a receipt with no lines.
    return 1 + RandomBelow(random_, lines_);
}

GeneratedReceipt ReceiptGenerator::Next(const cmd::BuildContext& baseCtx) {
    cmd::BuildContext ctx = baseCtx;
    ctx.outputDecimalSeparator = '.';
    const bool pharmacy = generator_.settings.pharmacy;
    GeneratedReceipt receipt;
    receipt.packets.push_back(
        Command(pharmacy ? cmd::BeginPharmacyReceipt(0) : cmd::BeginReceipt(0, false, false)));
    const int count = NextLineCount();
    for (int line = 1; line <= count; ++line) {
        GeneratedLine generated;
        generated.quantity = NextQuantity();
        // A range may begin past the table's end: its lines have no good.
        const bool inTable = row_ >= 1 && row_ <= static_cast<int>(generator_.goods.size());
        const Good table = inTable ? generator_.goods[static_cast<std::size_t>(row_ - 1)] : Good{};
        generated.good.price = table.price;
        if (generator_.settings.randomNames == 1) {
            generated.good.name = RandomName();
            generated.good.rate = RandomRate(generated.good.name);
        } else {
            generated.good.name = table.name;
            generated.good.rate = table.rate;
        }
        const Money price = ReadMoneyOr0(table.price);
        // Price times quantity, rounded to money, with kCent as the floor, so an empty or zero
        // price still sends a line worth one cent. Sums are capped rather than left to overflow.
        generated.value = std::max(RoundMoney(ToUnits(price) * ToUnits(generated.quantity)), kCent);
        receipt.total = AddCapped(receipt.total, generated.value);
        // A letter outside kTotalLetters adds to the receipt total only, so TotalsMismatch never
        // sees it.
        if (const int at = LetterIndex(generated.good.rate); at >= 0) {
            Money& total = totals_[static_cast<std::size_t>(at)];
            total = AddCapped(total, generated.value);
        }
        const std::string value = Amount(generated.value);
        const std::string quantity = Amount(generated.quantity, 4);
        const Good& g = generated.good;
        receipt.packets.push_back(Command(
            pharmacy ? cmd::PharmacyLine(ctx, line, g.name, value, "R 100%", value, g.price, g.rate,
                                         quantity)
                     : cmd::ReceiptLine(ctx, line, g.name, "", value, g.price, g.rate, quantity),
            true));
        receipt.lines.push_back(std::move(generated));
        // Advanced after every line, so the next receipt continues from where this one stopped.
        row_ = NextGood(row_);
    }
    const std::string total = Amount(receipt.total);
    if (pharmacy) {
        receipt.packets.push_back(
            Command(cmd::EndPharmacyReceipt(ctx, "00A", total, {}, total, total)));
    } else {
        // Closes with the fixed cashier "00A", no discount, and cash equal to the total, so no
        // change is due.
        cmd::ReceiptEnd end;
        end.cashierCode = "00A";
        end.discount = "0";
        end.cash = total;
        end.total = total;
        receipt.packets.push_back(Command(cmd::EndReceipt(ctx, end)));
    }
    return receipt;
}

// With current 6 and N 3, "Drukuj co" gives 9 and the random option gives 7, 8 or 9. An N of 0
// makes the random option give current + 1.
int ReceiptGenerator::NextDailyReport(int current) {
    switch (generator_.settings.dailyReport) {
        case 1: return current + reportEvery_;
        case 2: return current + 1 + RandomBelow(random_, reportEvery_);
        default: return 0;
    }
}

Money ReceiptGenerator::Total(char letter) const {
    const int at = LetterIndex(std::string_view(&letter, 1));
    return at < 0 ? 0 : totals_[static_cast<std::size_t>(at)];
}

std::vector<std::string> ReceiptGenerator::TotalsMismatch(
    const std::vector<std::string>& statusLines, char decimalSeparator) const {
    std::vector<std::string> out;
    for (const std::string& line : statusLines) {
        // The letter is the character right after the ten-character prefix "Totalizer ".
        if (!line.starts_with(kTotalizerPrefix) || line.size() <= 10) continue;
        const char letter = line[10];
        if (LetterIndex(std::string_view(&letter, 1)) < 0) continue;
        const Money kept = Total(letter);
        // A value that does not parse compares unequal to any kept total, so that line is reported
        // as a mismatch.
        if (TotalizerValue(line) != kept)
            out.push_back("Totalizer drukarki: " + line +
                          ", komputera: " + FormatMoney(kept, 2, decimalSeparator));
    }
    return out;
}

bool AnyTotalizerSet(const std::vector<std::string>& statusLines) {
    for (const std::string& line : statusLines) {
        // A value that does not parse counts as 0 here and does not force a daily report.
        if (line.starts_with(kTotalizerPrefix) && TotalizerValue(line).value_or(0) != 0)
            return true;
    }
    return false;
}

std::string CalculationErrorMessage(const std::vector<std::string>& mismatches) {
    std::string message = "Błąd obliczeniowy:\r\n";
    for (std::size_t i = 0; i < mismatches.size(); ++i)
        message += (i ? "\r\n" : "") + mismatches[i];
    return message;
}

std::string ProgressMessage(int number, int count) {
    return "Wydrukowano: " + std::to_string(number) + " z " + std::to_string(count);
}

// Uses the same rows as the generator, except that "Losowo" takes the first min(items, rows) rows
// in order instead of drawing. Bad counts throw ConversionError, as in the constructor.
SendPlan GeneratorDatabasePlan(const Generator& generator, const cmd::BuildContext& ctx) {
    const GeneratorSettings& s = generator.settings;
    const int rows = static_cast<int>(generator.goods.size());
    int first = 1;
    int last = rows;
    if (s.section == 1) {
        first = std::max(ParseCount(s.begin), 1);
        last = std::min(ParseCount(s.end), rows);
    } else if (s.section == 2) {
        last = std::min(ParseCount(s.items), rows);
    }
    SendPlan plan;
    plan.clearInput = false;
    plan.collect = true;
    const auto command = [](std::string body) {
        Packet packet;
        packet.body = std::move(body);
        // Collected without stopping on errors, so every good's answer comes back.
        packet.checkError = false;
        return packet;
    };
    plan.packets.push_back(command(cmd::DatabaseTest(ctx, 0, {}, {})));
    for (int row = first; row <= last; ++row) {
        const Good& good = generator.goods[static_cast<std::size_t>(row - 1)];
        // The first row with no name or no tax letter ends the list, even if later rows are
        // complete; a range that starts past its end sends only the opening and closing tests.
        if (good.name.empty() || good.rate.empty()) break;
        plan.packets.push_back(command(cmd::DatabaseTest(ctx, 1, good.name, good.rate)));
    }
    plan.packets.push_back(command(cmd::DatabaseTest(ctx, 2, {}, {})));
    return plan;
}

}  // namespace fp::doc
