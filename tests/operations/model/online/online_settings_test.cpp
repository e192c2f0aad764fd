// Bodies of the online pages and the decoding of their replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/model/online/certificates.h"
#include "operations/model/online/ereceipt_settings.h"
#include "operations/model/online/protected_printout.h"
#include "operations/model/online/server_address.h"
#include "operations/model/online/update_state.h"

namespace {

namespace online = fp::ops::online;
using Lines = std::vector<std::string>;

// ServerAddressBody puts the address first, then CR, then the kind, then a closing slash.
// DecodeServerAddress reads the kind from the field after "?SERW" and the address up to the CR. A
// kind that is not a number ("x") leaves kind testing false. A reply not wrapped by WrapNative
// throws EInvalidPacketFrame instead of being parsed.
TEST(ServerAddress, ReplyPicksKindAndAddress) {
    EXPECT_EQ(online::ServerAddressBody("https://a.pl", 2), "@SERWhttps://a.pl\r2/");
    EXPECT_EQ(online::ServerAddressRequest(3), "?SERW3/");
    const auto read = online::DecodeServerAddress(fp::WrapNative("?SERW3/https://czas.pl\r"));
    EXPECT_EQ(read.kind, 3);
    EXPECT_EQ(read.address, "https://czas.pl");
    EXPECT_FALSE(online::DecodeServerAddress(fp::WrapNative("?SERWx/a\r")).kind);
    EXPECT_THROW(online::DecodeServerAddress("?SERW3/a\r"), fp::ops::EInvalidPacketFrame);
}

// Each reply holds status, error and date, then the new version and checksum on CR lines, then a
// closing flag. Every label line appears even when its value is empty. A closing flag of 0 adds
// the "Brak homologacji" line and 1 adds nothing. An unknown status (9) or error (77) falls back
// to a text that quotes the number.
TEST(UpdateState, StatusAndErrorTexts) {
    const struct {
        std::string reply;
        Lines lines;
    } cases[] = {
        {fp::WrapNative("?FWUPD0/0/2025-01-02 10:00\r\r\r1/"),
         {"Status aktualizacji:",
          "  Oczekiwanie na sprawdzenie, w trakcie sprawdzania lub sprawdzono, że brak "
          "aktualizacji",
          "Ostatni błąd:", "  0 Brak błędu",
          "Data ostatniego poprawnego sprawdzenia: 2025-01-02 10:00",
          "Numer nowej wersji: ", "Suma kontrolna nowej wersji: "}},
        {fp::WrapNative("?FWUPD7/1/2025-03-04 11:12\r4.31\rAB12\r0/"),
         {"Status aktualizacji:", "  Aktualizacja jest instalowana",
          "Ostatni błąd:", "  1 Wystąpił błąd podczas sprawdzania aktualizacji",
          "Data ostatniego poprawnego sprawdzenia: 2025-03-04 11:12", "Numer nowej wersji: 4.31",
          "Suma kontrolna nowej wersji: AB12", "  Brak homologacji"}},
        {fp::WrapNative("?FWUPD9/77/\r\r\r1/"),
         {"Status aktualizacji:", "  Nieznany status aktualizacji: 9",
          "Ostatni błąd:", "  77 Nieznany błąd", "Data ostatniego poprawnego sprawdzenia: ",
          "Numer nowej wersji: ", "Suma kontrolna nowej wersji: "}},
    };
    // Streaming the reply names the failing case in the report.
    for (const auto& c : cases) EXPECT_EQ(online::DecodeUpdateState(c.reply), c.lines) << c.reply;
}

// The date is written day-month-year with zero padding, so (2025, 3, 4, 7, 5) gives "04-03-2025
// 07:05". In the print body the first field is the range (0 for Numbers, 1 for DateTimes), then
// the second argument, then both bounds, each ended by CR.
TEST(ProtectedPrintout, BodyByRange) {
    EXPECT_EQ(online::ProtectedMemoryDateTime(2025, 3, 4, 7, 5), "04-03-2025 07:05");
    EXPECT_EQ(online::ProtectedMemoryPrintBody(online::PrintoutRange::Numbers, 2047, "0", "10000"),
              "@PMR0/2047/0\r10000\r");
    EXPECT_EQ(online::ProtectedMemoryPrintBody(online::PrintoutRange::DateTimes, 2,
                                               "01-01-2025 00:00", "02-01-2025 23:59"),
              "@PMR1/2/01-01-2025 00:00\r02-01-2025 23:59\r");
}

// One settings value builds all three pages. The format is sent one higher than it is held, so
// format 1 goes out as the 2 in "1/2/0/K3y". Basic sends the server and that quad. Server sends
// only the server, prefixed "1". Extended sends an empty server, the quad, then mode, both times
// and internetCheck as 1. The Server page has no read request, so the result tests false.
TEST(EReceiptSettings, BodiesOfEachPage) {
    online::EReceiptSettings v;
    v.server = "https://e.pl";
    v.encryption = 1;
    v.format = 1;
    v.protocol = 0;
    v.key = "K3y";
    v.mode = 2;
    v.confirmationTimeout = "3000";
    v.displayTime = "2000";
    v.internetCheck = true;
    EXPECT_EQ(online::EReceiptSendBody(online::EReceiptPage::Basic, v),
              "@EPARhttps://e.pl\r1/2/0/K3y\r");
    EXPECT_EQ(online::EReceiptSendBody(online::EReceiptPage::Server, v), "1@EPARhttps://e.pl\r");
    EXPECT_EQ(online::EReceiptSendBody(online::EReceiptPage::Extended, v),
              "2@EPAR\r1/2/0/K3y\r2/3000/2000/1/");
    EXPECT_EQ(online::EReceiptReadRequest(online::EReceiptPage::Basic), "?EPAR");
    EXPECT_EQ(online::EReceiptReadRequest(online::EReceiptPage::Extended), "1?EPAR");
    EXPECT_FALSE(online::EReceiptReadRequest(online::EReceiptPage::Server));
}

// Decoding reverses the format shift: 2 reads as 1 and 1 reads as 0. The Basic reply carries no
// mode, so mode stays -1. Extended reads mode, keeps both times as text and turns 1 into
// internetCheck true. A reply without a frame throws.
TEST(EReceiptSettings, ReplyFields) {
    const auto basic = online::DecodeEReceiptSettings(
        fp::WrapNative("?EPARhttps://e.pl\r1/2/1/abc\r"), online::EReceiptPage::Basic);
    EXPECT_EQ(basic.server, "https://e.pl");
    EXPECT_EQ(basic.encryption, 1);
    EXPECT_EQ(basic.format, 1);
    EXPECT_EQ(basic.protocol, 1);
    EXPECT_EQ(basic.key, "abc");
    EXPECT_EQ(basic.mode, -1);
    const auto extended = online::DecodeEReceiptSettings(
        fp::WrapNative("?EPARs\rx/1/0/k\r1/500/700/1/"), online::EReceiptPage::Extended);
    // A value that is no number leaves the combo without a selection.
    EXPECT_EQ(extended.encryption, -1);
    EXPECT_EQ(extended.format, 0);
    EXPECT_EQ(extended.mode, 1);
    EXPECT_EQ(extended.confirmationTimeout, "500");
    EXPECT_EQ(extended.displayTime, "700");
    EXPECT_TRUE(extended.internetCheck);
    EXPECT_THROW(online::DecodeEReceiptSettings("?EPAR", online::EReceiptPage::Basic),
                 fp::ops::EInvalidPacketFrame);
}

}  // namespace

