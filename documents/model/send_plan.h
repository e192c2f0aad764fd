#pragma once

#include <string>
#include <vector>

namespace fp::doc {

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

// "Czas: 1,25 s", shown after a send when the program measures printing time.
std::string ElapsedMessage(long milliseconds, char decimalSeparator);

}  // namespace fp::doc
