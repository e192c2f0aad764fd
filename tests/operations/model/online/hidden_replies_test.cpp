// The hidden online pages: their checked inputs and the decoding of their replies.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/model/online/device_logs.h"
#include "operations/model/online/ereceipt_status.h"
#include "operations/model/online/initial_data.h"
#include "operations/model/online/jpk_records.h"
#include "operations/model/online/printout_storage.h"

namespace {

namespace online = fp::ops::online;
using Lines = std::vector<std::string>;

// Each reply differs from a valid packet in the one way named beside it, and must decode to no
// value.
TEST(JpkRead, PacketsFormRecordsShownAsLines) {
    const char* malformed[] = {
        "@PMD1/2/0/1/41\r",             // not framed
        "\x1bP@PMD1/2/0/2/41\r\x1b\\",  // end flag
        "\x1bP@PMD1/2/0/1/4\r\x1b\\",   // odd hex
        "\x1bP@PMD1/2/0/1/4G\r\x1b\\",  // not hex
        "\x1bP@PMDx/2/0/1/41\r\x1b\\",  // identifier
        "\x1bP@PMD1/2/0/1/41\x1b\\",    // no CR
        "\x1bP?PMD1/2/0/1/41\r\x1b\\",  // marker
    };
    for (const char* reply : malformed) EXPECT_FALSE(online::DecodeJpkPacket(reply)) << reply;

    // The first record comes in two packets and is UTF-8, the second in one and Windows-1250.
    std::vector<online::JpkRecord> records;
    // Only the packet whose fourth field is 1 marks the end. Hex data of packets sharing an
    // identifier join into one record, and a newline in the data starts a new shown line without a
    // label.
    for (const char* body :
         {"@PMD7/12/0/0/3C613E0A\r", "@PMD7/12/1/0/C5BC3C2F613E\r", "@PMD8/13/2/1/B9\r"}) {
        const auto packet = online::DecodeJpkPacket(fp::WrapNative(body));
        ASSERT_TRUE(packet) << body;
        online::AddJpkPacket(records, *packet);
        EXPECT_EQ(packet->end, std::string_view(body).ends_with("/1/B9\r")) << body;
    }
    EXPECT_EQ(online::JpkRecordLines(records),
              (Lines{"  JPK_ID: 7", "  IDZ: 12", "  Dane: <a>", "ż</a>", "  JPK_ID: 8", "  IDZ: 13",
                     "  Dane: ą"}));
}

TEST(DeviceLogs, LinesAndTheirCode) {
    // The result is the text between the given marker and the CR; the end-of-read text maps to
    // kLogReadEnd.
    EXPECT_EQ(online::DecodeLogLine(fp::WrapNative("@LOGab c\r"), "@LOG"), "ab c");
    EXPECT_EQ(online::DecodeLogLine(fp::WrapNative("#LOG--- KONIEC ODCZYTU ---\r"), "#LOG"),
              online::kLogReadEnd);
    // A missing CR, another marker or an unframed reply gives no value.
    for (const std::string& reply :
         {fp::WrapNative("@LOGab"), fp::WrapNative("#LOGab\r"), std::string("@LOGab\r")})
        EXPECT_FALSE(online::DecodeLogLine(reply, "@LOG")) << reply;
    // Every field after the year is zero-padded to two digits.
    EXPECT_EQ(online::LogDateTime(2025, 3, 4, 5, 6, 7), "2025-03-04 05:06:07");
}

TEST(EReceiptQueue, FiveNumbersOrAMessage) {
    // The five slash-ended numbers become five labelled lines. An unframed reply throws
    // EInvalidPacketFrame, while a short list or a wrong marker throws fp::Error.
    EXPECT_EQ(online::DecodeEReceiptQueue(fp::WrapNative("$EPa3/7/12/9/15/")),
              (Lines{"Ostatni ID: 3", "Ostatni JPK ID: 7", "Ostatnia transakcja: 12",
                     "Ostatni dodany JPKID: 9", "Ostatnia dodana transakcja: 15"}));
    EXPECT_THROW(online::DecodeEReceiptQueue("$EPa3/7/12/9/15/"), fp::ops::EInvalidPacketFrame);
    for (const char* body : {"$EPa3/7/12/9/", "?EPa3/7/12/9/15/"})
        EXPECT_THROW(online::DecodeEReceiptQueue(fp::WrapNative(body)), fp::Error) << body;
}

TEST(HiddenBodies, MalformedInputIsRefusedBeforeSending) {
    // The NIP is checked before sending: changing only its last digit gets it refused, as are nine
    // digits, dashes and an empty NIP. An empty second field is refused too.
    EXPECT_EQ(online::InitialDataBody("5260250274", "XYZ1", 2), "#XD5260250274\rXYZ1\r2/");
    for (const char* nip : {"5260250275", "526025027", "526-025-02", ""})
        EXPECT_THROW(online::InitialDataBody(nip, "XYZ1", 0), fp::Error) << nip;
    EXPECT_THROW(online::InitialDataBody("5260250274", "", 0), fp::Error);

    // The place must be 1 to 10. Text is optional: when absent the body ends at the slash, and
    // when present it follows, ended by CR.
    EXPECT_EQ(online::PrintoutStorageBody("10", std::nullopt), "@SPRN10/");
    EXPECT_EQ(online::PrintoutStorageBody("1", "a\nb"), "@SPRN1/a\nb\r");
    for (const char* place : {"0", "11", "x", ""})
        EXPECT_THROW(online::PrintoutStorageBody(place, std::nullopt), fp::Error) << place;
}

}  // namespace
