// Printout graphics: .bmp files turned into the printer's graphic data text, programmed in
// pieces, read back piece by piece, checked by their CRC-32 and deleted.

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"
#include "core/command_names.h"
#include "core/crc32.h"
#include "core/file_bytes.h"
#include "core/framing.h"
#include "core/graphic_data.h"
#include "core/graphic_packets.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/bitmap_file.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// The only graphic type that CheckGraphic accepts.
constexpr int kPrintoutGraphic = 1;  // btPrintout
// Grey levels darker than this print.
constexpr int kBlackBelow = 128;
// The read loop asks for 128 characters at a time; a printer that keeps answering past the
// largest graphic is not believed.
constexpr std::size_t kMaxReadRequests = fp::gfx::kMaxGraphicText / fp::gfx::kGraphicChunk + 2;
// What a printer answers for a number that holds no graphic.
constexpr const char* kNoGraphicChecksum = "0000";

// Both the type and the number are checked before any file or printer traffic; a number of 0 is
// allowed.
void CheckGraphic(int type, int number) {
    if (type != kPrintoutGraphic)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: graphic type " +
                                                    std::to_string(type) +
                                                    " (only 1, printout graphics, is kept)");
    if (number < 0)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: graphic number " + std::to_string(number));
}

// The message appends strerror(errno) as it stands right after ReadWholeFile returns nothing.
fp::gfx::GreyImage LoadPicture(const std::string& fileName) {
    const std::optional<std::string> bytes = fp::ReadWholeFile(fileName);
    if (!bytes)
        throw LibraryError(kErrInvalidArgument, "Invalid argument: cannot read the file \"" +
                                                    fileName + "\" (" + std::strerror(errno) + ")");
    return DecodeBitmapFile(*bytes, fileName);
}

// The graphic a printer with this width limit keeps of the picture.
fp::gfx::MonoBitmap PrinterGraphic(const fp::gfx::GreyImage& picture, int widthLimit) {
    // The picture is fitted to the width limit, scaled as grey, and then thresholded, so grey
    // levels below 128 become printed dots.
    const fp::gfx::PictureSize size =
        fp::gfx::FitPicture(picture.width, picture.height, widthLimit);
    return fp::gfx::Threshold(ScaleGrey(picture, size.width, size.height), kBlackBelow);
}

// The CRC-32 is taken over the same graphic data text that WriteBitmap programs, written as text
// by Crc32Text.
std::string GraphicChecksum(const fp::gfx::MonoBitmap& graphic) {
    return fp::Crc32Text(fp::Crc32(fp::gfx::GraphicDataText(graphic)));
}

// The narrowest graphic any known printer keeps: a picture that fits it is kept unscaled by
// every one of them.
int SmallestWidthLimit() {
    // Starting at kMaxGraphicWidth means an empty device list yields the general maximum.
    int limit = fp::gfx::kMaxGraphicWidth;
    for (const fp::gfx::GraphicDevice& device : fp::gfx::GraphicDevices())
        limit = std::min(limit, device.widthLimit);
    return limit;
}

}  // namespace

// The printer is asked for its name on every graphic operation. A name without known graphics
// fails with kErrNotSupported rather than guessing a size.
fp::gfx::GraphicDevice TAXOFiscalPrinter::PrinterGraphicDevice() {
    const std::string name = ParseDeviceName(Query(kVersion, fp::opt::Wrap));
    const std::optional<fp::gfx::GraphicDeviceId> id = fp::gfx::GraphicDeviceFromName(name);
    if (!id)
        throw LibraryError(kErrNotSupported,
                           "Printout graphics are not known for the printer \"" + name + "\"");
    return fp::gfx::GraphicDeviceOf(*id);
}

bool TAXOFiscalPrinter::WriteBitmap(int type, int number, int attributes,
                                    const std::string& fileName) {
    return Call([&] {
        // The order is arguments, then file, then printer, so a bad argument or unreadable file
        // fails before any query is sent.
        CheckGraphic(type, number);
        // The printer's graphic commands carry no attributes.
        if (attributes != 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: graphic attributes " +
                                                        std::to_string(attributes) +
                                                        " (only 0 is supported)");
        const fp::gfx::GreyImage picture = LoadPicture(fileName);
        const fp::gfx::GraphicDevice device = PrinterGraphicDevice();
        const std::string data =
            fp::gfx::GraphicDataText(PrinterGraphic(picture, device.widthLimit));
        // Pieces go out in order as separate commands. A failure partway stops the loop, and the
        // pieces already sent have been sent.
        for (const std::string& piece :
             fp::gfx::ProgramGraphicPackets(device, std::to_string(number), data))
            Command(piece);
    });
}

