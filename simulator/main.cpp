// fpsim: the virtual fiscal printer.
//
//   fpsim [--pty] [--link PATH] [--register COMn] [--tcp PORT | --no-tcp] [--baud B]
//         [--journal FILE] [--control SOCKET] [--fault NAME=COUNT[:ARG]]...
//         [--paper FILE] [--charset N] [--cash AMOUNT] [--hub SOCKET] [--model NAME]
//         [--not-fiscal] [--battery] [--state FILE] [--memory-records N]
//         [--daily-reports N] [--paper-lines N] [--view]
//
// --pty              serve a pseudo-terminal in raw mode (always on; the option says so).
//                    Hosts may open and close the device as often as they like.
// --link PATH        keep a symbolic link PATH pointing at the pty device (a stale link is
//                    replaced; removed on exit).
// --register COMn    announce the pty under COMn in the port registry (withdrawn on exit).
// --tcp PORT         also listen on 127.0.0.1:PORT (default 6001; 0 picks a free port), for
//                    any number of successive and simultaneous connections.
// --no-tcp           no TCP listener.
// --baud B           pace the replies at 10 bits per byte, B bits per second.
// --journal FILE     append every received frame, request byte, handshake and XML packet
//                    as one line of printable notation.
// --control SOCKET   a Unix stream socket taking one command per line:
//                      fault NAME COUNT [ARG]  -> "ok"   (COUNT 0 disarms)
//                      clear                   -> "ok"
//                      status                  -> "faults: none" | "faults: drop=2:1 ..."
//                      faults                  -> the same, each with what it waits for
//                      help                    -> "verbs: ..." (every verb)
//                      clock                   -> "clock: 2025-03-14 10:22:05 running"
//                      clock set DATE TIME, clock shift ±SECONDS, clock freeze, clock run
//                                              -> the clock as it then stands
//                      state                   -> "state: mode=idle error=0 receipts=0
//                                                 invoices=0 cancelled=0 cash=100.00 A=0.00
//                                                 ... G=0.00 records=0 last-record=2025-01-02
//                                                 printouts=0 drawer=0 beeps=0" (one line)
//                      records                 -> "records: none" | "records: 1 2025-03-14
//                                                 receipts=1 invoices=0 cancelled=0 A=3.50
//                                                 ... G=0.00; 2 ..." (one line)
//                      slots                   -> "slots: none" | "slots: graphic 1 10x3
//                                                 crc=XXXXXXXX; file NAME SIZE crc=XXXXXXXX"
//                      power                   -> "power: mains=1 off=0"
//                      memory                  -> "memory: records=USED/SIZE
//                                                 daily-reports=USED/LIMIT"
//                      memory fill N           -> "memory: written=W records=..." (up to N
//                                                 daily reports of no sales, unprinted)
//                      traffic                 -> "traffic: serial in=N out=M; tcp in=N
//                                                 out=M; hub in=N out=M" (bytes logged)
//                      roll FROM               -> "roll: first=F next=N end=E" and the
//                                                 printed lines from FROM on, each
//                                                 " INDEX:STYLE:TEXT[:CODE]" (at most about
//                                                 16 KiB; ask again from N while N < E)
//                      display                 -> "display: mode=text negative=0
//                                                 operator=TEXT lines=TEXT,...,TEXT
//                                                 picture=HEX|-" (the customer display)
//                      cover [open|close]      -> "cover: open" | "cover: closed"
//                      paper [end|load]        -> "paper: out" | "paper: in"
//                    The roll keeps the last 10000 lines as the paper file has them (an empty
//                    line after each printout), numbered from 0. STYLE is "plain" or words
//                    joined by ",": centre, right, header (font), thin, small, tall, wide
//                    (double), tall4, wide4 (quadruple), inverse, barcode, qr; TEXT and CODE
//                    (what a bar or QR code holds) are UTF-8 with the bytes up to the blank,
//                    "%", ":", "," and DEL as "%XX". With the paper out or the cover open, the
//                    status answers say so and what would print is refused (1037).
//                      anything else           -> "error: ..."
// --fault NAME=COUNT[:ARG]
//                    arm a fault for the next COUNT exchanges:
//                      checksum      wrong native checksum digits in replies that carry them
//                      hssum         wrong HS sum (kind 1) on the reply frame
//                      drop[:N]      N bytes (1) cut from the middle of the reply frame
//                      garbage[:N]   N junk bytes (3) in front of the reply frame
//                      garbage's N is at most 65536
//                      delay[:MS]    the reply held back MS milliseconds (1000, at most 60000)
//                      lostreply     the next command done, but its reply and the answers
//                                    to the status questions after it never sent
//                      noreply       the next command or request swallowed: no ACK, no reply
//                      disconnect    on the next command or request, TCP closes the
//                                    connection; the pty is closed and re-created
//                      refuse[:CODE] the next command is refused with error CODE (82) without
//                                    running; a query then gets no reply of its own
//                    The reply frame is the data frame of an exchange, or its handshake or
//                    status byte when there is no data.
// --paper FILE       append every finished printout (receipt, invoice, report, cash
//                    operation, non-fiscal printout) as UTF-8 text lines, 40 columns wide,
//                    followed by an empty line; flushed per printout.
// --charset N        the character set texts arrive in, for the paper: 0 Windows-1250,
//                    1 CP852, 2 ISO-8859-2, 3 Mazovia (default, as the engine sends them).
// --cash AMOUNT      the cash in the till at start (default 100.00).
// --model NAME       pose as another printer: the name "#v" gives, the version and build of
//                    "1$v" and the characters per line of "3$i" (default: TRIVEL ONLINE,
//                    40). Names: trivel-online, trivel-online-44, trivel-ii-online,
//                    mirtel-online, savek-online, darven, solvan, orvell, savek, savek-4,
//                    mirtel, mirtel-4, trivele-1.06, trivele-2.03, trivele, ludric,
//                    pelmar-mobil, talmor, kaspir, thermal, folmir, dp614, dp630, lt286,
//                    mlt288, lt482, ftp634, lt483, lt281, citiz, unknown.
// --battery          runs on its accumulator, not on the power supply (the power query and
//                    "20$i" say so; the power-off packet switches it off)
// --not-fiscal       a printer fresh from the factory: not fiscalized and no header
//                    programmed ("#a"); "$n" or "@f" in mode 1 makes it fiscal.
// --keygen-delay MS  how long an online model takes to make its keys on "@GKEY" before it
//                    answers (default 6000, beyond the usual reply time-outs).
// --state FILE       play FILE back at start and add every input that changes the printer to
//                    it, one line each before the answer (mode 0600). A file of another
//                    version, another setup (model, cash, charset, limits) or with a bad line
//                    is refused: exit code 1, the file left as it is.
// --memory-records N records the fiscal memory holds (8000).
// --daily-reports N  daily reports it takes (1830).
// --paper-lines N    rolls of N lines: used up, the paper is out (1037) until a new one.
// --view             start fpsim-view (found beside fpsim, else on the PATH) on the control
//                    socket, in a private temporary folder when --control is not given; it
//                    ends with fpsim.
// --hub SOCKET       serve the printer as a hub service on a Unix stream socket: a caller
//                    sends "CONNECT <channel> <master 0|1> <name>\t<link>\n" and gets
//                    "OK <id>\n" (channels 1, 3 and 12) or "ERROR <text>\n" and the close;
//                    after OK the connection carries raw bytes to and from the printer like
//                    a TCP connection. Closing it ends the channel. Removed on exit.
//
// When ready it prints "state: FILE (N changes played back)" with --state, then "pty: PATH",
// "tcp: 127.0.0.1:PORT", "control: SOCKET", "hub: SOCKET" and "view: PROGRAM (pid N)" lines
// (flushed); after a re-created pty a new "pty: PATH" line follows.
// SIGTERM and SIGINT end it with exit code 0 after removing the link, the announcement and
// the sockets. Exit code 2: bad command line; 1: the printer could not be set up.
//
// The printer keeps accounts: totals per rate, receipt and invoice counts and the cash of the
// day, daily records written by the daily report. Commands that do not fit what it is doing
// (a line with no receipt open, a report during a receipt) are refused with the printer's
// error number; state_rules.cpp has the table.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "simulator/options.h"
#include "simulator/server.h"
#include "simulator/view_launch.h"

int main(int argc, char** argv) {
    fpsim::Options options;
    try {
        options = fpsim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << fpsim::kUsage;
            return 0;
        }
        // A bad fault text is a command-line mistake too.
        fpsim::FaultSet check;
        for (const std::string& fault : options.faults) check.ArmFromText(fault);
    } catch (const fp::Error& e) {
        std::cerr << "fpsim: " << e.what() << '\n' << fpsim::kUsage;
        return 2;
    }
    try {
        fpsim::ViewLaunch view(options);
        fpsim::Server server(options);
        view.Start();
        server.Run();
    } catch (const std::exception& e) {
        std::cerr << "fpsim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
