#include "core/notation.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

TEST(SequenceToText, EngineTable) {
    struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"\x1bP1#s\x1b\\", "<ESC>P1#s<ESC>\\"},
        {"{", "<#$7B>"},
        {"z", "z"},
        {" ", " "},
        {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0c\x0d\x0e",
         "<SOH><STX><ETX><EOT><ENQ><ACK><BEL><BS><WCK><LF><FF><CR><SO>"},
        {"\x10\x11\x13\x14\x15\x17\x18\x1b\x1c", "<DLE><DC1><DC3><DC4><NAK><ETB><CAN><ESC><FS>"},
        // Control bytes without a name in the engine table.
        {"\x00\x0b\x0f\x12\x16\x19\x1a\x1d\x1e\x1f"s,
         "<#$00><#$0B><#$0F><#$12><#$16><#$19><#$1A><#$1D><#$1E><#$1F>"},
        {"|}~\x7f\x80\xb9\xff", "<#$7C><#$7D><#$7E><#$7F><#$80><#$B9><#$FF>"},
    };
    for (const auto& c : cases) EXPECT_EQ(fp::SequenceToText(c.bytes), c.text) << c.text;
}

TEST(ControlCharsToText, FrameTableNamesAllControlBytes) {
    EXPECT_EQ(fp::ControlCharsToText("\x00\x0b\x0f\x12\x16\x19\x1a\x1d\x1e\x1f"s),
              "<NUL><VT><SI><DC2><SYN><EM><SUB><GS><RS><US>");
    // 0x40 is printable: "<RVI>" is only ever read back.
    EXPECT_EQ(fp::ControlCharsToText("@{"), "@<#$7B>");
}

TEST(TextToSequence, ReadsNamesAndHexGroups) {
    struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"<ESC>P1#s<ESC>\\", "\x1bP1#s\x1b\\"},
        {"<#$7B><#$7b>", "{{"},
        {"<#$141>", "A"},  // more than two digits: the low eight bits
        {"<#$1FF41>", "A"},
        {"a<#$XY>b", "ab"},  // not hex: the group vanishes
        {"a<#$>b", "ab"},
        {"<#$", "<#$"},  // unterminated: stays literal
        {"x<#$41", "x<#$41"},
        {"<#$41><#$", "A<#$"},
        {"<NUL><VT>", "<NUL><VT>"},  // not in the engine table
        {"<RVI>", "<RVI>"},
        {"<<CR>>", "<\r>"},
        // Names are read before hex groups, and a name never grows out of a replaced one.
        {"<<SOH>SOH>", "<\x01SOH>"},
        {"<S<SOH>OH>", "<S\x01OH>"},
        {"<#$4<CR>1>", ""},
        {"<#$<ESC>>x", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(fp::TextToSequence(c.text), c.bytes) << c.text;
}

TEST(TextToControlChars, ReadsAllFrameNames) {
    struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"<NUL><VT><DC2><US>", "\x00\x0b\x12\x1f"s},
        {"<RVI>", "@"},
        {"<#$00>", "\x00"s},
        {"1<#$3B>2", "1;2"},
        {"<#$zz>", ""},
        {"<#$4", "<#$4"},
    };
    for (const auto& c : cases) EXPECT_EQ(fp::TextToControlChars(c.text), c.bytes) << c.text;
}

TEST(TextToSequence, LongRunOfNames) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<SOH>";
    text += "<#$41>";
    EXPECT_EQ(fp::TextToSequence(text), std::string(100000, '\x01') + "A");
}

TEST(Notation, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(fp::TextToSequence(fp::SequenceToText(all)), all);
    EXPECT_EQ(fp::TextToControlChars(fp::ControlCharsToText(all)), all);
}

}  // namespace
