/*
 * Turns printer replies into library values. A parser typically finds the reply code after which
 * its fields start, cuts the fields at CR, '/' or ';' terminators, and converts numbers and
 * printer-charset text. Whenever a terminator, number or range is not as expected, it throws
 * LibraryError with kErrBadReply through BadReply, quoting at most 200 characters of the reply.
 * Replies that carry a checksum go through Checked first, while the others are parsed as given.
 * Beyond constant label tables, the parsers keep no state between calls.
 */
#include "printerlib/reply_parsers.h"

#include <cstdlib>

#include "core/command_names.h"
#include "core/last_receipt_reads.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "printerlib/lib_error.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

// Control characters are rendered as text so that the message stays printable; substr also copes
// with replies shorter than 200 characters.
[[noreturn]] void BadReply(std::string_view body) {
    throw LibraryError(kErrBadReply, "The printer's reply could not be understood: " +
                                         fp::ControlCharsToText(body.substr(0, 200)));
}

// Bodies shorter than two characters are rejected before any checksum test. A mismatch reports
// both the received and the expected checksum, and a match returns the body part that the check
// gives back.
std::string Checked(std::string_view body) {
    if (body.size() < 2) BadReply(body);
    const fp::ReplyChecksumCheck check = fp::CheckReplyChecksum(body);
    if (!check.ok)
        throw LibraryError(kErrBadReply, "The printer's reply has a wrong checksum (" +
                                             check.received + " instead of " + check.expected +
                                             ")");
    return check.body;
}

namespace {

// A text that is not a whole number makes the whole reply bad; no default is put in its place.
int Int(std::string_view text, std::string_view body) {
    const std::optional<int> value = fp::ParseWholeNumber<int>(text);
    if (!value) BadReply(body);
    return *value;
}

// A two-digit year that ExpandYear cannot widen fails the reply.
int Year(int twoDigits, std::string_view body) {
    const std::optional<int> year = ExpandYear(twoDigits);
    if (!year) BadReply(body);
    return *year;
}

Currency Money(std::string_view text, std::string_view body) {
    std::optional<Currency> value = ParseCurrency(text);
    if (!value) BadReply(body);
    return *value;
}

// The text after `code` in the body; a body without it is not the expected reply.
std::string After(std::string_view body, std::string_view code) {
    // The first occurrence of the code is used, and the result runs from just after it to the
    // body's end, terminators and all.
    const std::size_t at = body.find(code);
    if (at == std::string_view::npos) BadReply(body);
    return std::string(body.substr(at + code.size()));
}

// A decimal comma is accepted, and the whole token must be a number. The printer's 100 becomes -1
// (not used) and 101 becomes -2 (tax free): "23,00" gives 23 and "101" gives -2.
double Rate(const std::string& token, std::string_view body) {
    std::string text = token;
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) BadReply(body);
    if (value == 100) return -1;
    if (value == 101) return -2;
    return value;
}

}  // namespace

// Only the text up to the first '/' counts, so "12/5/" after the code gives 12; text without a
// slash is read whole.
long long ParseNumberAfter(std::string_view body, std::string_view code) {
    std::string rest = After(body, code);
    if (const std::size_t slash = rest.find('/'); slash != std::string::npos) rest.resize(slash);
    const std::optional<long long> value = fp::ParseWholeNumber<long long>(rest);
    if (!value) BadReply(body);
    return *value;
}

// Pairs of CR-ended fields, the option number and then its value, repeat to the end of the text. A
// number without its value, or a value without its CR, fails the reply, and only the values are
// converted to UTF-8.
std::vector<std::pair<int, std::string>> ParseOptionValues(std::string_view body) {
    const std::string values = After(Checked(body), kPrinterOption);
    std::vector<std::pair<int, std::string>> out;
    std::size_t at = 0;
    while (at < values.size()) {
        const std::size_t numberEnd = values.find('\r', at);
        if (numberEnd == std::string::npos) BadReply(body);
        const std::size_t valueEnd = values.find('\r', numberEnd + 1);
        if (valueEnd == std::string::npos) BadReply(body);
        out.emplace_back(Int(std::string_view(values).substr(at, numberEnd - at), body),
                         PrinterTextToUtf8(values.substr(numberEnd + 1, valueEnd - numberEnd - 1)));
        at = valueEnd + 1;
    }
    return out;
}

