/*
 * Recognises the binary power-query reply by fixed byte positions and reads the supply flag from
 * it. It also turns the typed countdown into seconds, falling back to the default.
 */
#include "operations/model/outside/power_off.h"

#include "core/whole_number.h"

namespace fp::ops {

namespace {

constexpr std::size_t kCommandAt = 1;
constexpr std::size_t kSupplyFlagAt = 22;

}  // namespace

// Byte 1 must be 0x11, the same command byte as the second byte of kPowerQuery.
bool IsPowerReply(std::string_view reply) {
    return reply.size() > kCommandAt && static_cast<std::uint8_t>(reply[kCommandAt]) == 0x11;
}

// Compares against the raw byte value 1, not the character '1'.
bool OnPowerSupply(std::string_view reply) {
    return reply.size() > kSupplyFlagAt && reply[kSupplyFlagAt] == 1;
}

int PowerOffSeconds(const std::string& text) {
    // The range is 0 to 999999, and a text outside it falls back to 60 just like a non-number.
    return ParseWholeNumberIn<int>(text, 0, 999999).value_or(kDefaultPowerOffSeconds);
}

}  // namespace fp::ops
