/*
 * Reads and writes receipts as INI text: the type flags, the footer lines, the line grid keyed by
 * row and column digits, and the Ending section with payments and closing options. LoadReceipt
 * checks the raw bytes with DamageOf and refuses a damaged file before parsing it. StoreReceipt
 * parses the existing text and writes over it, erasing the receipt's three sections first so that
 * stale rows and keys disappear. ReadFileBytes and WriteFileBytes turn file failures into
 * fp::Error with the path in the message.
 */
#include "documents/model/receipt_file.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_bytes.h"

namespace fp::doc {

const char* const kReceiptFileFilter = "Pliki paragonów (*.par)|*.par|Wszystkie pliki (*.*)|*.*";
const char* const kNewReceiptName = "Nowy paragon";

namespace {

const char* const kType = "Type";
const char* const kExtraLines = "Extra lines";
const char* const kBillLines = "Bill lines";
const char* const kEnding = "Ending";

// Amount and name keys of payment rows 1 to 6.
const char* const kAmountKeys[] = {"Cash", "Card", "Cheque", "Voucher", "Other", "Credit"};
// Index 0 is null because the cash row has neither a name nor a currency key. The name and
// currency loops start at row 2, so the null is never used.
const char* const kNameKeys[] = {nullptr,       "CardName",  "ChequeName",
                                 "VoucherName", "OtherName", "CreditName"};
const char* const kCurrencyKeys[] = {nullptr,           "CardCurrency",  "ChequeCurrency",
                                     "VoucherCurrency", "OtherCurrency", "CreditCurrency"};

int InRange(long value, int count) {
    // Negative or too-large numbers fall back to 0: EndType 7 reads as 0.
    return value >= 0 && value < count ? static_cast<int>(value) : 0;
}

}  // namespace

std::string CellKey(int row, int column) {
    // The digits are joined with no separator: row 12, column 3 gives "123". ReadGrid has to split
    // keys back apart.
    return std::to_string(row) + std::to_string(column);
}

std::vector<std::string> ReadLines(const IniFile& file, std::string_view section) {
    std::vector<std::string> lines;
    file.VisitValues(section,
                     [&](std::string_view, std::string_view value) { lines.emplace_back(value); });
    return lines;
}

void WriteLines(IniFile& file, std::string_view section, const std::vector<std::string>& lines) {
    // Lines are written under keys "0", "1", … in their order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        file.WriteString(section, std::to_string(i), lines[i]);
}

void ReadGrid(const IniFile& file, std::string_view section, LineGrid& grid) {
    // A table has thousands of cells and a file names few of them: the file's keys are
    // walked, each split every way into the row and column CellKey joins, and every cell a
    // key names takes its value (the first of equal keys), the rest are empty.
    const std::string marker(1, kLoadMarker);
    // Both passes see only the first of any repeated key, so the bound check and the fill agree on
    // which value counts.
    const auto visit = [&](const auto& use) {
        file.VisitValues(section, use, IniFile::Repeats::FirstOnly);
    };
    // A line past the table would be lost without a word: the file is refused instead.
    int lastRow = 0;
    visit([&](std::string_view key, std::string_view value) {
        // The last digit is taken as the column, which matches CellKey for grids of fewer than ten
        // columns. Empty or marker values do not count, so a file may name empty cells past the
        // table and still load.
        if (key.size() < 2 || key.size() > 6 ||
            key.find_first_not_of("0123456789") != std::string_view::npos || value.empty() ||
            value == marker)
            return;
        // Key "3004" names row 300, which a 299-row table refuses.
        lastRow = std::max(lastRow, std::stoi(std::string(key.substr(0, key.size() - 1))));
    });
    if (lastRow > grid.Rows())
        throw Error("Plik zawiera pozycję nr " + std::to_string(lastRow) +
                    ", a dokument mieści najwyżej " + std::to_string(grid.Rows()) + " pozycji.");
    // Clearing comes after the check, so a refused file leaves the grid as it was.
    grid.Clear();
    const auto number = [](std::string_view digits, int below) {
        // CellKey writes no leading zero; a number past the table is no cell.
        if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || digits.size() > 9)
            return -1;
        int value = 0;
        for (char c : digits) value = value * 10 + (c - '0');
        return value < below ? value : -1;
    };
    visit([&](std::string_view key, std::string_view value) {
        if (key.empty() || key.find_first_not_of("0123456789") != std::string_view::npos) return;
        // Every split point is tried. With 5 columns, "123" fails as row 1, column 23 and succeeds
        // as row 12, column 3.
        for (std::size_t split = 1; split < key.size(); ++split) {
            const int row = number(key.substr(0, split), grid.Rows() + 1);
            const int column = number(key.substr(split), grid.Columns());
            if (row < 1 || column < 0) continue;
            // The marker value stands for a cell that is empty.
            grid.SetCell(row, column, value == marker ? std::string() : std::string(value));
        }
    });
}

