// Pictures of .bmp files as the library reads them for printout graphics, the graphic read
// back as a file, and the check sums the library works out without a printer.
#include "printerlib/bitmap_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/crc32.h"
#include "core/graphic_data.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/lib_error.h"
#include "tests/support/temp_dir.h"

namespace fplib {
namespace {

// Writes the value little-endian, low byte first: 2835 (0x0B13) becomes the bytes 13 0B 00 00, as
// the bitmap headers store their fields.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// A bitmap file: `pixel(x, y)` gives the grey of a pixel; palettes are greys.
std::string Bmp(int width, int height, int bits, const std::function<int(int, int)>& pixel,
                bool topDown = false, std::uint32_t compression = 0) {
    // Each row's byte count is rounded up to a multiple of 4. At width 11, 1 bit gives (11 + 31) /
    // 32 * 4 = 4 bytes, and 24 bits gives (264 + 31) / 32 * 4 = 36 bytes: 33 bytes of pixels and 3
    // of padding.
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // Only depths of 8 bits or fewer get a palette, with 2^bits entries; deeper pictures carry
    // their colour in each pixel, so the count is 0.
    const std::uint32_t colours = bits <= 8 ? (1u << bits) : 0;
    // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
    // palette entry. At 8 bits that is 54 + 256 * 4 = 1078.
    const std::uint32_t offset = 14 + 40 + colours * 4;
    std::string out = "BM";
    PutU32(out, offset + static_cast<std::uint32_t>(stride * height));
    PutU32(out, 0);
    PutU32(out, offset);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored top row first. The cast keeps the two's-complement
    // bytes, so -3 is written as FD FF FF FF.
    PutU32(out, static_cast<std::uint32_t>(topDown ? -height : height));
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(bits));
    // The refusal test sets a nonzero compression here.
    PutU32(out, compression);
    PutU32(out, static_cast<std::uint32_t>(stride * height));
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, 0);
    PutU32(out, 0);
    // Palette index i is the grey 255 * i / (colours - 1).
    for (std::uint32_t i = 0; i < colours; ++i) {
        // The palette spreads evenly from black to white: 1 bit gives 0 and 255, and 4 bits give
        // 17 * i. Colours is at least 2 inside this loop, so the division never meets zero.
        const std::uint32_t grey = 255 * i / (colours - 1);
        PutU32(out, grey | grey << 8 | grey << 16);
    }
    for (int row = 0; row < height; ++row) {
        // In a bottom-up file the first stored row is the picture's last, so row 0 of a 3-row
        // picture holds y = 2.
        const int y = topDown ? row : height - 1 - row;
        std::string line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const int grey = pixel(x, y);
            // Maps the grey onto the palette so that Sample's values land on its ends: 0 gives
            // index 0, and 255 gives 255 * 15 / 255 = 15 at 4 bits.
            const int index = bits <= 8 ? grey * ((1 << bits) - 1) / 255 : 0;
            switch (bits) {
                // The line starts zeroed, so each pixel's bits are OR-ed in, and pixel 0 takes the
                // most significant bit of its byte.
                case 1: line[x / 8] |= static_cast<char>(index << (7 - x % 8)); break;
                // At 4 bits even x fills the high nibble and odd x the low one.
                case 4: line[x / 2] |= static_cast<char>(index << (x % 2 ? 0 : 4)); break;
                case 8: line[x] = static_cast<char>(index); break;
                default:
                    // At 24 and 32 bits the grey goes into the blue, green and red bytes of the
                    // pixel. The fourth byte of a 32-bit pixel stays 0.
                    for (int c = 0; c < 3; ++c) line[x * (bits / 8) + c] = static_cast<char>(grey);
            }
        }
        // The padding bytes after the pixels go into the file with the row.
        out += line;
    }
    return out;
}

// Black on the left half and in the top row, white elsewhere.
int Sample(int x, int y) {
    return x < 5 || y == 0 ? 0 : 255;
}

