/*
 * Checks LastErrorRequest, which puts its prefix before "#n". Also checks DecodeLastError, which
 * reads the code after "#E" from a native, taxi or channel reply and looks up its description.
 * Code 0 gives an empty description. An unknown number gets a generic text that names the code. A
 * code that is not a number is kept, with no description. A reply without "#E", or an empty one,
 * yields an empty code and a read-failure message.
 */
#include "operations/model/replies/last_error.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framing.h"

namespace {

using fp::ProtocolKind;

TEST(LastError, Request) {
    EXPECT_EQ(fp::ops::LastErrorRequest(""), "#n");
    EXPECT_EQ(fp::ops::LastErrorRequest("7;"), "7;#n");
}

TEST(LastError, Replies) {
    const struct {
        const char* name;
        std::string reply;
        ProtocolKind kind;
        std::string code;
        std::string description;
    } cases[] = {
        {"native", "\x1bP1#E21\x1b\\", ProtocolKind::Native, "21", "Paragon nie został rozpoczęty"},
        {"taxi ends at ETX", "\x02\x1bP1#E1037\x03", ProtocolKind::Taxi, "1037", "Brak papieru"},
        {"no error", "\x1bP1#E0\x1b\\", ProtocolKind::Channel, "0", ""},
        {"unknown code", "\x1bP1#E4242\x1b\\", ProtocolKind::Native, "4242",
         "Nieznany błąd o kodzie 4242"},
        {"with a checksum", "\x1bP1#E21" + fp::NativeChecksum("1#E21") + "\x1b\\",
         ProtocolKind::Native, "21", "Paragon nie został rozpoczęty"},
        {"not a number", "\x1bP1#EAB\x1b\\", ProtocolKind::Native, "AB", ""},
        {"empty", "", ProtocolKind::Native, "", "Odczytanie kodu błędu nie powiodło się."},
        {"no E", "\x1bP1#X\x1b\\", ProtocolKind::Native, "",
         "Odczytanie kodu błędu nie powiodło się."},
    };
    // Code and description are checked together, because cases such as "not a number" and "no E"
    // differ only in which of the two is empty.
    for (const auto& c : cases) {
        const fp::ops::LastError e = fp::ops::DecodeLastError(c.reply, c.kind);
        EXPECT_EQ(e.code, c.code) << c.name;
        EXPECT_EQ(e.description, c.description) << c.name;
    }
}

}  // namespace
