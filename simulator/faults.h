#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fpsim {

// NoReply and Disconnect drop the command undone, Refuse turns it down; LostReply does it and
// then keeps its answer and the status answers after it; the others spoil or hold back the
// answer of a command that was done.
enum class Fault { Checksum, HsSum, Drop, Garbage, Delay, NoReply, Disconnect, Refuse, LostReply };

inline constexpr std::size_t kFaultCount = 9;

// The longest delay a fault may hold an answer back.
inline constexpr int kMaxDelayMs = 60000;
// The most junk bytes a fault puts in front of an answer.
inline constexpr int kMaxGarbage = 65536;

// Name used on the command line and the control socket.
const char* FaultName(Fault fault);
std::optional<Fault> FaultFromName(std::string_view name);

// Where an armed fault strikes: only the exchanges of one command (its code, or "ENQ", "DLE"
// for the one-byte questions), and only after passing over some of them.
struct FaultAim {
    std::string on;  // empty: every exchange
    int after = 0;
};

// Armed faults, each with the number of exchanges it still spoils and its argument.
class FaultSet {
public:
    // COUNT 0 disarms; a missing argument takes the fault's default. Throws fp::Error for an
    // argument out of bounds.
    void Arm(Fault fault, int count, std::optional<int> arg = std::nullopt, FaultAim aim = {});
    // "NAME=COUNT[:ARG]", then optionally " on=CODE" and " after=N". Throws fp::Error on a bad
    // text.
    void ArmFromText(std::string_view text);
    void Clear();

    bool Armed(Fault fault) const { return slots_[Index(fault)].count > 0; }
    // An exchange begins with the command `code` (`body` whole): aimed faults see whether it
    // is theirs, by its code ("#s") or by the body's start through the code ("23#s").
    void Begin(std::string_view code, std::string_view body = {});
    // When armed for this exchange, uses up one count and gives the argument.
    std::optional<int> Take(Fault fault);

    // "faults: none" or "faults: drop=2:1 delay=1:500 refuse=1:82 on=$e after=1".
    std::string Describe() const;
    // Each armed fault with what it still waits for, on one line: "faults: refuse=1:82 on=$e
    // after=1 (passes over 1 $e, then strikes 1 $e); drop=2:1 (strikes 2 exchanges)".
    std::string List() const;

private:
    struct Slot {
        int count = 0;
        int arg = 0;
        FaultAim aim;
        bool due = true;  // the present exchange is one the fault strikes
    };
    static std::size_t Index(Fault fault) { return static_cast<std::size_t>(fault); }
    std::string Armed(std::size_t index) const;  // "NAME=COUNT[:ARG] [on=CODE] [after=N]"
    std::array<Slot, kFaultCount> slots_{};
};

// Reads a whole non-negative decimal number; throws fp::Error naming `what` otherwise.
int ParseCount(std::string_view text, std::string_view what);

// "on=CODE" or "after=N" into `aim`; false for a word that is neither. Throws fp::Error on a
// bad number.
bool ParseAimWord(std::string_view word, FaultAim& aim);

}  // namespace fpsim
