// Lines of fpsim's state file: each is refused with a message, or read back the same after
// being written again.
#include "core/errors.h"
#include "fuzz/fuzz_support.h"
#include "simulator/state_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fpfuzz::AsText(data, size);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        try {
            const fpsim::StateEntry entry = fpsim::ParseStateEntry(input.substr(0, end));
            const std::string again = fpsim::FormatStateEntry(entry);
            const fpsim::StateEntry back = fpsim::ParseStateEntry(again);
            fpfuzz::Expect(back.at == entry.at && back.what.index() == entry.what.index() &&
                               fpsim::FormatStateEntry(back) == again,
                           "an entry read back is the same entry");
        } catch (const fp::Error&) {
        }
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