namespace {

// Takes fields ended by CR ('\r') or "/" ('/') from the text; a field that is missing, or a
// number field that is no number, is a bad reply.
std::vector<std::string> Fields(std::string_view body, std::string_view text,
                                std::string_view ends) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // There is one field per terminator in ends, taken in order, so "\r///\r" yields five fields.
    // Text after the last terminator is not taken, and every field ended by '/' must be a whole
    // number.
    for (char end : ends) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string_view::npos) BadReply(body);
        out.emplace_back(text.substr(at, stop - at));
        if (end == '/') Int(out.back(), body);
        at = stop + 1;
    }
    return out;
}

}  // namespace

InfoBlock ParseEReceiptSettings(std::string_view body, bool extended) {
    const std::string text = PrinterTextToUtf8(After(body, kEReceiptSettingsRead));
    // The normal layout gives five fields, Server to Key. The extended layout adds four more, each
    // ended by '/' and so numeric, and the labels are used in the same order.
    const std::vector<std::string> f = Fields(body, text, extended ? "\r///\r////" : "\r///\r");
    static const char* const kLabels[] = {
        "Server", "Encryption",          "DataFormat",         "Protocol",        "Key",
        "Mode",   "ConfirmationTimeout", "MessageDisplayTime", "InternetChecking"};
    InfoBlock block;
    for (std::size_t i = 0; i < f.size(); ++i) block.Add(kLabels[i], f[i]);
    return block;
}

// The kind is the number before the first ';' of the text ahead of the status code. The listed
// kinds are grouped into record types, and any other kind becomes Other.
FiscalMemoryRecord ParseFiscalMemoryRecord(std::string_view body) {
    const std::size_t at = body.find(kStatusReply);
    if (at == std::string_view::npos) BadReply(body);
    FiscalMemoryRecord record;
    const std::string params(body.substr(0, at));
    record.kind = Int(params.substr(0, params.find(';')), body);
    switch (record.kind) {
        case 10:
        case 20:
        case 32:
        case 34:
        case 37:
        case 39: record.type = fm_record_type::DailyReport; break;
        case 11:
        case 21: record.type = fm_record_type::RateChange; break;
        case 12:
        case 22:
        case 36: record.type = fm_record_type::MemoryReset; break;
        case 15: record.type = fm_record_type::ServiceEvent; break;
        case 25: record.type = fm_record_type::EndOfData; break;
        case 30:
        case 31: record.type = fm_record_type::Currency; break;
        case 33:
        case 35:
        case 38: record.type = fm_record_type::CardClosure; break;
        default: record.type = fm_record_type::Other; break;
    }
    // The fields up to the checksum behind the last terminator.
    const std::string fields(body.substr(at + 2));
    std::string field;
    // Each ';', '/' or CR closes one field, so an empty field between two terminators is kept as
    // an empty string.
    for (char c : fields) {
        if (c == ';' || c == '/' || c == '\r') {
            record.fields.push_back(PrinterTextToUtf8(field));
            field.clear();
        } else {
            field += c;
        }
    }
    return record;
}

FMEvent ParseEvent(std::string_view body) {
    // Number, type and data length, each ended by '/', are followed by exactly that many data
    // characters. The start offset skips the three fields and their slashes, so "7/3/5/" puts the
    // data at 6.
    const std::string text = After(body, std::string("40") + kStatusReply);
    const std::vector<std::string> f = Fields(body, text, "///");
    FMEvent event;
    event.number = Int(f[0], body);
    event.type = Int(f[1], body);
    const int size = Int(f[2], body);
    const std::size_t start = f[0].size() + f[1].size() + f[2].size() + 3;
    // A negative length, or one running past the text, fails the reply.
    if (size < 0 || start + static_cast<std::size_t>(size) > text.size()) BadReply(body);
    event.data = PrinterTextToUtf8(text.substr(start, static_cast<std::size_t>(size)));
    event.present = event.number != 0 ? 1 : 0;
    return event;
}

