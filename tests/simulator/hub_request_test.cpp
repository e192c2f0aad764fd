/*
 * Checks fpsim::AnswerConnect against hub CONNECT lines. Channels 1, 3 and 12 are answered "OK"
 * with the number passed in. Channels 10 and 13 get a named error. A line that breaks the format
 * gets "ERROR bad request": a second field of 2, a space for the tab, a channel that is not a
 * number or is negative, too few fields, lowercase, or nothing at all.
 */
#include "simulator/hub_request.h"

#include <gtest/gtest.h>

namespace {

TEST(SimHubRequest, ServesThePrinterItsTaxiLinkAndPc2AndNothingElse) {
    struct Case {
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {"CONNECT 1 1 PRNChannel1\tPRNLink1", "OK 7"},
        {"CONNECT 3 1 OFT-OFP\tTalmor Pl", "OK 7"},
        {"CONNECT 3 0 uTax\tuTax", "OK 7"},
        {"CONNECT 12 1 PC2\tPC2", "OK 7"},
        {"CONNECT 10 1 AUX 1\tAUX 1", "ERROR no device on channel 10"},
        {"CONNECT 13 1 EFT\tEFT", "ERROR no device on channel 13"},
        {"CONNECT 1 2 PRNChannel1\tPRNLink1", nullptr},
        {"CONNECT 1 1 PRNChannel1 PRNLink1", nullptr},
        {"CONNECT x 1 a\tb", nullptr},
        {"CONNECT -1 1 a\tb", nullptr},
        {"CONNECT 1", nullptr},
        {"connect 1 1 a\tb", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        fpsim::HubAnswer answer = fpsim::AnswerConnect(c.request, 7);
        if (c.answer) {
            EXPECT_EQ(answer.line, c.answer);
        } else {
            EXPECT_TRUE(answer.line.starts_with("ERROR bad request")) << answer.line;
        }
        // The accepted flag must agree with the text, so neither can say yes while the other says
        // no.
        EXPECT_EQ(answer.accepted, answer.line.starts_with("OK "));
    }
}

}  // namespace