void WriteGrid(IniFile& file, std::string_view section, const LineGrid& grid) {
    // Only document rows are written, and their empty cells too. Text below the first empty name
    // is not stored.
    const int rows = grid.DocumentRows();
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < grid.Columns(); ++column)
            file.WriteString(section, CellKey(row, column), grid.Cell(row, column));
    }
}

void ReadReceipt(const IniFile& file, Receipt& r, PrinterVersion current) {
    const bool online = file.ReadBool(kType, "ONLINE", true);
    const bool isReturn = file.ReadBool(kType, "RETURN", false);
    // Any PRINTERVERSION other than 1 means Polish; a missing key takes the current version.
    r.version = file.ReadInteger(kType, "PRINTERVERSION", static_cast<long>(current)) == 1
                    ? PrinterVersion::Macedonian
                    : PrinterVersion::Polish;
    // The Polish printer knows no return receipts: only the sales are offered there.
    r.type = (online ? 0 : 1) + (isReturn && r.Macedonian() ? 2 : 0);
    r.footer = ReadLines(file, kExtraLines);
    ReadGrid(file, kBillLines, r.lines);
    r.discount = file.ReadString(kEnding, "Bonus", "0");
    for (int row = 1; row <= 6; ++row) {
        Payment& payment = r.payments[static_cast<std::size_t>(row)];
        payment.amount = file.ReadString(kEnding, kAmountKeys[row - 1], "0");
        // The cash row has no name key, so its name stays empty.
        payment.name = row == 1 ? std::string() : file.ReadString(kEnding, kNameKeys[row - 1], "");
    }
    r.cashier = file.ReadString(kEnding, "Cashier", "00A");
    r.copies = file.ReadString(kEnding, "CopyCount", "1");
    r.shortEnd = file.ReadBool(kEnding, "ShortEnd", true);
    r.endType = InRange(file.ReadInteger(kEnding, "EndType", 0), 3);
    r.closeMode = static_cast<CloseMode>(
        InRange(file.ReadInteger(kEnding, "CloseEx2", 0), r.CloseModeCount()));
    if (r.Macedonian()) {
        // This runs after the loop, so "Cash2" replaces the "Other" amount read there. It is empty
        // when the key is missing.
        r.payments[kOther].amount = file.ReadString(kEnding, "Cash2", "");
        for (int row = 2; row <= 6; ++row)
            r.payments[static_cast<std::size_t>(row)].currency =
                file.ReadString(kEnding, kCurrencyKeys[row - 1], "");
    }
}

