#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/text_utils.h"

namespace fp::ops {

// A whole decimal number with an optional sign.
std::optional<int> WholeNumber(std::string_view text);
// The number, else `fallback`: the replies' default is -1.
int NumberOr(std::string_view text, int fallback = -1);

// `pattern` with its first "%s" replaced by `value`.
std::string Fill(std::string_view pattern, std::string_view value);

// One value of a mapped field and the text shown for it.
struct Choice {
    int value;
    std::string_view text;
};

// The text of the choice for the number in `field`; nullptr when none matches.
const std::string_view* FindChoice(std::span<const Choice> choices, std::string_view field);

// The reply without its closing ESC "\" and without a checksum that matches, so that the
// fields missing from a short reply come out empty.
std::string ReplyPayload(std::string_view reply);

// The tokenizer over one reply's payload, remembering whether every separator asked for was
// there.
class FieldReader {
public:
    explicit FieldReader(std::string_view reply) : tokens_(ReplyPayload(reply)) {}

    // Drops everything up to and including `marker`; false when the marker is missing.
    bool Skip(std::string_view marker);
    // The next field (Windows-1250) up to `delimiter`.
    std::string Next(std::string_view delimiter);
    // Every Skip and Next so far found its separator.
    bool Complete() const { return complete_; }

private:
    Tokenizer tokens_;
    bool complete_ = true;
};

}  // namespace fp::ops
