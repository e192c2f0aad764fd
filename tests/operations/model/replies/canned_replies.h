#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/framing.h"

namespace replies_test {

// A reply as a checked frame arrives: ESC "P" body checksum ESC "\".
inline std::string Checked(std::string_view body) {
    return fp::WrapNative(std::string(body) + fp::NativeChecksum(body));
}

// Each field followed by `separator`.
inline std::string Fields(std::initializer_list<std::string_view> fields, char separator) {
    std::string out;
    for (std::string_view field : fields) (out += field) += separator;
    return out;
}

}  // namespace replies_test
