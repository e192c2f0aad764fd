#pragma once

#include <string>
#include <vector>

#include "graphics/model/advert_editor.h"

// Sending a clip (and a play list) to the printer, once for the editor and for fpcli: every
// command is followed by the printer's ENQ answer, and the first refusal or silence ends the
// run; what was sent stays on the printer.
namespace fp::adv {

inline constexpr const char* kPictureRefused = "Błąd podczas programowania grafiki";

struct AdvertStep {
    std::string command;  // the body, as the builders make it
    int picture = -1;     // the picture number for a piece of a picture, else -1
};

// Pictures in slot order, each in pieces, then its processes up to the first whose show time
// is 0 or less, counted across the clip. Text objects and the layer are not sent.
std::vector<AdvertStep> SendPlan(const AdvertEditor& editor);
// What SendPlan leaves out of the editor's clip, one line each in the user's words: text
// objects, processes past the first whose show time is 0 or less, and layers. Told before
// the send, so nothing is dropped without a word.
std::vector<std::string> NotSent(const AdvertEditor& editor);
// Plain commands, as the play list sends them.
std::vector<AdvertStep> CommandSteps(const std::vector<std::string>& commands);

enum class Answer { Accepted, Refused, Silent };
struct PrinterAnswer {
    Answer answer = Answer::Accepted;
    int code = 0;             // the printer's error number when refused
    std::string description;  // and its text
};

// The printer as a run uses it: the program's engine in both faces, a script in tests.
class AdvertPrinter {
public:
    virtual ~AdvertPrinter() = default;
    virtual void ClearInput() = 0;
    // The command, then the printer's ENQ answer (and its error number when it refused).
    // Link failures throw.
    virtual PrinterAnswer Send(const std::string& command) = 0;
};

class AdvertSendHost {
public:
    virtual ~AdvertSendHost() = default;
    // After each accepted step: `done` of `count`.
    virtual void Sent(const AdvertStep& step, int done, int count) = 0;
};

enum class SendEnd { Done, Refused, Silent, Failed };
struct SendResult {
    SendEnd end = SendEnd::Done;
    int sent = 0;         // steps accepted
    std::string message;  // why it ended early, in the user's words
};

SendResult RunSend(const std::vector<AdvertStep>& steps, AdvertPrinter& printer,
                   AdvertSendHost& host);

}  // namespace fp::adv
