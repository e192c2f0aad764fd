#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fp::ops::online {

// What a JPK read brings of each record: the record itself or the printout it stands for.
enum class JpkContent { Record = 0, Printout = 1 };

// "0;{content}@PMI" first "/" last "/": the records of the JPK identifiers first..last.
std::string JpkReadBody(JpkContent content, std::string_view first, std::string_view last);
// The next packet of a read under way.
inline constexpr std::string_view kJpkNextRequest = "2@PMI";
// A read never takes more packets than this, whatever the printer says.
inline constexpr int kMaxJpkPackets = 100000;

// One "@PMD" reply: JPK identifier "/" printout number "/" packet "/" end flag "/" the
// packet's bytes as hexadecimal digits CR.
struct JpkPacket {
    long jpkId = 0;
    long printout = 0;
    long packet = 0;
    bool end = false;
    std::string bytes;
};
// Nothing when the reply is not framed or not of that form.
std::optional<JpkPacket> DecodeJpkPacket(std::string_view reply);

// A record put together from its packets.
struct JpkRecord {
    long jpkId = 0;
    long printout = 0;
    std::string data;  // as the printer keeps it
};
// Adds the packet to the record it belongs to (a new one when its identifier changes).
void AddJpkPacket(std::vector<JpkRecord>& records, const JpkPacket& packet);
// The memo's lines (UTF-8): "  JPK_ID: ", "  IDZ: ", "  Dane: " per record; the data's own
// lines follow, line breaks kept.
std::vector<std::string> JpkRecordLines(const std::vector<JpkRecord>& records);

}  // namespace fp::ops::online