InfoBlock ParseProtectedMemoryInfo(std::string_view body) {
    const std::string text =
        PrinterTextToUtf8(After(body, std::string("210") + kStatusReply + ";"));
    // Six fields follow the "210" prefix: Number ends with ';' and the rest with CR, so none of
    // them is checked as a number.
    const std::vector<std::string> f = Fields(body, text, ";\r\r\r\r\r");
    static const char* const kLabels[] = {"Number",  "Label",     "LastJPKID",
                                          "Written", "FreeBytes", "CapacityBytes"};
    InfoBlock block;
    for (std::size_t i = 0; i < f.size(); ++i) block.Add(kLabels[i], f[i]);
    return block;
}

std::string ParseAnimationChecksum(std::string_view body) {
    const std::string text = After(Checked(body), std::string("10") + kAnimation);
    // The checksum is the text before the first '/' and may hold only hex digits; an empty text
    // passes that test.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) BadReply(body);
    const std::string crc = text.substr(0, slash);
    if (crc.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) BadReply(body);
    return crc;
}

std::vector<std::string> ParseAnimationList(std::string_view body) {
    const std::string text = After(Checked(body), std::string("30") + kAnimation);
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) BadReply(body);
    std::vector<std::string> names;
    std::size_t at = 0;
    // Names are separated by ';' up to the first '/', so "a;b/" gives "a" and "b". An empty name,
    // as in "a;;b/" or "a;/", fails the reply, while "/" alone gives an empty list.
    while (at < slash) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos || end > slash) end = slash;
        if (end == at) BadReply(body);
        names.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

std::optional<AnimationSchedule> ParseAnimationSchedule(std::string_view body) {
    const std::string text = After(Checked(body), std::string("41") + kAnimation);
    std::size_t at = 0;
    // The lambdas share the position at, so the fields must be read strictly in the order written
    // below: numbers end with '/' and the name with CR.
    auto field = [&](char end) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string::npos) BadReply(body);
        std::string value = text.substr(at, stop - at);
        at = stop + 1;
        return value;
    };
    auto number = [&] { return Int(field('/'), body); };
    // Flags accept only 0 or 1; any other number fails the reply.
    auto flag = [&] {
        const int value = number();
        if (value != 0 && value != 1) BadReply(body);
        return value == 1;
    };
    AnimationSchedule schedule;
    schedule.Id = number();
    // An id with nothing after it gives no schedule (nullopt) rather than a bad reply.
    if (at == text.size()) return std::nullopt;
    schedule.Active = flag();
    schedule.Name = field('\r');
    // Both dates are read as year, month and day, with the two-digit year expanded; the day is
    // checked against 1 to 31 only, not against its month.
    for (DateTime* date : {&schedule.StartDate, &schedule.EndDate}) {
        date->year = Year(number(), body);
        date->month = number();
        date->day = number();
        if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) BadReply(body);
    }
    // Both times are read as hour, minute and second, each checked against its clock range.
    for (DateTime* time : {&schedule.StartTime, &schedule.EndTime}) {
        time->hour = number();
        time->minute = number();
        time->second = number();
        if (time->hour < 0 || time->hour > 23 || time->minute < 0 || time->minute > 59 ||
            time->second < 0 || time->second > 59)
            BadReply(body);
    }
    schedule.Days = number();
    schedule.Repetitions = number();
    schedule.IsDefault = flag();
    schedule.ClockAlignment = number();
    schedule.ClockVisible = flag();
    return schedule;
}

