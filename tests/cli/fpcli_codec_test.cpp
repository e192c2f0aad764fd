/*
 * Runs the fpcli executable as a child process and checks its frame and decode commands byte for
 * byte against the exact expected stdout, along with its handling of bad arguments. Angle-bracket
 * names and <#$..> groups are how the tool writes control and raw bytes, both in its arguments and
 * in its output.
 */
#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace {

// Every test goes through the real executable, so it can check the exit code, stdout and stderr.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// out is the complete expected stdout, including the trailing newline.
struct CliCase {
    std::vector<std::string> args;
    std::string out;
};

TEST(FpcliFrame, PrintsTheWireBytes) {
    const CliCase cases[] = {
        {{"frame", "abc"}, "<ESC>Pabc9F<ESC>\\\n"},
        {{"frame", "--kind", "0", "--options", "2", "#s"}, "<ESC>P#s<ESC>\\\n"},
        {{"frame", "--options", "0", "<ENQ>"}, "<ENQ>\n"},
        {{"frame", "--kind", "2", "--options", "3", "abc"}, "<STX><CR>abc6F<ETX>\n"},
        {{"frame", "--kind", "2", "--options", "6", "abc"}, "<STX>abc62<ETX>\n"},
        {{"frame", "--kind", "1", "abc"},
         "<SOH>TalmorHS v.4.30   <STX><FS>00T<ESC>Pabc9F<ESC>\\<ETX>084F<EOT>\n"},
        {{"frame", "--kind", "3", "1#s"}, "<#$12><#$0B><WCK><ESC>P1#s9E<ESC>\\\n"},
        {{"frame", "--kind", "3", "--channel", "2", "--options", "0", "<DLE>"},
         "<#$12><SO><SOH><DLE>\n"},
        {{"frame", "1^c5<CR>2<CR>"}, "<ESC>P1^c5<CR>2<CR>F4<ESC>\\\n"},
        // "ą" typed in UTF-8, sent in Mazovia (0x86) and in code page 852 (0xA5).
        {{"frame", "--charset", "3", "--options", "0", "ą"}, "<#$86>\n"},
        {{"frame", "--charset", "1", "--options", "0", "ą"}, "<#$A5>\n"},
        {{"frame", "--options", "0", "ą"}, "<#$B9>\n"},
        // An explicit hex group is an exact byte, never converted.
        {{"frame", "--charset", "3", "--options", "0", "<#$B9>"}, "<#$B9>\n"},
    };
    // Each case must exit 0; a mismatch names the last argument, which is the input.
    for (const auto& c : cases) {
        auto r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
}

// Text input comes out as uppercase hex, and hex input comes out as text; spaces and lowercase are
// accepted in the hex. With 7B00, both bytes come back as <#$..> groups, not as a character or
// <NUL>.
TEST(FpcliDecode, BothDirections) {
    const CliCase cases[] = {
        {{"decode", "<ESC>P1#s<ESC>\\"}, "1B503123731B5C\n"},
        {{"decode", "<NUL><#$7B>"}, "007B\n"},
        {{"decode", "--hex", "1B5031237331B5C"}, ""},  // odd: rejected below
        {{"decode", "--hex", "1b 50 31 23 73 1b 5c"}, "<ESC>P1#s<ESC>\\\n"},
        {{"decode", "--hex", "7B00"}, "<#$7B><#$00>\n"},
    };
    for (const auto& c : cases) {
        auto r = Cli(c.args);
        // An empty expected output marks a case that must fail with exit code 2.
        if (c.out.empty()) {
            EXPECT_EQ(r.exitCode, 2);
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// Every bad command line must exit 2 with nothing on stdout and some message on stderr.
TEST(FpcliErrors, OneClearLineAndExitCode2) {
    const std::vector<std::string> bad[] = {
        {"frame", "--kind", "4", "x"},
        {"frame", "--options", "x", "x"},
        {"frame", "--charset", "-1", "x"},
        {"frame", "--channel", "9", "x"},
        {"frame", "--bogus", "x"},
        {"frame"},
        {"frame", "a", "b"},
        {"frame", "--kind"},
        {"decode", "--hex", "ZZ"},
        {"nonsense"},
        {},
    };
    for (const auto& args : bad) {
        auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // One message is checked word for word: it names the option, its allowed range, and the
    // rejected value in quotes.
    auto r = Cli({"frame", "--kind", "4", "x"});
    EXPECT_EQ(r.err, "fpcli frame: --kind takes a whole number from 0 to 3, not \"4\"\n");
}

}  // namespace
