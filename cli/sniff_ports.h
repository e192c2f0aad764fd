#pragma once

#include <cstdint>
#include <string>

#include "core/unique_fd.h"

namespace fpcli {

// The printer's side of a sniff, named as fpcli send names ports (COMn, a device path, or
// tcp:HOST:PORT), non-blocking and raw. Throws fp::Error when it cannot be opened.
fp::UniqueFd OpenPrinterSide(const std::string& port, long baud);

// A new pseudo-terminal offered to the sales program, raw from the start so that nothing the
// printer sends before the program opens it comes back as an echo.
struct OfferedPty {
    fp::UniqueFd master;
    std::string path;
};
OfferedPty OfferPty();

// A TCP listener on HOST:PORT; port 0 takes a free one, given back in `port`.
struct OfferedTcp {
    fp::UniqueFd listener;
    std::string host;
    std::uint16_t port = 0;
};
OfferedTcp OfferTcp(const std::string& host, long port);

// The sales program's connection, non-blocking with Nagle off. Invalid when `stopFd` became
// readable first, or the printer's side hung up meanwhile (`printerGone` tells).
fp::UniqueFd AcceptSalesProgram(int listener, int stopFd, int printerFd, bool& printerGone);

// After the sales program closed the pseudo-terminal: true once a program opens it again;
// false when `stopFd` became readable first, or the printer's side hung up (`printerGone`).
bool AwaitPtyClient(int master, int stopFd, int printerFd, bool& printerGone);

}  // namespace fpcli
