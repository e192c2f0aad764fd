#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fp::json {

// A JSON string literal: quotes, backslashes and control characters escaped (\u00XX for the
// ones without a short form), UTF-8 passed through, and a byte that is not UTF-8 written as
// U+FFFD, so that a reader never meets text it cannot decode.
std::string Quoted(std::string_view text);

// One JSON object on one line, its members in the order they were added.
class Object {
public:
    Object& String(std::string_view key, std::string_view value);
    Object& Integer(std::string_view key, long long value);
    // Fixed-point with `decimals` digits after the point.
    Object& Decimal(std::string_view key, double value, int decimals);
    Object& Boolean(std::string_view key, bool value);
    Object& Null(std::string_view key);
    Object& Strings(std::string_view key, const std::vector<std::string>& values);

    std::string Text() const { return "{" + members_ + "}"; }

private:
    Object& Member(std::string_view key, const std::string& value);

    std::string members_;
};

}  // namespace fp::json
