/*
 * Parses, arms and reports the simulator's injected faults. Each Fault owns one slot holding a
 * remaining count, an argument and an aim. Begin, given an exchange's code and body, decides which
 * armed slots are due for it, and Take then spends one strike of a due fault and yields its
 * argument. ArmFromText reads NAME=COUNT[:ARG] with optional on= and after= words, Arm checks the
 * limits and stores the slot, and Describe and List render the armed slots in a compact and a
 * worded form.
 */
#include "simulator/faults.h"

#include <limits>

#include "core/errors.h"
#include "core/whole_number.h"

namespace fpsim {

namespace {

// The names follow the enumeration's order: FaultFromName turns an index into a Fault and
// FaultName indexes back by the Fault's value, so the two must stay aligned.
constexpr std::array<const char*, kFaultCount> kNames = {
    "checksum", "hssum", "drop", "garbage", "delay", "noreply", "disconnect", "refuse", "lostreply",
};

// The argument used when none is given; faults that take no argument store 0.
int DefaultArg(Fault fault) {
    switch (fault) {
        case Fault::Drop: return 1;
        case Fault::Garbage: return 3;
        case Fault::Delay: return 1000;
        case Fault::Refuse: return 82;  // not allowed in the present state
        default: return 0;
    }
}

// Only these four faults show an argument in Armed.
bool TakesArg(Fault fault) {
    return fault == Fault::Drop || fault == Fault::Garbage || fault == Fault::Delay ||
           fault == Fault::Refuse;
}

}  // namespace

const char* FaultName(Fault fault) {
    return kNames[static_cast<std::size_t>(fault)];
}

std::optional<Fault> FaultFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<Fault>(i);
    }
    return std::nullopt;
}

// Accepts only whole numbers from 0 to the int maximum; anything else throws, naming the field.
int ParseCount(std::string_view text, std::string_view what) {
    const std::optional<int> value =
        fp::ParseWholeNumberIn<int>(text, 0, std::numeric_limits<int>::max());
    if (!value) {
        throw fp::Error(std::string(what) + " must be a number of 0 or more, not \"" +
                        std::string(text) + "\"");
    }
    return *value;
}

// "on=" with nothing after it is not an aim word and returns false, so ArmFromText rejects it;
// "after=" must be followed by a count.
bool ParseAimWord(std::string_view word, FaultAim& aim) {
    if (word.starts_with("on=") && word.size() > 3) {
        aim.on = std::string(word.substr(3));
        return true;
    }
    if (word.starts_with("after=")) {
        aim.after = ParseCount(word.substr(6), "after");
        return true;
    }
    return false;
}

// A delay or garbage argument past its maximum throws before the slot is touched, so the earlier
// arming stays in place.
void FaultSet::Arm(Fault fault, int count, std::optional<int> arg, FaultAim aim) {
    if (fault == Fault::Delay && arg && *arg > kMaxDelayMs)
        throw fp::Error("a delay is at most " + std::to_string(kMaxDelayMs) + " ms, not " +
                        std::to_string(*arg));
    if (fault == Fault::Garbage && arg && *arg > kMaxGarbage)
        throw fp::Error("garbage is at most " + std::to_string(kMaxGarbage) + " bytes, not " +
                        std::to_string(*arg));
    // A fault with no aim is due at once; one with on= or after= waits for Begin to make it due.
    const bool due = aim.on.empty() && aim.after == 0;
    // Arming replaces the whole slot, so arming the same fault again overwrites count, argument
    // and aim; a count of 0 stores a slot that Take and the listings ignore.
    slots_[Index(fault)] = {count, arg.value_or(DefaultArg(fault)), std::move(aim), due};
}

