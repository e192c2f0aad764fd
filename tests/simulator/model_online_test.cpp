// The online printer's own commands: update state, and their refusal by other models.

#include <gtest/gtest.h>

#include "simulator/device_info.h"
#include "tests/simulator/model_fixture.h"

namespace {

constexpr int kUnknownCommand = 1022;

class SimOnline : public simtest::ModelTest {};

TEST_F(SimOnline, UpdateStateReportsWhatTheModelHolds) {
    // On a fresh model, the reply fields follow the order of the update struct below: two numbers,
    // then date, version and code each closed by "\r", then a last number.
    EXPECT_EQ(Reply("?FWUPD"), "?FWUPD0/0/2025-01-02 10:00\r\r\r1/");
    state.onlineSettings.update = {5, 2, "2025-02-03 04:05", "4.31", "C0DE", 0};
    EXPECT_EQ(Reply("?FWUPD"), "?FWUPD5/2/2025-02-03 04:05\r4.31\rC0DE\r0/");
}

TEST_F(SimOnline, OtherModelsRefuseTheOnlineCommands) {
    // A model without the online commands must report each of them as unknown, whether it reads or
    // sets.
    fpsim::ApplyDeviceModel(state, *fpsim::FindDeviceModel("savek"));
    for (const char* command : {"?FWUPD", "?SERW0/", "@SERWhttps://a.pl\r0/", "?EPAR",
                                "@PMR0/1/0\r1\r", "?PROC", "$u02:00:00:00:00:01/", "@RUN252/"})
        EXPECT_EQ(Run(command), kUnknownCommand) << command;
    // After switching to the model found by this name, the server address is taken and read back
    // from slot 0 unchanged.
    fpsim::ApplyDeviceModel(state, *fpsim::FindDeviceModel("trivel-online"));
    EXPECT_EQ(Run("@SERWhttps://a.pl\r0/"), 0);
    EXPECT_EQ(Reply("?SERW0/"), "?SERW0/https://a.pl\r");
}

TEST_F(SimOnline, ReportChainCheckTakesOnlyItsProgramNumber) {
    // Only program number 252 is accepted; another number, a missing number, an extra field or a
    // prefix is refused.
    for (const char* command : {"@RUN251/", "@RUN/", "@RUN252/1/", "1@RUN252/"})
        EXPECT_NE(Run(command), 0) << command;
    EXPECT_EQ(Run("@RUN252/"), 0);
}

TEST_F(SimOnline, MacAddressGoesToTheWiredInterfaceWhenWellFormed) {
    const struct {
        const char* command;
        bool taken;
    } cases[] = {
        {"$u02:00:00:AB:cd:EF/", true},    {"$u02:00:00:AB:CD/", false},
        {"$u02-00-00-AB-CD-EF/", false},   {"$u02:00:00:AB:CD:EG/", false},
        {"$u02:00:00:AB:CD:EF/x/", false},
    };
    // Only interface 0 takes the address, as six colon-separated hex pairs with their case kept;
    // substr(2, 17) is the address after "$u". Interface 1 must never change.
    for (const auto& c : cases) {
        const std::string before = state.device.interfaces[0].mac;
        EXPECT_EQ(Run(c.command) == 0, c.taken) << c.command;
        EXPECT_EQ(state.device.interfaces[0].mac,
                  c.taken ? std::string(c.command).substr(2, 17) : before)
            << c.command;
        EXPECT_EQ(state.device.interfaces[1].mac, "00:1A:2B:3C:4D:5F") << c.command;
    }
}

TEST_F(SimOnline, CertificateChunksComeInOrderAndAreStoredWhole) {
    // The fields are type, total size, offset and hex data; "3082" is 2 bytes, so the next chunk
    // starts at offset 4 hex digits and "FF" completes the 3 bytes.
    const std::string first = "@CERT2/3/0/3082\r";
    const struct {
        std::vector<std::string> commands;
        int error;  // of the last command
    } cases[] = {
        {{first, "@CERT2/3/4/FF\r"}, 0},
        {{first, "@CERT2/3/2/FF\r"}, 4},                       // out of order
        {{first, "@CERT1/3/4/FF\r"}, 4},                       // another type in between
        {{first, "@CERT2/3/4/FFAA\r"}, 4},                     // more than the size
        {{"@CERT4/3/0/3082\r"}, 4},                            // no such type
        {{"@CERT2/0/0/\r"}, 4},                                // nothing
        {{"@CERT2/3/0/30X2\r"}, 4},                            // not hexadecimal
        {{"@CERT2/9/0/" + std::string(1026, 'A') + "\r"}, 4},  // chunk too long
    };
    for (const auto& c : cases) {
        // Each case restarts, so no chunk from an earlier case is still pending.
        Restart();
        int error = 0;
        for (const std::string& command : c.commands) error = Run(command);
        EXPECT_EQ(error, c.error) << c.commands.back();
    }
    Restart();
    Ok({first, "@CERT2/3/4/FF\r"});
    // The whole certificate is read back as one hex string.
    EXPECT_EQ(Reply("?CERT1/"), "?CERT3082FF\r");
    EXPECT_EQ(Run("?CERT0/"), 1046);  // none of this type yet
}

TEST_F(SimOnline, CertificateTextAndKeys) {
    EXPECT_EQ(Run("@SCERMIIB\r"), 0);
    EXPECT_EQ(state.onlineSettings.certificateText, "MIIB");
    EXPECT_EQ(Run("25;03;04;05;06;07@SCERXC\r"), 0);
    // The date is stored without leading zeros; a 13 in the second field is refused with 7.
    EXPECT_EQ(state.onlineSettings.certificateDate, "25;3;4;5;6;7");
    EXPECT_EQ(Run("25;13;04;05;06;07@SCERXC\r"), 7);
    EXPECT_EQ(Run("@SCER\r"), 4);

    state.onlineSettings.keygenDelayMs = 1234;
    // Key generation copies keygenDelayMs into replyDelayMs, and each call yields a different key.
    const std::string keys = Reply("@GKEY");
    EXPECT_TRUE(keys.starts_with("@GKEY-----BEGIN PUBLIC KEY-----")) << keys;
    EXPECT_EQ(state.onlineSettings.replyDelayMs, 1234);
    EXPECT_NE(Reply("@GKEY"), keys);
}

TEST_F(SimOnline, TransmissionLogIsReadPortByPort) {
    state.onlineSettings.log.Add(1, 0, "\x1bPA");
    state.onlineSettings.log.Add(2, 0, "T");
    state.onlineSettings.log.Add(1, 1, "\x05");
    // Entries are read per port; an entry line gives its fields and the data in hex, so ESC "PA"
    // reads as 1B5041 of length 3.
    const std::string first = Reply("0;1?m");
    EXPECT_TRUE(first.starts_with("?m0/0/")) << first;
    EXPECT_TRUE(first.ends_with("\r1/1/3/1B5041\r")) << first;
    EXPECT_TRUE(Reply("1;1?m").ends_with("\r0/1/1/05\r"));
    // After the port's last entry has been read, continuing is refused; port 5 has no entries, and
    // port 0 is refused.
    EXPECT_EQ(Run("1;1?m"), 4);  // the read is over
    EXPECT_TRUE(Reply("0;2?m").ends_with("\r0/1/1/54\r"));
    EXPECT_EQ(Reply("0;5?m"), "?m0/0/\r0/1/0/");
    EXPECT_EQ(Run("0;0?m"), 4);
}

}  // namespace
