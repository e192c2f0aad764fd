/*
 * Exercises the port registry, which answers which device path a port name opens. It draws on four
 * sources: the user's ports.map file, announcements that running processes leave in a per-user run
 * folder, detected serial devices and in-process overrides. Each test gets fresh config and run
 * folders through the fixture. The tests cover how the map file is parsed and rewritten, when an
 * announcement counts, which folders and files are trusted, and which source wins a name that
 * several claim.
 */
#include "links/port_registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

using fptest::ReadText;
using fptest::TempDir;
using fptest::WriteText;

namespace {

class PortRegistryTest : public ::testing::Test {
protected:
    // Device scanning starts off here so the host's own serial devices never show up in a test;
    // SourcesInPriorityOrder turns it on against fake device roots.
    PortRegistryTest() : registry(dir / "config", dir / "run") { registry.SetDeviceScan(false); }

    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        // Each entry becomes one string such as "COM3=/dev/override3 override", so a whole listing
        // compares in one expectation.
        for (const auto& e : registry.List()) out.push_back(e.name + "=" + e.path + " " + e.source);
        return out;
    }

    // Returns the pid of a child that has already exited and been reaped, so an announcement made
    // with it names a process that has ended.
    static int DeadPid() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    TempDir dir;
    fp::PortRegistry registry;
};

TEST_F(PortRegistryTest, MapFileLines) {
    EXPECT_EQ(registry.MapFilePath(), dir / "config/ports.map");
    WriteText(registry.MapFilePath(),
              "# my ports\r\n"
              "COM3=/dev/ttyUSB0\r\n"
              "\n"
              " com4 = /dev/serial/by-id/usb-FTDI-if00 \n"
              "FOO=/dev/null\n"
              "COM0=/dev/null\n"
              "COM5\n"
              "COM6=\n"
              "LPT1=/dev/usb/lp0");
    // Only three lines survive. Comments, blank lines, names that are not ports (FOO, COM0), a
    // name without '=' and an empty path are dropped. Carriage returns, spaces on either side and
    // lower case are undone, and the last line counts without a trailing newline.
    const std::map<std::string, std::string> expected = {
        {"COM3", "/dev/ttyUSB0"},
        {"COM4", "/dev/serial/by-id/usb-FTDI-if00"},
        {"LPT1", "/dev/usb/lp0"},
    };
    EXPECT_EQ(registry.ReadMap(), expected);
    // Resolve normalizes its argument the same way, and gives nothing for names that the map
    // dropped.
    EXPECT_EQ(registry.Resolve("com4 ").value_or(""), "/dev/serial/by-id/usb-FTDI-if00");
    EXPECT_FALSE(registry.Resolve("COM5"));
    EXPECT_FALSE(registry.Resolve("COM0"));
}

TEST_F(PortRegistryTest, WriteMapReplacesTheFileInOneStep) {
    fs::remove_all(dir / "config");  // the folder is created on demand
    // Names are normalized and invalid ones are dropped before writing, and the config folder
    // removed just above is created again.
    registry.WriteMap({{"COM10", "/dev/ttyACM0"}, {"com2", "/dev/ttyS1"}, {"BAD", "/x"}});
    EXPECT_EQ(registry.ReadMap(), (std::map<std::string, std::string>{{"COM2", "/dev/ttyS1"},
                                                                      {"COM10", "/dev/ttyACM0"}}));
    const std::string text = ReadText(registry.MapFilePath());
    // The file lists ports in numeric order, so COM2 comes before COM10 even though it was given
    // second.
    EXPECT_LT(text.find("COM2="), text.find("COM10="));

    // A second write replaces the whole map rather than merging with it, so COM2 and COM10 are
    // gone afterwards.
    registry.WriteMap({{"COM3", "/dev/ttyUSB1"}});
    EXPECT_EQ(registry.ReadMap(), (std::map<std::string, std::string>{{"COM3", "/dev/ttyUSB1"}}));
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir / "config")) {
        files.push_back(e.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"ports.map"});  // no temporary left behind
}

TEST_F(PortRegistryTest, WriteMapFailureIsAnError) {
    // With a plain file where the config folder should be, the map cannot be written, and the
    // failure surfaces as fp::Error.
    WriteText(dir / "config", "a file where the folder should be");
    EXPECT_THROW(registry.WriteMap({{"COM3", "/dev/ttyUSB1"}}), fp::Error);
}

TEST_F(PortRegistryTest, AnnouncementsLiveAsLongAsTheirProcess) {
    registry.Announce("com4", "/dev/pts/7", getpid());
    // An announcement is a file named after the normalized port, holding the device path and then
    // the announcing pid, one per line.
    EXPECT_EQ(ReadText(dir / "run/fptoolkit-ports/COM4"),
              "/dev/pts/7\n" + std::to_string(getpid()) + "\n");
    EXPECT_EQ(registry.Resolve("COM4").value_or(""), "/dev/pts/7");

    registry.Announce("COM5", "/dev/pts/8", DeadPid());
    WriteText(dir / "run/fptoolkit-ports/COM6", "garbage");
    // An announcement whose pid has ended is ignored and its file is deleted along the way; a file
    // that does not parse is ignored too.
    EXPECT_FALSE(registry.Resolve("COM5"));
    EXPECT_FALSE(fs::exists(dir / "run/fptoolkit-ports/COM5"));  // cleaned up
    EXPECT_FALSE(registry.Resolve("COM6"));

    registry.Withdraw("COM4");
    EXPECT_FALSE(registry.Resolve("COM4"));
    // Only valid port names can be announced.
    EXPECT_THROW(registry.Announce("TTY1", "/dev/pts/1", getpid()), fp::Error);
}

