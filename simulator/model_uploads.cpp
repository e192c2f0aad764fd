// Uploads kept in slots with their checksums: pictures in pieces of hex text ("@AO") and
// files in Base64 pieces ("1@A"), and the animation commands over the files ("0@A").

#include "core/crc32.h"
#include "core/whole_number.h"
#include "simulator/base64.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

// "40;0@A" and "41;0@A": the animation schedules (model_animations.cpp).
Outcome AnimationSchedules(PrinterState& state, const Command& cmd);

namespace {

// Graphic slots are numbered from 0 to this value.
constexpr long kMaxGraphicNumber = 39;  // the advert editor's 40 objects
// The customer display's size.
constexpr int kDisplayWidth = 132;
constexpr int kDisplayHeight = 64;
// Each column takes 32 bytes to hold up to 256 dots, and each byte is two hex digits, after the
// 4-character header: 4 + 255*32*2 = 16324 characters.
constexpr long kMaxGraphicText = 4 + 255 * 32 * 2;  // 255 columns of 255 dots
// All stored files share 2 MiB, and there can be at most 64 of them.
constexpr std::size_t kFileMemory = 2 * 1024 * 1024;
constexpr std::size_t kMaxFiles = 64;

// Accepts hex digits of either case. An empty text also passes.
bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// Takes only upper-case hex digits and returns -1 for anything else. Pieces may use lower case,
// but the size header may not.
int HexByte(std::string_view two) {
    if (two.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) return -1;
    return fp::ParseWholeNumber<int>(two, {.sign = fp::WholeNumberRules::Sign::None, .base = 16})
        .value_or(-1);
}

// Width and height in two upper-case hex digits each, then every column packed into whole
// bytes of two hex digits.
std::optional<GraphicSlot> ReadPicture(const std::string& data) {
    // Header "2010" gives width 32 and height 16. Each column then needs (16+7)/8 = 2 bytes, so
    // the text must be exactly 4 + 32*2*2 = 132 characters long.
    int width = HexByte(std::string_view(data).substr(0, 2));
    int height = HexByte(std::string_view(data).substr(2, 2));
    if (width < 1 || height < 1 || width > kDisplayWidth || height > kDisplayHeight)
        return std::nullopt;
    std::size_t expected = 4 + static_cast<std::size_t>(width) * ((height + 7) / 8) * 2;
    if (data.size() != expected) return std::nullopt;
    // The checksum covers the whole hex text, header included.
    return GraphicSlot{width, height, fp::Crc32(data)};
}

// "0;{number}@AO0/{total}/{offset}/{length}/{piece}CR".
Outcome GraphicPiece(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    // The slot number comes from parameter 1. The first field, before the total, is read and
    // ignored.
    long number = ParamOr(cmd, 1, -1);
    FieldReader reader(cmd.fields);
    reader.Number();
    long total = reader.Integer(err::BadParameter);
    long offset = reader.Integer(err::BadParameter);
    long length = reader.Integer(err::BadParameter);
    std::string piece = reader.Text();
    // offset + length could pass the largest long: the piece must fit in what is left.
    if (number < 0 || number > kMaxGraphicNumber || total < 4 || total > kMaxGraphicText ||
        offset < 0 || length != static_cast<long>(piece.size()) || length > total ||
        offset > total - length || !IsHex(piece)) {
        throw Refusal{err::BadParameter};
    }
    // Every field is checked above before this point, so a refused piece leaves any upload in
    // progress as it was.
    GraphicUpload& upload = state.services.graphicUpload;
    std::string data;
    // A piece after the first must match the active upload's slot and total. Its offset must equal
    // the length received so far, so pieces must arrive in order, with no gaps or repeats.
    if (offset > 0) {
        if (!upload.active || upload.number != number || upload.total != std::size_t(total) ||
            upload.data.size() != std::size_t(offset)) {
            throw Refusal{err::BadParameter};
        }
        data = upload.data;
    }
    data += piece;
    if (data.size() < std::size_t(total)) {
        upload = {true, static_cast<int>(number), std::size_t(total), std::move(data)};
        return {};
    }
    // The upload is cleared before the picture is parsed. A bad picture leaves nothing pending,
    // and the slot keeps its old contents.
    upload = {};
    std::optional<GraphicSlot> picture = ReadPicture(data);
    if (!picture) throw Refusal{err::BadGraphic};
    state.services.graphics[static_cast<int>(number)] = *picture;
    return {};
}

// Leaves out the named file, so when a file is replaced only the new size counts against memory.
std::size_t MemoryUsed(const Services& services, const std::string& except) {
    std::size_t used = 0;
    for (const auto& [name, file] : services.files) {
        if (name != except) used += file.size;
    }
    return used;
}

// "{marker};1@A{size}/{encoded length}/{name}CR{piece}CR": marker 0 starts a file.
Outcome FilePiece(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    long marker = ParamOr(cmd, 0, -1);
    FieldReader reader(cmd.fields);
    long size = reader.Integer(err::BadParameter);
    long encoded = reader.Integer(err::BadParameter);
    std::string name = reader.Text();
    std::string piece = reader.Text();
    std::optional<std::string> bytes = DecodeBase64(piece);
    // The list of files separates the names by ";" and ends it by "/".
    if ((marker != 0 && marker != 1) || size < 1 || name.empty() ||
        name.find_first_of(";/") != std::string::npos ||
        encoded != static_cast<long>(piece.size()) || !bytes || bytes->empty()) {
        throw Refusal{err::BadParameter};
    }
    Services& services = state.services;
    // Works on a copy that is written back at the end, so a refused piece leaves the stored upload
    // untouched.
    FileUpload upload = services.fileUpload;
    if (marker == 0) {
        // If other files use 2,000,000 bytes, a new file may be at most 2,097,152 - 2,000,000 =
        // 97,152 bytes.
        if (std::size_t(size) > kFileMemory - MemoryUsed(services, name)) {
            throw Refusal{err::AdvertMemoryFull};
        }
        // Replacing a file that already exists does not count against the 64-file limit.
        if (!services.files.contains(name) && services.files.size() >= kMaxFiles) {
            throw Refusal{err::AdvertListFull};
        }
        // Marker 0 always starts over, dropping any unfinished upload.
        upload = {true, name, std::size_t(size), 0, 0};
    } else if (!upload.active || upload.name != name || upload.size != std::size_t(size)) {
        throw Refusal{err::WrongMode};
    }
    // A piece that would go past the declared size is refused. Otherwise the checksum is chained
    // across pieces.
    if (upload.received + bytes->size() > upload.size) throw Refusal{err::BadParameter};
    upload.crc = fp::Crc32(*bytes, upload.crc);
    upload.received += bytes->size();
    // The file is stored only once every byte has arrived, and it replaces any earlier file of the
    // same name.
    if (upload.received == upload.size) {
        services.files[name] = {upload.size, upload.crc};
        upload = {};
    }
    services.fileUpload = upload;
    return {};
}

// "{n};0@A0/0/{name}CRCR": 9 deletes a file, 10 gives its checksum, 20 plays it, 21 gives the
// name of the one playing, 30 the list of files and 99 deletes them all.
Outcome Animation(PrinterState& state, const Command& cmd) {
    const long operation = ParamOr(cmd, 0, -1);
    // Schedule operations are passed on before any field is read.
    if (operation == 40 || operation == 41) return AnimationSchedules(state, cmd);
    FieldReader reader(cmd.fields);
    reader.Number();
    reader.Number();
    std::string name = reader.OptionalText();
    Services& services = state.services;
    auto file = services.files.find(name);
    bool found = file != services.files.end();
    switch (operation) {
        case 9:
            if (!found) throw Refusal{err::BadParameter};
            // Deleting the file that is playing stops playback, and every schedule naming the file
            // is removed too.
            if (services.playing == name) services.playing.clear();
            std::erase_if(services.animationSchedules,
                          [&](const auto& entry) { return entry.second.name == name; });
            services.files.erase(file);
            return {};
        // An unknown name answers an empty checksum instead of being refused.
        case 10: return Answer("10@A" + (found ? fp::Crc32Text(file->second.crc) : "") + "/", true);
        case 20:
            if (name.empty()) {  // no name: the animation is switched off
                services.playing.clear();
                return {};
            }
            if (!found) throw Refusal{err::BadParameter};
            services.playing = name;
            return {};
        case 21: return Answer("21@A" + services.playing + "/", true);
        case 30: {
            std::string names;
            for (const auto& entry : services.files)
                names += (names.empty() ? "" : ";") + entry.first;
            return Answer("30@A" + names + "/", true);
        }
        case 99:
            // Only clearing everything needs the printer to be idle. It also drops any unfinished
            // file upload.
            Require(state, Need::Idle);
            services.files.clear();
            services.fileUpload = {};
            services.playing.clear();
            services.animationSchedules.clear();
            return {};
        default: throw Refusal{err::BadParameter};
    }
}

Outcome FileOrAnimation(PrinterState& state, const Command& cmd) {
    // Parameter 1 picks the handler: 1 is a file piece and 0 an animation operation.
    switch (ParamOr(cmd, 1, -1)) {
        case 1: return FilePiece(state, cmd);
        case 0: return Animation(state, cmd);
        default: throw Refusal{err::BadParameter};
    }
}

}  // namespace

void RegisterUploads(PrinterModel& model) {
    model.Register("@AO", GraphicPiece);
    model.Register("@A", FileOrAnimation);
}

}  // namespace fpsim
