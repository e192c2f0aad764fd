// What the animation page sends for each action, as the dry run prints it.
#include <filesystem>
#include <fstream>

#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

TEST_F(TransactionsPackets, AnimationActions) {
    fptest::TempDir dir;
    const std::string file = dir / "film.anim";
    std::ofstream(file) << "abc";
    const std::string set = "Animation=" + file;
    Check({
        // The file goes up in Base64 pieces under its name without the folder.
        {3, {set}, "3\t0;1@A3/4/film.anim<CR>YWJj<CR>\n"},
        {3, {"Action=1", set}, "3\t9;0@A0/0/film.anim<CR><CR>\n"},
        {3, {"Action=2", set}, "3\t10;0@A0/0/film.anim<CR><CR>\n"},
        {3, {"Action=3", set}, "3\t20;0@A0/0/film.anim<CR><CR>\n"},
        {3, {"Action=4", set}, "3\t21;0@A0/0/0<CR><CR>\n"},
        {3, {"Action=5", set}, "3\t20;0@A0/0/<CR><CR>\n"},
        {3, {"Action=6"}, "3\t30;0@A0/0/<CR><CR>\n"},
        {3, {"Action=7"}, "3\t99;0@A0/0/<CR><CR>\n"},
    });
    const auto missing = Run(3, {"Animation=" + (dir / "brak.anim")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.err.find("brak.anim"), std::string::npos) << missing.err;
}

}  // namespace