fp::gfx::GraphicChunk ParseBitmapPiece(std::string_view body) {
    const std::string checked = Checked(body);
    try {
        fp::gfx::GraphicChunk chunk = fp::gfx::ParseGraphicReadReply(checked);
        if (chunk.total < 0 || chunk.offset < 0 || chunk.length < 0) BadReply(body);
        return chunk;
    } catch (const fp::Error&) {
        // Errors from the graphic parser become a bad-reply error. BadReply never returns, so this
        // branch needs no return value.
        BadReply(body);
    }
}

std::string ParseBitmapChecksum(std::string_view body) {
    const std::string checked = Checked(body);
    std::string crc;
    try {
        crc = fp::gfx::ParseGraphicChecksumReply(checked);
    } catch (const fp::Error&) {
        BadReply(body);
    }
    // The checksum the graphic parser gives back must also consist of hex digits alone.
    if (crc.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) BadReply(body);
    return crc;
}

// Each CR-ended line splits at its first '=' into label and value, so "Mode=2\r" adds Mode with
// value 2 and a value may itself contain '='. A line without '=', or a last line without CR, fails
// the reply.
InfoBlock ParseLabelledLines(std::string_view body, std::string_view code) {
    const std::string text = PrinterTextToUtf8(After(body, code));
    InfoBlock block;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\r', at);
        if (end == std::string::npos) BadReply(body);
        const std::string line = text.substr(at, end - at);
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) BadReply(body);
        block.Add(line.substr(0, eq), line.substr(eq + 1));
        at = end + 1;
    }
    return block;
}

CopyPacket ParseCopyPacket(std::string_view body) {
    const std::string text = After(body, kSdCardReadReply);
    // Three fields follow: the packet index, an end flag that must be "0" or "1", and the data as
    // hex ended by CR. Hex that cannot be decoded becomes a bad reply.
    const std::vector<std::string> f = Fields(body, text, "//\r");
    CopyPacket packet;
    packet.index = Int(f[0], body);
    if (f[1] != "0" && f[1] != "1") BadReply(body);
    packet.end = f[1] == "1";
    try {
        packet.bytes = fp::HexToBytes(f[2]);
    } catch (const std::exception&) {
        BadReply(body);
    }
    return packet;
}

namespace {

// The whole numbers ended by "/" at the front of the text, and what follows them.
std::vector<long long> Numbers(std::string_view body, std::string_view text, std::size_t count,
                               std::string_view& rest) {
    std::vector<long long> out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t stop = text.find('/', at);
        if (stop == std::string_view::npos) BadReply(body);
        const std::optional<long long> value =
            fp::ParseWholeNumber<long long>(text.substr(at, stop - at));
        // Negative numbers are refused as well as non-numbers.
        if (!value || *value < 0) BadReply(body);
        out.push_back(*value);
        at = stop + 1;
    }
    // rest points into text, so it stays valid only as long as that text does.
    rest = text.substr(at);
    return out;
}

}  // namespace

JpkPacket ParseJpkPacket(std::string_view body) {
    const std::string text = After(body, kJpkPacketReply);
    std::string_view rest;
    // Four numbers (id, printout, index and an end flag of 0 or 1) precede the hex data, which
    // must end with CR; the CR is cut off before decoding.
    const std::vector<long long> n = Numbers(body, text, 4, rest);
    if (n[3] > 1 || rest.empty() || rest.back() != '\r') BadReply(body);
    rest.remove_suffix(1);
    JpkPacket packet;
    packet.jpkId = n[0];
    packet.printout = n[1];
    packet.index = n[2];
    packet.end = n[3] == 1;
    try {
        packet.bytes = fp::HexToBytes(rest);
    } catch (const std::exception&) {
        BadReply(body);
    }
    return packet;
}

