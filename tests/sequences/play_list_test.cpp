// The play list: its commands in order, the checks made before the first one, and its file.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "sequences/model/play_list.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace fp::playlist;

// Start and end times are fixed, so commands differ only by clip, days, repeats and active flag.
Entry MakeEntry(int clip, std::array<bool, 7> days, int repeats) {
    Entry e;
    e.active = true;
    e.clipNo = clip;
    e.start = {2024, 3, 5, 8, 5, 0};
    e.end = {2024, 12, 31, 20, 0, 0};
    e.days = days;
    e.repeats = repeats;
    return e;
}

TEST(PlayList, DayMasksCountMondayAsBitZero) {
    struct Case {
        std::array<bool, 7> days;
        int mask;
    };
    // Monday, Wednesday and Sunday set bits 0, 2 and 6: 1 + 4 + 64 = 69. No days gives 0, all
    // seven give 127, and Sunday alone gives 64.
    for (const Case& c : {Case{{true, false, true, false, false, false, true}, 69}, Case{{}, 0},
                          Case{{true, true, true, true, true, true, true}, 127},
                          Case{{false, false, false, false, false, false, true}, 64}})
        EXPECT_EQ(DayMask(c.days), c.mask);
}

TEST(PlayList, EntriesGoInOrderWithTheirIndexThenTheSettings) {
    PlayList list;
    list.entries = {MakeEntry(1, {true}, 2), MakeEntry(2, {}, 1), MakeEntry(4, {}, 3)};
    list.entries[1].active = false;
    list.settings.active = true;
    list.settings.waitAfterReceipt = "30";
    list.settings.from = {2024, 1, 2, 3, 4, 5};
    list.settings.to = {2025, 6, 7, 8, 9, 10};
    list.settings.playCount = "2";
    list.settings.refreshPeriod = 100;
    // Entry 0 gives its active flag 1, then "@ALI", index 0, clip 1, start 24/3/5/8/5/0, end
    // 24/12/31/20/0/0, day mask 1 and repeats 2. The inactive entry is still sent, prefixed 0@,
    // and the settings command comes last.
    EXPECT_EQ(Commands(list), (std::vector<std::string>{
                                  "1@ALI0/1/24/3/5/8/5/0/24/12/31/20/0/0/1/2/0/",
                                  "0@ALI1/2/24/3/5/8/5/0/24/12/31/20/0/0/0/1/0/",
                                  "1@ALI2/4/24/3/5/8/5/0/24/12/31/20/0/0/0/3/0/",
                                  "1@AL30/24/1/2/3/4/5/25/6/7/8/9/10/2/100/0/",
                              }));
    // A list with no entries still yields the settings command, here showing the default field
    // values.
    EXPECT_EQ(Commands(PlayList{}),
              std::vector<std::string>{"0@AL0/0/1/1/0/0/0/0/1/1/0/0/0/1/50/0/"});
}

TEST(PlayList, AWaitOrPlayCountThatIsNoNumberStopsBeforeTheFirstCommand) {
    struct Case {
        const char* wait;
        const char* plays;
        const char* message;
    };
    // Both text fields are checked before any command is produced: an empty string or trailing
    // characters are refused, with the offending text quoted in the message.
    for (const Case& c : {Case{"pół", "1", "\"pół\" nie jest poprawną liczbą całkowitą."},
                          Case{"0", "", "\"\" nie jest poprawną liczbą całkowitą."},
                          Case{"0", "1x", "\"1x\" nie jest poprawną liczbą całkowitą."}}) {
        PlayList list;
        list.entries = {MakeEntry(1, {}, 1)};
        list.settings.waitAfterReceipt = c.wait;
        list.settings.playCount = c.plays;
        try {
            Commands(list);
            ADD_FAILURE() << c.wait << " " << c.plays;
        } catch (const fp::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(PlayListFile, KeepsEntriesAndSettings) {
    fptest::TempDir dir;
    PlayList list;
    list.entries = {MakeEntry(1, {true, false, true}, 2), MakeEntry(3, {}, 1)};
    // Aggregate order: active, wait, from, to, play count, refresh period.
    list.settings = {true, "15", {2024, 1, 2, 3, 4, 5}, {2025, 6, 7, 8, 9, 10}, "4", 250};
    Save(dir / "lista.pls", list);
    const PlayList back = Load(dir / "lista.pls");
    // Comparing commands covers every entry and settings field sent to the device at once.
    EXPECT_EQ(Commands(back), Commands(list));
    EXPECT_EQ(back.settings.waitAfterReceipt, "15");
}

TEST(PlayListFile, RefusesWhatIsNoPlayList) {
    const std::string head =
        "[PlayList]\r\nActive=1\r\nWaitAfterReceipt=0\r\nFrom=2024-01-02 03:04:05\r\n"
        "To=2024-01-02 03:04:05\r\nPlayCount=1\r\nRefreshPeriod=50\r\n";
    const std::string item =
        "[Item0]\r\nActive=1\r\nClipNo=1\r\nStart=2024-01-02 03:04:05\r\n"
        "End=2024-01-02 03:04:05\r\nRepeats=1\r\n";
    // Each row pairs the file text with a fragment the error must contain. An empty fragment means
    // the text must load, as the duplicate [PlayList] section after Count=0 does.
    const std::string cases[][2] = {
        {"[Inne]\r\nA=1\r\n", "To nie jest plik listy odtwarzania."},
        {head, "Count w sekcji [PlayList]"},
        {head + "Count=1\r\n", "Active w sekcji [Item0]"},
        {head + "Count=1\r\n" + item + "Days=10x0000\r\n", "Days w sekcji [Item0]"},
        {head + "Count=1001\r\n", "Count w sekcji [PlayList]"},
        {"[PlayList]\r\nActive=2\r\n", "Active w sekcji [PlayList]"},
        {head + "Count=0\r\n" + "[PlayList]\r\n", ""},
    };
    for (const auto& c : cases) {
        try {
            ReadFile(c[0]);
            EXPECT_TRUE(c[1].empty()) << c[0];
        } catch (const fp::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c[1]), std::string::npos) << e.what();
            EXPECT_FALSE(c[1].empty()) << e.what();
        }
    }
    std::string old = head;
    // Month 13 makes the From date invalid, so the file is refused.
    old.replace(old.find("From=2024-01-02"), 15, "From=2024-13-02");
    EXPECT_THROW(ReadFile(old + "Count=0\r\n"), fp::Error);
    fptest::TempDir dir;
    EXPECT_THROW(Load(dir / "brak.pls"), fp::Error);
}

}  // namespace
