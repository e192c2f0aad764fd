/*
 * Composes the text packets that delete, program and read back stored printout graphics, and
 * parses the printer's read replies. Command puts the graphic number and fields in the classic or
 * the online layout, as the device's online flag chooses. Programming splits the hex data into
 * 128-character chunks, each naming the total length, its offset and its size. GraphicReader
 * drives a read: NextRequest asks from the current offset, and Accept parses each reply, keeps
 * text up to the announced total and advances the offset. Once the read is finished, Picture
 * decodes the collected text.
 */
#include "core/graphic_packets.h"

#include <cstdio>

#include "core/command_names.h"
#include "core/graphic_data.h"
#include "core/notation.h"
#include "core/status_byte.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp::gfx {

namespace {

using enum GraphicDeviceId;

// Entries are kept in display order; GraphicDeviceIndex returns a place in this array.
constexpr GraphicDevice kDevices[] = {
    {Orvell, "Orvell (4.03): 396 x 255 - 10 grafik", 396, false},
    {Savek, "SAVEK: 384 x 255 - 50 grafik", 384, false},
    {Trivele106, "Trivele (1.06): 576 x 255 - 50 grafik", 576, false},
    {Trivele203, "Trivele (2.03): 576 x 255 - 128 grafik", 576, false},
    {Trivele301, "Trivele (3.01): 576 x 255 - 256 grafik", 576, false},
    {TrivelOnline, "Trivel Online: 576 x 255 - 1024 grafiki", 576, true},
    {SavekOnline, "Savek Online: 384 x 255 - 1024 grafiki", 384, true},
    {MirtelOnline, "Mirtel Online: 384 x 255 - 1024 grafiki", 384, true},
    // The printer takes 384 points whatever its caption says.
    {TrivelIIOnline, "Trivel II Online: 576 x 255 - 1024 grafiki", 384, true},
};

std::string Command(const GraphicDevice& device, std::string_view classicParams,
                    std::string_view onlineParam, std::string_view fields,
                    std::string_view number) {
    // Online form is operation, command code, fields, CR, number, "/". Classic form is parameters,
    // number, command code, fields, CR. Deleting number 5 on a classic device gives "1;0;5", the
    // code, "0/0/0/0/" and CR.
    if (device.online)
        return std::string(onlineParam) + names::code::kGraphicOnline + std::string(fields) + "\r" +
               std::string(number) + "/";
    return std::string(classicParams) + std::string(number) + names::code::kGraphic +
           std::string(fields) + "\r";
}

// The fields after the command code, each ended by "/", then the text up to CR.
struct ReplyFields {
    std::vector<std::string_view> fields;
    std::string_view text;
};

ReplyFields SplitReply(std::string_view body, std::size_t fieldCount) {
    // Either command code is accepted, and the fields begin two bytes past the code found.
    std::size_t code = body.find(names::code::kGraphic);
    if (code == std::string_view::npos) code = body.find(names::code::kGraphicOnline);
    if (code == std::string_view::npos) throw EInvalidGraphicReply(body);
    std::string_view rest = body.substr(code + 2);
    ReplyFields reply;
    // Exactly fieldCount slash-ended fields must come before the CR-ended text; anything after the
    // CR is ignored.
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t at = rest.find('/');
        if (at == std::string_view::npos) throw EInvalidGraphicReply(body);
        reply.fields.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    const std::size_t end = rest.find('\r');
    if (end == std::string_view::npos) throw EInvalidGraphicReply(body);
    reply.text = rest.substr(0, end);
    return reply;
}

long Field(std::string_view body, std::string_view field) {
    // Values outside 0 to 2^30 count as a malformed reply, which also keeps the later size_t casts
    // non-negative.
    const std::optional<long> value = ParseWholeNumberIn<long>(field, 0, 1L << 30);
    if (!value) throw EInvalidGraphicReply(body);
    return *value;
}

}  // namespace

std::span<const GraphicDevice> GraphicDevices() {
    return kDevices;
}

std::size_t GraphicDeviceIndex(GraphicDeviceId id) {
    // An unknown id stops at the last index instead of running past the end, so GraphicDeviceOf
    // always returns an entry.
    std::size_t index = 0;
    while (index + 1 < std::size(kDevices) && kDevices[index].id != id) ++index;
    return index;
}

const GraphicDevice& GraphicDeviceOf(GraphicDeviceId id) {
    return kDevices[GraphicDeviceIndex(id)];
}

std::optional<GraphicDeviceId> GraphicDeviceFromName(std::string_view deviceName) {
    const std::string name = Upper(deviceName);
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    // Names are matched in upper case, and online names are tested before the bare family names
    // they contain, so "SAVEK ONLINE" is not taken as the classic device.
    if (has("TRIVEL II ONLINE")) return TrivelIIOnline;
    if (has("MIRTEL ONLINE")) return MirtelOnline;
    if (has("SAVEK ONLINE")) return SavekOnline;
    if (has("TRIVEL ONLINE")) return TrivelOnline;
    if (has("ORVELL")) return Orvell;
    if (has("SAVEK")) return Savek;
    // A TRIVEL name with neither version string maps to the 3.01 form.
    if (has("TRIVEL")) return has("1.06") ? Trivele106 : has("2.03") ? Trivele203 : Trivele301;
    return std::nullopt;
}

