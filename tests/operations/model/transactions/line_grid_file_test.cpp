#include "operations/model/transactions/line_grid_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

using namespace fp::ops;

namespace {

TEST(LineGridFile, TwoFilledRowsOfAFiveColumnGridWriteTheirKeys) {
    GridRows rows(4, std::vector<std::string>(5));
    rows[0] = {"Chleb", "2", "A", "1.50", "3.00"};
    rows[1] = {"Mleko", "1", "B", "", "3.00"};
    fp::IniFile file;
    file.WriteString("Lines", "99", "stale");
    StoreLineGrid(file, rows);
    std::vector<std::string> keys = file.Keys("Lines");
    EXPECT_EQ(keys, (std::vector<std::string>{"10", "11", "12", "13", "14", "20", "21", "22", "23",
                                              "24"}));
    EXPECT_EQ(file.ReadString("Lines", "21", "?"), "1");
    EXPECT_EQ(file.ReadString("Lines", "23", "?"), "");
}

// Rows up to the last named one are kept, gaps included; a name-less row at the end is not.
TEST(LineGridFile, RoundTripKeepsTheCellsAndTheGaps) {
    fptest::TempDir dir;
    const std::string path = dir.Path() + "/lines.lpr";
    GridRows rows(5, std::vector<std::string>(10));
    rows[0] = {"Chleb", "2", "A", "1,50", "3,00", "10%", "", "Promocja", "Razowy \xB9", "x"};
    rows[2][0] = "Woda";
    rows[3][1] = "lost";
    SaveLineGridFile(path, rows);
    const GridRows back = LoadLineGridFile(path, 5, 10);
    GridRows expected = rows;
    expected[3][1].clear();
    EXPECT_EQ(back, expected);
    // A narrower grid takes the columns it has; missing rows come back empty.
    const GridRows narrow = LoadLineGridFile(path, 6, 5);
    EXPECT_EQ(narrow[0], (std::vector<std::string>{"Chleb", "2", "A", "1,50", "3,00"}));
    EXPECT_EQ(narrow[5], std::vector<std::string>(5));
}

TEST(LineGridFile, UnreadableAndUnwritableFilesSayWhy) {
    fptest::TempDir dir;
    EXPECT_THROW(LoadLineGridFile(dir.Path() + "/none.lpr", 3, 5), fp::Error);
    EXPECT_THROW(LoadLineGridFile(dir.Path(), 3, 5), fp::Error);
    // A file that is not a grid file reads as an empty grid, and cannot hold a folder.
    std::ofstream(dir.Path() + "/junk.lpr") << "\x01\x02[Lines\n=\n11";
    EXPECT_THROW(SaveLineGridFile(dir.Path() + "/junk.lpr/lines.lpr", {{"a"}}), fp::Error);
    EXPECT_EQ(LoadLineGridFile(dir.Path() + "/junk.lpr", 2, 2),
              GridRows(2, std::vector<std::string>(2)));
    // Nor is the other kind of .lpr file, a sequence list.
    std::ofstream(dir.Path() + "/list.lpr")
        << "<Items><Item><id>1</id><data>Start</data></Item></Items>";
    EXPECT_EQ(LoadLineGridFile(dir.Path() + "/list.lpr", 2, 2),
              GridRows(2, std::vector<std::string>(2)));
}

}  // namespace
