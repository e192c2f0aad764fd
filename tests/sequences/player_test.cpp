/*
 * Tests PlaySequence, which sends each step's frames through a ReplayEngine, waits step pauses on
 * a ReplayClock, asks ENQ after each frame and reads the status on refusal. ReplayOptions choose
 * the first step, rounds, pause waiting, a final ENQ, the error mode and a second link. FakeEngine
 * logs each call in order, which lets tests compare whole call sequences. MicroClock and
 * TimedEngine check pause timing to the microsecond. Refusals are answered through onRefusal, and
 * Stop, link failure and silence each end the play with the mode tried back.
 */
#include "sequences/model/player.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/sequences/fake_replay.h"

namespace {

using fp::RefusalAction;
using fp::ReplayOptions;
using fp::Sequence;
using fp::Step;
using fp::StepOutcome;
using fptest::FakeClock;
using fptest::FakeEngine;
using fptest::kAccepted;
using fptest::kRefused;

// Wraps a body in ESC P ... ESC \. The engine's Sends() list shows each frame by its body alone.
std::string Frame(const std::string& body) {
    return "\x1bP" + body + "\x1b\\";
}

Sequence ThreeSteps() {
    // B holds two frames in one step with no pause, and A and C each end with a CR LF after the
    // frame.
    return {Step{.name = "A", .pause = 100, .packets = Frame("a") + "\r\n", .operation = 1},
            Step{.name = "B", .pause = 0, .packets = Frame("b1") + Frame("b2"), .operation = 2},
            Step{.name = "C", .pause = 50, .packets = Frame("c") + "\r\n", .operation = 3}};
}

TEST(Player, SendsEachFrameWithDrainedInputAndEnqAndRestoresTheMode) {
    FakeClock clock;
    FakeEngine engine(clock);
    engine.mode = 4;
    fp::ReplayResult result = fp::PlaySequence(ThreeSteps(), engine, clock);

    // Input is cleared before the first send and before each ENQ. a to b1 is 5 ms, so a send takes
    // 5 ms. C goes out at 1170, which is B's last send at 1115, plus 5 ms, plus C's 50 ms pause.
    const std::vector<std::string> expected = {
        "clear",         "mode 2",       "send a @1105", "clear",         "enq",
        "send b1 @1110", "clear",        "enq",          "send b2 @1115", "clear",
        "enq",           "send c @1170", "clear",        "enq",           "mode 4"};
    EXPECT_EQ(engine.log, expected) << "pauses count from the end of the previous step";
    ASSERT_EQ(result.steps.size(), 3u);
    for (const fp::StepReport& r : result.steps) EXPECT_EQ(r.outcome, StepOutcome::Ok) << r.name;
    // B's two sends take 5 ms each, from 1110 to 1120.
    EXPECT_EQ(result.steps[1].ms, 10);
    EXPECT_EQ(result.ms, 170);
    EXPECT_FALSE(result.stopped || result.cancelled);
}

// A clock counted in microseconds whose waits come back in 700 µs slices, started between
// two whole milliseconds: pauses must end when due, not at a millisecond edge.
struct MicroClock : fp::ReplayClock {
    // Starts 600 µs past a whole millisecond.
    std::int64_t now = 1'000'600;
    std::int64_t NowUs() override { return now; }
    bool Wait(std::int64_t us) override {
        // A 20 ms pause takes 28 full slices of 700 µs plus one of 400 µs, so the player must keep
        // waiting until the deadline.
        now += std::min<std::int64_t>(us, 700);
        return true;
    }
    bool Stopped() override { return false; }
};

struct TimedEngine : fp::ReplayEngine {
    explicit TimedEngine(MicroClock& clock) : clock(clock) {}
    MicroClock& clock;
    std::vector<std::int64_t> sentAt;
    void ClearInput() override {}
    void SendStoredText(const std::string&) override {
        sentAt.push_back(clock.now);
        // Each send adds 1234 µs, which shows whether the pause counts from the end of the
        // exchange.
        clock.now += 1234;  // the exchange itself
    }
    std::uint8_t QueryEnq() override { return kAccepted; }
    Status ReadFullStatus() override { return {}; }
    int ErrorHandlingMode() const override { return 2; }
    void SetErrorHandlingMode(int) override {}
};

TEST(Player, PausesEndWhenDueToTheMicrosecond) {
    MicroClock clock;
    TimedEngine engine(clock);
    const Sequence steps(10, Step{.name = "S", .pause = 20, .packets = Frame("s") + "\r\n"});
    fp::PlaySequence(steps, engine, clock);
    ASSERT_EQ(engine.sentAt.size(), 10u);
    for (std::size_t i = 1; i < engine.sentAt.size(); ++i)
        EXPECT_EQ(engine.sentAt[i] - engine.sentAt[i - 1], 1234 + 20'000) << "step " << i;
}

TEST(Player, ARefusalReadsTheStatusAndFollowsTheAnswer) {
    struct Case {
        RefusalAction answer;
        std::vector<std::string> sends;
        StepOutcome first;
        bool cancelled;
    };
    // Repeat resends "a", and the step then ends Ok. Next moves on with the step marked Refused.
    // Cancel sends nothing more.
    const Case cases[] = {
        {RefusalAction::Repeat, {"a", "a", "b1", "b2", "c"}, StepOutcome::Ok, false},
        {RefusalAction::Next, {"a", "b1", "b2", "c"}, StepOutcome::Refused, false},
        {RefusalAction::Cancel, {"a"}, StepOutcome::Refused, true},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakeEngine engine(clock);
        // Only the first ENQ is refused. The Repeat case's Ok shows that later ENQs are accepted.
        engine.enq = {kRefused};
        std::vector<fp::StepReport> asked;
        ReplayOptions options;
        options.onRefusal = [&](const fp::StepReport& r) {
            asked.push_back(r);
            return c.answer;
        };
        fp::ReplayResult result = fp::PlaySequence(ThreeSteps(), engine, clock, options);
        EXPECT_EQ(engine.Sends(), c.sends);
        ASSERT_EQ(asked.size(), 1u);
        // The question carries the code, description and one status entry read after the refusal.
        EXPECT_EQ(asked[0].code, 1022);
        EXPECT_EQ(asked[0].description, "Nierozpoznany rozkaz");
        EXPECT_EQ(asked[0].status.size(), 1u);
        ASSERT_FALSE(result.steps.empty());
        EXPECT_EQ(result.steps[0].outcome, c.first);
        EXPECT_EQ(result.cancelled, c.cancelled);
        // With the default options the mode ends at 0, even after Cancel.
        EXPECT_EQ(engine.log.back(), "mode 0");
    }
}

TEST(Player, StopDuringAPauseSendsNothingMore) {
    FakeClock clock;
    clock.stopAt = 1050;  // inside the first step's 100 ms
    FakeEngine engine(clock);
    ReplayOptions options;
    options.finalEnq = true;
    fp::ReplayResult result = fp::PlaySequence(ThreeSteps(), engine, clock, options);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.steps.empty());
    EXPECT_TRUE(engine.Sends().empty());
    // Not even finalEnq sends anything after Stop, and only the mode is put back.
    EXPECT_EQ(engine.log, (std::vector<std::string>{"clear", "mode 2", "mode 0"}))
        << "no final ENQ after Stop";
}

TEST(Player, LinkFailureLeavesWithTheModeRestored) {
    FakeClock clock;
    FakeEngine engine(clock);
    engine.mode = 1;
    engine.failSends = true;
    EXPECT_THROW(fp::PlaySequence(ThreeSteps(), engine, clock), fp::Error);
    EXPECT_EQ(engine.mode, 1);

    // The restore itself failing does not hide the first failure.
    FakeEngine dead(clock);
    dead.mode = 1;
    dead.failSends = true;
    // The failed restore must not replace the send error, whose message is checked.
    dead.failRestore = true;
    try {
        fp::PlaySequence(ThreeSteps(), dead, clock);
        ADD_FAILURE() << "played on a dead link";
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Komunikacja została przerwana.");
    }
}

TEST(Player, ASilentPrinterEndsThePlayWithoutARefusal) {
    // Silent at the second frame's ENQ, and silent at the final ENQ of a play that got there.
    const struct {
        int answeredEnqs;
        std::vector<std::string> sends;
        std::size_t reported;
    } cases[] = {{1, {"a", "b1"}, 1}, {4, {"a", "b1", "b2", "c"}, 3}};
    for (const auto& c : cases) {
        FakeClock clock;
        FakeEngine engine(clock);
        engine.mode = 1;
        engine.answeredEnqs = c.answeredEnqs;
        std::vector<std::string> asked;
        ReplayOptions options;
        options.finalEnq = true;
        options.onRefusal = [&](const fp::StepReport& r) {
            asked.push_back(r.name);
            return RefusalAction::Repeat;
        };
        fp::ReplayResult result = fp::PlaySequence(ThreeSteps(), engine, clock, options);
        EXPECT_TRUE(result.silent);
        EXPECT_EQ(engine.Sends(), c.sends);
        EXPECT_TRUE(asked.empty()) << "silence is no refusal to ask about";
        EXPECT_EQ(result.steps.size(), c.reported);
        // Silence reads no status, which the log shows as 23#s.
        for (const std::string& line : engine.log) EXPECT_NE(line, "23#s");
        EXPECT_EQ(engine.log.back(), "mode 1") << "the user's mode is tried once more";
    }
}

TEST(Player, RoundsStartStepEmptyStepsAndTheFinalEnq) {
    FakeClock clock;
    FakeEngine engine(clock);
    Sequence steps = ThreeSteps();
    // The inserted step has an opening <ESC>P but no end, so it gives NothingToSend. Starting at
    // index 1, each round reports B, the empty step and C: six reports, with steps[5] in round 1.
    steps.insert(steps.begin() + 2, Step{.name = "pusty", .packets = "<ESC>P bez końca"});
    ReplayOptions options;
    options.first = 1;
    options.rounds = 2;
    options.waitPauses = false;
    options.finalEnq = true;
    // No error mode means the log holds no mode calls at all.
    options.errorMode = std::nullopt;
    fp::ReplayResult result = fp::PlaySequence(steps, engine, clock, options);
    EXPECT_EQ(engine.Sends(), (std::vector<std::string>{"b1", "b2", "c", "b1", "b2", "c"}));
    ASSERT_EQ(result.steps.size(), 6u);
    EXPECT_EQ(result.steps[1].outcome, StepOutcome::NothingToSend);
    EXPECT_EQ(result.steps[5].round, 1);
    EXPECT_EQ(engine.log.back(), "enq");
    for (const std::string& line : engine.log) EXPECT_FALSE(line.starts_with("mode"));
}

// A step of an operation that listens on the second link goes there whole (frame, ENQ, status
// on refusal) and the next step is back on the main link, however the step ended.
TEST(Player, StepsOfSecondLinkOperationsGoThereWhole) {
    FakeClock clock;
    FakeEngine engine(clock);
    engine.enq = {kAccepted, kRefused};
    ReplayOptions options;
    options.waitPauses = false;
    options.errorMode = std::nullopt;
    // Only step B's operation, 2, uses the second link. Its b1 is refused, so the status read also
    // happens there, and "main" comes back before C.
    options.onSecondLink = [](std::int32_t operation) { return operation == 2; };
    fp::PlaySequence(ThreeSteps(), engine, clock, options);
    std::vector<std::string> log;
    for (const std::string& line : engine.log)
        if (!line.starts_with("clear")) log.push_back(line.substr(0, line.find(" @")));
    EXPECT_EQ(log, (std::vector<std::string>{"send a", "enq", "pc2", "send b1", "enq", "23#s",
                                             "send b2", "enq", "main", "send c", "enq"}));
}

}  // namespace
