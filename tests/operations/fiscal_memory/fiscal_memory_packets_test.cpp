// fpservice's dry run of the fiscal memory page: the start and the first record request.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/operations/packets/dry_run_fixture.h"

namespace {

// Runs the dry run with no printer attached; each case's output is two lines, the start packet and
// then the first read-next packet.
class FiscalMemoryPackets : public optest::DryRunFixture {};

TEST_F(FiscalMemoryPackets, DefaultsAndEachVersion) {
    const struct {
        std::vector<std::string> sets;
        std::string out;
    } cases[] = {
        {{}, "3\t25;00;01;01;00;00;00#s\n3\t27#s\n"},
        {{"Version=1"}, "3\t52;00;01;01;00;00;00#s\n3\t37#s\n"},
        {{"Version=2", "FromDate=2024-03-07 08:05:09"}, "3\t53;24;03;07;08;05;09#s\n3\t27#s\n"},
        {{"Version=5", "RangeType=1"}, "3\t66#s0/\n3\t27#s\n"},
        {{"Version=6", "HexadecimalFormat=1"}, "3\t54;00;01;01;00;00;00#s\n3\t28#s\n"},
        {{"HexadecimalFormat=1", "RangeType=1", "FromNumber=1234"}, "3\t26#s1234/\n3\t40#s\n"},
    };
    for (const auto& c : cases) {
        // Each setting becomes its own --set pair after --packets 62, so the settings keep their
        // order.
        std::vector<std::string> args = {"--packets", "62"};
        for (const std::string& set : c.sets) {
            args.push_back("--set");
            args.push_back(set);
        }
        auto r = DryRun(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // A failure names its case by its last setting, or "defaults" when it has none.
        EXPECT_EQ(r.out, c.out) << (c.sets.empty() ? "defaults" : c.sets.back());
    }
}

}  // namespace
