// fpcli send and status against fpsim, as a user runs them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>

namespace {

// Runs the fpcli binary at FPCLI_PATH with the given arguments and hands back its exit code,
// stdout and stderr for the checks below.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

class FpcliLink : public ::testing::Test {
protected:
    // Each test gets its own simulator, which has both a pty and a TCP listener; the TCP port is
    // read back through TcpPort() instead of being fixed, and Tcp() turns it into fpcli's
    // "tcp:host:port" form.
    fptest::SimProcess sim{{"--tcp", "0"}};
    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }
};

TEST_F(FpcliLink, SendPrintsTheExchange) {
    // The same exchange is checked over the pty and over TCP, so both links must print
    // byte-for-byte the same lines.
    for (const std::string& port : {sim.PtyPath(), Tcp()}) {
        auto r = Cli({"send", "--port", port, "--options", "2", "#v"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // One "> " line for the frame sent and one "< " line for the reply, with control bytes
        // spelled as <ESC> and the like.
        EXPECT_EQ(r.out, "> <ESC>P#v<ESC>\\\n< <ESC>P1#RTRIVEL ONLINE<ESC>\\\n") << port;
    }
    // HS: the frame, the printer's ACK frame, then its data frame.
    auto hs = Cli({"send", "--port", sim.PtyPath(), "--kind", "1", "--options", "2", "#v"});
    EXPECT_EQ(hs.exitCode, 0) << hs.err;
    // Exactly three newline-ended lines, so no extra frame or retry line may appear in HS mode.
    EXPECT_EQ(std::count(hs.out.begin(), hs.out.end(), '\n'), 3);
    EXPECT_NE(hs.out.find("< <SOH>TalmorHS v.4.30   <STX><FS>00T<ACK><ETX>05CE<EOT>\n"),
              std::string::npos);
    // A one-byte request reads its one status byte.
    auto enq = Cli({"send", "--port", sim.PtyPath(), "--options", "0", "<ENQ>"});
    EXPECT_EQ(enq.exitCode, 0) << enq.err;
    // Only the first 8 characters are pinned, which is the exact length of "> <ENQ>\n"; the status
    // byte line after it is not checked.
    EXPECT_EQ(enq.out.substr(0, 8), "> <ENQ>\n");
}

TEST_F(FpcliLink, RepeatPrintsTheSummaryLine) {
    auto r =
        Cli({"send", "--port", sim.PtyPath(), "--options", "2", "--repeat", "5", "--quiet", "#s"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // regex_match must match the whole output, so with --quiet nothing may be printed but this
    // single summary line, each time given with two decimals.
    EXPECT_TRUE(std::regex_match(
        r.out, std::regex("exchanges: 5, median: [0-9]+\\.[0-9]{2} ms, p95: [0-9]+\\.[0-9]{2} ms, "
                          "wire: [0-9]+\\.[0-9]{2} ms\n")))
        << r.out;
}

TEST_F(FpcliLink, StatusDecodesTheFullStatus) {
    auto r = Cli({"status", "--port", sim.PtyPath()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Each of the two lines is 10 characters long, hence the 20; these are the same byte values
    // that OddPrinter answers ENQ and DLE with.
    EXPECT_EQ(r.out.substr(0, 20), "ENQ: 0x6D\nDLE: 0x74\n");
    EXPECT_NE(r.out.find("Ostatni błąd: 0\nTryb fiskalny = 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("PTU G = ZW\n"), std::string::npos);
    EXPECT_NE(r.out.find("Numer unikatowy = VTA12345678\n"), std::string::npos);
}

// A printer that answers ENQ and DLE in form but every command with `reply`: one
// connection, bounded in time.
class OddPrinter {
public:
    // The address is zeroed, so sin_port is 0 and the kernel picks a free loopback port, which
    // getsockname reads back into port_.
    explicit OddPrinter(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), size);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size);
        port_ = ntohs(addr.sin_port);
        // The thread starts only after the socket is listening and port_ is set, so a client given
        // Port() can connect at once.
        thread_ = std::thread([this] { Serve(); });
    }
    // join runs after shutdown, and Serve gives up by itself after 10 s without a connection or
    // without data, which bounds how long the destructor can wait.
    ~OddPrinter() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    // The port is in host byte order, ready for std::to_string in a "tcp:" port spec.
    std::uint16_t Port() const { return port_; }

private:
    // Accepts a single connection and answers per complete request: a lone ENQ (0x05) or DLE
    // (0x10) at the front of the buffer gets 'm' or 't', anything up to and including ESC
    // backslash gets reply_, and an unfinished frame waits in pending for the next read. For
    // example, pending "\x05\x1bP#s\x1b\\\x10" yields "m", then reply_, then "t".
    void Serve() {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, 10000) != 1) return;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) return;
        std::string pending;
        char buffer[512];
        pollfd in{fd, POLLIN, 0};
        // Serving ends after 10 s of silence, on end of stream or on a read error.
        while (::poll(&in, 1, 10000) == 1) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            std::string out;
            for (std::size_t end; !pending.empty();) {
                // Only the first byte of the buffer is tested, so an ENQ or DLE byte inside a
                // command frame counts as part of that command.
                if (pending[0] == '\x05' || pending[0] == '\x10') {
                    out += pending[0] == '\x05' ? 'm' : 't';
                    pending.erase(0, 1);
                } else if ((end = pending.find("\x1b\\")) != std::string::npos) {
                    out += reply_;
                    pending.erase(0, end + 2);
                } else {
                    break;
                }
            }
            // All answers for one read go out in a single write; a failed write stops the serving.
            if (!out.empty() && ::write(fd, out.data(), out.size()) < 0) break;
        }
        ::close(fd);
    }

    std::string reply_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// Each question's answer is taken only in its form: noise, a stray byte or another
// command's reply is a line fault or no status, never a status.
TEST_F(FpcliLink, StatusThatIsNoStatusExitsOne) {
    // ASSERT rather than EXPECT: without the fault armed, the checks below would test nothing.
    ASSERT_EQ(sim.Control("fault garbage 1 1"), "ok");  // 0xFF before the ENQ answer
    auto noise = Cli({"status", "--port", Tcp(), "--timeout", "500"});
    EXPECT_EQ(noise.exitCode, 1) << noise.out;
    EXPECT_NE(noise.err.find("<#$FF> zamiast odpowiedzi na pytanie ENQ"), std::string::npos)
        << noise.err;

    // Two replies that are not a status: a well-formed frame of another command and a frame with
    // garbage bytes. Both must be rejected the same way.
    for (const std::string& reply : {std::string("\x1bP1#C26;12;13;19;50;\x1b\\"),
                                     std::string("\x1bP\xFF\x01garbage\x1b\\")}) {
        // A fresh OddPrinter for each reply, since it serves only one connection; its destructor
        // joins the thread before the next iteration.
        OddPrinter printer(reply);
        auto r = Cli({"status", "--port", "tcp:127.0.0.1:" + std::to_string(printer.Port()),
                      "--timeout", "500"});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find("Odpowiedź drukarki nie jest statusem"), std::string::npos) << r.err;
    }

    // A device that answers every question with zeros.
    auto zeros = Cli({"status", "--port", "/dev/zero", "--timeout", "500"});
    EXPECT_EQ(zeros.exitCode, 1) << zeros.out;
    EXPECT_NE(zeros.err.find("<#$00> zamiast odpowiedzi na pytanie ENQ"), std::string::npos)
        << zeros.err;
}

TEST_F(FpcliLink, FailuresPrintThePolishMessageAndExitNonZero) {
    // One exchange goes unanswered; the 300 ms timeout keeps the wait short.
    sim.Control("fault noreply 1");
    auto timeout = Cli({"send", "--port", sim.PtyPath(), "--timeout", "300", "#s"});
    EXPECT_EQ(timeout.exitCode, 1);
    // A question known to be answered that was not is a printer gone silent.
    EXPECT_NE(timeout.err.find("Drukarka przestała odpowiadać"), std::string::npos) << timeout.err;

    // The path as typed, said once; not the COM name the engine knows it by.
    auto missing = Cli({"status", "--port", sim.Dir() + "/no-such-device"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("Nie można otworzyć portu " + sim.Dir() + "/no-such-device"),
              std::string::npos)
        << missing.err;
    // The message must name only the typed path, fit on one line, and never show COM99.
    EXPECT_EQ(missing.err.find("COM99"), std::string::npos) << missing.err;
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;

    // A file name typed with control bytes cannot steer the terminal.
    auto escaped = Cli({"print", "--port", sim.PtyPath(), "/tmp/a\x1b[2Jb\nc.par"});
    EXPECT_EQ(escaped.exitCode, 2);
    EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos) << escaped.err;
    EXPECT_EQ(std::count(escaped.err.begin(), escaped.err.end(), '\n'), 1) << escaped.err;

    // Nothing is expected to listen on loopback port 1, so the connection is refused and TCP gets
    // its own message.
    auto refused = Cli({"status", "--port", "tcp:127.0.0.1:1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("Nie można nawiązać połączenia TCP/IP."), std::string::npos)
        << refused.err;

    // A missing --port is a usage error: exit 2 and an English message, not a link failure.
    auto usage = Cli({"send", "#s"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("--port is required"), std::string::npos);
}

TEST_F(FpcliLink, SilentPrinterIsAFailureOnEveryLink) {
    for (const std::string& port : {sim.PtyPath(), Tcp()}) {
        // The fault is armed again on each pass because the previous run uses it up.
        sim.Control("fault noreply 1");
        auto r = Cli({"send", "--port", port, "--timeout", "300", "#s"});
        EXPECT_EQ(r.exitCode, 1) << port << r.out;
        EXPECT_FALSE(r.err.empty()) << port;
    }
    sim.Control("fault noreply 1");
    auto status = Cli({"status", "--port", Tcp(), "--timeout", "300"});
    EXPECT_EQ(status.exitCode, 1) << status.out;
    // A status run over TCP reports the silence with its own English wording.
    EXPECT_NE(status.err.find("did not reply"), std::string::npos) << status.err;
}

TEST_F(FpcliLink, VanishedDeviceIsToldOnce) {
    sim.Control("fault disconnect 1");
    auto r = Cli({"send", "--port", sim.PtyPath(), "#s"});
    EXPECT_EQ(r.exitCode, 1);
    // The device came back under its old path, or it did not: one message either way.
    const bool restarted = r.err.find("Konieczny był restart komunikacji.") != std::string::npos;
    const bool closed = r.err.find("przestał działać") != std::string::npos;
    EXPECT_NE(restarted, closed) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

TEST(FpcliFlood, ReplyWithoutAnEndIsCutAtItsMaximum) {
    // A peer that answers with an endless stream and never a frame end.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    // Sends 64 KiB blocks until send fails, which happens once fpcli closes its end. MSG_NOSIGNAL
    // turns that into an error return instead of a SIGPIPE that would kill the test.
    std::thread peer([listener] {
        const int client = ::accept(listener, nullptr, nullptr);
        const std::string block(64 * 1024, 'x');
        while (::send(client, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
        }
        ::close(client);
    });
    // The 60 s timeout is far above the test's needs, so only the reply size limit can end the
    // exchange.
    auto r = Cli({"send", "--port", "tcp:127.0.0.1:" + std::to_string(ntohs(addr.sin_port)),
                  "--timeout", "60000", "#s"});
    // The join comes after fpcli has exited and closed its socket, which is what stops the peer's
    // send loop.
    peer.join();
    ::close(listener);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Odpowiedź drukarki przekroczyła 65536 bajtów"), std::string::npos)
        << r.err;
}

TEST_F(FpcliLink, ExplicitKindAndTextAfterDoubleDash) {
    // Kind 2 frames in STX ... ETX; the settings' mapping of 2 to 0 does not apply here.
    auto taxi = Cli({"send", "--port", sim.PtyPath(), "--kind", "2", "--options", "2", "#v"});
    EXPECT_EQ(taxi.exitCode, 0) << taxi.err;
    EXPECT_EQ(taxi.out.substr(0, 7), "> <STX>") << taxi.out;
    // The simulator's journal must hold exactly one STX frame, showing kind 2 reached the printer
    // in that framing.
    EXPECT_EQ(sim.JournalCount("<STX>"), 1);

    // After "--" the text is framed just as it is without the separator.
    auto dashed = Cli({"send", "--port", sim.PtyPath(), "--options", "2", "--", "#v"});
    EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
    EXPECT_EQ(dashed.out.substr(0, dashed.out.find('\n')), "> <ESC>P#v<ESC>\\");
    // "frame" only prints the frame, with no port; "--v" after "--" is text, not an option.
    auto framed = Cli({"frame", "--options", "2", "--", "--v"});
    EXPECT_EQ(framed.exitCode, 0) << framed.err;
    EXPECT_EQ(framed.out, "<ESC>P--v<ESC>\\\n");
}

}  // namespace

namespace {

class FpcliRun : public ::testing::Test {
protected:
    // Every call rewrites the same script.txt. Binary mode keeps "\r\n" as written, and the
    // temporary stream is flushed and closed before the path is returned.
    std::string Script(const std::string& text) {
        const std::string path = dir / "script.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // dir is declared before sim, so it is built first and outlives the simulator.
    fptest::TempDir dir;
    fptest::SimProcess sim{{"--no-tcp"}};
};

TEST_F(FpcliRun, SendsEachLineAndReadsTheReports) {
    auto r = Cli({"run", "--port", sim.PtyPath(), "--error-mode", "3",
                  Script("0$h\n1$lChleb<CR>2<CR>A/3.50/7.00/\r\n\n1;0$eK1<CR>7.00/7.00/\n")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "> <ESC>P2#e8B<ESC>\\");  // the mode goes first
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8);  // four commands, four reports
    EXPECT_EQ(sim.JournalCount("<ESC>P1;0$eK1<CR>7.00/7.00/"), 1);
}

TEST_F(FpcliRun, StopsAtTheFirstPrinterError) {
    auto r = Cli({"run", "--port", sim.PtyPath(), "--error-mode", "3",
                  Script("0$lChleb<CR>2<CR>A/3.50/7.00/\n0$h\n")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Kod błędu: 21\nOpis błędu: Paragon nie został rozpoczęty"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("script.txt:1:"), std::string::npos) << r.err;
    EXPECT_EQ(sim.JournalCount("0$h", 1, 300), 0);  // nothing after the refused line

    // In a status mode the status read after the command tells of the error.
    auto status = Cli({"run", "--port", sim.PtyPath(), "--error-mode", "1",
                       Script("0$lChleb<CR>2<CR>A/3.50/7.00/\n")});
    EXPECT_EQ(status.exitCode, 1);
    EXPECT_NE(status.err.find("Ostatni błąd = Paragon nie został rozpoczęty (Kod błędu: 21)"),
              std::string::npos)
        << status.err;
    EXPECT_NE(status.err.find("Kod błędu: 21\nOpis błędu: "), std::string::npos) << status.err;

    // A script that does not exist is an input error, exit 2, unlike the printer failures that
    // give 1.
    auto missing = Cli({"run", "--port", sim.PtyPath(), dir / "none.txt"});
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(FpcliRun, AFileThatIsNoFileSendsNothing) {
    // A directory and a character device both fail with "cannot read", and the empty journal shows
    // that not even the error mode command went out.
    for (const std::string& path : {dir.Path(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        auto r = Cli({"run", "--port", sim.PtyPath(), path});
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(sim.Journal().empty());
}

TEST_F(FpcliRun, ARefusedLineEndsTheRunInTheDisplayModeToo) {
    auto r = Cli({"run", "--port", sim.PtyPath(), "--error-mode", "0", Script("1$d\n#Q\n1$d\n")});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.err.find("Kod błędu: 1022"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("script.txt:2:"), std::string::npos) << r.err;
    EXPECT_EQ(sim.JournalCount("1$d", 2, 300), 1);
}

TEST_F(FpcliRun, RefusedErrorModeIsReportedBeforeAnyLine) {
    // Once the printer reports errors by code, the mode's own refusal comes back as a report.
    ASSERT_EQ(Cli({"run", "--port", sim.PtyPath(), "--error-mode", "3", Script("")}).exitCode, 0);
    sim.Control("fault refuse 1");
    auto r = Cli(
        {"run", "--port", sim.PtyPath(), "--error-mode", "3", "--timeout", "300", Script("0$h\n")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("did not accept error mode 3"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("script.txt:1:"), std::string::npos) << r.err;
    EXPECT_EQ(sim.JournalCount("0$h", 1, 300), 0);
}

}  // namespace
