#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

// The "^c" commands of the printer parameter table: read all or a range, send several.
namespace fp::ops::params {

struct ParameterValue {
    int number = 0;
    std::string value;  // as the printer holds it

    bool operator==(const ParameterValue&) const = default;
};

// "^c" for every parameter, "0;1^c" from "/" to "/" for a range.
std::string ReadParametersBody(bool all, int from, int to);
// Sending with no parameter ticked.
class ENothingToSend : public Error {
public:
    ENothingToSend();
};

// The count, "^c", then number CR value CR for each; ENothingToSend for none.
std::string SendParametersBody(std::span<const ParameterValue> values);

// A reply that is not number and value lines after "^c".
class EInvalidParametersReply : public Error {
public:
    explicit EInvalidParametersReply(std::string_view reply);
};

// The values of a reply to a read: frame and checksum are checked, and the checksum is taken
// off before the lines are read, so it never passes for a value. Throws the packet errors of
// the frames, or EInvalidParametersReply.
std::vector<ParameterValue> ParseParametersReply(std::string_view reply);

}  // namespace fp::ops::params
