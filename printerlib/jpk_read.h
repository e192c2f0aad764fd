#pragma once

#include <functional>
#include <string>

namespace fplib {

// A JPK file of a few hundred records is far below this many packets of 256 bytes.
inline constexpr long long kMaxJpkPackets = 20000;

// The text of a JPK read: `query` sends a command body and returns the printer's reply body;
// `start` opens the read, "2@PMI" asks for each further packet until the printer marks the
// last one. A packet out of order, a garbled one or a read that never ends throws
// LibraryError (kErrBadReply).
std::string ReadJpkText(const std::function<std::string(const std::string&)>& query,
                        const std::string& start, long long maxPackets = kMaxJpkPackets);

}  // namespace fplib
