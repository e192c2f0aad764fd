/*
 * Runs the dry run of the operations program through the fixture and checks what it prints for
 * chosen pages, controls and options, one line per send with a leading number field and the send's
 * text. Exit code 0 means the sends were printed, 1 means a frame's own check refused with its
 * message, and 2 means the command line named an unknown or unusable page, control, option or
 * value. Most cases go through DryRunFixture::DryRun; the last two tests start the program itself
 * at FPSERVICE_PATH to check that its command line takes the dry run and rejects bad usage.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/operations/packets/dry_run_fixture.h"
#include "tests/support/process.h"

namespace {

class PacketsDryRun : public optest::DryRunFixture {
protected:
    // Only forwards to the fixture's DryRun, so cases can pass whole argument lists, options
    // included, which TransactionsPackets::Run would not allow because it builds only --set pairs.
    static fptest::ProcessResult Run(const std::vector<std::string>& args) { return DryRun(args); }
};

// One dry run: the full argument list and the exact standard output it must produce, empty when
// the page sends nothing.
struct PacketsCase {
    std::vector<std::string> args;
    std::string out;
};

TEST_F(PacketsDryRun, PrintsWhatTheStatusReadsWouldSend) {
    const PacketsCase cases[] = {
        // The real-time questions go raw: no checksum, no frame.
        {{"--packets", "44"}, "0\t<DLE>\n0\t<ENQ>\n"},
        {{"--packets", "44", "--set", "DLECB=0"}, "0\t<ENQ>\n"},
        {{"--packets", "44", "--set", "DLECB=0", "--set", "ENQCB=0"}, ""},
        {{"--packets", "122"}, "0\t<#$1A>\n"},
        {{"--packets", "126"}, "3\t0$i\n"},
        {{"--packets", "126", "--set", "InfoTypeCB=3"}, "3\t7$i\n"},
        {{"--packets", "126", "--set", "InfoTypeCB=13"}, "3\t210#s\n"},
        {{"--packets", "45"}, "3\t#n\n"},
        {{"--packets", "76"}, "3\t0;0?l\n"},
        {{"--packets", "189"}, "3\t?e\n"},
        // The unique number is read from the full status, asked as the engine asks it.
        {{"--packets", "5"}, "2\t23#s\n"},
        {{"--packets", "5", "--option", "IgnoredParameter=9"}, "2\t23#s\n"},
        // The interfaces read goes without a checksum; what follows depends on the reply.
        {{"--packets", "178"}, "2\t0?if\n"},
        // The opening request is not answered; the first record request is.
        {{"--packets", "124", "--set", "RangeTypeCB=1", "--set", "FromNumber=5", "--set",
          "ToNumber=70"},
         "3\t11$o5/70/\n3\t12$o\n"},
        {{"--packets", "124", "--set", "FromDate=2024-02-29", "--set", "ToDate=2024-03-01 10:15"},
         "3\t10$o2024-02-29<CR>2024-03-01<CR>\n3\t12$o\n"},
        // Pages that send nothing print nothing.
        {{"--packets", "15"}, ""},
        {{"--packets", "57"}, ""},
        // Setting cells and check list items does not change what a read sends.
        {{"--packets", "15", "--set", "ErrorList[1,1]=x"}, ""},
        {{"--packets", "44", "--set", "DLECLB.2=1"}, "0\t<DLE>\n0\t<ENQ>\n"},
    };
    for (const auto& c : cases) {
        const auto r = Run(c.args);
        // Labels a failure with the page tag and, when there is more than the tag, the last
        // argument; for example {"--packets","44","--set","DLECB=0"} traces as "44 DLECB=0".
        SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? " " + c.args.back() : std::string()));
        // Standard error is streamed on failure so a refused argument shows its reason.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// Every kind of control a page has takes a value: a radio group the index of its button, a
// tick cell 0 or 1, a track bar its number; and the program settings bodies carry are options.
TEST_F(PacketsDryRun, EveryControlKindAndProgramSettingTakesAValue) {
    // Base arguments for page 46 with a currency row filled in; cells 6 and 7 stay unset so the
    // cases below can see their effect.
    const std::vector<std::string> currency = {"--packets", "46",
                                               "--set",     "PaymentForms[1,0]=Waluta",
                                               "--set",     "PaymentForms[1,3]=EUR",
                                               "--set",     "PaymentForms[1,4]=2.00",
                                               "--set",     "PaymentForms[1,5]=43000"};
    // Takes a copy of the base each time, so cases built with it do not change the shared list.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = currency;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // The value sent need not equal the value given: SErMRG=1 sends 1, while SErMRG=4 sends 3.
    const PacketsCase cases[] = {
        {{"--packets", "22"}, "3\t0#e\n"},
        {{"--packets", "22", "--set", "SErMRG=4"}, "3\t3#e\n"},
        {{"--packets", "22", "--set", "SErMRG=1"}, "3\t1#e\n"},
        {currency, "3\t1;7;0;0;0;0$b10.00/EUR<CR>43000<CR>2.00/\n"},
        {with({"--set", "PaymentForms[1,6]=1", "--set", "PaymentForms[1,7]=1"}),
         "3\t1;7;0;0;1;8$b10.00/EUR<CR>43000<CR>2.00/\n"},
        {{"--packets", "181", "--set", "TimeTB=30"}, "3\t1;30?si\n"},
        {{"--packets", "12", "--option", "CashName=Łódź", "--option", "CashierName=Ola", "--option",
          "IgnoredParameter=9"},
         "3\t9#i440/<#$9C><#$A2>d<#$A6><CR>Ola<CR>\n"},
        {{"--packets", "12", "--option", "Charset=0", "--option", "CashName=Łódź"},
         "3\t#i440/<#$A3><#$F3>d<#$9F><CR>\n"},
    };
    for (const auto& c : cases) {
        const auto r = Run(c.args);
        // Always appends the last argument, so a case with only a page tag traces as the tag
        // twice, for example "22 22".
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
    // Each refused run is paired with a substring its error must contain, not the full message.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--packets", "22", "--set", "SErMRG=5"}, "kontrolka \"SErMRG\" nie przyjmuje"},
        {with({"--set", "PaymentForms[1,6]=2"}), "kontrolka \"PaymentForms\" nie przyjmuje"},
        {{"--packets", "181", "--set", "TimeTB=61"}, "kontrolka \"TimeTB\" nie przyjmuje"},
        {{"--packets", "12", "--option", "Charset=4"}, "opcja \"Charset\" nie przyjmuje"},
        {{"--packets", "12", "--option", "ProtocolKind=x"}, "opcja \"ProtocolKind\""},
        {{"--packets", "12", "--option", "Bogus=1"}, "nie ma opcji \"Bogus\""},
    };
    // A refused value exits 2 and prints no sends at all, even when other arguments were valid.
    for (const auto& [args, message] : refused) {
        const auto r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(PacketsDryRun, SentSequencePageSendsTheMemoAsStored) {
    // Stored frames go out as they are, with options 0; two frames in one memo are one send.
    const auto r =
        Run({"--packets", "47", "--set", "SendSequenceME=<ESC>P#s9C<ESC>\\<ESC>P0$i80<ESC>\\"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0\t<ESC>P#s9C<ESC>\\<ESC>P0$i80<ESC>\\\n");

    // A memo holding a single escape goes out unchanged, with no framing added.
    const auto letters = Run({"--packets", "47", "--set", "SendSequenceME=<#$86>"});
    EXPECT_EQ(letters.exitCode, 0) << letters.err;
    EXPECT_EQ(letters.out, "0\t<#$86>\n");
}

// Unlike the argument errors, which exit 2, a frame that rejects its own data exits 1 with its
// exact message and prints nothing.
TEST_F(PacketsDryRun, FrameChecksRefuseWithTheirMessage) {
    const auto r = Run({"--packets", "124", "--set", "RangeTypeCB=1", "--set", "FromNumber="});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Podaj numer pierwszego i ostatniego rekordu.\n");
}

// Covers an unknown or zero page, a non-numeric tag, an unknown control, a value out of range or
// without "=", a bad list index, an index on a tick box, 29 February in a non-leap year, an empty
// date, a grid's title row or a column past the grid, and a button.
TEST_F(PacketsDryRun, UnknownPagesControlsAndValuesExitWithTwo) {
    const std::vector<std::string> cases[] = {
        {"--packets", "999"},
        {"--packets", "abc"},
        {"--packets", "0"},
        {"--packets", "44", "--set", "NoSuchControl=1"},
        {"--packets", "44", "--set", "DLECB=2"},
        {"--packets", "44", "--set", "DLECB"},
        {"--packets", "44", "--set", "DLECLB.99=1"},
        {"--packets", "44", "--set", "DLECB.0=1"},
        {"--packets", "126", "--set", "InfoTypeCB=14"},
        {"--packets", "126", "--set", "InfoTypeCB=-1"},
        {"--packets", "124", "--set", "FromNumber=x"},
        {"--packets", "124", "--set", "FromDate=2023-02-29"},
        {"--packets", "124", "--set", "FromDate="},
        {"--packets", "15", "--set", "ErrorList[0,1]=x"},
        {"--packets", "15", "--set", "ErrorList[1,9]=x"},
        {"--packets", "44", "--set", "ButtonRead=1"},
    };
    for (const auto& args : cases) {
        const auto r = Run(args);
        SCOPED_TRACE(args[1] + (args.size() > 2 ? " " + args.back() : std::string()));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        // One line that names what was wrong.
        ASSERT_FALSE(r.err.empty());
        // The only newline must be the last character, so the error is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// These tags are accepted as numbers but refused with exit 2, because no page in the operation
// tree sends for them.
TEST_F(PacketsDryRun, PagesWithoutATreeNodeSayTheyHaveNothingToSend) {
    for (const char* tag : {"84", "90", "92", "99"}) {
        const auto r = Run({"--packets", tag});
        EXPECT_EQ(r.exitCode, 2) << tag;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("nie ma strony w drzewie operacji"), std::string::npos) << r.err;
    }
}

// Starts the program binary directly rather than through the fixture, so it checks that the
// program's own command line reaches the dry run.
TEST_F(PacketsDryRun, TheProgramTakesADryRunFromItsCommandLine) {
    const auto r = fptest::RunProcess(FPSERVICE_PATH, {"--packets", "44", "--set", "DLECB=0"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0\t<ENQ>\n");
    EXPECT_EQ(r.err, "");
}

// A --set without --packets, a port given alongside a dry run, and --packets with no tag all end
// in the usage text with exit 2.
TEST_F(PacketsDryRun, SetNeedsADryRunAndADryRunNeedsNoPort) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--set", "DLECB=0"},
             {"--packets", "44", "--port", "COM1"},
             {"--packets"},
         }) {
        const auto r = fptest::RunProcess(FPSERVICE_PATH, args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
