/*
 * Tests the demo's INI store. Sections and keys are matched without regard to case, and they keep
 * the spelling seen first. Text after '=' is kept exactly, and lines outside a section or without
 * '=' are dropped. Output uses CRLF with a blank line after each section. Unparsable booleans and
 * integers fall back to the default, and saving goes through a temporary file that leaves nothing
 * behind when it fails.
 */
#include "demo/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace fpdemo {
namespace {

TEST(IniFile, KeepsWindowsProfileSemantics) {
    IniFile ini;
    ini.Parse(
        "junk before any section\r\n[Main]\r\nB=2\r\nA = raw;value=\"quoted\"  \r\n"
        "no equals sign\r\n[other]\nx=1\n[MAIN]\nc=3\n");
    // The key is trimmed of spaces, but the value is kept exactly as written: its leading space,
    // quotes, inner '=' and trailing spaces.
    EXPECT_EQ(ini.ReadString("main", "a", "?"), " raw;value=\"quoted\"  ");
    EXPECT_EQ(ini.ReadString("MAIN", "C", "?"), "3");
    EXPECT_EQ(ini.ReadString("Main", "missing", "dflt"), "dflt");
    // The later "[MAIN]" is merged into the first section and keeps the first spelling.
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Main", "other"}));
    EXPECT_EQ(ini.Keys("main"), (std::vector<std::string>{"B", "A", "c"}));

    ini.WriteString("main", "b", "20");
    ini.WriteString("New", "k", "v");
    // Writing "b" changes the existing key B in place and keeps its spelling. New sections are
    // added at the end.
    EXPECT_EQ(ini.Text(),
              "[Main]\r\nB=20\r\nA= raw;value=\"quoted\"  \r\nc=3\r\n\r\n"
              "[other]\r\nx=1\r\n\r\n[New]\r\nk=v\r\n\r\n");
    ini.EraseSection("OTHER");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Main", "New"}));
}

TEST(IniFile, ReadsBooleansAndNumbers) {
    IniFile ini;
    // "g=maybe" is neither true nor false, so the default is returned. "4x" is not a whole
    // integer, so the default 7 is returned.
    ini.Parse("[S]\na=TRUE\nb=yes\nc=Y\nd=false\ne=No\nf=n\ng=maybe\nn=42\nm=4x\n");
    for (const char* key : {"a", "b", "c"}) EXPECT_TRUE(ini.ReadBool("S", key, false)) << key;
    for (const char* key : {"d", "e", "f"}) EXPECT_FALSE(ini.ReadBool("S", key, true)) << key;
    EXPECT_TRUE(ini.ReadBool("S", "g", true));
    EXPECT_EQ(ini.ReadInteger("S", "n", 0), 42);
    EXPECT_EQ(ini.ReadInteger("S", "m", 7), 7);
    ini.WriteBool("S", "a", false);
    EXPECT_EQ(ini.ReadString("S", "a", ""), "FALSE");
}

TEST(IniFile, SavesThroughATemporaryFile) {
    fptest::TempDir dir;
    const std::string path = dir / "sub/settings.ini";
    IniFile ini;
    ini.WriteString("S", "k", "v");
    std::string error;
    ASSERT_TRUE(ini.Save(path, error)) << error;
    EXPECT_EQ(IniFile::Load(path).ReadString("s", "K", ""), "v");
    // The folder holds a single entry, so no temporary file remains after a successful save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "sub"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_TRUE(IniFile::Load(dir / "missing.ini").Sections().empty());

    // A folder where the file should be: the save fails, nothing is left behind.
    std::filesystem::create_directories(dir / "blocked.ini");
    EXPECT_FALSE(ini.Save(dir / "blocked.ini", error));
    EXPECT_FALSE(error.empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("blocked.ini.tmp"));
    }
}

}  // namespace
}  // namespace fpdemo
