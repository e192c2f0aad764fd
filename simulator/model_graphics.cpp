// Graphics printed on documents: "^f" (classic printers, the number among the parameters)
// and "^F" (online printers, the number after the fields) program a graphic in pieces of hex
// text, delete it, read it back piece by piece and give its checksum.

#include "core/crc32.h"
#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

// "2^f" clears the advertisements (model_adverts.cpp).
Outcome AdvertClear(PrinterState& state, const Command& cmd);

namespace {

// The classic "^f" numbers go up to 255 and the online "^F" numbers up to 1023.
constexpr long kMaxClassicNumber = 255;
constexpr long kMaxOnlineNumber = 1023;
constexpr long kMaxWidth = 576;
constexpr long kMaxHeight = 255;
// The largest graphic: 8 hex digits of size, then 72 bytes a row written as 144 hex digits, times
// 255 rows. That gives 8 + 36720 = 36728.
constexpr long kMaxData = 8 + (kMaxWidth / 8) * 2 * kMaxHeight;
// A read returns at most 128 hex characters a reply.
constexpr std::size_t kReadPiece = 128;

// Taken from the first parameter. On "^f" a 2 goes to the advertisements before this is read.
enum Kind : long { Program = 0, Delete = 1, Checksum = 10, Read = 11 };

struct Request {
    long kind = -1;
    long number = -1;
    long total = 0;
    long offset = 0;
    long length = 0;
    std::string text;
};

// Fields in order: one read and discarded, then total, offset, length and the piece text. Online
// printers then take the graphic number from a further field. Classic ones take it from the third
// parameter.
Request ReadRequest(const Command& cmd, bool online) {
    Request request;
    request.kind = ParamOr(cmd, 0, -1);
    FieldReader reader(cmd.fields);
    reader.Integer(err::BadParameter);
    request.total = reader.Integer(err::BadParameter);
    request.offset = reader.Integer(err::BadParameter);
    request.length = reader.Integer(err::BadParameter);
    request.text = reader.OptionalText();
    if (online) {
        request.number = reader.Integer(err::BadParameter);
    } else {
        request.number = ParamOr(cmd, 2, -1);
    }
    const long maxNumber = online ? kMaxOnlineNumber : kMaxClassicNumber;
    if (request.number < 0 || request.number > maxNumber) throw Refusal{err::BadParameter};
    return request;
}

// Only uppercase hex digits count. A wrong length or any other character gives -1, which the range
// checks then refuse.
long Hex4(std::string_view digits) {
    if (digits.size() != 4 || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        return -1;
    }
    return fp::ParseWholeNumber<long>(digits,
                                      {.sign = fp::WholeNumberRules::Sign::None, .base = 16})
        .value_or(-1);
}

// Width and height in four hex digits each, then every row in whole bytes.
bool IsGraphicData(std::string_view data) {
    if (data.size() < 8) return false;
    const long width = Hex4(data.substr(0, 4));
    const long height = Hex4(data.substr(4, 4));
    if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight) return false;
    return data.size() == std::size_t(8 + (width + 7) / 8 * 2 * height);
}

// Pieces must arrive in order. Offset 0 starts an upload and replaces any unfinished one. Each
// later piece must carry the same number and total, and its offset must equal what has been
// gathered so far.
void ProgramPiece(PrintoutGraphics& graphics, const Request& request) {
    const std::string& piece = request.text;
    if (request.total < 8 || request.total > kMaxData || request.offset < 0 ||
        request.length != static_cast<long>(piece.size()) || request.length < 1 ||
        request.offset > request.total - request.length ||
        piece.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        throw Refusal{err::BadParameter};
    }
    std::string data;
    if (request.offset == 0) {
        // Offset 0 refuses a number that is already stored. To replace a stored graphic, delete it
        // first.
        if (graphics.stored.contains(request.number)) throw Refusal{err::GraphicExists};
    } else {
        if (!graphics.uploading || graphics.number != request.number ||
            graphics.total != std::size_t(request.total) ||
            graphics.data.size() != std::size_t(request.offset)) {
            throw Refusal{err::BadParameter};
        }
        data = graphics.data;
    }
    data += piece;
    if (data.size() < std::size_t(request.total)) {
        graphics.uploading = true;
        graphics.number = request.number;
        graphics.total = std::size_t(request.total);
        graphics.data = std::move(data);
        return;
    }
    // The upload is cleared before the check, so a graphic that fails to parse is dropped and must
    // be sent again from offset 0.
    graphics.uploading = false;
    graphics.data.clear();
    if (!IsGraphicData(data)) throw Refusal{err::BadGraphic};
    graphics.stored[request.number] = std::move(data);
}

// The reply repeats the command's parameters and code, then the answer fields, ending in CR.
Outcome Echoed(const Command& cmd, const std::string& fields) {
    return Answer(cmd.paramText + cmd.code + fields + '\r', true);
}

Outcome Graphic(PrinterState& state, const Command& cmd, bool online) {
    Request request = ReadRequest(cmd, online);
    PrintoutGraphics& graphics = state.printoutGraphics;
    const auto found = graphics.stored.find(request.number);
    // A graphic never programmed reads as nothing: no length, no data, no checksum.
    const std::string data = found == graphics.stored.end() ? std::string() : found->second;
    switch (request.kind) {
        case Program:
            Require(state, Need::Idle);
            ProgramPiece(graphics, request);
            return {};
        case Delete:
            Require(state, Need::Idle);
            // Deleting the number being uploaded also ends that upload, so its next non-zero
            // offset refuses.
            if (graphics.uploading && graphics.number == request.number) graphics.uploading = false;
            graphics.stored.erase(request.number);
            return {};
        case Read: {
            if (request.offset < 0) throw Refusal{err::BadParameter};
            const std::size_t offset = std::size_t(request.offset);
            // An offset at or past the end gives an empty piece. For 300 characters, offset 256
            // answers "0/300/256/44/" followed by the last 44 characters.
            const std::string piece = offset < data.size() ? data.substr(offset, kReadPiece) : "";
            return Echoed(cmd, "0/" + std::to_string(data.size()) + '/' + std::to_string(offset) +
                                   '/' + std::to_string(piece.size()) + '/' + piece);
        }
        case Checksum:
            // Four zero fields, then the CRC-32 text of the stored hex data. The checksum is left
            // empty when nothing is stored.
            return Echoed(cmd, "0/0/0/0/" + (data.empty() ? "" : fp::Crc32Text(fp::Crc32(data))));
        default: throw Refusal{err::BadParameter};
    }
}

Outcome ClassicGraphic(PrinterState& state, const Command& cmd) {
    if (ParamOr(cmd, 0, -1) == 2) return AdvertClear(state, cmd);
    return Graphic(state, cmd, false);
}

Outcome OnlineGraphic(PrinterState& state, const Command& cmd) {
    return Graphic(state, cmd, true);
}

}  // namespace

void RegisterGraphics(PrinterModel& model) {
    model.Register("^f", ClassicGraphic);
    model.Register("^F", OnlineGraphic);
}

}  // namespace fpsim
