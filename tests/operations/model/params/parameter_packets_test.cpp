/*
 * Covers how parameter read and send bodies are built and how a read reply is framed,
 * checksum-checked and split into number and value pairs. Replies are framed ESC "P", body,
 * checksum, ESC "\". Every refusal is an fp::Error whose message names the problem but leaves out
 * the reply's values, here parameter 75's "tajne".
 */
#include "operations/model/params/parameter_packets.h"

#include <gtest/gtest.h>

#include "core/framing.h"
#include "frameio/packet_checks.h"

namespace {

using fp::ops::params::ParameterValue;

// Builds the frame directly from the body, in the same form as replies_test::Checked.
std::string Checked(const std::string& body) {
    return "\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\";
}

// With the first argument true the body asks for everything as a bare "^c". With it false, a "0;1"
// prefix and both numbers, each ended by a slash, ask for a range. A send body is the value count,
// "^c", then each number and value on its own CR line, with an empty value left as an empty line.
// An empty selection throws ENothingToSend with this message.
TEST(ParameterPackets, ReadAndSendBodies) {
    using namespace fp::ops::params;
    EXPECT_EQ(ReadParametersBody(true, 5, 9), "^c");
    EXPECT_EQ(ReadParametersBody(false, 5, 9), "0;1^c5/9/");
    const ParameterValue values[] = {{9, "Kasa 7"}, {75, "tajne"}, {138, ""}};
    EXPECT_EQ(SendParametersBody(values), "3^c9\rKasa 7\r75\rtajne\r138\r\r");
    try {
        SendParametersBody({});
        FAIL() << "nothing ticked must not send";
    } catch (const ENothingToSend& e) {
        EXPECT_STREQ(e.what(), "Nie zaznaczono żadnych parametrów do wysłania.");
    }
}

// The checksum is taken off before the lines are read: it never shows as a last value.
TEST(ParameterPackets, TheReplysChecksumIsNoValue) {
    using fp::ops::params::ParseParametersReply;
    // A reply may carry a leading count ("1^c") or none. "^c" alone gives no values. An empty
    // value after its number is kept as "".
    struct Case {
        std::string reply;
        std::vector<ParameterValue> values;
    } cases[] = {
        {Checked("^c3\r1\r39\r4\r"), {{3, "1"}, {39, "4"}}},
        {Checked("1^c9\r\r"), {{9, ""}}},
        {Checked("^c"), {}},
        // Lower-case checksum digits are as good.
        {"\x1bP^c5\r2\r" +
             [] {
                 // Recomputes the checksum and lowers its letters before it goes between the body
                 // and ESC "\".
                 std::string sum = fp::NativeChecksum("^c5\r2\r");
                 for (char& c : sum) c = static_cast<char>(std::tolower(c));
                 return sum;
             }() +
             "\x1b\\",
         {{5, "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ParseParametersReply(c.reply), c.values);
    }
}

TEST(ParameterPackets, BadRepliesAreRefusedWithTheirSecretsMasked) {
    using fp::ops::params::ParseParametersReply;
    // The cases are, in order: no frame at all, a wrong checksum "00", another command's "#c"
    // marker, a number "9" left without a value, and a number that is not numeric.
    struct Case {
        std::string reply;
        std::string message;
    } cases[] = {
        {"^c75\rtajne\r", "nieprawidłową ramkę"},
        {"\x1bP^c75\rtajne\r00\x1b\\", "nieprawidłową sumę kontrolną"},
        {Checked("#c9\rx\r"), "Nieprawidłowa odpowiedź drukarki na odczyt parametrów"},
        {Checked("^c75\rtajne\r9"), "Nieprawidłowa odpowiedź drukarki"},
        {Checked("^cx\r1\r"), "Nieprawidłowa odpowiedź drukarki"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        try {
            ParseParametersReply(c.reply);
            ADD_FAILURE() << "taken";
        } catch (const fp::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find("tajne"), std::string::npos) << message;
        }
    }
}

}  // namespace
