// fpcli sniff between a client and fpsim, as a technician runs it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/file_bytes.h"
#include "core/ini_file.h"
#include "core/notation.h"
#include "core/unique_fd.h"
#include "links/port_registry.h"
#include "operations/model/online/transmission_log.h"
#include "tests/support/line_process.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

using fp::ops::online::Log;

// Each call runs fpcli as its own process and waits for it to end; the sniff itself runs through
// LineProcess instead, so its output can be read while it is still running.
fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

// Puts "sniff --port PORT" first and then the test's extra options in their given order; "more" is
// taken by value because it is only read from.
std::vector<std::string> SniffArgs(const std::string& port, std::vector<std::string> more) {
    std::vector<std::string> args = {"sniff", "--port", port};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Two lines: bread in A, milk in B.
constexpr const char* kReceiptFile =
    "[Type]\nONLINE=1\n"
    "[Bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=1\n22=B\n23=2.99\n"
    "[Ending]\nCash=10\n";

// A frame line: clock time, direction, the frame in printable notation.
const std::regex kFrameLine(R"(\d\d:\d\d:\d\d\.\d{3} ([<>]) (.*))");

// One entry per frame line of the sniff's output, with the text kept in printable notation;
// TextToSequence turns it back into bytes.
struct Frames {
    std::vector<std::string> sent;      // printable, in order
    std::vector<std::string> received;  // printable, in order
    // Starts true and becomes false at the first frame line that is not directly followed by an
    // indented decoding line.
    bool explained = true;              // each frame line followed by its decoding
};

// Lines that do not match kFrameLine, such as decodings and notices, are skipped; m[2] is the
// frame text after the direction mark.
Frames FramesOf(const std::vector<std::string>& lines) {
    Frames frames;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, kFrameLine)) continue;
        (m[1] == ">" ? frames.sent : frames.received).push_back(m[2]);
        // A frame on the last line can have no decoding after it, so the bounds check makes
        // explained false in that case.
        frames.explained =
            frames.explained && i + 1 < lines.size() && lines[i + 1].starts_with("  ");
    }
    return frames;
}

// Only pieces that end in '\n' are kept: "a\nb" gives {"a"}, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// Reads the sniff's lines until one shows a frame going `direction` ('>' or '<').
bool AwaitFrame(fptest::LineProcess& sniff, char direction) {
    // Lines that are not frames, or frames going the other way, are read and dropped.
    for (;;) {
        const std::string line = sniff.NextLine();
        // An empty result ends the wait with false, so the caller's ASSERT fails instead of
        // waiting here.
        if (line.empty()) return false;
        std::smatch m;
        // m[1] holds the single direction character, '>' for a frame sent to the printer and '<'
        // for one received from it.
        if (std::regex_match(line, m, kFrameLine) && m[1].str()[0] == direction) return true;
    }
}

// A file that is missing or cannot be read becomes empty text, and a file with other than one
// section gives an empty Log; either way the callers' size checks then fail.
Log ReadLogFile(const std::string& path) {
    // With the log's own size cap, as the log window reads it.
    fp::IniFile file;
    file.Parse(fp::ReadWholeFile(path, fp::ops::online::kMaxLogFileBytes).value_or(""));
    const auto sections = fp::ops::online::LogSections(file);
    if (sections.size() != 1) return {};
    return fp::ops::online::ReadLog(file, sections.front());
}

// TempHome gives fpcli a home folder of its own, so port names registered with --register land in
// a registry made for the test.
class FpcliSniff : public ::testing::Test {
protected:
    fptest::TempHome home;
    fptest::TempDir dir;
};

