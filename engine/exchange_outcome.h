#pragma once

#include <cstdint>
#include <string>

namespace fp {

// The error-handling modes of the settings dialog ("Typ obsługi").
enum class ErrorHandlingMode : std::uint8_t {
    Display = 0,         // "Wyświetlanie komunikatów na wyświetlaczu"
    FullInfo = 1,        // "Odczytywanie pełnych informacji"
    Status = 2,          // "Odczytywanie statusu"
    DisplayAndCode = 3,  // "Wyświetlanie komunikatów i odsyłanie kodu błędu"
    Code = 4,            // "Odsyłanie kodu błędu"
    DleEnq = 5,          // "Odczytywanie statusu DLE + ENQ"
};

// How one exchange with the printer ended. Decided once, where the engine reads; every face
// (a window, fpcli, the library) only maps it.
enum class Outcome : std::uint8_t {
    Done,      // the printer did it (and its reply, if any, came whole)
    Refused,   // the printer said no: code, command and the engine's text
    Silent,    // nothing came in time
    Garbled,   // something came that is no answer of the expected form
    LinkLost,  // no port chosen, the port closed or vanished, the connection dropped
    Stopped,   // the user broke the wait off
};

// What follows a command on the wire.
enum class CommandKind : std::uint8_t {
    NoReply,   // the printer only does it
    OwnReply,  // the printer answers with a reply of the command's own
    ReadLoop,  // the start of a read whose records the caller then fetches
    Upload,    // one piece of an upload
    // The caller cannot tell (a line of a script): the ENQ question after it brings any reply
    // out first, and its answer tells where no report does.
    MaybeReply,
};

struct ExchangeOutcome {
    Outcome outcome = Outcome::Done;
    std::string reply{};    // the command's own reply, frame included
    int code = 0;           // the printer's error code of a refusal
    std::string command{};  // the refused command, as the printer names it
    std::string text{};     // what the user is told, in the engine's words; empty when done

    bool Done() const { return outcome == Outcome::Done; }
};

// What became of a document a failed run had left open on the printer.
enum class OpenDocument : std::uint8_t {
    None,       // the printer answers and has no document open
    Cancelled,  // it had one; the cancel went out and the printer has none now
    StillOpen,  // it has one and refused or did not take the cancel
    Unknown,    // the printer does not answer: it may still hold one
};

// What the user is told of it; empty for None.
std::string OpenDocumentMessage(OpenDocument state);

// What the engine reads after a command, in this order. A printer answers in the order it was
// asked: the "#Z" report, then the command's own reply, then the answers to status questions.
struct ReadPlan {
    bool errorReport = false;  // the error-code modes: the "#Z" report comes first
    bool ownReply = false;     // the command's own reply
    bool askDle = false;       // the DLE question before the ENQ one (its answer is shown only)
    bool askEnq = false;       // bit 2 of the ENQ answer says whether the command was taken
    // The full status, into the error dialog: after an ENQ answer that names a refusal, or,
    // with no ENQ question, always (it then decides). Without it a refusal's code is asked
    // with "#n".
    bool fullStatus = false;
};

// The one table of what is read after a command of `kind` in error mode `mode`.
ReadPlan PlanAfter(ErrorHandlingMode mode, CommandKind kind);

// "Done", "Refused", ...: for logs and test names.
const char* OutcomeName(Outcome outcome);

}  // namespace fp
