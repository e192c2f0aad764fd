#pragma once

#include <functional>
#include <string>

#include "core/framing.h"
#include "printerlib/lib_error.h"

namespace fplib::test {

// A reply body as the printer sends it: with its two checksum digits.
inline std::string WithChecksum(const std::string& body) {
    return body + fp::NativeChecksum(body);
}

// The library error code the parse throws, or kErrNone when it takes the reply.
inline int ErrorCodeOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const LibraryError& e) {
        return e.Code();
    }
    return kErrNone;
}

}  // namespace fplib::test
