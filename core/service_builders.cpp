/*
 * Builds the bodies of printer service commands as strings. Each body is ';'-separated parameters,
 * a mnemonic code, then fields. Text fields go through ctx.Text and end with CR; amount fields go
 * through ctx.Amount and end with "/"; numbers end with "/". Shared helpers pad parameter lists,
 * write item blocks and date stamps. Uploads are two-step: GraphicData encodes a picture and
 * GraphicPieces cuts it into command bodies, while FilePiece Base64-encodes each kFilePieceSize
 * slice of a file.
 */
#include "core/service_builders.h"

#include <algorithm>
#include <cstdio>

#include "core/builder_fields.h"
#include "core/command_names.h"
#include "core/errors.h"
#include "core/text_utils.h"

namespace fp::cmd {

using namespace fields;
using namespace names::code;

namespace {

// Writes exactly count slots: missing params become empty slots and extra ones are dropped, e.g.
// {"1"} with count 3 gives "1;;".
std::string Joined(const std::vector<std::string>& params, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ';';
        if (i < params.size()) out += params[i];
    }
    return out;
}

// Year modulo 100, month, day, hour, minute, second, each followed by "/".
std::string Stamp(const DateTime& t) {
    char text[64];
    // Values are written without padding, e.g. 2024-03-05 14:07:09 gives "24/3/5/14/7/9/".
    std::snprintf(text, sizeof text, "%d/%d/%d/%d/%d/%d/", t.year % 100, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string CardTransaction(const BuildContext& ctx, bool flag, int number, const char* code,
                            const std::vector<std::string>& lines, std::string_view amount) {
    // Layout: flag;number, code, ten text lines, then the amount ended by "/".
    return Flag(flag) + ";" + Num(number) + code + TextLines(ctx, lines, 10) + ctx.Amount(amount) +
           "/";
}

}  // namespace

std::string Compose(const BuildContext& ctx, const std::vector<std::string>& params,
                    std::string_view code, const std::vector<Field>& fields) {
    // Params are joined without padding. With no params the body starts with code itself, which
    // lets callers pass a prebuilt head as the code.
    std::string body = Joined(params, params.size()) + std::string(code);
    for (const Field& f : fields) {
        switch (f.kind) {
            case Field::Text: body += ctx.Text(f.value) + "\r"; break;
            case Field::RawText: body += f.value + "\r"; break;
            case Field::Amount: body += ctx.Amount(f.value) + "/"; break;
            case Field::Number: body += f.value + "/"; break;
        }
    }
    return body;
}

std::string DrugValuation(const BuildContext& ctx, const std::vector<std::string>& params,
                          const std::vector<std::string>& lines,
                          const std::vector<std::string>& amounts) {
    // Params are padded or cut to exactly six slots, then 16 lines and 9 amounts.
    return Joined(params, 6) + kDrugValuation + TextLines(ctx, lines, 16) +
           Amounts(ctx, amounts, 9);
}

std::string DrugDescription(const BuildContext& ctx, std::string_view name,
                            std::string_view description) {
    // The description may hold line breaks of its own: 0xFF ends it.
    return kDrugDescription + ctx.Text(name) + "\r" + ctx.Text(description) + "\xFF";
}

namespace {

// For each item, its lines come before its amounts, written with the counts the caller passes.
std::string Items(const BuildContext& ctx, const std::vector<ValuationItem>& items,
                  std::size_t lines, std::size_t amounts) {
    std::string out;
    for (const ValuationItem& item : items)
        out += TextLines(ctx, item.lines, lines) + Amounts(ctx, item.amounts, amounts);
    return out;
}

std::string Count(std::size_t n) {
    return std::to_string(n);
}

}  // namespace

std::string PrescriptionValuation(const BuildContext& ctx, std::string_view flags,
                                  std::string_view text1, std::string_view text2,
                                  const std::vector<ValuationItem>& items,
                                  const PrescriptionTail& tail) {
    // The item count put in front of the flags comes from items.size(), so it always matches the
    // blocks written by Items.
    std::string body = Count(items.size()) + ";" + std::string(flags) + kPrescriptionValuation +
                       ctx.Text(text1) + "\r" + ctx.Text(text2) + "\r" + Items(ctx, items, 5, 7) +
                       ctx.Amount(tail.amount) + "/" + TextLines(ctx, tail.lines2, 2) +
                       Amounts(ctx, tail.amounts5, 5) + TextLines(ctx, tail.lines4, 4);
    // Exactly two "/"-ended texts are written: a missing one is empty and any beyond two are
    // ignored.
    for (std::size_t i = 0; i < 2; ++i)
        body += (i < tail.slashTexts2.size() ? ctx.Text(tail.slashTexts2[i]) : "") + "/";
    return body;
}

std::string CompoundDrugValuation(const BuildContext& ctx, int type, std::string_view flags,
                                  const std::vector<std::string>& headLines,
                                  const std::vector<ValuationItem>& items,
                                  const std::vector<Field>& tail) {
    static const char* const kCodes[] = {kCompoundValuation0, kCompoundValuation1,
                                         kCompoundValuation2};
    // A type outside 0..2 falls back to the type 0 code, e.g. type 5 uses kCompoundValuation0.
    const std::string head = Count(items.size()) + ";" + std::string(flags) +
                             kCodes[type < 0 || type > 2 ? 0 : type] +
                             TextLines(ctx, headLines, 6) + Items(ctx, items, 2, 1);
    // Compose with no params appends the tail fields after the head.
    return Compose(ctx, {}, head, tail);
}

std::string ShiftReport(const BuildContext& ctx, const ShiftReportValues& v) {
    // Counts are capped at 8, 4 and 4, e.g. ten names in list A give a = 8.
    const std::size_t a = std::min<std::size_t>(v.namesA.size(), 8),
                      b = std::min<std::size_t>(v.namesB.size(), 4),
                      c = std::min<std::size_t>(v.namesC.size(), 4);
    // Without exactCount, every list is written at its full width while the prefix still states
    // the counted items. For example, 3 names in A give a = 3 but wa = 8.
    const std::size_t wa = v.exactCount ? a : 8, wb = v.exactCount ? b : 4,
                      wc = v.exactCount ? c : 4;
    auto amounts = [&](const std::vector<std::string>& list, std::size_t count) {
        std::string out;
        for (std::size_t i = 0; i < count; ++i)
            out += ctx.Amount(i < list.size() && !list[i].empty() ? list[i] : "0") + "/";
        return out;
    };
    std::string body = Count(a) + ";" + Count(b) + ";" + Count(c) + kShiftReport +
                       ctx.Text(v.text1) + "\r" + ctx.Text(v.text2) + "\r" +
                       TextLines(ctx, v.namesA, wa);
    // List B's names are optional, but its amounts are always written with width wb.
    if (v.listB) body += TextLines(ctx, v.namesB, wb);
    body += TextLines(ctx, v.namesC, wc) + TextLines(ctx, v.lines2, 2) +
            Amounts(ctx, v.amounts2, 2) + amounts(v.amountsA, wa) + amounts(v.amountsB, wb) +
            amounts(v.amountsC, wc) + Amounts(ctx, v.amounts5, 5) + TextLines(ctx, v.lines3, 3);
    // The cash name is appended only when the context has one.
    if (!ctx.cashName.empty()) body += ctx.Text(ctx.cashName) + "\r";
    return body;
}

std::string CardSaleReceipt(const BuildContext& ctx, bool flag, int number,
                            const std::vector<std::string>& lines, std::string_view amount) {
    return CardTransaction(ctx, flag, number, kCardSale, lines, amount);
}

std::string CardCreditTransaction(const BuildContext& ctx, bool flag, int number,
                                  const std::vector<std::string>& lines, std::string_view amount) {
    return CardTransaction(ctx, flag, number, kCardCredit, lines, amount);
}

std::string PrinterTest(int number) {
    return Num(number) + kPrinterTest;
}

std::string TunnelNotification(std::string_view first, std::string_view second) {
    // The first parameter is fixed at 0, and the body always ends with "0//" and CR.
    return "0;" + std::string(first) + ";" + std::string(second) + kTunnel + "0//\r";
}

std::string SaleAllowedQuery(const BuildContext& ctx, std::string_view text,
                             std::string_view amount) {
    // The amount is passed as given, not through ctx.Amount.
    return kSaleAllowed + ctx.Text(text) + "\r" + std::string(amount) + "/";
}

std::string ReadExchangeRate(const BuildContext& ctx, std::string_view text) {
    return kExchangeRateRead + ctx.Text(text) + "\r";
}

std::string InvoiceCheck0() {
    return Num(0) + kInvoiceCheck;
}

std::string InvoiceCheck1(std::string_view text, int number) {
    return "1;" + Num(number) + kInvoiceCheck + std::string(text) + "\r";
}

std::string InvoiceCheck2(std::string_view t1, std::string_view t2, std::string_view a1,
                          std::string_view a2, std::string_view t3, const DateTime& at) {
    // Dates are sent with two-digit years, e.g. 2024 gives 24. The fields go t1, t2, t3, then a2
    // before a1.
    return "2;" + Num(at.year - 2000) + ";" + Num(at.month) + ";" + Num(at.day) + ";" +
           Num(at.hour) + ";" + Num(at.minute) + kInvoiceCheck + std::string(t1) + "\r" +
           std::string(t2) + "\r" + std::string(t3) + "\r" + std::string(a2) + "/" +
           std::string(a1) + "/";
}

std::string ElectronicCopyCommand(const BuildContext& ctx, int number, std::string_view t1,
                                  std::string_view t2, bool flag, int n, std::string_view t3) {
    // The text t2 comes before t1 in the body.
    return Flag(flag) + kElectronicCopy + Num(n) + "/" + Num(number) + "/" + ctx.Text(t2) + "\r" +
           ctx.Text(t1) + "\r" + ctx.Text(t3) + "\r1/";
}

std::string ReadPaperLength() {
    return kPaperLength + std::string("1/");
}
std::string ResetPaperLength() {
    return kPaperLength + std::string("2/");
}
std::string AdvertParameters(const AdvertParams& p) {
    // The parameter flag is set for a non-picture advert. Coordinates are multiplied by 1000 as
    // long values.
    return Flag(!p.isPicture) + kAdvertParameters + Num(p.counter) + "/" + Num(p.clip) + "/" +
           Num(p.showTime) + "/" + Num(p.hideTime) + "/" + Num(p.pauseTime) + "/" + Num(p.repeats) +
           "/" + Num(p.startX * 1000L) + "/" + Num(p.startY * 1000L) + "/" + Num(p.endX * 1000L) +
           "/" + Num(p.endY * 1000L) + "/" + Num(p.steps) + "/" + Num(p.picture) + "/" +
           Num(p.attrib) + "/";
}

std::string AdvertClear() {
    return Num(2) + kGraphic + "0/0/0/0/\r";
}

std::string PlayListItem(bool active, int row, int repeats, int dayMask, const DateTime& start,
                         const DateTime& end, int clip) {
    // Start and end stamps follow the row and clip, and the body ends with a fixed "0/".
    return Flag(active) + kPlayListItem + Num(row) + "/" + Num(clip) + "/" + Stamp(start) +
           Stamp(end) + Num(dayMask) + "/" + Num(repeats) + "/0/";
}

std::string PlayList(bool active, int waitAfterReceipt, int refreshPeriod, int playCount,
                     const DateTime& start, const DateTime& end) {
    // Same stamp layout as PlayListItem, with the play count before the refresh period.
    return Flag(active) + kPlayList + Num(waitAfterReceipt) + "/" + Stamp(start) + Stamp(end) +
           Num(playCount) + "/" + Num(refreshPeriod) + "/0/";
}

std::string AdvertCommand1() {
    return Num(1) + kAdvertCommand;
}
std::string AdvertCommand2() {
    return Num(2) + kAdvertCommand;
}

std::string AnimationCommand9(std::string_view name) {
    // Each animation body is "N;0" followed by kAnimation, two zero fields and the name, ended by
    // two CRs.
    return "9;0" + std::string(kAnimation) + "0/0/" + std::string(name) + "\r\r";
}
std::string AnimationCommand10(std::string_view name) {
    return "10;0" + std::string(kAnimation) + "0/0/" + std::string(name) + "\r\r";
}
std::string AnimationQuery21() {
    return "21;0" + std::string(kAnimation) + "0/0/0\r\r";
}
std::string AnimationQuery30() {
    return "30;0" + std::string(kAnimation) + "0/0/\r\r";
}
std::string AnimationCommand20(std::string_view name) {
    return "20;0" + std::string(kAnimation) + "0/0/" + std::string(name) + "\r\r";
}

std::string GraphicData(int width, int height, const std::function<bool(int x, int y)>& black) {
    // Each dimension goes out as one byte, hence the 1..255 range.
    if (width < 1 || height < 1 || width > 255 || height > 255)
        throw Error("Grafika musi mieć od 1 do 255 punktów szerokości i wysokości (jest " +
                    std::to_string(width) + " x " + std::to_string(height) + ").");
    static constexpr char kLower[] = "0123456789abcdef";
    // The header is the width byte and the height byte as hex, four characters in all.
    std::string data = BytesToHex(std::string{static_cast<char>(width), static_cast<char>(height)});
    for (int x = 0; x < width; ++x) {
        unsigned byte = 0;
        int bits = 0;
        for (int y = 0; y < height; ++y) {
            // The y-th pixel of a group of eight sets bit y mod 8, so the top pixel lands in bit
            // 0.
            if (black(x, y)) byte |= 1u << bits;
            if (++bits == 8) {
                data += kLower[byte >> 4];
                data += kLower[byte & 0xF];
                byte = 0;
                bits = 0;
            }
        }
        // A partial byte is flushed so the next column starts fresh. For height 10, each column
        // takes two bytes, the second holding pixels 8 and 9 in bits 0 and 1. A 3 x 10 picture
        // thus gives 4 + 3·2·2 = 16 characters.
        if (bits > 0) {
            data += kLower[byte >> 4];
            data += kLower[byte & 0xF];
        }
    }
    return data;
}

std::vector<std::string> GraphicPieces(int number, std::string_view data) {
    std::vector<std::string> pieces;
    // Data of 600 characters gives offsets 0, 256 and 512 with sizes 256, 256 and 88. Each piece
    // repeats the total size so it stands alone.
    for (std::size_t offset = 0; offset < data.size(); offset += 256) {
        std::string_view piece = data.substr(offset, 256);
        pieces.push_back("0;" + Num(number) + kAdvertGraphic + "0/" +
                         Num(static_cast<long>(data.size())) + "/" +
                         Num(static_cast<long>(offset)) + "/" +
                         Num(static_cast<long>(piece.size())) + "/" + std::string(piece) + "\r");
    }
    return pieces;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Reserves the exact output length, e.g. 4 bytes give (4 + 2) / 3 · 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Full three-byte groups become four characters each, six bits at a time.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // A leftover single byte gives two characters and "==", e.g. "M" becomes "TQ==". Two leftover
    // bytes give three characters and "=".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += two ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string FilePiece(bool first, std::size_t fileSize, std::string_view name,
                      std::string_view piece) {
    const std::string encoded = Base64(piece);
    // The flag marks every piece after the first. fileSize is the raw file length, while the
    // second number is this piece's encoded length.
    return Flag(!first) + ";1" + kAnimation + Num(static_cast<long>(fileSize)) + "/" +
           Num(static_cast<long>(encoded.size())) + "/" + std::string(name) + "\r" + encoded + "\r";
}

std::string ProtocolXmlPacket(int value) {
    // Sets configuration identifier 5 to value through the XML packet.
    return "<pakiet><konfiguracja akcja=\"ustaw\"><ustaw identyfikator=\"5\">" + Num(value) +
           "</ustaw></konfiguracja></pakiet>";
}

std::string ProtocolOptionCommand(int value) {
    // The native form sends option 5 and the value, each ended by CR.
    return Num(1) + kPrinterOption + "5\r" + Num(value) + "\r";
}

}  // namespace fp::cmd
