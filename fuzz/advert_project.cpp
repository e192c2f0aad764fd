// Advertisement project files: any bytes give a set of processes (zeros where nothing reads),
// a text and a picture of at most 132 x 64 or fp::Error; what is read is written back the same.
#include "fuzz/fuzz_support.h"
#include "graphics/model/advert_project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fpfuzz::AsText(data, size);
    const fp::adv::ProcessSet set = fp::adv::ReadProcessXml(input);
    fpfuzz::Expect(fp::adv::ReadProcessXml(fp::adv::WriteProcessXml(set)) == set,
                   "a process file reads back as written");
    try {
        const std::string text = fp::adv::ReadTextFile(input, "Text1.txt");
        fpfuzz::Expect(fp::adv::ReadTextFile(text, "again.txt") == text,
                       "a saved text reads back the same");
    } catch (const fp::Error&) {
    }
    fp::gfx::MonoBitmap picture;
    try {
        picture = fp::adv::ReadPictureFile(input, "Picture1.BMP");
    } catch (const fp::Error&) {
        return 0;
    }
    fpfuzz::Expect(
        picture.Width() <= fp::adv::kDisplayWidth && picture.Height() <= fp::adv::kDisplayHeight,
        "a picture fits the display");
    fpfuzz::Expect(
        fp::adv::ReadPictureFile(fp::adv::WritePictureFile(picture), "again.BMP") == picture,
        "a saved picture reads back the same");
    return 0;
}
