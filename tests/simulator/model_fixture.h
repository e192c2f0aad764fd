#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/printer_model.h"

namespace simtest {

// One printer model driven command by command, as the tests of a family of commands use it.
class ModelTest : public ::testing::Test {
protected:
    // The error the printer keeps after the command (0 when it was taken).
    int Run(const std::string& command) {
        model.Execute(command);
        return state.lastError;
    }
    void Ok(const std::vector<std::string>& commands) {
        for (const std::string& c : commands) ASSERT_EQ(Run(c), 0) << c;
    }
    // The reply's body, or "(none)" when the command gets no reply.
    std::string Reply(const std::string& command) {
        const auto reply = model.Execute(command);
        return reply ? reply->body : std::string("(none)");
    }

    fpsim::PrinterModel model;
    fpsim::PrinterState& state = model.State();
};

}  // namespace simtest
