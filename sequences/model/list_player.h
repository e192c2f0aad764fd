#pragma once

#include <string>

#include "sequences/model/player.h"
#include "sequences/model/sequence_list.h"

namespace fp {

// What playing a sequence list needs of the window (or of fpcli).
class ListPlayHost {
public:
    virtual ~ListPlayHost() = default;
    // Shows the message ("Wiadomość") and waits until the operator confirms it; false when
    // the play was stopped meanwhile.
    virtual bool ShowMessage(const std::string& text) = 0;
    // Runs a generator file; false ends the list (the file could not run, and the host has
    // said why).
    virtual bool RunGenerator(const std::string& path) = 0;
    // Yes, No or Cancel to RefusalQuestion(report), caption "Pytanie".
    virtual RefusalAction AskAfterRefusal(const StepReport& report) = 0;
    // "Czy powtórzyć komunikację ?" after a file whose repeat flag is set.
    virtual bool AskRepeatFile(const std::string& path) = 0;
    // The step names a file outside the list's folder tree (LiesOutsideListFolder).
    virtual bool ConfirmOutsideFile(const std::string& path) = 0;
    // An operations file that cannot be read ends the play ("Brak pliku" in the window).
    virtual void FileFailed(const std::string& path, const std::string& message) = 0;
    virtual void StepPlayed(std::size_t item, const StepReport& report) = 0;
};

inline constexpr const char* kRepeatQuestion = "Czy powtórzyć komunikację ?";
inline constexpr const char* kQuestionCaption = "Pytanie";

// The status lines, each with CR LF, then kRepeatQuestion.
std::string RefusalQuestion(const StepReport& report);

struct ListPlayResult {
    bool stopped = false;
    bool cancelled = false;
    bool failed = false;  // an operations or generator file could not be used
    bool silent = false;  // the printer stopped answering: nothing more was sent
};

// Plays the list from item `first` on: messages wait for the operator, operations files are
// replayed with a check after every frame (no pauses), generator files run. A script that
// lost one of its files stops there rather than pass for played, and so does one whose
// printer went silent. The printer is switched to status reading for the play and the
// user's mode comes back afterwards.
ListPlayResult PlaySequenceList(const SequenceList& list, std::size_t first,
                                const std::string& listFile, ReplayEngine& engine,
                                ReplayClock& clock, ListPlayHost& host);

}  // namespace fp