void FaultSet::ArmFromText(std::string_view text) {
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        throw fp::Error("a fault is given as NAME=COUNT[:ARG], not \"" + std::string(text) + "\"");
    }
    std::string_view name = text.substr(0, equals);
    std::optional<Fault> fault = FaultFromName(name);
    if (!fault) throw fp::Error("unknown fault \"" + std::string(name) + "\"");
    std::string_view rest = text.substr(equals + 1);
    FaultAim aim;
    // Aim words follow the first space: "drop=2:1 on=X after=1" splits into "2:1" and the words
    // "on=X" and "after=1". Runs of spaces leave empty words, which are skipped.
    const std::size_t space = rest.find(' ');
    if (space != std::string_view::npos) {
        std::string_view words = rest.substr(space + 1);
        rest = rest.substr(0, space);
        while (!words.empty()) {
            const std::size_t end = words.find(' ');
            const std::string_view word = words.substr(0, end);
            if (!word.empty() && !ParseAimWord(word, aim))
                throw fp::Error("a fault's aim is on=CODE or after=N, not \"" + std::string(word) +
                                "\"");
            words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
        }
    }
    // Without a colon the whole rest is the count and the default argument applies, so "delay=3"
    // arms three strikes of 1000 ms.
    std::size_t colon = rest.find(':');
    int count = ParseCount(rest.substr(0, colon), "COUNT");
    std::optional<int> arg;
    if (colon != std::string_view::npos) arg = ParseCount(rest.substr(colon + 1), "ARG");
    Arm(*fault, count, arg, std::move(aim));
}

// Resets every slot to its default state.
void FaultSet::Clear() {
    slots_ = {};
}

void FaultSet::Begin(std::string_view code, std::string_view body) {
    // A slot aims at this exchange when it has no on=, when on equals the code, or when on ends
    // with the code and the body begins with on; with code "X" and on "AX", a body starting "AX"
    // matches.
    auto aimed = [code, body](const std::string& on) {
        return on.empty() || on == code ||
               (!code.empty() && on.ends_with(code) && body.starts_with(on));
    };
    for (Slot& slot : slots_) {
        // Spent slots are skipped; Take checks the count before the due flag.
        if (slot.count <= 0) continue;
        if (!aimed(slot.aim.on)) {
            slot.due = false;
        } else if (slot.aim.after > 0) {
            --slot.aim.after;
            slot.due = false;
        } else {
            slot.due = true;
        }
    }
}

std::optional<int> FaultSet::Take(Fault fault) {
    Slot& slot = slots_[Index(fault)];
    // Take yields nothing unless Begin marked the slot due, so a fault strikes only on exchanges
    // it aims at.
    if (slot.count <= 0 || !slot.due) return std::nullopt;
    --slot.count;
    return slot.arg;
}

// The same form ArmFromText reads, such as "drop=2:1 on=X after=1"; the argument is shown only for
// faults that take one.
std::string FaultSet::Armed(std::size_t index) const {
    const Slot& slot = slots_[index];
    std::string out = kNames[index];
    out += '=' + std::to_string(slot.count);
    if (TakesArg(static_cast<Fault>(index))) out += ':' + std::to_string(slot.arg);
    if (!slot.aim.on.empty()) out += " on=" + slot.aim.on;
    if (slot.aim.after > 0) out += " after=" + std::to_string(slot.aim.after);
    return out;
}

std::string FaultSet::Describe() const {
    std::string out = "faults:";
    for (std::size_t i = 0; i < kFaultCount; ++i) {
        if (slots_[i].count > 0) out += ' ' + Armed(i);
    }
    // With nothing armed, the answer is "faults: none".
    if (out == "faults:") out += " none";
    return out;
}

std::string FaultSet::List() const {
    std::string out;
    for (std::size_t i = 0; i < kFaultCount; ++i) {
        const Slot& slot = slots_[i];
        if (slot.count <= 0) continue;
        const bool aimed = !slot.aim.on.empty();
        // Counts are worded with the aim code when one is set, else as exchanges: after=1 and
        // count 2 with no aim read "passes over 1 exchange, then strikes 2 exchanges".
        auto things = [&](int n) {
            return std::to_string(n) + ' ' +
                   (aimed    ? slot.aim.on
                    : n == 1 ? "exchange"
                             : "exchanges");
        };
        // Entries after the first are joined by "; ".
        out += out.empty() ? " " : "; ";
        out += Armed(i) + " (";
        if (slot.aim.after > 0) out += "passes over " + things(slot.aim.after) + ", then ";
        out += "strikes " + things(slot.count) + ')';
    }
    return "faults:" + (out.empty() ? std::string(" none") : out);
}

}  // namespace fpsim
