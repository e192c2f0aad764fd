#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <string>

#include "tests/operations/gui/transactions_fixture.h"

namespace optest {

// The dialog against fpsim, with fpsim's configuration at hand.
class ConfigTest : public TransactionsTest {
protected:
    // Waits until fpsim's answer to the control line holds `part`; sends get no reply, so
    // the printer may act a moment after the click. The answer as it stands in the end.
    std::string WaitFor(const std::string& line, const std::string& part,
                        int timeoutMs = 5000) const {
        QElapsedTimer timer;
        timer.start();
        std::string answer = sim->Control(line);
        while (answer.find(part) == std::string::npos && timer.elapsed() < timeoutMs) {
            QTest::qWait(20);
            answer = sim->Control(line);
        }
        return answer;
    }
    bool ConfigShows(const std::string& part) const {
        return WaitFor("config", part).find(part) != std::string::npos;
    }
    // The printer's verdict on the last command that is not a query.
    bool LastError(int code) const {
        const std::string part = " error=" + std::to_string(code) + " ";
        return WaitFor("state", part).find(part) != std::string::npos;
    }
};

// As above, with a printer fresh from the factory: not fiscal and no header programmed.
class FreshPrinterTest : public ConfigTest {
protected:
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        fp::RegionalSettings::Current().decimalSeparator = ',';
        StartSim({"--tcp", "0", "--paper", PaperPath(), "--not-fiscal"});
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
        Engine().OutputDecimalSeparator = '.';
    }
};

}  // namespace optest
