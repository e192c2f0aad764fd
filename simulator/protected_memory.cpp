/*
 * Keeps each finished printout in the protected store with its type and time. A receipt or invoice
 * that closing has just counted also gets a JPK XML record. Copies of stored documents can be
 * printed again. KeepInProtectedMemory runs from EndPrintout; it sorts printouts by title, and by
 * an "ANULOWANY" line for cancellations, and drops the oldest documents past the count and byte
 * limits. The store stays in rising printout order, which FindStored's binary search needs.
 * DateTimeKey, KeyOf and StoredRange turn times or numbers into comparable keys for choosing a
 * range.
 */
#include "simulator/protected_memory.h"

#include <algorithm>
#include <cstdio>

#include "core/text_utils.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/refusal.h"

namespace fpsim {

namespace {

// The protected memory of a real printer holds years of documents; the simulator keeps the
// latest ones so that a long run stays small.
constexpr std::size_t kMaxStored = 5000;
constexpr std::size_t kMaxStoredBytes = 32 * 1024 * 1024;
// One copy printout holds at most this many documents, or lines.
constexpr std::size_t kMaxCopies = 100;
constexpr std::size_t kMaxCopyLines = 10000;

// A text shorter than the prefix compares unequal, so it gives false.
bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Splits on "\n" and keeps empty lines inside; trailing empty ones are dropped, so "a\nb\n\n"
// gives {"a", "b"}, and a last line without "\n" is kept.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool Cancelled(const std::string& text) {
    for (const std::string& line : LinesOf(text)) {
        // A line counts only when, with its spaces trimmed, it is exactly "ANULOWANY", so a
        // centred line matches as well.
        if (fp::Trim(line, " ") == "ANULOWANY") return true;
    }
    return false;
}

int TypeOf(const std::string& title, const std::string& text) {
    if (title == kCopyTitle || title == kECopyTitle) return stored_type::Copy;
    if (StartsWith(title, "PARAGON"))
        return Cancelled(text) ? stored_type::ReceiptCancelled : stored_type::Receipt;
    if (StartsWith(title, "FAKTURA"))
        return Cancelled(text) ? stored_type::InvoiceCancelled : stored_type::Invoice;
    // "RAPORT DOBOWY" is tested before the plain "RAPORT" prefix, or a daily report would be typed
    // as a fiscal report.
    if (StartsWith(title, "RAPORT DOBOWY")) return stored_type::DailyReport;
    if (StartsWith(title, "WYDRUK NIEFISKALNY")) return stored_type::NonFiscal;
    if (StartsWith(title, "RAPORT") || StartsWith(title, "ODCZYT PAMIĘCI"))
        return stored_type::FiscalReport;
    return stored_type::Information;
}

std::string Element(std::string_view name, std::string_view value) {
    // Only the value is escaped, so `name` must already be a plain tag name.
    return "<" + std::string(name) + ">" + fp::XmlEscaped(value) + "</" + std::string(name) + ">\n";
}

std::string JpkHead(const PrinterState& state, const StoredDocument& doc) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JPK JPKID=\"" + std::to_string(doc.jpkId) +
           "\" IDZ=\"" + std::to_string(doc.number) + "\">\n<Naglowek>\n" +
           Element("NrUnikatowy", state.uniqueNumber) + Element("NIP", state.device.nip) +
           Element("DataCzas", doc.dateTime) + "</Naglowek>\n";
}

std::string ReceiptJpk(const PrinterState& state, const StoredDocument& doc) {
    const LastReceipt& r = state.lastReceipt;
    std::string out = JpkHead(state, doc) + "<Paragon>\n" +
                      Element("NrRaportu", std::to_string(doc.report)) +
                      Element("NrParagonu", std::to_string(doc.receipt)) +
                      Element("NrWydruku", std::to_string(doc.number));
    for (const ReceiptLine& line : r.lines) {
        out += "<Pozycja>\n" + Element("Nazwa", Shown(state, line.name)) +
               Element("Ilosc", fp::FormatQuantity(line.quantity)) +
               Element("Cena", fp::FormatMoney(line.price)) +
               Element("Wartosc", fp::FormatMoney(line.storno ? -line.gross : line.gross)) +
               Element("Stawka", RateLetter(line.rate)) + "</Pozycja>\n";
    }
    // An afterDiscount of 0 is read as no discount, and the plain total is written.
    out += Element("Suma", fp::FormatMoney(r.afterDiscount != 0 ? r.afterDiscount : r.total)) +
           Element("DoZaplaty", fp::FormatMoney(r.toPay)) + "</Paragon>\n</JPK>\n";
    return out;
}

