/*
 * Checks the sequence list model, where each item has a kind, a data string and a repeat flag.
 * Lists are written to XML and parsed back, read from hand-written and broken files, and refused
 * when they are full of bare tags. They are also shown as grid rows. Paths in items are kept
 * relative to the list file's folder, so a list moved together with its files still finds them.
 * Failures come back as fp::Error with a Polish message and leave the caller's list as it was.
 */
#include "sequences/model/sequence_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "sequences/model/opr_file.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::ListItem;
using fp::ListItemKind;
using fp::SequenceList;

// Covers each of the three kinds. The message holds non-ASCII bytes, markup characters, quotes and
// a CR LF line break, so the round trip must escape and decode all of them.
const SequenceList kList = {
    {ListItemKind::Message, "Za\xbf\xf3\xb3\xe6 <&> \"g\"\r\ndruga linia", false},
    {ListItemKind::Operations, "ops/raport.opr", true},
    {ListItemKind::Generator, "gen.pgr", false},
};

TEST(SequenceList, RoundTripsThroughXml) {
    std::string xml = fp::SequenceListXml(kList);
    EXPECT_NE(xml.find("<?xml version=\"1.0\""), std::string::npos);
    EXPECT_NE(xml.find("<Items>"), std::string::npos);
    EXPECT_NE(xml.find("<Item>"), std::string::npos);
    EXPECT_NE(xml.find("Zażółć"), std::string::npos) << "letters go out as UTF-8";
    // Parsing the written text must give back the same three items, line break and markup
    // characters included.
    EXPECT_EQ(fp::ParseSequenceList(xml), kList);
    // An empty list writes a file that reads back as no items at all, not as one empty item.
    EXPECT_TRUE(fp::ParseSequenceList(fp::SequenceListXml({})).empty());
}

