#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link_id.h"
#include "sequences/model/step.h"

namespace fp {

// What replay needs of the engine; the windows and fpcli adapt the one engine to it.
class ReplayEngine {
public:
    struct Status {
        int lastError = 0;               // the printer's last error number
        std::vector<std::string> lines;  // the status as the engine describes it
    };

    virtual ~ReplayEngine() = default;
    virtual void ClearInput() = 0;
    // One stored frame (Mazovia letters), re-encoded for the printer's set, sent raw.
    virtual void SendStoredText(const std::string& frame) = 0;
    virtual std::uint8_t QueryEnq() = 0;
    // The full status, "23#s".
    virtual Status ReadFullStatus() = 0;
    virtual int ErrorHandlingMode() const = 0;
    virtual void SetErrorHandlingMode(int mode) = 0;
    // True once a request since the play began went unanswered: its missing answer must not
    // pass for a refusal.
    virtual bool Silent() const { return false; }
    // True when the frame before the last ENQ was a question and its reply came. The status
    // byte speaks of the last command the printer heard, so only a reply shows that a frame
    // was not lost on the line.
    virtual bool LastFrameAnswered() const { return false; }
    // The next frames, their ENQ and their status go to the second (PC2) link, or back to the
    // main one. An engine with one link has nothing to switch.
    virtual void UseLink(LinkId /*link*/) {}
};

// Time and the user's Stop, so that waiting keeps the window alive and tests run at once.
// Microseconds, so that a pause ends when it is due and not at the next whole millisecond.
class ReplayClock {
public:
    virtual ~ReplayClock() = default;
    virtual std::int64_t NowUs() = 0;  // monotonic
    // Waits up to `us` (it may return sooner); false once the user has stopped the play.
    virtual bool Wait(std::int64_t us) = 0;
    virtual bool Stopped() = 0;
};

// Milliseconds of the steady clock: what the real clocks of recording and replay count in.
inline std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline constexpr int kStatusReadingMode = 2;  // error handling by status reading

enum class StepOutcome { Ok, Refused, NothingToSend };
enum class RefusalAction { Repeat, Next, Cancel };

struct StepReport {
    std::size_t step = 0;  // index in the sequence
    int round = 0;         // 0 for the first pass of a repeated play
    std::string name{};
    StepOutcome outcome = StepOutcome::Ok;
    int code = 0;                       // refused: the printer's error number
    std::string description{};          // refused: its text from the error tables
    std::vector<std::string> status{};  // refused: the full status read
    std::int64_t ms = 0;                // from the first frame sent to the last answer
    // Ok: every frame of the step was answered by a reply of its own. A frame the printer
    // does not answer may have been lost on the line without the status byte showing it.
    bool verified = false;
};

struct ReplayOptions {
    std::size_t first = 0;  // the step to start from
    int rounds = 1;
    bool waitPauses = true;
    // After a refused frame: read the full status and ask what to do (default: go on).
    bool readStatusOnRefusal = true;
    std::function<RefusalAction(const StepReport&)> onRefusal{};
    std::function<void(const StepReport&)> onStep{};
    // Error handling for the play (status reading); the user's mode comes back afterwards.
    std::optional<int> errorMode = kStatusReadingMode;
    bool finalEnq = false;  // one more ENQ after the last step
    // Steps of the operations this names go out on the second link, where their page sends.
    std::function<bool(std::int32_t operation)> onSecondLink{};
};

struct ReplayResult {
    std::vector<StepReport> steps{};
    bool stopped = false;    // the user pressed Stop
    bool cancelled = false;  // a refusal was answered with Cancel
    bool silent = false;     // the printer stopped answering: nothing more was sent
    std::int64_t ms = 0;     // the whole play
};

// Plays the steps in order: waits each step's pause (from the end of the previous step),
// sends each complete frame of it with a drained input and an ENQ after it, and on a status
// without "accepted" reads the full status and asks whether to repeat the frame, go on or
// cancel. A printer that stops answering ends the play (its step is not reported). Link
// failures leave as exceptions, after the error-handling mode is restored.
ReplayResult PlaySequence(const Sequence& sequence, ReplayEngine& engine, ReplayClock& clock,
                          const ReplayOptions& options = {});

}  // namespace fp
