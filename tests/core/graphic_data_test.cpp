/*
 * Checks the conversion between monochrome bitmaps and the hex text the printer uses for graphics,
 * and the steps that turn a picture into such a bitmap. The text is four hex digits of width, four
 * of height, then every row as whole bytes in hex; parsing must give back the same bitmap, refuse
 * bad headers and bad byte pairs with two distinct error types, and tolerate data that is short or
 * long. Thresholding, luminance, the RGB32 and mono-to-grey converters, the contrast label and
 * picture fitting are checked with small hand-worked values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/graphic_data.h"
#include "core/mono_bitmap.h"

namespace {

using fp::gfx::GreyImage;
using fp::gfx::MonoBitmap;

// A bitmap from rows of '#' (black) and '.' (white).
MonoBitmap Picture(const std::vector<std::string>& rows) {
    // Width is taken from the first row, so all rows are expected to have its length.
    MonoBitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            bitmap.SetBlack(static_cast<int>(x), static_cast<int>(y), rows[y][x] == '#');
    return bitmap;
}

struct PackingCase {
    const char* name;
    std::vector<std::string> rows;
    std::string text;
};

class GraphicPacking : public testing::TestWithParam<PackingCase> {};

TEST_P(GraphicPacking, TextAndBackAgain) {
    const MonoBitmap bitmap = Picture(GetParam().rows);
    EXPECT_EQ(fp::gfx::GraphicDataText(bitmap), GetParam().text);
    EXPECT_EQ(fp::gfx::ParseGraphicData(GetParam().text), bitmap);
}

// In TenWidePadsWithOnes the first row packs to 0x7F (black, then seven white) and 0xBF (white,
// black, then six padding ones); the all-black row gives 0x00 and 0x3F, two black bits followed by
// padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicPacking,
    testing::Values(
        // Leftmost pixel in the top bit, black is 0.
        PackingCase{"LeftPixelIsTheTopBit", {"#......."}, "000800017F"},
        PackingCase{"AllWhiteAllBlack", {"........", "########"}, "00080002FF00"},
        // 10 wide: two bytes per row, the low six bits of the second byte set.
        PackingCase{"TenWidePadsWithOnes",
                    {"#........#", "..........", "##########"},
                    "000A00037FBFFFFF003F"},
        PackingCase{"OnePixel",
                    {"#"},
                    "00010001"
                    "7F"},
        PackingCase{"RowsFromTheTop", {"........", "#......."}, "00080002FF7F"}),
    [](const testing::TestParamInfo<PackingCase>& info) { return info.param.name; });

// 0x240 is 576 and 0xFF is 255; the full text, 8 header digits plus 255 rows of 72 bytes written
// as 144 digits, is 36728 characters, which kMaxGraphicText must equal. A bitmap without pixels
// has no valid text and throws.
TEST(GraphicData, SizeIsUpperCaseHex) {
    EXPECT_EQ(fp::gfx::GraphicDataText(MonoBitmap(576, 255)).substr(0, 8), "024000FF");
    EXPECT_EQ(fp::gfx::GraphicDataText(MonoBitmap(576, 255)).size(), fp::gfx::kMaxGraphicText);
    EXPECT_THROW(fp::gfx::GraphicDataText(MonoBitmap()), fp::Error);
}

struct BadData {
    const char* name;
    std::string text;
    // Tells which of the two error types the text must raise.
    bool header;  // else a data error
};

class GraphicDataErrors : public testing::TestWithParam<BadData> {};

// Each case must throw; the header and data error types are caught separately, and each must carry
// its fixed message.
TEST_P(GraphicDataErrors, AreReportedWithTheirMessage) {
    try {
        fp::gfx::ParseGraphicData(GetParam().text);
        FAIL() << "no error";
    } catch (const fp::gfx::EInvalidBitmapHeader& e) {
        EXPECT_TRUE(GetParam().header);
        EXPECT_STREQ(e.what(), "Nieprawidłowy nagłówek grafiki odczytanej z urządzenia.");
    } catch (const fp::gfx::EInvalidBitmapData& e) {
        EXPECT_FALSE(GetParam().header);
        EXPECT_STREQ(e.what(), "Nieprawidłowe dane grafiki odczytanej z urządzenia.");
    }
}

// TallerThan255 asks for a height of 0x100 = 256, and BadPair has a valid header but fails on "7G"
// in the data.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicDataErrors,
    testing::Values(BadData{"Short", "0008000", true}, BadData{"Empty", "", true},
                    BadData{"NotHex", "00G80001FF", true},
                    BadData{"SignedSize", "-0080001FF", true},
                    BadData{"ZeroWidth", "00000001", true},
                    // Sizes no printer has are refused before anything is allocated.
                    BadData{"HugeWidth", "FFFF0001", true},
                    BadData{"TallerThan255", "00080100", true},
                    BadData{"BadPair", "000800017G", false}),
    [](const testing::TestParamInfo<BadData>& info) { return info.param.name; });

// Eight wide and three high means three bytes: "FF" fills the first, the lone "0" is not a full
// pair, so it and the third row come out 0x00, all black. Bytes past the last row, even non-hex
// ones like "ZZ", are not read, and lower-case hex is accepted.
TEST(GraphicData, MissingDataIsBlackAndExtraIsIgnored) {
    const MonoBitmap cut = fp::gfx::ParseGraphicData("00080003FF0");
    EXPECT_EQ(cut.Bytes(), (std::vector<std::uint8_t>{0xFF, 0x00, 0x00}));
    const MonoBitmap more = fp::gfx::ParseGraphicData("00080001FFAAZZ");
    EXPECT_EQ(more.Bytes(), (std::vector<std::uint8_t>{0xFF}));
    EXPECT_EQ(fp::gfx::ParseGraphicData("00080001ff").Bytes()[0], 0xFF);
}

// A one-row grey image as wide as the number of pixels given.
GreyImage Grey(std::vector<std::uint8_t> pixels) {
    return GreyImage{static_cast<int>(pixels.size()), 1, std::move(pixels)};
}

// With contrast 192, the values 0, 100 and 191 turn black while 192 and 255 stay white; the
// negated contrast gives the opposite split. Contrast 1 blackens only 0, 255 blackens all but pure
// white, and 0 blackens all five.
TEST(GraphicThreshold, ContrastDecidesAndItsSignInverts) {
    const GreyImage image = Grey({0, 100, 191, 192, 255});
    const auto row = [](const MonoBitmap& b) {
        std::string s;
        for (int x = 0; x < b.Width(); ++x) s += b.IsBlack(x, 0) ? '#' : '.';
        return s;
    };
    EXPECT_EQ(row(fp::gfx::Threshold(image, 192)), "###..");
    EXPECT_EQ(row(fp::gfx::Threshold(image, -192)), "...##");
    EXPECT_EQ(row(fp::gfx::Threshold(image, 0)), "#####");
    EXPECT_EQ(row(fp::gfx::Threshold(image, 1)), "#....");
    EXPECT_EQ(row(fp::gfx::Threshold(image, 255)), "####.");
}

TEST(GraphicThreshold, LuminanceWeightsAndRgb32Rows) {
    EXPECT_EQ(fp::gfx::Luminance(255, 0, 0), 54);   // 54.19
    EXPECT_EQ(fp::gfx::Luminance(0, 255, 0), 182);  // 182.43
    EXPECT_EQ(fp::gfx::Luminance(0, 0, 255), 18);   // 18.39
    EXPECT_EQ(fp::gfx::Luminance(255, 255, 255), 255);
    // Two rows of two pixels, with padding at the end of each row.
    const std::uint32_t words[] = {0xFFFF0000, 0xFF00FF00, 0xDEADBEEF,
                                   0xFF0000FF, 0xFFFFFFFF, 0xDEADBEEF};
    std::uint8_t bytes[sizeof words];
    std::memcpy(bytes, words, sizeof words);
    // The 12-byte stride steps over each row's third word. On a little-endian host each word lies
    // in memory as blue, green, red, alpha, so 0xFFFF0000 is red and gives 54, 0xFF00FF00 green
    // gives 182, and 0xFF0000FF blue gives 18.
    const GreyImage image = fp::gfx::GreyFromRgb32(2, 2, bytes, 12);
    EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{54, 182, 18, 255}));
}

// A bitmap read back from the printer goes through the same grey image and threshold as a picture:
// black becomes 0 and white 255, so contrast 192 rebuilds it exactly and -192 inverts it.
TEST(GraphicThreshold, ReadGraphicConvertsLikeAPicture) {
    const MonoBitmap read = fp::gfx::ParseGraphicData(
        "000A0001"
        "7F3F");  // first pixel black
    const GreyImage grey = fp::gfx::GreyFromMono(read);
    ASSERT_EQ(grey.pixels.size(), 10u);
    EXPECT_EQ(grey.pixels[0], 0);
    EXPECT_EQ(grey.pixels[1], 255);
    EXPECT_EQ(fp::gfx::Threshold(grey, 192), read);
    EXPECT_TRUE(fp::gfx::Threshold(grey, -192).IsBlack(1, 0));
    EXPECT_FALSE(fp::gfx::Threshold(grey, -192).IsBlack(0, 0));
}

// The label is the contrast as a percent of 255, with its sign kept: 192 / 255 = 75.3 % shows as
// 75%.
TEST(GraphicThreshold, ContrastLabel) {
    EXPECT_EQ(fp::gfx::ContrastLabel(192), "75%");
    EXPECT_EQ(fp::gfx::ContrastLabel(-255), "-100%");
    EXPECT_EQ(fp::gfx::ContrastLabel(0), "0%");
}

// The picture shrinks, keeping its proportions, to fit the width limit and a height of 255: 1000 x
// 300 at 384 wide gives 300 * 384 / 1000 = 115.2, so 115 high, and 100 x 510 halves to 50 x 255. A
// picture that already fits is left as it is, a height that would drop below one stays 1, and zero
// width gives 0 x 0.
TEST(GraphicScaling, FitsTheDeviceLimits) {
    using fp::gfx::FitPicture;
    using fp::gfx::PictureSize;
    EXPECT_EQ(FitPicture(100, 50, 384), (PictureSize{100, 50}));
    EXPECT_EQ(FitPicture(1000, 300, 384), (PictureSize{384, 115}));
    EXPECT_EQ(FitPicture(384, 255, 384), (PictureSize{384, 255}));
    EXPECT_EQ(FitPicture(100, 510, 576), (PictureSize{50, 255}));
    EXPECT_EQ(FitPicture(10000, 1, 396), (PictureSize{396, 1}));
    EXPECT_EQ(FitPicture(0, 10, 396), (PictureSize{0, 0}));
}

}  // namespace
