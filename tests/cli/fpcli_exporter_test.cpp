// fpcli exporter against fpsim: the metrics say what the printer's own accounts say, a port
// another program holds is left alone and said to be busy, and scrapers get HTTP answers.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/unique_fd.h"
#include "links/serial_line.h"
#include "tests/support/line_process.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// One request on its own connection; the whole answer, or what came before the deadline.
std::string Http(std::uint16_t port, const std::string& request) {
    // Connects to the loopback port, sends the request once, and collects bytes until the server
    // closes the connection or 10 s pass.
    fp::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connect or send returns "", which tests see as no answer at all.
    if (::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    // MSG_NOSIGNAL turns a send to a closed socket into an error instead of a SIGPIPE that would
    // kill the test.
    if (::send(fd.Get(), request.data(), request.size(), MSG_NOSIGNAL) < 0) return {};
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd.Get(), POLLIN, 0};
        // 200 ms poll slices let the loop recheck the deadline; a poll timeout or error just loops
        // again.
        if (::poll(&p, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd.Get(), buffer, sizeof buffer, 0);
        // recv returns 0 once the exporter closes the connection, which ends the answer; a receive
        // error also ends it.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

// The body is whatever follows the first blank line. The result is "" when no header end arrived,
// as for an empty answer.
std::string Body(const std::string& answer) {
    const auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
}

// The value of one series ("name{labels}"), when the text has it.
std::optional<double> Value(const std::string& text, const std::string& series) {
    // The trailing space stops a match on a longer series that shares this prefix. The first
    // matching line wins, and strtod reads only the number after the space.
    const std::string start = series + " ";
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.starts_with(start)) return std::strtod(line.c_str() + start.size(), nullptr);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return std::nullopt;
}

// The word after "NAME=" in fpsim's state line.
std::string State(const fptest::SimProcess& sim, const std::string& name) {
    const std::string line = sim.Control("state");
    std::smatch m;
    // The leading space keeps a name from matching the tail of another key. "?" comes back when
    // the key is absent, and std::stod would then throw.
    if (!std::regex_search(line, m, std::regex(" " + name + "=([^ ]*)"))) return "?";
    return m[1];
}

class FpcliExporter : public ::testing::Test {
protected:
    // fpsim's TCP port written as an fpcli port spec.
    std::string Tcp() const { return "tcp:127.0.0.1:" + std::to_string(sim.TcpPort()); }

    // Starts the exporter on both of fpsim's links; false when it does not say where it listens.
    bool Start() {
        // Listening on port 0 lets the system pick a free port. The two printers, named tcp and
        // pty, are polled every second.
        exporter.emplace(
            FPCLI_PATH, std::vector<std::string>{"exporter", "--listen", "127.0.0.1:0", "--printer",
                                                 "tcp=" + Tcp(), "--printer",
                                                 "pty=" + sim.PtyPath(), "--interval", "1"});
        const std::string listening = exporter->LineStartingWith("listening: ");
        std::smatch m;
        // regex_match requires the whole line to be exactly host:port with a non-zero port.
        if (!std::regex_match(listening, m, std::regex(R"(127\.0\.0\.1:([1-9]\d*))"))) return false;
        port = static_cast<std::uint16_t>(std::stoi(m[1]));
        return true;
    }
    std::string Metrics() { return Body(Http(port, "GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n")); }
    // The metrics once `done` holds for them (each read comes once a second), or as they stand.
    std::string MetricsWhen(const std::function<bool(const std::string&)>& done) {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        do {
            text = Metrics();
            if (done(text)) break;
            // A poll with no descriptors serves as a 50 ms sleep between scrapes.
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 50);
        } while (std::chrono::steady_clock::now() < deadline);
        return text;
    }
    double Reads(const std::string& text, const std::string& printer) {
        // A missing series counts as 0 reads, so waiting for "reads >= 1" also works before the
        // first read is published.
        return Value(text, "fiscal_printer_reads_total{printer=\"" + printer + "\"}").value_or(0);
    }

    // fpsim with TCP on a system-picked port as well as its pty; both links reach the same
    // simulated printer.
    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
    // Optional, so the exporter starts only in Start(), after each test's own setup on the
    // printer.
    std::optional<fptest::LineProcess> exporter;
    std::uint16_t port = 0;
};