void WriteReceipt(IniFile& file, const Receipt& r) {
    file.WriteBool(kType, "ONLINE", r.Online());
    file.WriteBool(kType, "RETURN", r.IsReturn());
    file.WriteInteger(kType, "PRINTERVERSION", static_cast<long>(r.version));
    file.EraseSection(kExtraLines);
    file.EraseSection(kBillLines);
    file.EraseSection(kEnding);
    WriteLines(file, kExtraLines, r.footer);
    WriteGrid(file, kBillLines, r.lines);
    for (int row = 1; row <= 6; ++row)
        file.WriteString(kEnding, kAmountKeys[row - 1],
                         r.payments[static_cast<std::size_t>(row)].amount);
    for (int row = 2; row <= 6; ++row)
        file.WriteString(kEnding, kNameKeys[row - 1],
                         r.payments[static_cast<std::size_t>(row)].name);
    file.WriteString(kEnding, "Bonus", r.discount);
    file.WriteString(kEnding, "Cashier", r.cashier);
    file.WriteString(kEnding, "CopyCount", r.copies);
    file.WriteBool(kEnding, "ShortEnd", r.shortEnd);
    file.WriteInteger(kEnding, "EndType", r.endType);
    file.WriteInteger(kEnding, "CloseEx2", static_cast<int>(r.closeMode));
    if (r.Macedonian()) {
        // Row 5's amount is written both as "Other" and as "Cash2"; ReadReceipt uses "Cash2".
        file.WriteString(kEnding, "Cash2", r.payments[kOther].amount);
        for (int row = 2; row <= 6; ++row)
            file.WriteString(kEnding, kCurrencyKeys[row - 1],
                             r.payments[static_cast<std::size_t>(row)].currency);
    }
}

namespace {

// What a damaged receipt file lacks or holds, named for the user; empty when it reads whole.
// A key may be missing (it takes its default), but every line must be a section, an entry, a
// comment or blank, and the "Ending" section, which is always written last, must be there.
std::string DamageOf(std::string_view bytes) {
    // A file of only blanks and line breaks counts as empty.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return "plik jest pusty";
    int number = 0;
    bool ending = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        std::string_view line = bytes.substr(0, end);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // CR LF ends one line, and a lone CR or LF ends a line as well.
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() &&
            bytes[next] == '\n')
            ++next;
        bytes.remove_prefix(next);
        ++number;
        if (number == 1)
            while (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        const std::string where = "wiersz " + std::to_string(number);
        // Line breaks have already been split off, so any other control character except tab marks
        // the line as not text.
        if (std::any_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }))
            return where + " zawiera znaki, które nie są tekstem";
        const std::size_t first = line.find_first_not_of(" \t");
        // Blank lines and lines starting with ';' are skipped.
        if (first == std::string_view::npos || line[first] == ';') continue;
        const std::string_view text = line.substr(first);
        if (text.starts_with('[')) {
            const std::size_t close = text.find(']');
            // Text after the closing ']' is not checked.
            if (close == std::string_view::npos) return where + " nie jest nazwą sekcji";
            std::string_view name = text.substr(1, close - 1);
            while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
                name.remove_prefix(1);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
                name.remove_suffix(1);
            ending = ending || SameIniName(name, kEnding);
            continue;
        }
        // An entry needs '=' with something before it.
        if (text.find('=') == std::string_view::npos || text.front() == '=')
            return where + " nie jest wpisem \"klucz=wartość\"";
    }
    // The Ending section may appear anywhere in the file.
    if (!ending) return "brak sekcji [Ending], plik jest niepełny";
    return {};
}

}  // namespace

Receipt LoadReceipt(std::string_view bytes, PrinterVersion current) {
    if (const std::string damage = DamageOf(bytes); !damage.empty())
        throw Error("Nie można odczytać paragonu: " + damage + ".");
    IniFile file;
    file.Parse(bytes);
    Receipt receipt;
    ReadReceipt(file, receipt, current);
    return receipt;
}

std::string StoreReceipt(const Receipt& receipt, std::string_view existing) {
    IniFile file;
    file.Parse(existing);
    WriteReceipt(file, receipt);
    return file.Text();
}

std::string ReadFileBytes(const std::string& path) {
    // The read is capped at kMaxDocumentFileBytes. errno is read right after the failure, before
    // other calls can change it.
    if (std::optional<std::string> bytes = ReadWholeFile(path, kMaxDocumentFileBytes))
        return std::move(*bytes);
    throw Error("Nie można odczytać pliku \"" + path +
                "\": " + ReadFailureReason(errno, kMaxDocumentFileBytes));
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    // The returned error code becomes a message through std::generic_category.
    if (const int err = WriteFileAtomically(path, bytes); err != 0)
        throw Error("Nie można zapisać pliku \"" + path +
                    "\": " + std::generic_category().message(err));
}

}  // namespace fp::doc