// Width 11 is a multiple of neither 8 nor 4, so the bit packing and the row padding both come into
// play at every depth.
TEST(BitmapFile, EveryDepthAndRowOrderGivesThePicture) {
    struct Case {
        int bits;
        bool topDown;
    };
    for (const Case c : {Case{1, false}, Case{4, false}, Case{8, true}, Case{24, false},
                         Case{24, true}, Case{32, false}}) {
        SCOPED_TRACE(std::to_string(c.bits) + (c.topDown ? " top-down" : ""));
        const fp::gfx::GreyImage image =
            DecodeBitmapFile(Bmp(11, 3, c.bits, Sample, c.topDown), "a");
        ASSERT_EQ(image.width, 11);
        ASSERT_EQ(image.height, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 11; ++x)
                EXPECT_EQ(image.pixels[static_cast<std::size_t>(y * 11 + x)], Sample(x, y))
                    << x << "," << y;
    }
}

TEST(BitmapFile, WhatIsNoUsablePictureIsRefusedByName) {
    const std::string good = Bmp(8, 2, 24, Sample);
    // One byte short of the pixel data the headers announce.
    std::string noData = good.substr(0, good.size() - 1);
    std::string hugeWidth = good;
    // The width field starts at byte 18 (14 + 4). Setting its third byte to 0x7F makes the width 8
    // + 0x7F0000 = 8323080.
    hugeWidth[18 + 2] = '\x7F';  // width of millions
    for (const auto& [bytes, why] : std::vector<std::pair<std::string, std::string>>{
             {"", "no bitmap header"},
             {"GIF89a" + std::string(60, '\0'), "no bitmap header"},
             {good.substr(0, 30), "cut short"},
             {noData, "cut short"},
             {hugeWidth, "size"},
             {Bmp(8, 2, 8, Sample, false, 1), "compressed pictures are not supported"},
             {Bmp(8, 2, 16, Sample), "16 bits per pixel"},
         }) {
        try {
            DecodeBitmapFile(bytes, "logo.bmp");
            // Reached only when nothing was thrown.
            ADD_FAILURE() << why;
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.Code(), kErrInvalidArgument);
            // The message names the file in quotes and opens its reason in parentheses, so each
            // expected reason is matched as a prefix of that reason.
            EXPECT_NE(std::string(e.what()).find("\"logo.bmp\" is not a usable bitmap (" + why),
                      std::string::npos)
                << e.what();
        }
    }
}

// A width that is no multiple of 8 or 32: the padding must not show in the picture.
TEST(BitmapFile, AGraphicSavedReadsBackTheSame) {
    fp::gfx::MonoBitmap graphic(10, 3);
    graphic.SetBlack(0, 0, true);
    graphic.SetBlack(9, 2, true);
    graphic.SetBlack(4, 1, true);
    const std::string file = EncodeMonoBitmapFile(graphic);
    // 62 = 14 + 40 + 2 palette entries * 4. Each 10-pixel row needs 2 bytes, padded to 4, and
    // there are 3 rows.
    EXPECT_EQ(file.size(), 62u + 4 * 3);
    // Thresholding the decoded grey at 128 turns it back into black and white, so the comparison
    // covers every pixel, including the padded column positions.
    EXPECT_EQ(fp::gfx::Threshold(DecodeBitmapFile(file, "a"), 128), graphic);
}

TEST(BitmapFile, ScalingTakesThePixelUnderEachCentre) {
    fp::gfx::GreyImage image{4, 2, {0, 10, 20, 30, 40, 50, 60, 70}};
    // Each target pixel takes the source pixel under its centre. Target (0,0) has its centre at
    // (0.5 * 2, 0.5 * 2) = (1,1), which holds 50, and target (1,0) maps to (3,1), which holds 70.
    const fp::gfx::GreyImage half = ScaleGrey(image, 2, 1);
    EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{50, 70}));
    EXPECT_EQ(ScaleGrey(image, 4, 2).pixels, image.pixels);
}

