/*
 * Collects a JPK file from numbered packets, checking that they arrive in order starting at 0 and
 * stopping at the packet marked as the end.
 */
#include "printerlib/jpk_read.h"

#include "core/command_names.h"
#include "printerlib/lib_error.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

std::string ReadJpkText(const std::function<std::string(const std::string&)>& query,
                        const std::string& start, long long maxPackets) {
    std::string text;
    JpkPacket packet = ParseJpkPacket(query(start));
    for (long long expected = 0;; ++expected) {
        if (packet.index != expected)
            throw LibraryError(kErrBadReply, "The printer sent JPK packet " +
                                                 std::to_string(packet.index) + " instead of " +
                                                 std::to_string(expected));
        text += packet.bytes;
        if (packet.end) return text;
        // With maxPackets 3, packets 0, 1 and 2 are read. If packet 2 is not the end, 2 + 1 >= 3
        // throws before a fourth query is sent.
        if (expected + 1 >= maxPackets)
            throw LibraryError(kErrBadReply, "The printer did not end the JPK file after " +
                                                 std::to_string(maxPackets) + " packets");
        packet = ParseJpkPacket(query(std::string("2") + kJpkRead));
    }
}

}  // namespace fplib