RepositoryDataTransferInfo ParseRepositoryTransfers(std::string_view body) {
    const std::string text = PrinterTextToUtf8(After(body, kRepositoryTransfers));
    const std::vector<std::string> dates = Fields(body, text, "\r\r");
    std::string_view rest;
    // Two CR-ended date texts are followed by two '/'-ended counts that must end the text exactly.
    // The offset skips both dates and their CRs, so dates of 10 characters each put the counts at
    // 22.
    const std::size_t numbersAt = dates[0].size() + dates[1].size() + 2;
    const std::vector<long long> n =
        Numbers(body, std::string_view(text).substr(numbersAt), 2, rest);
    if (!rest.empty()) BadReply(body);
    RepositoryDataTransferInfo info;
    info.LastShippingDate = dates[0];
    info.LastCorrectShippingDate = dates[1];
    info.JPKToShipCount = n[0];
    info.LastShippedJPK = n[1];
    return info;
}

std::pair<std::string, std::string> ParseProgramNameVersion(std::string_view body) {
    const std::string text = PrinterTextToUtf8(After(body, kProgramChecksumReply));
    const std::vector<std::string> f = Fields(body, text, "\r\r");
    return {f[0], f[1]};
}

InfoBlock ParseServerAddress(std::string_view body) {
    const std::string text = PrinterTextToUtf8(After(body, kServerAddressRead));
    // The kind ends with '/' and so must be numeric; the address ends with CR.
    const std::vector<std::string> f = Fields(body, text, "/\r");
    InfoBlock block;
    block.Add("Kind", f[0]);
    block.Add("Address", f[1]);
    return block;
}

void ParseUsbSettings(std::string_view body, InfoBlock& modem, InfoBlock& other) {
    const std::string text = PrinterTextToUtf8(After(body, kUsbSettingsRead));
    const std::vector<std::string> f = Fields(body, text, "\r\r\r\r/");
    // Bit 0 of the flags enables the modem entry and bit 1 the other device: 3 enables both, 2
    // only the other. Both blocks are reset first, so nothing earlier remains in them.
    const int flags = Int(f[4], body);
    modem = InfoBlock();
    modem.Add("APN", f[0]);
    modem.Add("PIN", f[1]);
    modem.Add("Enabled", (flags & 1) ? "1" : "0");
    other = InfoBlock();
    other.Add("Device", f[2]);
    other.Add("Mode", f[3]);
    other.Add("Enabled", (flags & 2) ? "1" : "0");
}

Currency ParseCurrentDocumentValue(std::string_view body) {
    std::string value = After(body, kReceiptValueReply);
    const std::size_t slash = value.find('/');
    if (slash == std::string::npos) BadReply(body);
    value.resize(slash);
    return Money(value, body);
}

DocumentInfo ParseLastDocument(std::string_view body) {
    const std::string fields = After(Checked(body), std::string("50") + kStatusReply);
    fp::Tokenizer t{fields};
    DocumentInfo info;
    // Number, zero-totals flag (only "0" or "1") and invoice count follow, each ended by '/'; an
    // empty invoice field leaves invoicesCount untouched here.
    info.number = Int(t.Next("/"), body);
    const std::string zero = t.Next("/");
    if (zero != "0" && zero != "1") BadReply(body);
    info.zeroTotals = zero == "1";
    const std::string invoices = t.Next("/");
    if (!invoices.empty()) info.invoicesCount = Int(invoices, body);
    return info;
}

// Gives nullopt when the error report code is absent. Otherwise it gives the number before the
// code, which is itself nullopt when that text is not a whole number.
std::optional<int> ErrorReportCode(std::string_view body) {
    const std::size_t at = body.find(kErrorReport);
    if (at == std::string_view::npos) return std::nullopt;
    return fp::ParseWholeNumber<int>(body.substr(0, at));
}

