// The status and device-information replies the operation frames decode: a reply of any shape
// gives lines, or the frames' own exceptions (fp::Error).
#include "frameio/packet_checks.h"
#include "fuzz/fuzz_support.h"
#include "operations/model/replies/device_information.h"
#include "operations/model/replies/ereceipt_state.h"
#include "operations/model/replies/events_reply.h"
#include "operations/model/replies/extended_status.h"
#include "operations/model/replies/last_error.h"
#include "operations/model/replies/last_receipt.h"
#include "operations/model/replies/network_interfaces.h"
#include "operations/model/replies/online_reads.h"
#include "operations/model/replies/realtime_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fp::ops;
    const std::string_view reply = fpfuzz::AsText(data, size);

    // The bound runs one past the last item, so an item number outside the table is tried as well.
    for (std::size_t item = 0; item <= kDeviceInformationItems.size(); ++item) {
        DecodeDeviceInformation(item, reply);
    }
    EReceiptStateText(reply);
    DecodeEventRecord(reply);
    // Parsing may refuse the reply; the ticks are read only from a status that parsed.
    fpfuzz::AllowingErrors([&] { ExtendedStatusTicks(ParseExtendedStatus(reply).status); });
    // Kinds 0 to 3 are cast straight to fp::ProtocolKind, so each is tried on the same reply.
    for (int kind = 0; kind < 4; ++kind)
        DecodeLastError(reply, static_cast<fp::ProtocolKind>(kind));
    fpfuzz::AllowingErrors([&] { LastReceiptReplyKind(reply); });
    fpfuzz::AllowingErrors([&] { DecodeLastReceiptRecord(reply); });
    // Every LastReceiptKind from 0 up to Cashback is tried, and each may throw on its own without
    // stopping the others.
    for (int kind = 0; kind <= static_cast<int>(LastReceiptKind::Cashback); ++kind) {
        fpfuzz::AllowingErrors(
            [&] { EndsLastReceiptLoop(reply, static_cast<LastReceiptKind>(kind)); });
    }
    DecodeNetworkInterface(reply);
    DecodeDeviceId(reply);
    DecodeKeyDates(reply);
    DecodeVersionAndCrc(reply);
    DecodeActualizerVersion(reply);
    DecodeRepositoryCommunication(reply);
    DecodeOwnershipType(reply);
    DecodeEftResult(reply);
    // Both status decoders take a single byte, so an empty reply skips them and any other reply
    // gives its first byte.
    if (!reply.empty()) {
        DecodeDleStatus(static_cast<std::uint8_t>(reply[0]));
        DecodeEnqStatus(static_cast<std::uint8_t>(reply[0]));
    }

    // The checks every reading frame runs first.
    fpfuzz::AllowingErrors([&] { CheckReply(reply); });
    // These four run outside AllowingErrors, so on any reply they must return rather than throw.
    VerifyChecksum(reply);
    StripChecksum(reply);
    Unframe(reply);
    RebuildChecksum(reply);
    return 0;
}
