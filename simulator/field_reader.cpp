/*
 * Cuts a command's fields off the front of a view, one at a time, and turns number texts into
 * longs and amounts. A field that is missing or does not parse refuses the command with the given
 * error code. Each call consumes its terminator, so fields must be read in the order they stand.
 */
#include "simulator/field_reader.h"

#include "core/money.h"
#include "core/whole_number.h"

namespace fpsim {

using fp::kMaxAmount;
using fp::Money;
using fp::ParseAmount;

std::string FieldReader::Until(char end) {
    std::size_t at = rest_.find(end);
    // No terminator left means the field is absent, whatever the rest holds.
    if (at == std::string_view::npos) throw Refusal{err::BadParameterCount};
    std::string field(rest_.substr(0, at));
    rest_.remove_prefix(at + 1);
    return field;
}

std::string FieldReader::Text() {
    return Until('\r');
}

std::string FieldReader::OptionalText() {
    return rest_.find('\r') == std::string_view::npos ? std::string() : Text();
}

std::string FieldReader::Number() {
    return Until('/');
}

Money FieldReader::Amount(int code) {
    return ToAmount(Number(), code);
}

long FieldReader::Integer(int code) {
    return ToInteger(Number(), code);
}

long ToInteger(std::string_view text, int code) {
    const std::optional<long> value = fp::ParseWholeNumber<long>(text);
    if (!value) throw Refusal{code};
    return *value;
}

Money ToAmount(std::string_view text, int code) {
    std::optional<Money> value = ParseAmount(text);
    if (!value || *value < 0 || *value > kMaxAmount) throw Refusal{code};
    return *value;
}

long ParamOr(const Command& cmd, std::size_t i, long missing) {
    if (i >= cmd.params.size() || cmd.params[i].empty()) return missing;
    return ToInteger(cmd.params[i], err::BadParameter);
}

int DatePart(const Command& cmd, std::size_t i) {
    long value = ParamOr(cmd, i, -1);
    // An absent or empty parameter becomes -1 through ParamOr and so is refused here too: ""
    // fails, "7" gives 7.
    if (value < 0 || value > 99) throw Refusal{err::BadDate};
    return static_cast<int>(value);
}

}  // namespace fpsim
