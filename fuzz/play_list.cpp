// Play list files: any bytes give a list or fp::Error, and a list read is written back the same.
#include "sequences/model/play_list.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fp::playlist::PlayList list;
    try {
        list = fp::playlist::ReadFile(fpfuzz::AsText(data, size));
    } catch (const fp::Error&) {
        return 0;
    }
    fpfuzz::Expect(list.entries.size() <= fp::playlist::kMaxEntries, "the entries are capped");
    const std::string written = fp::playlist::WriteFile(list);
    fpfuzz::Expect(fp::playlist::WriteFile(fp::playlist::ReadFile(written)) == written,
                   "a list reads back as written");
    return 0;
}
