// fpdemo --run as a script runs it: the real library against fpsim.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Settings, logs and the simulator's port announcement in a folder of this test's own.
const fptest::TempHome kHome;

std::string TcpPort(const fptest::SimProcess& sim) {
    return "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
           ";ConnectionTimeout=3000;Timeout=3000";
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(FpdemoRun, PrintsTheSampleReceipts) {
    fptest::SimProcess sim;
    const fptest::ProcessResult r = fptest::RunProcess(
        FPDEMO_PATH,
        {"--run", "Receipt1", "Receipt2", "ReadLastReceipt2", "Receipt5", "--port", TcpPort(sim)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.out, "ErrorMessage occured"), 0) << r.out;
    EXPECT_EQ(Count(r.out, "OpenReceipt: OK"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "ReceiptItem: OK"), 2 + 2 + 7) << r.out;
    EXPECT_EQ(Count(r.out, "CloseReceipt: OK"), 1) << r.out;
    EXPECT_EQ(Count(r.out, "CloseReceiptEx: OK"), 2) << r.out;
    EXPECT_EQ(sim.JournalCount("$y", 2), 2);
    // Names read back from the printer come in its code page and are shown as they were sold.
    EXPECT_NE(r.out.find("ReadLastReceiptItems\n  [0]\n   Number: 1\n   Name: Mąka wrocławska\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(sim.JournalCount("$e", 1), 1);
}

TEST(FpdemoRun, ReadsTheDeviceInformationBack) {
    fptest::SimProcess sim;
    const std::vector<std::string> reads = {
        "Refresh",        "ReadDeviceStatus", "ReadDLEStatus",      "ReadDLEStatusV",
        "ReadDLEStatusS", "ReadLastError",    "RefreshPrinterInfo", "ReadPrinterInfo_PrnInfo",
        "ReadClock",      "ReadVersion"};
    std::vector<std::string> args = {"--run"};
    args.insert(args.end(), reads.begin(), reads.end());
    args.insert(args.end(), {"--port", TcpPort(sim)});
    const fptest::ProcessResult r = fptest::RunProcess(FPDEMO_PATH, args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.out, "ErrorMessage occured"), 0) << r.out;
    EXPECT_EQ(Count(r.out, ": OK"), static_cast<int>(reads.size())) << r.out;
    EXPECT_NE(r.out.find("RefreshPrinterInfo:\n   LastNativeError        : 0\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ReadClock:\n   "), std::string::npos);

    // The transmission log of the last command lies in the program's data folder.
    std::ifstream log(kHome / "config/Vormena/fpdemo/AXOFiscalPrinterLib.log");
    std::string first;
    ASSERT_TRUE(std::getline(log, first));
    EXPECT_NE(first.find(" > <ESC>P#v<ESC>\\"), std::string::npos) << first;
}

TEST(FpdemoRun, OverTheSimulatorsSerialPort) {
    fptest::SimProcess sim({"--tcp", "0", "--register", "COM6"});
    const fptest::ProcessResult r = fptest::RunProcess(
        FPDEMO_PATH, {"--run", "ReadClock", "AbortedReceipt", "--port",
                      "PortName=COM6;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;"
                      "ReadTimeout=3000;WriteTimeout=500;UseReadBuffer=1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.out, "ErrorMessage occured"), 0) << r.out;
    EXPECT_NE(r.out.find("AbortReceipt: OK"), std::string::npos) << r.out;
}

TEST(FpdemoRun, HonestAboutWhatItCannotDo) {
    fptest::SimProcess sim;
    const fptest::ProcessResult r =
        fptest::RunProcess(FPDEMO_PATH, {"--run", "Receipt6", "--port", TcpPort(sim)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The sample pays less than the receipt and its deposits come to.
    EXPECT_NE(r.out.find("CloseReceiptEx: ErrorMessage occured\n"
                         "   LastError: The printer reported error 30; the receipt is still "
                         "open on the printer\n"
                         "   LastNativeError: Nieprawidłowa wartość płatności\n"),
              std::string::npos)
        << r.out;

    const fptest::ProcessResult hub = fptest::RunProcess(
        FPDEMO_PATH, {"--run", "ReadClock", "--port", "PortName=AXOCommHub;HubChannelID=1"});
    EXPECT_EQ(hub.exitCode, 0);
    EXPECT_NE(hub.out.find("The communication hub is not available"), std::string::npos) << hub.out;
}

// The invoice's footer fills the three lines its end has, and the closing text goes as its
// system number: the close that the printer books is reported as done, once.
TEST(FpdemoRun, Invoice2ReportsTheInvoiceThePrinterBooked) {
    fptest::SimProcess sim;
    const fptest::ProcessResult r =
        fptest::RunProcess(FPDEMO_PATH, {"--run", "Invoice2", "--port", TcpPort(sim)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nInvoiceCloseEx: OK\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nInvoiceFinalize: OK\n"), std::string::npos) << r.out;
    const std::string state = sim.Control("state");
    EXPECT_NE(state.find(" mode=idle "), std::string::npos) << state;
    EXPECT_NE(state.find(" invoices=1 "), std::string::npos) << state;
}

// A printer that stopped answering ends the scenario at the first time-out, with one message,
// instead of each call waiting its time-out in turn.
TEST(FpdemoRun, AStalledPrinterStopsTheScenarioAtOnce) {
    fptest::SimProcess sim;
    ASSERT_EQ(sim.Control("fault noreply 1000"), "ok");
    const std::string port =
        "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
        ";ConnectionTimeout=3000;Timeout=300";
    const fptest::ProcessResult r =
        fptest::RunProcess(FPDEMO_PATH, {"--run", "Receipt255", "--port", port});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.out, "ErrorMessage occured"), 1) << r.out;
    EXPECT_NE(r.out.find("did not answer within 300 ms"), std::string::npos) << r.out;
    EXPECT_EQ(Count(r.err, "\n"), 1) << r.err;
    EXPECT_NE(r.err.find("Receipt255: The printer did not answer in time"), std::string::npos)
        << r.err;
}

// --run prints each report as it comes: the send of the second-port exchange is out while its
// read still waits a minute for an answer that never comes.
TEST(FpdemoRun, PrintsEachLineAsItComes) {
    fptest::SimProcess sim;
    const std::string port =
        "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
        ";ConnectionTimeout=3000;Timeout=60000";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(FPDEMO_PATH, FPDEMO_PATH, "--run", "ECRPCToPC2", "--port", port.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    // Bounded only so that a fault cannot hang the suite; the line comes at once.
    for (int polls = 0; polls < 300 && seen.find(": OK\n") == std::string::npos; ++polls) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<std::size_t>(n));
    }
    int status = 0;
    const bool stillRunning = waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    close(out[0]);
    EXPECT_TRUE(stillRunning);
    EXPECT_NE(seen.find("PC -> PC2\n   Send: <STX>DA#12    <ETX>3EE1\n: OK\n"), std::string::npos)
        << seen;
}

// A scenario that fails inside its receipt cancels it: the next one starts clean.
TEST(FpdemoRun, AScenarioThatFailsInsideAReceiptCancelsIt) {
    fptest::SimProcess sim;
    const fptest::ProcessResult r =
        fptest::RunProcess(FPDEMO_PATH, {"--run", "Receipt6", "Receipt1", "--port", TcpPort(sim)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.out, "ErrorMessage occured"), 1) << r.out;
    EXPECT_NE(r.out.find("CloseReceiptEx: ErrorMessage occured"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("AbortReceipt: OK\nOpenReceipt: OK"), std::string::npos) << r.out;
    EXPECT_NE(sim.Control("state").find(" mode=idle "), std::string::npos) << sim.Control("state");
    EXPECT_NE(sim.Control("state").find(" receipts=1 "), std::string::npos) << sim.Control("state");
}

TEST(FpdemoRun, RefusesUnknownNamesBeforeRunningAnything) {
    fptest::SimProcess sim;
    const fptest::ProcessResult r = fptest::RunProcess(
        FPDEMO_PATH, {"--run", "ReadClock", "NoSuchCommand", "--port", TcpPort(sim)});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("NoSuchCommand"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(sim.Journal().empty());

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--run"}, {"--run", "ReadClock", "--port"}, {"--bogus"}, {"--run", "Basic"}}) {
        EXPECT_EQ(fptest::RunProcess(FPDEMO_PATH, args).exitCode, 2) << args.back();
    }
}

}  // namespace