namespace {

// Each chunk's first field is the first argument plus one (0 gives CERT1, 2 gives CERT3). Next
// comes the byte count, which is the hex length halved (2000 gives 1000). Then comes the hex
// offset of the chunk (0, then 1024), and then at most 1024 hex characters and a CR. Blanks and
// line ends are dropped and letters upper-cased, so "0a 1B\r\n" becomes "0A1B", 2 bytes. Exactly
// 1024 characters fit in one chunk. Empty, odd-length, non-hex and blank-only input throws
// fp::Error.
TEST(Certificates, FileChunksCarryTheirOffset) {
    // 1000 bytes are 2000 hexadecimal characters: two packets, the second from 1024.
    const std::string hex(2000, 'A');
    const auto chunks = online::CertificateChunks(0, hex);
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], "@CERT1/1000/0/" + std::string(1024, 'A') + "\r");
    EXPECT_EQ(chunks[1], "@CERT1/1000/1024/" + std::string(976, 'A') + "\r");
    EXPECT_EQ(online::CertificateChunks(2, "0a 1B\r\n"),
              std::vector<std::string>{"@CERT3/2/0/0A1B\r"});
    EXPECT_EQ(online::CertificateChunks(0, std::string(1024, 'F')).size(), 1u);
    for (const char* bad : {"", "ABC", "XY", "  \n"})
        EXPECT_THROW(online::CertificateChunks(0, bad), fp::Error) << bad;
    // CertificateHex turns raw bytes into upper-case hex, two characters per byte.
    EXPECT_EQ(online::CertificateHex(std::string("\x30\x82\xff", 3)), "3082FF");
    EXPECT_EQ(online::CertificateReadRequest(1), "?CERT1/");
    EXPECT_EQ(online::DecodeCertificate(fp::WrapNative("?CERT3082\r")), "3082");
}

// Without a date the text follows "@SCER" unchanged, newline included, and ends with CR. With a
// ValidFrom the six parts go before the marker as two-digit fields joined by semicolons, with the
// year cut to 25. An "X" then comes before the text.
TEST(Certificates, TextWithOrWithoutItsDate) {
    EXPECT_EQ(online::SetCertificateBody("MIIB\nAA", std::nullopt), "@SCERMIIB\nAA\r");
    EXPECT_EQ(online::SetCertificateBody("C", online::ValidFrom{2025, 3, 4, 5, 6, 7}),
              "25;03;04;05;06;07@SCERXC\r");
}

// DecodePublicKeys drops CAN (0x18) and NUL bytes, both outside the frame and inside it. In the
// second case the NUL inside "@GK\0EY" and the CAN between "a" and "b" both vanish. The literal is
// split so "b" is not read as another hex digit of \x18, and the length 10 keeps the embedded NUL.
// An unwrapped reply throws.
TEST(Certificates, PublicKeysLoseCanAndNul) {
    EXPECT_EQ(online::DecodePublicKeys(std::string("\x18\0", 2) + fp::WrapNative("@GKEYabc\r") +
                                       std::string("\x18", 1)),
              "abc");
    EXPECT_EQ(online::DecodePublicKeys(fp::WrapNative(std::string("@GK\0EYa\x18"
                                                                  "b\r",
                                                                  10))),
              "ab");
    EXPECT_THROW(online::DecodePublicKeys("@GKEYabc\r"), fp::ops::EInvalidPacketFrame);
}

}  // namespace
