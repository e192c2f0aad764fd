#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/money.h"

namespace fpsim {

struct Options {
    std::string link;                   // --link: symbolic link to the pty
    std::string registerName;           // --register: COM name announced in the port registry
    std::optional<int> tcpPort = 6001;  // nothing with --no-tcp
    int baud = 0;                       // 0: no pacing
    std::string journal;
    std::string control;
    std::vector<std::string> faults;  // NAME=COUNT[:ARG]
    std::string paper;                // --paper: printouts as UTF-8 text
    int charset = 3;                  // of the texts received: 0..3, Mazovia by default
    std::string hub;                  // --hub: the hub service's socket
    std::optional<fp::Money> cash;    // --cash: the till float; nothing: the printer's default
    std::string model;                // --model: the printer it poses as; empty: the default
    bool notFiscal = false;           // --not-fiscal: fresh from the factory
    bool battery = false;             // --battery: runs on its accumulator
    // --keygen-delay: how long "@GKEY" takes to make the keys, in ms (online models).
    std::optional<int> keygenDelayMs;
    std::string state;  // --state: the printer's state kept across restarts
    // Capacity: records of the fiscal memory, daily reports it takes, lines on a paper roll
    // (0: a roll that never ends).
    std::size_t memoryRecords = 8000;
    std::size_t dailyReports = 1830;
    long paperLines = 0;
    bool view = false;  // --view: fpsim-view beside it
    bool help = false;
};

// What the options make of a fresh printer, as a state file records it.
std::string SetupText(const Options& options);

// Throws fp::Error with a message for the user.
Options ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace fpsim
