/*
 * Checks how port configuration strings are read. LookupConfigValue pulls one trimmed value by its
 * whole key. ParsePortConfigString turns keyed or positional strings into LinkSettings for a
 * serial, TCP or hub link, and throws a LibraryError coded kErrInvalidConfig when a string cannot
 * open a link. SortSerialPorts orders port names, and ValueBreaksConfigString flags values that
 * would split a string. Table cases stream their input into the failure message, so a failing row
 * names itself.
 */
#include "printerlib/port_config_string.h"

#include <gtest/gtest.h>

#include "printerlib/lib_error.h"

namespace fplib {
namespace {

// A key matches only a whole item: "Timeout" does not hit "ConnectionTimeout", and "Speed" passes
// over "XSpeed=5" to find 7. Both ';' and '|' end an item, and blanks and tabs around a value are
// trimmed. An empty or absent value gives the caller's default, here "dflt".
TEST(LookupConfigValue, FindsWholeItemKeysOnly) {
    struct Case {
        const char* config;
        const char* key;
        const char* expected;
    } cases[] = {
        {"PortName=COM3;Speed=19200", "Speed", "19200"},
        {"PortName=TCP/IP;ConnectionTimeout=3000;Timeout=9000", "Timeout", "9000"},
        {"PortName=TCP/IP;ConnectionTimeout=3000;Timeout=9000", "ConnectionTimeout", "3000"},
        {"PortName=COM1|Speed=4800", "Speed", "4800"},
        {"PortName= COM2 \t;Speed=1", "PortName", "COM2"},
        {"PortName=COM1;Speed=", "Speed", "dflt"},
        {"PortName=COM1", "Speed", "dflt"},
        {"XSpeed=5;Speed=7", "Speed", "7"},
        {"PortName = TCP/IP ; Host = 10.0.0.5 ;Port= 6001", "Host", "10.0.0.5"},
        {"PortName = TCP/IP ; Host = 10.0.0.5 ;Port= 6001", "Port", "6001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookupConfigValue(c.config, c.key, "dflt"), c.expected) << c.config;
    }
}

// The PortName value picks the connection type, and the other keys fill that type's sub-struct.
// Parity and FlowControl come back as single chars, and UseReadBuffer=0 comes back as false.
TEST(ParsePortConfigString, ReadsEachConnectionType) {
    LinkSettings serial = ParsePortConfigString(
        "PortName=COM3;DataBits=7;Speed=19200;Parity=E;StopBits=2;FlowControl=H;"
        "ReadTimeout=4000;WriteTimeout=50;UseReadBuffer=0");
    EXPECT_EQ(serial.type, ConnectionType::Serial);
    EXPECT_EQ(serial.serial.portName, "COM3");
    EXPECT_EQ(serial.serial.dataBits, 7);
    EXPECT_EQ(serial.serial.speed, 19200);
    EXPECT_EQ(serial.serial.parity, 'E');
    EXPECT_EQ(serial.serial.stopBits, 2);
    EXPECT_EQ(serial.serial.flowControl, 'H');
    EXPECT_EQ(serial.serial.readTimeout, 4000);
    EXPECT_FALSE(serial.serial.useReadBuffer);

    LinkSettings tcp = ParsePortConfigString(
        "PortName=TCP/IP;Host=10.0.0.5;Port=6001;ConnectionTimeout=3000;Timeout=9000");
    EXPECT_EQ(tcp.type, ConnectionType::Tcp);
    EXPECT_EQ(tcp.tcp.host, "10.0.0.5");
    EXPECT_EQ(tcp.tcp.port, 6001);
    EXPECT_EQ(tcp.tcp.connectionTimeout, 3000);
    EXPECT_EQ(tcp.tcp.timeout, 9000);

    EXPECT_EQ(ParsePortConfigString("PortName=AXOCommHub;HubChannelID=1").type,
              ConnectionType::Hub);

    // Blanks around "=" and ";" are the user's layout, not part of keys or values.
    LinkSettings spaced =
        ParsePortConfigString(" PortName = TCP/IP ; Host = 10.0.0.5 ; Port = 6001 ");
    EXPECT_EQ(spaced.type, ConnectionType::Tcp);
    EXPECT_EQ(spaced.tcp.host, "10.0.0.5");
    EXPECT_EQ(spaced.tcp.port, 6001);
}

// The older positional form: the port first, then what the serial link is set to.
TEST(ParsePortConfigString, ReadsPositionalForms) {
    // Positional fields are read in the order port, speed, data bits, parity, stop bits, flow
    // control, and "XON/XOFF" is kept as 'X'.
    LinkSettings full = ParsePortConfigString("COM4;19200;7;E;2;XON/XOFF");
    EXPECT_EQ(full.type, ConnectionType::Serial);
    EXPECT_EQ(full.serial.portName, "COM4");
    EXPECT_EQ(full.serial.speed, 19200);
    EXPECT_EQ(full.serial.dataBits, 7);
    EXPECT_EQ(full.serial.parity, 'E');
    EXPECT_EQ(full.serial.stopBits, 2);
    EXPECT_EQ(full.serial.flowControl, 'X');

    // With only a port given, the speed falls back to 9600.
    LinkSettings bare = ParsePortConfigString("COM7");
    EXPECT_EQ(bare.serial.portName, "COM7");
    EXPECT_EQ(bare.serial.speed, 9600);
    EXPECT_EQ(ParsePortConfigString("AXOCommHub").type, ConnectionType::Hub);
}

// If parsing returns instead of throwing, ADD_FAILURE marks that case as failed. The cases are a
// non-numeric speed, 9 data bits, an unknown parity letter, TCP without a Host, a port above
// 65535, a bad positional speed, a bare TCP/IP, and empty or blank input.
TEST(ParsePortConfigString, RefusesWhatCannotOpenALink) {
    const char* const cases[] = {
        "PortName=COM1;Speed=fast",
        "PortName=COM1;DataBits=9",
        "PortName=COM1;Parity=X",
        "PortName=TCP/IP;Port=6001",
        "PortName=TCP/IP;Host=h;Port=70000",
        "COM1;fast",
        "TCP/IP",
        "",
        " \t",
    };
    for (const char* config : cases) {
        try {
            ParsePortConfigString(config);
            ADD_FAILURE() << config;
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.Code(), kErrInvalidConfig) << config;
        }
    }
}

// A string that names no port opens none by guess, in either form.
TEST(ParsePortConfigString, RefusesAStringThatNamesNoPort) {
    // Each case expects one of two exact messages. The keyed one applies when no non-empty
    // PortName is given, "PortName=" included. The positional one applies when the first field is
    // empty or a number such as 9600, so a leading speed is not taken as a port name.
    const std::string keyed =
        "Invalid port configuration string: no PortName (COMn, TCP/IP or AXOCommHub)";
    const std::string positional =
        "Invalid port configuration string: no port name (COMn or AXOCommHub) before the speed";
    const std::pair<const char*, const std::string&> cases[] = {
        {"Host=127.0.0.1;Port=P", keyed},    {"Speed=9600", keyed},
        {"Speed=9600;DataBits=8", keyed},    {"PortName=;Speed=9600", keyed},
        {"9600;8;N;1;XON/XOFF", positional}, {"19200", positional},
        {"9600;8;N;1", positional},          {";9600", positional},
    };
    for (const auto& [config, message] : cases) {
        try {
            ParsePortConfigString(config);
            ADD_FAILURE() << config;
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.Code(), kErrInvalidConfig) << config;
            EXPECT_EQ(std::string(e.what()), message) << config;
        }
    }
}

// COMn names sort by their number rather than as text, so COM2 comes before COM10, and they come
// ahead of other names. COM257 is placed after ttyX, among the other names.
TEST(SortSerialPorts, PutsComPortsInNumberOrderFirst) {
    EXPECT_EQ(SortSerialPorts({"COM10", "COM2", "USB1"}),
              (std::vector<std::string>{"COM2", "COM10", "USB1"}));
    EXPECT_EQ(SortSerialPorts({"ttyX", "COM1", "COM257", "COM3"}),
              (std::vector<std::string>{"COM1", "COM3", "ttyX", "COM257"}));
}

TEST(ValueBreaksConfigString, NamesTheSeparators) {
    EXPECT_TRUE(ValueBreaksConfigString("a;b"));
    EXPECT_TRUE(ValueBreaksConfigString("a|b"));
    EXPECT_TRUE(ValueBreaksConfigString("a=b"));
    EXPECT_FALSE(ValueBreaksConfigString("printer.local"));
}

}  // namespace
}  // namespace fplib
