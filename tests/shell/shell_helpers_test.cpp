#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm_device.h"
#include "file_crc32.h"
#include "port_list.h"
#include "port_settings_dialog.h"
#include "temp_dir.h"

namespace {

using Names = std::vector<std::string>;

TEST(PortList, ComOneToTwoFiftySixFirstByNumberThenTheRestAsListed) {
    struct {
        const char* name;
        Names in, out;
    } cases[] = {
        {"numeric, not text order", {"COM10", "COM3", "LPT1"}, {"COM3", "COM10", "LPT1"}},
        {"others keep their order",
         {"LPT2", "COM2", "LPT1", "COM1"},
         {"COM1", "COM2", "LPT2", "LPT1"}},
        {"past 256 is another name", {"COM257", "COM256", "COM1"}, {"COM1", "COM256", "COM257"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(fpservice::OrderPortNames(c.in), c.out) << c.name;
    EXPECT_EQ(fpservice::ComPortNumber("com12"), 12);
    EXPECT_EQ(fpservice::ComPortNumber("LPT1"), 0);
    EXPECT_EQ(fpservice::ComPortNumber("COM0"), 0);
}

TEST(PortList, HubNames) {
    EXPECT_TRUE(fpservice::IsHubName("AXOCommHub PC2"));
    EXPECT_TRUE(fpservice::IsHubName("oHub"));
    EXPECT_FALSE(fpservice::IsHubName("COM1"));
    EXPECT_FALSE(fpservice::IsHubName("TCP/IP"));
}

TEST(Crc32, KnownValuesAndFiles) {
    EXPECT_EQ(fpservice::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(fpservice::Crc32(""), 0u);
    EXPECT_EQ(fpservice::Crc32Text(0xCBF43926u), "CBF43926");
    EXPECT_EQ(fpservice::Crc32Text(0x1u), "00000001");
    fptest::TempDir dir;
    // Larger than one read, so the pieces must chain.
    std::string big(200000, 'x');
    big += "123456789";
    fptest::WriteText(dir / "program", big);
    EXPECT_EQ(fpservice::FileCrc32(dir / "program"), fpservice::Crc32(big));
    EXPECT_EQ(fpservice::FileCrc32(dir / "missing"), 0u);
}

TEST(FlowControl, RoundTripsThroughTheControlBlock) {
    using fpservice::FlowControl;
    const unsigned base = fp::dcb::Binary | fp::dcb::Parity;
    for (FlowControl flow : {FlowControl::XonXoff, FlowControl::Hardware, FlowControl::None}) {
        const unsigned flags = fpservice::WithFlow(base | fp::dcb::OutX | fp::dcb::InX, flow);
        EXPECT_EQ(fpservice::FlowOf(flags), flow);
        EXPECT_EQ(flags & base, base) << "other bits are kept";
    }
    // The engine's ports start with XON/XOFF.
    EXPECT_EQ(fpservice::FlowOf(fp::dcb::Binary | fp::dcb::OutX | fp::dcb::InX),
              FlowControl::XonXoff);
}

}  // namespace
