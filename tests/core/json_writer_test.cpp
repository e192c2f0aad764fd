/*
 * Checks the JSON writer in two ways: Quoted turns any byte string into a JSON string literal, and
 * Object builds an object through chained member calls that end with Text.
 */
#include "core/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One input and the exact literal expected for it, surrounding quotes included.
struct QuoteCase {
    std::string in;
    std::string out;
};

// What a reader must get back: RFC 8259's escapes, UTF-8 kept, bytes that are not UTF-8
// never passed on.
TEST(JsonWriter, QuotesEveryByteAReaderMustSeeEscaped) {
    const QuoteCase cases[] = {
        {"", R"("")"},
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\0\x01\x1b\x1f", 4), R"("\u0000\u0001\u001B\u001F")"},
        {"\x7f", "\"\x7f\""},
        {"Zażółć €", "\"Zażółć €\""},
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        {"a\xb9z", R"("a\ufffdz")"},                            // a Windows-1250 letter
        {"\xc3", R"("\ufffd")"},                                // cut short
        {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // overlong
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(fp::json::Quoted(c.in), c.out) << c.in;
}

TEST(JsonWriter, ObjectKeepsItsMembersInOrder) {
    const std::string text = fp::json::Object()
                                 .String("event", "step")
                                 .Integer("code", -82)
                                 .Decimal("ms", 2.5, 2)
                                 .Boolean("ok", false)
                                 .Null("none")
                                 .Strings("lines", {"a", "\"b\""})
                                 .Strings("empty", {})
                                 .Text();
    // Members come out in call order with no spaces. Decimal pads to the asked places, so 2.5 with
    // 2 gives 2.50, and an empty Strings list gives [].
    EXPECT_EQ(text, R"({"event":"step","code":-82,"ms":2.50,"ok":false,"none":null,)"
                    R"("lines":["a","\"b\""],"empty":[]})");
    // An object with no members still closes as {}.
    EXPECT_EQ(fp::json::Object().Text(), "{}");
}

}  // namespace
