// IP addresses as the network settings send them.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "operations/model/outside/config_bodies.h"

namespace {

TEST(NetworkSettings, AddressesAreNormalisedOrRefused) {
    const std::pair<const char*, const char*> good[] = {
        {"192.168.1.10", "192.168.001.010"},
        {"10.0.0.1", "010.000.000.001"},
        {"255.255.255.255", "255.255.255.255"},
        {"001.02.3.000", "001.002.003.000"},
    };
    for (const auto& [typed, sent] : good) EXPECT_EQ(fp::ops::NormalisedIp(typed), sent) << typed;
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1..3.4", "a.b.c.d", " 1.2.3.4",
                            "1.2.3.4 ", "1.2.3.-4", "0001.2.3.4", "1.2.3.4."})
        EXPECT_EQ(fp::ops::NormalisedIp(bad), std::nullopt) << bad;
    EXPECT_THROW(fp::ops::NetworkSettingsBody("1.2.3.4", "255.255.255", "1.2.3.1"), fp::Error);
}

}  // namespace
