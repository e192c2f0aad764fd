#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files.h"
#include "tests/support/temp_dir.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> files;  // below the tree
    std::string expected;            // empty when nothing is found
};

// The programs lie in a build tree's bin/ with their data beside them, or in an install's
// bin/ with their data in ../share/fptoolkit.
TEST(DataFiles, FoundBesideTheProgramElseInTheInstallsShare) {
    const Case cases[] = {
        {"build tree", {"bin/help/1.html"}, "bin/help"},
        {"install", {"share/fptoolkit/help/1.html"}, "share/fptoolkit/help"},
        {"beside wins", {"bin/help/1.html", "share/fptoolkit/help/1.html"}, "bin/help"},
        {"another share", {"share/other/help/1.html"}, ""},
        {"nowhere", {}, ""},
    };
    for (const Case& c : cases) {
        fptest::TempDir tree;
        for (const std::string& file : c.files) fptest::WriteText(tree / file, "x");
        fptest::WriteText(tree / "bin/fpservice", "");
        const std::string found = fp::FindDataFile(tree / "bin", "help");
        EXPECT_EQ(found, c.expected.empty() ? "" : tree / c.expected) << c.name;
    }
}

TEST(DataFiles, ProgramFolderIsTheRunningProgramsOwn) {
    const std::string folder = fp::ProgramFolder();
    EXPECT_EQ(fp::FindDataFile(folder, "data_files_tests"), folder + "/data_files_tests");
}

}  // namespace
