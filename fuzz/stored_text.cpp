// Texts kept in sequence files, re-encoded for the printer's character set before sending.
#include "core/stored_text.h"
#include "core/charset.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fpfuzz::AsText(data, size);
    fp::ReencodeStoredText(text, fp::PrinterCharset::IbmLatin2);
    fp::ReencodeStoredText(text, fp::PrinterCharset::IsoLatin2);
    fp::ReencodeStoredText(text, fp::PrinterCharset::Windows);
    fpfuzz::Expect(fp::ReencodeStoredText(text, fp::PrinterCharset::Mazovia) == text,
                   "a Mazovia printer gets the text as stored");
    return 0;
}
