#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/charset.h"
#include "sequences/model/control_state.h"

namespace fp {

// One recorded operation: the frame(s) the program sent, the catalogue operation (the page
// number) and name it came from, the pause before it and the page's inputs at that moment.
// A value type: copying a step or a sequence is always deep.
struct Step {
    std::string name{};
    std::int32_t pause = 0;      // milliseconds to wait before sending it
    std::string packets{};       // frame bytes as stored (Mazovia letters), often + CR LF
    std::int32_t operation = 0;  // page number in the operations dialog
    std::vector<SequenceControl> controls{};

    bool operator==(const Step&) const = default;
};

using Sequence = std::vector<Step>;

// The complete native frames of a step's bytes, in order: each from ESC "P" to the next
// ESC "\" inclusive; bytes before and between frames and an unfinished rest are dropped.
std::vector<std::string> CutFrames(std::string_view packets);

// Steps are kept in Mazovia, the set that replay converts from. A packet recorded while the
// printer used another set gets its Polish letters converted and, where it had a valid
// checksum, a new one; bytes outside frames are converted too.
std::string ToStoredCharset(std::string_view packet, PrinterCharset current);

// A step made again on its page: one step per packet the page built, in order, the first
// keeping the step's pause and the others none (they went out at once); each takes the
// page's inputs. A page that built nothing leaves the step without bytes, never with the
// bytes of an earlier exchange.
Sequence StepsFromPackets(const Step& step, const std::vector<std::string>& packets,
                          const std::vector<SequenceControl>& controls);

// Sets every step's pause, as the delay dialog does.
void SetAllPauses(Sequence& sequence, std::int32_t pause);

}  // namespace fp
