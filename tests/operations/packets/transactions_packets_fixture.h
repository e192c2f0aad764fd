#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/operations/packets/dry_run_fixture.h"

namespace optest {

// fpservice's dry run in a settings folder of its own, without a display.
class TransactionsPackets : public DryRunFixture {
protected:
    // One operation page with its --set assignments, and the lines it must print.
    struct Case {
        int page;
        std::vector<std::string> sets;
        std::string out;
    };

    static fptest::ProcessResult Run(int page, const std::vector<std::string>& sets) {
        std::vector<std::string> args = {"--packets", std::to_string(page)};
        for (const auto& set : sets) args.insert(args.end(), {"--set", set});
        return DryRun(args);
    }

    static void Check(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            const auto r = Run(c.page, c.sets);
            std::string trace = std::to_string(c.page);
            for (const auto& set : c.sets) trace += " " + set;
            SCOPED_TRACE(trace);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out, c.out);
        }
    }
};

}  // namespace optest
