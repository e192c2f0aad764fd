// fpdemo's settings file: what the window stores and reads back, and how it fails.
#include "demo/demo_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/errors.h"
#include "core/ini_file.h"
#include "tests/support/temp_dir.h"

namespace fpdemo {
namespace {

// Reads the file in binary so the CRLF line ends stay for the exact comparison. A missing file
// gives "".
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the parent folders first. The temporary stream is flushed and closed at the end of the
// statement.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The words TRUE, YES and Y and FALSE, NO and N are read in any letter case. The section name also
// matches in any case, so "s" finds [S]. WriteTextBool writes upper-case TRUE or FALSE.
TEST(DemoSettings, BooleansAreWordsInAnyLetterCase) {
    fp::IniFile ini;
    ini.Parse("[S]\na=TRUE\nb=yes\nc=y\nd=False\ne=NO\nf=n\ng=1\nh=maybe\n");
    const std::pair<const char*, bool> words[] = {{"a", true},  {"b", true},  {"c", true},
                                                  {"d", false}, {"e", false}, {"f", false}};
    for (const auto& [key, value] : words) {
        EXPECT_EQ(ReadTextBool(ini, "s", key, !value), value) << key;
    }
    // Anything else, numbers included, and a missing key give the fallback.
    for (const char* key : {"g", "h", "missing"}) {
        EXPECT_TRUE(ReadTextBool(ini, "S", key, true)) << key;
        EXPECT_FALSE(ReadTextBool(ini, "S", key, false)) << key;
    }
    WriteTextBool(ini, "S", "a", false);
    WriteTextBool(ini, "S", "z", true);
    EXPECT_EQ(ini.ReadString("S", "a", ""), "FALSE");
    EXPECT_EQ(ini.ReadString("S", "z", ""), "TRUE");
}

TEST(DemoSettings, StoredValuesOverrideTheDefaultsKeyByKey) {
    fptest::TempDir dir;
    const std::string file = dir / "fpdemo.ini";
    StoredSettings defaults;
    defaults.logFolderName = "/logs";
    defaults.portConfigString = kDefaultPortConfigString;
    defaults.driverIndex = 10;
    defaults.treeWidth = 300;

    // No file at all: the defaults.
    StoredSettings none = ReadStoredSettings(dir / "missing.ini", defaults);
    EXPECT_FALSE(none.hasPlacement);
    EXPECT_EQ(none.portConfigString, kDefaultPortConfigString);
    EXPECT_EQ(none.driverIndex, 10);

    // A file written by another hand: other letter case, a width without a height, a driver
    // index the list does not have.
    WriteFile(
        file,
        "[axofiscalprinterlibtest]\r\nlogtransmission=no\r\nPORTCONFIGSTRING=PortName=COM3\r\n"
        "Width=800\r\nPrinterDriver=18\r\n");
    // Each key read overrides only its own field, whatever its letter case. Width alone does not
    // set a placement, and the unknown driver index keeps the default 10. Fields the file lacks
    // keep their defaults.
    StoredSettings read = ReadStoredSettings(file, defaults);
    EXPECT_FALSE(read.logTransmission);
    EXPECT_EQ(read.portConfigString, "PortName=COM3");
    EXPECT_FALSE(read.hasPlacement);
    EXPECT_EQ(read.driverIndex, 10);
    EXPECT_EQ(read.logFolderName, "/logs");
    EXPECT_EQ(read.treeWidth, 300);
}

TEST(DemoSettings, StoresWithoutLosingWhatElseTheFileHolds) {
    fptest::TempDir dir;
    const std::string file = dir / "sub/fpdemo.ini";
    WriteFile(file, "[Other]\r\nkept=1\r\n[AXOFiscalPrinterLibTest]\r\nCommandsTreeWidth=250\r\n");

    // StoreSetting writes a single key. StoreSettings then writes the whole set, so its 280
    // replaces the 250 already in the file. The last StoreSetting changes only PrinterDriver.
    StoreSetting(file, "PortConfigString", "PortName=TCP/IP;Host=h;Port=1");
    StoredSettings all;
    all.hasPlacement = true;
    all.left = 10;
    all.top = 20;
    all.width = 1044;
    all.height = 575;
    all.maximized = true;
    all.logFolderName = "/var/log/fp";
    all.logTransmission = false;
    all.portConfigString = "PortName=COM2";
    all.driverIndex = 3;
    all.treeWidth = 280;
    StoreSettings(file, all);
    StoreSetting(file, "PrinterDriver", "4");

    // The other section survives, and a blank line separates the sections. Keys already present
    // keep their place, and new keys are added at the end of the section.
    EXPECT_EQ(FileText(file),
              "[Other]\r\nkept=1\r\n\r\n[AXOFiscalPrinterLibTest]\r\nCommandsTreeWidth=280\r\n"
              "PortConfigString=PortName=COM2\r\nLeft=10\r\nTop=20\r\nWidth=1044\r\nHeight=575\r\n"
              "Maximized=TRUE\r\nLogFolderName=/var/log/fp\r\nLogTransmission=FALSE\r\n"
              "PrinterDriver=4\r\n");
    const StoredSettings back = ReadStoredSettings(file, {});
    EXPECT_TRUE(back.hasPlacement);
    EXPECT_TRUE(back.maximized);
    EXPECT_EQ(back.width, 1044);
    EXPECT_EQ(back.driverIndex, 4);
    EXPECT_FALSE(back.logTransmission);
    // The file was replaced in one step: nothing else lies beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "sub"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(DemoSettings, AFileThatCannotBeUsedIsAnErrorNamingIt) {
    fptest::TempDir dir;
    // Returns the fp::Error message, or "no error" when the action does not throw.
    auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const fp::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // A folder where the file should be cannot be read; a file where its folder should be
    // cannot take it.
    const std::string folder = dir / "folder.ini";
    std::filesystem::create_directories(folder);
    WriteFile(dir / "plain", "x");
    const std::string underFile = dir / "plain/fpdemo.ini";
    // Storing a single key first reads the file, so a folder in its place fails as a read.
    EXPECT_EQ(message([&] { ReadStoredSettings(folder, {}); }),
              "Cannot read the settings file " + folder);
    EXPECT_EQ(message([&] { StoreSetting(folder, "PrinterDriver", "1"); }),
              "Cannot read the settings file " + folder);
    // The folder for underFile cannot be created under a plain file, so the write fails and the
    // message names the full path.
    EXPECT_EQ(message([&] { StoreSetting(underFile, "PrinterDriver", "1"); }),
              "Cannot write the settings file " + underFile);
    EXPECT_EQ(message([&] { StoreSettings(underFile, {}); }),
              "Cannot write the settings file " + underFile);
    // Nothing half-written is left behind.
    std::vector<std::string> names;
    // Only the two prepared entries remain in the folder, with no temporary file left from the
    // failed writes.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.ini", "plain"}));
}

}  // namespace
}  // namespace fpdemo
