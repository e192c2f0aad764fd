/*
 * Checks how a port configuration string of Name=Value pairs, split by semicolons, maps onto the
 * fields of a PortConfigForm and back. SetPortConfigString picks the serial, TCP or hub page from
 * PortName and fills any field the string leaves out with a default. GetPortConfigString writes it
 * back, and FieldBreakingString checks the active page for characters that would split the string.
 * StorePortConfigForm and ApplyStoredPortConfigForm keep a form in an ini section and restore it
 * later under the string's values.
 */
#include "demo/port_config_form.h"

#include <gtest/gtest.h>

#include "core/ini_file.h"

namespace fpdemo {
namespace {

// The ports the serial page can select; a PortName outside this list falls back to the first one,
// COM1.
const std::vector<std::string> kPorts = {"COM1", "COM3", "COM9"};

// Every test builds its form through this, so each one starts from a default form filled by the
// same port list.
PortConfigForm FormOf(const std::string& config) {
    PortConfigForm form;
    SetPortConfigString(form, config, kPorts);
    return form;
}

TEST(PortConfigForm, FillsTheSerialPageWithItsDefaults) {
    const PortConfigForm f = FormOf("PortName=COM3");
    EXPECT_EQ(f.connection, PortConfigForm::Serial);
    EXPECT_EQ(f.portName, "COM3");
    EXPECT_EQ(f.dataBits, "8");
    EXPECT_EQ(f.speed, "9600");
    EXPECT_EQ(f.parity, "None");
    EXPECT_EQ(f.stopBits, "1");
    EXPECT_EQ(f.flowControl, "None");
    // A string that names only the port still gives all serial fields their defaults, such as
    // 40000 ms to read and 50 ms to write.
    EXPECT_EQ(f.readTimeout, "40000");
    EXPECT_EQ(f.writeTimeout, "50");
    EXPECT_TRUE(f.useReadBuffer);
}

// Parity is matched by full name or by its initial in either case ("m" gives Mark). Speeds and
// data bits not in their lists, such as 14400 or 9, fall back to the default.
TEST(PortConfigForm, ListValuesFallBackAsTheListsAllow) {
    struct Case {
        const char* config;
        // A pointer to a member lets one table check several different string fields.
        std::string PortConfigForm::*field;
        const char* expected;
    } cases[] = {
        {"PortName=COM1;Parity=Even", &PortConfigForm::parity, "Even"},
        {"PortName=COM1;Parity=E", &PortConfigForm::parity, "Even"},
        {"PortName=COM1;Parity=m", &PortConfigForm::parity, "Mark"},
        {"PortName=COM1;Parity=Quiet", &PortConfigForm::parity, "None"},
        {"PortName=COM1;Speed=14400", &PortConfigForm::speed, "9600"},
        {"PortName=COM1;Speed=115200", &PortConfigForm::speed, "115200"},
        {"PortName=COM1;DataBits=9", &PortConfigForm::dataBits, "8"},
        {"PortName=COM1;FlowControl=H", &PortConfigForm::flowControl, "RTS / CTS"},
        {"PortName=COM1;FlowControl=XON/XOFF", &PortConfigForm::flowControl, "Xon / Xoff"},
        {"PortName=COM1;FlowControl=", &PortConfigForm::flowControl, "None"},
        {"PortName=COM7", &PortConfigForm::portName, "COM1"},
        {"PortName=LPT1;Speed=300", &PortConfigForm::speed, "300"},
    };
    // Streaming the config string names the failing case, since every case goes through the same
    // line.
    for (const Case& c : cases) EXPECT_EQ(FormOf(c.config).*c.field, c.expected) << c.config;
}

TEST(PortConfigForm, TcpAndHubPages) {
    const PortConfigForm tcp = FormOf("PortName=TCP/IP;ConnectionTimeout=3000;Timeout=9000");
    EXPECT_EQ(tcp.connection, PortConfigForm::Tcp);
    EXPECT_EQ(tcp.tcpTimeout, "9000");
    EXPECT_EQ(tcp.connectionTimeout, "3000");
    // With no Port or Host in the string, the TCP page defaults to port 5002 and an empty host.
    EXPECT_EQ(tcp.port, "5002");
    EXPECT_EQ(tcp.host, "");

    const PortConfigForm hub = FormOf("PortName=AXOCommHub");
    EXPECT_EQ(hub.connection, PortConfigForm::Hub);
    EXPECT_EQ(hub.channelId, "1");
    EXPECT_EQ(hub.hubTimeout, "10000");
    EXPECT_TRUE(hub.master);
}

// Each string uses the key order and single-letter codes (Parity=O, FlowControl=X) that
// GetPortConfigString writes, so a byte-for-byte round trip holds.
TEST(PortConfigForm, StringsTheDialogWroteComeBackUnchanged) {
    for (const char* config :
         {"PortName=COM9;DataBits=7;Speed=19200;Parity=O;StopBits=2;FlowControl=X;"
          "ReadTimeout=5000;WriteTimeout=500;UseReadBuffer=0",
          "PortName=COM1;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;"
          "ReadTimeout=5000;WriteTimeout=500;UseReadBuffer=1",
          "PortName=TCP/IP;Host=192.168.1.20;Port=6001;ConnectionTimeout=3000;Timeout=9000",
          "PortName=AXOCommHub;HubChannelID=2;HubChannelName=Kasa;HubLinkName=L1;Timeout=8000;"
          "ConnectToHubAsMaster=0"}) {
        EXPECT_EQ(GetPortConfigString(FormOf(config)), config);
    }
}

TEST(PortConfigForm, RefusesValuesThatWouldSplitTheString) {
    PortConfigForm f = FormOf("PortName=TCP/IP;Host=h");
    EXPECT_EQ(FieldBreakingString(f), std::nullopt);
    f.host = "a;b";
    // The label is returned as it stands, trailing space included, so a caller can show it.
    EXPECT_EQ(FieldBreakingString(f), "Host ");
    f.host = "h";
    f.tcpTimeout = "1=2";
    EXPECT_EQ(FieldBreakingString(f), "Timeout ");
    // tcpTimeout still holds "1=2" here, yet the hub page reports only its own link name, so only
    // the active page's fields are checked.
    f.connection = PortConfigForm::Hub;
    f.linkName = "x|y";
    EXPECT_EQ(FieldBreakingString(f), "Link name");
    // On the serial page neither bad TCP nor bad hub value is reported.
    f.connection = PortConfigForm::Serial;
    EXPECT_EQ(FieldBreakingString(f), std::nullopt);
}

// Stored values fill only what the string leaves out; selections are kept by name.
TEST(PortConfigForm, StoredValuesNeverOverrideTheString) {
    PortConfigForm stored = FormOf("PortName=TCP/IP;Host=stored.host;Port=7000;Timeout=1234");
    stored.parity = "Even";
    stored.speed = "38400";
    stored.portName = "COM9";
    fp::IniFile ini;
    // Saves every field under the "Editor" section, including this form's serial choices, even
    // though its page is TCP.
    StorePortConfigForm(stored, ini, "Editor");
    EXPECT_EQ(ini.ReadString("Editor", "Parity", ""), "Even");

    const std::string config = "PortName=COM3;Speed=4800";
    PortConfigForm f = FormOf(config);
    // The config string takes priority: COM3 and 4800 stay, while parity and the TCP fields come
    // from the stored section.
    ApplyStoredPortConfigForm(f, ini, "Editor", config);
    EXPECT_EQ(f.portName, "COM3");
    EXPECT_EQ(f.speed, "4800");
    EXPECT_EQ(f.parity, "Even");
    EXPECT_EQ(f.host, "stored.host");
    EXPECT_EQ(f.port, "7000");
    EXPECT_EQ(f.tcpTimeout, "1234");

    // A stored selection the list no longer holds is not taken.
    ini.WriteString("Editor", "DataBits", "3");
    // Neither stored value is in its list (3 data bits, port COM42), so each field keeps its
    // default.
    ini.WriteString("Editor", "PortName", "COM42");
    PortConfigForm g = FormOf("Speed=4800");
    ApplyStoredPortConfigForm(g, ini, "Editor", "Speed=4800");
    EXPECT_EQ(g.dataBits, "8");
    EXPECT_EQ(g.portName, "COM1");
}

}  // namespace
}  // namespace fpdemo
