/*
 * Turns the command-line words into an Options record and describes a record as text. ParseOptions
 * walks the words once; each flag that needs a value takes the next word through a lambda that
 * also moves the index past it. A missing value, an unknown word or a value out of range throws
 * fp::Error with a message meant for the user. A flag given twice keeps its last value, except
 * --fault, which collects every occurrence.
 */
#include "simulator/options.h"

#include "core/errors.h"
#include "core/money.h"
#include "simulator/device_info.h"
#include "simulator/faults.h"
#include "simulator/printer_text.h"

namespace fpsim {

using fp::kMaxAmount;
using fp::Money;
using fp::ParseAmount;

// The text lists every option ParseOptions handles; --help and -h are accepted but not shown.
const char* const kUsage =
    "usage: fpsim [--pty] [--link PATH] [--register COMn] [--tcp PORT | --no-tcp] [--baud B]\n"
    "             [--journal FILE] [--control SOCKET] [--fault NAME=COUNT[:ARG]]...\n"
    "             [--paper FILE] [--charset N] [--cash AMOUNT] [--hub SOCKET]\n"
    "             [--model NAME] [--not-fiscal] [--keygen-delay MS]\n"
    "             [--battery] [--state FILE] [--memory-records N] [--daily-reports N]\n"
    "             [--paper-lines N] [--view]\n"
    "faults: checksum, hssum, drop[:bytes], garbage[:bytes], delay[:ms], lostreply, noreply,\n"
    "        disconnect, refuse[:code]\n"
    "charsets: 0 Windows-1250, 1 CP852, 2 ISO-8859-2, 3 Mazovia (default)\n";

// The fields always come in this order. With no options it gives "model=default fiscal=1 battery=0
// charset=3 cash=default keygen-delay=default memory-records=8000 daily-reports=1830
// paper-lines=0". The tcp port, links and file paths are not part of it.
std::string SetupText(const Options& options) {
    std::string text = "model=" + (options.model.empty() ? std::string("default") : options.model);
    text += " fiscal=" + std::string(options.notFiscal ? "0" : "1");
    text += " battery=" + std::string(options.battery ? "1" : "0");
    text += " charset=" + std::to_string(options.charset);
    text += " cash=" + (options.cash ? fp::FormatMoney(*options.cash) : std::string("default"));
    text += " keygen-delay=" +
            (options.keygenDelayMs ? std::to_string(*options.keygenDelayMs) : "default");
    text += " memory-records=" + std::to_string(options.memoryRecords);
    text += " daily-reports=" + std::to_string(options.dailyReports);
    text += " paper-lines=" + std::to_string(options.paperLines);
    return text;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advancing i here makes the loop's own ++i land on the word after the value. A flag that
        // is the last word, such as a lone "--tcp", throws "--tcp needs a value".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw fp::Error(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--pty") {
            // The pty is always served; the option only says so.
        } else if (arg == "--link") {
            options.link = value();
        } else if (arg == "--register") {
            options.registerName = value();
        } else if (arg == "--tcp") {
            int port = ParseCount(value(), "--tcp");
            // Only the upper bound is checked here: 65535 is accepted and 65536 is refused.
            if (port > 65535) throw fp::Error("--tcp takes a port up to 65535");
            options.tcpPort = port;
        } else if (arg == "--no-tcp") {
            // The order of the flags decides the result: "--tcp 7000 --no-tcp" leaves no port,
            // while "--no-tcp --tcp 7000" gives 7000.
            options.tcpPort.reset();
        } else if (arg == "--baud") {
            options.baud = ParseCount(value(), "--baud");
        } else if (arg == "--journal") {
            options.journal = value();
        } else if (arg == "--control") {
            options.control = value();
        } else if (arg == "--fault") {
            // Each value is kept as raw text in the order given and is not parsed here.
            options.faults.push_back(value());
        } else if (arg == "--paper") {
            options.paper = value();
        } else if (arg == "--charset") {
            options.charset = ParseCount(value(), "--charset");
            // Any value from kCharsetCount up is refused, so a later charset table can be indexed
            // without a check.
            if (options.charset >= kCharsetCount) throw fp::Error("--charset takes 0, 1, 2 or 3");
        } else if (arg == "--cash") {
            const std::string& text = value();
            std::optional<Money> cash = ParseAmount(text);
            // Text that ParseAmount cannot read, a negative amount such as "-5.00", and anything
            // above kMaxAmount are all refused with the same message.
            if (!cash || *cash < 0 || *cash > kMaxAmount) {
                throw fp::Error("--cash takes an amount such as 250.00, not \"" + text + "\"");
            }
            options.cash = cash;
        } else if (arg == "--model") {
            options.model = value();
            // When the name is unknown, the message lists the key of every known model, each
            // preceded by a space.
            if (!FindDeviceModel(options.model)) {
                std::string known;
                for (const DeviceModel& model : DeviceModels())
                    known += std::string(" ") + model.key;
                throw fp::Error("--model takes one of:" + known);
            }
        } else if (arg == "--not-fiscal") {
            options.notFiscal = true;
        } else if (arg == "--battery") {
            options.battery = true;
        } else if (arg == "--keygen-delay") {
            options.keygenDelayMs = ParseCount(value(), "--keygen-delay");
        } else if (arg == "--state") {
            options.state = value();
        } else if (arg == "--memory-records") {
            options.memoryRecords =
                static_cast<std::size_t>(ParseCount(value(), "--memory-records"));
            // Both zero and any value above kMaxMemoryRecords are refused.
            if (options.memoryRecords == 0 || options.memoryRecords > kMaxMemoryRecords)
                throw fp::Error("--memory-records takes 1 to " + std::to_string(kMaxMemoryRecords));
        } else if (arg == "--daily-reports") {
            options.dailyReports = static_cast<std::size_t>(ParseCount(value(), "--daily-reports"));
            // This is checked against the same upper bound as --memory-records.
            if (options.dailyReports == 0 || options.dailyReports > kMaxMemoryRecords)
                throw fp::Error("--daily-reports takes 1 to " + std::to_string(kMaxMemoryRecords));
        } else if (arg == "--paper-lines") {
            // No bound is checked here; 0 keeps the default roll that never ends.
            options.paperLines = ParseCount(value(), "--paper-lines");
        } else if (arg == "--view") {
            options.view = true;
        } else if (arg == "--hub") {
            options.hub = value();
        } else {
            // Every word that is not a known flag is refused, including positional words.
            throw fp::Error("unknown option \"" + arg + "\"");
        }
    }
    return options;
}

}  // namespace fpsim