TEST(SequenceList, ReadsHandWrittenLists) {
    struct Case {
        const char* what;
        std::string xml;
        SequenceList expected;
    };
    // The id picks the kind (1 a message, 2 operations, 3 a generator) and is read with spaces
    // trimmed. Children may come in any order, and a missing data or repeat gives an empty string
    // and false. An empty <repeat/> reads as false, "True" and -1 read as true, and 0 reads as
    // false.
    const Case cases[] = {
        {"children in any order, missing data and repeat",
         "<Items><Item><repeat>true</repeat><data>a.opr</data><id>2</id></Item>"
         "<Item><id>1</id></Item></Items>",
         {{ListItemKind::Operations, "a.opr", true}, {ListItemKind::Message, "", false}}},
        {"ids outside 1..3 or not numbers are skipped",
         "<Items><Item><id>0</id><data>zero</data></Item><Item><id>4</id></Item>"
         "<Item><id>-1</id></Item><Item><id>x</id></Item><Item><data>no id</data></Item>"
         "<Item><id> 3 </id><data>g.pgr</data><repeat/></Item></Items>",
         {{ListItemKind::Generator, "g.pgr", false}}},
        {"repeat in other boolean forms",
         "<Items><Item><id>2</id><repeat>True</repeat></Item>"
         "<Item><id>2</id><repeat>-1</repeat></Item><Item><id>2</id><repeat>0</repeat></Item>"
         "</Items>",
         {{ListItemKind::Operations, "", true},
          {ListItemKind::Operations, "", true},
          {ListItemKind::Operations, "", false}}},
        {"a Windows code page declared",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><Items><Item><id>1</id>"
         "<data>\xbf\xf3\xb3w</data></Item></Items>",
         {{ListItemKind::Message, "\xbf\xf3\xb3w", false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(fp::ParseSequenceList(c.xml), c.expected) << c.what;
}

TEST(SequenceList, BrokenXmlIsReportedAndTheListKept) {
    // The last one is the other kind of .lpr file, the rows of a receipt-line grid.
    // The reader's problem reaches the user in Polish, with the byte where it lies.
    const struct {
        // Each case pairs an input with a fragment of the Polish reason the message must contain.
        std::string_view xml, message;
    } cases[] = {
        {"", "brak elementu głównego"},
        {"<Items><Item>", "znacznik końcowy nie pasuje do początkowego"},
        {"not xml", "brak elementu głównego"},
        {"<Items></Other>", "znacznik końcowy nie pasuje do początkowego"},
        {"<Items><Item id=1/></Items>", "błędny atrybut elementu"},
        {"<Items><?1></Items>", "błędna instrukcja przetwarzania"},
        {"[Lines]\r\n10=Chleb\r\n", "brak elementu głównego"},
    };
    // Every case must throw; reaching ADD_FAILURE means the input was accepted.
    for (const auto& c : cases) {
        try {
            fp::ParseSequenceList(c.xml);
            ADD_FAILURE() << c.xml;
        } catch (const fp::Error& e) {
            const std::string text = e.what();
            EXPECT_TRUE(text.starts_with("Nie można odczytać listy sekwencji: ")) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.xml << ": " << text;
            // The text shown to the user must not contain the English word Error.
            EXPECT_EQ(text.find("Error"), std::string::npos) << text;
        }
    }
    // A broken file, a missing file and a folder each make the load throw. In every case the list
    // passed in keeps its earlier items, so a failed load does not clear what the caller had.
    fptest::TempDir dir;
    fptest::WriteText(dir / "bad.lpr", "<Items><Item><id>1</id>");
    SequenceList list = kList;
    EXPECT_THROW(fp::LoadSequenceListFile(dir / "bad.lpr", list), fp::Error);
    EXPECT_THROW(fp::LoadSequenceListFile(dir / "missing.lpr", list), fp::Error);
    EXPECT_THROW(fp::LoadSequenceListFile(dir.Path(), list), fp::Error) << "a folder";
    EXPECT_EQ(list, kList);
}

// Bare tags make a tree twenty times the file: such a list is refused before it is parsed,
// while markup the parser makes no nodes of (comments, the doctype, quoted values, CDATA's
// text) and real lists of any length read.
TEST(SequenceList, TagsWithoutContentAreRefusedUnparsed) {
    // Repeats a piece the given number of times to build large inputs.
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    const std::string tags = times("<a/>", 5000);
    const std::string item = "<Item><id>2</id><data>a.opr</data><repeat>0</repeat></Item>";
    const struct {
        const char* what;
        std::string xml;
        std::size_t items;  // 0: refused
    } cases[] = {
        {"nested elements", "<Items>" + times("<a>", 20000), 0},
        {"empty elements", "<Items>" + tags + "</Items>", 0},
        {"elements and text", "<Items>" + times("<a/>x", 4000) + "</Items>", 0},
        {"attributes", "<Items><Item " + times("a=\"\" ", 3000) + "/></Items>", 0},
        {"many real items", "<Items>" + times(item, 20000) + "</Items>", 20000},
        {"tags in a comment", "<Items><!--" + tags + "-->" + item + "</Items>", 1},
        {"tags in the doctype",
         "<!DOCTYPE Items [<!ENTITY e \"" + tags + "\">]><Items>" + item + "</Items>", 1},
        {"tags in a quoted value", "<Items><Item note='" + tags + "'><id>1</id></Item></Items>", 1},
        {"tags in CDATA",
         "<Items><Item><id>1</id><data><![CDATA[" + tags + "]]></data></Item></Items>", 1},
    };
    // A throw is allowed only where the case expects refusal, and then the message must name too
    // many XML elements.
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(fp::ParseSequenceList(c.xml).size(), c.items) << c.what;
        } catch (const fp::Error& e) {
            EXPECT_EQ(c.items, 0u) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("zbyt wiele elementów XML"), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
    // Text inside CDATA comes back byte for byte, even though it looks like thousands of tags.
    EXPECT_EQ(fp::ParseSequenceList("<Items><Item><id>1</id><data><![CDATA[" + tags +
                                    "]]></data></Item></Items>")
                  .front()
                  .data,
              tags);
}

// Relative data is resolved against the list file's folder, with backslashes taken as separators;
// absolute paths pass through. For example, /a/b/list.lpr with ../x.opr gives /a/x.opr.
// RelativeToList goes the other way and adds .. when the target lies beside the list's folder.
TEST(SequenceList, PathsAreRelativeToTheListsFolder) {
    EXPECT_EQ(fp::ResolveListPath("/a/b/list.lpr", "ops/x.opr"), "/a/b/ops/x.opr");
    EXPECT_EQ(fp::ResolveListPath("/a/b/list.lpr", "ops\\x.opr"), "/a/b/ops/x.opr");
    EXPECT_EQ(fp::ResolveListPath("/a/b/list.lpr", "/abs/x.opr"), "/abs/x.opr");
    EXPECT_EQ(fp::ResolveListPath("/a/b/list.lpr", "../x.opr"), "/a/x.opr");
    EXPECT_EQ(fp::RelativeToList("/a/b/list.lpr", "/a/b/ops/x.opr"), "ops/x.opr");
    EXPECT_EQ(fp::RelativeToList("/a/b/list.lpr", "/a/c/x.opr"), "../c/x.opr");
}

TEST(SequenceList, TellsWhenAStepsFileLiesOutsideTheFolderTree) {
    // Only a .. that forms a whole path component counts, so ..x.opr and a/..b stay inside. A
    // leading slash, a drive letter, a double-backslash prefix, or .. alone counts as outside.
    const std::pair<const char*, bool> cases[] = {
        {"x.opr", false},          {"sub/x.opr", false},     {"sub\\x.opr", false},
        {"..x.opr", false},        {"a/..b/x.opr", false},   {"../x.opr", true},
        {"sub/../../x", true},     {"sub\\..\\..\\x", true}, {"/etc/x.opr", true},
        {"C:\\dane\\x.opr", true}, {"\\\\serwer\\x", true},  {"..", true},
    };
    for (const auto& [data, outside] : cases)
        EXPECT_EQ(fp::LiesOutsideListFolder(data), outside) << data;
}

// The list stores a relative path, the whole folder is renamed, and the step file is found again
// through the list's new location.
TEST(SequenceList, MovedTogetherWithItsFilesStillFindsThem) {
    fptest::TempDir dir;
    fp::SaveOperationsFile(dir / "one/ops/a.opr", {fp::Step{.name = "A", .operation = 1}});
    const std::string listFile = dir / "one/list.lpr";
    SequenceList list = {
        {ListItemKind::Operations, fp::RelativeToList(listFile, dir / "one/ops/a.opr"), false}};
    fp::SaveSequenceListFile(listFile, list);
    std::filesystem::rename(dir / "one", dir / "two");

    SequenceList loaded;
    fp::LoadSequenceListFile(dir / "two/list.lpr", loaded);
    ASSERT_EQ(loaded, list);
    fp::Sequence steps;
    fp::LoadOperationsFile(fp::ResolveListPath(dir / "two/list.lpr", loaded[0].data), steps);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].name, "A");
}

TEST(SequenceList, GridRowsNameTheKindAndTheRepeatFlag) {
    // As with the sequence grid, an empty list still gives one empty row.
    EXPECT_EQ(fp::SequenceListRows({}), std::vector<fp::ListGridRow>(1));
    auto rows = fp::SequenceListRows(kList);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "Wiadomo\x9c\xe6");
    // The repeat column reads Tak when the flag is set and Nie when it is not.
    EXPECT_EQ(rows[1], (fp::ListGridRow{"Operacje", "ops/raport.opr", "Tak"}));
    EXPECT_EQ(rows[2], (fp::ListGridRow{"Generator", "gen.pgr", "Nie"}));
}

}  // namespace