// Another user could plant a port that opens a device of theirs, or read what a simulator
// announces: only this user's folder and files count.
TEST_F(PortRegistryTest, AnnouncementsAreTrustedOnlyFromThisUsersOwnFolder) {
    const std::string folder = registry.AnnouncementDir();
    EXPECT_EQ(folder, dir / "run/fptoolkit-ports");
    // Without a run folder, announcements go to a /tmp folder suffixed with the effective uid, so
    // each user gets a separate folder.
    EXPECT_EQ(fp::PortRegistry(dir / "config", "").AnnouncementDir(),
              "/tmp/fptoolkit-ports-" + std::to_string(geteuid()));

    registry.Announce("COM4", "/dev/pts/7", getpid());
    // Announce leaves the folder owner-only and the file readable and writable by its owner alone.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder + "/COM4").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A folder anyone may write to is not listed until the next announcement narrows it.
    fs::permissions(folder, fs::perms::all);
    EXPECT_FALSE(registry.Resolve("COM4"));
    registry.Announce("COM4", "/dev/pts/7", getpid());
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(registry.Resolve("COM4").value_or(""), "/dev/pts/7");

    // A link is not an announcement, even to one of ours.
    fs::create_symlink(folder + "/COM4", folder + "/COM7");
    EXPECT_FALSE(registry.Resolve("COM7"));

    // The checks below need files owned by another uid, which only root can make; the checks above
    // have already run when the test skips.
    if (geteuid() != 0) GTEST_SKIP() << "another user's files need root to make";
    WriteText(folder + "/COM8", "/dev/pts/9\n" + std::to_string(getpid()) + "\n");
    ASSERT_EQ(::chown((folder + "/COM8").c_str(), 65534, 65534), 0);
    // A file owned by another user is ignored even though its pid is alive.
    EXPECT_FALSE(registry.Resolve("COM8"));

    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    // Once the folder itself belongs to another user, nothing in it resolves and announcing into
    // it throws.
    EXPECT_FALSE(registry.Resolve("COM4"));
    EXPECT_THROW(registry.Announce("COM5", "/dev/pts/8", getpid()), fp::Error);
}

TEST_F(PortRegistryTest, SourcesInPriorityOrder) {
    // ttyS0 is a real UART, ttyS1 a placeholder, ttyS2 not a serial device at all.
    const std::string dev = dir / "dev", sys = dir / "sys";
    // ttyUSB and ttyACM nodes are made alongside the ttyS ones, plus tty0, which must not be
    // listed.
    for (const char* node :
         {"ttyS0", "ttyS1", "ttyS2", "ttyUSB1", "ttyUSB0", "ttyUSB10", "ttyACM0", "tty0"}) {
        WriteText(dev + "/" + node, "");
    }
    WriteText(sys + "/ttyS0/type", "4\n");
    WriteText(sys + "/ttyS1/type", "0\n");
    fs::create_directories(dev + "/serial/by-id");
    fs::create_symlink("../../ttyUSB1", dev + "/serial/by-id/usb-FTDI_A123-if00-port0");
    registry.SetDeviceRoots(dev, sys);
    registry.SetDeviceScan(true);

    // ttyS0 takes COM1, while ttyS1 and ttyS2 are left out because their type is 0 or missing. ACM
    // and USB devices follow from COM10, ACM first and USB by number (0, 1, 10), and ttyUSB1 shows
    // under its by-id link instead of its bare node.
    EXPECT_EQ(Listed(), (std::vector<std::string>{
                            "COM1=" + dev + "/ttyS0 detected",
                            "COM10=" + dev + "/ttyACM0 detected",
                            "COM11=" + dev + "/ttyUSB0 detected",
                            "COM12=" + dev + "/serial/by-id/usb-FTDI_A123-if00-port0 detected",
                            "COM13=" + dev + "/ttyUSB10 detected",
                        }));

    // The map takes a name (and a device); announcements and overrides take names over it.
    WriteText(registry.MapFilePath(),
              "COM1=/dev/map1\nCOM2=/dev/map2\nCOM10=" + dev + "/ttyUSB0\n");
    registry.Announce("COM2", "/dev/pts/3", getpid());
    registry.Announce("COM3", "/dev/pts/4", getpid());
    registry.SetOverride("COM3", "/dev/override3");
    // COM2 keeps the map's path over its announcement, and COM3 shows the override instead of its
    // announcement. ttyS0 drops out once the map owns COM1, and ttyUSB0 is not listed twice
    // because the map already sends COM10 to it. ttyACM0 therefore moves on to COM11.
    EXPECT_EQ(Listed(), (std::vector<std::string>{
                            "COM1=/dev/map1 map",
                            "COM2=/dev/map2 map",
                            "COM3=/dev/override3 override",
                            "COM10=" + dev + "/ttyUSB0 map",
                            "COM11=" + dev + "/ttyACM0 detected",
                            "COM12=" + dev + "/serial/by-id/usb-FTDI_A123-if00-port0 detected",
                            "COM13=" + dev + "/ttyUSB10 detected",
                        }));
    EXPECT_EQ(registry.Resolve("COM3").value_or(""), "/dev/override3");

    registry.SetOverride("COM3", "");
    // An empty override clears the override, and the announcement for COM3 shows through again.
    EXPECT_EQ(registry.Resolve("COM3").value_or(""), "/dev/pts/4");
}

}  // namespace
