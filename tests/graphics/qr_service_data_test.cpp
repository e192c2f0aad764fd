/*
 * Checks the service-data QR model. BuildServiceJson turns a ServiceData into one line of JSON
 * under a QRCodeData object, and ParseServiceJson reads it back. The reader tolerates leading
 * junk, missing or reordered keys and a cut-short input. JsonComplete tells when typed input has
 * closed its outer object. The identifier rule, the default data, the module size and the bitmap
 * with its quiet zone are checked on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graphics/model/qr_service_data.h"

namespace {

using fp::gfx::ServiceData;

// The expected line shows the escaping: ESC becomes <ESC>, LF becomes <LF>, and '|' and byte 0xF3
// become <#$7C> and <#$F3>, the byte in hex. The name and surname are joined by one blank into
// ServiceManName.
TEST(ServiceJson, ShapeIsOneLineWithTheKeysInOrder) {
    const ServiceData data{.text = "\x1b|Serwis\nul. Kr\xF3tka 1",
                           .name = "Jan",
                           .surname = "Nowak",
                           .identifier = "TEC/975",
                           .taxPayerId = "123-456-78-90"};
    EXPECT_EQ(fp::gfx::BuildServiceJson(data),
              "{\"QRCodeData\":{\"Text\":\"<ESC><#$7C>Serwis<LF>ul. Kr<#$F3>tka 1\","
              "\"ServiceManName\":\"Jan Nowak\",\"ServiceManIDNumber\":\"TEC/975\","
              "\"ServiceTaxPayerID\":\"123-456-78-90\"}}");
}

// A round-trip case. back could differ from data where reading cannot restore a field, but every
// case here expects the data unchanged.
struct RoundTripCase {
    const char* name;
    ServiceData data;
    ServiceData back;  // what reading gives
};

class ServiceJsonRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The built JSON must hold no CR or LF, so it stays one line. ASSERT stops the test before a
// failed parse is dereferenced.
TEST_P(ServiceJsonRoundTrip, ReadsBackWhatWasBuilt) {
    const std::string json = fp::gfx::BuildServiceJson(GetParam().data);
    EXPECT_EQ(json.find_first_of("\r\n"), std::string::npos);
    const std::optional<ServiceData> back = fp::gfx::ParseServiceJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, GetParam().back) << json;
}

// Used by the Plain case both as input and as the expected result.
const ServiceData kPlain{.text = "Serwis",
                         .name = "Jan",
                         .surname = "Nowak",
                         .identifier = "TEC/975",
                         .taxPayerId = "123-456-78-90"};

// ServiceManName is split at its first blank when read back. A surname with blanks keeps them, and
// an empty surname leaves the whole name in the name field. Values equal to key names must not be
// taken for keys. Quotes, backslashes and control bytes must survive the escaping.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceJsonRoundTrip,
    testing::Values(
        RoundTripCase{"Plain", kPlain, kPlain},
        RoundTripCase{"ControlBytesTravelAsNames",
                      {"\x1b+\x1b|A\nB\r\x01", "Jan", "Nowak", "X", "1"},
                      {"\x1b+\x1b|A\nB\r\x01", "Jan", "Nowak", "X", "1"}},
        RoundTripCase{"QuotesAndBackslashes",
                      {"Firma \"Serwis\" \\ \",\" \":\"", "Jan", "Nowak", "TEC\\975", "\""},
                      {"Firma \"Serwis\" \\ \",\" \":\"", "Jan", "Nowak", "TEC\\975", "\""}},
        RoundTripCase{"NameWithoutBlankGoesIntoTheName",
                      {"T", "Jan", "", "I", "N"},
                      {"T", "Jan", "", "I", "N"}},
        RoundTripCase{"SurnameKeepsFurtherBlanks",
                      {"T", "Jan", "Maria Nowak", "I", "N"},
                      {"T", "Jan", "Maria Nowak", "I", "N"}},
        RoundTripCase{"PolishLetters",
                      {"\xA3\xF3"
                       "d\x9F",
                       "\x8C"
                       "wi\xEA"
                       "tos\xB3"
                       "aw",
                       "\xAF\xF3\xB3w", "", ""},
                      {"\xA3\xF3"
                       "d\x9F",
                       "\x8C"
                       "wi\xEA"
                       "tos\xB3"
                       "aw",
                       "\xAF\xF3\xB3w", "", ""}},
        RoundTripCase{"ValuesThatReadLikeKeys",
                      {"ServiceManName", "Text", "", "ServiceTaxPayerID", "QRCodeData"},
                      {"ServiceManName", "Text", "", "ServiceTaxPayerID", "QRCodeData"}},
        RoundTripCase{"AllEmpty", {}, {}}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// An input whose top-level key is not QRCodeData, or an empty input, gives nullopt. Once
// QRCodeData is found, absent keys read as empty strings and <CR> is turned back into a CR byte.
TEST(ServiceJson, ReadingIsForgiving) {
    EXPECT_EQ(fp::gfx::ParseServiceJson("{\"Other\":{\"Text\":\"x\"}}"), std::nullopt);
    EXPECT_EQ(fp::gfx::ParseServiceJson(""), std::nullopt);
    // A scanner may type something before the code; keys may be missing or come in any order.
    const auto data = fp::gfx::ParseServiceJson(
        "junk{\"QRCodeData\":{\"ServiceTaxPayerID\":\"9\",\"Text\":\"A<CR>B\"}}");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text, "A\rB");
    EXPECT_EQ(data->taxPayerId, "9");
    EXPECT_EQ(data->name, "");
    EXPECT_EQ(data->identifier, "");
    // Cut short: whatever is there.
    const auto cut = fp::gfx::ParseServiceJson("{\"QRCodeData\":{");
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, ServiceData{});
    // A string value that never closes reads as empty instead of failing the whole parse.
    const auto keyLast = fp::gfx::ParseServiceJson("{\"QRCodeData\":{\"Text\":\"}}");
    ASSERT_TRUE(keyLast);
    EXPECT_EQ(keyLast->text, "");
}

// Only the second closing brace completes the input, so a half-typed code is not parsed too early.
TEST(ServiceJson, TypingTriggersOnTheClosingBraces) {
    EXPECT_FALSE(fp::gfx::JsonComplete("{\"QRCodeData\":{\"Text\":\"x\"}"));
    EXPECT_TRUE(fp::gfx::JsonComplete("{\"QRCodeData\":{\"Text\":\"x\"}}"));
}

// The default identifier must pass the same check the editor applies. A backslash or lowercase
// letters are refused, while a byte above 0x7F followed by '-', digits and '/' is accepted.
TEST(ServiceIdentifier, DefaultKeepsToTheIdentifierCharacters) {
    const ServiceData defaults = fp::gfx::DefaultServiceData();
    EXPECT_TRUE(fp::gfx::IsValidIdentifier(defaults.identifier));
    EXPECT_EQ(defaults.identifier, "TEC/975");
    EXPECT_EQ(defaults.name, "Jan");
    EXPECT_EQ(defaults.surname, "Nowak");
    EXPECT_EQ(defaults.taxPayerId, "123-456-78-90");
    EXPECT_FALSE(fp::gfx::IsValidIdentifier("TEC\\975"));
    EXPECT_FALSE(fp::gfx::IsValidIdentifier("tec"));
    EXPECT_TRUE(
        fp::gfx::IsValidIdentifier("\xA3"
                                   "-1/2"));
}

// The size is the width divided by the module count, kept within 1..3. For example, 300/29 gives
// 10 and is capped at 3, while 58/29 gives 2. Widths below the module count, a zero width and zero
// modules all give 1.
TEST(QrImage, ModuleSizeIsOneToThree) {
    struct Case {
        int width, modules, size;
    };
    const Case cases[] = {{300, 29, 3}, {58, 29, 2}, {29, 29, 1},
                          {10, 29, 1},  {0, 29, 1},  {100, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(fp::gfx::QrModuleSize(c.width, c.modules), c.size) << c.width << " " << c.modules;
}

TEST(QrImage, QuietZoneAndModules) {
    const std::vector<std::vector<bool>> modules = {{true, false}, {false, true}};
    // Two modules plus four quiet-zone modules on each side make ten, so each module is 20/10 = 2
    // pixels and the code starts at pixel 8. The two black modules give 2 × 4 = 8 black pixels.
    const fp::gfx::MonoBitmap bitmap = fp::gfx::QrBitmap(modules, 20);  // 10 modules, size 2
    ASSERT_EQ(bitmap.Width(), 20);
    ASSERT_EQ(bitmap.Height(), 20);
    EXPECT_FALSE(bitmap.IsBlack(7, 7));  // quiet zone
    EXPECT_TRUE(bitmap.IsBlack(8, 8));
    EXPECT_TRUE(bitmap.IsBlack(9, 9));
    EXPECT_FALSE(bitmap.IsBlack(10, 8));
    EXPECT_TRUE(bitmap.IsBlack(11, 11));
    EXPECT_FALSE(bitmap.IsBlack(12, 12));
    int black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) black += bitmap.IsBlack(x, y);
    EXPECT_EQ(black, 8);
}

}  // namespace
