#pragma once

#include <stdexcept>
#include <string>

namespace fp {

// Every failure carries the message the user sees (UTF-8).
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should hold a number or hex bytes does not.
class ConversionError : public Error {
public:
    using Error::Error;
};

}  // namespace fp