PrinterStatus ParseStatus(std::string_view reply) {
    if (reply.find(kStatusReply) == std::string_view::npos) BadReply(reply);
    fp::Tokenizer t{std::string(reply)};
    const std::string version = t.Next("#");
    // The version before '#' decides the layout: version "2" carries a checksum and lacks one
    // '/'-ended field.
    const bool v2 = version == "2";
    const std::string body = v2 ? Checked(reply) : std::string(reply);
    // Re-tokenizes the body, checked or not, and skips the version and everything up to 'X' before
    // the fields.
    t = fp::Tokenizer(body);
    t.Next("#");
    t.Next("X");
    const long slashes = static_cast<long>(fp::CountChar('/', body));
    // The rate count comes from the number of '/' in the body. Seven rates give 18 slashes in
    // version 1 and 17 in version 2, and 18/2-2 = 7 and 17/2-2+1 = 7. A count outside 0 to 26
    // fails the reply.
    const long rates = slashes / 2 - 2 + (v2 ? 1 : 0);
    if (rates < 0 || rates > 26) BadReply(reply);

    PrinterStatus s;
    s.lastError = Int(t.Next(";"), reply);
    s.fiscal = t.Next(";") == "1";
    s.transactionOpen = t.Next(";") == "1";
    s.lastTransactionOk = t.Next(";") == "1";
    // The field between the transaction flags and the RAM reset count is skipped unread.
    t.Next(";");
    s.ramResets = Int(t.Next(";"), reply);
    const int yy = Int(t.Next(";"), reply);
    const int mm = Int(t.Next(";"), reply);
    const int dd = Int(t.Next("/"), reply);
    // A month and day of 0 leave lastRecordDate as constructed; any other date gets its two-digit
    // year expanded.
    if (mm != 0 || dd != 0) s.lastRecordDate = {Year(yy, reply), mm, dd};
    for (long i = 0; i < rates; ++i) s.taxRates.push_back(Rate(t.Next("/"), reply));
    s.receiptCount = Int(t.Next("/"), reply);
    for (long i = 0; i < rates; ++i) s.saleTotals.push_back(Money(t.Next("/"), reply));
    // Version 1 has one extra field before the cash, skipped here.
    if (!v2) t.Next("/");
    s.cash = Money(t.Next("/"), reply);
    // Whatever remains is taken as the unique number and converted to UTF-8 as it stands.
    s.uniqueNumber = PrinterTextToUtf8(t.Rest());
    return s;
}

DateTime ParseClock(std::string_view body) {
    fp::Tokenizer t{After(body, kClockReply)};
    DateTime d;
    // Year, month, day, hour and minute are each ended by ';'; no seconds are read.
    d.year = Year(Int(t.Next(";"), body), body);
    d.month = Int(t.Next(";"), body);
    d.day = Int(t.Next(";"), body);
    d.hour = Int(t.Next(";"), body);
    d.minute = Int(t.Next(";"), body);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59)
        BadReply(body);
    return d;
}

std::string ParseDeviceName(std::string_view body) {
    return PrinterTextToUtf8(After(body, kDeviceNameReply));
}

std::string ParseProgramVersion(std::string_view body) {
    fp::Tokenizer t{After(body, kVersionReply)};
    // A build, when present, is appended after a blank, so "1.02" and "345" give "1.02 345".
    std::string version = t.Next("/");
    const std::string build = t.Next("/");
    if (!build.empty()) version += " " + build;
    return PrinterTextToUtf8(version);
}

int ParseLastErrorCode(std::string_view body) {
    // The code is the number after the first 'E' in the body.
    return Int(After(body, "E"), body);
}