bool TAXOFiscalPrinter::ReadBitmap(int type, int number, const std::string& fileName) {
    return Call([&] {
        CheckGraphic(type, number);
        if (fileName.empty())
            throw LibraryError(kErrInvalidArgument, "Invalid argument: no file name");
        const fp::gfx::GraphicDevice device = PrinterGraphicDevice();
        const std::string numberText = std::to_string(number);
        std::string data;
        // Each request asks for the piece at data.size(). The loop ends on an empty piece or when
        // data reaches the announced total, and kMaxReadRequests bounds a printer that never stops
        // answering.
        for (std::size_t i = 0;; ++i) {
            if (i == kMaxReadRequests)
                throw LibraryError(kErrBadReply, "The printer's graphic " + numberText +
                                                     " did not end after " + std::to_string(i) +
                                                     " pieces");
            const fp::gfx::GraphicChunk chunk = ParseBitmapPiece(Query(
                fp::gfx::ReadGraphicRequest(device, numberText, data.size()), kFramedChecked));
            // This is checked before the piece is used, so an absurd total cannot make the loop
            // wait for more data.
            if (chunk.total > static_cast<long>(fp::gfx::kMaxGraphicText))
                throw LibraryError(kErrBadReply, "The printer announced a graphic of " +
                                                     std::to_string(chunk.total) +
                                                     " characters, more than any printer keeps");
            if (chunk.length == 0) break;
            // Each piece must start exactly where data ends, its length field must match its text,
            // and it must not pass the total. For example, after 256 characters a piece must carry
            // offset 256.
            if (chunk.offset != static_cast<long>(data.size()) ||
                chunk.length != static_cast<long>(chunk.text.size()) ||
                data.size() + chunk.text.size() > static_cast<std::size_t>(chunk.total))
                throw LibraryError(kErrBadReply, "The printer answered the piece at " +
                                                     std::to_string(data.size()) + " of graphic " +
                                                     numberText + " with another piece");
            data += chunk.text;
            if (data.size() == static_cast<std::size_t>(chunk.total)) break;
        }
        // No characters at all means the printer holds no graphic under that number.
        if (data.empty())
            throw LibraryError(
                kErrInvalidArgument,
                "Invalid argument: the printer holds no graphic " + std::to_string(number));
        fp::gfx::MonoBitmap graphic;
        // A parse failure becomes a bad-reply error naming the number rather than an fp::Error
        // reaching Call.
        try {
            graphic = fp::gfx::ParseGraphicData(data);
        } catch (const fp::Error&) {
            throw LibraryError(kErrBadReply, "The printer's graphic " + std::to_string(number) +
                                                 " is not a valid graphic");
        }
        // A nonzero result is an errno-style code, shown through strerror.
        if (const int error = fp::WriteFileAtomically(fileName, EncodeMonoBitmapFile(graphic)))
            throw LibraryError(kErrInvalidArgument, "Invalid argument: cannot write the file \"" +
                                                        fileName + "\" (" + std::strerror(error) +
                                                        ")");
    });
}

bool TAXOFiscalPrinter::ReadBitmapCRC(int type, int number, std::string& crc) {
    return Call([&] {
        CheckGraphic(type, number);
        const fp::gfx::GraphicDevice device = PrinterGraphicDevice();
        std::string value = ParseBitmapChecksum(Query(
            fp::gfx::ReadGraphicChecksumRequest(device, std::to_string(number)), kFramedChecked));
        // An empty checksum reply is reported as "0000", the value for a number with no graphic.
        crc = value.empty() ? kNoGraphicChecksum : std::move(value);
    });
}

bool TAXOFiscalPrinter::CalculateBitmapCRC(const std::string& device, const std::string& fileName,
                                           std::string& crc) {
    return Call([&] {
        const fp::gfx::GreyImage picture = LoadPicture(fileName);
        // A known device uses its own width limit. An unknown one gets a sum only when the picture
        // fits the smallest limit unchanged, because then every printer keeps the same graphic.
        const std::optional<fp::gfx::GraphicDeviceId> id = fp::gfx::GraphicDeviceFromName(device);
        int widthLimit = 0;
        if (id) {
            widthLimit = fp::gfx::GraphicDeviceOf(*id).widthLimit;
        } else {
            // Without a known printer the sum holds only for a picture every printer keeps as
            // it is.
            widthLimit = SmallestWidthLimit();
            const fp::gfx::PictureSize size =
                fp::gfx::FitPicture(picture.width, picture.height, widthLimit);
            if (size.width != picture.width || size.height != picture.height)
                throw LibraryError(kErrInvalidArgument,
                                   "Invalid argument: the device \"" + device +
                                       "\" is unknown and the picture is larger than " +
                                       std::to_string(widthLimit) + " x " +
                                       std::to_string(fp::gfx::kGraphicHeightLimit) +
                                       ", so its size on the printer cannot be told");
        }
        // Computed with no printer traffic, using the same fitting and threshold as WriteBitmap.
        crc = GraphicChecksum(PrinterGraphic(picture, widthLimit));
    });
}

bool TAXOFiscalPrinter::DeleteBitmap(int type, int number) {
    return Call([&] {
        CheckGraphic(type, number);
        // The printer's name is queried first, because the delete command's form depends on the
        // device.
        Command(fp::gfx::DeleteGraphicPacket(PrinterGraphicDevice(), std::to_string(number)));
    });
}

}  // namespace fplib
