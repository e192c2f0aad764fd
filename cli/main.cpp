/*
 * Entry point of fpcli. It picks the command handler by the first argument and strips --json for
 * the commands that take it. The handler runs under one exception mapping that turns every failure
 * into exit code 1 or 2. When requested, a JsonReport is live for the whole handler call, so text
 * output is swapped for JSON events, and it writes the summary with the final exit code before
 * main returns.
 */
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/console_host.h"
#include "cli/json_report.h"
#include "engine/engine_errors.h"

namespace {

// Printed to stdout for --help or -h, and to stderr when there is no command or an unknown one.
constexpr const char* kUsage =
    "usage: fpcli COMMAND [OPTIONS]\n"
    "  frame [--kind K] [--options O] [--charset C] [--channel I] TEXT\n"
    "        print the wire bytes of a command body in printable notation\n"
    "  decode TEXT          print the bytes of a printable text as hex\n"
    "  decode --hex HEX     print hex bytes in printable notation\n"
    "  send --port NAME [--kind K] [--options O] [--timeout MS] [--repeat N] [--baud B]\n"
    "       [--charset C] [--no-reply] [--quiet] [--explain] TEXT\n"
    "        send a command body and print the exchange (\"> \" sent, \"< \" received)\n"
    "  status --port NAME [--kind K] [--timeout MS] [--traffic]\n"
    "        print the ENQ and DLE status bytes and the decoded full status\n"
    "  run --port NAME [--kind K] [--error-mode M] [--timeout MS] [--charset C] [--quiet]\n"
    "      [--explain] FILE\n"
    "        set error mode M (\"M#e\"), then send each line of FILE (command bodies in\n"
    "        printable notation) with options 3; stop at the first printer error\n"
    "  print --port NAME [--kind K] [--copies N] FILE.par|FILE.fv|FILE.apt\n"
    "        print a stored receipt, invoice or pharmacy receipt; stop at the first error\n"
    "  generate --port NAME [--kind K] [--count N] [--seed S] FILE.pgr\n"
    "        print generated receipts; with the file's \"Kontroluj\" on, check the printer's\n"
    "        totalizers against them after every receipt\n"
    "  replay --port NAME [--kind K] [--repeat N] [--junit FILE] [--allow-outside] [--explain]\n"
    "         FILE\n"
    "        play a recorded sequence (.opr) or a sequence list (.lpr) and print each step\n"
    "  fm-read --port NAME [--kind K] (--dates FROM TO | --numbers A B) [--version V] [--hex]\n"
    "          [--csv FILE] [--traffic]\n"
    "        read the fiscal memory record by record and print each record's lines\n"
    "  adverts send PROJECT_DIR --port NAME [--kind K] [--clip N] [--playlist FILE]\n"
    "        send a saved advert project's pictures and processes to clip N (1-4), then\n"
    "        the play list of FILE; one line per command accepted\n"
    "  explain [--kind K] [--from-printer] TEXT | --hex HEX | [--hex|--raw] --file FILE|-\n"
    "        name the command or reply in a frame (or a bare body) and check its checksum\n"
    "  send, run and replay take --explain: the decoding under each frame sent and received\n"
    "  send, status, run, print, generate, replay, fm-read, adverts and sniff take --json:\n"
    "        one JSON object per line on stdout instead of the text, then a summary object\n"
    "  sniff --port NAME (--listen-pty [--register COMn] | --listen tcp:HOST:PORT) [--once]\n"
    "        [--kind K] [--baud B] [--log FILE.log]\n"
    "        pass the traffic between a sales program and the printer, one line per frame with\n"
    "        its decoding, serving each new connection until stopped; exit code 0 stopped, 1 the\n"
    "        printer's port closed, 3 the sales program closed its side (with --once)\n"
    "  exporter --listen HOST:PORT --printer NAME=PORT [--printer NAME=PORT]... [--interval S]\n"
    "           [--timeout MS]\n"
    "        serve Prometheus metrics of each printer on GET /metrics, reading them in turn\n"
    "        at most once every S seconds (30); prints \"listening: HOST:PORT\" first\n"
    "  NAME: COMn, a device path, or tcp:HOST:PORT; \"--\" ends the options\n"
    "  exit code 0 done, 1 the printer failed or did not reply, 2 bad command line\n";

// The commands that talk to a printer take --json.
const std::set<std::string> kJsonCommands = {"send",   "status",  "run",     "print", "generate",
                                             "replay", "fm-read", "adverts", "sniff"};

// Removes "--json" from the options (before any "--"); whether it was there.
bool TakeJsonFlag(fpcli::Words& words) {
    bool found = false;
    // Only words before a literal "--" are options, so a "--json" after it is an operand and
    // stays. Every occurrence before it is removed, so "--json --json" counts as one flag.
    for (auto it = words.begin(); it != words.end() && *it != "--";) {
        if (*it == "--json") {
            // erase returns the next element, so the iterator is advanced only when nothing was
            // removed.
            it = words.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

// Exit codes: 2 for usage and conversion errors, 1 for communication and all other errors.
// Messages go to stderr, which under --json is also kept for the summary.
int Run(int (*handler)(const fpcli::Words&), const fpcli::Words& words, const char* name) {
    try {
        return handler(words);
    } catch (const fpcli::UsageError& e) {
        // Words typed on the command line (file names) must not steer the terminal either.
        std::cerr << "fpcli " << name << ": " << fpcli::OneLine(e.what()) << '\n';
        return 2;
    } catch (const fp::ConversionError& e) {
        std::cerr << "fpcli " << name << ": " << fpcli::OneLine(e.what()) << '\n';
        return 2;
    } catch (const fp::ECommError&) {
        // Its message is on stderr already.
        return 1;
    } catch (const fp::Error& e) {
        // An fp::Error's text is printed without the "fpcli NAME:" prefix, with its control bytes
        // made printable but its line breaks kept, unlike the usage errors above.
        std::cerr << fpcli::TerminalText(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        // Any other standard exception still exits with 1 instead of escaping main.
        std::cerr << "fpcli " << name << ": " << fpcli::TerminalText(e.what()) << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using Handler = int (*)(const fpcli::Words&);
    const std::map<std::string, Handler> commands = {
        {"frame", fpcli::CmdFrame},       {"decode", fpcli::CmdDecode},
        {"send", fpcli::CmdSend},         {"status", fpcli::CmdStatus},
        {"run", fpcli::CmdRun},           {"print", fpcli::CmdPrint},
        {"generate", fpcli::CmdGenerate}, {"replay", fpcli::CmdReplay},
        {"fm-read", fpcli::CmdFmRead},    {"adverts", fpcli::CmdAdverts},
        {"explain", fpcli::CmdExplain},   {"sniff", fpcli::CmdSniff},
        {"exporter", fpcli::CmdExporter},
    };
    // With no command, usage goes to stderr and the exit code is 2; with --help or -h, usage goes
    // to stdout and the exit code is 0. Only argv[1] is checked, so "fpcli send --help" reaches
    // the send handler.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        (argc < 2 ? std::cerr : std::cout) << kUsage;
        return argc < 2 ? 2 : 0;
    }
    auto found = commands.find(argv[1]);
    if (found == commands.end()) {
        // The unknown word is flattened to one line before being echoed.
        std::cerr << "fpcli: unknown command \"" << fpcli::OneLine(argv[1]) << "\"\n" << kUsage;
        return 2;
    }
    // --json is taken off before the command reads its words.
    fpcli::Words words(argv + 2, argv + argc);
    // Built before Run, so its redirection of std::cout and std::cerr covers everything the
    // handler prints.
    std::optional<fpcli::JsonReport> json;
    // For commands outside kJsonCommands, such as frame or explain, a --json stays in the words
    // and the handler sees it.
    if (kJsonCommands.count(found->first) && TakeJsonFlag(words)) json.emplace(found->first);
    // argv[1] names the command in error messages.
    const int code = Run(found->second, words, argv[1]);
    // Summary runs while the report still redirects the streams; the optional is destroyed as main
    // returns, and that restores them.
    if (json) json->Summary(code);
    return code;
}
