#pragma once

#include <string>
#include <vector>

namespace fp::doc {

// The questions after a printer error on a line: the receipt and invoice, and the pharmacy
// receipt and the generator.
inline constexpr const char* kStopSendQuestion = "Drukarka zgłosiła błąd! Czy przerwać transmisję?";
inline constexpr const char* kStopGenerationQuestion =
    "Drukarka zgłosiła błąd! Czy zakończyć generację?";

// One command of a document: its body as the builders make it and the options it is sent
// with.
struct Packet {
    std::string body;
    unsigned options = 3;
    // The printer's error state is checked after it.
    bool checkError = true;
    // A document line: a printer error asks whether to stop (the question of the plan); going
    // on skips to the next packet. Elsewhere a printer error ends the send.
    bool line = false;
};

// Everything a document sends, built before the first byte goes out, so that a bad value
// (a copy count that is no number) stops the send before it starts.
struct SendPlan {
    bool clearInput = true;     // the link input is cleared before the first packet
    bool collect = false;       // written in one piece at the end; an aborted send drops it
    std::string errorQuestion;  // UTF-8
    std::vector<Packet> packets;
};

// What a plan is sent through: the engine behind an editor, or a test's recorder.
class PlanTarget {
public:
    virtual ~PlanTarget() = default;
    virtual void ClearInput() = 0;
    virtual void BeginCollect() = 0;
    virtual void EndCollect() = 0;
    // Drops what was collected, writing nothing.
    virtual void CancelCollect() = 0;
    // Sends one packet and, when it asks, checks the printer's error state. False when the
    // printer reported an error; a link failure throws.
    virtual bool Send(const Packet& packet) = 0;
    // Asks the plan's question after a printer error on a line; true stops the send.
    virtual bool AskStop(const std::string& question) = 0;
    // A printer error outside the lines ends the send: throws the error the user sees.
    virtual void RaisePrinterError() = 0;
    // Asked before each packet: true once the user pressed Stop.
    virtual bool StopPressed() { return false; }
};

enum class SendOutcome {
    Done,
    Stopped,      // the question after a printer error was answered with stop
    UserStopped,  // the user pressed Stop before the last packet
};

// Sends a plan: a printer error on a line asks whether to stop (going on takes the next
// packet); any other error ends the send, and so does Stop. However the send ends before its
// last packet, collected packets are dropped, never written.
SendOutcome RunPlan(const SendPlan& plan, PlanTarget& target);

// "Czas: 1,25 s", shown after a send when the program measures printing time.
std::string ElapsedMessage(long milliseconds, char decimalSeparator);

}  // namespace fp::doc
