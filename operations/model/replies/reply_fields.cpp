/*
 * Helpers for reading printer replies: signed whole numbers, filled patterns, lookup of mapped
 * choices, and a FieldReader that first strips a reply down to its payload. FieldReader then walks
 * that payload with a Tokenizer, and its complete flag is cleared as soon as a separator it asked
 * for is absent.
 */
#include "operations/model/replies/reply_fields.h"

#include <algorithm>

#include "core/whole_number.h"
#include "frameio/packet_checks.h"

namespace fp::ops {

std::optional<int> WholeNumber(std::string_view text) {
    return ParseWholeNumber<int>(text, {WholeNumberRules::Sign::PlusOrMinus});
}

int NumberOr(std::string_view text, int fallback) {
    return WholeNumber(text).value_or(fallback);
}

std::string Fill(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    // Only the first "%s" is replaced, and a pattern without one comes back unchanged.
    if (std::size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

const std::string_view* FindChoice(std::span<const Choice> choices, std::string_view field) {
    // A field that is not a number becomes -1, so it can match only a choice whose value is -1.
    const int value = NumberOr(field);
    for (const Choice& choice : choices) {
        if (choice.value == value) return &choice.text;
    }
    return nullptr;
}

std::string ReplyPayload(std::string_view reply) {
    // The reply is cut at the first ESC "\" before the checksum test, so the two characters tested
    // are the ones just before it.
    if (const std::size_t end = reply.find("\x1b\\"); end != std::string_view::npos)
        reply = reply.substr(0, end);
    const std::size_t open = reply.find("\x1bP");
    // The checksum is tested over the text after ESC "P", or over the whole reply when there is
    // none. When VerifyChecksum accepts it, the last two characters are dropped.
    const std::size_t bodyStart = open == std::string_view::npos ? 0 : open + 2;
    if (VerifyChecksum(reply.substr(std::min(bodyStart, reply.size())))) reply.remove_suffix(2);
    return std::string(reply);
}

bool FieldReader::Skip(std::string_view marker) {
    // The search runs before Next, because Next consumes the text being searched.
    const bool found = tokens_.Rest().find(marker) != std::string::npos;
    tokens_.Next(marker);
    complete_ = complete_ && found;
    return found;
}

std::string FieldReader::Next(std::string_view delimiter) {
    complete_ = complete_ && tokens_.Rest().find(delimiter) != std::string::npos;
    return tokens_.Next(delimiter);
}

}  // namespace fp::ops
