/*
 * Checks that WithFlow writes one flow-control mode into a control-block flag word and FlowOf
 * reads it back unchanged, with the other bits kept, and that a word with both XON/XOFF bits reads
 * as XonXoff.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/comm_device.h"
#include "shell/port_settings_dialog.h"

namespace {

TEST(FlowControl, RoundTripsThroughTheControlBlock) {
    using fpservice::FlowControl;
    const unsigned base = fp::dcb::Binary | fp::dcb::Parity;
    for (FlowControl flow : {FlowControl::XonXoff, FlowControl::Hardware, FlowControl::None}) {
        // The input always has both XON/XOFF bits set, so Hardware and None only read back if
        // WithFlow clears them as well as setting its own.
        const unsigned flags = fpservice::WithFlow(base | fp::dcb::OutX | fp::dcb::InX, flow);
        EXPECT_EQ(fpservice::FlowOf(flags), flow);
        EXPECT_EQ(flags & base, base) << "other bits are kept";
    }
    // The engine's ports start with XON/XOFF.
    EXPECT_EQ(fpservice::FlowOf(fp::dcb::Binary | fp::dcb::OutX | fp::dcb::InX),
              FlowControl::XonXoff);
}

}  // namespace
