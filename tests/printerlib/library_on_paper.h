#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "printerlib/axo_fiscal_printer.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace fplib {

// The real library connected over TCP to an fpsim of its own that prints to a paper file.
class LibraryOnPaper : public ::testing::Test {
protected:
    void SetUp() override {
        fp.PortConfigString =
            "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
            ";ConnectionTimeout=3000;Timeout=3000";
        fp.SetActive(true);
        ASSERT_TRUE(fp.Active()) << fp.LastErrorMessage();
    }

    std::string Describe() const {
        return fp.LastErrorMessage() + " / " + fp.LastNativeErrorMessage();
    }

    // fpsim hands a printout to the paper before it answers the command that ended it.
    std::string Paper() const {
        std::ifstream in(paperPath);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fptest::TempDir dir;
    std::string paperPath = dir.Path() + "/paper.txt";
    fptest::SimProcess sim{{"--tcp", "0", "--paper", paperPath}};
    TAXOFiscalPrinter fp;
};

}  // namespace fplib
