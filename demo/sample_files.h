#pragma once

#include <string>

namespace fpdemo {

// A sample picture the graphics and animation commands name: the working folder's when it
// has one, as the library's callers expect, else the one shipped with the program.
std::string SamplePicture(const std::string& name);

}  // namespace fpdemo
