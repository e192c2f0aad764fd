// Settings outside the visible catalogue: network addresses and services, the non-fiscal
// printout option and the drug order.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimServiceSettings : public simtest::ModelTest {
protected:
    static std::string Field(const std::string& address) {
        return std::string(15 - address.size(), ' ') + address + "\r";
    }
};

TEST_F(SimServiceSettings, NetworkAddressesAndServicesAreApplied) {
    // Addresses are sent zero-padded to three digits per group, and the checks show them stored
    // without the padding.
    Ok({"^n" + Field("010.000.000.001") + Field("255.255.255.000") + Field("010.000.000.254") +
        Field("")});
    const fpsim::NetworkInterface& wired = state.device.interfaces.front();
    EXPECT_EQ(wired.ip, "10.0.0.1");
    EXPECT_EQ(wired.mask, "255.255.255.0");
    EXPECT_EQ(wired.gateway, "10.0.0.254");
    // The settings land in services[1] with the host address unpadded, port 9100 and protocol 1.
    Ok({"1;3^U0/" + Field("192.168.001.020") + "9100/1/"});
    const fpsim::NetworkService& monitor = state.serviceSettings.services[1];
    EXPECT_TRUE(monitor.active && monitor.serialFallback);
    EXPECT_EQ(monitor.hostIp, "192.168.1.20");
    EXPECT_EQ(monitor.hostPort, 9100);
    EXPECT_EQ(monitor.protocol, 1);

    struct Case {
        const char* what;
        std::string command;
        int error;
    };
    const Case refused[] = {
        {"an address not normalised",
         "^n" + Field("10.0.0.1") + Field("255.255.255.000") + Field("010.000.000.254") + Field(""),
         4},
        {"a group above 255",
         "^n" + Field("256.000.000.001") + Field("255.255.255.000") + Field("010.000.000.254") +
             Field(""),
         4},
        {"a field not 15 wide",
         "^n 010.000.000.001\r" + Field("255.255.255.000") + Field("010.000.000.254") + Field(""),
         4},
        {"a fourth service", "3;1^U0/" + Field("192.168.001.020") + "1/0/", 4},
        {"a port above 65535", "0;1^U70000/" + Field("192.168.001.020") + "1/0/", 4},
    };
    // Every refused command comes after the accepted ones, and the wired address stays as first
    // set.
    for (const auto& c : refused) EXPECT_EQ(Run(c.command), c.error) << c.what;
    EXPECT_EQ(wired.ip, "10.0.0.1");
}

TEST_F(SimServiceSettings, NonFiscalOptionAndDrugOrder) {
    // 1#a and 0#a set nonFiscalOnOriginal directly, while 2#a is refused with 3.
    Ok({"1#a"});
    EXPECT_EQ(state.serviceSettings.nonFiscalOnOriginal, 1);
    Ok({"0#a"});
    EXPECT_EQ(state.serviceSettings.nonFiscalOnOriginal, 0);
    // The header's own "#a" is still the header's.
    EXPECT_EQ(Run("2#a"), 3);

    // The order makes a second printout carrying the order number 17 and the receipt text.
    Ok({"26;01;02;26;01;05;0;2*k17\rAnna\rJan Kowalski\rDr Nowak\rParagon nr 12/"});
    EXPECT_EQ(printouts.size(), 2u);
    EXPECT_NE(LastPrintout().find("Nr zamówienia: 17"), std::string::npos) << LastPrintout();
    EXPECT_NE(LastPrintout().find("Paragon nr 12"), std::string::npos) << LastPrintout();
    // The same order is refused with 7 when its dates are reversed. It is refused with 4 when its
    // last parameter is 0, and with 3 when that parameter is left out.
    EXPECT_EQ(Run("26;01;05;26;01;02;0;1*k17\r\r\r\rParagon nr /"), 7);
    EXPECT_EQ(Run("26;01;02;26;01;05;0;0*k17\r\r\r\rParagon nr /"), 4);
    EXPECT_EQ(Run("26;01;02;26;01;05;0*k17\r\r\r\rParagon nr /"), 3);
}

}  // namespace
