/*
 * Checks IniFile, which reads and writes Windows-style profile text while keeping the file's own
 * layout. Section and key names match regardless of case, Windows-1250 Polish letters included;
 * values are trimmed, integers follow Delphi rules, and a write changes an entry in place, appends
 * a new key after the section's last key, or appends a new section at the end. Text writes CRLF
 * line ends, and parsing that output again must give the same text. Loading and saving files,
 * their error messages, and IniSettingsStore, which binds reads and writes to one section, are
 * checked last.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text_utils.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::IniFile;

// "Łódź" and "łódź" in Windows-1250, a section name with both cases of Polish letters.
const std::string kUpperLodz = "\xA3\xD3\x44\x8F";
const std::string kLowerLodz = "\xB3\xF3\x64\x9F";

// The sample mixes a comment before any section, blanks around key and value, an empty value, a
// line with no '=', and a section named in 1250 bytes, and all of them must survive a rewrite.
const std::string kSettings =
    "; written by hand\r\n"
    "[Configuration]\r\n"
    "CurrPort=COM3\r\n"
    "  CharacterSet = 1  \r\n"
    "IP=\r\n"
    "; a comment inside\r\n"
    "garbage line without equals\r\n"
    "CurrDir=C:\\Dokumenty\\" +
    kUpperLodz +
    "\r\n"
    "\r\n"
    "[" +
    kUpperLodz +
    "]\r\n"
    "Klucz=\"quoted\" stays\r\n";

// A missing section or key gives the fallback, but an empty value is found and returned as empty;
// a comment line is no entry, even when asked for by its whole text.
TEST(IniFile, ReadsLikeWindowsProfileFiles) {
    IniFile ini;
    ini.Parse(kSettings);
    struct {
        const char* name;
        std::string section, key, fallback, expected;
    } cases[] = {
        {"exact", "Configuration", "CurrPort", "x", "COM3"},
        {"key case", "Configuration", "CURRPORT", "x", "COM3"},
        {"section case", "cOnFiGuRaTiOn", "currport", "x", "COM3"},
        {"blanks trimmed", "Configuration", "CharacterSet", "x", "1"},
        {"empty value is a value", "Configuration", "IP", "x", ""},
        {"missing key", "Configuration", "TCPPort", "6001", "6001"},
        {"missing section", "Other", "CurrPort", "COM1", "COM1"},
        {"comment is no key", "Configuration", "; a comment inside", "-", "-"},
        {"raw 1250 bytes", "Configuration", "CurrDir", "", "C:\\Dokumenty\\" + kUpperLodz},
        {"Polish letters fold", kLowerLodz, "klucz", "", "\"quoted\" stays"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, c.fallback), c.expected) << c.name;
}

// $ and 0x mark hex, and hex wraps into 32 bits, so $FFFFFFFF is -1, while decimal past 2147483647
// is refused. Anything that does not parse as a whole gives the fallback, 99 here, and a sign may
// stand before $ but not after it.
TEST(IniFile, IntegersAsDelphiReadsThem) {
    struct {
        const char* text;
        long expected;
    } cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"2147483648", 99},
        {"12a", 99},
        {"", 99},
        {"-", 99},
        {"1.5", 99},
        {"$", 99},
        // One sign at most, and nothing that wraps.
        {"--6002", 99},
        {"+-6002", 99},
        {"-+6002", 99},
        {"--9223372036854775808", 99},
        {"-9223372036854775808", 99},
        {"-$10", -16},
        {"$-10", 99},
        {"--$10", 99},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.WriteString("S", "K", c.text);
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.expected) << c.text;
    }
    // WriteBool stores true as "1", and a missing key gives the fallback.
    IniFile ini;
    ini.WriteBool("S", "On", true);
    ini.WriteBool("S", "Off", false);
    EXPECT_TRUE(ini.ReadBool("S", "On", false));
    EXPECT_FALSE(ini.ReadBool("S", "Off", true));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    EXPECT_EQ(ini.ReadString("S", "On", ""), "1");
}

// CR, LF or CRLF each end a line, and every leading UTF-8 byte order mark is dropped, whether one
// or two. Text writes CRLF throughout and ends the last line even when the input did not.
TEST(IniFile, LineEndsAndByteOrderMarks) {
    const std::string bom = "\xEF\xBB\xBF";
    struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", "[Configuration]\r\nCurrPort=COM3\r\nIP=h\r\n"},
        {"LF", "[Configuration]\nCurrPort=COM3\nIP=h\n"},
        {"CR", "[Configuration]\rCurrPort=COM3\rIP=h\r"},
        {"mixed", "[Configuration]\rCurrPort=COM3\nIP=h\r\n"},
        {"one BOM", bom + "[Configuration]\r\nCurrPort=COM3\r\nIP=h"},
        {"two BOMs", bom + bom + "[Configuration]\r\nCurrPort=COM3\r\nIP=h"},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.Parse(c.text);
        EXPECT_EQ(ini.Sections(), std::vector<std::string>{"Configuration"}) << c.name;
        EXPECT_EQ(ini.ReadString("Configuration", "CurrPort", ""), "COM3") << c.name;
        EXPECT_EQ(ini.ReadString("Configuration", "IP", ""), "h") << c.name;
        // A save keeps every key and writes the change into the one section there is.
        ini.WriteString("Configuration", "CurrPort", "COM7");
        EXPECT_EQ(ini.Text(), "[Configuration]\r\nCurrPort=COM7\r\nIP=h\r\n") << c.name;
    }
}

// The rewritten key keeps its own spelling, CurrPort, though written as currport, and the blanks
// around CharacterSet are dropped. TCPPort lands after the section's last entry, ahead of the
// blank line, and New comes at the end after a blank line. The value is cut at its first line
// break, so "injected=1" never becomes a key.
TEST(IniFile, WritingKeepsOrderSpellingAndEverythingElse) {
    IniFile ini;
    ini.Parse(kSettings);
    ini.WriteString("CONFIGURATION", "currport", "COM7");
    ini.WriteString("Configuration", "TCPPort", "6001");
    ini.WriteString("New", "A", "x\r\ninjected=1");
    EXPECT_EQ(ini.Text(),
              "; written by hand\r\n"
              "[Configuration]\r\n"
              "CurrPort=COM7\r\n"
              "CharacterSet=1\r\n"
              "IP=\r\n"
              "; a comment inside\r\n"
              "garbage line without equals\r\n"
              "CurrDir=C:\\Dokumenty\\" +
                  kUpperLodz +
                  "\r\n"
                  "TCPPort=6001\r\n"
                  "\r\n"
                  "[" +
                  kUpperLodz +
                  "]\r\n"
                  "Klucz=\"quoted\" stays\r\n"
                  "\r\n"
                  "[New]\r\n"
                  "A=x\r\n");
    // Reading back what was written gives the same file.
    IniFile again;
    again.Parse(ini.Text());
    EXPECT_EQ(again.Text(), ini.Text());
}

// Sections A and a stay listed apart, but look-ups reach the first of them, and EraseSection
// removes both.
TEST(IniFile, ListsErasesAndDeletes) {
    IniFile ini;
    ini.Parse("[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nshadowed=1\n");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"A", "B", "a"}));
    EXPECT_EQ(ini.Keys("a"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(ini.Values("b"), (std::vector<std::pair<std::string, std::string>>{{"z", "3"}}));
    EXPECT_TRUE(ini.ValueExists("A", "Y"));
    ini.DeleteKey("A", "Y");
    EXPECT_FALSE(ini.ValueExists("A", "y"));
    ini.EraseSection("a");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_TRUE(ini.Keys("A").empty());
}

// Edits after look-ups: what the file then reads and writes, as Windows would have it.
TEST(IniFile, EditsAndLookUpsAgree) {
    struct Read {
        std::string section, key, expected;  // "-" for a key that is not there
    };
    struct {
        const char* name;
        std::string text;
        std::function<void(IniFile&)> edit;
        std::string expected;
        std::vector<Read> reads;
    } cases[] = {
        {"a deleted key is gone, and written again it comes last",
         "[A]\nx=1\nX=2\ny=3\n",
         [](IniFile& ini) {
             // x and X are one key, so the delete removes both lines, and the rewritten key is
             // appended after y.
             ini.ReadString("A", "x", "");
             ini.DeleteKey("a", "X");
             EXPECT_FALSE(ini.ValueExists("A", "x"));
             ini.WriteString("A", "x", "4");
         },
         "[A]\r\ny=3\r\nx=4\r\n",
         {{"A", "X", "4"}, {"A", "y", "3"}}},
        {"a key written in another case keeps its spelling",
         "[A]\nKey=1\n",
         [](IniFile& ini) {
             // The first write makes the value longer and the second makes it shorter, and the key
             // keeps its first spelling through both.
             ini.WriteString("a", "KEY", "longer than before");
             ini.WriteString("A", "key", "2");
         },
         "[A]\r\nKey=2\r\n",
         {{"A", "kEy", "2"}}},
        {"the first of equal keys is read and written, the others stay",
         "[A]\nk=1\nk=2\nK=3\n",
         [](IniFile& ini) { ini.WriteString("A", "k", "9"); },
         "[A]\r\nk=9\r\nk=2\r\nK=3\r\n",
         {{"A", "K", "9"}}},
        {"deleting a key deletes every entry of it",
         "[A]\nk=1\nx=0\nk=2\n; note\n",
         [](IniFile& ini) {
             // Both k lines go, and y lands after x, the section's last key, ahead of the comment.
             ini.DeleteKey("A", "K");
             ini.WriteString("A", "y", "5");
         },
         "[A]\r\nx=0\r\ny=5\r\n; note\r\n",
         {{"A", "k", "-"}, {"A", "x", "0"}}},
        {"a section removed and added again starts empty, at the end",
         "[A]\nx=1\n[B]\ny=2\n",
         [](IniFile& ini) {
             // The look-up comes before the erase, so the erase must also drop what the look-up
             // found; A then comes back empty and last.
             ini.ReadString("A", "x", "");
             ini.EraseSection("a");
             ini.WriteString("A", "z", "3");
         },
         "[B]\r\ny=2\r\n\r\n[A]\r\nz=3\r\n",
         {{"A", "x", "-"}, {"A", "z", "3"}, {"B", "y", "2"}}},
        {"of two equal sections the first is read and written, and erasing takes both",
         "[A]\nx=1\n[B]\n[a]\nx=2\ny=3\n",
         [](IniFile& ini) {
             // y lives only in the second section, [a], so it is not found through A.
             EXPECT_EQ(ini.ReadString("A", "y", "-"), "-");
             ini.WriteString("a", "y", "4");
             EXPECT_EQ(ini.Values("A"),
                       (std::vector<std::pair<std::string, std::string>>{{"x", "1"}, {"y", "4"}}));
             // Erasing A takes [a] as well; writing to a then makes a new section, spelled as
             // written, at the end.
             ini.EraseSection("A");
             ini.WriteString("B", "b", "5");
             ini.WriteString("a", "z", "6");
         },
         "[B]\r\nb=5\r\n\r\n[a]\r\nz=6\r\n",
         {{"a", "x", "-"}, {"a", "y", "-"}, {"A", "z", "6"}}},
        {"a section emptied by deletes takes new keys",
         "[A]\nx=1\n[B]\n",
         [](IniFile& ini) {
             // With no entry left the section still stands and takes the new key in place.
             ini.DeleteKey("A", "x");
             ini.WriteString("A", "y", "2");
             ini.WriteString("B", "x", "1");
         },
         "[A]\r\ny=2\r\n\r\n[B]\r\nx=1\r\n",
         {{"A", "x", "-"}, {"B", "x", "1"}}},
        {"comments and blank lines stay where they were",
         "; top\n\n[A]\n; one\n\n; two\nx=1\n; after\n\n\n[B]\n\n",
         [](IniFile& ini) { ini.WriteString("A", "y", "2"); },
         "; top\r\n[A]\r\n; one\r\n\r\n; two\r\nx=1\r\ny=2\r\n; after\r\n\r\n[B]\r\n",
         {{"A", "y", "2"}}},
    };
    // In the last case, blank lines inside a section stay, but the run of blanks before [B]
    // shrinks to the one blank written between sections, and blanks before the first section or at
    // the end are dropped.
    for (const auto& c : cases) {
        IniFile ini;
        ini.Parse(c.text);
        c.edit(ini);
        EXPECT_EQ(ini.Text(), c.expected) << c.name;
        for (const Read& read : c.reads)
            EXPECT_EQ(ini.ReadString(read.section, read.key, "-"), read.expected)
                << c.name << ": " << read.section << "/" << read.key;
        IniFile again;
        again.Parse(ini.Text());
        EXPECT_EQ(again.Text(), ini.Text()) << c.name;
    }
}

// Many edits in a row, against the plain reading of the rules: the indexes must follow every
// change, and the file laid out anew when edits have left much behind must read the same.
TEST(IniFile, LongRunsOfEditsMatchAPlainModel) {
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> model;
    // Finds a model section by the same case rule the file uses.
    const auto find = [&](const std::string& name) -> Section* {
        for (Section& s : model)
            if (fp::SameIniName(s.name, name)) return &s;
        return nullptr;
    };
    IniFile ini;
    // A fixed seed keeps the run the same each time.
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % n); };
    // Few names in both cases, so that they meet again and again.
    const auto name = [&](const char* stem, int n) {
        std::string text = stem + std::to_string(pick(n));
        if (pick(2)) text = fp::Upper(text);
        return text;
    };
    for (int step = 0; step < 20000; ++step) {
        const std::string section = name("s", 6);
        const std::string key = name("k", 300);
        // One step in ten erases a section, two delete a key, and the other seven write.
        switch (pick(10)) {
            case 0:
                ini.EraseSection(section);
                std::erase_if(model,
                              [&](const Section& s) { return fp::SameIniName(s.name, section); });
                break;
            case 1:
            case 2: {
                ini.DeleteKey(section, key);
                if (Section* s = find(section))
                    std::erase_if(s->entries,
                                  [&](const auto& e) { return fp::SameIniName(e.first, key); });
                break;
            }
            default: {
                const std::string value(static_cast<std::size_t>(pick(40)), 'v');
                ini.WriteString(section, key, value);
                Section* s = find(section);
                // A new section enters the model under the spelling first written, as the file
                // keeps it.
                if (!s) s = &model.emplace_back(Section{section, {}});
                auto entry = std::find_if(s->entries.begin(), s->entries.end(), [&](const auto& e) {
                    return fp::SameIniName(e.first, key);
                });
                if (entry == s->entries.end())
                    s->entries.emplace_back(key, value);
                else
                    entry->second = value;
            }
        }
        // Every key reads as the model has it, and the one just used is gone if it should be.
        for (const Section& s : model) {
            for (const auto& [k, v] : s.entries)
                ASSERT_EQ(ini.ReadString(s.name, k, "-"), v) << "step " << step << " " << k;
        }
        const Section* s = find(section);
        const bool kept = s && std::any_of(s->entries.begin(), s->entries.end(),
                                           [&](auto& e) { return fp::SameIniName(e.first, key); });
        ASSERT_EQ(ini.ValueExists(section, key), kept) << "step " << step;
    }
    // The model laid out as the file should write it: sections in order with a blank line between
    // them, and keys in order.
    std::string text;
    for (const Section& s : model) {
        if (!text.empty()) text += "\r\n";
        text += "[" + s.name + "]\r\n";
        for (const auto& [k, v] : s.entries) text += k + "=" + v + "\r\n";
    }
    EXPECT_EQ(ini.Text(), text);
}

TEST(IniFile, LoadsAndSavesWholeFiles) {
    fptest::TempDir dir;
    const std::string path = dir / "Vormena/Talmor/ZE115Dg.Ini";
    // Loading a path that does not exist gives an empty file, not an error.
    IniFile missing(path);
    EXPECT_TRUE(missing.Sections().empty());
    missing.WriteString("Configuration", "CurrPort", "COM9");
    missing.Save();  // creates the folders
    EXPECT_EQ(fptest::ReadText(path), "[Configuration]\r\nCurrPort=COM9\r\n");

    // LF-only files (edited on Linux) read the same.
    fptest::WriteText(path, "[Configuration]\nCurrPort=COM4\n");
    IniFile lf(path);
    EXPECT_EQ(lf.ReadString("Configuration", "CurrPort", ""), "COM4");

    // Nothing but the file itself is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(dir / "Vormena/Talmor"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(IniFile, FailuresCarryTheFileName) {
    fptest::TempDir dir;
    // A folder where the file should be: it can be neither read nor replaced.
    std::filesystem::create_directories(dir / "settings.ini");
    // Root can read a file whatever its mode, so the unreadable-file check runs only for other
    // users.
    if (::getuid() != 0) {
        fptest::WriteText(dir / "locked.ini", "[A]\r\nx=1\r\n");
        ::chmod((dir / "locked.ini").c_str(), 0);
        EXPECT_THROW(IniFile(dir / "locked.ini"), fp::Error);
    }
    IniFile ini;
    ini.WriteString("A", "x", "1");
    try {
        // The error must name the file and carry the fixed "cannot save the file" text.
        ini.SaveAs(dir / "settings.ini");
        FAIL() << "saved over a folder";
    } catch (const fp::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Nie można zapisać pliku"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("settings.ini"), std::string::npos);
    }
}

// The store looks only in its own section, with names matched regardless of case: $1771 reads as
// 6001, CurrPort from Other is not seen, and WriteInteger stores decimal text.
TEST(IniSettingsStore, EngineKeysGoToOneSection) {
    IniFile ini;
    ini.Parse("[Configuration]\r\nTCPPort=$1771\r\n[Other]\r\nCurrPort=COM5\r\n");
    fp::IniSettingsStore store(ini, "Configuration");
    EXPECT_EQ(store.ReadInteger("tcpport", 0), 6001);
    EXPECT_EQ(store.ReadString("CurrPort", "COM1"), "COM1");
    store.WriteInteger("CharacterSet", 3);
    EXPECT_EQ(ini.ReadString("configuration", "characterset", ""), "3");
    EXPECT_EQ(ini.ReadString("Other", "CurrPort", ""), "COM5");
}

}  // namespace
