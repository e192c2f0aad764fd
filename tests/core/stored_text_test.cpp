#include "core/stored_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framing.h"

namespace {

using fp::PrinterCharset;

// "1$lMąka\r" with a Mazovia "ą" (0x86) and its checksum 4A, as a sequence file keeps it.
const std::string kStored = "\x1bP1$lM\x86ka\r4A\x1b\\";
const std::string kAs852 = "\x1bP1$lM\xA5ka\r69\x1b\\";
const std::string kAsIso = "\x1bP1$lM\xB1ka\r7D\x1b\\";
const std::string kAsWindows = fp::WrapNative("1$lM\xB9ka\r" + fp::NativeChecksum("1$lM\xB9ka\r"));
// A status query stored without a checksum.
const std::string kStatus = "\x1bP#s\x1b\\";

TEST(ReencodeStoredText, ConvertsLettersAndRewritesChecksums) {
    struct {
        const char* name;
        std::string stored;
        PrinterCharset set;
        std::string sent;
    } cases[] = {
        {"852", kStored, PrinterCharset::IbmLatin2, kAs852},
        {"iso", kStored, PrinterCharset::IsoLatin2, kAsIso},
        {"mazovia unchanged", kStored, PrinterCharset::Mazovia, kStored},
        // Recorded under any set, replayed to a Windows printer: its letters, not Mazovia ones.
        {"windows", kStored, PrinterCharset::Windows, kAsWindows},
        {"windows leaves frames without letters", kStatus + kStored, PrinterCharset::Windows,
         kStatus + kAsWindows},
        {"two frames", kStored + kStored, PrinterCharset::IbmLatin2, kAs852 + kAs852},
        // Without a checksum the body stays whole and gains one: "#s" is not a checksum.
        {"no checksum", kStatus, PrinterCharset::IbmLatin2, "\x1bP#sAF\x1b\\"},
        {"crlf becomes cr", "\x1bP1$lM\x86ka\r\n4A\x1b\\", PrinterCharset::IbmLatin2, kAs852},
        {"line breaks between frames kept", kStored + "\r\n" + kStored, PrinterCharset::IsoLatin2,
         kAsIso + "\r\n" + kAsIso},
        {"trailing line break kept", kStored + "\r\n", PrinterCharset::IsoLatin2, kAsIso + "\r\n"},
        {"empty", "", PrinterCharset::IbmLatin2, ""},
        // A stored frame that lost its opening still gets rebuilt.
        {"missing opening",
         "M\x86"
         "34\x1b\\",
         PrinterCharset::IbmLatin2,
         "\x1bPM\xA5"
         "17\x1b\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fp::ReencodeStoredText(c.stored, c.set), c.sent) << c.name;
}

}  // namespace
