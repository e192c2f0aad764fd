// The electronic copy on the memory card: its identification file ("?sdid"), a named file
// ("?sdf") and the copy itself read in packets by report numbers or dates ("1?sdr" starts,
// "2?sdr" gives the next packet).

#include <algorithm>

#include "core/money.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kPacketSize = 256;
constexpr const char* kIdFileVersion = "1.0";
constexpr const char* kECopyVersion = "2.0";
constexpr int kFileHeaderSize = 512;  // bytes before the first document in each file

std::string Ddmmyyyy(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%04d", d.day, d.month, d.year);
    return text;
}

// "Label=value" lines of the identification file; each amount "Amount=" name "/" value.
std::string IdFile(const PrinterState& state) {
    const auto& records = state.records;
    const ECopyCard& card = state.card;
    std::string out;
    auto add = [&](const std::string& label, const std::string& value) {
        out += label + '=' + value + '\r';
    };
    auto span = [&](const std::string& kind, const CardSpan& s) {
        add("First" + kind + "Date", s.any ? FormatDate(s.first) : "");
        add("Last" + kind + "Date", s.any ? FormatDate(s.last) : "");
        add("First" + kind + "Number", std::to_string(s.firstNumber));
        add("Last" + kind + "Number", std::to_string(s.lastNumber));
    };
    add("FileName", "id.txt");
    add("FileContents", "Plik identyfikacyjny kopii elektronicznej");
    add("FileVersion", kIdFileVersion);
    add("DeviceType", state.deviceName);
    add("PrintoutLineCharCount", std::to_string(kPaperWidth));
    add("DeviceVersion", state.programVersion + " " + state.programBuild);
    add("DeviceUniqueID", state.uniqueNumber);
    add("ECopyVersion", kECopyVersion);
    add("ECopyStorageMedium", "SD");
    add("FileCreationTime", card.opened);
    add("CardLabel", "EK-" + state.uniqueNumber);
    add("StorageMediumOpenTime", card.opened);
    CardSpan reports;
    for (std::size_t i = 0; i < records.size(); ++i)
        reports.Add(records[i].date, static_cast<long>(i + 1));
    span("Report", reports);
    span("Printout", card.printouts);
    span("Receipt", card.receipts);
    span("Invoice", card.invoices);
    // The gross sales of each rate in the daily reports on the card.
    for (std::size_t rate = 0; rate < kRateCount; ++rate) {
        if (state.rates[rate].kind == TaxRate::Kind::Unused) continue;
        fp::Money sum = 0;
        for (const DailyRecord& record : records) sum += record.totals[rate];
        add("Amount", "Suma brutto " + RateLetter(rate) + "/" + fp::FormatMoney(sum));
    }
    // The card stays open while the printer is in use.
    add("StorageMediumCloseTime", "");
    add("FileHeaderSize", std::to_string(kFileHeaderSize));
    return out;
}

// The copy of the daily reports within the range: type 1/129 dates "ddmmyyyy", 2/130
// numbers, 5/133 all.
std::string CopyOf(const PrinterState& state, long type, const std::string& from,
                   const std::string& to) {
    auto key = [](const std::string& ddmmyyyy) -> std::optional<int> {
        if (ddmmyyyy.size() != 8) return std::nullopt;
        const auto n = fp::ParseWholeNumber<int>(ddmmyyyy);
        if (!n) return std::nullopt;
        const Date d{*n % 10000, (*n / 10000) % 100, *n / 1000000};
        if (!ValidDate(d)) return std::nullopt;
        return d.Key();
    };
    std::string copy;
    for (std::size_t i = 0; i < state.records.size(); ++i) {
        const DailyRecord& r = state.records[i];
        bool in = false;
        if (type == 5 || type == 133) {
            in = true;
        } else if (type == 1 || type == 129) {
            const auto a = key(from), b = key(to);
            if (!a || !b) throw Refusal{err::BadDate};
            in = r.date.Key() >= *a && r.date.Key() <= *b;
        } else if (type == 2 || type == 130) {
            const auto a = fp::ParseWholeNumber<long>(from), b = fp::ParseWholeNumber<long>(to);
            if (!a || !b || *a < 0 || *b < *a) throw Refusal{err::BadParameter};
            in = static_cast<long>(i + 1) >= *a && static_cast<long>(i + 1) <= *b;
        } else {
            throw Refusal{err::BadParameter};
        }
        if (in) {
            copy += "RAPORT DOBOWY nr " + std::to_string(i + 1) + " " + Ddmmyyyy(r.date) + " " +
                    std::to_string(r.receipts) + " paragonow\n";
        }
    }
    return copy;
}

Outcome IdFileRead(PrinterState& state, const Command&) {
    return Answer("$sdid" + IdFile(state), false);
}

// "?sdf" name CR: the file's lines; only the identification file is kept on the card.
Outcome FileRead(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    if (reader.Text() != "id.txt") throw Refusal{err::BadName};
    return Answer("$sdf" + IdFile(state), false);
}

// "1;{type}?sdr" from CR to CR starts a read, "2?sdr" the next packet: "$sdr" index "/" end
// "/" then the packet's bytes as hexadecimal CR.
Outcome CopyRead(PrinterState& state, const Command& cmd) {
    auto& read = state.eCopyRead;
    const long op = ParamOr(cmd, 0, -1);
    if (op == 1) {
        FieldReader reader(cmd.fields);
        const std::string from = reader.Text();
        const std::string to = reader.Text();
        read.data = CopyOf(state, ParamOr(cmd, 1, -1), from, to);
        read.next = 0;
        read.open = true;
    } else if (op != 2 || !read.open) {
        throw Refusal{err::BadParameter};
    }
    const std::size_t at = read.next * kPacketSize;
    const std::string packet = at < read.data.size() ? read.data.substr(at, kPacketSize) : "";
    ++read.next;
    const bool end = read.next * kPacketSize >= read.data.size();
    if (end) read.open = false;
    return Answer("$sdr" + std::to_string(read.next - 1) + '/' + (end ? "1" : "0") + '/' +
                      fp::BytesToHex(packet) + '\r',
                  false);
}

}  // namespace

void RegisterElectronicCopy(PrinterModel& model) {
    model.Register("?sdid", IdFileRead);
    model.Register("?sdf", FileRead);
    model.Register("?sdr", CopyRead);
}

}  // namespace fpsim
