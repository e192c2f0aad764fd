/*
 * Reads JPK records from the printer in packets. DecodeJpkPacket checks each reply, AddJpkPacket
 * joins consecutive packets of one record, and JpkRecordLines turns the records into memo lines.
 */
#include "operations/model/online/jpk_records.h"

#include "core/command_names.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "frameio/packet_checks.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

std::string JpkReadBody(JpkContent content, std::string_view first, std::string_view last) {
    // For example, Printout with first "5" and last "9" gives "0;1@PMI5/9/".
    return "0;" + std::to_string(static_cast<int>(content)) + kJpkRead + std::string(first) + '/' +
           std::string(last) + '/';
}

std::optional<JpkPacket> DecodeJpkPacket(std::string_view reply) {
    if (!IsFramed(reply)) return std::nullopt;
    FieldReader fields(reply);
    if (!fields.Skip(kJpkPacketReply)) return std::nullopt;
    const auto jpk = WholeNumber(fields.Next("/"));
    const auto printout = WholeNumber(fields.Next("/"));
    const auto packet = WholeNumber(fields.Next("/"));
    const std::string end = fields.Next("/");
    const std::string hex = fields.Next("\r");
    // All five fields are read before any is checked, and the end flag must be exactly "0" or "1".
    if (!fields.Complete() || !jpk || !printout || !packet || (end != "0" && end != "1"))
        return std::nullopt;
    JpkPacket out{*jpk, *printout, *packet, end == "1", {}};
    try {
        out.bytes = HexToBytes(hex);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return out;
}

void AddJpkPacket(std::vector<JpkRecord>& records, const JpkPacket& packet) {
    // Only the last record is compared. Packets (7,1), (7,1), (8,1) give two records, and a later
    // (7,1) would start a third.
    if (records.empty() || records.back().jpkId != packet.jpkId ||
        records.back().printout != packet.printout)
        records.push_back({packet.jpkId, packet.printout, {}});
    records.back().data += packet.bytes;
}

namespace {

// The printer keeps its JPK records in UTF-8; anything else is taken as Windows-1250.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xC3 >> 5 is 0x6, so two bytes. A stray
        // continuation byte such as 0x80 matches no length and fails.
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // A sequence cut off by the end of the text also fails, while an empty text passes.
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::vector<std::string> JpkRecordLines(const std::vector<JpkRecord>& records) {
    std::vector<std::string> lines;
    for (const JpkRecord& r : records) {
        lines.push_back("  JPK_ID: " + std::to_string(r.jpkId));
        lines.push_back("  IDZ: " + std::to_string(r.printout));
        // Line breaks stay; other control bytes are not shown.
        std::string data;
        for (const char c : r.data)
            if (c == '\n' || static_cast<unsigned char>(c) >= 0x20) data += c;
        if (!IsUtf8(data)) data = Cp1250ToUtf8(data);
        std::string line = "  Dane: ";
        for (const char c : data) {
            if (c != '\n') {
                line += c;
                continue;
            }
            // Only the first data line carries the "  Dane: " prefix, and an empty line between
            // two breaks is kept as an empty entry.
            lines.push_back(line);
            line.clear();
        }
        // The prefix line is kept even for empty data, but a trailing break adds no empty line.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace fp::ops::online
