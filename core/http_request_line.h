#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp {

// "GET /metrics HTTP/1.1" taken apart.
struct HttpRequestLine {
    std::string method;
    std::string target;  // the path, without its query
    std::string query;   // after "?", empty when none
    int major = 1, minor = 1;
};

// Reads one request line (without its CR LF): a token method, one space, an origin-form
// target of visible ASCII, one space, "HTTP/d.d". Nothing for anything else, so that a
// server answers it with 400.
std::optional<HttpRequestLine> ParseHttpRequestLine(std::string_view line);

}  // namespace fp