// The values come from the printer: a daily report, a receipt and a refusal show as fpsim's
// accounts have them, on both links.
TEST_F(FpcliExporter, MetricsAgreeWithThePrinter) {
    // The script prints a daily report and a 3.50 receipt, then closes it. The send that follows
    // is refused (exit 1), leaving fpsim's error at 21. "paper end" then makes paper_out read 1.
    fptest::WriteText(dir / "dzien.txt",
                      "#r\n0$h\n1$lChleb<CR>1<CR>A/3.50/3.50/\n1;0$eK1<CR>3.50/3.50/\n");
    ASSERT_EQ(fptest::RunProcess(FPCLI_PATH, {"run", "--port", Tcp(), dir / "dzien.txt"}).exitCode,
              0);
    ASSERT_EQ(
        fptest::RunProcess(FPCLI_PATH, {"send", "--port", Tcp(), "1$lX<CR>1<CR>A/1/1/"}).exitCode,
        1);
    ASSERT_EQ(sim.Control("paper end"), "paper: out");
    ASSERT_TRUE(Start());

    const std::string text = MetricsWhen(
        [this](const std::string& t) { return Reads(t, "tcp") >= 1 && Reads(t, "pty") >= 1; });
    // Both labels reach one printer, so each must show the same values as fpsim's own state line.
    for (const char* printer : {"tcp", "pty"}) {
        SCOPED_TRACE(printer);
        auto value = [&](const std::string& name) {
            return Value(text, name + "{printer=\"" + printer + "\"}");
        };
        EXPECT_EQ(value("fiscal_printer_up"), 1.0) << text;
        EXPECT_EQ(value("fiscal_printer_port_busy"), 0.0);
        EXPECT_EQ(value("fiscal_printer_receipts_today"), std::stod(State(sim, "receipts")));
        EXPECT_EQ(value("fiscal_printer_invoices_today"), std::stod(State(sim, "invoices")));
        EXPECT_EQ(value("fiscal_printer_fiscal_memory_daily_records"),
                  std::stod(State(sim, "records")));
        EXPECT_EQ(value("fiscal_printer_last_error_code"), std::stod(State(sim, "error")));
        EXPECT_EQ(value("fiscal_printer_paper_out"), 1.0);
        EXPECT_EQ(value("fiscal_printer_online"), 1.0);
        EXPECT_EQ(value("fiscal_printer_fiscal_mode"), 1.0);
        EXPECT_EQ(value("fiscal_printer_receipt_open"), 0.0);
        // A successful read stamps a Unix time. The 1.7e9 bound only rules out 0 or a missing
        // series.
        EXPECT_GT(value("fiscal_printer_last_success_timestamp_seconds").value_or(0), 1.7e9);
    }
    // fpsim's counts after the setup: one receipt and one daily record.
    EXPECT_EQ(State(sim, "receipts"), "1");
    EXPECT_EQ(State(sim, "records"), "1");
    EXPECT_EQ(State(sim, "error"), "21");
}

// While a program holds the pty nothing is sent there, and the metric says why.
TEST_F(FpcliExporter, LeavesAHeldPortAlone) {
    ASSERT_TRUE(Start());
    ASSERT_GE(
        Reads(MetricsWhen([this](const std::string& t) { return Reads(t, "pty") >= 1; }), "pty"),
        1);
    double readsBefore = 0;
    {
        // Opening the pty here holds it. UniqueFd closes it at the end of the block, which is what
        // the checks after the block rely on.
        fp::UniqueFd held;
        ASSERT_EQ(fp::OpenPortDevice(sim.PtyPath(), O_RDWR, held), 0);
        std::string text = MetricsWhen([](const std::string& t) {
            return Value(t, "fiscal_printer_port_busy{printer=\"pty\"}") == 1.0;
        });
        ASSERT_EQ(Value(text, "fiscal_printer_port_busy{printer=\"pty\"}"), 1.0) << text;
        readsBefore = Reads(text, "pty");
        const double tcpBefore = Reads(text, "tcp");
        // Another turn has passed on the other printer, and none was a read of this one.
        text = MetricsWhen([&](const std::string& t) { return Reads(t, "tcp") >= tcpBefore + 2; });
        EXPECT_EQ(Reads(text, "pty"), readsBefore);
        EXPECT_EQ(Value(text, "fiscal_printer_port_busy{printer=\"pty\"}"), 1.0);
    }
    // After the release, the exporter must clear busy and read the pty again.
    const std::string text = MetricsWhen([](const std::string& t) {
        return Value(t, "fiscal_printer_port_busy{printer=\"pty\"}") == 0.0;
    });
    EXPECT_EQ(Value(text, "fiscal_printer_port_busy{printer=\"pty\"}"), 0.0);
    EXPECT_GT(Reads(text, "pty"), readsBefore);
}

