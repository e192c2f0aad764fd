#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/printer_model.h"

namespace simtest {

// One fresh printer model driven command by command, with every printout it hands out.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() { Restart(); }

    // A fresh printer again, as each case of a table wants one.
    void Restart() {
        model = fpsim::PrinterModel();
        model.SetPaper([this](const std::string& printout) { printouts.push_back(printout); });
        printouts.clear();
    }

    // The error the printer keeps after the commands (0 when the last one was taken).
    int Run(const std::string& command) {
        model.Execute(command);
        return state.lastError;
    }
    int Run(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) model.Execute(command);
        return state.lastError;
    }
    // Each of the commands must be taken.
    void Ok(const std::vector<std::string>& commands) {
        for (const std::string& c : commands) ASSERT_EQ(Run(c), 0) << c;
    }
    // The reply's body, or "(none)" when the command gets no reply.
    std::string Reply(const std::string& command) {
        const auto reply = model.Execute(command);
        return reply ? reply->body : std::string("(none)");
    }

    // Every printout so far, one after the other.
    std::string Paper() const {
        std::string all;
        for (const std::string& printout : printouts) all += printout;
        return all;
    }
    std::string LastPrintout() const {
        return printouts.empty() ? std::string() : printouts.back();
    }
    // Whether a printout holds the line whole.
    bool Printed(const std::string& line) const {
        for (const std::string& printout : printouts) {
            std::istringstream in(printout);
            for (std::string l; std::getline(in, l);)
                if (l == line) return true;
        }
        return false;
    }

    fpsim::PrinterModel model;
    fpsim::PrinterState& state = model.State();
    std::vector<std::string> printouts;  // handed out so far, in order
};

}  // namespace simtest
