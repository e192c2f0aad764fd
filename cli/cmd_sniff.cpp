/*
 * Sits between a sales program and the printer, relaying every byte both ways while decoding the
 * traffic, and optionally saves a log at the end. The sales program's side is either a
 * pseudo-terminal, which can be announced under a COM name in a port registry, or a TCP listener.
 * SIGINT and SIGTERM write a byte into a pipe whose read end every wait also watches, so a stop
 * ends the relay cleanly. After the sales program closes its side the next connection is awaited,
 * unless --once is given. Exit codes: 0 when stopped, 1 when the printer side goes or on a system
 * error, and 3 when the sales program left last.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/json_report.h"
#include "cli/session.h"
#include "cli/sniff_ports.h"
#include "cli/sniff_traffic.h"
#include "core/errors.h"
#include "core/scope_guard.h"
#include "core/whole_number.h"
#include "links/byte_relay.h"
#include "links/port_name.h"
#include "links/port_registry.h"
#include "links/sys_error.h"

namespace fpcli {

namespace {

// Exit codes beyond the common ones: the printer's side going is 1, like a silent printer.
constexpr int kSalesProgramLeft = 3;

// Write end of the stop pipe for the signal handler; -1 whenever no StopSignals object exists.
int gStopWrite = -1;

// Only write is called, and errno is saved and restored because the handler can interrupt code
// that is about to read errno.
extern "C" void OnStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(gStopWrite, &byte, 1);
    errno = saved;
}

// SIGINT and SIGTERM make a pipe readable, so the relay ends between two reads and the log is
// still written.
class StopSignals {
public:
    StopSignals() {
        int fds[2];
        // Non-blocking so the handler's write can never block on a full pipe; close-on-exec so the
        // descriptors are not inherited.
        if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
            throw fp::Error("cannot create a pipe: " + fp::SystemMessage(errno));
        read_.Reset(fds[0]);
        write_.Reset(fds[1]);
        gStopWrite = write_.Get();
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        // The previous handlers are kept so the destructor can put them back.
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
        // A peer that goes while written to is noticed by the write's error instead.
        signal(SIGPIPE, SIG_IGN);
    }
    // The handlers are restored before the pipe descriptors close, since members are destroyed
    // after this body runs.
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
        gStopWrite = -1;
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int Fd() const { return read_.Get(); }

private:
    fp::UniqueFd read_;
    fp::UniqueFd write_;
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// The port number the log's records carry: the printer's COM number where it has one.
int LogPortNumber(const std::string& port) {
    // "COM3" gives 3; a name that is not COMn, or whose number does not parse, gives 1.
    const auto name = fp::NormalizePortName(port);
    if (!name || !name->starts_with("COM")) return 1;
    return static_cast<int>(fp::ParseWholeNumber<long>(name->substr(3)).value_or(1));
}

// Zero means no system error, which adds nothing to the message.
std::string Describe(int error) {
    return error == 0 ? std::string() : ": " + fp::SystemMessage(error);
}

std::string PrinterClosed(const std::string& port, int error) {
    return "fpcli sniff: the printer's port " + port + " closed" + Describe(error);
}

// The log is written when the sniff ends: a place it cannot go is refused before it starts.
void CheckLogWritable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Errors are ignored here: a path that cannot be examined is caught by the access check below.
    fs::path folder = fs::absolute(fs::path(path), ignored).parent_path();
    if (fs::is_directory(path, ignored))
        throw fp::Error("fpcli sniff: cannot write " + path + ": " + fp::SystemMessage(EISDIR));
    // Missing folders are made when the log is written; the nearest one there must take files.
    while (!fs::exists(folder, ignored) && folder.has_parent_path() &&
           folder != folder.parent_path())
        folder = folder.parent_path();
    // Write and search permission are both needed to create entries in that folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw fp::Error("fpcli sniff: cannot write " + path + ": " + fp::SystemMessage(errno));
}

}  // namespace

int CmdSniff(const Words& words) {
    Args args(words, {"port", "kind", "listen", "log", "register", "baud"}, {"listen-pty", "once"});
    if (!args.Positional().empty()) throw UsageError("sniff takes no TEXT");
    const std::string port = args.Value("port");
    if (port.empty())
        throw UsageError("--port is required (COMn, a device path, or tcp:HOST:PORT)");
    // Parsed only to reject a bad address early; the result is not kept.
    if (port.starts_with("tcp:")) ParseTcpWord(port, "--port");
    // Exactly one way for the sales program to connect: both flags or neither is a usage error.
    if (args.Has("listen-pty") == args.Has("listen"))
        throw UsageError("give one of --listen-pty and --listen tcp:HOST:PORT");
    const HostPort listen =
        args.Has("listen") ? ParseTcpWord(args.Value("listen"), "--listen", 0) : HostPort{};
    std::string registerName;
    if (args.Has("register")) {
        // Only a pseudo-terminal has a path to register under a COM name, and the name must
        // normalize to COMn.
        if (!args.Has("listen-pty")) throw UsageError("--register goes with --listen-pty");
        const auto name = fp::NormalizePortName(args.Value("register"));
        if (!name || !name->starts_with("COM"))
            throw UsageError("--register takes a port name COMn, not \"" + args.Value("register") +
                             "\"");
        registerName = *name;
    }
    const std::string logPath = args.Value("log");
    if (args.Has("log") && logPath.empty()) throw UsageError("--log needs a file name");
    const auto kind = static_cast<fp::ProtocolKind>(args.Number("kind", 0, 0, 3));
    const long baud = args.Number("baud", 9600, 50, 4000000);
    const bool once = args.Has("once");

    // Found now, not after the traffic it should have held.
    if (!logPath.empty()) CheckLogWritable(logPath);

    // Installed before any port opens, so a stop during the waits that follow is noticed too.
    StopSignals stop;
    fp::UniqueFd printer = OpenPrinterSide(port, baud);

    fp::UniqueFd sales;
    const bool salesIsPty = args.Has("listen-pty");
    const std::string salesSide = salesIsPty ? "the pseudo-terminal" : "the connection";
    // Set only when a name was announced; on leaving the function it withdraws it, and its errors
    // are printed rather than thrown from a destructor.
    std::optional<fp::ScopeGuard<std::function<void()>>> withdraw;
    OfferedTcp tcp;
    // The sales program's next connection: false when the sniff ends first (`code` tells).
    auto awaitSales = [&](int& code) {
        bool printerGone = false;
        bool came = false;
        if (salesIsPty) {
            // Each wait also watches the stop pipe and the printer, so either one ends it.
            came = AwaitPtyClient(sales.Get(), stop.Fd(), printer.Get(), printerGone);
        } else {
            sales = AcceptSalesProgram(tcp.listener.Get(), stop.Fd(), printer.Get(), printerGone);
            came = sales.Valid();
        }
        if (came) return true;
        if (printerGone) {
            std::cerr << PrinterClosed(port, 0) << std::endl;
            code = 1;
        } else {
            std::cerr << "fpcli sniff: stopped" << std::endl;
            code = 0;
        }
        return false;
    };

    int code = 0;
    bool serving = true;
    if (salesIsPty) {
        // The pty is offered at once and the relay starts on its master without waiting; over TCP
        // the first connection is awaited before relaying.
        OfferedPty pty = OfferPty();
        if (!registerName.empty()) {
            fp::PortRegistry::Default().Announce(registerName, pty.path, getpid());
            withdraw.emplace([&registerName] {
                try {
                    fp::PortRegistry::Default().Withdraw(registerName);
                } catch (const std::exception& e) {
                    std::cerr << "fpcli sniff: " << e.what() << '\n';
                }
            });
        }
        if (Json()) Json()->Event(JsonEvent("listening").String("pty", pty.path));
        std::cout << "pty: " << pty.path << std::endl;
        sales = std::move(pty.master);
    } else {
        tcp = OfferTcp(listen.host, listen.port);
        if (Json())
            Json()->Event(JsonEvent("listening")
                              .String("address", tcp.host + ':' + std::to_string(tcp.port)));
        std::cout << "listen: " << tcp.host << ':' << tcp.port << std::endl;
        serving = awaitSales(code);
    }

    SniffTraffic traffic(std::cout, std::cerr, kind, LogPortNumber(port));
    while (serving) {
        fp::ByteRelay relay(sales.Get(), printer.Get());
        // Side 0 is the first descriptor given to the relay, the sales side, so its bytes go
        // toward the printer.
        relay.onBytes = [&traffic](int from, std::string_view bytes) {
            traffic.Add(
                from == 0 ? fp::traffic::Direction::ToPrinter : fp::traffic::Direction::FromPrinter,
                bytes);
        };
        // Returns when a stop arrives, when either side closes, or on a system error.
        const fp::ByteRelay::Outcome outcome = relay.Run(stop.Fd());
        // A frame left unfinished by one connection is not the start of the next one's.
        traffic.Finish();
        // The loop ends unless a new sales connection is accepted below.
        serving = false;
        if (outcome.stopped) {
            std::cerr << "fpcli sniff: stopped" << std::endl;
        } else if (outcome.side == 0) {
            std::cerr << "fpcli sniff: the sales program closed " << salesSide
                      << Describe(outcome.error) << std::endl;
            code = kSalesProgramLeft;
            if (!once) {
                // Most sales programs open the port for each job: the next one is served too.
                if (!salesIsPty) sales.Reset();
                serving = awaitSales(code);
                if (serving)
                    std::cerr << "fpcli sniff: the sales program opened " << salesSide << " again"
                              << std::endl;
            }
        } else if (outcome.side == 1) {
            std::cerr << PrinterClosed(port, outcome.error) << std::endl;
            code = 1;
        } else {
            std::cerr << "fpcli sniff: " << fp::SystemMessage(outcome.error) << std::endl;
            code = 1;
        }
    }
    // Written only after the relay ends; with no traffic the file is not touched, and a save error
    // gives exit code 1 whatever the relay's code was.
    if (!logPath.empty()) {
        if (traffic.Log().empty()) {
            std::cerr << "fpcli sniff: no traffic; " << logPath << " is left as it was"
                      << std::endl;
        } else {
            try {
                SaveSniffLog(logPath, traffic.Log());
            } catch (const fp::Error& e) {
                std::cerr << e.what() << std::endl;
                return 1;
            }
        }
    }
    return code;
}

}  // namespace fpcli
