/*
 * Checks ParseHttpRequestLine: a well-formed line is split into method, path, query and version
 * numbers, and a line that breaks the strict method, space, path, space, HTTP/digit.digit shape
 * gives no result.
 */
#include "core/http_request_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpRequestLine, TakesAGetApart) {
    // The part after '?' is split off the target into the query.
    const auto r = fp::ParseHttpRequestLine("GET /metrics?x=1 HTTP/1.0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->method, "GET");
    EXPECT_EQ(r->target, "/metrics");
    EXPECT_EQ(r->query, "x=1");
    EXPECT_EQ(r->major, 1);
    EXPECT_EQ(r->minor, 0);
}

// Each of these is a 400, never a guess.
TEST(HttpRequestLine, RefusesWhatIsNoRequestLine) {
    // The last entry is built with its length, so that the NUL byte stays inside the string.
    const std::string bad[] = {
        "",
        "GET",
        "GET /metrics",
        "GET  /metrics HTTP/1.1",
        " GET /metrics HTTP/1.1",
        "GET /metrics HTTP/1.1 ",
        "GET metrics HTTP/1.1",
        "GET http://host/metrics HTTP/1.1",
        "GET /me\ttrics HTTP/1.1",
        "GET /m\xc3\xa9 HTTP/1.1",
        "G(T /metrics HTTP/1.1",
        "GET /metrics HTTP/11",
        "GET /metrics HTTP/1.x",
        "GET /metrics FTP/1.1",
        std::string("GET /m\0 HTTP/1.1", 17),
    };
    for (const std::string& line : bad) EXPECT_FALSE(fp::ParseHttpRequestLine(line)) << line;
}

}  // namespace
