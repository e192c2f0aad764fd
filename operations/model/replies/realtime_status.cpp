/*
 * Turns a DLE or ENQ status byte into its ticks, highest bit first, once IsDleStatus or
 * IsEnqStatus has accepted the byte as such an answer.
 */
#include "operations/model/replies/realtime_status.h"

#include "core/status_byte.h"

namespace fp::ops {

std::optional<std::array<bool, 3>> DecodeDleStatus(std::uint8_t status) {
    if (!IsDleStatus(status)) return std::nullopt;
    // Low bits 101 give {true, false, true}, so bit 2 fills the first caption's tick.
    return std::array<bool, 3>{(status & 0x04) != 0, (status & 0x02) != 0, (status & 0x01) != 0};
}

std::optional<std::array<bool, 4>> DecodeEnqStatus(std::uint8_t status) {
    if (!IsEnqStatus(status)) return std::nullopt;
    return std::array<bool, 4>{(status & 0x08) != 0, (status & 0x04) != 0, (status & 0x02) != 0,
                               (status & 0x01) != 0};
}

}  // namespace fp::ops