std::string DailyReportPacket(const Date& today) {
    char text[32];
    // The year is taken modulo 100, and year, month and day are each zero-padded to two digits.
    std::snprintf(text, sizeof text, "1;%02d;%02d;%02d#r", today.year % 100, today.month,
                  today.day);
    return text;
}

std::string DeleteGraphicPacket(const GraphicDevice& device, std::string_view number) {
    return Command(device, "1;0;", "1", "0/0/0/0/", number);
}

std::vector<std::string> ProgramGraphicPackets(const GraphicDevice& device, std::string_view number,
                                               std::string_view data) {
    std::vector<std::string> packets;
    const std::string total = std::to_string(data.size());
    // Offsets count characters of the hex text. 300 characters give packets at offsets 0, 128 and
    // 256 with sizes 128, 128 and 44, each naming the total 300. Empty data gives no packets.
    for (std::size_t offset = 0; offset < data.size(); offset += kGraphicChunk) {
        const std::string_view chunk = data.substr(offset, kGraphicChunk);
        const std::string fields = "0/" + total + "/" + std::to_string(offset) + "/" +
                                   std::to_string(chunk.size()) + "/" + std::string(chunk);
        packets.push_back(Command(device, "0;0;", "0", fields, number));
    }
    return packets;
}

std::string ReadGraphicRequest(const GraphicDevice& device, std::string_view number,
                               std::size_t offset) {
    return Command(device, "11;0;", "11", "0/0/" + std::to_string(offset) + "/0/", number);
}

std::string ReadGraphicChecksumRequest(const GraphicDevice& device, std::string_view number) {
    return Command(device, "10;0;", "10", "0/0/0/0/", number);
}

void CheckGraphicChunkAccepted(std::string_view enqAnswer) {
    // An empty answer counts as a refusal; otherwise only its first byte is judged by EnqAccepted.
    if (enqAnswer.empty() || !EnqAccepted(static_cast<std::uint8_t>(enqAnswer[0])))
        throw Error("Błąd podczas programowania grafiki");
}

EInvalidGraphicReply::EInvalidGraphicReply(std::string_view body)
    : Error("Nieprawidłowa odpowiedź urządzenia: " + ControlCharsToText(body)) {}

GraphicChunk ParseGraphicReadReply(std::string_view body) {
    const ReplyFields reply = SplitReply(body, 4);
    GraphicChunk chunk;
    chunk.total = Field(body, reply.fields[1]);
    chunk.offset = Field(body, reply.fields[2]);
    chunk.length = Field(body, reply.fields[3]);
    chunk.text = std::string(reply.text);
    return chunk;
}

std::string ParseGraphicChecksumReply(std::string_view body) {
    return std::string(SplitReply(body, 4).text);
}

std::string ChecksumMessage(std::string_view checksum) {
    return "Odczytana suma kontrolna: " + std::string(checksum);
}

MonoBitmap GraphicReader::Picture() const {
    // A number never programmed answers with nothing at all.
    if (data_.empty())
        throw Error("Grafika nr " + number_ +
                    " jest pusta: urządzenie nie przechowuje pod tym numerem żadnego obrazu.");
    return ParseGraphicData(data_);
}

GraphicReader::GraphicReader(const GraphicDevice& device, std::string number)
    : device_(device), number_(std::move(number)) {}

std::string GraphicReader::NextRequest() const {
    return ReadGraphicRequest(device_, number_, offset_);
}

void GraphicReader::Accept(std::string_view replyBody) {
    if (finished_) return;
    const GraphicChunk chunk = ParseGraphicReadReply(replyBody);
    // The total is checked before anything is stored, against the longest text the largest graphic
    // can make.
    if (chunk.total > static_cast<long>(kMaxGraphicText)) throw EInvalidBitmapHeader();
    total_ = chunk.total;
    // A chunk that declares no length or carries no text ends the read.
    if (chunk.length == 0 || chunk.text.empty()) {
        finished_ = true;
        return;
    }
    // Never more than the announced total is kept.
    const std::size_t room =
        static_cast<std::size_t>(total_) - std::min(data_.size(), static_cast<std::size_t>(total_));
    data_ += chunk.text.substr(0, room);
    // The offset advances by the declared length, not by the text kept, and reaching total_ ends
    // the read.
    offset_ += static_cast<std::size_t>(chunk.length);
    if (offset_ >= static_cast<std::size_t>(total_)) finished_ = true;
}

}  // namespace fp::gfx
