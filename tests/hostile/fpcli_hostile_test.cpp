#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/hostile/hostile_peer.h"

namespace {

using hostile::BadServer;

// fpcli's reply time-out in these runs, and how long a run may take in all: "status" makes
// three exchanges, and the first time-out should already end it.
constexpr int kTimeoutMs = 1000;
constexpr int kDeadlineMs = 4 * kTimeoutMs + 5000;
// fpcli itself needs a few MB; the peak may not grow with what the server sends.
constexpr long kPeakLimitKb = 64 * 1024;

struct Case {
    const char* name;
    BadServer::Manner manner;
    const char* command;
};

const Case kCases[] = {
    {"garbage_send", BadServer::Manner::Garbage, "send"},
    {"garbage_status", BadServer::Manner::Garbage, "status"},
    {"silent_send", BadServer::Manner::Silent, "send"},
    {"silent_status", BadServer::Manner::Silent, "status"},
    {"endless_send", BadServer::Manner::Endless, "send"},
    {"endless_status", BadServer::Manner::Endless, "status"},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FpcliAgainstABadServer : public ::testing::TestWithParam<Case> {};

TEST_P(FpcliAgainstABadServer, FailsWithAMessageWithinItsTimeOut) {
    const Case& c = GetParam();
    BadServer server(c.manner);
    std::vector<std::string> args = {c.command, "--port",
                                     "tcp:127.0.0.1:" + std::to_string(server.Port()), "--timeout",
                                     std::to_string(kTimeoutMs)};
    if (std::string(c.command) == "send") args.push_back("#s");

    const hostile::Watched run = hostile::RunWatched(
        FPCLI_PATH, args, kDeadlineMs, {"ASAN_OPTIONS=" + hostile::SmallQuarantine()});
    ASSERT_FALSE(run.killed) << "still running after " << kDeadlineMs << " ms";
    EXPECT_NE(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.err.empty()) << "no message on stderr";
    EXPECT_LT(run.maxRssKb, kPeakLimitKb) << "the server sent " << server.Sent() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Manners, FpcliAgainstABadServer, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