TEST_F(FpcliSniff, ReceiptPassesUnchangedAndIsLogged) {
    fptest::WriteText(dir / "zakupy.par", kReceiptFile);
    // The same receipt printed straight to a separate simulator gives the reference: the output,
    // journal and state that the run through the sniff must match.
    fptest::SimProcess direct{{"--no-tcp"}};
    auto plain =
        Cli({"print", "--port", direct.PtyPath(), "--timeout", "2000", dir / "zakupy.par"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;

    fptest::SimProcess sim{{"--no-tcp"}};
    fptest::LineProcess sniff(
        FPCLI_PATH, SniffArgs(sim.PtyPath(), {"--listen-pty", "--once", "--log", dir / "t.log"}));
    // The sniff announces the pseudo-terminal it offers on a line starting with "pty: "; the
    // client prints through that path.
    const std::string pty = sniff.LineStartingWith("pty: ");
    ASSERT_FALSE(pty.empty());
    auto through = Cli({"print", "--port", pty, "--timeout", "2000", dir / "zakupy.par"});
    EXPECT_EQ(through.exitCode, 0) << through.err;
    EXPECT_EQ(through.out, plain.out);
    // With --once the client closing its port ends the sniff.
    EXPECT_EQ(sniff.Wait(), 3);
    EXPECT_NE(sniff.Err().find("the sales program closed the pseudo-terminal"), std::string::npos)
        << sniff.Err();

    // The simulator may still be handling the last frames after the client has ended, so the test
    // waits until its journal is at least as long as the reference journal.
    const auto journal =
        sim.JournalWhen([&](const auto& lines) { return lines.size() >= direct.Journal().size(); });
    EXPECT_FALSE(journal.empty());
    EXPECT_EQ(journal, direct.Journal());
    // Same final state as the direct run: the sniff delivered the receipt without changing it.
    EXPECT_EQ(sim.Control("state"), direct.Control("state"));

    const Frames frames = FramesOf(sniff.Lines());
    EXPECT_TRUE(frames.explained);
    ASSERT_GE(frames.sent.size(), journal.size());
    // What the client printed as its traffic, the sniff saw frame by frame.
    std::string clientSent, clientReceived;
    // Client lines marked "> " and "< " are turned back into bytes and joined, so the comparison
    // does not depend on the sniff splitting the traffic into frames at the same points as the
    // client.
    for (const std::string& line : SplitLines(through.out)) {
        if (line.starts_with("> ")) clientSent += fp::TextToSequence(line.substr(2));
        if (line.starts_with("< ")) clientReceived += fp::TextToSequence(line.substr(2));
    }
    std::string sniffSent, sniffReceived;
    for (const std::string& f : frames.sent) sniffSent += fp::TextToSequence(f);
    for (const std::string& f : frames.received) sniffReceived += fp::TextToSequence(f);
    // The XON the client's serial device sends when it clears the line is on the wire, but
    // not among the client's own traffic lines.
    EXPECT_NE(sniffSent.find('\x11'), std::string::npos);
    // The XON is removed only after checking that it is there, so that the sent bytes can be
    // compared with the client's own lines.
    std::erase(sniffSent, '\x11');
    EXPECT_EQ(sniffSent, clientSent);
    EXPECT_EQ(sniffReceived, clientReceived);

    const Log log = ReadLogFile(dir / "t.log");
    // One log entry for each frame line shown on the terminal, in both directions.
    ASSERT_EQ(log.size(), frames.sent.size() + frames.received.size());
    std::size_t sent = 0, received = 0;
    for (const auto& item : log) {
        EXPECT_TRUE(
            std::regex_match(item.time, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3})")))
            << item.time;
        // The log names the port "COM1" although the sniff talks to a pseudo-terminal path.
        EXPECT_EQ(item.port, "COM1");
        // Direction 0 is a frame sent to the printer, any other value a received one; each
        // direction has its own index, so the order is checked within each direction.
        if (item.direction == 0) {
            ASSERT_LT(sent, frames.sent.size());
            EXPECT_EQ(item.data, fp::TextToSequence(frames.sent[sent++]));
        } else {
            ASSERT_LT(received, frames.received.size());
            EXPECT_EQ(item.data, fp::TextToSequence(frames.received[received++]));
        }
    }
    struct stat info {};
    ASSERT_EQ(stat((dir / "t.log").c_str(), &info), 0);
    // Only the owner may read or write the log, since it keeps frames exactly as they went.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FpcliSniff, TcpListenerPassesTheExchange) {
    // The simulator is reached over TCP only for this test; TcpPort gives the port the system
    // chose.
    fptest::SimProcess sim{{"--tcp", "0"}};
    const std::string printer = "tcp:127.0.0.1:" + std::to_string(sim.TcpPort());
    auto plain = Cli({"send", "--port", printer, "--options", "2", "#v"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;

    fptest::LineProcess sniff(FPCLI_PATH,
                              SniffArgs(printer, {"--listen", "tcp:127.0.0.1:0", "--once"}));
    const std::string listen = sniff.LineStartingWith("listen: ");
    // The sniff listens on port 0 and reports the port it was actually given, which must not be 0.
    ASSERT_TRUE(std::regex_match(listen, std::regex(R"(127\.0\.0\.1:[1-9]\d*)"))) << listen;
    // The address is announced without the scheme, so the client adds "tcp:".
    auto through = Cli({"send", "--port", "tcp:" + listen, "--options", "2", "#v"});
    EXPECT_EQ(through.exitCode, 0) << through.err;
    EXPECT_EQ(through.out, plain.out);
    EXPECT_EQ(sniff.Wait(), 3);
    EXPECT_NE(sniff.Err().find("the sales program closed the connection"), std::string::npos)
        << sniff.Err();
    const Frames frames = FramesOf(sniff.Lines());
    // The whole exchange is one frame each way: the version query and its reply.
    EXPECT_EQ(frames.sent, std::vector<std::string>{"<ESC>P#v<ESC>\\"});
    EXPECT_EQ(frames.received, std::vector<std::string>{"<ESC>P1#RTRIVEL ONLINE<ESC>\\"});
}

// Without --once a sales program that opens the port for each job is served every time, into
// one log, until Ctrl+C.
TEST_F(FpcliSniff, KeepsServingUntilStopped) {
    // The same checks run once with a pseudo-terminal and once with a TCP listener, each with its
    // own simulator and log.
    for (const bool tcp : {false, true}) {
        SCOPED_TRACE(tcp ? "tcp" : "pty");
        fptest::SimProcess sim{{"--no-tcp"}};
        const std::string logPath = dir / (tcp ? "tcp.log" : "pty.log");
        std::vector<std::string> offer = {"--log", logPath, "--listen-pty"};
        // The comma operator first turns "--listen-pty" into "--listen" and then adds the address
        // after it.
        if (tcp) offer.back() = "--listen", offer.push_back("tcp:127.0.0.1:0");
        fptest::LineProcess sniff(FPCLI_PATH, SniffArgs(sim.PtyPath(), offer));
        const std::string offered = sniff.LineStartingWith(tcp ? "listen: " : "pty: ");
        ASSERT_FALSE(offered.empty());
        const std::string through = tcp ? "tcp:" + offered : offered;
        // Each command is a separate client process that opens and closes the port; waiting for
        // the reply frame before the next one keeps the three exchanges apart.
        for (const char* command : {"#v", "#c", "#v"}) {
            SCOPED_TRACE(command);
            auto r =
                Cli({"send", "--port", through, "--options", "2", "--timeout", "2000", command});
            EXPECT_EQ(r.exitCode, 0) << r.err;
            ASSERT_TRUE(AwaitFrame(sniff, '<'));
        }
        // Without --once only SIGINT ends the sniff, and then with exit code 0.
        sniff.Signal(SIGINT);
        EXPECT_EQ(sniff.Wait(), 0) << sniff.Err();
        // The notice about serving again shows that the sniff kept going after a client closed.
        EXPECT_NE(sniff.Err().find(" again"), std::string::npos) << sniff.Err();
        const Log log = ReadLogFile(logPath);
        std::vector<std::string> sent;
        // Only entries starting with ESC P are kept, which drops other bytes sent on the line,
        // such as an XON; all three commands must be in the one log, in order.
        for (const auto& item : log)
            if (item.direction == 0 && item.data.starts_with("\x1bP")) sent.push_back(item.data);
        EXPECT_EQ(sent,
                  (std::vector<std::string>{"\x1bP#v\x1b\\", "\x1bP#c\x1b\\", "\x1bP#v\x1b\\"}));
    }
}

// The printer going ends the sniff, also while it still waits for its TCP client.
TEST_F(FpcliSniff, VanishedPrinterEndsIt) {
    for (const bool tcp : {false, true}) {
        SCOPED_TRACE(tcp ? "tcp" : "pty");
        // Held in a unique_ptr so the simulator can be ended in the middle of the test.
        auto sim = std::make_unique<fptest::SimProcess>(std::vector<std::string>{"--tcp", "0"});
        const std::string printer =
            tcp ? "tcp:127.0.0.1:" + std::to_string(sim->TcpPort()) : sim->PtyPath();
        fptest::LineProcess sniff(
            FPCLI_PATH,
            SniffArgs(printer, tcp ? std::vector<std::string>{"--listen", "tcp:127.0.0.1:0"}
                                   : std::vector<std::string>{"--listen-pty"}));
        ASSERT_FALSE(sniff.LineStartingWith(tcp ? "listen: " : "pty: ").empty());
        // Ending the simulator closes the printer's port while the sniff is still waiting for a
        // client; the sniff has to notice this, exit with code 1 and name the port.
        sim.reset();
        EXPECT_EQ(sniff.Wait(), 1);
        EXPECT_NE(sniff.Err().find("the printer's port " + printer + " closed"), std::string::npos)
            << sniff.Err();
    }
}

// Ctrl+C while the client still holds the port: a clean end, the log written whole, the
// announced port withdrawn.
TEST_F(FpcliSniff, InterruptWritesTheLogAndWithdrawsThePort) {
    fptest::SimProcess sim{{"--no-tcp"}};
    const std::string logPath = dir / "stary.log";
    // An existing log with an unrelated section; afterwards the file must hold only the new
    // section.
    fptest::WriteText(logPath, "[stara sekcja]\nCount=0\n");
    fptest::LineProcess sniff(FPCLI_PATH, SniffArgs(sim.PtyPath(), {"--listen-pty", "--register",
                                                                    "COM42", "--log", logPath}));
    const std::string pty = sniff.LineStartingWith("pty: ");
    ASSERT_FALSE(pty.empty());
    // Reads the same registry as the sniff through the test's home; with device scanning off,
    // "COM42" can only resolve through the sniff's registration.
    fp::PortRegistry registry(home / "config", home.Path());
    registry.SetDeviceScan(false);
    EXPECT_EQ(registry.Resolve("COM42"), pty);

    // The test acts as the sales program; O_NOCTTY keeps the pseudo-terminal from becoming the
    // test process's controlling terminal.
    fp::UniqueFd client(::open(pty.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(client.Valid());
    const std::string command = "\x1bP#v\x1b\\";
    ASSERT_EQ(::write(client.Get(), command.data(), command.size()),
              static_cast<ssize_t>(command.size()));
    // The test waits for the reply before interrupting, so the log must hold both frames.
    ASSERT_TRUE(AwaitFrame(sniff, '<'));
    sniff.Signal(SIGINT);
    EXPECT_EQ(sniff.Wait(), 0) << sniff.Err();

    fp::IniFile file(logPath);
    const auto sections = fp::ops::online::LogSections(file);
    ASSERT_EQ(sections.size(), 1u) << "the old file is replaced whole";
    const Log log = fp::ops::online::ReadLog(file, sections.front());
    // One command and its reply: the Ctrl+C wrote the log completely.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].direction, 0);
    EXPECT_EQ(log[0].data, command);
    EXPECT_EQ(log[1].direction, 1);
    EXPECT_EQ(log[1].data, "\x1bP1#RTRIVEL ONLINE\x1b\\");
    // After the sniff ends, COM42 no longer resolves: the registration was taken back.
    EXPECT_FALSE(registry.Resolve("COM42").has_value());
}

// The terminal shows a password as "****"; the private log keeps the frame as it went.
TEST_F(FpcliSniff, SecretsAreMaskedOnTheTerminalButLogged) {
    fptest::SimProcess sim{{"--no-tcp"}};
    const std::string logPath = dir / "t.log";
    fptest::LineProcess sniff(FPCLI_PATH,
                              SniffArgs(sim.PtyPath(), {"--listen-pty", "--log", logPath}));
    const std::string pty = sniff.LineStartingWith("pty: ");
    ASSERT_FALSE(pty.empty());
    fp::UniqueFd client(::open(pty.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_TRUE(client.Valid());
    // The fields are separated by CR, and the second field holds the password.
    const std::string command = "\x1bP@usbinternet\rSEKRET4711\rusb0\r\r1/\x1b\\";
    ASSERT_EQ(::write(client.Get(), command.data(), command.size()),
              static_cast<ssize_t>(command.size()));
    ASSERT_TRUE(AwaitFrame(sniff, '>'));
    sniff.Signal(SIGINT);
    EXPECT_EQ(sniff.Wait(), 0) << sniff.Err();
    const Frames frames = FramesOf(sniff.Lines());
    ASSERT_FALSE(frames.sent.empty());
    // Only the password field is replaced by four stars; the other fields and all control bytes
    // are shown as usual.
    EXPECT_EQ(frames.sent.front(), "<ESC>P@usbinternet<CR>****<CR>usb0<CR><CR>1/<ESC>\\");
    // Every line is checked, decodings included, so the password cannot appear in the explanation
    // either.
    for (const std::string& line : sniff.Lines())
        EXPECT_EQ(line.find("SEKRET4711"), std::string::npos) << line;
    const Log log = ReadLogFile(logPath);
    ASSERT_FALSE(log.empty());
    // The log keeps the frame exactly as sent, password included.
    EXPECT_EQ(log.front().data, command);
}

// A printer that answers with a reply that never ends: the sniff shows it in blocks and still
// stops on Ctrl+C, log written.
TEST_F(FpcliSniff, AnEndlessReplyIsShownInBlocksAndCtrlCStillStopsIt) {
    fp::UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener.Get(), 1), 0);
    ASSERT_EQ(::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::atomic<bool> done = false;
    // Accepts one connection, reads the command, then sends a reply that starts like a frame but
    // never ends, 64 KiB at a time, until done is set or send fails; MSG_NOSIGNAL turns a closed
    // peer into an error return instead of SIGPIPE.
    std::thread printer([&] {
        fp::UniqueFd peer(::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer.Valid()) return;
        char command[64];
        if (::read(peer.Get(), command, sizeof command) <= 0) return;
        std::string stream = "\x1bP1#X" + std::string(65536, 'x');
        while (!done && ::send(peer.Get(), stream.data(), stream.size(), MSG_NOSIGNAL) > 0)
            stream.assign(65536, 'x');
    });

    const std::string logPath = dir / "t.log";
    fptest::LineProcess sniff(FPCLI_PATH,
                              SniffArgs("tcp:127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
                                        {"--listen-pty", "--log", logPath}));
    const std::string pty = sniff.LineStartingWith("pty: ");
    fp::UniqueFd client(::open(pty.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    // Keeps reading from the pseudo-terminal so the sniff's writes to its client never stall while
    // the reply streams.
    std::thread reader([&] {
        char buf[65536];
        while (client.Valid() && ::read(client.Get(), buf, sizeof buf) > 0) {
        }
    });
    const std::string command = "\x1bP#v\x1b\\";
    EXPECT_EQ(::write(client.Get(), command.data(), command.size()),
              static_cast<ssize_t>(command.size()));
    // Two blocks seen: the cut reply, then its rest. (A regex would overflow the stack on a
    // line of a megabyte.)
    int blocks = 0;
    // Frame lines start with a 12-character time "HH:MM:SS.mmm", so the direction mark " < " is at
    // offset 12; requiring a size above 15 makes sure there is data after it.
    for (std::string line; blocks < 2 && !(line = sniff.NextLine()).empty();)
        if (line.size() > 15 && line.compare(12, 3, " < ") == 0) ++blocks;
    const bool streamed = blocks == 2;
    sniff.Signal(SIGINT);
    const int code = sniff.Wait();
    // The sniff has ended, so its connection is closed and the printer thread's send fails;
    // shutting down the listener also ends an accept4 that has not returned yet.
    done = true;
    ::shutdown(listener.Get(), SHUT_RDWR);
    // Both threads are joined before the ASSERT below, because leaving the test with a joinable
    // std::thread would call std::terminate.
    printer.join();
    reader.join();
    ASSERT_TRUE(streamed);
    EXPECT_EQ(code, 0) << sniff.Err();
    // A block is cut at the first read that takes it past 1 MiB.
    constexpr std::size_t kBlockAtMost = (1u << 20) + (64u << 10);
    std::vector<std::size_t> received;
    for (const std::string& line : sniff.Lines()) {
        EXPECT_LE(line.size(), kBlockAtMost);
        if (line.size() > 15 && line.compare(12, 3, " < ") == 0) received.push_back(line.size());
    }
    // Whole blocks, not a line per byte; only the last, cut by the stop, may be short.
    ASSERT_GE(received.size(), 2u);
    // Every block but the last has at least 1 MiB, so a block is written only once that much has
    // come in.
    for (std::size_t i = 0; i + 1 < received.size(); ++i) EXPECT_GE(received[i], 1u << 20) << i;
    const Log log = ReadLogFile(logPath);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].data, command);
    // The first received log entry is one whole block, between 1 MiB and the same bound as the
    // terminal lines.
    EXPECT_GE(log[1].data.size(), 1u << 20);
    EXPECT_LE(log[1].data.size(), kBlockAtMost);
}

// Refused before anything is offered: bad words (2), and a port or a log file that cannot be
// had (1).
TEST_F(FpcliSniff, RefusesWhatCannotWork) {
    // A case holds the arguments, the exit code expected and a piece of the stderr message.
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const std::string missing = dir / "nie-ma";
    // Usage errors give code 2; a port that cannot be opened, or a log path that is a folder,
    // gives code 1.
    const Case cases[] = {
        {{"sniff", "--listen-pty"}, 2, "--port is required"},
        {{"sniff", "--port", "COM1"}, 2, "give one of --listen-pty and --listen"},
        {{"sniff", "--port", "COM1", "--listen-pty", "--listen", "tcp:127.0.0.1:0"},
         2,
         "give one of --listen-pty and --listen"},
        {{"sniff", "--port", "COM1", "--listen", "127.0.0.1:5"}, 2, "--listen tcp:HOST:PORT needs"},
        {{"sniff", "--port", "COM1", "--listen", "tcp:127.0.0.1:70000"}, 2, "the TCP port takes"},
        {{"sniff", "--port", "tcp:host", "--listen-pty"}, 2, "--port tcp:HOST:PORT needs"},
        {{"sniff", "--port", "COM1", "--listen", "tcp:127.0.0.1:0", "--register", "COM3"},
         2,
         "--register goes with --listen-pty"},
        {{"sniff", "--port", "COM1", "--listen-pty", "--register", "PORT3"},
         2,
         "--register takes a port name COMn"},
        {{"sniff", "--port", "COM1", "--listen-pty", "--kind", "7"}, 2, "--kind takes"},
        {{"sniff", "--port", "COM1", "--listen-pty", "extra"}, 2, "sniff takes no TEXT"},
        {{"sniff", "--port", missing, "--listen-pty"}, 1, "Nie można otworzyć portu"},
        {{"sniff", "--port", missing, "--listen-pty", "--log", dir.Path()}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        auto r = Cli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Empty stdout: each case is refused before any "pty: " or "listen: " line is printed.
        EXPECT_EQ(r.out, "") << c.message;
    }
}

}  // namespace