struct HttpCase {
    std::string request;
    std::string status;
};

TEST_F(FpcliExporter, AnswersEveryRequestWithAStatus) {
    ASSERT_TRUE(Start());
    // Each case pairs a raw request with the status line that must open the answer. They cover GET
    // and HEAD on /metrics with a query or HTTP/1.0, the wrong path, the wrong method, a newer
    // version, non-HTTP bytes, and an oversized header.
    const HttpCase cases[] = {
        {"GET /metrics HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET /metrics?x=1 HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK"},
        {"HEAD /metrics HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found"},
        {"POST /metrics HTTP/1.1\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
        {"GET /metrics HTTP/2.0\r\n\r\n", "HTTP/1.1 505 HTTP Version Not Supported"},
        {"\x16\x03\x01 hello\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"GET /metrics HTTP/1.1\r\nX: " + std::string(9000, 'a'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const HttpCase& c : cases) {
        const std::string answer = Http(port, c.request);
        EXPECT_TRUE(answer.starts_with(c.status + "\r\n")) << c.request.substr(0, 40) << answer;
    }
    // HEAD gets headers but an empty body.
    EXPECT_EQ(Body(Http(port, "HEAD /metrics HTTP/1.1\r\n\r\n")), "");
    EXPECT_NE(Http(port, "GET /metrics HTTP/1.1\r\n\r\n")
                  .find("Content-Type: text/plain; version=0.0.4; charset=utf-8\r\n"),
              std::string::npos);
    // A client that leaves mid-request takes nothing down with it.
    Http(port, "GET /met");
    EXPECT_TRUE(Http(port, "GET /metrics HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 200 OK"));
}

TEST_F(FpcliExporter, PromtoolAcceptsTheMetrics) {
    // The test is skipped, not failed, when promtool is not on PATH.
    if (std::system("command -v promtool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "promtool is not installed (./dev installs it with prometheus)";
    ASSERT_TRUE(Start());
    const std::string text = MetricsWhen(
        [this](const std::string& t) { return Reads(t, "tcp") >= 1 && Reads(t, "pty") >= 1; });
    const auto r =
        fptest::RunProcessWithInput("/usr/bin/env", {"promtool", "check", "metrics"}, text);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err << text;
}

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

TEST(FpcliExporterUsage, RefusesABadCommandLine) {
    // Each bad command line must exit 2 with its message: no printer, no listen address, a printer
    // without NAME=, a duplicate name, a listen address without a port, and a zero interval.
    const UsageCase cases[] = {
        {{"exporter", "--listen", "127.0.0.1:0"}, "give at least one --printer NAME=PORT"},
        {{"exporter", "--printer", "a=COM1"}, "--listen HOST:PORT is required"},
        {{"exporter", "--listen", "127.0.0.1:0", "--printer", "COM1"}, "takes NAME=PORT"},
        {{"exporter", "--listen", "127.0.0.1:0", "--printer", "a=COM1", "--printer", "a=COM2"},
         "printer a named twice"},
        {{"exporter", "--listen", "0", "--printer", "a=COM1"}, "--listen takes HOST:PORT"},
        {{"exporter", "--listen", "127.0.0.1:0", "--printer", "a=COM1", "--interval", "0"},
         "--interval"},
    };
    for (const UsageCase& c : cases) {
        const auto r = fptest::RunProcess(FPCLI_PATH, c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
