// The printer library against a printer on loopback TCP that answers anything: the link's
// reads, the reply framing and the error reports under the calls. The first byte picks the
// calls; the rest is the printer's answers, one per request, cut at NUL bytes. A call
// succeeds or fails with a message; it never throws or crashes.
#include <thread>

#include "fuzz/fake_printer.h"
#include "fuzz/fuzz_support.h"
#include "printerlib/axo_fiscal_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fplib::TAXOFiscalPrinter;
    if (size < 1) return 0;
    const std::vector<std::string_view> pieces = fpfuzz::Pieces(fpfuzz::AsText(data + 1, size - 1));
    static const fpfuzz::FakePrinter printer;
    const std::function<bool(TAXOFiscalPrinter&)> calls[] = {
        [](TAXOFiscalPrinter& p) { return p.RefreshPrinterInfo(); },
        [](TAXOFiscalPrinter& p) {
            fplib::DateTime clock;
            return p.ReadClock(clock);
        },
        [](TAXOFiscalPrinter& p) {
            std::string device, version;
            return p.ReadVersion(device, version);
        },
        [](TAXOFiscalPrinter& p) {
            bool onLine = false, paperOut = false, error = false;
            return p.ReadDLEStatus(onLine, paperOut, error);
        },
        [](TAXOFiscalPrinter& p) { return p.Refresh(); },
        [](TAXOFiscalPrinter& p) { return p.OpenReceipt(); },
        [](TAXOFiscalPrinter& p) {
            std::string reply;
            return p.Send(p.Packet("#c", false, true)) && p.Read(reply, 1024, "\\");
        },
    };
    std::thread server([&] { printer.Serve({pieces.begin(), pieces.end()}, 1); });
    {
        TAXOFiscalPrinter fp;
        fp.PortConfigString =
            "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(printer.Port()) +
            ";ConnectionTimeout=1000;Timeout=20";
        fp.Timeout = 20;
        fp.SetActive(true);
        if (fp.Active()) {
            for (std::uint8_t pick : {data[0], static_cast<std::uint8_t>(data[0] >> 4)})
                calls[pick % std::size(calls)](fp);
        }
    }
    server.join();
    return 0;
}
