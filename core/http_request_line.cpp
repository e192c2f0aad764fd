/*
 * Checks one HTTP request line and splits it into method, path, query and a single-digit version,
 * returning an empty optional for anything malformed.
 */
#include "core/http_request_line.h"

#include <cstring>

namespace fp {

namespace {

bool IsTokenChar(char c) {
    if (c >= '0' && c <= '9') return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    // c != 0 is needed because strchr would otherwise match the list's terminating NUL.
    return c != 0 && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<HttpRequestLine> ParseHttpRequestLine(std::string_view line) {
    const auto firstSpace = line.find(' ');
    // A leading space, or no space at all, leaves no method.
    if (firstSpace == std::string_view::npos || firstSpace == 0) return std::nullopt;
    const auto secondSpace = line.find(' ', firstSpace + 1);
    if (secondSpace == std::string_view::npos) return std::nullopt;
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    const std::string_view version = line.substr(secondSpace + 1);

    for (char c : method) {
        if (!IsTokenChar(c)) return std::nullopt;
    }
    if (target.empty() || target.front() != '/') return std::nullopt;
    for (char c : target) {
        // Spaces, control bytes and 0x7F are refused here; where char is signed, bytes of 0x80 and
        // above are negative and fail the first test.
        if (c <= 0x20 || c >= 0x7F) return std::nullopt;
    }
    // Exactly eight characters: "HTTP/1.1" passes, while "HTTP/10.0" and "HTTP/1.10" fail.
    if (version.size() != 8 || !version.starts_with("HTTP/") || !IsDigit(version[5]) ||
        version[6] != '.' || !IsDigit(version[7]))
        return std::nullopt;

    HttpRequestLine request;
    request.method = method;
    // Only the first '?' splits: "/a?b?c" gives path "/a" and query "b?c".
    const auto question = target.find('?');
    request.target = target.substr(0, question);
    if (question != std::string_view::npos) request.query = target.substr(question + 1);
    request.major = version[5] - '0';
    request.minor = version[7] - '0';
    return request;
}

}  // namespace fp
