/*
 * Checks how port names are ordered for a menu and two helpers behind it: reading a COM number
 * from a name, and telling hub ports apart from other names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/hub_client.h"
#include "links/port_list.h"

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
    // COM1 to COM256 come first by number, and every other name, COM257 included, follows in its
    // input order.
    for (const auto& c : cases) EXPECT_EQ(fp::OrderPortNames(c.in), c.out) << c.name;
    // ComPortNumber ignores case and gives 0 for any name that is not COM followed by a number
    // from 1 up, as COM0 shows.
    EXPECT_EQ(fp::ComPortNumber("com12"), 12);
    EXPECT_EQ(fp::ComPortNumber("LPT1"), 0);
    EXPECT_EQ(fp::ComPortNumber("COM0"), 0);
}

TEST(PortList, HubNames) {
    EXPECT_TRUE(fp::IsHubPortName("AXOCommHub PC2"));
    EXPECT_TRUE(fp::IsHubPortName("oHub"));
    EXPECT_FALSE(fp::IsHubPortName("COM1"));
    EXPECT_FALSE(fp::IsHubPortName("TCP/IP"));
}

}  // namespace
