/*
 * Replays a recorded sequence on the printer through the ReplayEngine and ReplayClock interfaces.
 * When asked, PlaySequence switches the printer's error-handling mode for the play. It then walks
 * the steps round by round: Player::Pause waits out each step's pause, and Player::PlayStep sends
 * the step's frames one by one with an ENQ after each, settling refusals through onRefusal. A
 * silent printer, a Cancel or a Stop ends the walk. The user's mode is put back afterwards, by a
 * scope guard if an exception leaves early.
 */
#include "sequences/model/player.h"

#include "core/error_tables.h"
#include "core/scope_guard.h"
#include "core/status_byte.h"

namespace fp {

namespace {

class Player {
public:
    Player(ReplayEngine& engine, ReplayClock& clock, const ReplayOptions& options)
        : engine_(engine), clock_(clock), options_(options) {}

    // False when the user stopped during the wait.
    bool Pause(std::int32_t pause) {
        // The due time is fixed once, so a Wait that returns early just loops. Example: pause 250
        // at 1,000,000 µs gives due 1,250,000; a negative pause is already due.
        const std::int64_t due = clock_.NowUs() + std::int64_t{pause} * 1000;
        for (;;) {
            // Checked before the time, so even a zero pause notices Stop.
            if (clock_.Stopped()) return false;
            const std::int64_t left = due - clock_.NowUs();
            if (left <= 0) return true;
            if (!clock_.Wait(left)) return false;
        }
    }

    // Silent tells the caller to drop this step's report; Cancelled follows a refusal answered
    // with anything but Next.
    enum class StepEnd { Go, Cancelled, Silent };

    StepEnd PlayStep(const Step& step, StepReport& report) {
        std::vector<std::string> frames = CutFrames(step.packets);
        // With no complete frame the step switches no link and ms stays 0.
        if (frames.empty()) {
            report.outcome = StepOutcome::NothingToSend;
            return StepEnd::Go;
        }
        const bool second = options_.onSecondLink && options_.onSecondLink(step.operation);
        if (second) engine_.UseLink(LinkId::Second);
        // Switches back on every exit, the Silent returns and exceptions included.
        ScopeGuard mainLink([this, second] {
            if (second) engine_.UseLink(LinkId::Main);
        });
        const std::int64_t start = clock_.NowUs();
        StepEnd end = StepEnd::Go;
        bool leftRefused = false;  // a refused frame the user went past
        bool verified = true;
        for (std::size_t i = 0; i < frames.size() && end == StepEnd::Go; ++i) {
            for (;;) {
                engine_.SendStoredText(frames[i]);
                // Input is drained before each ENQ, so QueryEnq reads from an empty input.
                engine_.ClearInput();
                const std::uint8_t status = engine_.QueryEnq();
                // Silent is checked before the status, so a missing answer is never taken for a
                // refusal.
                if (engine_.Silent()) return StepEnd::Silent;
                if (EnqAccepted(status)) {
                    // Stays true only while every accepted frame got a reply of its own.
                    verified = verified && engine_.LastFrameAnswered();
                    break;
                }
                Refused(report);
                // Reading the full status in Refused can itself go unanswered.
                if (engine_.Silent()) return StepEnd::Silent;
                RefusalAction action =
                    options_.onRefusal ? options_.onRefusal(report) : RefusalAction::Next;
                // Repeat resends the same frame; under Stop it falls through and ends the step as
                // Cancelled.
                if (action == RefusalAction::Repeat && !clock_.Stopped()) continue;
                leftRefused = true;
                if (action != RefusalAction::Next) end = StepEnd::Cancelled;
                break;
            }
        }
        // Once any frame was left refused, the report keeps the last refusal. Otherwise it is
        // rebuilt as Ok, dropping details of refusals that a later repeat got past.
        if (!leftRefused)
            report = StepReport{.step = report.step,
                                .round = report.round,
                                .name = report.name,
                                .verified = verified};
        // Includes the time spent in refusal dialogs.
        report.ms = (clock_.NowUs() - start) / 1000;
        return end;
    }

private:
    void Refused(StepReport& report) {
        // Code and status are cleared first, so with status reading off the report shows code 0
        // and no old lines.
        report.outcome = StepOutcome::Refused;
        report.code = 0;
        report.status.clear();
        if (options_.readStatusOnRefusal) {
            ReplayEngine::Status status = engine_.ReadFullStatus();
            report.code = status.lastError;
            report.status = std::move(status.lines);
        }
        report.description = ErrorDescription(report.code);
    }

    ReplayEngine& engine_;
    ReplayClock& clock_;
    const ReplayOptions& options_;
};

}  // namespace

ReplayResult PlaySequence(const Sequence& sequence, ReplayEngine& engine, ReplayClock& clock,
                          const ReplayOptions& options) {
    ReplayResult result;
    const std::int64_t start = clock.NowUs();
    engine.ClearInput();

    const int userMode = engine.ErrorHandlingMode();
    // The mode is switched only when one is given and it differs from the user's.
    const bool switchMode = options.errorMode && *options.errorMode != userMode;
    // On a failure the mode goes back as far as the link still allows; that failure is the
    // one reported.
    auto restoreQuietly = [&] {
        try {
            engine.SetErrorHandlingMode(userMode);
        } catch (...) {
        }
    };
    ScopeGuard<decltype(restoreQuietly)> guard(restoreQuietly);
    if (switchMode) {
        engine.SetErrorHandlingMode(*options.errorMode);
    } else {
        // Dismissed so that the guard never writes the mode when it was not changed.
        guard.Dismiss();
    }

    // The printer went silent on the mode switch, so no step is played.
    if (switchMode && engine.Silent()) {
        result.silent = true;
        result.ms = (clock.NowUs() - start) / 1000;
        return result;  // the guard tries the user's mode once more
    }

    Player player(engine, clock, options);
    bool done = false;
    for (int round = 0; round < options.rounds && !done; ++round) {
        // `first` applies to every round; a start beyond the end gives empty rounds.
        for (std::size_t i = options.first; i < sequence.size(); ++i) {
            const Step& step = sequence[i];
            if (options.waitPauses && !player.Pause(step.pause)) {
                result.stopped = true;
                done = true;
                break;
            }
            StepReport report{.step = i, .round = round, .name = step.name};
            const Player::StepEnd end = player.PlayStep(step, report);
            if (end == Player::StepEnd::Silent) {
                result.silent = true;
                done = true;
                break;
            }
            // A Silent step never gets here, so it is not reported.
            result.steps.push_back(report);
            if (options.onStep) options.onStep(result.steps.back());
            if (end == Player::StepEnd::Cancelled) {
                result.cancelled = true;
                done = true;
                break;
            }
            // Checked after each step, so Stop takes effect between steps as well as in pauses.
            if (clock.Stopped()) {
                result.stopped = true;
                done = true;
                break;
            }
        }
    }
    // The final ENQ goes out only when the play ran to its end.
    if (!done && options.finalEnq) {
        engine.ClearInput();
        engine.QueryEnq();
        result.silent = engine.Silent();
    }
    if (switchMode) {
        // Restored directly, so a failure here reaches the caller rather than being swallowed.
        guard.Dismiss();
        // A silent printer has ended the play already: the mode goes back as far as it can.
        if (result.silent)
            restoreQuietly();
        else
            engine.SetErrorHandlingMode(userMode);
    }
    result.ms = (clock.NowUs() - start) / 1000;
    return result;
}

}  // namespace fp
