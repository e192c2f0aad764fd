/*
 * Checks how TestResultText joins a method name with a result. A success gives ": OK" and ignores
 * any error codes. A failure adds one CRLF-separated line for each nonzero library or native
 * error, with that error's text.
 */
#include "demo/test_result.h"

#include <gtest/gtest.h>

namespace fpdemo {
namespace {

// Nonzero codes that come with a true result do not show up in the text.
TEST(TestResultText, NamesTheLibrarysErrorsThatAreSet) {
    struct Case {
        bool result;
        int error;
        int native;
        const char* expected;
    } cases[] = {
        {true, 0, 0, "ReadClock: OK"},
        {true, 6, 21, "ReadClock: OK"},
        {false, 0, 0, "ReadClock: ErrorMessage occured"},
        {false, 4, 0, "ReadClock: ErrorMessage occured\r\n   LastError: no answer"},
        {false, 0, 21, "ReadClock: ErrorMessage occured\r\n   LastNativeError: refused"},
        {false, 6, 21,
         "ReadClock: ErrorMessage occured\r\n   LastError: no answer\r\n   LastNativeError: "
         "refused"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestResultText(c.result, "ReadClock", c.error, "no answer", c.native, "refused"),
                  c.expected);
    }
    // A text that ends with a line break gets its suffix on a line of its own.
    EXPECT_EQ(TestResultText(true, "ReadClock:\r\n   x\r\n", 0, "", 0, ""),
              "ReadClock:\r\n   x\r\n: OK");
}

}  // namespace
}  // namespace fpdemo
