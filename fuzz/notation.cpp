// Printable notation typed by a user or read from a sequence file: any text reads as bytes.
#include "core/notation.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fpfuzz::AsText(data, size);
    fp::TextToSequence(input);
    fp::TextToControlChars(input);
    // Without a "<" of their own, bytes come back from their printable form as they were.
    if (input.find('<') == std::string_view::npos) {
        fpfuzz::Expect(fp::TextToSequence(fp::SequenceToText(input)) == input,
                       "engine notation round trip");
        fpfuzz::Expect(fp::TextToControlChars(fp::ControlCharsToText(input)) == input,
                       "frame notation round trip");
    }
    return 0;
}