std::string InvoiceJpk(const PrinterState& state, const StoredDocument& doc) {
    // The invoice record reads the document as it stands when its printout ends, not a copy kept
    // at closing.
    const Document& d = state.document;
    std::string out = JpkHead(state, doc) + "<Faktura>\n" +
                      Element("NrFaktury", Shown(state, d.number)) +
                      Element("NrWydruku", std::to_string(doc.number));
    for (const Sale& sale : d.sales) {
        out += "<Pozycja>\n" + Element("Nazwa", Shown(state, sale.name)) +
               Element("Ilosc", fp::FormatQuantity(sale.left)) +
               Element("Cena", fp::FormatMoney(sale.price)) +
               Element("Stawka", RateLetter(sale.rate)) + "</Pozycja>\n";
    }
    fp::Money total = 0;
    for (std::size_t i = 0; i < d.sums.size(); ++i) {
        // Rates with no sum are left out; A 23.00 and B 8.00 give two SumaStawki entries and Suma
        // 31.00.
        if (d.sums[i] == 0) continue;
        total += d.sums[i];
        out += "<SumaStawki Stawka=\"" + RateLetter(i) + "\">" + fp::FormatMoney(d.sums[i]) +
               "</SumaStawki>\n";
    }
    return out + Element("Suma", fp::FormatMoney(total)) + "</Faktura>\n</JPK>\n";
}

}  // namespace

void KeepInProtectedMemory(PrinterState& state, const std::string& title, const std::string& text) {
    ProtectedStore& store = state.stored;
    const DateTime now = PrinterNow(state);
    StoredDocument doc;
    doc.number = state.printoutCount;
    doc.type = TypeOf(title, text);
    doc.title = title;
    doc.dateTime = FormatDateTime(now);
    doc.dateKey = now.date.Key();
    doc.minuteOfDay = now.hour * 60 + now.minute;
    // The report number is the count of daily records made so far.
    doc.report = static_cast<int>(state.records.size());
    doc.text = text;
    // The document's closing counted it: its number is the JPK identifier, given once.
    const LastReceipt& receipt = state.lastReceipt;
    // Each closing raises documentCount past the last identifier given. With documentCount 12 and
    // lastJpkId 11 the document is counted; once 12 is stored, a later printout without a new
    // closing is not.
    const bool counted = state.documentCount > store.lastJpkId;
    // A receipt also needs the last receipt to be closed and to have begun in this very printout.
    if (counted && doc.type == stored_type::Receipt && receipt.stage == ReceiptStage::Closed &&
        receipt.printout == doc.number) {
        doc.jpkId = state.documentCount;
        doc.receipt = receipt.number;
        doc.jpk = ReceiptJpk(state, doc);
    } else if (counted && doc.type == stored_type::Invoice) {
        doc.jpkId = state.documentCount;
        doc.jpk = InvoiceJpk(state, doc);
    }
    // A printout number no higher than the newest stored one is not kept, so numbers stay strictly
    // rising for FindStored.
    if (!store.documents.empty() && store.documents.back().number >= doc.number) return;
    ECopyCard& card = state.card;
    card.printouts.Add(now.date, doc.number);
    if (doc.jpkId != 0 && doc.type == stored_type::Receipt)
        card.receipts.Add(now.date, doc.receipt);
    if (doc.jpkId != 0 && doc.type == stored_type::Invoice)
        card.invoices.Add(now.date, state.invoiceCount);
    if (doc.jpkId != 0) store.lastJpkId = doc.jpkId;
    store.bytes += doc.text.size() + doc.jpk.size();
    store.documents.push_back(std::move(doc));
    // The oldest documents go first until both limits hold, and each one gives back its text and
    // JPK bytes.
    while (store.documents.size() > kMaxStored || store.bytes > kMaxStoredBytes) {
        const StoredDocument& oldest = store.documents.front();
        store.bytes -= oldest.text.size() + oldest.jpk.size();
        store.documents.pop_front();
    }
}

