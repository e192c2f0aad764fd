// The answers of fpsim's control socket as fpsim-view reads them: the roll, the display and
// the state. Any answer gives a result or fp::Error; what the roll's reader takes follows on.
#include "fuzz/fuzz_support.h"
#include "simview/model/answers.h"
#include "simview/model/roll_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fpview::RollBook book;
    for (std::string_view answer : fpfuzz::Pieces(fpfuzz::AsText(data, size))) {
        fpfuzz::AllowingErrors([&] {
            const fpview::RollChunk chunk = fpview::ParseRoll(answer);
            long index = chunk.lines.empty() ? chunk.next : chunk.lines.front().index;
            for (const fpview::RollLine& line : chunk.lines)
                fpfuzz::Expect(line.index == index++, "the lines of a roll follow on");
            fpfuzz::Expect(index == chunk.next && chunk.next <= chunk.end,
                           "a roll's next line is after its last one");
            book.Take(chunk);
            fpfuzz::Expect(book.Lines().size() <= fpview::RollBook::kKept,
                           "the book keeps no more than its lines");
        });
        fpfuzz::AllowingErrors([&] {
            const fpview::CustomerDisplay display = fpview::ParseDisplay(answer);
            fpfuzz::Expect(display.lines.size() <= 8, "a display has at most eight lines");
            fpfuzz::Expect(display.picture.empty() || display.picture.size() == 504,
                           "a display picture is whole");
        });
        fpfuzz::AllowingErrors([&] { fpview::ParseFields(answer, "state"); });
    }
    return 0;
}
