/*
 * Checks DecodeDleStatus and DecodeEnqStatus. Each turns a one-byte real-time status answer into
 * three or four ticks, one per low bit, with the highest of those bits in the first tick. A byte
 * that does not fit the pattern of its answer gives nullopt.
 */
#include "operations/model/replies/realtime_status.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Dle = std::array<bool, 3>;
using Enq = std::array<bool, 4>;

TEST(RealTimeStatus, DleBytes) {
    const struct {
        std::uint8_t byte;
        std::optional<Dle> ticks;
    } cases[] = {
        {0x74, Dle{true, false, false}},  // On-Line only
        {0x72, Dle{false, true, false}},
        {0x71, Dle{false, false, true}},
        {0x70, Dle{false, false, false}},
        {0x77, Dle{true, true, true}},
        {0x7C, std::nullopt},  // bit 3 set
        {0xF4, std::nullopt},  // bit 7 set
        {0x64, std::nullopt},  // an ENQ answer
        {0x10, std::nullopt},
    };
    // The DLE bytes accepted here are 0x70 plus some of the three low bits. 0x74 sets bit 2, which
    // lands in the first tick. Setting bit 3 or bit 7, an ENQ-style 0x64, or a bare 0x10 gives
    // nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(fp::ops::DecodeDleStatus(c.byte), c.ticks) << std::hex << int{c.byte};
}

TEST(RealTimeStatus, EnqBytes) {
    const struct {
        std::uint8_t byte;
        std::optional<Enq> ticks;
    } cases[] = {
        {0x6F, Enq{true, true, true, true}},
        {0x68, Enq{true, false, false, false}},  // fiscal mode
        {0x64, Enq{false, true, false, false}},  // last command accepted
        {0x61, Enq{false, false, false, true}},
        {0x60, Enq{false, false, false, false}},
        {0x70, std::nullopt},
        {0xE0, std::nullopt},
        {0x05, std::nullopt},
    };
    // The ENQ bytes accepted here are 0x60 plus some of the four low bits. 0x68 sets bit 3, which
    // lands in the first tick, and 0x61 sets bit 0, which lands in the last. 0x70, 0xE0 and 0x05
    // give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(fp::ops::DecodeEnqStatus(c.byte), c.ticks) << std::hex << int{c.byte};
}

}  // namespace
