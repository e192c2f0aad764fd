// exporter: the printers' state as Prometheus metrics, each printer read in turn.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/metrics_server.h"
#include "cli/printer_reading.h"
#include "cli/prometheus_text.h"
#include "cli/sniff_ports.h"

namespace fpcli {

namespace {

using Clock = std::chrono::steady_clock;

// One printer's schedule and what its last turn found; `last` holds the whole reading of the last
// read that was made, and a busy turn only sets `last.busy` on top of it.
struct Printer {
    std::string name;
    std::string port;
    PrinterReading last{};
    bool attempted = false;        // a read was made (not only skipped for a busy port)
    double lastSuccess = 0;        // Unix time of the last read that reached it, 0 never
    long reads = 0, failures = 0;  // reads made, and those that did not reach it
    // Set when the printer is built, so every printer is due at the loop's first turn; the steady
    // clock keeps the schedule from moving when the wall clock is changed.
    Clock::time_point due = Clock::now();
};

// "--printer NAME=PORT" may come many times; the rest goes to Args.
std::vector<Printer> TakePrinters(const Words& words, Words& rest) {
    // Takes both "--printer NAME=PORT" and "--printer=NAME=PORT"; any other word, with its value,
    // is passed on unchanged in `rest` for Args.
    std::vector<Printer> printers;
    std::set<std::string> names;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string value;
        if (words[i] == "--printer") {
            if (i + 1 >= words.size()) throw UsageError("option --printer needs a value");
            value = words[++i];
        } else if (words[i].starts_with("--printer=")) {
            // Skips the ten characters of "--printer=", so "--printer=till=COM1" leaves
            // "till=COM1".
            value = words[i].substr(10);
        } else {
            rest.push_back(words[i]);
            continue;
        }
        // The first '=' splits the value, so a NAME can hold no '=' but a PORT can; "a=b=c" gives
        // name "a" and port "b=c".
        const auto eq = value.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
            throw UsageError("--printer takes NAME=PORT, not \"" + value + "\"");
        const std::string name = value.substr(0, eq);
        // Names must differ because the name is the only label that keeps one printer's samples
        // apart from another's.
        if (!names.insert(name).second) throw UsageError("printer " + name + " named twice");
        printers.push_back({.name = name, .port = value.substr(eq + 1)});
    }
    if (printers.empty()) throw UsageError("give at least one --printer NAME=PORT");
    return printers;
}

// 0 or 1 as a gauge value; for byte 0x0A, bit 3 gives 1 and bit 2 gives 0.
double Bit(std::uint8_t byte, int bit) {
    return (byte >> bit) & 1;
}

// Rebuilt from the printers' state on every call; the families keep the fixed order of the return,
// each holding one sample per printer that has the value.
std::vector<MetricFamily> Families(const std::vector<Printer>& printers) {
    MetricFamily up{"fiscal_printer_up",
                    "1 when the last read reached the printer (both status bytes came in form)",
                    "gauge"};
    MetricFamily busy{"fiscal_printer_port_busy",
                      "1 when another program held the port at the last turn, so it was not read",
                      "gauge"};
    MetricFamily enq{"fiscal_printer_enq_bit",
                     "ENQ status bits: 3 fiscal mode, 2 last command accepted, 1 in a "
                     "transaction, 0 last transaction completed",
                     "gauge"};
    MetricFamily dle{"fiscal_printer_dle_bit",
                     "DLE status bits: 2 on-line, 1 out of paper, 0 mechanism or controller error",
                     "gauge"};
    MetricFamily online{"fiscal_printer_online", "1 when the printer is on-line (DLE bit 2)",
                        "gauge"};
    MetricFamily paper{"fiscal_printer_paper_out", "1 when the printer is out of paper (DLE bit 1)",
                       "gauge"};
    MetricFamily mechanism{"fiscal_printer_mechanism_error",
                           "1 on a mechanism or controller error (DLE bit 0)", "gauge"};
    MetricFamily fiscal{"fiscal_printer_fiscal_mode", "1 when the printer is in fiscal mode",
                        "gauge"};
    MetricFamily open{"fiscal_printer_receipt_open",
                      "1 while a receipt or invoice is open (ENQ bit 1)", "gauge"};
    MetricFamily lastError{"fiscal_printer_last_error_code",
                           "The printer's last error code from its full status (0 none)", "gauge"};
    MetricFamily receipts{"fiscal_printer_receipts_today", "Receipts since the last daily report",
                          "gauge"};
    MetricFamily invoices{"fiscal_printer_invoices_today", "Invoices since the last daily report",
                          "gauge"};
    MetricFamily memoryUsed{"fiscal_printer_fiscal_memory_daily_records",
                            "Daily records written to the fiscal memory", "gauge"};
    MetricFamily memoryFree{"fiscal_printer_fiscal_memory_free_records",
                            "Daily records the fiscal memory still has room for", "gauge"};
    MetricFamily success{"fiscal_printer_last_success_timestamp_seconds",
                         "Unix time of the last read that reached the printer", "gauge"};
    MetricFamily duration{"fiscal_printer_read_duration_seconds", "How long the last read took",
                          "gauge"};
    MetricFamily reads{"fiscal_printer_reads_total", "Reads made (busy turns not counted)",
                       "counter"};
    MetricFamily failures{"fiscal_printer_read_failures_total",
                          "Reads that did not reach the printer", "counter"};

    for (const Printer& p : printers) {
        const std::vector<std::pair<std::string, std::string>> label = {{"printer", p.name}};
        auto add = [&label](MetricFamily& family, double value) {
            family.samples.push_back({label, value});
        };
        // Busy, reads and failures are sampled for every printer, even one never read; the success
        // time appears only once a read has reached it.
        add(busy, p.last.busy);
        add(reads, static_cast<double>(p.reads));
        add(failures, static_cast<double>(p.failures));
        if (p.lastSuccess > 0) add(success, p.lastSuccess);
        // A printer that has only ever been found busy gets no up or duration sample rather than
        // up 0. After a busy turn that follows a read, the previous read's values stay shown
        // beside busy 1.
        if (!p.attempted) continue;
        add(up, p.last.reachable);
        add(duration, p.last.seconds);
        // The status bits and counters are only sampled from a read that reached the printer, so a
        // failed read shows up 0 and nothing more.
        if (!p.last.reachable) continue;
        // Each ENQ bit 0-3 and DLE bit 0-2 is its own sample, told apart by a "bit" label next to
        // the printer's.
        for (int bit = 0; bit < 4; ++bit)
            enq.samples.push_back(
                {{{"printer", p.name}, {"bit", std::to_string(bit)}}, Bit(p.last.enq, bit)});
        for (int bit = 0; bit < 3; ++bit)
            dle.samples.push_back(
                {{{"printer", p.name}, {"bit", std::to_string(bit)}}, Bit(p.last.dle, bit)});
        add(online, Bit(p.last.dle, 2));
        add(paper, Bit(p.last.dle, 1));
        add(mechanism, Bit(p.last.dle, 0));
        add(fiscal, Bit(p.last.enq, 3));
        add(open, Bit(p.last.enq, 1));
        // Values the reading does not hold are left out, not sampled as 0.
        if (p.last.lastError) add(lastError, *p.last.lastError);
        if (p.last.receiptsToday) add(receipts, static_cast<double>(*p.last.receiptsToday));
        if (p.last.invoicesToday) add(invoices, static_cast<double>(*p.last.invoicesToday));
        if (p.last.memoryRecords) add(memoryUsed, static_cast<double>(*p.last.memoryRecords));
        if (p.last.memoryFreeRecords)
            add(memoryFree, static_cast<double>(*p.last.memoryFreeRecords));
    }
    return {up,         busy,       enq,     dle,       online,   paper,
            mechanism,  fiscal,     open,    lastError, receipts, invoices,
            memoryUsed, memoryFree, success, duration,  reads,    failures};
}

// Wall-clock seconds for the success timestamp; scheduling uses the steady clock instead.
double UnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Runs until an exception ends it; the printers are taken out of the words before Args sees the
// rest.
int CmdExporter(const Words& words) {
    Words rest;
    std::vector<Printer> printers = TakePrinters(words, rest);
    Args args(rest, {"listen", "interval", "timeout"}, {});
    if (!args.Positional().empty()) throw UsageError("exporter takes no TEXT");
    if (!args.Has("listen")) throw UsageError("--listen HOST:PORT is required");
    const std::string where = args.Value("listen");
    const auto colon = where.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw UsageError("--listen takes HOST:PORT, not \"" + where + "\"");
    const long port = ParseNumber(where.substr(colon + 1), "the --listen port", 0, 65535);
    // Interval 1 to 86400 seconds, 30 by default; the timeout, 1 to 60000 with 2000 by default,
    // goes to ReadPrinter unchanged.
    const auto interval = std::chrono::seconds(args.Number("interval", 30, 1, 86400));
    const long timeout = args.Number("timeout", 2000, 1, 60000);

    OfferedTcp tcp = OfferTcp(where.substr(0, colon), port);
    std::cout << "listening: " << tcp.host << ':' << tcp.port << std::endl;
    MetricsServer server(std::move(tcp.listener));
    // A body exists before any read, so an early scrape sees only the busy, reads and failures
    // samples.
    server.SetBody(PrometheusText(Families(printers)));

    for (;;) {
        // The printer waiting longest goes first; one read, then the scrapers have their turn.
        auto next =
            std::min_element(printers.begin(), printers.end(),
                             [](const Printer& a, const Printer& b) { return a.due < b.due; });
        const auto now = Clock::now();
        // Not yet due: scrapers are served until the due time, and the choice is made again
        // afterwards.
        if (next->due > now) {
            server.Serve(std::chrono::duration_cast<std::chrono::milliseconds>(next->due - now));
            continue;
        }
        // The next turn is counted from the start of this read, one interval after it.
        next->due = now + interval;
        const PrinterReading reading = ReadPrinter(next->port, timeout);
        // A busy port is not counted as a read and leaves `attempted` and the previous reading as
        // they were.
        if (reading.busy) {
            next->last.busy = true;
        } else {
            // Replacing the whole reading also clears a busy flag left by an earlier turn.
            next->last = reading;
            next->attempted = true;
            ++next->reads;
            if (reading.reachable)
                next->lastSuccess = UnixNow();
            else
                ++next->failures;
        }
        server.SetBody(PrometheusText(Families(printers)));
        // A zero wait lets any waiting scrape be handled between two reads, so a run of due
        // printers does not hold scrapers off.
        server.Serve(std::chrono::milliseconds(0));
    }
}

}  // namespace fpcli
