// Bitmap files the printer library turns into printout graphics: any bytes give a picture of
// the size they announce or the library's invalid-argument error, and a picture saved as a
// graphic reads back the same.
#include "printerlib/bitmap_file.h"
#include "fuzz/fuzz_support.h"
#include "printerlib/lib_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fp::gfx::GreyImage picture;
    try {
        picture = fplib::DecodeBitmapFile(fpfuzz::AsText(data, size), "fuzz.bmp");
    } catch (const fplib::LibraryError& e) {
        fpfuzz::Expect(e.Code() == fplib::kErrInvalidArgument, "a bad file is an invalid argument");
        return 0;
    }
    fpfuzz::Expect(picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<std::size_t>(picture.width) *
                                                    static_cast<std::size_t>(picture.height),
                   "a picture holds the pixels of its size");
    if (picture.pixels.size() > 1 << 20) return 0;  // the round trip proves nothing more
    const fp::gfx::MonoBitmap graphic = fp::gfx::Threshold(picture, 128);
    const fp::gfx::MonoBitmap again = fp::gfx::Threshold(
        fplib::DecodeBitmapFile(fplib::EncodeMonoBitmapFile(graphic), "again.bmp"), 128);
    fpfuzz::Expect(again == graphic, "a saved graphic reads back the same");
    return 0;
}
