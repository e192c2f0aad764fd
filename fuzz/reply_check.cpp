// A reply as it came off the link: unwrapped and checked in every kind, never read out of range.
#include "core/reply_check.h"
#include "core/framing.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = fpfuzz::AsText(data, size);

    // Results are dropped: each call only has to return for any bytes.
    const fp::HsReplyCheck hs = fp::CheckHsReply(reply);
    if (!hs.sumOk) fp::HsSumErrorMessage(hs);
    fp::HsPayloadFirstByte(reply);
    fp::UnwrapHs(reply);

    const fp::ReplyChecksumCheck check = fp::CheckReplyChecksum(reply);
    if (!check.ok) fp::ReplyChecksumErrorMessage(check);
    // Both values of the flag are tried, for the body and for the error code.
    fp::NativeReplyBody(reply, false);
    fp::NativeReplyBody(reply, true);
    fp::ErrorReportCode(reply, false);
    fp::ErrorReportCode(reply, true);
    fp::StripChannelChunks(reply);

    // The reply with its own NativeChecksum appended must pass and give back exactly the reply,
    // empty input included.
    const fp::ReplyChecksumCheck own =
        fp::CheckReplyChecksum(std::string(reply) + fp::NativeChecksum(reply));
    fpfuzz::Expect(own.ok && own.body == reply, "a body with its own checksum passes");
    // Joining and stripping must undo each other for every channel byte in kChannelBytes.
    for (std::uint8_t channel : fp::kChannelBytes) {
        fpfuzz::Expect(fp::StripChannelChunks(fp::JoinChannelChunks(reply, channel)) == reply,
                       "channel chunks strip back to the frame");
    }
    // Only a reply without ETX is held to the wrap round trip.
    if (reply.find(fp::ctl::ETX) == std::string_view::npos) {
        fpfuzz::Expect(fp::UnwrapHs(fp::WrapHs(reply)) == reply, "HS payload unwraps");
    }
    return 0;
}
