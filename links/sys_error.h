#pragma once

#include <string>
#include <system_error>

namespace fp {

// The system's text for an errno value.
inline std::string SystemMessage(int err) {
    return std::system_category().message(err);
}

// What a failed port transfer's errno means to the user of fpservice.
std::string PortErrorReason(int err);

}  // namespace fp
