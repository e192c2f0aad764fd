#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/mono_bitmap.h"

// Stored printout graphics on the wire: the devices and their command forms, the packets of
// each operation, and the byte-wise read-back.
namespace fp::gfx {

// The printers' graphic forms. Code keeps a device by its id, never by its place in the list,
// so a device added to the list moves no other.
enum class GraphicDeviceId {
    Orvell,
    Savek,
    Trivele106,
    Trivele203,
    Trivele301,
    TrivelOnline,
    SavekOnline,
    MirtelOnline,
    TrivelIIOnline,
};
struct GraphicDevice {
    GraphicDeviceId id;
    const char* caption;  // UTF-8
    int widthLimit;
    bool online;  // "^F" commands with the number at the end
};
// In the order the device list shows them.
std::span<const GraphicDevice> GraphicDevices();
const GraphicDevice& GraphicDeviceOf(GraphicDeviceId id);
// The device's place in the list.
std::size_t GraphicDeviceIndex(GraphicDeviceId id);
// The device a printer's name points to; nothing when it names none of them.
std::optional<GraphicDeviceId> GraphicDeviceFromName(std::string_view deviceName);

inline constexpr std::size_t kGraphicChunk = 128;
// The printer's read time-out while graphics are programmed.
inline constexpr int kGraphicReadTimeoutMs = 30000;

struct Date {
    int year, month, day;
};
// `number` is the graphic number as typed.
std::string DailyReportPacket(const Date& today);
std::string DeleteGraphicPacket(const GraphicDevice& device, std::string_view number);
std::vector<std::string> ProgramGraphicPackets(const GraphicDevice& device, std::string_view number,
                                               std::string_view data);
std::string ReadGraphicRequest(const GraphicDevice& device, std::string_view number,
                               std::size_t offset);
std::string ReadGraphicChecksumRequest(const GraphicDevice& device, std::string_view number);

// Between two program packets the printer's ENQ answer must say "last command accepted";
// throws fp::Error "Błąd podczas programowania grafiki" otherwise (also when nothing came).
void CheckGraphicChunkAccepted(std::string_view enqAnswer);

// A reply that is not of the expected form.
class EInvalidGraphicReply : public Error {
public:
    explicit EInvalidGraphicReply(std::string_view body);
};

// Replies are given with their frame and checksum already removed and checked.
struct GraphicChunk {
    long total = 0;
    long offset = 0;
    long length = 0;
    std::string text;
};
GraphicChunk ParseGraphicReadReply(std::string_view body);
std::string ParseGraphicChecksumReply(std::string_view body);
// "Odczytana suma kontrolna: %s"
std::string ChecksumMessage(std::string_view checksum);

// The read loop: ask for NextRequest, hand each reply to Accept, until Finished. It ends on a
// chunk of length 0, once the announced total is reached, and when a reply brings nothing
// new; a total beyond the largest graphic is refused before anything is kept.
class GraphicReader {
public:
    GraphicReader(const GraphicDevice& device, std::string number);

    std::string NextRequest() const;
    void Accept(std::string_view replyBody);
    bool Finished() const { return finished_; }

    std::size_t Offset() const { return offset_; }
    long Total() const { return total_; }
    const std::string& Data() const { return data_; }
    // The graphic read. A number that holds none throws fp::Error saying so; a damaged one
    // throws the header or data error.
    MonoBitmap Picture() const;
    // The progress bar runs to total + 8 and shows half the received length.
    long ProgressMaximum() const { return total_ + 8; }
    long ProgressPosition() const { return static_cast<long>(data_.size() / 2); }

private:
    GraphicDevice device_;
    std::string number_;
    std::size_t offset_ = 0;
    long total_ = 0;
    std::string data_;
    bool finished_ = false;
};

}  // namespace fp::gfx
