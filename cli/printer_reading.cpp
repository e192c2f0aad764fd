#include "cli/printer_reading.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "cli/args.h"
#include "cli/session.h"
#include "core/errors.h"
#include "core/framing.h"
#include "core/status_byte.h"
#include "core/unique_fd.h"
#include "core/whole_number.h"
#include "links/port_registry.h"
#include "links/serial_line.h"

namespace fpcli {

namespace {

// The number after `label` in one of the engine's lines.
std::optional<long> Labelled(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.starts_with(label))
            return fp::ParseWholeNumberIn(line.substr(label.size()), 0L, 2147483647L);
    }
    return std::nullopt;
}

// Whether another program holds the port's device: the same exclusive open the link makes
// is refused. A port that cannot be opened for another reason is the read's to report.
bool HeldElsewhere(const std::string& port) {
    if (port.starts_with("tcp:")) return false;
    std::optional<std::string> path = port;
    if (!port.starts_with("/")) path = fp::PortRegistry::Default().Resolve(port);
    if (!path) return false;
    fp::UniqueFd probe;
    const int error = fp::OpenPortDevice(*path, O_RDWR, probe);
    return error == EBUSY || error == EWOULDBLOCK;
}

// The invoices since the daily report: the third field of the last document's reply.
std::optional<long> InvoicesToday(fp::TFS115& engine) {
    const fp::ExchangeOutcome out =
        engine.Exchange("50#s", fp::opt::ChecksumAndWrap, fp::CommandKind::OwnReply);
    if (!out.Done()) return std::nullopt;
    const auto at = out.reply.find("50#X");
    if (at == std::string::npos) return std::nullopt;
    std::vector<std::string> fields(1);
    for (std::size_t i = at + 4; i < out.reply.size() && fields.size() <= 3; ++i) {
        if (out.reply[i] == '/')
            fields.emplace_back();
        else
            fields.back() += out.reply[i];
    }
    if (fields.size() < 4) return std::nullopt;
    return fp::ParseWholeNumberIn(fields[2], 0L, 2147483647L);
}

void Read(Session& session, PrinterReading& reading) {
    fp::TFS115& engine = *session.engine;
    reading.enq = engine.QueryStatusByte(fp::ctl::ENQ);
    if (!fp::IsEnqStatus(reading.enq)) return;
    reading.dle = engine.QueryStatusByte(fp::ctl::DLE);
    if (!fp::IsDleStatus(reading.dle)) return;
    reading.reachable = true;

    const std::vector<std::string> status = engine.ReadStatus({.form = fp::StatusForm::Form23});
    if (engine.LastStatusParsed) {
        reading.lastError = engine.LastStatusError();
        reading.receiptsToday = Labelled(status, "Ilość paragonów = ");
    }
    const std::vector<std::string> memory = engine.ReadFiscalMemoryInfo();
    reading.memoryRecords = Labelled(memory, "Liczba zapisanych rekordów dobowych: ");
    reading.memoryFreeRecords = Labelled(memory, "Liczba wolnych rekordów w pamięci fiskalnej: ");
    reading.invoicesToday = InvoicesToday(engine);
}

}  // namespace

PrinterReading ReadPrinter(const std::string& port, long timeoutMs) {
    PrinterReading reading;
    const auto start = std::chrono::steady_clock::now();
    if (HeldElsewhere(port)) {
        reading.busy = true;
        return reading;
    }
    try {
        Session session(
            Args({"--port", port, "--timeout", std::to_string(timeoutMs)}, kLinkOptions, {}));
        session.host.SetTraffic(false);
        Read(session, reading);
    } catch (const fp::Error&) {
        // Its message is on stderr; the metrics say the printer was not reached.
    }
    reading.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return reading;
}

}  // namespace fpcli
