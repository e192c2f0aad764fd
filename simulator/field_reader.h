#pragma once

#include <string>
#include <string_view>

#include "core/money.h"
#include "simulator/command.h"
#include "simulator/refusal.h"

namespace fpsim {

// Reads the fields after a command code in order: texts end with CR, numbers and amounts
// with "/". A field that is not there refuses the command (wrong number of parameters).
class FieldReader {
public:
    explicit FieldReader(std::string_view fields) : rest_(fields) {}

    std::string Text();
    // A text that may be left out: empty when no CR follows.
    std::string OptionalText();
    std::string Number();  // the raw text up to "/"
    // Up to "/", as an amount of 0 up to kMaxAmount; `code` refuses anything else.
    fp::Money Amount(int code);
    long Integer(int code);

    bool Empty() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

private:
    std::string Until(char end);

    std::string_view rest_;
};

// Whole decimal number, or the refusal.
long ToInteger(std::string_view text, int code);
// An amount of 0 up to kMaxAmount, or the refusal.
fp::Money ToAmount(std::string_view text, int code);
// Parameter i as a number: `missing` when it is absent or empty, refused when not a number.
long ParamOr(const Command& cmd, std::size_t i, long missing);
// Parameter i as a part of a date or time of two digits at most; refused as a bad date.
int DatePart(const Command& cmd, std::size_t i);

}  // namespace fpsim