const StoredDocument* FindStored(const PrinterState& state, long number) {
    const auto& docs = state.stored.documents;
    // lower_bound relies on the rising numbers that KeepInProtectedMemory keeps.
    auto at = std::lower_bound(docs.begin(), docs.end(), number,
                               [](const StoredDocument& d, long n) { return d.number < n; });
    return at != docs.end() && at->number == number ? &*at : nullptr;
}

void PrintCopies(PrinterState& state, const std::vector<const StoredDocument*>& documents,
                 const char* title, bool listOnly) {
    // Every refusal comes before BeginPrintout, so a refused request prints and stores nothing.
    if (documents.empty()) throw Refusal{err::NoData};
    if (documents.size() > kMaxCopies) throw Refusal{err::BadRange};
    std::vector<std::vector<std::string>> bodies;
    std::size_t lines = 0;
    for (const StoredDocument* doc : documents) {
        bodies.push_back(listOnly ? std::vector<std::string>{} : LinesOf(doc->text));
        // Each document counts three lines beyond its body; two documents of 20 lines give 2 × 23
        // = 46, against the limit of 10000.
        lines += bodies.back().size() + 3;
    }
    if (lines > kMaxCopyLines) throw Refusal{err::PrintBufferFull};

    // The copies' own printout must not end up among the documents being copied.
    std::vector<StoredDocument> copied;
    // BeginPrintout may end an open printout into the store, and trimming there can drop the
    // oldest documents these pointers refer to, so their values are copied first.
    for (const StoredDocument* doc : documents) copied.push_back(*doc);
    BeginPrintout(state, title);
    for (std::size_t i = 0; i < copied.size(); ++i) {
        const StoredDocument& doc = copied[i];
        if (listOnly) {
            Print(state, Row("KOPIA wydruku nr " + std::to_string(doc.number), doc.dateTime));
            Print(state, "  " + doc.title);
            continue;
        }
        Print(state, Rule());
        Print(state, Centred("KOPIA wydruku nr " + std::to_string(doc.number)));
        // The body lines are moved out, as each is printed once.
        for (std::string& line : bodies[i]) Print(state, std::move(line));
        Print(state, Centred("KONIEC KOPII wydruku nr " + std::to_string(doc.number)));
    }
    Print(state, Rule());
    Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
}

// "dd-mm-yyyy hh:nn" as yyyymmdd * 10000 + minute of the day.
std::optional<long long> DateTimeKey(const std::string& text) {
    // The text must be exactly 16 characters and fill exactly five fields; "12-03-2025 14:05"
    // gives 20250312 × 10000 + 845.
    int d = 0, m = 0, y = 0, h = 0, n = 0;
    char tail = 0;
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%2d-%2d-%4d %2d:%2d%c", &d, &m, &y, &h, &n, &tail) != 5)
        return std::nullopt;
    const Date date{y, m, d};
    // Negative or too large hours and minutes are refused along with dates that do not exist.
    if (!ValidDate(date) || h > 23 || n > 59 || h < 0 || n < 0) return std::nullopt;
    return static_cast<long long>(date.Key()) * 10000 + h * 60 + n;
}

long long KeyOf(const StoredDocument& doc) {
    // It has the same form as DateTimeKey, so stored documents compare directly with the moments
    // asked for.
    return static_cast<long long>(doc.dateKey) * 10000 + doc.minuteOfDay;
}

std::pair<long long, long long> StoredRange(const std::string& from, const std::string& to,
                                            bool moments) {
    // Date-time ends give moment keys; otherwise both ends are whole numbers. Equal ends pass, and
    // a reversed range is refused with BadDate or BadParameter.
    if (moments) {
        const auto x = DateTimeKey(from), y = DateTimeKey(to);
        if (!x || !y || *y < *x) throw Refusal{err::BadDate};
        return {*x, *y};
    }
    const auto x = fp::ParseWholeNumber<long>(from), y = fp::ParseWholeNumber<long>(to);
    if (!x || !y || *y < *x) throw Refusal{err::BadParameter};
    return {*x, *y};
}

}  // namespace fpsim