// The printer object is never activated, so these checksums are worked out without a connection.
class BitmapChecksum : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir_ / name;
        // The unnamed stream closes at the end of the statement, so the whole file is on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Crc(const std::string& device, const std::string& file) {
        std::string crc;
        // Keeps the call's own result so that tests can check it beside the returned text.
        ok_ = fp_.CalculateBitmapCRC(device, file, crc);
        return crc;
    }
    TAXOFiscalPrinter fp_;
    bool ok_ = false;
    fptest::TempDir dir_;
};

// The sum is CRC-32 of the graphic data text the printer would keep, so it needs no printer.
TEST_F(BitmapChecksum, ASmallPictureHasOneSumForEveryPrinter) {
    const std::string file = Write("small.bmp", Bmp(11, 3, 24, Sample));
    fp::gfx::MonoBitmap expected(11, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 11; ++x) expected.SetBlack(x, y, Sample(x, y) == 0);
    // The expected sum is the CRC-32 of the graphic data text of the thresholded picture,
    // formatted by Crc32Text.
    const std::string sum = fp::Crc32Text(fp::Crc32(fp::gfx::GraphicDataText(expected)));
    // An 11 x 3 picture gives the same sum for an empty or unrecognised device name as for the
    // named ones.
    for (const char* device : {"TRIVEL ONLINE", "SAVEK", "ORVELL E", "", "UNKNOWN PRINTER"}) {
        EXPECT_EQ(Crc(device, file), sum) << device;
        EXPECT_TRUE(ok_) << fp_.LastErrorMessage();
    }
}

// 500 points: kept as it is by a 576-point printer, scaled down by a 384-point one; with no
// printer named the sum cannot be told.
TEST_F(BitmapChecksum, ALargePictureDependsOnThePrinter) {
    const std::string file =
        Write("wide.bmp", Bmp(500, 20, 8, [](int x, int) { return x % 3 == 0 ? 0 : 255; }));
    const std::string wide = Crc("TRIVELE 3.01", file);
    EXPECT_TRUE(ok_);
    const std::string narrow = Crc("SAVEK", file);
    EXPECT_TRUE(ok_);
    EXPECT_NE(wide, narrow);
    EXPECT_EQ(Crc("", file), "");
    EXPECT_FALSE(ok_);
    EXPECT_EQ(fp_.LastError(), kErrInvalidArgument);
    EXPECT_EQ(fp_.LastErrorMessage(),
              "Invalid argument: the device \"\" is unknown and the picture is larger than 384 x "
              "255, so its size on the printer cannot be told");
}

// Files and arguments are checked before the printer is asked anything.
TEST_F(BitmapChecksum, BadFilesAndArgumentsFailWithTheirReason) {
    const std::string missing = dir_ / "missing.bmp";
    EXPECT_FALSE(fp_.WriteBitmap(1, 0, 0, missing));
    EXPECT_EQ(fp_.LastError(), kErrInvalidArgument);
    EXPECT_EQ(fp_.LastErrorMessage(), "Invalid argument: cannot read the file \"" + missing +
                                          "\" (No such file or directory)");
    EXPECT_FALSE(fp_.WriteBitmap(1, 0, 0, Write("text.bmp", "not a picture")));
    EXPECT_NE(fp_.LastErrorMessage().find("is not a usable bitmap"), std::string::npos);
    // The message names only the type even though the file is missing, so the type is checked
    // before the file is read.
    EXPECT_FALSE(fp_.WriteBitmap(2, 0, 0, missing));
    EXPECT_EQ(fp_.LastErrorMessage(),
              "Invalid argument: graphic type 2 (only 1, printout graphics, is kept)");
    std::string crc;
    EXPECT_FALSE(fp_.ReadBitmapCRC(1, -1, crc));
    EXPECT_EQ(fp_.LastErrorMessage(), "Invalid argument: graphic number -1");
    // A file that cannot be read gives an empty sum and a false result.
    EXPECT_EQ(Crc("SAVEK", missing), "");
    EXPECT_FALSE(ok_);
}

}  // namespace
}  // namespace fplib
