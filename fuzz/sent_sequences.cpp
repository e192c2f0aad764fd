// What a technician loads or types as raw packets: a .seq file of the sent-sequence page (its
// notation, the frames cut from it, the checksum tool, the secret masking of the views and
// of recorded steps), and the lines of a file for `fpcli run` as they become frames in every
// protocol kind.
#include "core/charset.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/secret_fields.h"
#include "frameio/packet_checks.h"
#include "fuzz/fuzz_support.h"
#include "sequences/model/step.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fpfuzz::AsText(data, size);

    const std::string bytes = fp::TextToSequence(text);
    for (const std::string& frame : fp::CutFrames(bytes))
        fpfuzz::Expect(frame.starts_with("\x1bP") && frame.ends_with("\x1b\\"),
                       "a cut frame is whole");
    const std::string rebuilt = fp::ops::RebuildChecksum(bytes);
    fpfuzz::Expect(fp::ops::RebuildChecksum(rebuilt) == rebuilt, "a rebuilt checksum stays");
    const std::string blanked = fp::HideSecretFields(bytes, {});
    fpfuzz::Expect(fp::HideSecretFields(blanked, {}) == blanked, "blanking twice is blanking");
    fp::HideSecretFields(bytes, fp::kMaskedSecret);

    // fpcli run: UTF-8 lines, a printer set, frame notation, a checked frame.
    std::string_view rest = text;
    for (int line = 0; line < 16 && !rest.empty(); ++line) {
        const std::size_t end = rest.find('\n');
        const std::string_view one = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        for (int set = 0; set <= 3; ++set) {
            const std::string body = fp::TextToControlChars(
                fp::ToPrinterCharset(fp::Utf8ToCp1250(one), static_cast<fp::PrinterCharset>(set)));
            for (fp::ProtocolKind kind : {fp::ProtocolKind::Native, fp::ProtocolKind::Hs,
                                          fp::ProtocolKind::Taxi, fp::ProtocolKind::Channel})
                fp::FrameForSend(body, fp::opt::ChecksumAndWrap, kind);
        }
    }
    return 0;
}
