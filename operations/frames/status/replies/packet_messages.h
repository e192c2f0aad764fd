#pragma once

#include <string>
#include <string_view>

namespace fp::ops {

// The received bytes are shown in the frames' notation (all 32 control names).
// "Odebrany pakiet %s ma nieprawidłową ramkę."
std::string InvalidFrameMessage(std::string_view reply);
// "Odebrany pakiet %s ma nieprawidłową sumę kontrolną."
std::string InvalidCrcMessage(std::string_view reply);

}  // namespace fp::ops