InfoBlock ParseFiscalMemorySummary(std::string_view reply, AmountList& receiptSales,
                                   bool ofThisKind) {
    if (reply.find(kStatusReply) == std::string_view::npos) BadReply(reply);
    fp::Tokenizer t{After(Checked(reply), kStatusReply)};
    InfoBlock block;
    // The date parts are joined as yy-mm-dd without checks, and the three counts are copied as
    // text.
    const std::string yy = t.Next(";"), mm = t.Next(";"), dd = t.Next(";");
    block.Add("FiscalizationDate", yy + "-" + mm + "-" + dd);
    block.Add("DailyRecordCount", t.Next(";"));
    block.Add("FreeRecordCount", t.Next(";"));
    block.Add("BlockedArticleCount", t.Next(";"));
    // receiptSales is cleared, then gets one ReceiptTotal amount per rate letter A to G. When
    // ofThisKind is false, the seven values are still consumed but stored as zero in both the
    // block and the list.
    receiptSales.Clear();
    for (char rate = 'A'; rate <= 'G'; ++rate) {
        const std::string value = t.Next("/");
        const Currency amount = ofThisKind ? Money(value, reply) : 0;
        block.Add(std::string("ReceiptValue") + rate, ofThisKind ? value : FormatCurrency(0, 2));
        receiptSales.Add(amount_type::ReceiptTotal, std::string(1, rate), amount);
    }
    return block;
}

InfoBlock ParseInfoBlock(std::string_view reply, const InfoBlockKind& kind) {
    std::string prefix = kind.request;
    prefix.back() = 'I';  // "3$i" is answered by "3$I"
    if (!reply.starts_with(prefix)) BadReply(reply);
    // The fields end with CR; whatever follows the last one is the checksum.
    const std::string body = reply.ends_with('\r') ? std::string(reply) : Checked(reply);
    // The fields after the prefix are decoded to UTF-8 and laid out by the kind's field table.
    return ParseFields(PrinterTextToUtf8(std::string_view(body).substr(prefix.size())),
                       kind.fields);
}

bool ParseSaleAllowed(std::string_view body) {
    fp::Tokenizer t{After(body, kSaleAllowedReply)};
    // The field is a blocked flag, so "0" means allowed and "1" not; anything else fails the
    // reply.
    const std::string blocked = t.Next("/");
    if (blocked != "0" && blocked != "1") BadReply(body);
    return blocked == "0";
}

EReceiptStatus ParseEReceiptStatus(std::string_view body) {
    fp::Tokenizer t{After(body, kEReceiptState)};
    EReceiptStatus status;
    status.printoutNumber = PrinterTextToUtf8(t.Next("/"));
    status.state = Int(t.Next("/"), body);
    return status;
}

std::optional<std::pair<int, std::string>> SplitLastReceiptReply(std::string_view reply) {
    const std::string body = Checked(reply);
    // A checked body shorter than four characters gives nullopt; a longer one that does not split
    // into a kind and fields fails the reply.
    if (body.size() < 4) return std::nullopt;
    const std::optional<fp::LastReceiptRecord> record = fp::SplitLastReceiptRecord(body);
    if (!record || !record->kind) BadReply(reply);
    return std::make_pair(*record->kind, PrinterTextToUtf8(record->fields));
}

PrintoutInfoData PrintoutInfoFrom(const InfoBlock& block) {
    // Values that are not whole numbers fall back: 0 for line length and width, -1 for the three
    // codes.
    auto number = [](const std::string& text, int fallback) {
        return fp::ParseWholeNumber<int>(text).value_or(fallback);
    };
    PrintoutInfoData out;
    out.printingModuleVersion = block.Value("PrintingModuleVersion");
    out.lineCharCount = number(block.Value("LineCharCount"), 0);
    out.paperWidth = number(block.Value("PaperWidth"), 0);
    const int font = number(block.Value("FontType"), -1);
    // For the font, 0 stays 0 and any positive value becomes 1. For the cutter, 1 or 2 become 1
    // and any other non-negative value 0, so 3 gives 0. For the paper, 0 stays 0 and any positive
    // value becomes 1.
    out.fontType = font < 0 ? -1 : (font == 0 ? 0 : 1);
    const int cutter = number(block.Value("CutterMode"), -1);
    out.cutterMode = cutter < 0 ? -1 : (cutter == 1 || cutter == 2 ? 1 : 0);
    const int paper = number(block.Value("PaperQuantity"), -1);
    out.paperQuantity = paper < 0 ? -1 : (paper == 0 ? 0 : 1);
    return out;
}

}  // namespace fplib
