#pragma once

#include <string>

#include "core/command_builders.h"
#include "printerlib/currency.h"

// What the library's bodies hand the shared builders: Mazovia text and "." decimals.
namespace fplib::bodies {

fp::cmd::BuildContext Context();

// Windows-1250, as the builders take it.
std::string Ansi(const std::string& utf8);

std::string Money(Currency value);

}  // namespace fplib::bodies
