/*
 * Checks NetworkInterfacesRequest, which picks "0?if" or "1?if" by its flag. Also checks
 * DecodeNetworkInterface, which turns one "$if" reply into captioned lines ending with an empty
 * separator, plus a more flag. A reply that starts with 1 and has every field keeps the loop
 * going. A reply starting with 0, a foreign reply or an empty one gives only the end text. A reply
 * cut short still fills every caption, with empty values, but stops the loop.
 */
#include "operations/model/replies/network_interfaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"

namespace {

using Lines = std::vector<std::string>;

TEST(NetworkInterfaces, Requests) {
    EXPECT_EQ(fp::ops::NetworkInterfacesRequest(true), "0?if");
    EXPECT_EQ(fp::ops::NetworkInterfacesRequest(false), "1?if");
}

TEST(NetworkInterfaces, Replies) {
    const struct {
        const char* name;
        std::string reply;
        Lines lines;
        bool more;
    } cases[] = {
        {"wired, active",
         fp::WrapNative("1$ifeth0\r00:11:22:33:44:55\r192.168.1.10\r255.255.255.0\r192.168.1.1\r"
                        "0/1/"),
         {"Nazwa interfejsu: eth0", "Adrec MAC: 00:11:22:33:44:55", "Adres IP: 192.168.1.10",
          "Maska: 255.255.255.0", "Brama: 192.168.1.1", "Bezprzewodowy: nie", "Aktywny: tak", ""},
         true},
        {"wireless, idle, with checksum",
         fp::WrapNative("1$ifwlan0\rAA\r0.0.0.0\r0.0.0.0\r0.0.0.0\r2/0/7C"),
         {"Nazwa interfejsu: wlan0", "Adrec MAC: AA", "Adres IP: 0.0.0.0", "Maska: 0.0.0.0",
          "Brama: 0.0.0.0", "Bezprzewodowy: tak", "Aktywny: nie", ""},
         true},
        {"after the last", fp::WrapNative("0$if"), {"--- KONIEC ODCZYTU ---"}, false},
        {"foreign", fp::WrapNative("1#E21"), {"--- KONIEC ODCZYTU ---"}, false},
        {"nothing", "", {"--- KONIEC ODCZYTU ---"}, false},
        {"cut short",
         fp::WrapNative("1$ifeth0\r"),
         {"Nazwa interfejsu: eth0",
          "Adrec MAC: ", "Adres IP: ", "Maska: ", "Brama: ", "Bezprzewodowy: ", "Aktywny: ", ""},
         false},
    };
    // In these cases the wireless field reads "tak" for 2 and "nie" for 0. A trailing "7C" after
    // the last slash is not taken as data.
    for (const auto& c : cases) {
        const fp::ops::NetworkInterfacesStep step = fp::ops::DecodeNetworkInterface(c.reply);
        EXPECT_EQ(step.lines, c.lines) << c.name;
        EXPECT_EQ(step.more, c.more) << c.name;
    }
}

}  // namespace
